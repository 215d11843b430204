#pragma once
// The volume fades of a sound service, kept alike by the silent and the SDL one.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Fades {
public:
    using SetVolume = std::function<void(const std::string& id, double volume)>;
    // A fade of id from `from` to `to` over seconds (0 or less: at the next update).
    // It replaces the running fade of id, which still completes at the next update.
    // An empty id only completes.
    void start(const std::string& id, double from, double to, double seconds, std::function<void()> onDone);
    // The fade of id stops stepping the volume and completes at the next update.
    void completeOnly(const std::string& id);
    // Steps every fade, handing setVolume each id's new volume (called only here,
    // never kept), then runs the completions of those that ended: a completion may
    // start new fades or unregister sounds; those wait for the next update. The
    // completions run last, from a list of their own, and nothing of this object is
    // touched after them.
    void update(double seconds, const SetVolume& setVolume);

private:
    struct Fade { std::string id; double from, to, total, elapsed; std::function<void()> done; bool finished = false; };
    std::vector<Fade> fades_;
};

} // namespace platform
