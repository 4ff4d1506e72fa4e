/*
 * Folds the game's state into one 64-bit number, which Replayer holds against the digests in a
 * recording. The order, width and choice of the fields are part of the result: change one and
 * recordings made before no longer agree. The level, input, character and timer must all exist, as
 * each is read unchecked.
 */
#include "game/StateDigest.h"

#include "character/Character.h"
#include "game/Timer.h"
#include "input/GameplayInput.h"
#include "input/Input.h"
#include "level/Level.h"
#include "shared/Game.h"

#include <cstring>
#include <vector>

namespace {

// FNV-1a, over bytes as they are.
struct Digest {
    uint64_t value = 14695981039346656037ull;

    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value = (value ^ bytes[i]) * 1099511628211ull;
        }
    }
    // Digests the number's bytes as they lie in memory, so floats must agree to the bit: 0.0 and
    // -0.0 differ.
    template <typename Number>
    void add(Number number) {
        add(&number, sizeof number);
    }
    // For a vector this overload wins over the template, which would digest the vector's own
    // pointers instead of its cells.
    void add(const std::vector<uint8_t>& cells) { add(cells.data(), cells.size()); }
};

}  // namespace

uint64_t stateDigest(const Game& game) {
    Digest digest;
    // The cast fixes the width at four bytes, whatever type the enum has.
    digest.add(static_cast<int32_t>(game.state));
    const Level& level = *game.level;
    digest.add(level.rows);
    digest.add(level.cols);
    digest.add(level.inverted);
    digest.add(level.tiles.cells);
    digest.add(level.coins.cells);
    digest.add(level.coinsBackup.cells);
    const Input& input = *game.input;
    digest.add(input.levelRows);
    digest.add(input.levelCols);
    digest.add(input.keys, sizeof input.keys);
    digest.add(input.mouseHeld);
    digest.add(eraseMode);
    const Character& figure = *game.character;
    digest.add(figure.x);
    digest.add(figure.y);
    digest.add(figure.velocityX);
    digest.add(figure.velocityY);
    digest.add(figure.motion);
    digest.add(figure.facing);
    digest.add(figure.jumpStart);
    digest.add(figure.lastDecay);
    digest.add(game.timer->lastTicks);
    digest.add(game.timer->owed);
    return digest.value;
}
