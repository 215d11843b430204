#pragma once
// The start images: the publisher's logo (Pendra) and the studio's (Oskabel),
// black on white, square, so that scaling to the screen width keeps them whole.
#include "Canvas.h"
#include "TextRenderer.h"

Canvas makePendraLogo(int size, Face& lettering);
Canvas makeOskabelLogo(int size, Face& lettering);
