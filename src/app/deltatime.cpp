/*
 * Measures frame time in nominal frames. Update records the milliseconds since its last call,
 * CurrDelta divides them by 1000/fps, and tickFrameTimer clamps the result into frameDelta.
 * Example: at 60 fps a 33 ms frame gives 33 / 16.67, about 1.98.
 */
#include "app/deltatime.h"

#include <algorithm>

#include "app/globals.h"
#include "platform/clock.h"
#include "platform/system.h"

const float kMaxFrameDelta = 4.0f;
TDeltaTime* deltaTimer = nullptr;

std::vector<TDeltaTime*>& TDeltaTime::all() {
    // Allocated once and never freed, so the list outlives every other static.
    static auto* list = new std::vector<TDeltaTime*>();
    return *list;
}

TDeltaTime* TDeltaTime::Create(float fps) {
    auto* t = new TDeltaTime();
    t->SetFPS(fps);
    all().push_back(t);
    return t;
}

void TDeltaTime::Destroy() {
    auto& l = all();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void TDeltaTime::SetFPS(float fps) {
    dFps = fps;
    dDelta = fps > 0 ? 1000.0f / fps : 0;
}

void TDeltaTime::Update() {
    CurrTime = plat::millisecs();
    ElapsedTime = CurrTime - OldTime;
    OldTime = CurrTime;
    // Once a second the frames counted so far become CurrFps and the count restarts.
    if (CurrTime > CheckTime) {
        CheckTime = CurrTime + 1000;
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        FPSCounter += 1;
    }
}

float TDeltaTime::CurrDelta() const {
    if (dDelta <= 0) return 0;
    return static_cast<float>(ElapsedTime) / dDelta;
}

void tickFrameTimer() {
    if (deltaTimer) {
        deltaTimer->Update();
        frameDelta = std::clamp(deltaTimer->CurrDelta(), 0.0f, kMaxFrameDelta);
    }
    plat::pollEvents();
}
