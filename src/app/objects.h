#pragma once

// Creates every long-lived screen and manager object, once, at start-up.
void createGameObjects();
