#pragma once

// Hooks the comic dialogs, the tutorial and the park awards into the park
// (its parkHooks), the park into the tutorial (the picked object, a dialog
// showing), a dialog's end into the park's way on to play, and the park's
// bird figure into the map's sky. Called once at start-up, after the park,
// the map, the dialogs and the tutorial exist; the hooks look the screens
// up when they run.
void linkParkExtras();
