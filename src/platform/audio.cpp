/*
 * Plays sounds through SDL_mixer in two ways. Effects are read whole, checked by their first bytes
 * and decoded into mixer chunks later, in batches by decodePendingSounds or on first play, and
 * they play on 32 mixer channels. Music is decoded from Ogg Vorbis here: cueSound reserves one of
 * six stream slots, a detached thread opens the decoder, and mixStreams, the mixer's post-mix
 * callback, adds every playing slot into the output. A channel handle acts only while its recorded
 * generation matches that of its channel or slot; streamLock guards the slot fields shared with
 * the other threads.
 */
#include "platform/audio.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdl_internal.h"
#include <SDL_mixer.h>

namespace plat {

// Held by the sound and weakly by the pending-decode list; the compressed bytes are dropped once
// an effect decodes.
struct TSoundData {
    Mix_Chunk* chunk = nullptr;                 // effects, once decoded
    std::shared_ptr<const std::string> bytes;   // the file as read
    bool failed = false;                        // an effect that would not decode
    ~TSoundData() {
        // Chunks are freed only while the device is open.
        if (chunk && audioOpen()) Mix_FreeChunk(chunk);
    }
};

namespace {

// Mixer channels for effects, which is also the size of chunkGen.
const int kMixChannels = 32;
// The number of music tracks that can be cued at once.
const int kStreams = 6;
// The output rate; stream converters resample to it.
const int kFreq = 44100;

bool isOpen = false;
// The mixer's finish callback raises a channel's entry each time that channel ends, so a handle
// holding an older value refers to an earlier play.
std::atomic<uint64_t> chunkGen[kMixChannels];
// Weak, so that a sound dropped before it is decoded is simply skipped.
std::vector<std::weak_ptr<TSoundData>> undecoded;

// Ogg or WAV by its first bytes: enough to take the file; the decoder has the last word.
bool looksLikeSound(const std::string& b) {
    // Needs more than 12 bytes and an Ogg or RIFF tag at the start; anything else makes loadSound
    // return null.
    return b.size() > 12 && (b.compare(0, 4, "OggS") == 0 || b.compare(0, 4, "RIFF") == 0);
}

bool decode(TSoundData& d, const std::string& path) {
    // A decoded chunk is reused, and a decode that failed is never tried again.
    if (d.chunk) return true;
    if (d.failed || !d.bytes) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(d.bytes->data(), static_cast<int>(d.bytes->size()));
    // The second argument makes SDL_mixer free the memory reader itself.
    d.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!d.chunk) {
        d.failed = true;
        debugLog("sound not decoded: " + path);
        return false;
    }
    // The bytes are released only after a good decode.
    d.bytes.reset();
    return true;
}

struct TMemFile {
    std::shared_ptr<const std::string> bytes;
    size_t pos = 0;
};

// Reads for libvorbisfile from memory: asked for 8192 bytes with 3000 left, with size 1, it copies
// 3000 and reports 3000.
size_t memRead(void* ptr, size_t size, size_t n, void* src) {
    auto* f = static_cast<TMemFile*>(src);
    size_t want = size * n;
    size_t left = f->bytes->size() - f->pos;
    size_t got = std::min(want, left);
    std::memcpy(ptr, f->bytes->data() + f->pos, got);
    f->pos += got;
    return size ? got / size : 0;
}

// A position before the start or past the end is rejected and pos is left unchanged.
int memSeek(void* src, ogg_int64_t off, int whence) {
    auto* f = static_cast<TMemFile*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                                                   : static_cast<ogg_int64_t>(f->bytes->size());
    ogg_int64_t p = base + off;
    if (p < 0 || p > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
    f->pos = static_cast<size_t>(p);
    return 0;
}

long memTell(void* src) { return static_cast<long>(static_cast<TMemFile*>(src)->pos); }

// There is no close callback: the memory belongs to the shared bytes, not to the decoder.
const ov_callbacks memCallbacks = {memRead, memSeek, nullptr, memTell};

// One track's decoder: the compressed file, the Vorbis state and the
// converter to the device's format. Kept on the heap, as the Vorbis state
// points into itself and must never move.
struct TDecoder {
    TMemFile file;
    OggVorbis_File vf;
    bool vfOpen = false;
    SDL_AudioStream* conv = nullptr;
    ~TDecoder() {
        if (vfOpen) ov_clear(&vf);
        if (conv) SDL_FreeAudioStream(conv);
    }
};

// gen rises with each cue and each close; finished is set when output runs dry or opening fails;
// decoderDone means the decoder has nothing more, though converted audio may still be playing out.
struct TStreamSlot {
    bool used = false;
    uint64_t gen = 0;
    bool paused = true;
    bool loop = false;
    bool finished = false;
    bool decoderDone = false;
    float volume = 0;
    std::unique_ptr<TDecoder> dec;  // none while the track is still being opened
};

TStreamSlot slots[kStreams];
SDL_mutex* streamLock = nullptr;

// Raising gen here is what turns every handle to this play inert.
void closeSlot(TStreamSlot& s) {
    s.dec.reset();
    s.used = false;
    s.gen++;
}

// Opens a track's decoder away from the game thread: reading a whole track
// and setting up its decoder takes milliseconds the frame cannot spare. The
// result goes into the slot only if the slot still belongs to that play.
void openStream(PSound sound, int slot, uint64_t gen) {
    SDL_LockMutex(streamLock);
    // The bytes are taken under the lock because another thread opening the same sound may set
    // them.
    std::shared_ptr<const std::string> bytes = sound->data->bytes;
    SDL_UnlockMutex(streamLock);
    // On first play the whole file is read here, off the game thread.
    if (!bytes) {
        auto b = std::make_shared<std::string>();
        if (readFileBytes(sound->path, *b)) bytes = b;
    }
    auto dec = std::make_unique<TDecoder>();
    bool ok = false;
    if (bytes) {
        dec->file = TMemFile{bytes, 0};
        if (ov_open_callbacks(&dec->file, &dec->vf, nullptr, 0, memCallbacks) == 0) {
            dec->vfOpen = true;
            vorbis_info* vi = ov_info(&dec->vf, -1);
            // The converter turns the file's rate and channel count into 16-bit stereo at 44100
            // Hz; without stream info it assumes stereo at that rate.
            dec->conv = SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(vi ? vi->channels : 2),
                                           vi ? vi->rate : kFreq, AUDIO_S16SYS, 2, kFreq);
            ok = dec->conv != nullptr;
        }
    }
    SDL_LockMutex(streamLock);
    // Stored on the sound so that later plays skip the file read.
    if (bytes && !sound->data->bytes) sound->data->bytes = bytes;
    TStreamSlot& s = slots[slot];
    // A stop or a new cue in the meantime has changed gen; the new decoder is then dropped with
    // dec when this function returns.
    if (s.used && s.gen == gen) {
        if (ok) s.dec = std::move(dec);
        else s.finished = true;
    }
    SDL_UnlockMutex(streamLock);
    if (!ok) debugLog("music not playable: " + sound->path);
}

void onChannelFinished(int ch) {
    if (ch >= 0 && ch < kMixChannels) chunkGen[ch]++;
}

// Mixes the music streams into the device buffer (16-bit stereo).
void mixStreams(void*, Uint8* out, int len) {
    // Does nothing until openAudio has made the lock.
    if (!streamLock) return;
    SDL_LockMutex(streamLock);
    // A scratch buffer reused by every callback and touched only under the lock.
    static std::string tmp;
    for (auto& s : slots) {
        if (!s.used || s.paused || s.finished || !s.dec) continue;
        SDL_AudioStream* conv = s.dec->conv;
        OggVorbis_File* vf = &s.dec->vf;
        int guard = 0;
        // Decodes until the converter holds a full buffer, the decoder is done, or 64 reads have
        // passed, which caps the work done in one callback.
        while (SDL_AudioStreamAvailable(conv) < len && !s.decoderDone && guard++ < 64) {
            char buf[8192];
            int bitstream = 0;
            // Asks for little-endian, signed 16-bit samples, the converter's input format.
            long n = ov_read(vf, buf, sizeof buf, 0, 2, 1, &bitstream);
            if (n > 0) {
                SDL_AudioStreamPut(conv, buf, static_cast<int>(n));
            } else if (n == 0 && s.loop) {
                if (ov_pcm_seek(vf, 0) != 0) s.decoderDone = true;
            } else {
                // An error, or the end of a track that does not loop, flushes the converter so its
                // last samples still come out.
                s.decoderDone = true;
                SDL_AudioStreamFlush(conv);
            }
        }
        tmp.resize(static_cast<size_t>(len));
        int got = SDL_AudioStreamGet(conv, tmp.data(), len);
        // With nothing converted, the slot ends only if the decoder is done; otherwise it waits
        // for the next callback.
        if (got <= 0) {
            if (s.decoderDone) s.finished = true;
            continue;
        }
        auto* dst = reinterpret_cast<Sint16*>(out);
        const auto* src = reinterpret_cast<const Sint16*>(tmp.data());
        const float v = std::clamp(s.volume, 0.0f, 1.0f);
        // Music is added to what the mixer produced, then clamped to 16 bits: 30000 plus 10000
        // gives 32767.
        for (int i = 0; i < got / 2; ++i) {
            int m = dst[i] + static_cast<int>(src[i] * v);
            dst[i] = static_cast<Sint16>(std::clamp(m, -32768, 32767));
        }
        // A short last buffer from a finished decoder also ends the track.
        if (got < len && s.decoderDone) s.finished = true;
    }
    SDL_UnlockMutex(streamLock);
}

bool chunkChannelLive(const TChannel& c) {
    return c.index >= 0 && c.index < kMixChannels && chunkGen[c.index].load() == c.gen;
}

// Both live checks compare generations, so a handle that outlives its play does nothing.
bool streamChannelLive(const TChannel& c) {
    return c.index >= 0 && c.index < kStreams && slots[c.index].used && slots[c.index].gen == c.gen;
}

}  // namespace

