#pragma once
#include <cstdint>
#include <vector>

// Frame timing: every speed in the game is given per nominal 1/60 s frame and
// multiplied by frameDelta, the measured frame time in nominal frames.
class TDeltaTime {
public:
    int64_t OldTime = 0;
    int64_t ElapsedTime = 0;
    float dFps = 0;
    float dDelta = 0;
    int CurrFps = 0;
    int FPSCounter = 0;
    int64_t CurrTime = 0;
    int64_t CheckTime = 0;

    static TDeltaTime* Create(float fps);
    void Destroy();
    void Update();
    int FPS() const { return CurrFps; }
    float CurrDelta() const;
    void SetFPS(float fps);

    static std::vector<TDeltaTime*>& all();
};

// A stall (window dragged, machine busy) would otherwise throw every moving
// thing across the screen in one step: frameDelta never exceeds this many
// nominal frames.
extern const float kMaxFrameDelta;

extern TDeltaTime* deltaTimer;

// Updates deltaTimer, sets frameDelta, then delivers pending window and input events.
void tickFrameTimer();
