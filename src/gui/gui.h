#pragma once
// Stand-in until the GUI framework lands: a screen's widget set with no widgets.
class TGui {
public:
    int _locked = 0;
    void draw() {}
    void update() {}
    // Gives every widget the screen's opacity (as its _alpha and _dAlpha).
    void setAlphaAll(float) {}
};
