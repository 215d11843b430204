/*
 * Moves volumes linearly between two values over time and runs a callback when a fade ends. start
 * replaces a running fade of the same id: the old one loses its id, sets no more volumes, and has
 * its callback run at the next update.
 */
#include "platform/Fades.h"

#include <algorithm>

namespace platform {

void Fades::start(const std::string& id, double from, double to, double seconds, std::function<void()> onDone) {
    if (!id.empty()) completeOnly(id);
    fades_.push_back({id, from, to, std::max(0.0, seconds), 0, std::move(onDone)});
}

void Fades::completeOnly(const std::string& id) {
    for (auto& f : fades_)
        if (f.id == id) {
            f.id.clear();
            f.total = 0;
        }
}

void Fades::update(double seconds, const SetVolume& setVolume) {
    std::vector<std::function<void()>> done;
    for (auto& f : fades_) {
        f.elapsed += seconds;
        const double r = f.total <= 0 ? 1 : std::min(1.0, f.elapsed / f.total);
        // Fading from 1 to 0 over 2 s, r is 0.25 after 0.5 s and the volume 0.75.
        if (!f.id.empty()) setVolume(f.id, f.from + (f.to - f.from) * r);
        if (r >= 1) {
            done.push_back(std::move(f.done));
            f.finished = true;
        }
    }
    std::erase_if(fades_, [](const Fade& f) { return f.finished; });
    // Runs after the loop and the erase, because a callback may start a new fade and that changes
    // fades_.
    for (auto& fn : done)
        if (fn) fn();
}

} // namespace platform
