#pragma once

// Creates every long-lived screen and manager object, once, at start-up.
void createGameObjects();
// Sets up the screens, catalogues and sounds after the display is open.
// Stand-in for the loading screen (which will show its progress bar): it runs
// the same set-up steps without drawing.
void runLoadingSequence();
