#pragma once

// The display, the letterbox that maps the 1024 x 768 logical area onto any
// window or screen, and the helpers every frame loop calls.
struct TLetterbox {
    float originX = 0, originY = 0;
    float logicalWidth = 0, logicalHeight = 0;
    int letterboxFlags = 0;  // 1: clear borders and clip; 4: integer scale only
    int borderRed = 0, borderGreen = 0, borderBlue = 0;
    float centreFactorX = 0.5f, centreFactorY = 0.5f;
};
extern TLetterbox letterbox;

// The figures setLetterbox computes for a display of pw x ph pixels.
struct TLetterboxFigures {
    float scale, virtualW, virtualH, originX, originY;
    int viewX, viewY, viewW, viewH;
};
TLetterboxFigures letterboxFigures(float pw, float ph, float w, float h, int flags, float cfx = 0.5f,
                                   float cfy = 0.5f);

// Opens (or re-opens) the display; false when no mode could be opened, after
// the driver message was shown.
bool openDisplay(int width, int height, int fullScreen, int wideScreen);
void setLetterbox(float logicalWidth, float logicalHeight, int flags);
void frameInput();
void presentFrame(int skipSuspendCheck, int drawCursor);
void presentFrameNoMouse();
void drawBorderBars();
void clearFrame();
float mouseXInArea();
float mouseYInArea();
void moveMouseInArea(float x, float y);
float areaWidth();
float areaHeight();
// The pause loop that runs while the application is suspended.
void pauseLoop();

// Called for every frame about to be shown (after drawing, before the flip):
// the test harness takes screenshots and feeds scripted input here.
using TFrameHook = void (*)();
void setFrameHook(TFrameHook hook);
