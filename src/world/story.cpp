/*
 * Turns a story script into timed parts of moving pictures and subtitles and plays them as a
 * screen. readStoryScript reads and mends the file into plain definitions, and TStory::loadScript
 * loads pictures and fonts into TStoryPart objects, each holding TStoryImage and TStoryTxt items.
 * mainloop calls prepare, then repeats update, draw and present until fade and dFade are both 1;
 * after each frame a left click calls GetNextPart. Within a part, Reset schedules the pictures
 * back to back and a click finishes the running one and starts the next. storyFade darkens the
 * screen as the last picture ends and lightens it as the first begins, and reaching 1 at the end
 * brings on the next part.
 */
#include "world/story.h"

#include <algorithm>
#include <cmath>

#include "app/deltatime.h"
#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "util/strings.h"
#include "world/profilemanager.h"

TStory* story = nullptr;

namespace {
// Far beyond any story we tell; a file asking for more is not ours.
constexpr int kMaxParts = 64, kMaxImages = 64, kMaxTexts = 32;
// One minute per motion; subtitle start and life times are allowed ten times this (0..600000 ms).
constexpr int kMaxMotionMs = 60 * 1000;

// The sine of an angle given in degrees, used for the ease curves of the motions.
float sinDeg(float deg) { return std::sin(deg * static_cast<float>(M_PI) / 180.0f); }

// Pictures and fonts named by a script must lie inside the game folder.
bool insideGameFolder(const std::string& p) {
    // Rejects absolute paths, drive letters and backslashes; the empty path fails too, so a
    // missing font falls back to the default.
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos || p.find(':') != std::string::npos)
        return false;
    // Any ".." step, even in the middle ("a/../../x"), could climb out of the folder.
    for (const auto& part : split(p, "/"))
        if (part == "..") return false;
    return true;
}

// Wraps the file so each mended value is reported once; `problems` may be null, and then nothing
// is recorded.
struct TReader {
    TRCMFile& f;
    std::vector<std::string>* problems;
    void problem(const std::string& s) {
        if (problems) problems->push_back(s);
    }
    // A count read from `key`, bounded to 0..most.
    int count(const std::string& key, int most) {
        int n = f.getInt(key);
        // Example: "story::i = 99" with a bound of 64 is reported and read as 64; -3 reads as 0.
        if (n < 0 || n > most) {
            problem(key + " = " + std::to_string(n) + ": out of 0.." + std::to_string(most));
            n = std::clamp(n, 0, most);
        }
        return n;
    }
    // A finite float; NaN and infinities read as `fallback`.
    float num(const std::string& key, int index, float fallback = 0) {
        float v = f.getFloat(key, index);
        // Values beyond a million are treated like NaN, so the later cast to int in `integer`
        // cannot overflow.
        if (!std::isfinite(v) || std::fabs(v) > 1e6f) {
            // A key that is simply absent takes the fallback without a report; only a present but
            // unusable value is named.
            if (f.valueCount(key) > index) problem(key + " is not a usable number");
            return fallback;
        }
        return v;
    }
    int integer(const std::string& key, int index = 0, int lo = -1000000, int hi = 1000000) {
        // Clamping the float before the cast keeps the int conversion in range; fractions are cut
        // toward zero.
        return static_cast<int>(std::clamp(num(key, index), static_cast<float>(lo), static_cast<float>(hi)));
    }
};
}  // namespace

bool storyTargetKnown(const std::string& name) {
    // "GET-NEXT-STAGE" is left out: after a story it would leave the quest nowhere to go.
    static const char* const known[] = {"MAPA", "GET-NEXT-QUEST-LEVEL", "CHECK_WHERE_TO_GO_FROM_PARK",
                                        "SHOW-STAGE", "PARK", "MAIN-MENU"};
    // Matching ignores case and surrounding spaces, so " park " is accepted as "PARK".
    const std::string u = upper(trim(name));
    return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return u == k; });
}

std::string storyHeroPath(const std::string& path, int hero) {
    // Any hero other than 1, including a profile's unset 0, gets the girl's pictures.
    return replaceAll(path, "#HERO#", hero == 1 ? "Boy" : "Girl");
}

