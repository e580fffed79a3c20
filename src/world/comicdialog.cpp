/*
 * Loads and plays the comic dialogs. readDialogCatalogue turns the data file into bounded
 * definitions, and setDialogs builds TDialog scripts from them with their texts, pictures and text
 * heights; setup does both and also loads the fonts, the bubble and the portraits. StartDialog
 * takes a pending id off the current profile and makes its dialog active. TMiniStory::update
 * advances the active dialog on left clicks and, when it ends, runs onSpecEnd or starts the next
 * waiting id; with nothing active it looks for a pending dialog that matches the screen, level and
 * stage. Each TDialog keeps one bubble fading in and the previous one fading out, and TTalk::draw
 * draws them with the images TMiniStory holds.
 */
#include "world/comicdialog.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/mouse.h"
#include "gui/textlayout.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"
#include "world/profilemanager.h"

TMiniStory* miniStory = nullptr;

namespace {
// Far beyond any catalogue we write; a file asking for more is not ours.
constexpr int kMaxDialogs = 500, kMaxTalks = 64, kMaxPictures = 1000;

// Turns degrees into radians for the eases, which take the sine of 90 times the show fraction.
float sinDeg(float deg) { return std::sin(deg * static_cast<float>(M_PI) / 180.0f); }

// Indexed by stage - 1 in the portrait table: stage 1 uses the "oldTown" pair and stage 5 the
// "city" pair.
const char* const kPortraitPlaces[5] = {"oldTown", "castle", "asia", "museum", "city"};
}  // namespace

std::vector<TDialogDef> readDialogCatalogue(TRCMFile& f, std::vector<std::string>* problems) {
    auto problem = [&](const std::string& s) {
        if (problems) problems->push_back(s);
    };
    // A value that is not finite becomes lo, and a finite one out of range is clamped; each case
    // is noted with its key and index. A fraction in range is cut toward zero. A level of 1500
    // reads as 1000, with "...::level value 0 is out of 0..1000".
    auto bounded = [&](const std::string& key, int index, int lo, int hi) {
        const float raw = f.getFloat(key, index);
        if (!std::isfinite(raw) || raw < static_cast<float>(lo) || raw > static_cast<float>(hi)) {
            problem(key + " value " + std::to_string(index) + " is out of " + std::to_string(lo) + ".." +
                    std::to_string(hi));
            return std::isfinite(raw) ? static_cast<int>(std::clamp(raw, static_cast<float>(lo), static_cast<float>(hi)))
                                      : lo;
        }
        return static_cast<int>(raw);
    };
    std::vector<TDialogDef> out;
    const int n = bounded("dialogs::i", 0, 0, kMaxDialogs);
    for (int i = 1; i <= n; ++i) {
        const std::string D = "dialogs::dialog" + std::to_string(i);
        TDialogDef d;
        d.id = bounded(D + "::id", 0, 0, 1000000);
        d.level = bounded(D + "::level", 0, 0, 1000);
        d.stage = bounded(D + "::stage", 0, 0, 1000);
        // both is taken as read, with no bound.
        d.both = f.getInt(D + "::both");
        d.spec = bounded(D + "::spec", 0, 0, 1);
        d.screen = upper(trim(f.getString(D + "::screen")));
        // The screen name is trimmed and upper-cased first, so " park " counts as "PARK". Any
        // other name is cleared, and such a dialog never matches the screen name that update
        // compares.
        if (!d.screen.empty() && d.screen != "PARK" && d.screen != "MAIN-GAME") {
            problem(D + "::screen \"" + d.screen + "\" is no screen a dialog starts on");
            d.screen.clear();
        }
        const int talks = bounded(D + "::i", 0, 0, kMaxTalks);
        for (int j = 1; j <= talks; ++j) {
            // Each bubble is one key "dialogs::dialog<i>::text<j>" holding up to nine values:
            // player, line, width, the two offsets, font and picture, then the picture's offsets,
            // which are read only when there is a picture and stay 0 otherwise.
            const std::string T = D + "::text" + std::to_string(j);
            TTalkDef t;
            t.player = bounded(T, 0, 0, 2);
            t.line = bounded(T, 1, 0, 100000);
            t.width = bounded(T, 2, 20, 1024);
            t.adX = bounded(T, 3, -1024, 1024);
            t.adY = bounded(T, 4, -768, 768);
            t.fontN = bounded(T, 5, 0, 2);
            t.picture = bounded(T, 6, 0, kMaxPictures);
            if (t.picture != 0) {
                t.imgAdX = bounded(T, 7, -1024, 1024);
                t.imgAdY = bounded(T, 8, -768, 768);
            }
            d.talks.push_back(t);
        }
        out.push_back(std::move(d));
    }
    return out;
}

