#pragma once
// The interface icons and the circle discs. Black artwork on transparent
// ground, so the game's colour inversion turns each into white on black.
#include <string>
#include <vector>

#include "Canvas.h"
#include "TextRenderer.h"

struct NamedImage {
    std::string name;
    Canvas image;
};

Canvas makeDisc(int diameter, Rgba colour);
std::vector<NamedImage> makeInterfaceIcons(const Face& boldFace);
