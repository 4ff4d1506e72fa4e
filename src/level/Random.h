// The random source of the coin scattering. The game uses the C library's
// generator seeded with the time; tests put in a fixed sequence.
#pragma once

using RandomSeeder = void (*)();
using RandomDrawer = int (*)();

void seedRandom();
int drawRandom();

void useRandom(RandomSeeder seed, RandomDrawer draw);
void useLibraryRandom();
// The source in use, for a recording that listens to it.
RandomSeeder seederInUse();
RandomDrawer drawerInUse();
