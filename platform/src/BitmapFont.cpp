#include "platform/BitmapFont.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "platform/Log.h"

namespace platform {

namespace {
std::map<std::string, std::shared_ptr<BitmapFont>>& registry() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

bool num(const pugi::xml_node& n, const char* name, double& out) {
    auto a = n.attribute(name);
    if (!a) return false;
    std::string v = a.value();
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (v.empty() || *end != '\0' || !std::isfinite(d)) return false;
    out = d;
    return true;
}
} // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& xmlPath) {
    const std::string where = "BitmapFont: " + xmlPath + ": ";
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_file(xmlPath.c_str());
    if (!res) {
        if (res.status == pugi::status_file_not_found || res.status == pugi::status_io_error)
            log(where + "cannot read the file");
        else
            log(where + "malformed XML (" + res.description() + " at offset " + std::to_string(res.offset) + ")");
        return nullptr;
    }
    pugi::xml_node fontNode = doc.child("font");
    pugi::xml_node info = fontNode.child("info");
    pugi::xml_node common = fontNode.child("common");
    pugi::xml_node page = fontNode.child("pages").child("page");
    if (!fontNode || !info || !common || !page) {
        log(where + "not a BMFont description (needs <font> with <info>, <common> and <pages><page>)");
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    font->face = info.attribute("face").value();
    double size = 0, lineHeight = 0, base = 0;
    if (!num(info, "size", size) || size == 0 || !num(common, "lineHeight", lineHeight) || lineHeight <= 0) {
        log(where + "<info size> or <common lineHeight> is missing, zero or not a number");
        return nullptr;
    }
    num(common, "base", base);
    font->size = std::fabs(size);  // BMFont writes a negative size for "match character height"
    font->lineHeight = lineHeight;
    font->base = base;
    std::string file = page.attribute("file").value();
    double pageId = 0;
    num(page, "id", pageId);
    if (file.empty()) {
        log(where + "<page> has no file");
        return nullptr;
    }
    auto folder = std::filesystem::path(xmlPath).parent_path();
    std::string pagePath = folder.empty() ? file : (folder / file).string();
    font->page = ImageData::loadPng(pagePath);
    if (!font->page) {
        log(where + "its page " + file + " did not load");
        return nullptr;
    }
    const double pw = font->page->width, ph = font->page->height;
    int dropped = 0;
    for (pugi::xml_node c : fontNode.child("chars").children("char")) {
        double id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, pg = 0;
        bool ok = num(c, "id", id) && num(c, "x", x) && num(c, "y", y) && num(c, "width", w) && num(c, "height", h) &&
                  num(c, "xadvance", adv);
        num(c, "xoffset", xo);
        num(c, "yoffset", yo);
        num(c, "page", pg);
        bool inside = ok && id >= 0 && x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= pw && y + h <= ph &&
                      pg == pageId;
        if (!inside) {
            if (++dropped <= 5)
                log(where + "glyph " + std::string(c.attribute("id").value()) +
                    (ok ? " lies outside its page" : " has a missing or non-numeric attribute") + "; dropped");
            continue;
        }
        Glyph g;
        g.id = static_cast<int>(id);
        g.region = {x, y, w, h};
        g.xOffset = xo;
        g.yOffset = yo;
        g.xAdvance = adv;
        font->glyphs[g.id] = g;
    }
    if (dropped > 5) log(where + std::to_string(dropped) + " glyphs dropped in all");
    for (pugi::xml_node k : fontNode.child("kernings").children("kerning")) {
        double first = 0, second = 0, amount = 0;
        if (num(k, "first", first) && num(k, "second", second) && num(k, "amount", amount))
            font->kernings[{static_cast<int>(first), static_cast<int>(second)}] = amount;
    }
    if (font->glyphs.empty()) log(where + "has no usable glyphs");
    return font;
}

void BitmapFont::registerFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    if (font)
        registry()[name] = std::move(font);
    else
        registry().erase(name);
}

std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void BitmapFont::clearRegistry() { registry().clear(); }

} // namespace platform
