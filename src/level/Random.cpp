/*
 * Seeding and drawing go through two function pointers shared by the whole program. useRandom
 * replaces both at once, and neither may be null, as they are called without a test.
 */
#include "level/Random.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

void seedWithTime() {
    std::srand(static_cast<uint32_t>(std::time(nullptr)));
}

RandomSeeder seeder = seedWithTime;
RandomDrawer drawer = std::rand;

}  // namespace

void seedRandom() {
    seeder();
}

int drawRandom() {
    return drawer();
}

void useRandom(RandomSeeder seed, RandomDrawer draw) {
    seeder = seed;
    drawer = draw;
}

void useLibraryRandom() {
    useRandom(seedWithTime, std::rand);
}

RandomSeeder seederInUse() {
    return seeder;
}

RandomDrawer drawerInUse() {
    return drawer;
}
