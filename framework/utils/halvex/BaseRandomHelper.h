#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Halvex::Base::Random {

// Random generators and uniform choice. Callers that need repeatable picks
// pass their own generator; the others get a freshly seeded one.
class BaseRandomHelper {
public:
    using Generator = std::mt19937;

    // A new generator with a fresh, unpredictable seed.
    static Generator CreateRandom();
    // A new generator that repeats the same sequence for the same seed.
    static Generator CreateRandom(std::uint32_t seed);

    template <class T>
    static T Choice(const std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        Generator random = CreateRandom();
        return Choice(list, random);
    }

    template <class T>
    static T Choice(const std::vector<T>& list, Generator& random) {
        if (list.empty()) {
            return T{};
        }
        std::uniform_int_distribution<std::size_t> index(0, list.size() - 1);
        return list[index(random)];
    }
};

}  // namespace Halvex::Base::Random
