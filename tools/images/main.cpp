// Draws the circle atlas, the interface atlas and the start images.
//   gen_images ASSET_DIR [CONTACT_SHEET.png]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Icons.h"
#include "Logos.h"
#include "Packer.h"
#include "TextRenderer.h"

namespace fs = std::filesystem;

namespace {
const char* kLetteringFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Image i belongs to place i, so both lists need the same order and places may not be shorter.
// Names go in unescaped and must not contain XML special characters.
bool writeAtlasXml(const fs::path& path, const std::string& imagePath, const std::vector<NamedImage>& images,
                   const std::vector<PackItem>& places) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << imagePath << "\">\n";
    for (size_t i = 0; i < images.size(); ++i)
        out << "  <SubTexture name=\"" << images[i].name << "\" x=\"" << places[i].x << "\" y=\"" << places[i].y
            << "\" width=\"" << places[i].w << "\" height=\"" << places[i].h << "\"/>\n";
    out << "</TextureAtlas>\n";
    // A file that could not be opened is reported here too, since a failed stream stays failed
    // through the writes.
    return static_cast<bool>(out);
}

// Packs the pictures on one page and writes it as PNG and XML under the same base name. The
// description is only written once the PNG has succeeded.
bool writeAtlas(const fs::path& dir, const std::string& base, const std::vector<NamedImage>& images, int pageWidth,
                int gap, Rgba ground) {
    std::vector<PackItem> places;
    for (auto& im : images) places.push_back({im.image.width, im.image.height});
    // Fills in the positions and returns the height used, negative if the pictures do not fit. The
    // code below relies on the items keeping their order.
    int h = packShelves(places, pageWidth, 4096, gap);
    if (h < 0) {
        std::fprintf(stderr, "error: %s does not fit\n", base.c_str());
        return false;
    }
    // Rounds the height up to a power of two: 600 becomes 1024, while 512 stays. As the limit 4096
    // is itself one, rounding cannot exceed it.
    int pageHeight = 1;
    while (pageHeight < h) pageHeight *= 2;
    Canvas page(pageWidth, pageHeight, ground);
    for (size_t i = 0; i < images.size(); ++i) page.blit(images[i].image, places[i].x, places[i].y);
    page.bleedColour(ground);
    std::printf("%s.png %dx%d, %zu textures\n", base.c_str(), pageWidth, pageHeight, images.size());
    return page.writePng((dir / (base + ".png")).string()) &&
           writeAtlasXml(dir / (base + ".xml"), base + ".png", images, places);
}

// Averages blocks of 2 x 2 pixels; an odd last row or column is dropped.
Canvas halfSize(const Canvas& c) {
    Canvas h(c.width / 2, c.height / 2);
    for (int y = 0; y < h.height; ++y)
        for (int x = 0; x < h.width; ++x) {
            Rgba s{};
            for (int k = 0; k < 4; ++k) {
                const Rgba& p = c.at(2 * x + k % 2, 2 * y + k / 2);
                // Colours are weighted by alpha so that invisible pixels do not tint the result.
                // One opaque white pixel among three transparent black ones gives white at alpha
                // 0.25, not dark grey.
                s.r += p.r * p.a, s.g += p.g * p.a, s.b += p.b * p.a, s.a += p.a;
            }
            // Must happen while s.a is still the sum of the four alphas. A fully transparent block
            // keeps its zeros, which avoids dividing by zero.
            if (s.a > 0) s.r /= s.a, s.g /= s.a, s.b /= s.a;
            s.a /= 4;
            h.at(x, y) = s;
        }
    return h;
}

