#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Texture.h"

namespace platform {

struct Glyph {
    int id = 0;
    Rectangle region;        // in the font page
    double xOffset = 0, yOffset = 0, xAdvance = 0;
};

// A bitmap font from an image and its BMFont XML.
class BitmapFont {
public:
    // Parses the BMFont XML at xmlPath (page file relative to it). Malformed or
    // missing: logs the file and the fault, returns nullptr. Glyph regions outside
    // the page are dropped with a log line (never read out of bounds).
    static std::shared_ptr<BitmapFont> load(const std::string& xmlPath);

    std::string face;          // <info face>
    double size = 0;           // <info size>: the size the glyphs were drawn at
    double lineHeight = 0, base = 0;
    std::shared_ptr<ImageData> page;
    std::map<int, Glyph> glyphs;
    std::map<std::pair<int, int>, double> kernings;
    bool hasGlyph(int codepoint) const { return glyphs.count(codepoint) != 0; }

    // Registry: TextField looks fonts up by name.
    static void registerFont(const std::string& name, std::shared_ptr<BitmapFont> font);
    static std::shared_ptr<BitmapFont> get(const std::string& name);  // nullptr if none
    static void clearRegistry();
};

} // namespace platform
