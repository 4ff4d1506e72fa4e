// SDL's start and shut-down, owned by the process entry: SDL starts before
// the game builds anything and shuts down after everything the game built
// is gone.
#pragma once

struct Platform {
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};
