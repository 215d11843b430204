/*
 * Scans C++ source for string literals and gathers their characters into sets, one for each
 * language table. The scanner makes a single forward pass and handles comments and character
 * literals itself, so that a quote inside them does not open a string. Escapes are first turned
 * into UTF-8 bytes and the finished text is then decoded, so a character spelled as several byte
 * escapes comes out whole. The directory walk feeds each matching file to the scanner and takes
 * the language code from the file name.
 */
#include "GlyphCollector.h"

#include <fstream>
#include <sstream>

#include "TextRenderer.h"

namespace {
// Control characters are dropped here, after decoding, so a line break in a text does not ask for
// a glyph.
void addUtf8(CodePoints& out, const std::string& bytes) {
    for (char32_t cp : decodeUtf8(bytes))
        if (cp >= 0x20 && cp != 0x7f) out.insert(cp);
}

// The lead byte carries the top bits and each following byte six more: U+00E9 becomes 0xC3 0xA9.
void appendUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) s += static_cast<char>(cp);
    else if (cp < 0x800) s += static_cast<char>(0xc0 | (cp >> 6)), s += static_cast<char>(0x80 | (cp & 0x3f));
    else if (cp < 0x10000)
        s += static_cast<char>(0xe0 | (cp >> 12)), s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f)),
            s += static_cast<char>(0x80 | (cp & 0x3f));
    else
        s += static_cast<char>(0xf0 | (cp >> 18)), s += static_cast<char>(0x80 | ((cp >> 12) & 0x3f)),
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f)), s += static_cast<char>(0x80 | (cp & 0x3f));
}

// The -1 for other characters is what ends the digit loops of the escapes.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Each branch must leave i beyond its start, or the loop would not end. Prefixes such as u8 pass
// through the last branch one character at a time.
CodePoints literalCodePoints(const std::string& s) {
    CodePoints out;
    size_t i = 0, n = s.size();
    while (i < n) {
        char c = s[i];
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            i = e == std::string::npos ? n : e + 2;
        } else if (c == '\'') {
            // character literal (or a digit separator): skip to its end
            ++i;
            while (i < n && s[i] != '\'' && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
            // Steps over the closing quote, or over the newline that stops an unpaired one.
            // Escapes were skipped as two characters, so an escaped quote does not end the
            // literal.
            ++i;
        } else if (c == 'R' && i + 1 < n && s[i + 1] == '"') {
            size_t open = s.find('(', i + 2);
            if (open == std::string::npos) break;
            // Builds the end mark from the delimiter between the quote and the parenthesis: R"xy(
            // is closed by )xy". Backslashes in between stay as they are, since raw strings have
            // no escapes.
            std::string close(1, ')');
            close.append(s, i + 2, open - i - 2);
            close.push_back('"');
            size_t e = s.find(close, open + 1);
            // An unclosed raw string takes the rest of the text; i then lands past n and ends the
            // loop.
            if (e == std::string::npos) e = n;
            addUtf8(out, s.substr(open + 1, e - open - 1));
            i = e + close.size();
        } else if (c == '"') {
            std::string text;
            ++i;
            while (i < n && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < n) {
                    char e = s[i + 1];
                    // Moves past the backslash and the escape letter first, so the numeric cases
                    // start at their first digit.
                    i += 2;
                    switch (e) {
                        case 'n': text += '\n'; break;
                        case 't': text += '\t'; break;
                        case 'r': text += '\r'; break;
                        case 'x': {
                            unsigned v = 0;
                            while (i < n && hexValue(s[i]) >= 0) v = v * 16 + hexValue(s[i++]);
                            text += static_cast<char>(v);  // a byte of UTF-8
                            break;
                        }
                        case 'u':
                        case 'U': {
                            // These are upper limits; a character that is not a hex digit ends the
                            // number sooner.
                            int digits = e == 'u' ? 4 : 8;
                            char32_t v = 0;
                            for (int k = 0; k < digits && i < n && hexValue(s[i]) >= 0; ++k) v = v * 16 + hexValue(s[i++]);
                            appendUtf8(text, v);
                            break;
                        }
                        default:
                            // The first octal digit is already in e, so at most two more follow:
                            // \101 goes 1, 8, 65, the letter A.
                            if (e >= '0' && e <= '7') {
                                unsigned v = e - '0';
                                for (int k = 0; k < 2 && i < n && s[i] >= '0' && s[i] <= '7'; ++k) v = v * 8 + (s[i++] - '0');
                                text += static_cast<char>(v);
                            } else {
                                text += e;  // \" \\ \' \?
                            }
                    }
                } else {
                    text += s[i++];
                }
            }
            ++i;
            addUtf8(out, text);
        } else {
            ++i;
        }
    }
    return out;
}

std::map<std::string, CodePoints> collectTables(const std::filesystem::path& tableDir) {
    std::map<std::string, CodePoints> tables;
    // A missing directory gives an empty map, which main.cpp reports as a warning.
    if (!std::filesystem::is_directory(tableDir)) return tables;
    for (auto& entry : std::filesystem::directory_iterator(tableDir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("Language_", 0) != 0 || entry.path().extension() != ".cpp") continue;
        // Cuts off the nine characters of the prefix and the four of the extension:
        // Language_de.cpp has 15, which leaves "de".
        std::string code = name.substr(9, name.size() - 9 - 4);
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        tables[code] = literalCodePoints(buf.str());
    }
    return tables;
}
