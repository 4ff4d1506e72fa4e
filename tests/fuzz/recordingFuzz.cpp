// A recording as the game reads one: the reader, then, for what it
// accepts, the game replaying it as fast as it goes under the dummy video
// driver, exactly as korvn --replay FILE --fast does.
#include "FuzzTarget.h"
#include "game/Main.h"
#include "game/Recording.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string recordingPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The game reads its pictures from data/ under the working directory,
    // and writes its start-up lines, which are of no use here.
    if (chdir(KORVN_SOURCE_DIR) != 0 || SDL_Init(SDL_INIT_NOPARACHUTE) < 0) {
        std::abort();
    }
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    close(quiet);
    const char* folder = std::getenv("TMPDIR");
    recordingPath = std::string(folder != nullptr ? folder : "/tmp") + "/korvn-fuzz-" +
                    std::to_string(getpid()) + ".korvnrec";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Recording recording;
    std::string fault;
    if (!Recording::parse(bytes, recording, fault)) {
        return 0;
    }
    FILE* file = std::fopen(recordingPath.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        std::abort();
    }
    std::string words[] = {"korvn", "--replay", recordingPath, "--fast", "--mute"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(),
                    words[3].data(), words[4].data(), nullptr};
    korvn::main(5, argv);
    std::remove(recordingPath.c_str());
    return 0;
}
