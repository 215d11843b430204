#pragma once
// Renders a set of code points into one BMFont page (PNG, white glyphs with
// alpha) and its XML description, under the face name "MoonFlowerBold".
#include <string>
#include <vector>

#include "GlyphCollector.h"
#include "TextRenderer.h"

struct FontJob {
    std::string baseName;            // e.g. "moonflower_latin"
    std::vector<const Face*> faces;  // the first that has a code point draws it
    int pixelSize = 100;
    CodePoints codePoints;
    bool kerning = true;
    std::string previewText;  // optional: drawn with the baked metrics, black on white
    std::string previewPath;
    // Font-size units per rendered pixel, written as <info size> (pixelSize x
    // unitsPerPixel). The game's label sizes are in these units: a label of
    // size S draws an em of S / unitsPerPixel pixels. Each script's font has its
    // own; assets/README.md says how they were chosen.
    double unitsPerPixel = 2.6;
    // Line height in ems; 0 keeps the face's own. The glyphs stay centred in
    // the line: the baseline moves by half the difference.
    double lineHeightEm = 0;
    // Moves the glyphs down in their line by this share of the line height.
    double dropLines = 0;
};

// Writes DIR/baseName.png and DIR/baseName.fnt; returns the number of code
// points no face could draw (they are listed on stderr), or -1 on failure.
int bakeFont(const FontJob& job, const std::string& dir);
