#include "platform/QuietStandardError.h"

// A browser has no audio library of its own to write to standard error.
QuietStandardError::QuietStandardError() {}
QuietStandardError::~QuietStandardError() {}
