#pragma once
#include <string>
#include <vector>

// Writes 8-bit RGBA rows (width * 4 bytes each) as a PNG; false with a message on failure.
bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);
