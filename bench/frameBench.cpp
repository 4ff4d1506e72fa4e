// What a frame costs on this machine, next to a fixed yardstick: only what
// every frame must do, copying one 600 x 600 view and the HUD panel to the
// window.
//
//   ./bench.sh
//
// Runs under SDL's dummy driver from the project root, with a 32-bit
// window surface standing in for the X window's.
#include "game/GameObjects.h"
#include "game/StateMachine.h"
#include "level/Level.h"
#include "pixels/Resampling.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Lines.h"
#include "platform/PngCheck.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The game's lines, which would come between the benchmarks' own.
void passOver(Stream, const std::string&) {}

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
        takeTexts(passOver);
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
        takeTexts(nullptr);
        useClock(frozenTicks, noSleep);
    }
    ~Bench() {
        useSdlClock();
        objects.reset();
        SDL_Quit();
    }

    // Full screen on a desktop of the size, shown on a 32-bit screen
    // surface of that size.
    void goFullScreen(int desktopWidth, int desktopHeight) {
        display->desktopWidth = desktopWidth;
        display->desktopHeight = desktopHeight;
        display->toggleFullscreen();
        window.reset(
            SDL_CreateRGBSurface(SDL_SWSURFACE, desktopWidth, desktopHeight, 32, 0, 0, 0, 0));
        display->screen = window.get();
    }

    // Every inner cell solid, and ten coins among them, on a level of any
    // size (on the largest, a diagonal from the second row).
    static void fillLevel(Level& level) {
        level.coins.clear();
        for (int r = 1; r < level.rows - 1; ++r) {
            for (int c = 1; c < level.cols - 1; ++c) {
                level.tiles[r][c] = 1;
            }
        }
        for (int i = 0; i < 10; ++i) {
            level.coins[1 + (1 + i) % (level.rows - 2)][1 + 2 * i % (level.cols - 2)] = 1;
        }
    }
};

// The yardstick: only what every frame must do, copy one 600 x 600 view
// and the HUD panel to a 600 x 600 window.
struct PresentOnly {
    Picture window{SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 600, 32, 0, 0, 0, 0)};
    Picture view{SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 600, 32, 0, 0, 0, 0)};

    void run(Display& display) {
        SDL_UpperBlit(view.get(), nullptr, window.get(), nullptr);
        SDL_Rect at = display.overlayPosition;
        SDL_UpperBlit(display.overlay.get(), &display.overlaySource, window.get(), &at);
    }
};

using Seconds = std::chrono::duration<double>;

double timed(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

void BM_PresentOnly(benchmark::State& state) {
    Bench bench(12, 15, false);
    PresentOnly present;
    for (auto _ : state) {
        present.run(*bench.display);
    }
}

void BM_LevelDraw(benchmark::State& state) {
    bool largest = state.range(0) != 0;
    Bench bench(largest ? 23 : 12, largest ? 26 : 15, largest);
    for (auto _ : state) {
        bench.game->level->draw(bench.game);
    }
}

// The figure in the middle of the level, where the camera sees the most.
void standInTheMiddle(Bench& bench, bool largest) {
    bench.character->x = largest ? 600.0f : 350.0f;
    bench.character->y = largest ? 550.0f : 300.0f;
    bench.character->velocityY = 0;
}

// A frame that shows something new: a frame at rest, which shows what the
// window shows already, draws nothing (BM_RestingFrame). The figure moves
// a pixel to and fro between frames, as the picture changes in play.
void changedFrame(Bench& bench) {
    bench.character->x += bench.character->x < 350.5f ? 1.0f : -1.0f;
    runFrame(bench.game);
}

// Timed work next to the yardstick, in the same loop so that the ratio
// compares the two under the same conditions. The work is a frame that
// shows something new unless given, its sleep left out.
void timeAgainstPresenting(benchmark::State& state, Bench& bench,
                           const std::function<void()>& work = {}) {
    PresentOnly present;
    double presentSeconds = 0;
    double workSeconds = 0;
    for (auto _ : state) {
        presentSeconds += timed([&] { present.run(*bench.display); });
        double seconds = work ? timed(work) : timed([&] { changedFrame(bench); });
        workSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["present_ms"] = presentSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["per_present"] = workSeconds / presentSeconds;
}

void BM_Frame(benchmark::State& state) {
    bool largest = state.range(0) != 0;
    Bench bench(largest ? 23 : 12, largest ? 26 : 15, largest);
    standInTheMiddle(bench, largest);
    timeAgainstPresenting(state, bench);
}

// A window at scale 2, 3 or 4: the frame of the first level, its picture
// copied once into the window at that scale.
void BM_ScaledFrame(benchmark::State& state) {
    Bench bench(12, 15, false, static_cast<int>(state.range(0)));
    standInTheMiddle(bench, false);
    timeAgainstPresenting(state, bench);
}

// Full screen on a 2560 x 1440 desktop (scale 2 in a surround), and on a
// 1920 x 1080 one (the picture as tall as the screen, 1.8 screen pixels a
// picture pixel).
void BM_FullScreenFrame(benchmark::State& state) {
    Bench bench(12, 15, false);
    bench.goFullScreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    standInTheMiddle(bench, false);
    timeAgainstPresenting(state, bench);
}

// The full screen's copy alone, 600 x 600 to 1080 x 1080 on a 1920 x 1080
// screen, next to its floor: SDL's blit of a ready 1080 x 1080 picture.
void BM_SharpCopy(benchmark::State& state) {
    Picture picture{SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 600, 32, 0, 0, 0, 0)};
    Picture ready{SDL_CreateRGBSurface(SDL_SWSURFACE, 1080, 1080, 32, 0, 0, 0, 0)};
    Picture screen{SDL_CreateRGBSurface(SDL_SWSURFACE, 1920, 1080, 32, 0, 0, 0, 0)};
    // Cells of 50 pixels in a few colours, as a level shows them.
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x) {
            pixels[y * picture->pitch / 4 + x] =
                0x203040u * static_cast<Uint32>((x / 50 + y / 50) % 4);
        }
    }
    Resampling sharp(600, 1080);
    double floorSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        SDL_Rect at = {420, 0, 0, 0};
        floorSeconds += timed([&] { SDL_UpperBlit(ready.get(), nullptr, screen.get(), &at); });
        const double seconds = timed([&] { sharp.copy(picture.get(), screen.get(), 420, 0); });
        copySeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["per_floor"] = copySeconds / floorSeconds;
}

