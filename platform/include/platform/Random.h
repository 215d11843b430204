#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The one random source in [0, 1) the game draws from, in a defined order.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;   // [0, 1)
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed = 1) : engine_(seed) {}
    double next() override;
    void seed(uint64_t s) { engine_.seed(s); }
private:
    std::mt19937_64 engine_;
};

} // namespace platform