std::vector<std::string> storyLines(const std::string& text) { return split(text, "#ENTER#"); }

TStoryScript readStoryScript(TRCMFile& f, std::vector<std::string>* problems) {
    TReader r{f, problems};
    TStoryScript s;
    const std::string atEnd = trim(f.getString("story::atEnd"));
    // The stored target is upper-cased, so the screen names returned by mainloop match the table
    // exactly.
    if (storyTargetKnown(atEnd)) {
        s.atEnd = upper(atEnd);
    } else {
        r.problem("story::atEnd \"" + atEnd + "\" is no screen a story may lead to: going to the map");
        s.atEnd = "MAPA";
    }
    s.music = r.integer("story::music");
    const int parts = r.count("story::i", kMaxParts);
    // Parts, pictures and subtitles are numbered from 1 in the keys, e.g.
    // "story::part2::image3::img".
    for (int i = 1; i <= parts; ++i) {
        const std::string P = "story::part" + std::to_string(i);
        TStoryPartDef part;
        const int images = r.count(P + "::i", kMaxImages);
        // The part is kept anyway; TStoryPart::update holds such a part on screen until a click.
        if (images == 0) r.problem(P + " has no pictures: it waits for a click");
        for (int j = 1; j <= images; ++j) {
            const std::string I = P + "::image" + std::to_string(j);
            TStoryImageDef d;
            d.img = trim(f.getString(I + "::img"));
            // An empty path is kept empty: the picture then has no image and is never drawn, but
            // still takes its time.
            if (!d.img.empty() && !insideGameFolder(d.img)) {
                r.problem(I + "::img \"" + d.img + "\" lies outside the game folder");
                d.img.clear();
            }
            d.x = r.num(I + "::position", 0);
            d.y = r.num(I + "::position", 1);
            d.hx = r.integer(I + "::handle", 0);
            d.hy = r.integer(I + "::handle", 1);
            d.rot = r.num(I + "::rot", 0);
            d.onTop = r.integer(I + "::onTop");
            d.moveAlong = r.integer(I + "::moveAlong");
            d.txtToRelease = r.integer(I + "::release");
            d.typ = r.integer(I + "::typ");
            // A motion of no time would divide by zero; it takes one millisecond instead.
            d.timeFrame = r.integer(I + "::time", 0, -kMaxMotionMs, kMaxMotionMs);
            if (d.timeFrame <= 0) {
                r.problem(I + "::time = " + std::to_string(d.timeFrame) + ": a motion needs some time");
                d.timeFrame = 1;
            }
            // Scale values are read only for zooms; other types keep 1 and 1.
            if (d.typ == 1) {
                d.scale1 = r.num(I + "::scale", 0, 1);
                d.scale2 = r.num(I + "::scale", 1, 1);
            }
            // Only slides (2) and swings (4) use a vector; the swing's update ignores it, but it
            // is stored anyway.
            if (d.typ == 2 || d.typ == 4) {
                d.vx = r.num(I + "::vector", 0);
                d.vy = r.num(I + "::vector", 1);
            }
            part.images.push_back(d);
        }
        const int texts = r.count(P + "::texts", kMaxTexts);
        for (int j = 1; j <= texts; ++j) {
            const std::string T = P + "::text" + std::to_string(j);
            TStoryTxtDef t;
            // The font key has the form "path|size"; without a size part the size is 28.
            const auto font = split(f.getString(T + "::font"), "|");
            t.fontPath = font.empty() ? "" : trim(font[0]);
            t.fontSize = font.size() > 1 ? static_cast<int>(toInt(trim(font[1]))) : 28;
            if (t.fontSize < 6 || t.fontSize > 200) {
                r.problem(T + "::font size " + std::to_string(t.fontSize) + " is out of 6..200");
                t.fontSize = std::clamp(t.fontSize, 6, 200);
            }
            if (!insideGameFolder(t.fontPath)) {
                r.problem(T + "::font \"" + t.fontPath + "\" is no font in the game folder: using Magic.ttf");
                t.fontPath = "gfx/fonts/Magic.ttf";
            }
            t.txtLine = r.integer(T + "::txt");
            t.startTime = r.integer(T + "::startTime", 0, 0, 10 * kMaxMotionMs);
            t.lifeTime = r.integer(T + "::lifeTime", 0, 0, 10 * kMaxMotionMs);
            part.texts.push_back(t);
        }
        s.parts.push_back(std::move(part));
    }
    return s;
}

