/*
 * Builds a centred text field by turning its centre into the top left corner: w 200 at cx 300
 * gives x 200.
 */
#include "screens/ScreenText.h"

platform::TextFieldPtr textMitte(double w, double h, const std::string& text, double size, unsigned color, double cx,
                                 double cy) {
    auto tf = platform::TextField::create(w, h, text, "MoonFlowerBold", size, color);
    tf->hAlign = platform::HAlign::Center;
    tf->vAlign = platform::VAlign::Center;
    tf->x = cx - w / 2;
    tf->y = cy - h / 2;
    return tf;
}