// ---- bubbles -----------------------------------------------------------------------------------

float TTalk::CountVY(const plat::PImage& image) const {
    // Gives how far below its resting place an image hangs: its full height at showPer 0, about
    // 0.29 of it at 0.5, and nothing at 1.
    if (!image) return 0;
    return (1 - sinDeg(90 * showPer)) * static_cast<float>(image->height);
}

void TTalk::draw(const TMiniStory& m, int stage, int hero) {
    // showPer moves toward dShowPer (1 while shown, 0 while leaving) and is clamped, and both the
    // alpha and the slide follow it.
    easeToward(showPer, dShowPer, 0.05f);
    showPer = std::clamp(showPer, 0.0f, 1.0f);
    plat::resetDrawState();
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(sinDeg(90 * showPer));
    // The quest keeps both in range; a damaged profile still gets a portrait.
    const size_t s = static_cast<size_t>(std::clamp(stage, 1, 5) - 1);
    const int sex = std::clamp(hero, 0, 1);
    const bool left = player == 1;
    // The speaker chooses the portrait: player 1 takes the hero's own sex, player 0 the other sex
    // for the friend, and player 2 the witch. With hero 1, player 0 at stage 2 takes
    // heroPortraits[1][0].
    plat::PImage portrait = player == 2 ? m.witchPortrait
                          : player == 1 ? m.heroPortraits[s][static_cast<size_t>(sex)]
                                        : m.heroPortraits[s][static_cast<size_t>(1 - sex)];
    const float px = left ? 200 : 837;
    // Portraits are handled at their bottom centre, so at y 768 they stand on the screen's bottom
    // edge once showPer reaches 1.
    if (portrait) plat::drawImage(portrait, px, 768 + CountVY(portrait));
    const plat::PImage& b = m.bubbleImage;
    const float bx = left ? 280 : 750;
    const float bubbleVY = CountVY(b);
    if (b) {
        // The hero's bubble on the left uses the cached mirror; when no mirror could be made, the
        // bubble is drawn with a negative x scale.
        const plat::PImage facing = left ? m.mirroredBubble() : nullptr;
        if (facing) {
            plat::drawImage(facing, bx, 500 + bubbleVY - TMiniStory::bubbleLift);
        } else {
            plat::setScale(left ? -1 : 1, 1);
            plat::drawImage(b, bx, 500 + bubbleVY - TMiniStory::bubbleLift);
            plat::setScale(1, 1);
        }
    }
    const float hx = b ? b->handleX : 0, hy = b ? b->handleY : 0;
    const float W = b ? static_cast<float>(b->width) : 0, H = b ? static_cast<float>(b->height) : 0;
    if (img) {
        // Picture offsets count from the bubble's centre, which is half its size less its handle.
        // On the left bubble the x offset is mirrored, so imgAdX points the same way relative to
        // the speaker on both sides, and the picture slides with the bubble.
        const float dx = std::floor(std::floor(W / 2) - hx + static_cast<float>(imgAdX));
        const float dy = std::floor(std::floor(H / 2) - hy + bubbleVY + static_cast<float>(imgAdY));
        plat::drawImage(img, left ? 280 - dx : 750 + dx, dy + 500 - TMiniStory::bubbleLift);
    }
    const plat::PFont& font = m.talkFonts[static_cast<size_t>(std::clamp(fontN, 0, 2))];
    if (font) {
        plat::setColor(0, 0, 0);
        // The text's centre is the bubble's centre plus adX; unlike the picture offset, adX is not
        // mirrored.
        const float cx = left ? std::floor(280 + hx - std::floor(W / 2) + static_cast<float>(adX))
                              : std::floor(750 - hx + std::floor(W / 2) + static_cast<float>(adX));
        const float y0 = std::floor(460 - hy + std::floor(H / 2) + static_cast<float>(adY));
        // The block starts half its width left of the centre and is raised by h, half its laid-out
        // height, so its middle sits on y0 less the lift and slides in with the bubble.
        drawWrappedText(txt, static_cast<int>(cx) - width / 2,
                        static_cast<int>(std::floor(y0 - TMiniStory::bubbleLift - h + bubbleVY)), width, "CENTER", 0,
                        font, 1);
        plat::setColor(255, 255, 255);
    }
    plat::resetDrawState();
}

