/*
 * Loads the sound and music catalogue from data/globalSnd.dat and plays effects by name at the
 * options' effect volume. Music runs one track at a time with a cross-fade. playMyMusic moves the
 * playing track to the old channel and starts the new one silent. Each frame, update raises
 * newPer, lowers oldPer, applies both to the channel volumes, and releases the old channel once
 * its fade reaches zero. setMusicVol pauses both music channels at volume 0 and resumes or replays
 * when the volume comes back up.
 */
#include "options/globalsnd.h"

#include <algorithm>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "util/strings.h"

TGlobalSnd* globalSnd = nullptr;

namespace {
// Without an options object, both volumes count as full.
float effectVolume() { return options ? options->soundVol : 1.0f; }
float optionsMusicVolume() { return options ? options->musicVol : 1.0f; }
}  // namespace

// Built on the first call and then shared by every caller.
const std::vector<std::string>& requiredEffectNames() {
    static const std::vector<std::string> names = {
        "click",      "createBonus1", "torch",      "piorun1",    "tile-Break", "hammer-break-1", "chain-break",
        "chipDestroy1", "bomb1",      "bomb2",      "bomb3",      "building 1", "building 2",     "building 3",
        "building 4", "building 5",   "cleaning 1", "cleaning 2", "cleaning 3", "cleaning 4",     "cleaning 5",
        "szu",        "chipMove2",    "crossfire1", "crossfire2", "crossfire3", "fireWork",       "bad-match",
        "chipMove",   "shuffle1",     "shuffle2",   "boiling",    "magic1",     "magic2",         "level-begin",
        "coinAppear", "Air 1",        "Air 2",      "Air 3",      "Water 1",    "Water 2",        "Water 3",
        "Coin 1",     "Coin 2",       "Coin 3",     "Coin 4",     "Coin 5",     "zip",            "buildClick",
        "bad",        "dog-1",        "dog-2",      "dog-3",      "dog-4"};
    return names;
}

const std::vector<std::string>& requiredMusicNames() {
    static const std::vector<std::string> names = {
        "main-menu",           "park",
        "story",               "story-2",
        "level-completed",     "level-music-oldtown-1",
        "level-music-oldtown-2", "level-music-neutral-1",
        "level-music-neutral-2", "level-music-castle-1",
        "level-music-castle-2", "level-music-asia-1",
        "level-music-asia-2",  "level-music-museum-1",
        "level-music-museum-2", "level-music-city-1",
        "level-music-city-2"};
    return names;
}

void TGlobalSnd::setup() {
    _setupMusic();
    _setupSounds();
}

// Tracks are numbered from 1 to the musics count. Streams are not opened here; that happens on
// first play or through _setupExactMusicByNR.
void TGlobalSnd::_setupMusic() {
    musics.clear();
    levelMusics.clear();
    PRCMFile f = loadRCMFile(dataRoot + "data/globalSnd.dat");
    int n = f->getInt("globalSnd::musics");
    for (int i = 1; i <= n; ++i) {
        std::string g = "globalSnd::music" + std::to_string(i);
        auto m = std::make_shared<TMusicData>();
        m->id = f->getString(g + "::id");
        m->url = dataRoot + f->getString(g + "::url");
        m->levelMusic = f->getInt(g + "::levelMusic");
        m->loop = f->getInt(g + "::loop");
        // Tracks with a non-zero levelMusic also go into levelMusics, so they sit in both lists.
        if (m->levelMusic != 0) levelMusics.push_back(m);
        musics.push_back(m);
    }
}

void TGlobalSnd::_setupSounds() {
    sounds.clear();
    PRCMFile f = loadRCMFile(dataRoot + "data/globalSnd.dat");
    int n = f->getInt("globalSnd::sounds");
    for (int i = 1; i <= n; ++i) {
        std::string g = "globalSnd::snd" + std::to_string(i);
        auto s = std::make_shared<TSoundData>();
        s->id = f->getString(g + "::id");
        s->url = dataRoot + f->getString(g + "::url");
        // A failed load keeps the entry with an empty sound; the log line is written only while
        // audio is open.
        s->snd = plat::loadSound(s->url, false);
        if (!s->snd && plat::audioOpen()) plat::debugLog("sound not loaded: " + s->url);
        sounds.push_back(s);
        // Called once per effect, so a progress bar can count up to the sounds count.
        if (onEffectLoaded) onEffectLoaded();
    }
}

void TGlobalSnd::_setupExactMusicByNR(int n) {
    // The loader asks for tracks 1 to 9 whatever the catalogue holds.
    if (n < 1 || n > static_cast<int>(musics.size())) return;
    // n is 1-based: track n is musics[n - 1]. A stream that is already open is left as it is.
    PMusicData m = musics[static_cast<size_t>(n - 1)];
    if (!m->snd) m->snd = plat::loadStream(m->url, m->loop != 0);
}

void TGlobalSnd::click() { playMySound("click", 1); }

