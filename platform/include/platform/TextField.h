#pragma once
#include <string>
#include <vector>

#include "platform/BitmapFont.h"
#include "platform/DisplayObject.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// A fixed box of text drawn with a registered bitmap font. "\n" breaks lines;
// words wrap at the box width; CJK text breaks between characters. A closing
// mark never starts a line, not even after a blank ("Réussi !"), a
// no-break space (U+00A0, or the narrow U+202F) joins its neighbours and is
// drawn as a blank, and a number never breaks at the blank, no-break space,
// comma or full stop between two of its digits ("10 000", "2,000").
// A font name that is not registered draws nothing (logged once).
class TextField : public DisplayObject {
public:
    TextField(double boxWidth, double boxHeight, std::string text, std::string fontName = "MoonFlowerBold",
              double fontSize = 12, unsigned color = 0x000000);
    static std::shared_ptr<TextField> create(double w, double h, std::string text, std::string fontName = "MoonFlowerBold",
                                             double fontSize = 12, unsigned color = 0x000000) {
        return std::make_shared<TextField>(w, h, std::move(text), std::move(fontName), fontSize, color);
    }

    double boxWidth, boxHeight;
    std::string text;      // UTF-8
    std::string fontName;
    double fontSize;
    unsigned color;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    // Height and width of the laid-out text (not the box), in local units.
    double textHeight() const;
    double textWidth() const;

    Rectangle boundsIn(const Matrix& toTarget) const override;
    void render(RenderContext& ctx, const Matrix& global, double alpha) const override;

    // The laid-out lines: their characters, width in local units, whether the
    // line ends inside a word that no line could hold whole, and whether it was
    // begun by wrapping (not by the text's start or a "\n").
    struct Line { std::u32string text; double width; bool splitWord; bool wrapped; };
    const std::vector<Line>& lines() const;

    struct PlacedGlyph { const Glyph* glyph; double x, y, scale; };
    // Layout in local coordinates (recomputed when text/font/size/box change).
    const std::vector<PlacedGlyph>& layout() const;

private:
    mutable std::vector<PlacedGlyph> layout_;
    mutable std::vector<Line> lines_;
    mutable std::string layoutKey_;
    mutable std::shared_ptr<BitmapFont> layoutFont_;  // keeps the glyphs of layout_ alive
    mutable double textW_ = 0, textH_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace platform
