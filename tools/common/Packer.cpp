/*
 * Fills rows from left to right in order of falling height and opens a new row below when the
 * width runs out.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>

int packShelves(std::vector<PackItem>& items, int pageWidth, int maxHeight, int gap) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].h > items[b].h; });
    int x = gap, y = gap, shelf = 0;
    for (size_t i : order) {
        PackItem& it = items[i];
        if (it.w + 2 * gap > pageWidth) return -1;
        // With gap 2 and page width 20, an 8x5 item leaves x = 12; a second one 8 wide would need
        // 22, so it starts a shelf at y = 9.
        if (x + it.w + gap > pageWidth) {
            y += shelf + gap;
            x = gap;
            shelf = 0;
        }
        it.x = x;
        it.y = y;
        x += it.w + gap;
        shelf = std::max(shelf, it.h);
        if (y + shelf + gap > maxHeight) return -1;
    }
    return y + shelf + gap;
}
