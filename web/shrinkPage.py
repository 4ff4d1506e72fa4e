#!/usr/bin/python3
"""The page's own files as the browser gets them: without their comments,
indentation and empty lines, which are for the people who read them.

    shrinkPage.py IN OUT

Only comments on lines of their own go (// in a script, /* */ in a style):
page.js has no template literals, and no string or regular expression
holds a line that begins with //.
"""

import re
import sys


def shrunk(text, script):
    if not script:
        text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    lines = (line.strip() for line in text.split("\n"))
    kept = [line for line in lines if line and not (script and line.startswith("//"))]
    return "\n".join(kept) + "\n"


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source) as original:
        text = original.read()
    with open(target, "w") as out:
        out.write(shrunk(text, source.endswith(".js")))


if __name__ == "__main__":
    main()
