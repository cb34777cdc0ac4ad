/*
 * Builds generators seeded either from four random_device values mixed by a seed_seq or from one
 * given number, which makes the sequence repeatable.
 */
#include "framework/utils/halvex/BaseRandomHelper.h"

namespace Halvex::Base::Random {

BaseRandomHelper::Generator BaseRandomHelper::CreateRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return Generator(seed);
}

BaseRandomHelper::Generator BaseRandomHelper::CreateRandom(std::uint32_t seed) {
    return Generator(seed);
}

}  // namespace Halvex::Base::Random
