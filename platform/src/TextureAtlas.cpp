/*
 * Reads an atlas description from XML and hands out named parts of its one image. load() returns
 * an atlas object even on failure: a problem with the file or its image is logged and leaves it
 * without regions, while a bad entry is skipped on its own. getTexture() builds a Texture on the
 * first request for a name and caches it, so later requests get the same object.
 */
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "platform/Log.h"
#include "platform/Texture.h"

namespace platform {

namespace {
// The image is looked up beside the XML file: "gfx/a.xml" gives "gfx/", and a bare "a.xml" gives
// an empty prefix.
std::string folderOf(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string() : parent.string() + "/";
}

// Leaves `out` untouched on failure. The whole text must be a number: "12.7" gives 12 and "1e2"
// gives 100, but "12px" is refused because strtod stops before the end.
bool intAttr(const pugi::xml_node& n, const char* name, int& out) {
    auto a = n.attribute(name);
    if (!a) return false;
    std::string v = a.value();
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // Only values an int can hold are cast; a fraction is cut off as before.
    if (v.empty() || *end != '\0' || !std::isfinite(d) || d <= double(INT_MIN) - 1 || d >= double(INT_MAX) + 1)
        return false;
    out = static_cast<int>(d);
    return true;
}
} // namespace

std::shared_ptr<TextureAtlas> TextureAtlas::load(const std::string& xmlPath) {
    auto atlas = std::make_shared<TextureAtlas>();
    atlas->sourcePath = xmlPath;
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_file(xmlPath.c_str());
    if (!res) {
        if (res.status == pugi::status_file_not_found || res.status == pugi::status_io_error)
            logError("TextureAtlas: " + xmlPath + ": cannot read the file");
        else
            logError("TextureAtlas: " + xmlPath + ": malformed XML (" + res.description() + " at offset " +
                std::to_string(res.offset) + ")");
        return atlas;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        logError("TextureAtlas: " + xmlPath + ": no <TextureAtlas> element");
        return atlas;
    }
    std::string imagePath = root.attribute("imagePath").value();
    if (imagePath.empty()) {
        logError("TextureAtlas: " + xmlPath + ": <TextureAtlas> has no imagePath");
        return atlas;
    }
    auto image = ImageData::loadPng(folderOf(xmlPath) + imagePath);
    if (!image) {
        logError("TextureAtlas: " + xmlPath + ": its image " + imagePath + " did not load; the atlas is empty");
        return atlas;
    }
    atlas->image = image;
    for (pugi::xml_node st : root.children("SubTexture")) {
        std::string name = st.attribute("name").value();
        int x = 0, y = 0, w = 0, h = 0;
        if (name.empty() || !intAttr(st, "x", x) || !intAttr(st, "y", y) || !intAttr(st, "width", w) ||
            !intAttr(st, "height", h)) {
            logWarning("TextureAtlas: " + xmlPath + ": SubTexture \"" + name +
                "\" lacks a name or a numeric x, y, width or height (whole pixels an int can hold); skipped");
            continue;
        }
        // The sums are widened to long long because x + w can pass the int range, for instance
        // with x = 2147483647 and w = 1.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || static_cast<long long>(x) + w > image->width ||
            static_cast<long long>(y) + h > image->height) {
            logWarning("TextureAtlas: " + xmlPath + ": SubTexture \"" + name + "\" (" + std::to_string(x) + ", " +
                std::to_string(y) + ", " + std::to_string(w) + " x " + std::to_string(h) + ") lies outside the " +
                std::to_string(image->width) + " x " + std::to_string(image->height) + " image; skipped");
            continue;
        }
        // Tested after the checks above, so a rejected entry does not block a later valid one of
        // the same name.
        if (atlas->regions.count(name)) {
            logWarning("TextureAtlas: " + xmlPath + ": SubTexture \"" + name + "\" appears twice; the first is kept");
            continue;
        }
        atlas->regions[name] = Rectangle{double(x), double(y), double(w), double(h)};
    }
    return atlas;
}

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto r = regions.find(name);
    // A miss is logged once per name but not cached as a result, so each request for it searches
    // `regions` again and returns null.
    if (r == regions.end() || !image) {
        if (missingLogged_.insert(name).second)
            logError("TextureAtlas: " + (sourcePath.empty() ? std::string("(atlas)") : sourcePath) + ": no texture \"" +
                name + "\"");
        return nullptr;
    }
    auto t = Texture::fromRegion(image, r->second);
    cache_[name] = t;
    return t;
}

} // namespace platform
