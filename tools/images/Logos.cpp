/*
 * Draws two square logos, each a geometric mark above a line of lettering. Measurements are given
 * for a 1024 px square and multiplied by s, so one layout serves any size. Both functions end in
 * letterCentred, which changes the pixel size of the face passed in and leaves it changed.
 */
#include "Logos.h"

#include <cmath>
#include <numbers>

namespace {
const Rgba kBlack{0, 0, 0, 1};
const Rgba kWhite{1, 1, 1, 1};
constexpr float kPi = std::numbers::pi_v<float>;

// Centres the whole mask on cx, and subtracts the mask's own baseline so that the letters stand on
// the given one.
void letterCentred(Canvas& c, Face& face, const std::string& text, int px, float spacing, float cx, float baseline) {
    face.setPixelSize(px);
    TextMask t = renderLine(face, text, spacing);
    c.fillMask(t.coverage, t.width, t.height, static_cast<int>(std::lround(cx - t.width / 2.0f)),
               static_cast<int>(std::lround(baseline - t.baseline)), kBlack);
}
}  // namespace

Canvas makePendraLogo(int size, Face& lettering) {
    Canvas c(size, size, kWhite);
    const float s = size / 1024.0f;
    const float cx = 512 * s, cy = 430 * s, r = 190 * s;
    // the mark: a black disc with a geometric white P
    c.fill(shape::circle(cx, cy, r), kBlack);
    const float stroke = 40 * s;
    const float stemX = cx - 62 * s, top = cy - 96 * s, bottom = cy + 112 * s;
    // The bowl's centre lies one radius below top, so the half circle starts level with the upper
    // bar and ends level with the lower: 334, 392 and 450 in layout units.
    const float bowlR = 58 * s, bowlCx = cx + 4 * s, bowlCy = top + bowlR;
    c.fill(shape::segment(stemX, top, stemX, bottom, stroke), kWhite);
    c.fill(shape::segment(stemX, top, bowlCx, top, stroke), kWhite);
    c.fill(shape::segment(stemX, bowlCy + bowlR, bowlCx, bowlCy + bowlR, stroke), kWhite);
    c.fill(shape::arc(bowlCx, bowlCy, bowlR, stroke, -kPi / 2, kPi / 2), kWhite);
    // a small dot beside the mark, the publisher's signature
    c.fill(shape::circle(cx + r * 0.95f, cy + r * 0.95f, 22 * s), kBlack);
    // The cast drops fractions: size 1536 gives 165 px letters, size 768 gives 82 from 82.5.
    letterCentred(c, lettering, "PENDRA", static_cast<int>(110 * s), 26 * s, cx, 790 * s);
    return c;
}

Canvas makeOskabelLogo(int size, Face& lettering) {
    Canvas c(size, size, kWhite);
    const float s = size / 1024.0f;
    const float cx = 512 * s, cy = 420 * s;
    // the mark: a cell with a nucleus and two captured circles on its rim
    c.fill(shape::ring(cx, cy, 150 * s, 34 * s), kBlack);
    c.fill(shape::circle(cx, cy, 70 * s), kBlack);
    // The angles are in radians. The white circle must come first: it cuts the rim, and the
    // smaller black one leaves a gap of 14 units around itself.
    for (float a : {-0.75f, 2.2f}) {
        float px = cx + 150 * s * std::cos(a), py = cy + 150 * s * std::sin(a);
        c.fill(shape::circle(px, py, 52 * s), kWhite);
        c.fill(shape::circle(px, py, 38 * s), kBlack);
    }
    letterCentred(c, lettering, "OSKABEL", static_cast<int>(104 * s), 18 * s, cx, 790 * s);
    return c;
}
