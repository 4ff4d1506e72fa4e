// What every fuzz target defines: libFuzzer's entry points, which the
// corpus runner of the test suite calls as libFuzzer would.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
