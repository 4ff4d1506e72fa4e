/*
 * Asks the processor at run time; builds without SSE2 answer false.
 */
#include "pixels/wideVectors.h"

bool hasWideVectors() {
#if defined(__SSE2__)
    // Needed should a static initialiser call this early.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
