"""The page's packed files, sounds.data and pictures.data, as page.js reads
them: a 4-byte little-endian length, that many bytes of JSON listing the
files, then the files' bytes in the listing's order."""

import json
import struct


def write_packing(output, listing, body):
    text = json.dumps(listing, separators=(",", ":")).encode()
    with open(output, "wb") as packed:
        packed.write(struct.pack("<I", len(text)) + text + body)