// ---- dialogs -----------------------------------------------------------------------------------

void TDialog::begin() {
    // Each bubble is copied, so the fade state of one showing never changes the script, and every
    // copy starts hidden.
    talks.clear();
    for (const auto& t : script) {
        auto copy = std::make_shared<TTalk>(*t);
        copy->showPer = copy->dShowPer = 0;
        talks.push_back(copy);
    }
    actTalk.reset();
    oldTalk.reset();
}

// The bubble on show becomes the old one and fades out while the next fades in; with no bubble
// left, actTalk is emptied and only the fade-out remains.
void TDialog::GetNextTalk() {
    if (actTalk) oldTalk = actTalk;
    if (!talks.empty()) {
        actTalk = talks.front();
        talks.erase(talks.begin());
        actTalk->dShowPer = 1;
    } else {
        actTalk.reset();
    }
    if (oldTalk) oldTalk->dShowPer = 0;
}

bool TDialog::update(bool clicked) {
    // The first frame of a showing brings in the first bubble without waiting for a click.
    if (!actTalk) GetNextTalk();
    // The old bubble is let go only once it has fully faded.
    if (oldTalk && oldTalk->showPer == 0 && oldTalk->dShowPer == 0) oldTalk.reset();
    // The dialog is over once no bubble is shown or fading, which after the last click takes the
    // frames of the fade-out.
    if (!actTalk && !oldTalk) return true;
    if (clicked) GetNextTalk();
    return false;
}

void TDialog::draw(const TMiniStory& m, int stage, int hero) {
    if (oldTalk) oldTalk->draw(m, stage, hero);
    if (actTalk) actTalk->draw(m, stage, hero);
}

// ---- the catalogue -----------------------------------------------------------------------------

TMiniStory::TMiniStory() {
    // By default the player is the profile manager's current profile, or null without one; tests
    // can replace this.
    currentProfile = []() -> TProfile* {
        return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr;
    };
}

// Rebuilding drops the active dialog and the waiting queue along with the old catalogue; the
// pending ids stay in the profiles.
void TMiniStory::setDialogs(const std::vector<TDialogDef>& defs, const std::vector<std::string>& lines) {
    dialogs.clear();
    actDialog.reset();
    waiting.clear();
    for (const auto& d : defs) {
        auto dialog = std::make_shared<TDialog>();
        dialog->id = d.id;
        dialog->level = d.level;
        dialog->stage = d.stage;
        dialog->spec = d.spec;
        dialog->screen = d.screen;
        for (const auto& td : d.talks) {
            auto t = std::make_shared<TTalk>();
            t->txt = td.line >= 1 && td.line <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(td.line - 1)]
                                                                             : kBeyondText;
            t->player = td.player;
            t->fontN = td.fontN;
            t->adX = td.adX, t->adY = td.adY;
            t->imgAdX = td.imgAdX, t->imgAdY = td.imgAdY;
            t->width = td.width;
            if (td.picture != 0) {
                // Picture p names image<p-1>.png, so picture 1 is image0.png. A missing file is
                // reported in a message box with its file type, and the bubble then shows no
                // picture.
                const std::string path = dataRoot + "gfx/comic/image" + std::to_string(td.picture - 1) + ".png";
                t->img = plat::loadImage(path);
                if (!t->img)
                    plat::messageBox("MiniDialog error: No image: " + path +
                                     "! - FT: " + std::to_string(static_cast<int>(plat::fileType(path))));
                else
                    plat::midHandleImage(t->img);
            }
            const plat::PFont& font = talkFonts[static_cast<size_t>(t->fontN)];
            // h is set only when the font is loaded; before setup has loaded the fonts it stays 0
            // and the text is not raised.
            if (font) t->h = static_cast<float>(layoutWrappedText(t->txt, 0, 0, t->width, "CENTER", font, 1).height) / 2;
            dialog->script.push_back(t);
        }
        dialogs.push_back(dialog);
    }
}