// The main menu's picture as the start decodes it, from its bytes in
// memory, next to SDL_image decoding the same bytes unchecked.
void BM_MenuPictureDecode(benchmark::State& state) {
    std::vector<unsigned char> bytes;
    readRegularFile(assets::mainMenuPicture.path, largestPictureFile, bytes);
    double floorSeconds = 0;
    double decodeSeconds = 0;
    for (auto _ : state) {
        floorSeconds += timed([&] {
            SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            SDL_FreeSurface(IMG_LoadPNG_RW(memory));
            SDL_RWclose(memory);
        });
        const double seconds =
            timed([&] { SDL_FreeSurface(decodePng(bytes.data(), bytes.size(), 2000)); });
        decodeSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["per_sdl_image"] = decodeSeconds / floorSeconds;
}

// The figure standing still: the frame shows what the window shows.
void BM_RestingFrame(benchmark::State& state) {
    Bench bench(12, 15, false);
    standInTheMiddle(bench, false);
    timeAgainstPresenting(state, bench, [&] { runFrame(bench.game); });
}

// A menu frame that shows a new picture: here the main menu and the pause
// menu by turns (the frames after the first of a menu draw nothing).
void BM_MenuFrame(benchmark::State& state) {
    Bench bench(12, 15, false);
    bench.game->state = MenuMain;
    timeAgainstPresenting(state, bench, [&] {
        bench.game->state = bench.game->state == MenuMain ? MenuPause : MenuMain;
        runFrame(bench.game);
    });
}

// The frame that first shows the pause menu, in a game just started: after
// the main menu's first frame, and the rest of the start the game does once
// that is shown, before it takes any press.
void BM_FirstPauseFrame(benchmark::State& state) {
    PresentOnly present;
    double presentSeconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        Bench bench(12, 15, false);
        bench.game->state = MenuMain;
        runFrame(bench.game);
        bench.objects->finishStarting();
        bench.game->state = MenuPause;
        presentSeconds += timed([&] { present.run(*bench.display); });
        // The first frame of a game is always drawn.
        double seconds = timed([&] { runFrame(bench.game); });
        frameSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["per_present"] = frameSeconds / presentSeconds;
}

// A new level in place of the last (as "=" or the last coin gives it),
// made, scattered and drawn in its first frame.
void BM_LevelChange(benchmark::State& state) {
    Bench bench(12, 15, false);
    standInTheMiddle(bench, false);
    takeTexts(passOver);
    timeAgainstPresenting(state, bench, [&] {
        bench.game->level = std::make_shared<Level>(13, 16);
        bench.game->level->scatterCoins();
        changedFrame(bench);
    });
    takeTexts(nullptr);
}

}  // namespace

BENCHMARK(BM_PresentOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelDraw)->ArgName("largest_full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)
    ->ArgName("largest_full")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestingFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledFrame)
    ->ArgName("scale")
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenFrame)
    ->ArgNames({"width", "height"})
    ->Args({2560, 1440})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharpCopy)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuPictureDecode)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelChange)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPauseFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
