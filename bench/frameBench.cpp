// What a frame costs on this machine, next to a fixed yardstick: the floor
// that every frame paid when it drew the whole world, clearing a
// 2000 x 2000 world and the window, copying the camera's 600 x 600 and
// laying the HUD panel.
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
#include "game/MenuFrame.h"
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
};

// The yardstick, kept as frames once were: a whole world cleared, then the
// camera's part of it copied.
struct WholeWorldFloor {
    Picture world{SDL_CreateRGBSurface(SDL_HWSURFACE, 2000, 2000, 32, 0, 0, 0, 0)};
    Uint32 clearColour = SDL_MapRGB(world->format, 58, 59, 49);

    void run(Display& display) {
        SDL_FillRect(world.get(), nullptr, clearColour);
        SDL_FillRect(display.screen, nullptr, SDL_MapRGB(display.screen->format, 58, 59, 49));
        SDL_Rect camera = {-200, -200, 600, 600};
        SDL_UpperBlit(world.get(), &camera, display.screen, nullptr);
        display.layPanel();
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
    WholeWorldFloor floor;
    for (auto _ : state) {
        floor.run(*bench.display);
    }
}

void BM_LevelDraw(benchmark::State& state) {
    bool largest = state.range(0) != 0;
    Bench bench(largest ? 23 : 12, largest ? 26 : 15, largest);
    for (auto _ : state) {
        bench.game.level->draw(&bench.game);
    }
}

// A whole frame, its sleep left out, with the floor timed in the same loop
// so that the ratio compares the two under the same conditions.
void timeAgainstTheFloor(benchmark::State& state, Bench& bench, void (*frame)(Game*)) {
    WholeWorldFloor floor;
    double floorSeconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        floorSeconds += timed([&] { floor.run(*bench.display); });
        double seconds = timed([&] { frame(&bench.game); });
        frameSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["frame_per_floor"] = frameSeconds / floorSeconds;
}

void BM_Frame(benchmark::State& state) {
    bool largest = state.range(0) != 0;
    Bench bench(largest ? 23 : 12, largest ? 26 : 15, largest);
    // The figure in the middle of the level, where the camera sees the most.
    bench.character->x = largest ? 600.0f : 350.0f;
    bench.character->y = largest ? 550.0f : 300.0f;
    bench.character->velocityY = 0;
    timeAgainstTheFloor(state, bench, runGameplayFrame);
}

void BM_MenuFrame(benchmark::State& state) {
    Bench bench(12, 15, false);
    bench.game.state = MenuMain;
    timeAgainstTheFloor(state, bench, runMenuFrame);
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
BENCHMARK(BM_MenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
