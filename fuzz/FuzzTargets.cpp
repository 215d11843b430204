/*
 * Feeds arbitrary bytes to the game's saved record, input script, command line, bitmap font and
 * texture atlas loaders, then tests rules that must hold for whatever they accept. Each check
 * returns an empty string when the rules hold and otherwise the text of the first broken one. A
 * refusal by the script, command line or font loader counts as a pass, as long as the first two
 * explain it. The record, font and atlas checks go through real files in a folder of this process.
 * The record check goes furthest: it loads, compares with the text and the log, saves, and loads
 * again.
 */
#include "FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "ErfolgsKatalog.h"
#include "StatistikObject.h"
#include "platform/App.h"
#include "platform/BitmapFont.h"
#include "platform/CommandLine.h"
#include "platform/Log.h"
#include "platform/SdlBackends.h"
#include "platform/Store.h"
#include "platform/Texture.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Takes the length explicitly, so zero bytes inside the input stay part of the text.
std::string asText(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Binary mode keeps the bytes as given, and truncating drops the tail of a longer text from an
// earlier run. The stream closes on return, so a loader called next sees the whole file.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A file that can't be opened reads as an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An empty folder of the work folder for one run.
fs::path freshFolder(const std::string& name) {
    fs::path dir = fs::path(workFolder()) / name;
    std::error_code ec;
    // Copies left by an earlier run must go: a stale "damaged" file could otherwise pass for the
    // copy this run has to make.
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir;
}

// The page image of the font and atlas targets, written once.
void ensurePage(const fs::path& dir) {
    fs::path page = dir / "page.png";
    if (fs::exists(page)) return;
    platform::ImageData img;
    // font() tests its glyph regions against this side of 64 as a plain number, so the two must
    // change together.
    img.width = 64;
    img.height = 64;
    img.rgba.assign(64 * 64 * 4, 255);
    platform::savePng(img, page.string());
}

// What must hold for any record after a load.
std::string recordHolds(const StatistikObject& s) {
    // The earned order and the flags are two views of one set. The first loop proves the order has
    // no number out of range or twice; the second demands that flag n is true exactly when n is in
    // the order.
    const auto& order = s.erfolgsReihenfolge;
    if (order.size() > 70) return "earned order longer than 70";
    std::set<int> seen;
    for (int n : order) {
        if (n < 0 || n >= erfolgskatalog::kAnzahl) return "earned order holds " + std::to_string(n);
        if (!seen.insert(n).second) return "earned order holds " + std::to_string(n) + " twice";
    }
    for (int n = 0; n < erfolgskatalog::kAnzahl; ++n) {
        const bool* flag = s.flagFeld(erfolgskatalog::flagName(n));
        if (!flag) return std::string("no flag for ") + std::to_string(n);
        if (seen.count(n) && !*flag) return "earned order lists " + std::to_string(n) + " but its flag is false";
        if (*flag && !seen.count(n)) return "flag of " + std::to_string(n) + " is held but the earned order lacks it";
    }
    if (s.gladiatoren_done < 1 || s.gladiatoren_done > 26) return "gladiatoren_done outside 1..26";
    if (s.lastColorMode != "light" && s.lastColorMode != "dark") return "lastColorMode " + s.lastColorMode;
    if (s.weg_gesamt < 0 || s.spielzeit_gesamt < 0 || s.anzahl_ziel_touches_gesamt < 0) return "a negative total";
    return "";
}

// Values of the current game: saved, never restored.
bool currentGameKey(const std::string& k) {
    // The first test matches anywhere in the key; rfind with position 0 matches only at its start.
    return k.find("_aktuell") != std::string::npos || k == "pingpong_counter" || k == "rache_counter" ||
           k.rfind("waberKreise", 0) == 0 || k == "linksOben" || k == "linksUnten" || k == "rechtsOben" ||
           k == "rechtsUnten";
}

// The record of a first start on an empty store; made before any other App exists.
const nlohmann::json& defaultRecord() {
    // Built on the first call and kept for the whole process. Its App is gone again before the
    // call returns.
    static const nlohmann::json record = [] {
        platform::App app;
        return nlohmann::json::parse(StatistikObject().getJASONString());
    }();
    return record;
}

bool logHas(const std::vector<std::string>& log, const std::string& part) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The keys the load reported as damaged ("key \"<name>\" ...").
std::set<std::string> reportedKeys(const std::vector<std::string>& log) {
    // Cuts out the name between the mark and the next quote: a line with statistics: key
    // "lastColorMode" yields lastColorMode. A line without the closing quote is passed over.
    std::set<std::string> out;
    const std::string mark = "statistics: key \"";
    for (const auto& l : log) {
        const size_t at = l.find(mark);
        if (at == std::string::npos) continue;
        const size_t from = at + mark.size(), to = l.find('"', from);
        if (to != std::string::npos) out.insert(l.substr(from, to - from));
    }
    return out;
}

// Every key not reported damaged loads exactly what the record's text holds (its
// default where the text has none). The text is decoded here by the library's
// own parser, apart from the game's guard; the load may only add what it says it
// added: flags of numbers the earned order lists, held numbers appended to the
// order, and "light" for a "dark" stored without achievement 2.
std::string loadsWhatTheTextHolds(const std::string& text, const std::vector<std::string>& log,
                                  const StatistikObject& s) {
    // After either message there are no stored values to compare, so the check ends here as
    // passed.
    if (logHas(log, "stored text is not usable JSON") || logHas(log, "stored JSON is not an object")) return "";
    std::map<std::string, int> seen;  // top-level keys and how often they occur
    nlohmann::json holds = nlohmann::json::parse(
        text,
        [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            // The parsed object keeps one value per key, so repeats can be counted only while
            // parsing. Depth 1 is the outermost object; keys of nested objects are left out.
            if (event == nlohmann::json::parse_event_t::key && depth == 1) ++seen[parsed.get<std::string>()];
            return true;
        },
        false);
    // The load logged no complaint about the text, yet the library can't read it as an object.
    if (holds.is_discarded() || !holds.is_object()) return "a record that is not a JSON object loaded as one";
    const std::set<std::string> damaged = reportedKeys(log);
    const nlohmann::json loaded = nlohmann::json::parse(s.getJASONString());
    // Walks the keys of the default record, so extra keys in the text are ignored.
    for (auto& [name, was] : defaultRecord().items()) {
        const std::string k = name;
        if (currentGameKey(k) || damaged.count(k)) continue;
        if (seen[k] > 1) return "the repeated key " + k + " was not reported";
        const nlohmann::json want = holds.contains(k) ? holds[k] : was;
        const nlohmann::json& got = loaded[k];
        if (got == want) continue;
        // The stored order must be an unchanged beginning of the loaded one: stored [3, 5] may
        // load as [3, 5, 7], but not as [5, 3, 7]. The log must also admit the addition.
        if (k == "erfolgsReihenfolge" && want.is_array() && got.size() > want.size() &&
            std::equal(want.begin(), want.end(), got.begin()) && logHas(log, "missing from the earned order"))
            continue;
        if (k == "lastColorMode" && want == "dark" && got == "light" && logHas(log, "without achievement 2")) continue;
        // A flag may turn from false to true only if the order lists its number and the log says
        // so.
        if (got == true && want == false && logHas(log, "achievements whose flag was false")) {
            const auto& order = s.erfolgsReihenfolge;
            if (std::any_of(order.begin(), order.end(), [&](int n) { return k == erfolgskatalog::flagName(n); }))
                continue;
        }
        return k + " loaded as " + got.dump().substr(0, 80) + " where the text holds " + want.dump().substr(0, 80);
    }
    return "";
}

// Looks at the names in this folder only, not in subfolders, and wants the whole content equal,
// not just contained.
bool anyFileHolds(const fs::path& dir, const std::string& part, const std::string& text) {
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find(part) == std::string::npos) continue;
        if (readFile(e.path()) == text) return true;
    }
    return false;
}

} // namespace