// ---- pictures ----------------------------------------------------------------------------------

void TStoryImage::Reset() {
    // 0 means "not started", so a story begun at clock 0 still counts as started.
    started = std::max<int64_t>(plat::millisecs(), 1);
    scale = 1;
}

void TStoryImage::Go() {
    // Clearing `time` lets update and draw use the picture at once instead of waiting for its
    // scheduled turn.
    time = 0;
    Reset();
    // A picture may release a subtitle by number; StartText ends the earlier ones.
    if (txtToRelease != 0 && myPart) myPart->StartText(txtToRelease);
}

// Back-dates the start by a full motion, so the next update computes `per` = 1 and the picture
// sits at its end.
void TStoryImage::Finish() { started = plat::millisecs() - timeFrame; }

int TStoryImage::update() {
    const int64_t now = plat::millisecs();
    // Not yet its turn: nothing moves and the picture is not done.
    if (now < time) return 0;
    // When its scheduled time arrives the motion starts by itself, which chains pictures without
    // clicks.
    if (started == 0) Reset();
    // Example: with timeFrame 2000 and 500 ms gone, `per` is 0.25; it stays 1 after the motion.
    per = std::min(1.0f, static_cast<float>(now - started) / static_cast<float>(std::max(1, timeFrame)));
    per = std::max(0.0f, per);
    if (typ == 1) _update_Typ_1();
    else if (typ == 2) _update_Typ_2();
    else if (typ == 4) _update_Typ_4();
    return per >= 1 ? 1 : 0;
}

void TStoryImage::_update_Typ_1() {
    alpha = 1;
    drawX = x;
    drawY = y;
    scale = scale1 + (scale2 - scale1) * per;
}

void TStoryImage::_update_Typ_2() {
    alpha = per;
    // Ease-out: the remaining offset shrinks fast at first. With vx 1, a width of 400 and `per`
    // 0.5, e is about 0.707 and the picture is still about 117 px short of `x`.
    const float e = sinDeg(90 * per);
    drawX = x - width() * vx * (1 - e);
    drawY = y - height() * vy * (1 - e);
    scale = 1;
}

void TStoryImage::_update_Typ_4() {
    // The swing travels from 400 px right and 100 px above to its place in the first 65% of the
    // time, fading in as it goes.
    const float q = per < 0.65f ? per / 0.65f : 1;
    alpha = q;
    drawX = x + 400 - 400 * sinDeg(90 * q);
    drawY = y - 100 + 100 * sinDeg(90 * q);
    if (per > 0.65f) {
        scaleX = 1 - 0.25f * sinDeg((per - 0.35f) / 0.35f * 180);
    } else {
        scaleX = scaleY = 1;
    }
    scale = 1;
}

float TStoryImage::isAtBegin() const {
    // A picture not yet started counts as fully at its beginning, which keeps the screen black
    // before the first one starts.
    if (started == 0) return 1;
    const float t = static_cast<float>(plat::millisecs() - started);
    // Rises from 0 to 1 over the first 300 ms? No: it falls from 1 to 0. For example, 150 ms after
    // the start it gives 0.5.
    return t <= 300 ? std::clamp(1 - t / 300, 0.0f, 1.0f) : 0;
}

float TStoryImage::isAtEnd() const {
    if (started == 0) return 0;
    const int64_t t = plat::millisecs() - started;
    // Example: with timeFrame 1000 at 850 ms, 150 ms remain, so it returns 0.5; from 1000 ms on it
    // returns 1.
    if (t >= timeFrame) return 1;
    const float r = static_cast<float>(timeFrame - t);
    return r > 300 ? 0 : std::clamp(1 - r / 300, 0.0f, 1.0f);
}

