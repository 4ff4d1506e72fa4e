#!/usr/bin/env python3
"""Packs the game's WAV files into the page's sounds.data.

A WAV file's 16-bit samples are stored as the differences between
neighbours, the low bytes of a sound before its high bytes: the same
samples, which the server's gzip packs to 60 % of the plain files. page.js
makes each file again, byte for byte.

The file is a packing (see packing.py) listing each sound as {"name",
"head", "samples", "tail"}, with for each sound its head (the file's bytes
before the samples), its low bytes, its high bytes and its tail (the bytes
after them).

usage: packSounds.py OUTPUT WAV...
"""

import os
import struct
import sys

from packing import write_packing


def samples_at(wav, name):
    """Where the data chunk's samples lie: (start, count)."""
    if wav[:4] != b"RIFF" or wav[8:12] != b"WAVE":
        sys.exit("%s: not a WAV file" % name)
    at = 12
    bits = None
    while at + 8 <= len(wav):
        kind, size = wav[at:at + 4], struct.unpack("<I", wav[at + 4:at + 8])[0]
        if kind == b"fmt ":
            bits = struct.unpack("<H", wav[at + 22:at + 24])[0]
        if kind == b"data":
            if bits != 16 or size % 2 != 0 or at + 8 + size > len(wav):
                sys.exit("%s: only whole 16-bit samples are packed" % name)
            return at + 8, size // 2
        at += 8 + size + size % 2
    sys.exit("%s: no samples" % name)


def planes(wav, start, count):
    low = bytearray(count)
    high = bytearray(count)
    previous = 0
    for i in range(count):
        sample = wav[start + 2 * i] | wav[start + 2 * i + 1] << 8
        step = (sample - previous) & 0xFFFF
        low[i], high[i] = step & 0xFF, step >> 8
        previous = sample
    return bytes(low), bytes(high)


def main():
    output, paths = sys.argv[1], sorted(sys.argv[2:])
    index = []
    body = bytearray()
    for path in paths:
        wav = open(path, "rb").read()
        name = os.path.basename(path)
        start, count = samples_at(wav, name)
        low, high = planes(wav, start, count)
        end = start + 2 * count
        index.append({"name": name, "head": start, "samples": count, "tail": len(wav) - end})
        body += wav[:start] + low + high + wav[end:]
    write_packing(output, index, bytes(body))


main()