std::string workFolder() {
    static const std::string folder = [] {
        // On Linux /dev/shm is held in memory, which spares the disk the many small writes. The
        // process id keeps fuzzers running side by side out of each other's files.
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path dir = base / ("quibbo-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir.string();
    }();
    // Registered once the name exists, so it runs before the name is destroyed.
    static const bool cleanup = std::atexit([] {
        // Exit handlers don't run after std::abort, which ends a failed check in FuzzMain.cpp, so
        // the files of that run stay behind.
        std::error_code ec;
        fs::remove_all(workFolder(), ec);
    }) == 0;
    (void)cleanup;
    return folder;
}

std::string record(const uint8_t* data, size_t size) {
    const fs::path dir = freshFolder("record");
    const fs::path file = dir / "statistics.json";
    std::string fileText;
    std::optional<std::string> inner;  // the record's text, when the file holds one
    // The lowest bit of the first byte picks the form. Odd: the rest becomes the record's text
    // inside a well-formed file. Even: the whole input, first byte included, is the file. A seed
    // starting with "{" (0x7B, odd) therefore loses that byte and is wrapped; a raw JSON file
    // needs an even first byte, such as a space (0x20).
    if (size > 0 && (data[0] & 1)) {
        inner = asText(data + 1, size - 1);
        // The default error handler would throw on invalid UTF-8; this one writes replacement
        // characters instead.
        fileText = nlohmann::json({{"statistics", *inner}}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        nlohmann::json back = nlohmann::json::parse(fileText);
        inner = back["statistics"].get<std::string>();  // after replacing invalid UTF-8
    } else {
        fileText = asText(data, size);
    }
    writeFile(file, fileText);

    // Called for its effect: the default record's own App must come and go before the one below is
    // made.
    defaultRecord();
    std::string first;
    {
        platform::App app;
        app.store = std::make_unique<platform::FileStore>(dir.string());
        // the text the record is loaded from, as the store hands it over
        const std::optional<std::string> stored = app.store->get(StatistikObject::storeName, StatistikObject::storeKey);
        // The sink holds a reference to this list and is in place only while the record loads. It
        // has to be replaced before the list goes out of scope.
        std::vector<std::string> log;
        platform::setLogSink([&log](platform::LogLevel, const std::string& line) { log.push_back(line); });
        StatistikObject s;
        platform::setLogSink([](platform::LogLevel, const std::string&) {});
        if (std::string why = recordHolds(s); !why.empty()) return "first start: " + why;
        if (stored) {
            if (std::string why = loadsWhatTheTextHolds(*stored, log, s); !why.empty()) return "first start: " + why;
        }
        first = s.getJASONString();
        // Nothing is lost: the file is unchanged, or its bytes (or the record's
        // text) are kept aside.
        const std::string now = readFile(file);
        // An unchanged file, or a "damaged" copy with the same bytes, settles it. Otherwise the
        // old file must at least have been a JSON object, and its record text must live on, either
        // in the new file or in a copy of its own.
        if (now != fileText && !anyFileHolds(dir, "damaged", fileText)) {
            nlohmann::json j = nlohmann::json::parse(fileText, nullptr, false);
            if (j.is_discarded() || !j.is_object())
                return "the damaged file was replaced without a copy";
            if (!inner && j.contains("statistics") && j["statistics"].is_string()) inner = j["statistics"].get<std::string>();
            if (inner) {
                nlohmann::json n = nlohmann::json::parse(now, nullptr, false);
                const bool kept = n.is_object() && n.contains("statistics") && n["statistics"] == *inner;
                if (!kept && !anyFileHolds(dir, "damaged", *inner)) return "the stored record was replaced without a copy";
            }
        }
        zaehleHoch(s.weg_gesamt, INT_MAX);  // a total at the top stays there
        // recordHolds() has shown the total to be at least 0, so a plain int sum with INT_MAX
        // would overflow from a total of 1 upwards.
        if (s.weg_gesamt < 0) return "a total wrapped";
        s.saveDatasOnDevice();
        // Taken after the raise and the save, so the second start is measured against what was
        // written.
        first = s.getJASONString();
    }
    {
        // The first App and its store are destroyed by now, so these values have to come from the
        // folder.
        platform::App app;
        auto store = std::make_unique<platform::FileStore>(dir.string());
        app.store = std::move(store);
        StatistikObject again;
        if (std::string why = recordHolds(again); !why.empty()) return "second start: " + why;
        // What was saved comes back (but for the current game's values, which start at 0).
        nlohmann::json a = nlohmann::json::parse(first), b = nlohmann::json::parse(again.getJASONString());
        for (auto& [k, v] : a.items()) {
            if (currentGameKey(k)) continue;
            // A key missing from the second record reads as null here and is reported like a
            // changed value.
            if (b[k] != v) return "second start: " + k + " came back as " + b[k].dump() + ", saved " + v.dump();
        }
    }
    return "";
}

std::string script(const uint8_t* data, size_t size) {
    std::vector<platform::ScriptEvent> events;
    std::string error;
    const std::string text = asText(data, size);
    if (!platform::parseScript(text, events, error)) {
        if (error.rfind("line ", 0) != 0) return "error without a line number: " + error;
        return "";
    }
    if (!error.empty()) return "error text on success";
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.frame < 0) return "negative frame";
        // Events of the same frame may follow each other; only a step back is an error.
        if (i > 0 && events[i - 1].frame > e.frame) return "events out of frame order";
        if (e.line < 1) return "line number below 1";
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.ms)) return "a number that is not finite";
        if (e.kind == platform::ScriptEvent::Kind::Press && !(e.ms >= 0)) return "negative press time";
        if (e.kind == platform::ScriptEvent::Kind::Screenshot) {
            if (e.path.empty()) return "empty screenshot path";
            const char last = e.path.back();
            if (last == ' ' || last == '\t' || last == '\r' || last == '\v' || last == '\f') return "path ends in blank";
        }
    }
    return "";
}

