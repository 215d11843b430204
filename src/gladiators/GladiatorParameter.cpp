#include "gladiators/GladiatorParameter.h"

#include <array>
#include <optional>

namespace {
using G = Gladiator::Gleitteiler;
constexpr auto gleich = std::nullopt;  // held divisor: the free value drawn for the circle
constexpr int grenze = 1448;           // the walk's clamp per axis
constexpr int R(int radius) { return Gladiator::radiusGrenze(radius); }  // the bounded walk

// moveSpeed 0: the class never walks (its walk counter is not even counted);
// its step and bound are then unused. 16 follows the cell on its walk steps.
// 20's centre starts radius + 100 above the cell.
// clang-format off
const std::array<Gladiator::Parameter, 25> zeilen{{
//   N  start    x     y   spielD. bremse animation  move  step  bound   radius  free       held    half-step
    { 1,  1,   300, -300,  1.25,  1.25,  5,  5,    10,  200, grenze,   160, G{40, 20}, gleich,    false},
    { 2,  3,   300, -300,  1.25,  1.25,  3,  3,     5,  200, grenze,   200, G{40, 20}, gleich,    false},
    { 3,  0,   400, -400,  1.25,  1.25,  3,  3,    10,  200, grenze,   400, G{20, 40}, gleich,    false},
    { 4,  9,   400, -400,  1.25,  1.25,  6,  6,     5,  100, grenze,   480, G{40, 20}, gleich,    false},
    { 5,  1,   450, -450,  0.75,  1,     2,  2,     5,  100, grenze,   470, G{40, 20}, gleich,    false},
    { 6,  5,     0,  450,  1.25,  1.25,  1,  1,     5,  200, grenze,   500, G{30, 0},  G{40, 20}, false},
    { 7,  2,   450, -450,  1.25,  1.25,  1,  1,     2,  100, grenze,   550, G{30, 0},  G{40, 20}, false},
    { 8,  0,     0,    0,  0.85,  1,     2,  2,     0,  200, grenze,   830, G{10, 20}, G{40, 20}, false},
    { 9,  0,   400, -400,  1.25,  1.25,  1,  1,     3,  200, grenze,   550, G{40, 20}, gleich,    false},
    {10,  5,   450, -450,  0.85,  1,     1,  1,     2,  200, grenze,   560, G{40, 0},  G{40, 20}, false},
    {11, 14,   450,  450,  0.75,  1,     2,  1,     4,  200, grenze,   580, G{40, 20}, gleich,    false},
    {12,  1,   450, -450,  1.25,  1.25,  1,  1,    12,  200, grenze,   430, G{30, 0},  G{40, 20}, false},
    {13,  0,     0,    0,  0.75,  1,     3,  1,     0,  200, grenze,  1130, G{40, 20}, gleich,    false},
    {14,  0,     0,    0,  0.75,  1,     2,  2,     0,  200, grenze,   700, G{20, 10}, G{40, 20}, false},
    {15,  4,     0,  600,  0.85,  1,     1,  1,     0,  200, grenze,   400, G{20, 10}, G{40, 20}, true},
    {16,  3,     0,    0,  0.95,  1,     1,  1,     3,  200, grenze,   400, G{20, 20}, G{40, 20}, false},
    {17,  0,     0,    0,  1.25,  1.25,  1,  1,     0,  200, grenze,   670, G{30, 0},  G{40, 20}, false},
    {18,  0,   600,    0,  1,     1,     1,  1,     5,  200, R(500),   500, G{30, 0},  G{40, 20}, true},
    {19,  0,     0,    0,  1,     1,     1,  1,     0,  200, grenze,  1000, G{30, 20}, G{40, 20}, true},
    {20,  0,     0, -600,  1,     1,     3,  3,     7,  200, R(500),   500, G{30, 20}, G{40, 20}, false},
    {21,  0,     0,    0,  1,     1,     1,  1,     0,  200, grenze,   750, G{20, 10}, G{40, 20}, false},
    {22, 20,     0,    0,  1,     1,     1,  1,     0,  200, grenze,   450, G{20, 10}, G{40, 20}, false},
    {23,  2,     0, -450,  1,     1,     1,  1,     5,  300, R(450),   450, G{20, 30}, G{40, 20}, false},
    {24,  0,     0,    0,  1,     1,     1,  1,     0,  200, grenze,   450, G{20, 10}, G{40, 20}, true},
    {25, 14,     0, -600,  0,     1,     1,  1,     5,  300, R(450),   450, G{15, 0},  G{40, 20}, true},
}};
// clang-format on
}  // namespace

const Gladiator::Parameter& gladiatorParameter(int n) {
    static const Gladiator::Parameter leer{};
    if (n < 1 || n > static_cast<int>(zeilen.size())) return leer;
    return zeilen[static_cast<size_t>(n - 1)];
}