void TStoryImage::draw() {
    // Type 3 pictures take part in the timing but are never drawn.
    if (plat::millisecs() < time || typ == 3 || !img || started == 0) return;
    plat::setAlpha(alpha);
    plat::setScale(scale * scaleX, scale * scaleY);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setColor(255, 255, 255);
    // The pre-tilted copy is drawn only when the picture is not scaled; a scaled, tilted picture
    // is rotated by the renderer instead.
    if (rot != 0 && scale * scaleX == 1 && scale * scaleY == 1) {
        // Tilted about its handle: the middle lands where the tilt takes it.
        const float a = rot * 3.14159265f / 180, mx = img->width / 2.0f - img->handleX,
                    my = img->height / 2.0f - img->handleY;
        // The turned copy is placed by its middle, so the handle-to-middle offset (mx, my) is
        // rotated by `rot` and added to the handle position.
        turned.draw(img, drawX + mx * std::cos(a) - my * std::sin(a), drawY + mx * std::sin(a) + my * std::cos(a), rot);
        // Only scale is put back here; the other branch leaves its rotation set for the next draw.
        plat::setScale(1, 1);
        return;
    }
    plat::setRotation(rot);
    plat::drawImage(img, drawX, drawY);
}

bool TStoryImage::coversScreen() const {
    // Anything that might let the pictures under it show through (partly transparent, tilted, not
    // yet shown) is never treated as covering.
    if (plat::millisecs() < time || typ == 3 || !img || started == 0 || !img->opaque || alpha < 1 || rot != 0)
        return false;
    const float sx = scale * scaleX, sy = scale * scaleY;
    if (sx <= 0 || sy <= 0) return false;
    // The picture's box runs from the handle point back by the scaled handle, and must span the
    // whole 1024x768 screen.
    const float left = drawX - img->handleX * sx, top = drawY - img->handleY * sy;
    return left <= 0 && top <= 0 && left + img->width * sx >= 1024 && top + img->height * sy >= 768;
}

// ---- subtitles ---------------------------------------------------------------------------------

void TStoryTxt::draw() {
    const int64_t now = plat::millisecs();
    // Before the part's Reset, startTime is only an offset, so texts are not drawn until it has
    // become a clock time.
    if (now < startTime) return;
    dAlpha = 1;
    // The life span is counted from the first frame the subtitle is shown, not from its scheduled
    // start.
    if (endTime == 0) endTime = now + time;
    // Fades in by 0.05 per frame unit of frameDelta.
    alpha = std::min(1.0f, alpha + 0.05f * frameDelta);
    // The last 500 ms fade out linearly: with 250 ms left, alpha is 0.5.
    if (endTime - now < 500) alpha = static_cast<float>(endTime - now) / 500;
    if (now >= endTime || !font || txt.empty() || txt.size() > 2) return;
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(std::clamp(alpha, 0.0f, 1.0f));
    plat::setColor(255, 255, 255);
    // One line sits at y 690; two lines sit at 665 and 705. The table is indexed by the line count
    // minus one.
    const float ys[2][2] = {{690, 0}, {665, 705}};
    for (size_t i = 0; i < txt.size(); ++i) {
        const std::string line = trim(txt[i]);
        const int w = plat::textWidth(font, line);
        // Each line is centred on x 512, the middle of the 1024 px screen.
        plat::drawText(font, line, static_cast<float>(512 - w / 2), ys[txt.size() - 1][i]);
    }
}

// ---- parts -------------------------------------------------------------------------------------

void TStoryPart::Reset() {
    const int64_t now = plat::millisecs();
    int64_t s = 0;
    for (auto& im : images) {
        // Pictures are queued one after another: with times 1000 and 2000 ms, the second starts
        // 1000 ms after the part and a third would start 3000 ms after it.
        im->time = now + s;
        s += im->timeFrame;
    }
    // Adds the clock to the file's offsets; it must run only once per part, since a second call
    // would add the clock again.
    for (auto& t : texts) t->startTime += now;
}

