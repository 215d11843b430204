/*
 * Provides the files and fonts that tests need: a temporary folder tied to the life of its TempDir
 * object, one-colour PNGs, and a fixed-width font built in memory. The font's extra characters
 * pass through a small UTF-8 decoder, so glyphs are keyed by code point, not by byte.
 */
#include "kit/Fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/SdlBackends.h"

namespace kit {

TempDir::TempDir() {
    // mkdtemp replaces the X's in place, hence the writable string; on failure path stays empty
    // and the destructor removes nothing.
    std::string tmpl = (std::filesystem::temp_directory_path() / "quibbo-test-XXXXXX").string();
    if (char* p = ::mkdtemp(tmpl.data())) path = p;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path.empty()) {
        // Make read-only folders removable again.
        for (auto& e : std::filesystem::recursive_directory_iterator(path, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
}

std::string TempDir::write(const std::string& name, const std::string& text) const {
    std::string p = file(name);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    // The temporary stream closes at the end of this statement, so the text is flushed before the
    // caller gets the path.
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    if (!in) return "";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writePng(const std::string& path, int w, int h, unsigned rgba) {
    auto img = platform::ImageData::filled(w, h, rgba);
    return platform::savePng(*img, path);
}

namespace {
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte announces, and the mask below keeps
        // its payload bits: for C3 A9, n is 1, C3 & 1F gives 3, and (3 << 6) | 29 gives E9.
        int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = n == 0 ? c : c & (0x3F >> n);
        for (int k = 1; k <= n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += n + 1;
    }
    return out;
}
} // namespace

std::shared_ptr<platform::BitmapFont> makeMonoFont(double size, double advance, double lineHeight,
                                                   const std::string& extra) {
    auto f = std::make_shared<platform::BitmapFont>();
    f->face = "Mono";
    f->size = size;
    f->lineHeight = lineHeight;
    f->base = lineHeight * 0.8;
    f->page = platform::ImageData::filled(256, 256, 0xFFFFFFFF);
    std::u32string chars;
    for (char32_t c = U' '; c <= U'~'; ++c) chars += c;
    chars += decode(extra);
    int slot = 0;
    for (char32_t c : chars) {
        platform::Glyph g;
        g.id = static_cast<int>(c);
        // The page holds 32 cells per row, and integer division picks the row: slot 33 lands at x
        // 8, y 10.
        g.region = {double(slot % 32 * 8), double(slot / 32 * 10), 8, 10};
        g.xAdvance = advance;
        f->glyphs[g.id] = g;
        ++slot;
    }
    return f;
}

} // namespace kit
