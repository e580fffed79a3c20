// Starlit Keepers: the game executable. Everything but option parsing lives
// in the core library, shared with the tests and tools.
#include "app/startup.h"

int main(int argc, char** argv) {
    int code = parseGameOptions(argc, argv);
    if (code >= 0) return code;
    return runGame();
}
