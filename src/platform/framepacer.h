#pragma once
#include <array>
#include <cstddef>

// Paces shown frames to 60 a second on real time. A renderer that says it
// waits for the display's vertical sync is trusted only while the frames
// really come at the display's rate: headless drivers, hidden windows and
// some compositors return from the present at once, and the game would then
// draw hundreds of frames a second and burn a core. Once presents are seen
// unpaced, the pacer waits out the rest of each frame itself: a sleep, then a
// short spin to land on the deadline.
namespace plat {

class TFramePacer {
public:
    // The time source; tests give a fake one.
    struct TClock {
        virtual double nowMs() = 0;
        virtual void sleepMs(double ms) = 0;
        virtual void spin() {}
        virtual ~TClock() = default;
    };

    explicit TFramePacer(TClock& clock, double fps = 60.0) : clock(clock), frameMs(1000.0 / fps) {}

    // The renderer waits for a display refresh close to the nominal rate.
    void setVsyncClaimed(bool on);
    // Called as soon as a frame has been presented; waits until the next
    // frame may start unless the present itself keeps the pace.
    void framePresented();
    // True while the display's own waiting is trusted (no wait of ours).
    bool trustingVsync() const { return trustVsync; }
    // The margin left for spinning after a sleep, in ms.
    double spinMargin() const { return margin; }

    // Presents closer together than this share of a frame, on the median of
    // the last frames, are not paced.
    static constexpr double kUnpacedShare = 0.75;
    static constexpr size_t kWindow = 30;

private:
    void waitForNextStart();

    TClock& clock;
    double frameMs;
    bool trustVsync = false;
    double lastPresent = -1;
    std::array<double, kWindow> intervals{};
    size_t seen = 0;
    double nextStart = -1;  // when the next frame may start
    double margin = 1.0;
};

}  // namespace plat
