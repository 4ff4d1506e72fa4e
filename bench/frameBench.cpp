// What a frame costs on this machine, next to a fixed yardstick: the floor
// that every frame paid when it drew the whole world, clearing a
// 2000 x 2000 world and the window, copying the camera's 600 x 600 and
// laying the HUD panel.
//
//   ./bench.sh
//
// Runs under SDL's dummy driver from the project root, with a 32-bit
// window surface standing in for the X window's.
#include "game/GameObjects.h"
#include "game/StateMachine.h"
#include "level/Level.h"
#include "platform/Clock.h"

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

// The game's objects as its main builds them, quietly, showing its frames
// on a 32-bit window.
struct Bench {
    std::unique_ptr<GameObjects> objects;
    Picture window{nullptr};
    Display* display = nullptr;
    Character* character = nullptr;
    Game* game = nullptr;

    Bench(int rows, int cols, bool full, int scale = 1) {
        std::ostringstream quiet;
        std::streambuf* saved = std::cout.rdbuf(quiet.rdbuf());
        objects = std::make_unique<GameObjects>(WindowMode{scale, false});
        display = objects->display.get();
        character = objects->character.get();
        game = &objects->game;
        window.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 600 * scale, 600 * scale, 32, 0, 0, 0, 0));
        display->screen = window.get();
        game->level = std::make_shared<Level>(rows, cols);
        game->level->scatterCoins();
        game->state = GamePlay;
        if (full) {
            fillLevel(*game->level);
        }
        std::cout.rdbuf(saved);
        useClock(frozenTicks, noSleep);
    }
    ~Bench() {
        useSdlClock();
        objects.reset();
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
    static Uint32 clearColour(SDL_Surface* surface) {
        const facts::Colour clear = facts::clearColour;
        return SDL_MapRGB(surface->format, clear.r, clear.g, clear.b);
    }

    void run(Display& display) {
        SDL_FillRect(world.get(), nullptr, clearColour(world.get()));
        SDL_FillRect(display.screen, nullptr, clearColour(display.screen));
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
        bench.game->level->draw(bench.game);
    }
}

// A whole frame of the bench's state, its sleep left out, with the floor
// timed in the same loop so that the ratio compares the two under the same
// conditions.
void timeAgainstTheFloor(benchmark::State& state, Bench& bench) {
    WholeWorldFloor floor;
    double floorSeconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        floorSeconds += timed([&] { floor.run(*bench.display); });
        double seconds = timed([&] { runFrame(bench.game); });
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
    timeAgainstTheFloor(state, bench);
}

// A window at scale 2 or 3: the frame of the first level, its picture
// copied once into the window at that scale.
void BM_ScaledFrame(benchmark::State& state) {
    Bench bench(12, 15, false, static_cast<int>(state.range(0)));
    bench.character->x = 350.0f;
    bench.character->y = 300.0f;
    bench.character->velocityY = 0;
    timeAgainstTheFloor(state, bench);
}

void BM_MenuFrame(benchmark::State& state) {
    Bench bench(12, 15, false);
    bench.game->state = MenuMain;
    timeAgainstTheFloor(state, bench);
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
BENCHMARK(BM_ScaledFrame)
    ->ArgName("scale")
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
