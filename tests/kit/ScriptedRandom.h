#pragma once
#include <deque>
#include <vector>

#include "platform/Random.h"

namespace kit {

// Returns the scripted values in order, then the fallback for ever. Counts draws.
class ScriptedRandom : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {}, double fallback = 0.5)
        : values(values.begin(), values.end()), fallback(fallback) {}
    double next() override {
        ++draws;
        if (values.empty()) return fallback;
        double v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<double> values;
    double fallback;
    int draws = 0;
};

} // namespace kit