int TStoryPart::update() {
    for (auto& im : images) im->update();
    if (!story) return 0;
    // A part without pictures never ends by itself: a click moves on.
    if (images.empty()) {
        story->storyFade = 0;
        return 0;
    }
    const float a = images.back()->isAtEnd(), b = images.front()->isAtBegin();
    // As the last picture ends, storyFade darkens to black; dStoryFade = 1 together with storyFade
    // = 1 tells TStory to take the next part.
    if (a != 0) story->storyFade = story->dStoryFade = a;
    else if (b != 0) story->storyFade = b;
    else story->storyFade = 0;
    bool all = true;
    for (auto& im : images) all = all && im->per >= 1;
    return all && a != 0 ? 1 : 0;
}

void TStoryPart::StartText(int k) {
    const int64_t now = plat::millisecs();
    for (auto& t : texts) {
        // Earlier subtitles are pushed past their fade-out so they vanish at once; later ones are
        // left as scheduled.
        if (t->myNumber < k) t->endTime = now - 500;
        // Started 10 ms ago, so its first draw shows it straight away.
        if (t->myNumber == k) t->startTime = now - 10;
    }
}

int TStoryPart::GetNext() {
    PStoryImage prev;
    bool startedOne = false;
    for (auto& im : images) {
        // Finds the first picture not yet started after a started one, so a click completes the
        // current motion and brings in the next.
        if (prev && prev->started != 0 && im->started == 0) {
            prev->Finish();
            im->Go();
            startedOne = true;
            // With moveAlong set, the loop goes on, so the next picture starts as well and the one
            // just started is finished on the spot.
            if (im->moveAlong == 0) return 1;
        }
        prev = im;
    }
    // 0 means every picture of the part has already started; GetNextPart then moves on to the next
    // part.
    return startedOne ? 1 : 0;
}

void TStoryPart::_drawPaskiStory1() {
    // Story 1 has a top band on its first part only and a bottom band on parts 1 to 3; its later
    // parts have no bands.
    if (numer == 1) plat::drawRect(0, 0, 1024, 95);
    if (numer <= 3) plat::drawRect(0, 658, 1024, 110);
}

void TStoryPart::draw() {
    // Pictures under one that covers the whole screen are not drawn.
    size_t first = 0;
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]->coversScreen()) first = i;
    for (size_t i = first; i < images.size(); ++i) images[i]->draw();
    // onTop pictures are drawn a second time after all others, so they stay above later pictures,
    // even ones under a covering picture.
    for (auto& im : images)
        if (im->onTop) im->draw();
    plat::resetDrawState();
    plat::setColor(0, 0, 0);
    // The black is set just above, so the bands and the default bottom band behind the subtitles
    // are drawn in black.
    if (storyNumber == 1) _drawPaskiStory1();
    else plat::drawRect(0, 658, 1024, 110);
    for (auto& t : texts) t->draw();
    plat::resetDrawState();
}

// ---- the screen --------------------------------------------------------------------------------

void TStory::loadScript(int id, const TStoryScript& script, int hero) {
    storyId = id;
    storyParts.clear();
    actPart.reset();
    wynik = script.atEnd;
    music = script.music;
    // Subtitles name lines of this language file by number, so a translation needs no change to
    // the scripts.
    PTxtFile lines = loadLangText(dataRoot + "txt/storySpecTexts.txt");
    int numer = 0;
    for (const auto& pd : script.parts) {
        auto part = std::make_shared<TStoryPart>();
        part->story = this;
        part->storyNumber = id;
        part->numer = ++numer;
        int n = 0;
        for (const auto& d : pd.images) {
            auto im = std::make_shared<TStoryImage>();
            im->myPart = part.get();
            im->n = ++n;
            if (!d.img.empty()) {
                // The hero's pictures are chosen here, so the same script serves both heroes.
                im->img = loadImageChecked(dataRoot + storyHeroPath(d.img, hero));
                if (im->img) plat::setImageHandle(im->img, static_cast<float>(d.hx), static_cast<float>(d.hy));
            }
            im->x = d.x, im->y = d.y, im->vx = d.vx, im->vy = d.vy, im->rot = d.rot;
            im->scale1 = d.scale1, im->scale2 = d.scale2;
            im->hx = d.hx, im->hy = d.hy, im->typ = d.typ, im->onTop = d.onTop;
            im->moveAlong = d.moveAlong, im->txtToRelease = d.txtToRelease;
            // Guarded again, since a script built in code may skip readStoryScript's mending.
            im->timeFrame = std::max(1, d.timeFrame);
            // The tilt is rendered once here rather than on every frame.
            if (im->img && im->rot != 0) im->turned.prepare(im->img, im->rot);
            part->images.push_back(im);
        }
        int k = 0;
        for (const auto& td : pd.texts) {
            auto t = std::make_shared<TStoryTxt>();
            t->myNumber = ++k;
            // Through the cache, so a language with its own font replaces this one too.
            t->font = loadFontCached(dataRoot + td.fontPath, td.fontSize);
            t->txt = storyLines(textLine(lines, td.txtLine));
            t->startTime = td.startTime;
            t->time = td.lifeTime;
            part->texts.push_back(t);
        }
        storyParts.push_back(part);
    }
}