void TGlobalSnd::stopAllSounds() {
    // parkChannel may be null and is then skipped; only channels that are playing are paused.
    for (plat::PChannel* c : {&newMusicCHN, &oldMusicCHN, parkChannel})
        if (c && *c && plat::channelPlaying(*c)) plat::pauseChannel(*c);
}

void TGlobalSnd::resumeAllSounds() {
    // Resume is called on every set channel, whether it is playing or not.
    for (plat::PChannel* c : {&newMusicCHN, &oldMusicCHN, parkChannel})
        if (c && *c) plat::resumeChannel(*c);
}

void TGlobalSnd::playCreateBonus() { playMySound("createBonus1", 1); }
void TGlobalSnd::playCrossFireGuiPowerUp() { playMySound("torch", 1); }
void TGlobalSnd::playPiorun() { playMySound("piorun1", 1); }
void TGlobalSnd::playTileBreak() { playMySound("tile-Break", 1); }
void TGlobalSnd::playHammerBreak() { playMySound("hammer-break-1", 1); }
void TGlobalSnd::playChainBreak() { playMySound("chain-break", 1); }
void TGlobalSnd::playDestroyChip() { playMySound("chipDestroy1", 1); }
void TGlobalSnd::playBOMB(int k) {
    // Only 1 to 3 play; other values are ignored.
    if (k >= 1 && k <= 3) playMySound("bomb" + std::to_string(k), 1);
}
void TGlobalSnd::playBuilding() { playMySound("building " + std::to_string(Rand(1, 5)), 1); }
void TGlobalSnd::playCleaning() { playMySound("cleaning " + std::to_string(Rand(1, 5)), 1); }
void TGlobalSnd::playSzu() { playMySound("szu", 1); }
void TGlobalSnd::playAddToChain() { playMySound("chipMove2", 1); }
void TGlobalSnd::playCROSSFIRE(int k) {
    if (k >= 1 && k <= 3) playMySound("crossfire" + std::to_string(k), 1);
}
void TGlobalSnd::playWINMusic() { playMyMusic("level-completed"); }
void TGlobalSnd::playFireWork() { playMySound("fireWork", 1); }
void TGlobalSnd::playBadMatch() { playMySound("bad-match", 1); }
void TGlobalSnd::playChipMove() { playMySound("chipMove", 1); }

void TGlobalSnd::playMySound(const std::string& name, float volume) {
    // Effect volume 0 mutes every effect before any lookup. An unknown name gives a null entry,
    // which the other overload drops.
    if (effectVolume() == 0 || name.empty()) return;
    playMySound(getSoundData(name), volume);
}

void TGlobalSnd::playMySound(const PSoundData& s, float volume) {
    if (effectVolume() == 0 || !s) return;
    int64_t now = plat::millisecs();
    // The same effect is not restarted within 25 ms of its last start, so several identical hits
    // in one burst sound once.
    if (now - s->lastTime < 25) return;
    s->lastTime = now;
    // The sound is cued, given its volume, and only then resumed, so it starts at the right level.
    plat::PChannel ch = plat::cueSound(s->snd);
    plat::setChannelVolume(ch, effectVolume() * volume);
    plat::resumeChannel(ch);
    // The channel is kept in chn[0] so that update can release it when it stops.
    s->chn[0] = ch;
}

void TGlobalSnd::playLevelMusic() {
    // Without a stage callback the stage is 0. That plays nothing but still updates lastStage.
    int S = currentStage ? currentStage() : 0;
    // A new stage restarts the rotation at its first track.
    if (S != lastStage) ktoraMuzyczka = 0;
    static const char* words[] = {"oldtown", "castle", "asia", "museum", "city"};
    // Calls 1 and 2 play the stage's own tracks 1 and 2, and call 3 plays a neutral track. Call 4
    // plays track 1 and resets the count, so the next call counts as call 1. For stage 2 the first
    // three calls play castle-1, castle-2, then a neutral track.
    if (S >= 1 && S <= 5) {
        std::string word = words[S - 1];
        ktoraMuzyczka += 1;
        if (ktoraMuzyczka == 1) {
            playMyMusic("level-music-" + word + "-1");
        } else if (ktoraMuzyczka == 2) {
            playMyMusic("level-music-" + word + "-2");
        } else if (ktoraMuzyczka == 3) {
            playMyMusic("level-music-neutral-" + std::to_string(Rand(1, 2)));
        } else {
            playMyMusic("level-music-" + word + "-1");
            ktoraMuzyczka = 0;
        }
    }
    lastStage = S;
}

void TGlobalSnd::playMyMusic(const std::string& name) {
    if (name.empty()) return;
    playMyMusic(getMusicData(name));
}

