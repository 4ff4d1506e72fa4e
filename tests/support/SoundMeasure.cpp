/*
 * Reads 16-bit samples from files and reduces them to single figures. Loudness is the RMS of the
 * loudest stretch, after a high-pass filter if asked for. The purity of a tone compares the peak
 * near its fundamental with the strongest spectral bin away from the harmonics, by a direct
 * Fourier sum over 2048 samples. The functions keep no state between calls.
 */
#include "SoundMeasure.h"

#include "Helpers.h"
#include "shared/Assets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double rate = assets::sampleRate;

// A second-order Butterworth high-pass (the biquad of the audio cookbook).
std::vector<double> highPass(const std::vector<int16_t>& samples, double cutoff) {
    double w0 = 2 * pi * cutoff / rate;
    double alpha = std::sin(w0) / std::sqrt(2.0);
    double a0 = 1 + alpha;
    double b0 = (1 + std::cos(w0)) / 2 / a0;
    double b1 = -(1 + std::cos(w0)) / a0;
    double b2 = b0;
    double a1 = -2 * std::cos(w0) / a0;
    double a2 = (1 - alpha) / a0;
    std::vector<double> out(samples.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double x = samples[i];
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = y;
    }
    return out;
}

}  // namespace

std::vector<int16_t> committedSamples(const std::string& name) {
    std::string bytes = readFile(std::string(KORVN_DATA_DIR) + "/" + name);
    std::vector<int16_t> samples;
    // Starts behind the 44-byte WAV header and puts the low byte first; an odd last byte is left
    // out.
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
        samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                                               static_cast<uint8_t>(bytes[at + 1]) << 8));
    }
    return samples;
}

double loudness(const std::vector<int16_t>& samples, bool highPassed) {
    std::vector<double> signal =
        highPassed ? highPass(samples, 300) : std::vector<double>(samples.begin(), samples.end());
    const size_t window = static_cast<size_t>(rate * 0.050);
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum: each new square goes in and the one that leaves the 50 ms window comes
        // out, so no window is added up afresh.
        sum += signal[i] * signal[i];
        if (i >= window) {
            sum -= signal[i - window] * signal[i - window];
        }
        loudest = std::max(loudest, sum);
    }
    // A sound shorter than the window is averaged over its own length, not over the silence after
    // it.
    double rms = std::sqrt(loudest / static_cast<double>(std::min(window, signal.size())));
    // The floor keeps the logarithm away from zero: pure silence reads as about -270 dB.
    return 20 * std::log10(std::max(rms, 1e-9) / 32768.0);
}

double falseToneDepth(const std::vector<int16_t>& samples, double hz) {
    const size_t n = 2048;
    // Takes the middle: of 10048 samples, those from 4000 on. A shorter sound starts at 0 and is
    // filled up with zeros.
    size_t start = samples.size() > n ? (samples.size() - n) / 2 : 0;
    // A Blackman-Harris window: its leakage lies more than 90 dB down.
    std::vector<double> windowed(n, 0.0);
    for (size_t i = 0; i < n && start + i < samples.size(); ++i) {
        double t = 2 * pi * static_cast<double>(i) / (n - 1);
        double w =
            0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
        windowed[i] = w * samples[start + i];
    }
    const double binHz = rate / n;
    auto magnitude = [&](size_t bin) {
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            double angle = 2 * pi * static_cast<double>(bin * i) / n;
            re += windowed[i] * std::cos(angle);
            im -= windowed[i] * std::sin(angle);
        }
        return std::hypot(re, im);
    };
    double fundamental = 0;
    // A note seldom falls exactly on a bin, so the highest of the five bins around it counts.
    for (long bin = std::lround(hz / binHz) - 2; bin <= std::lround(hz / binHz) + 2; ++bin) {
        fundamental = std::max(fundamental, magnitude(static_cast<size_t>(bin)));
    }
    double loudestFalse = 1e-9;
    for (size_t bin = 1; bin < n / 2; ++bin) {
        double f = static_cast<double>(bin) * binHz;
        // Never below the first harmonic, or low bins would count as near 0 Hz. For hz 440, a bin
        // at 1000 Hz is measured against 880.
        double nearestHarmonic = std::max(1.0, std::round(f / hz)) * hz;
        // The window spreads each harmonic over the bins beside it, and those must not pass for
        // false tones.
        if (std::abs(f - nearestHarmonic) > 5 * binHz) {
            loudestFalse = std::max(loudestFalse, magnitude(bin));
        }
    }
    return 20 * std::log10(fundamental / loudestFalse);
}

std::vector<int16_t> readRawSamples(const std::string& path) {
    const std::string bytes = readFile(path);
    // Halving rounds down, so an odd last byte is dropped.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

int largestStep(const std::vector<int16_t>& samples) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        // The difference is taken in int: from -32768 to 32767 it is 65535, too much for 16 bits.
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}
