#pragma once
#include <string>

#include "platform/TextField.h"

// A w x h text field in the game's font with its text centred both ways and
// its centre at (cx, cy) of its parent.
platform::TextFieldPtr textMitte(double w, double h, const std::string& text, double size, unsigned color, double cx,
                                 double cy);