void TGlobalSnd::playMyMusic(const PMusicData& track) {
    if (!track) return;
    // The stream is opened on first use, looping according to the track's loop flag, before the
    // same-track check.
    if (!track->snd) track->snd = plat::loadStream(track->url, track->loop != 0);
    // Asking for the track already on the new channel does nothing, even while it is still fading
    // in.
    if (PlayingTrackIsThat(track)) return;
    // With nothing playing on the new channel, the track just starts there at zero and update
    // fades it in; no old channel is involved.
    if (mustPlayNewMusic()) {
        newMusicCHN = plat::cueSound(track->snd);
        newMusicData = track;
        newPer = 0;
        plat::setChannelVolume(newMusicCHN, optionsMusicVolume() * 0);
        plat::resumeChannel(newMusicCHN);
        return;
    }
    // A track still fading out from an earlier change is stopped here: once
    // its channel is dropped nothing could ever fade or stop it again.
    if (oldMusicCHN) plat::stopChannel(oldMusicCHN);
    oldMusicData = newMusicData;
    oldMusicCHN = newMusicCHN;
    // The outgoing track goes on at the level it had, then fades from full.
    plat::setChannelVolume(oldMusicCHN, optionsMusicVolume() * newPer);
    // oldPer falls and newPer rises by 0.05 per frame unit in update, so at frameDelta 1 both
    // fades take about 20 frames.
    oldPer = 1;
    newPer = 0;
    newMusicCHN = plat::cueSound(track->snd);
    plat::setChannelVolume(newMusicCHN, 0);
    newMusicData = track;
    plat::resumeChannel(newMusicCHN);
}

int TGlobalSnd::PlayingTrackIsThat(const PMusicData& track) const {
    // Tracks are compared by id, not by object.
    return (newMusicData && track && newMusicData->id == track->id) ? 1 : 0;
}

void TGlobalSnd::setSoundVol(float) {}

void TGlobalSnd::setMusicVol(float v) {
    // Values under 0.01 count as silence.
    if (v < 0.01f) v = 0;
    // Coming up from 0, the paused new channel is resumed, or the last track is replayed when
    // there is no channel. update then sets the level on the next frame.
    if (musicVol == 0 && v > 0) {
        if (newMusicCHN) plat::resumeChannel(newMusicCHN);
        else playMyMusic(newMusicData);
    } else {
        if (oldMusicCHN) plat::setChannelVolume(oldMusicCHN, v * oldPer);
        if (newMusicCHN) plat::setChannelVolume(newMusicCHN, v * newPer);
    }
    if (v == 0) {
        if (oldMusicCHN && plat::channelPlaying(oldMusicCHN)) plat::pauseChannel(oldMusicCHN);
        if (newMusicCHN && plat::channelPlaying(newMusicCHN)) plat::pauseChannel(newMusicCHN);
    }
    // This stored value is what the next call compares against; update takes its channel levels
    // from the options' music volume instead.
    musicVol = v;
}

PMusicData TGlobalSnd::getMusicData(const std::string& name) const {
    // The lookup is case-insensitive and linear. The first matching id wins, so a later duplicate
    // is never returned.
    std::string u = upper(name);
    for (const auto& m : musics)
        if (upper(m->id) == u) return m;
    return nullptr;
}

PSoundData TGlobalSnd::getSoundData(const std::string& name) const {
    std::string u = upper(name);
    for (const auto& s : sounds)
        if (upper(s->id) == u) return s;
    return nullptr;
}

// Returns 1 when there is no new channel or it has stopped, for example after a non-looping track
// ends.
int TGlobalSnd::mustPlayNewMusic() const { return (!newMusicCHN || !plat::channelPlaying(newMusicCHN)) ? 1 : 0; }

void TGlobalSnd::update() {
    // Each frame moves both fade factors by 0.05 per frame unit, clamped to 0..1.
    newPer = std::min(1.0f, newPer + 0.05f * frameDelta);
    oldPer = std::max(0.0f, oldPer - 0.05f * frameDelta);
    easeToward(winMusicVol, dWinMusicVol, 0.04f);
    if (oldMusicCHN) {
        // A faded-out track is released even while paused (music volume 0).
        if (oldPer == 0) {
            plat::stopChannel(oldMusicCHN);
            oldMusicCHN.reset();
        } else if (plat::channelPlaying(oldMusicCHN)) {
            plat::setChannelVolume(oldMusicCHN, optionsMusicVolume() * oldPer);
        }
    }
    if (newMusicCHN && plat::channelPlaying(newMusicCHN))
        plat::setChannelVolume(newMusicCHN, optionsMusicVolume() * newPer);
    for (const auto& s : sounds)
        for (auto& c : s->chn)
            if (c && !plat::channelPlaying(c)) c.reset();
    if (winMusicCHN && plat::channelPlaying(winMusicCHN)) {
        // Win music plays at half the effect volume times its own fade, and is stopped and
        // released once that fade reaches 0.
        plat::setChannelVolume(winMusicCHN, effectVolume() * winMusicVol * 0.5f);
        if (winMusicVol == 0) {
            plat::stopChannel(winMusicCHN);
            winMusicCHN.reset();
        }
    }
}