void TStory::loadStory(int id, int hero) {
    const std::string path = dataRoot + "data/gameStory-" + std::to_string(id) + ".dat";
    TRCMFile f;
    f.Load(path);
    std::vector<std::string> problems;
    TStoryScript script = readStoryScript(f, &problems);
    // Problems only go to the log; the mended script still runs.
    for (const auto& p : problems) plat::debugLog("Napotkano problem : " + path + ": " + p);
    loadScript(id, script, hero);
}

void TStory::loadStory(int id) {
    // Without a loaded profile the girl's pictures are used.
    const int hero = profileManager && profileManager->profile ? profileManager->profile->hero : 0;
    loadStory(id, hero);
}

void TStory::GetNextPart() {
    // While the current part still has a picture to start, a call only advances within it.
    if (actPart && actPart->GetNext() == 1) return;
    if (!storyParts.empty()) {
        actPart = storyParts.front();
        storyParts.erase(storyParts.begin());
        // The next part leaves the list before Reset, so each part is reset only once.
        actPart->Reset();
        dStoryFade = 0;
    } else {
        // With no parts left, both screen fades are set to 1, which ends the mainloop.
        dFade = fade = 1;
    }
}

void TStory::_prepareStory() {
    actPart.reset();
    storyFade = dStoryFade = 0;
    GetNextPart();
}

void TStory::_prepareSelf() {
    dFade = 0;
    fade = 1;
    if (globalSnd) {
        // Other music values leave whatever is already playing.
        if (music == 0) globalSnd->playMyMusic("story");
        else if (music == 1) globalSnd->playMyMusic("story-2");
    }
}

void TStory::prepare() {
    traceEvent("story", {{"id", traceRaw(std::to_string(storyId))},
                         {"parts", traceRaw(std::to_string(storyParts.size()))}});
    // The story before this one ended on black: only a story without parts may.
    dFade = 0;
    _prepareStory();
    // A story with no parts ends on black at once.
    const bool over = dFade == 1;
    _prepareSelf();
    // _prepareSelf always clears dFade, so a story without parts has it set again afterwards.
    if (over) dFade = 1;
    _prepareDelta();
    if (mouse) mouse->clear();
}

void TStory::_updateStory() {
    // Both values reach 1 only when the current part's last picture has finished, as set in
    // TStoryPart::update.
    if (storyFade == 1 && dStoryFade == 1) GetNextPart();
    if (actPart) actPart->update();
}

void TStory::update() {
    frameInput();
    _updateFade();
    _updateStory();
}

void TStory::_drawStory() {
    if (actPart) actPart->draw();
}

void TStory::_drawStoryFade() {
    if (storyFade <= 0) return;
    plat::resetDrawState();
    plat::setColor(0, 0, 0);
    // Drawn over the pictures but under the screen fade, which draw() adds last.
    plat::setAlpha(std::min(1.0f, storyFade));
    plat::drawRect(0, 0, 1024, 768);
    plat::resetDrawState();
}

void TStory::draw() {
    _drawStory();
    _drawStoryFade();
    _drawFade();
}

std::string TStory::mainloop() {
    prepare();
    while (!(fade == 1 && dFade == 1)) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        // The click is handled after the frame, so its result shows on the next one.
        if (mouse && mouse->leftPressed) GetNextPart();
    }
    if (mouse) mouse->clear();
    // The value is the screen named by story::atEnd, already checked and upper-cased.
    return wynik;
}