std::string commandLine(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string text = asText(data, size), arg;
    // Each line is one argument, so "a", an empty line and "b" give three, the middle one empty.
    std::istringstream in(text);
    while (std::getline(in, arg)) args.push_back(arg);
    platform::RunOptions opt;
    std::string error;
    if (!platform::parseCommandLine(args, opt, error)) return error.empty() ? "rejected without a message" : "";
    if (opt.frames < -1) return "frames below -1";
    // Both sides 0 is accepted as it is. A single 0 fails the next test, which also keeps the
    // division below from dividing by zero.
    if (opt.screenWidth != 0 || opt.screenHeight != 0) {
        if (opt.screenWidth < 1 || opt.screenHeight < 1) return "screen side below 1";
        const long long area = static_cast<long long>(opt.screenWidth) * opt.screenHeight;
        // Height of a stage 640 wide with the screen's proportions, rounded up: 1013 x 1800 gives
        // 1153012 / 1013 = 1138. It is bounded as well because a narrow screen makes it huge: 1 x
        // 10000 has an area of only 10000 but a stage 6400000 high.
        const long long stageH = (640LL * opt.screenHeight + opt.screenWidth - 1) / opt.screenWidth;
        if (area > platform::kMaxScreenArea || 640 * stageH > platform::kMaxScreenArea) return "screen area unbounded";
    }
    return "";
}

