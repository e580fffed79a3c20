#pragma once

// Hooks the tutorial, the award checks and the play log into the game
// screen (its mainGameLinks), and the game screen into the tutorial (its
// board, hints and power-up slots). Called once at start-up; the hooks look
// the game screen up when they run.
void linkGameExtras();
