// Gladiator 14: a swarm of 60 circles that laps the world counter-clockwise,
// one side per block of keyframes; its keyframes are world points.
//
// The sides are rigid copies of four shapes, A to D (the swarm on the top):
// a side keyframe is its shape turned counter-clockwise about the swarm's
// largest circle (entry 57) and moved so that circle stands at its place in
// that keyframe. The last keyframe of each side waits at the corner: it
// repeats the keyframe before it with only the head (entries 26-30, 49-53,
// 55-58; entry 49 stays in keyframe 9) turned about the largest circle and
// moved on round the corner.
//
// Shapes B and C are turned a little further than the swarm first stood, so
// that each shape turns the swarm at least 14.5 degrees on from the one
// before; shape C is drawn out along its length to reach 1430 px edge to
// edge; and the bottom's
// first keyframe stands 90 px further left, so that the jump from the left
// side's corner moves the swarm's mean point at most 1199 px and no circle
// more than 1598 px.
//
// Scales: every keyframe lists the start keyframe's, and in most keyframes a
// few circles 0.01 smaller or larger; only the start keyframe's are read.
#include <cmath>
#include <string>
#include <vector>

#include "Formation.h"

using namespace formation;

namespace {

// shape A: keyframe 0
const Keyframe formA = {
    {-123, -713, 0.11}, {-184, -1268, 0.1}, {-125, -1183, 0.1}, {504, -521, 0.11}, {362, -1011, 0.1},
     {99, -1100, 0.06}, {707, -1063, 0.11}, {355, -639, 0.05}, {374, -578, 0.11}, {-201, -666, 0.06},
     {750, -561, 0.1}, {135, -1030, 0.06}, {380, -583, 0.06}, {544, -818, 0.1}, {-185, -487, 0.13},
     {106, -739, 0.06}, {705, -840, 0.1}, {-41, -1140, 0.06}, {299, -501, 0.07}, {-159, -734, 0.1},
     {-42, -883, 0.06}, {259, -648, 0.1}, {106, -1208, 0.1}, {-182, -689, 0.06}, {595, -1066, 0.07},
     {223, -861, 0.06}, {-448, -607, 0.15}, {-526, -568, 0.15}, {-622, -556, 0.13}, {-580, -671, 0.13},
     {-668, -695, 0.13}, {460, -687, 0.1}, {502, -476, 0.05}, {188, -860, 0.15}, {-170, -1043, 0.06},
     {-61, -629, 0.08}, {-97, -950, 0.06}, {-21, -461, 0.05}, {520, -1029, 0.11}, {-136, -1291, 0.06},
     {282, -1182, 0.11}, {-186, -317, 0.08}, {-173, -526, 0.1}, {620, -675, 0.1}, {76, -433, 0.06},
     {259, -571, 0.15}, {338, -756, 0.1}, {-64, -744, 0.06}, {153, -711, 0.06}, {-579, -773, 0.12},
     {-648, -825, 0.11}, {-701, -906, 0.11}, {-580, -919, 0.11}, {-597, -1009, 0.1}, {318, -1014, 0.13},
     {-488, -963, 0.1}, {-472, -1049, 0.1}, {-500, -795, 0.35}, {-320, -625, 0.21}, {262, -852, 0.06}
};
// shape B: keyframe 1
const Keyframe formB = {
    {-417, -662, 0.1}, {-597, -1199, 0.1}, {-523, -1138, 0.11}, {260, -637, 0.12}, {-33, -1078, 0.11},
     {-301, -1110, 0.07}, {286, -1224, 0.11}, {77, -719, 0.06}, {105, -668, 0.12}, {-470, -600, 0.06},
     {470, -765, 0.1}, {-245, -1051, 0.06}, {104, -687, 0.06}, {202, -948, 0.11}, {-422, -449, 0.13},
     {-184, -738, 0.06}, {355, -1023, 0.1}, {-448, -1099, 0.07}, {45, -586, 0.07}, {-448, -699, 0.1},
     {-376, -862, 0.07}, {-25, -717, 0.09}, {-301, -1197, 0.1}, {-452, -650, 0.06}, {185, -1181, 0.06},
     {-110, -890, 0.06}, {-670, -548, 0.15}, {-734, -490, 0.16}, {-824, -454, 0.12}, {-813, -576, 0.13},
     {-905, -576, 0.14}, {170, -805, 0.1}, {271, -618, 0.05}, {-141, -901, 0.14}, {-527, -972, 0.06},
     {-314, -610, 0.09}, {-461, -909, 0.06}, {-231, -473, 0.05}, {139, -1132, 0.11}, {-552, -1225, 0.06},
     {-128, -1225, 0.11}, {-353, -286, 0.09}, {-397, -491, 0.1}, {325, -835, 0.1}, {-153, -455, 0.07},
     {-20, -639, 0.15}, {20, -822, 0.1}, {-360, -730, 0.07}, {-128, -730, 0.06}, {-838, -674, 0.12},
     {-919, -707, 0.1}, {-991, -771, 0.11}, {-877, -815, 0.11}, {-917, -897, 0.1}, {-60, -1082, 0.12},
     {-800, -882, 0.1}, {-807, -968, 0.1}, {-768, -716, 0.34}, {-550, -598, 0.22}, {-63, -906, 0.06}
};
// shape C: keyframe 2
const Keyframe formC = {
    {-741, -639, 0.11}, {-1041, -1071, 0.09}, {-960, -1047, 0.1}, {-65, -781, 0.11}, {-439, -1130, 0.1},
     {-731, -1088, 0.07}, {-166, -1359, 0.11}, {-286, -813, 0.05}, {-229, -774, 0.11}, {-776, -547, 0.06},
     {105, -920, 0.1}, {-670, -1038, 0.06}, {-219, -782, 0.06}, {-202, -1066, 0.1}, {-681, -404, 0.13},
     {-537, -757, 0.07}, {-60, -1177, 0.11}, {-861, -1025, 0.06}, {-249, -641, 0.07}, {-752, -624, 0.1},
     {-733, -820, 0.06}, {-341, -768, 0.1}, {-761, -1166, 0.11}, {-757, -572, 0.07}, {-286, -1302, 0.07},
     {-512, -940, 0.06}, {-826, -451, 0.15}, {-874, -378, 0.15}, {-952, -320, 0.12}, {-972, -441, 0.12},
     {-1061, -417, 0.13}, {-195, -885, 0.1}, {-58, -736, 0.05}, {-531, -918, 0.15}, {-946, -895, 0.05},
     {-628, -604, 0.08}, {-813, -865, 0.06}, {-526, -465, 0.05}, {-315, -1247, 0.11}, {-1025, -1127, 0.06},
     {-589, -1233, 0.11}, {-577, -269, 0.09}, {-656, -450, 0.1}, {-66, -963, 0.1}, {-397, -496, 0.06},
     {-317, -714, 0.15}, {-358, -907, 0.1}, {-700, -690, 0.06}, {-485, -783, 0.06}, {-1022, -529, 0.12},
     {-1108, -540, 0.11}, {-1195, -584, 0.11}, {-1096, -655, 0.11}, {-1156, -725, 0.1}, {-483, -1119, 0.13},
     {-1039, -740, 0.1}, {-1068, -822, 0.1}, {-965, -588, 0.35}, {-724, -531, 0.21}, {-444, -942, 0.06}
};
// shape D: keyframe 3
const Keyframe formD = {
    {-1010, -698, 0.11}, {-1453, -1027, 0.1}, {-1345, -1040, 0.1}, {-430, -1037, 0.11}, {-889, -1273, 0.1},
     {-1128, -1139, 0.06}, {-679, -1551, 0.11}, {-616, -1007, 0.05}, {-565, -961, 0.11}, {-1031, -626, 0.06},
     {-307, -1247, 0.1}, {-1062, -1117, 0.05}, {-567, -985, 0.06}, {-606, -1269, 0.1}, {-874, -490, 0.13},
     {-856, -887, 0.06}, {-538, -1415, 0.09}, {-1261, -1059, 0.06}, {-541, -869, 0.07}, {-1049, -680, 0.11},
     {-1094, -884, 0.06}, {-687, -958, 0.11}, {-1192, -1220, 0.1}, {-1016, -645, 0.06}, {-774, -1497, 0.07},
     {-879, -1083, 0.06}, {-879, -304, 0.15}, {-904, -220, 0.15}, {-961, -142, 0.13}, {-1016, -251, 0.13},
     {-1094, -203, 0.13}, {-574, -1116, 0.09}, {-392, -1019, 0.05}, {-895, -1045, 0.15}, {-1260, -909, 0.06},
     {-897, -687, 0.07}, {-1168, -889, 0.06}, {-754, -623, 0.05}, {-788, -1410, 0.11}, {-1417, -1094, 0.06},
     {-1065, -1323, 0.11}, {-753, -396, 0.08}, {-914, -546, 0.1}, {-468, -1244, 0.1}, {-670, -671, 0.06},
     {-649, -879, 0.15}, {-713, -1079, 0.1}, {-995, -759, 0.06}, {-823, -901, 0.06}, {-1090, -321, 0.11},
     {-1175, -306, 0.11}, {-1271, -323, 0.11}, {-1197, -420, 0.11}, {-1275, -469, 0.1}, {-913, -1253, 0.13},
     {-1167, -517, 0.1}, {-1219, -587, 0.1}, {-1052, -394, 0.35}, {-805, -410, 0.22}, {-841, -1102, 0.06}
};

constexpr size_t groesster = 57;
const std::vector<size_t> kopf = {26, 27, 28, 29, 30, 49, 50, 51, 52, 53, 55, 56, 57, 58};

// turned further counter-clockwise about the largest circle, degrees
constexpr double formBWeiter = 1.8, formCWeiter = 1.0;
constexpr double formCLaenger = 1.047;  // along its long axis, about the largest circle

struct Schritt {
    int form;          // 0 to 3: A to D; -1: the corner's pause
    double grad;       // counter-clockwise: the shape's turn, or the head's turn at the pause
    double x, y;       // where the largest circle stands
};
// keyframes 0 to 18
const Schritt plan[19] = {
    {0, 0, -500, -795},     {1, 0, -768, -716},   {2, 0, -965, -588},     {3, 0, -1052, -394},
    {-1, 55, -1108, -450},  // top, pause
    {0, 90, -1004, 601},    {1, 100, -814, 917},  {2, 102.7, -569, 1179}, {3, 101, -377, 1128},
    {-1, 60, -372, 1058},   // left, pause
    {1, 180, 774, 872},     {2, 180, 1061, 744},  {3, 180, 1148, 550},
    {-1, 70, 1091, 549},    // bottom, pause
    {0, 270, 1100, -445},   {1, 280, 910, -761},  {2, 282.7, 665, -1023}, {3, 281, 473, -972},
    {-1, 60, 464, -916},    // right, pause
};

const std::vector<std::vector<int>> kleiner = {
    {},  // keyframe 0
    {0, 21, 24, 28, 33, 50, 54, 57},  // keyframe 1
    {1, 28, 29, 34},  // keyframe 2
    {11, 16, 31, 35, 49},  // keyframe 3
    {7, 18, 20, 21, 45, 52, 54},  // keyframe 4
    {},  // keyframe 5
    {1, 8, 14, 15, 29, 34, 35, 36, 40, 42, 44, 46},  // keyframe 6
    {1, 9, 10, 11, 12, 14, 15, 19, 20, 33, 34, 35, 36, 37, 42, 49, 52, 58},  // keyframe 7
    {0, 3, 8, 12, 28, 40, 43, 54, 57, 59},  // keyframe 8
    {7, 12, 33},  // keyframe 9
    {1, 2, 6, 9, 19, 38, 39, 40, 43, 45, 46, 50, 52, 53},  // keyframe 10
    {1, 4, 11, 15, 23, 25, 34, 40, 56},  // keyframe 11
    {12, 15, 18, 29, 38, 39, 41, 54},  // keyframe 12
    {2, 14, 22, 38, 50, 55},  // keyframe 13
    {},  // keyframe 14
    {1, 7, 43},  // keyframe 15
    {2, 4, 8, 12, 17, 32, 59},  // keyframe 16
    {3, 4, 5, 6, 8, 12, 13, 16, 33, 53},  // keyframe 17
    {0, 8, 11, 16, 17, 19, 21, 23, 27, 28, 30, 32, 40, 46, 54},  // keyframe 18
};
const std::vector<std::vector<int>> groesser = {
    {},  // keyframe 0
    {2, 3, 4, 5, 7, 8, 13, 17, 20, 27, 30, 35, 41, 44, 47, 58},  // keyframe 1
    {5, 15, 16, 22, 23, 41},  // keyframe 2
    {19, 21, 58},  // keyframe 3
    {1, 4, 24, 30, 37, 51},  // keyframe 4
    {},  // keyframe 5
    {3, 10, 16, 19, 21, 31, 33, 39, 45, 52, 53, 54, 56},  // keyframe 6
    {6, 17, 38, 40, 45, 46, 47, 51, 53, 54},  // keyframe 7
    {19, 21, 37, 47, 53},  // keyframe 8
    {5, 24, 27, 29},  // keyframe 9
    {5, 13, 20, 25, 33, 34, 47, 57},  // keyframe 10
    {5, 9, 20, 27, 33, 36, 37, 39, 48, 50, 53, 59},  // keyframe 11
    {5, 14, 16, 20, 26, 35, 44, 58, 59},  // keyframe 12
    {30, 34, 41, 45, 59},  // keyframe 13
    {},  // keyframe 14
    {26, 40, 46, 55, 59},  // keyframe 15
    {0, 6, 18, 19, 24, 38},  // keyframe 16
    {20, 25, 32, 38, 47, 58},  // keyframe 17
    {3, 14, 15, 29, 36, 55, 59},  // keyframe 18
};

// Drawn out by faktor along the line of its greatest spread, about the largest circle.
Keyframe laenger(const Keyframe& k, double faktor) {
    double mx = 0, my = 0;
    for (const auto& p : k) mx += p.dx, my += p.dy;
    mx /= double(k.size()), my /= double(k.size());
    double sxx = 0, syy = 0, sxy = 0;
    for (const auto& p : k) sxx += (p.dx - mx) * (p.dx - mx), syy += (p.dy - my) * (p.dy - my), sxy += (p.dx - mx) * (p.dy - my);
    const double w = 0.5 * std::atan2(2 * sxy, sxx - syy), ux = std::cos(w), uy = std::sin(w);
    const Punkt h = k[groesster];
    Keyframe r = k;
    for (auto& p : r) {
        const double entlang = (p.dx - h.dx) * ux + (p.dy - h.dy) * uy;
        p.dx += (faktor - 1) * entlang * ux, p.dy += (faktor - 1) * entlang * uy;
    }
    return r;
}

}  // namespace

