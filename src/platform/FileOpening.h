// Opening a file of the game's, for the readers of each system.
#pragma once

#include <string>

// A descriptor of the regular file at the path, opened without blocking;
// -1 when there is none (errno ENOENT) or it is no regular file (EISDIR).
int openRegular(const std::string& path);