// Dropping the last handle to a music track frees its slot; effect channels are left to finish.
TChannel::~TChannel() {
    if (!stream || !isOpen || index < 0) return;
    SDL_LockMutex(streamLock);
    if (index < kStreams && slots[index].used && slots[index].gen == gen) closeSlot(slots[index]);
    SDL_UnlockMutex(streamLock);
}

bool openAudio() {
    if (isOpen) return true;
    // Audio may already be up; otherwise only the audio subsystem is started.
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debugLog(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // 44100 Hz, 16-bit stereo in 1024-sample buffers: the format mixStreams assumes.
    if (Mix_OpenAudioDevice(kFreq, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        debugLog(std::string("no sound device: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    // Generations restart at 0 with every opening of the device.
    for (auto& g : chunkGen) g = 0;
    Mix_ChannelFinished(onChannelFinished);
    streamLock = SDL_CreateMutex();
    // Music is mixed after the effects, into the same buffer.
    Mix_SetPostMix(mixStreams, nullptr);
    isOpen = true;
    debugLog(std::string("sound opened: ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return true;
}

void closeAudio() {
    if (!isOpen) return;
    // The callback is removed first, so no mix runs while the slots close.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    undecoded.clear();
    SDL_LockMutex(streamLock);
    for (auto& s : slots)
        if (s.used) closeSlot(s);
    SDL_UnlockMutex(streamLock);
    Mix_CloseAudio();
    isOpen = false;
}

bool audioOpen() { return isOpen; }

PSound loadSound(const std::string& path, bool loop) {
    // Nothing loads while the device is closed; callers get a null sound.
    if (!isOpen) return nullptr;
    auto bytes = std::make_shared<std::string>();
    if (!readFileBytes(path, *bytes) || !looksLikeSound(*bytes)) return nullptr;
    auto s = std::make_shared<TSound>();
    s->path = path;
    s->loop = loop;
    s->data = std::make_shared<TSoundData>();
    s->data->bytes = bytes;
    // Queued for decodePendingSounds; a sound played before that decodes itself in resumeChannel.
    undecoded.push_back(s->data);
    return s;
}

// Works from the newest entry back; entries already decoded, gone or failing to decode do not
// count toward max. Returns the number decoded.
int decodePendingSounds(int max) {
    int n = 0;
    while (n < max && !undecoded.empty()) {
        std::shared_ptr<TSoundData> d = undecoded.back().lock();
        undecoded.pop_back();
        if (d && !d->chunk && decode(*d, "(effect)")) ++n;
    }
    return n;
}

PSound loadStream(const std::string& path, bool loop) {
    if (!isOpen) return nullptr;
    // Only the head is read now: the first page must hold a Vorbis
    // identification header. The whole file is read when the track first plays.
    std::string real = resolvePath(path);
    // Only a regular file is opened, and only its head is read.
    FILE* f = openRegularFileStream(real);
    if (!f) return nullptr;
    char head[64];
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    std::string h(head, n);
    // Fewer than 64 bytes, no Ogg tag at the start, or no identification packet in the head
    // rejects the file.
    if (n < 64 || h.compare(0, 4, "OggS") != 0 || h.find("\x01vorbis") == std::string::npos) return nullptr;
    auto s = std::make_shared<TSound>();
    s->path = real;
    s->loop = loop;
    s->stream = true;
    s->data = std::make_shared<TSoundData>();
    // No bytes yet: openStream reads them on first play.
    return s;
}

// The Ogg pages of a file, walked to the end: each whole and with its
// checksum right, and the last one closing the stream. A file cut short fails
// here even where a decoder would quietly stop early.
namespace {
bool oggPagesWhole(const std::string& b, std::string& why) {
    // The lookup table for the page checksum, built once on the first call.
    static const std::vector<uint32_t> table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    size_t pos = 0, pages = 0;
    bool ended = false;
    while (pos < b.size()) {
        // Each page must start with the capture tag and hold the full 27-byte fixed header.
        if (b.size() - pos < 27 || b.compare(pos, 4, "OggS") != 0) {
            why = "cut short or damaged at byte " + std::to_string(pos);
            return false;
        }
        // The header's last byte counts the segment lengths that follow, and their sum is the
        // body's size.
        size_t segs = p[pos + 26], body = 0;
        if (b.size() - pos < 27 + segs) {
            why = "cut short at byte " + std::to_string(pos);
            return false;
        }
        for (size_t i = 0; i < segs; ++i) body += p[pos + 27 + i];
        size_t len = 27 + segs + body;
        if (b.size() - pos < len) {
            why = "cut short at byte " + std::to_string(pos);
            return false;
        }
        uint32_t crc = 0;
        for (size_t i = 0; i < len; ++i) {
            unsigned char c = (i >= 22 && i < 26) ? 0 : p[pos + i];  // the checksum's own bytes count as 0
            crc = (crc << 8) ^ table[((crc >> 24) ^ c) & 0xff];
        }
        // The stored checksum is read little-endian.
        uint32_t stored = p[pos + 22] | (p[pos + 23] << 8) | (p[pos + 24] << 16) | (uint32_t(p[pos + 25]) << 24);
        if (crc != stored) {
            why = "damaged page at byte " + std::to_string(pos);
            return false;
        }
        // Overwritten for each page, so ended is true only when the final page carries the
        // end-of-stream flag.
        ended = (p[pos + 5] & 0x04) != 0;
        pos += len;
        ++pages;
    }
    // An empty file fails here too.
    if (!pages || !ended) {
        why = "cut short (the stream never ends)";
        return false;
    }
    return true;
}
}  // namespace

bool checkSoundFile(const std::string& path, std::string& why, bool decodeToEnd) {
    auto bytes = std::make_shared<std::string>();
    if (!readFileBytes(path, *bytes)) {
        why = "missing";
        return false;
    }
    // Only Ogg files get the page walk; anything else goes straight to the decoder, which refuses
    // what is not Ogg Vorbis.
    if (bytes->compare(0, 4, "OggS") == 0 && !oggPagesWhole(*bytes, why)) return false;
    TMemFile f{bytes, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&f, &vf, nullptr, 0, memCallbacks) != 0) {
        why = "not an Ogg Vorbis file";
        return false;
    }
    // The length is read before decoding; a length of 0, or an error below 0, is reported as empty
    // after the damage check.
    double secs = ov_time_total(&vf, -1);
    // Decoded to the end: a damaged packet shows only there.
    char pcm[16384];
    int section = 0;
    long got = 0;
    // With decodeToEnd false, got stays 0 and only the headers are checked.
    while (decodeToEnd && (got = ov_read(&vf, pcm, sizeof pcm, 0, 2, 1, &section)) > 0) {
    }
    ov_clear(&vf);
    // A negative read means a decode error partway through.
    if (got < 0) {
        why = "damaged sound data";
        return false;
    }
    if (!(secs > 0)) {
        why = "empty sound";
        return false;
    }
    return true;
}

// Returns -1 for a file that cannot be read or is not Ogg Vorbis.
double soundFileSeconds(const std::string& path) {
    auto bytes = std::make_shared<std::string>();
    if (!readFileBytes(path, *bytes)) return -1;
    TMemFile f{bytes, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&f, &vf, nullptr, 0, memCallbacks) != 0) return -1;
    double secs = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return secs;
}

PChannel cueSound(const PSound& sound) {
    auto ch = std::make_shared<TChannel>();
    ch->sound = sound;
    // Without a device or sound data the handle comes back empty, and later calls on it leave
    // playback untouched.
    if (!isOpen || !sound || !sound->data) return ch;
    ch->stream = sound->stream;
    if (!sound->stream) {
        ch->cued = true;  // the mixer channel is taken when it is unpaused
        return ch;
    }
    SDL_LockMutex(streamLock);
    for (int i = 0; i < kStreams; ++i) {
        TStreamSlot& s = slots[i];
        if (s.used && s.finished) closeSlot(s);  // a track that ended frees its slot
        if (s.used) continue;
        s.used = true;
        s.gen++;
        s.paused = true;
        s.loop = sound->loop;
        s.finished = false;
        s.decoderDone = false;
        // The slot starts paused at full volume; the handle's owner sets the volume and resumes
        // it.
        s.volume = 1;
        ch->index = i;
        ch->gen = s.gen;
        break;
    }
    SDL_UnlockMutex(streamLock);
    // The thread gets its own copy of sound, which keeps the sound alive while the track opens.
    if (ch->index >= 0) std::thread(openStream, sound, ch->index, ch->gen).detach();
    // With all six slots in use the handle gets no slot and plays nothing.
    if (ch->index < 0) debugLog("no free music stream for " + sound->path);
    return ch;
}

void setChannelVolume(const PChannel& ch, float volume) {
    if (!ch) return;
    // The handle keeps the volume even when no channel exists yet, so a cued effect starts at it.
    ch->volume = std::clamp(volume, 0.0f, 1.0f);
    if (!isOpen) return;
    if (ch->stream) {
        SDL_LockMutex(streamLock);
        if (streamChannelLive(*ch)) slots[ch->index].volume = ch->volume;
        SDL_UnlockMutex(streamLock);
    } else if (chunkChannelLive(*ch)) {
        // Scaled to the mixer's range with rounding: 0.5 gives 64 of 128.
        Mix_Volume(ch->index, static_cast<int>(ch->volume * MIX_MAX_VOLUME + 0.5f));
    }
}

void pauseChannel(const PChannel& ch) {
    if (!ch || !isOpen) return;
    if (ch->stream) {
        SDL_LockMutex(streamLock);
        if (streamChannelLive(*ch)) slots[ch->index].paused = true;
        SDL_UnlockMutex(streamLock);
    } else if (chunkChannelLive(*ch)) {
        Mix_Pause(ch->index);
    }
}

void resumeChannel(const PChannel& ch) {
    if (!ch || !isOpen) return;
    if (ch->stream) {
        SDL_LockMutex(streamLock);
        if (streamChannelLive(*ch)) slots[ch->index].paused = false;
        SDL_UnlockMutex(streamLock);
        return;
    }
    // A cued effect takes a mixer channel only now: the first idle one.
    if (ch->cued) {
        ch->cued = false;
        if (!ch->sound || !ch->sound->data || !decode(*ch->sound->data, ch->sound->path)) return;
        for (int i = 0; i < kMixChannels; ++i) {
            if (Mix_Playing(i)) continue;
            Mix_Volume(i, static_cast<int>(ch->volume * MIX_MAX_VOLUME + 0.5f));
            // The generation is read before play, so the end of this play moves the channel past
            // g.
            uint64_t g = chunkGen[i].load();
            if (Mix_PlayChannel(i, ch->sound->data->chunk, ch->sound->loop ? -1 : 0) == i) {
                ch->index = i;
                ch->gen = g;
            }
            return;
        }
        return;
    }
    if (chunkChannelLive(*ch)) Mix_Resume(ch->index);
}

void stopChannel(const PChannel& ch) {
    if (!ch || !isOpen) return;
    // Clearing cued means a stopped effect never starts.
    ch->cued = false;
    if (ch->stream) {
        SDL_LockMutex(streamLock);
        if (streamChannelLive(*ch)) closeSlot(slots[ch->index]);
        SDL_UnlockMutex(streamLock);
    } else if (chunkChannelLive(*ch)) {
        Mix_HaltChannel(ch->index);
    }
}

bool channelPlaying(const PChannel& ch) {
    if (!ch || !isOpen) return false;
    // A cued effect counts as both playing and paused until it is resumed.
    if (ch->cued) return true;
    if (ch->stream) {
        SDL_LockMutex(streamLock);
        bool live = streamChannelLive(*ch) && !slots[ch->index].finished;
        SDL_UnlockMutex(streamLock);
        return live;
    }
    return chunkChannelLive(*ch) && Mix_Playing(ch->index);
}

bool channelPaused(const PChannel& ch) {
    if (!ch || !isOpen) return false;
    if (ch->cued) return true;
    if (ch->stream) {
        SDL_LockMutex(streamLock);
        bool p = streamChannelLive(*ch) && slots[ch->index].paused;
        SDL_UnlockMutex(streamLock);
        return p;
    }
    return chunkChannelLive(*ch) && Mix_Paused(ch->index);
}

// Counts reserved slots, including those whose track has ended but which no later cue has freed
// yet.
int activeStreams() {
    if (!isOpen) return 0;
    SDL_LockMutex(streamLock);
    int n = 0;
    for (auto& s : slots)
        if (s.used) ++n;
    SDL_UnlockMutex(streamLock);
    return n;
}

}  // namespace plat
