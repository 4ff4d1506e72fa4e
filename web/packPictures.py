#!/usr/bin/env python3
"""Packs the game's PNG pictures into the page's pictures.data (see
packing.py), each listed as {"name", "size"} and kept whole: page.js
fetches them from its first line and has the browser decode them.

usage: packPictures.py OUTPUT PNG...
"""

import os
import sys

from packing import write_packing


def main():
    output, paths = sys.argv[1], sorted(sys.argv[2:])
    listing = []
    body = bytearray()
    for path in paths:
        with open(path, "rb") as picture:
            data = picture.read()
        listing.append({"name": os.path.basename(path), "size": len(data)})
        body += data
    write_packing(output, listing, bytes(body))


main()