void TMiniStory::setup() {
    // fontN 0, 1 and 2 select Magic at sizes 32, 26 and 20.
    const int sizes[3] = {32, 26, 20};
    for (size_t i = 0; i < 3; ++i) talkFonts[i] = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", sizes[i]);
    bubbleImage = loadImageChecked(dataRoot + "gfx/comic/comic.png");
    // The bubble's handle is the point that TTalk::draw places at x 280 or 750, and at y 450 once
    // the bubble is fully up and lifted.
    if (bubbleImage) plat::setImageHandle(bubbleImage, 377, 228);
    const std::string path = dataRoot + "data/dialogs.dat";
    TRCMFile f;
    f.Load(path);
    std::vector<std::string> problems;
    const auto defs = readDialogCatalogue(f, &problems);
    // Every value the reader mended is logged with the file's path, and the catalogue is still
    // built from the mended values.
    for (const auto& p : problems) plat::debugLog("Napotkano problem : " + path + ": " + p);
    PTxtFile lines = loadLangText(dataRoot + "txt/dialogs.txt");
    // Without a text file every bubble's line is out of range, so every bubble shows kBeyondText.
    setDialogs(defs, lines ? lines->txt : std::vector<std::string>{});
    auto portrait = [](const std::string& p) {
        plat::PImage img = loadImageChecked(dataRoot + p);
        // The handle goes at the bottom centre (row height - 1), to match the y 768 at which
        // TTalk::draw places portraits.
        if (img) plat::setImageHandle(img, static_cast<float>(img->width / 2), static_cast<float>(img->height - 1));
        return img;
    };
    for (size_t s = 0; s < 5; ++s)
        for (size_t sex = 0; sex < 2; ++sex)
            heroPortraits[s][sex] =
                portrait(std::string("gfx/comic/") + kPortraitPlaces[s] + (sex == 0 ? "_female.png" : "_male.png"));
    witchPortrait = portrait("gfx/comic/witch.png");
}

plat::PImage TMiniStory::mirroredBubble() const {
    if (!bubbleImage) return nullptr;
    // The mirror is rebuilt only when bubbleImage has been replaced, compared by pointer;
    // otherwise the cached copy is returned.
    if (mirroredOf != bubbleImage) {
        mirroredOf = bubbleImage;
        const plat::PImage& b = bubbleImage;
        // The handle is mirrored as well, so the copy drawn at the left seat lines up where the
        // flipped bubble would be.
        const float hx = static_cast<float>(b->width) - b->handleX;
        mirrored = plat::renderToImage(b->width, b->height, [&] {
            plat::setScale(-1, 1);
            plat::drawImage(b, hx, b->handleY);
        });
        if (mirrored) plat::setImageHandle(mirrored, hx, b->handleY);
    }
    return mirrored;
}

PDialog TMiniStory::getDialogByID(int id) const {
    // Returns the first dialog with that id, or null when no dialog has it.
    for (const auto& d : dialogs)
        if (d->id == id) return d;
    return nullptr;
}

std::vector<int> TMiniStory::allIds() const {
    // An id written twice in the catalogue is still one dialog, shown once.
    std::vector<int> ids;
    // Ids keep their first-seen order, which is the order of the catalogue.
    for (const auto& d : dialogs)
        if (std::find(ids.begin(), ids.end(), d->id) == ids.end()) ids.push_back(d->id);
    return ids;
}

void TMiniStory::StartDialog(const PDialog& dialog) {
    TProfile* p = currentProfile ? currentProfile() : nullptr;
    if (!dialog || !p) return;
    // Pending dialogs are kept by id, so a catalogue built again still finds them.
    auto it = std::find(p->miniStorys.begin(), p->miniStorys.end(), dialog->id);
    if (it == p->miniStorys.end()) return;
    // A dialog started while another is shown waits its turn, still pending,
    // rather than cutting the first one off unseen.
    if (actDialog) {
        if (std::find(waiting.begin(), waiting.end(), dialog->id) == waiting.end()) waiting.push_back(dialog->id);
        return;
    }
    // Every copy of the id is removed, so a duplicate in the profile's list cannot bring the
    // dialog back.
    p->miniStorys.erase(std::remove(p->miniStorys.begin(), p->miniStorys.end(), dialog->id), p->miniStorys.end());
    dialog->begin();
    actDialog = dialog;
    traceEvent("dialog", {{"id", traceRaw(std::to_string(dialog->id))}});
}