std::string font(const uint8_t* data, size_t size) {
    const fs::path dir = fs::path(workFolder()) / "font";
    fs::create_directories(dir);
    ensurePage(dir);
    const fs::path xml = dir / "font.xml";
    writeFile(xml, asText(data, size));
    auto f = platform::BitmapFont::load(xml.string());
    if (!f) return "";
    for (const auto& [id, g] : f->glyphs) {
        // 0x10FFFF is the highest Unicode code point. The map key and the glyph's own id must
        // agree.
        if (id < 0 || id > 0x10FFFF || g.id != id) return "glyph id " + std::to_string(id);
        if (g.region.x < 0 || g.region.y < 0 || g.region.x + g.region.width > 64 || g.region.y + g.region.height > 64)
            return "glyph outside its page";
    }
    for (const auto& [pair, amount] : f->kernings) {
        (void)amount;
        if (pair.first < 0 || pair.first > 0x10FFFF || pair.second < 0 || pair.second > 0x10FFFF)
            return "kerning pair outside the character codes";
    }
    // Written as a negated comparison so that NaN fails too.
    if (!(f->lineHeight > 0) || !(f->size > 0)) return "font without a size";
    return "";
}

std::string atlas(const uint8_t* data, size_t size) {
    const fs::path dir = fs::path(workFolder()) / "atlas";
    fs::create_directories(dir);
    ensurePage(dir);
    const fs::path xml = dir / "atlas.xml";
    writeFile(xml, asText(data, size));
    auto a = platform::TextureAtlas::load(xml.string());
    // Unlike font(), this expects an object for every text, even one that is no atlas at all; such
    // an atlas may simply have no regions.
    if (!a) return "no atlas object";
    for (const auto& [name, r] : a->regions) {
        if (!a->image) return "regions without an image";
        // A region may touch the edge: x 32 with width 32 fits an image 64 wide. Empty regions are
        // refused, which font() doesn't ask of glyphs.
        if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > a->image->width ||
            r.y + r.height > a->image->height)
            return "region \"" + name + "\" outside the image";
        if (!a->getTexture(name)) return "no texture for region \"" + name + "\"";
    }
    return "";
}

} // namespace fuzz
