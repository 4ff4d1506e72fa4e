// The CRC-32 of bytes, as zlib and PNG reckon it.
#pragma once

#include <cstdint>
#include <string>

uint32_t checksumOf(const std::string& bytes);