void TMiniStory::close() {
    // The queue is emptied; its ids never left the pending list, so they can start again later.
    waiting.clear();
    if (!actDialog) return;
    const int id = actDialog->id;
    actDialog.reset();
    TProfile* p = currentProfile ? currentProfile() : nullptr;
    // The id goes back only when it is not already there, so closing twice cannot add it twice.
    if (p && std::find(p->miniStorys.begin(), p->miniStorys.end(), id) == p->miniStorys.end())
        p->miniStorys.push_back(id);
    plat::debugLog("comic dialog " + std::to_string(id) + " closed unfinished: pending again");
}

void TMiniStory::update(const std::string& screenName) {
    if (actDialog) {
        // Only a left press in this frame turns a page.
        const bool clicked = mouse && mouse->leftPressed;
        const bool over = actDialog->update(clicked);
        if (clicked) {
            // The press turned a page: it must not reach the park's buttons too.
            mouse->clear();
            plat::flushMouse();
        }
        if (over) {
            const PDialog ended = actDialog;
            actDialog.reset();
            // A spec 1 dialog hands over to onSpecEnd and leaves the waiting queue as it is. Any
            // other dialog starts the next waiting id, which is still pending and so is shown.
            if (ended->spec == 1) {
                plat::debugLog("comic dialog " + std::to_string(ended->id) + " ends: on to play");
                if (onSpecEnd) onSpecEnd();
            } else if (!waiting.empty()) {
                const int next = waiting.front();
                waiting.erase(waiting.begin());
                StartDialogById(next);
            }
        }
        return;
    }
    // With nothing shown the queue is out of date, so it is emptied before looking for a dialog to
    // start.
    waiting.clear();
    TProfile* p = currentProfile ? currentProfile() : nullptr;
    if (!p) return;
    const std::string name = upper(screenName);
    for (int id : p->miniStorys) {
        PDialog d = getDialogByID(id);
        // Only spec 0 dialogs start by themselves, and only on their own screen, level and stage.
        // The first pending id in the profile's order wins, and at most one dialog starts per
        // frame.
        if (d && d->spec == 0 && d->screen == name && d->level == p->nrLevelu && d->stage == p->nrStageu) {
            StartDialog(d);
            return;
        }
    }
}

void TMiniStory::draw(const TEkran* screen) {
    // Nothing is drawn while the screen is fading; a null screen never holds the dialog back.
    if (!actDialog || (screen && screen->fade != 0)) return;
    TProfile* p = currentProfile ? currentProfile() : nullptr;
    // Without a profile the bubbles use stage 1 and hero 0.
    actDialog->draw(*this, p ? p->nrStageu : 1, p ? p->hero : 0);
}

std::string showDialogAlone(int id, TEkran* under) {
    TProfile* p = miniStory && miniStory->currentProfile ? miniStory->currentProfile() : nullptr;
    PDialog d = miniStory ? miniStory->getDialogByID(id) : nullptr;
    if (!p || !d) return "none";
    // The id is made pending first, so StartDialog accepts it even if the player has already seen
    // it.
    if (std::find(p->miniStorys.begin(), p->miniStorys.end(), id) == p->miniStorys.end()) p->miniStorys.push_back(id);
    // A self-closing dialog must not send anyone to play from here.
    auto onEnd = std::move(miniStory->onSpecEnd);
    miniStory->onSpecEnd = nullptr;
    miniStory->StartDialog(d);
    TScreenScope scope("COMICDIALOG");
    // The screen underneath is redrawn under the dialog each frame and moves on through its own
    // _updateFromOtherScreen.
    if (under) under->_prepareDelta();
    while (miniStory->isActive()) {
        clearFrame();
        frameInput();
        if (under) {
            under->_updateFromOtherScreen();
            under->draw();
        }
        // The loop runs until no dialog is active, so a waiting dialog that starts when this one
        // ends is shown too.
        miniStory->update("");
        miniStory->draw(nullptr);
        presentFrame(0, 1);
    }
    miniStory->onSpecEnd = std::move(onEnd);
    return "shown";
}
