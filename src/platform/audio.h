#pragma once
#include <cstdint>
#include <memory>
#include <string>

// Sound effects and music. Effects are decoded when loaded; music is kept
// compressed and decoded while it plays, on the mixing thread, so any number
// of tracks can be loaded and two can play at once for a cross-fade.
namespace plat {

struct TSoundData;

class TSound {
public:
    std::string path;
    bool loop = false;
    bool stream = false;
    std::shared_ptr<TSoundData> data;
};
using PSound = std::shared_ptr<TSound>;

class TChannel {
public:
    bool stream = false;
    int index = -1;       // mixer channel or stream slot; -1 when nothing could start
    uint64_t gen = 0;     // which play of that slot this channel is
    bool cued = false;    // allocated, paused before its first sound
    float volume = 1;
    PSound sound;
    // A music stream that nobody holds any more cannot be faded or stopped:
    // it ends with its last reference. Effects play on to their end.
    ~TChannel();
};
using PChannel = std::shared_ptr<TChannel>;

// Opens the sound device. False (and every call below a no-op) when there is none.
bool openAudio();
void closeAudio();
bool audioOpen();

// An effect. The file is read now and decoded before its first play (or
// earlier, a few per frame, by decodePendingSounds), so start-up never waits
// for every effect's decoder. Null when the file is missing or not a sound.
PSound loadSound(const std::string& path, bool loop);
// Decodes up to `max` loaded effects that were not decoded yet; returns how many.
int decodePendingSounds(int max);
// A music track: the file is read and its header checked now, decoded while it plays.
PSound loadStream(const std::string& path, bool loop);
// Checks that a file is a readable Ogg Vorbis (or other supported) sound, without the device:
// its pages' checksums, its header and length and, with `decodeToEnd`, every packet.
bool checkSoundFile(const std::string& path, std::string& why, bool decodeToEnd = true);
// Length of an Ogg Vorbis file in seconds, or a negative number when unreadable.
double soundFileSeconds(const std::string& path);

// A new channel for the sound, started paused.
PChannel cueSound(const PSound& sound);
void setChannelVolume(const PChannel& ch, float volume);
void pauseChannel(const PChannel& ch);
void resumeChannel(const PChannel& ch);
void stopChannel(const PChannel& ch);
// True while the channel holds its sound, playing or paused.
bool channelPlaying(const PChannel& ch);
bool channelPaused(const PChannel& ch);

// Music streams currently allocated (for tests).
int activeStreams();

}  // namespace plat
