#pragma once
#include <string>

#include "platform/graphics.h"

// Loads a board picture: a single image when `frames` < 2, otherwise a strip
// of `frames` cells of w x h. Filtered and mipmapped, never colour-keyed. A
// missing picture shows `missingMessage` followed by the path; the caller goes
// on without it. The picture comes back mid-handled.
plat::PImage loadBoardImage(const std::string& url, int frames, int w, int h, const std::string& missingMessage);
