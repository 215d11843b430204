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
};

// Writes DIR/baseName.png and DIR/baseName.fnt; returns the number of code
// points no face could draw (they are listed on stderr), or -1 on failure.
int bakeFont(const FontJob& job, const std::string& dir);
