#pragma once
#include <functional>
#include <string>

class TEkran;

// Opens one modal screen of the game on its own, after the normal start-up,
// for authors and end-to-end scripts: `--show-screen NAME`. Each modal screen
// registers an opener that runs its loop over the screen it is given and
// returns its answer as text; the run ends when the screen closes, with the
// answer in the trace ("screen-answer").
using TScreenOpener = std::function<std::string(TEkran* under)>;
void registerScreenOpener(const std::string& name, TScreenOpener opener);
// The screen drawn beneath the modal one; a plain twilight backdrop until a
// screen of the game is set here.
void setScreenPreviewBackdrop(std::function<TEkran*()> backdrop);
// Runs the named screen; returns false (with a line on stderr) when no screen has that name.
bool runScreenPreview(const std::string& name);
// The registered names, for --help and error messages.
std::string screenOpenerNames();
