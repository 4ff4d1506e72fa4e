// A seeded stream of a player's input, one step between two frames: keys
// pressed and let go (at times a stray press without its release), every
// mouse button, pointer moves, and frames without new input.
#pragma once

#include <cstdint>
#include <random>
#include <set>

struct RandomPlayer {
    std::mt19937 random;
    std::set<int> held;  // the keys the player holds, as it knows them

    explicit RandomPlayer(uint32_t seed) : random(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    // Queues the step's input, as SDL would deliver it.
    void push();
};
