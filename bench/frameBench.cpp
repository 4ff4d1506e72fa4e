// What a gameplay frame costs on this machine, next to the floor that every
// frame pays whatever the level holds: clearing the 2000 x 2000 world and
// the window, copying the camera's 600 x 600 and laying the HUD panel.
//
//   ./bench.sh
//
// Runs under SDL's dummy driver from the project root, with a 32-bit
// window surface standing in for the X window's.
#include "character/Character.h"
#include "display/Display.h"
#include "display/ImageCache.h"
#include "game/Clock.h"
#include "game/Game.h"
#include "game/GameplayFrame.h"
#include "game/Input.h"
#include "game/Timer.h"
#include "level/Level.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

uint32_t frozenTicks() {
    return 100000;
}
void noSleep(uint32_t) {}

// The game's objects as its main builds them, quietly.
struct Bench {
    Picture window{nullptr};
    std::unique_ptr<Display> display;
    std::unique_ptr<Timer> timer;
    std::unique_ptr<Input> input;
    std::unique_ptr<Character> character;
    std::unique_ptr<ImageCache> imageCache;
    Game game;

    Bench(int rows, int cols, bool full) {
        std::ostringstream quiet;
        std::streambuf* saved = std::cout.rdbuf(quiet.rdbuf());
        display = std::make_unique<Display>();
        window.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 600, 32, 0, 0, 0, 0));
        display->screen = window.get();
        timer = std::make_unique<Timer>();
        input = std::make_unique<Input>();
        character = std::make_unique<Character>(display.get(), 0.8f);
        imageCache = std::make_unique<ImageCache>();
        game = {
            display.get(), input.get(),      character.get(), std::make_shared<Level>(rows, cols),
            timer.get(),   imageCache.get(), GamePlay};
        game.level->scatterCoins();
        if (full) {
            fillLevel(*game.level);
        }
        std::cout.rdbuf(saved);
        useClock(frozenTicks, noSleep);
    }
    ~Bench() {
        useSdlClock();
        game.level.reset();
        imageCache.reset();
        character.reset();
        display.reset();
        SDL_Quit();
    }

    // Every inner cell solid, and ten coins.
    static void fillLevel(Level& level) {
        level.coins.clear();
        for (int r = 1; r < level.rows - 1; ++r) {
            for (int c = 1; c < level.cols - 1; ++c) {
                level.tiles[r][c] = 1;
            }
        }
        for (int i = 0; i < 10; ++i) {
            level.coins[2 + i][1 + 2 * i] = 1;
        }
    }

    void floor() {
        display->clear();
        display->copyCameraToScreen();
        display->layPanel();
    }
};

using Seconds = std::chrono::duration<double>;

double timed(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

void BM_Floor(benchmark::State& state) {
    Bench bench(12, 15, false);
    for (auto _ : state) {
        bench.floor();
    }
}

void BM_LevelDraw(benchmark::State& state) {
    bool largest = state.range(0) != 0;
    Bench bench(largest ? 23 : 12, largest ? 26 : 15, largest);
    for (auto _ : state) {
        bench.game.level->draw(&bench.game);
    }
}

// The whole frame, its sleep left out; the floor is timed in the same loop,
// so that the ratio compares the two under the same conditions.
void BM_Frame(benchmark::State& state) {
    bool largest = state.range(0) != 0;
    Bench bench(largest ? 23 : 12, largest ? 26 : 15, largest);
    double floorSeconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        floorSeconds += timed([&] { bench.floor(); });
        double frame = timed([&] { runGameplayFrame(&bench.game); });
        frameSeconds += frame;
        state.SetIterationTime(frame);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["frame_per_floor"] = frameSeconds / floorSeconds;
}

}  // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelDraw)->ArgName("largest_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)
    ->ArgName("largest_full")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
