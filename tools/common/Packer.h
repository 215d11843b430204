#pragma once
// Shelf packing of rectangles into a page of fixed width.
#include <vector>

struct PackItem {
    int w = 0, h = 0;
    int x = 0, y = 0;  // result
};

// Places every item (tallest first) with `gap` px between items and from the edges;
// returns the height used, or -1 when the items do not fit into maxHeight.
int packShelves(std::vector<PackItem>& items, int pageWidth, int maxHeight, int gap);