// Both discs must be at least 1014 px wide and high, because the sampling below assumes 1024.
void contactSheet(const std::vector<NamedImage>& icons, const Canvas& white, const Canvas& black,
                  const std::string& path) {
    // every icon on a light ground (small ones on a 120 px white disc, like the
    // pause menu's buttons), panels at half size, then the same inverted
    const int cell = 240, cols = 4;
    std::vector<Canvas> tiles;
    for (auto& icon : icons) {
        Canvas tile(cell, cell, {0.85f, 0.85f, 0.85f, 1});
        // Only the 400 px panel is halved, to 200 x 230. The blank panel is exactly 200 wide and
        // fits the 240 px cell as it is.
        const Canvas im = icon.image.width > 200 ? halfSize(icon.image) : icon.image;
        if (icon.image.width <= 124) tile.fill(shape::circle(cell / 2.0f, cell / 2.0f, 60), {1, 1, 1, 1});
        tile.over(im, (cell - im.width) / 2, (cell - im.height) / 2);
        tiles.push_back(tile);
    }
    Canvas discs(cell, cell, {0.85f, 0.85f, 0.85f, 1});
    Canvas small(100, 100);
    for (int i = 0; i < 2; ++i) {
        const Canvas& d = i ? white : black;
        // Takes single pixels without averaging. Multiplying before dividing keeps the integer
        // steps right: x = 99 reads column 1013.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) small.at(x, y) = d.at(x * 1024 / 100, y * 1024 / 100);
        discs.over(small, 15 + i * 115, 70);
    }
    tiles.push_back(discs);
    // Rounds up so that a partly filled last row gets its space: 13 tiles in 4 columns need 4
    // rows.
    int rows = (static_cast<int>(tiles.size()) + cols - 1) / cols;
    // The red ground remains visible as a 20 px divider between the halves and in cells without a
    // tile.
    Canvas sheet(cell * cols * 2 + 20, cell * rows, {1, 0, 0, 1});
    for (size_t i = 0; i < tiles.size(); ++i) {
        int x = static_cast<int>(i % cols) * cell, y = static_cast<int>(i / cols) * cell;
        sheet.blit(tiles[i], x, y);
        Canvas inv = tiles[i];
        // Alpha stays as it is; the tiles have an opaque ground, so inverting the colours alone is
        // enough.
        for (auto& p : inv.px) p.r = 1 - p.r, p.g = 1 - p.g, p.b = 1 - p.b;
        sheet.blit(inv, x + cell * cols + 20, y);
    }
    sheet.writePng(path);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_images ASSET_DIR [CONTACT_SHEET.png]\n");
        return 2;
    }
    fs::path dir = argv[1];
    // Creates the asset directory itself as well if needed, and accepts one that already exists.
    fs::create_directories(dir / "startbilder");
    Face bold;
    if (!bold.open(kLetteringFont, 0, "fonts-dejavu-core")) return 1;

    // circle atlas: two 1024 px discs side by side; each disc's transparent
    // ground carries its own colour so filtering makes no fringe
    Canvas white = makeDisc(1024, {1, 1, 1, 1});
    Canvas black = makeDisc(1024, {0, 0, 0, 1});
    {
        Canvas page(2048, 1024);
        page.blit(white, 0, 0);
        page.blit(black, 1024, 0);
        std::vector<NamedImage> discs{{"kreis_weiss", white}, {"kreis_schwarz", black}};
        // Written by hand as width, height, x, y, since nothing is packed here. The positions must
        // match the two blits above.
        std::vector<PackItem> places{{1024, 1024, 0, 0}, {1024, 1024, 1024, 0}};
        if (!page.writePng((dir / "kreis_atlas.png").string()) ||
            !writeAtlasXml(dir / "kreis_atlas.xml", "kreis_atlas.png", discs, places))
            return 1;
        std::printf("kreis_atlas.png 2048x1024, 2 textures\n");
    }

    // Has to precede makeInterfaceIcons, which draws the target numerals at the current size. The
    // logos set their own sizes later, so they come after the icons.
    bold.setPixelSize(64);
    std::vector<NamedImage> icons = makeInterfaceIcons(bold);
    if (!writeAtlas(dir, "gui_atlas", icons, 1024, 4, {0, 0, 0, 0})) return 1;

    struct Start { const char* name; int size; bool pendra; };
    for (Start s : {Start{"highPendra", 1536, true}, Start{"normalPendra", 768, true},
                    Start{"highOskabel", 1536, false}, Start{"normalOskabel", 768, false}}) {
        Canvas logo = s.pendra ? makePendraLogo(s.size, bold) : makeOskabelLogo(s.size, bold);
        if (!logo.writePng((dir / "startbilder" / (std::string(s.name) + ".png")).string())) return 1;
        std::printf("startbilder/%s.png %dx%d\n", s.name, s.size, s.size);
    }

    // The sheet reuses the pictures already in memory and comes last, after the game's images are
    // written.
    if (argc > 2) contactSheet(icons, white, black, argv[2]);
    return 0;
}
