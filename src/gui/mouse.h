#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

// One cursor picture (or strip of frames) with its hot spot.
class TCursor {
public:
    std::string _id;
    plat::PImage _img;
    int64_t _time = 0;
    int _timeDelta = 0;
    int _frame = 0;
    int _maxFrames = 0;
    int _hx = 0, _hy = 0;

    void draw(int x, int y);
    int update();
};
using PCursor = std::shared_ptr<TCursor>;

// The game's view of the pointer, sampled once per frame so every reader in a
// frame sees the same press. Both buttons count as the left button.
class TMouse {
public:
    std::vector<PCursor> listaKursorow;
    int x = 0, y = 0;
    int px = 0, py = 0;
    int vx = 0, vy = 0;
    int leftPressed = 0, rightPressed = 0;
    int leftHolded = 0, rightHolded = 0;
    int _v = 1;
    PCursor cur;

    TMouse();
    ~TMouse();
    TMouse(const TMouse&) = delete;
    TMouse& operator=(const TMouse&) = delete;
    void update();
    void draw();
    void show() { _v = 1; }
    void hide() { _v = 0; }
    int inRect(float rx, float ry, float w, float h) const;
    // `picture` is a path; frames > 1 make it an animated strip.
    void loadCursor(const std::string& name, const std::string& picture, int hx, int hy, int frames, int msPerFrame);
    void loadCursor(const std::string& name, const plat::PImage& picture, int hx, int hy);
    void setCursor(const std::string& name);
    void clear();
};

extern TMouse* mouse;
extern TMouse* currentMouse;
// The chosen paw style (the options' actCursorN); "paw" means "paw" + this number.
int mousePawStyle();
