/*
 * Measures how well a sound effect fits at each offset of a longer stream of samples. The WAV
 * reader supplies 16-bit samples; both public measures call one correlation routine and reduce its
 * list of scores to a peak or a count. That routine works through Fourier transforms, so long
 * streams don't cost a full comparison at each offset. No state is kept between calls.
 */
#include "SoundStream.h"

#include "Helpers.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>

namespace {

using Complex = std::complex<double>;

std::vector<int16_t> samplesOf(const std::string& bytes, size_t from, size_t count) {
    std::vector<int16_t> samples(count);
    if (count > 0) {
        std::memcpy(samples.data(), bytes.data() + from, count * 2);
    }
    return samples;
}

// In place, iterative radix 2; the size is a power of two.
void transform(std::vector<Complex>& values, bool inverse) {
    const size_t n = values.size();
    // Puts the values in bit-reversed order, which the in-place passes below need. For n = 8, j
    // runs 4, 2, 6, 1, 5, 3, 7 as i goes from 1 to 7; swapping only when i < j keeps a pair from
    // being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        double angle = 2 * M_PI / static_cast<double>(length) * (inverse ? 1 : -1);
        Complex step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            Complex turn(1);
            for (size_t k = 0; k < length / 2; ++k) {
                Complex a = values[start + k];
                Complex b = values[start + k + length / 2] * turn;
                values[start + k] = a + b;
                values[start + k + length / 2] = a - b;
                turn *= step;
            }
        }
    }
    // Forward and inverse passes together scale by n, so dividing here restores the original size.
    if (inverse) {
        for (Complex& value : values) {
            value /= static_cast<double>(n);
        }
    }
}

}  // namespace

std::vector<int16_t> readWavSamples(const std::string& path) {
    std::string bytes = readFile(path);
    // The chunks after "RIFF", size, "WAVE": each an id and a size.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            // A declared size beyond the end of the file is cut to the bytes present; halving
            // turns bytes into samples.
            return samplesOf(bytes, at + 8, std::min<size_t>(size, bytes.size() - at - 8) / 2);
        }
        at += 8 + size;
    }
    return {};
}

namespace {

// The effect's normalized correlation with the stream from each sample on.
std::vector<double> matches(const std::vector<int16_t>& stream,
                            const std::vector<int16_t>& effect) {
    if (effect.empty() || stream.size() < effect.size()) {
        return {};
    }
    // Padding with zeros to at least both lengths together keeps the circular correlation from
    // wrapping the stream's end onto its start: 5 and 3 samples give n = 8.
    size_t n = 1;
    while (n < stream.size() + effect.size()) {
        n <<= 1;
    }
    std::vector<Complex> a(n);
    std::vector<Complex> b(n);
    std::copy(stream.begin(), stream.end(), a.begin());
    std::copy(effect.begin(), effect.end(), b.begin());
    transform(a, false);
    transform(b, false);
    for (size_t i = 0; i < n; ++i) {
        // The conjugate makes this a correlation; a plain product would give a convolution, with
        // the effect reversed.
        a[i] *= std::conj(b[i]);
    }
    transform(a, true);  // a[k]: the effect against the stream from sample k

    double effectEnergy = 0;
    for (int16_t sample : effect) {
        effectEnergy += static_cast<double>(sample) * sample;
    }
    std::vector<double> energy(stream.size() + 1, 0);  // prefix sums of the stream's
    for (size_t i = 0; i < stream.size(); ++i) {
        energy[i + 1] = energy[i] + static_cast<double>(stream[i]) * stream[i];
    }
    std::vector<double> found(stream.size() - effect.size() + 1, 0.0);
    for (size_t k = 0; k < found.size(); ++k) {
        // Samples 3, 4 give sums 0, 9, 25, so the second alone has energy 25 - 9 = 16.
        double window = energy[k + effect.size()] - energy[k];
        // A silent stretch keeps its score of 0 instead of dividing by zero.
        if (window > 0) {
            found[k] = a[k].real() / std::sqrt(window * effectEnergy);
        }
    }
    return found;
}

}  // namespace

double bestMatch(const std::vector<int16_t>& stream, const std::vector<int16_t>& effect) {
    std::vector<double> found = matches(stream, effect);
    return found.empty() ? 0.0 : *std::max_element(found.begin(), found.end());
}

int timesHeard(const std::vector<int16_t>& stream, const std::vector<int16_t>& effect,
               double atLeast) {
    std::vector<double> found = matches(stream, effect);
    int times = 0;
    for (size_t k = 0; k < found.size(); ++k) {
        if (found[k] >= atLeast) {
            ++times;
            // Skips the neighbouring offsets, which could pass the threshold for the same
            // sounding.
            k += effect.size();
        }
    }
    return times;
}
