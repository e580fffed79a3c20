#pragma once

class TEkran;

// The shared steps of a modal screen's loop: one frame of the screen (clear,
// update, draw, present), and forgetting pending keys and clicks so that no
// press made below opens or closes a dialog by itself.
void modalFrame(TEkran& screen);
// The calling screen underneath (`ekran`), then the screen's own black cover over it.
void drawCallerAndCover(TEkran& screen);
void forgetInput();
