// The picture shown at a size between whole scales, still sharp: each of
// its pixels a block of one colour, and where two blocks meet within a
// screen pixel, that pixel a mix of the two by how much of it each covers.
// (What widening by the whole scale above and then reducing gives.)
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

struct Resampling {
    // How many bytes the mixes take at a time: 32 where the processor has
    // AVX2, else the 16 every x86-64 processor has.
    enum class Vectors { narrow, widest };

    // The weights for a picture of from pixels each way shown at to, more
    // than from; worked out once for each screen mode.
    Resampling(int32_t from = 1, int32_t to = 1, Vectors vectors = Vectors::widest);

    bool resamples(int32_t fromSize, int32_t toSize) const {
        return from == fromSize && to == toSize;
    }

    // Copies the picture (from x from pixels, 32 bits) onto the target of
    // the same format, its top-left corner at (x, y); what falls outside
    // the target is cut. Other depths are copied without mixing.
    void copy(SDL_Surface* picture, SDL_Surface* target, int32_t x, int32_t y);

private:
    int32_t from;
    int32_t to;
    bool wide = false;  // the mixes done 32 bytes at a time
    // For each screen column (and row): the first picture pixel under it,
    // and how much of it that pixel covers, out of 256; the next one has the
    // rest.
    std::vector<int32_t> first;
    std::vector<uint32_t> weight;
    // Picture rows already widened to the screen's width, by row, and a
    // screen row mixed from two of them.
    std::vector<Uint32> widened[2];
    int32_t widenedRow[2] = {-1, -1};
    std::vector<Uint32> mixedRow;
    // Where the screen's width reduces in blocks: the screen pixels of a
    // block (0 for none) and its picture pixels, the weight of each byte of
    // a row's mixes, and the mixes of a row.
    int32_t blockOut = 0;
    int32_t blockPictures = 0;
    std::vector<uint16_t> mixWeights;
    std::vector<Uint32> mixes;

    void planBlocks();
    void reduceInBlocks(const Uint32* row, Uint32* out);
    void reduceInSmallBlocks(const Uint32* row, Uint32* out);
    void widen(const Uint32* row, Uint32* out);
    void sendMixOfRows(const Uint32* upper, const Uint32* lower, uint32_t upperWeight, Uint8* line,
                       size_t bytes);
    static const Uint32* pictureRow(const SDL_Surface* picture, int32_t row);
    const Uint32* widenedRowOf(const SDL_Surface* picture, int32_t row);
    void copyRow(const SDL_Surface* picture, int32_t i, int32_t across, Uint8* line, size_t bytes);
    void copyRowUnmixed(const SDL_Surface* picture, int32_t i, int32_t across, int32_t count,
                        int bytes, Uint8* line) const;
};
