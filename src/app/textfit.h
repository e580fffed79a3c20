#pragma once
#include <string>
#include <vector>

#include "platform/textrecord.h"

// The text-fit check: every text drawn in a frame stays inside the logical
// area and inside the box of the widget or panel that holds it, and its font
// has all of its letters. Returns one line per text that does not fit.
std::vector<std::string> textFitProblems(const std::vector<plat::TDrawnText>& texts);