Tabelle gladiator_14_table() {
    const Keyframe formen[4] = {formA, gedreht(formB, -formBWeiter, formB[groesster].dx, formB[groesster].dy),
                                gedreht(laenger(formC, formCLaenger), -formCWeiter, formC[groesster].dx, formC[groesster].dy), formD};
    const char* seite[19] = {"top", "top", "top", "top", "top", "left", "left", "left", "left", "left",
                             "bottom", "bottom", "bottom", "bottom", "right", "right", "right", "right", "right"};
    Tabelle t;
    Keyframe vorher;
    for (int k = 0; k < 19; ++k) {
        const Schritt& s = plan[k];
        Keyframe kf;
        std::string kommentar = "keyframe " + std::to_string(k) + " (" + seite[k];
        if (s.form >= 0) {
            const Keyframe& f = formen[s.form];
            kf = verschoben(gedreht(f, -s.grad, f[groesster].dx, f[groesster].dy), s.x - f[groesster].dx, s.y - f[groesster].dy);
            kommentar += std::string("): shape ") + char('A' + s.form);
            if (s.grad != 0) kommentar += " turned " + std::to_string(int(std::lround(s.grad * 10)) / 10.0).substr(0, 5);
        } else {
            kf = vorher;
            const Punkt h = vorher[groesster];
            for (size_t i : kopf) {
                if (k == 9 && i == 49) continue;
                const Punkt p = gedreht(vorher[i], -s.grad, h.dx, h.dy);
                kf[i].dx = p.dx + s.x - h.dx, kf[i].dy = p.dy + s.y - h.dy;
            }
            kommentar += ", pause): the head swings round the corner";
        }
        if (k == 0) kommentar += " (the start)";
        for (size_t i = 0; i < kf.size(); ++i) kf[i].s = formA[i].s;
        for (int i : kleiner[size_t(k)]) kf[size_t(i)].s = std::round((kf[size_t(i)].s - 0.01) * 100) / 100;
        for (int i : groesser[size_t(k)]) kf[size_t(i)].s = std::round((kf[size_t(i)].s + 0.01) * 100) / 100;
        vorher = gerundet(kf);
        t.neu(vorher, kommentar);
    }
    return t;
}
