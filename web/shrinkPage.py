#!/usr/bin/python3
"""The page's own files as the browser gets them: without their comments,
indentation and empty lines, which are for the people who read them.

    shrinkPage.py IN OUT [SCRIPT...]

Only comments on lines of their own go (// in a script, /* */ in a style):
page.js has no template literals, and no string or regular expression
holds a line that begins with //.

Given SCRIPTs, the page gets each shrunk in place of the tag that loads it:
the script then runs as soon as the page is read, where a script of its
own would wait for a request of its own, with korvn.js still on its way.
"""

import os
import re
import sys


def shrunk(text, script):
    if not script:
        text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    lines = (line.strip() for line in text.split("\n"))
    kept = [line for line in lines if line and not (script and line.startswith("//"))]
    return "\n".join(kept) + "\n"


def with_script(page, path):
    tag = '<script src="%s"></script>' % os.path.basename(path)
    with open(path) as original:
        script = shrunk(original.read(), True)
    if page.count(tag) != 1 or "</script" in script:
        sys.exit("shrinkPage.py: %s cannot go in place of its tag" % path)
    return page.replace(tag, "<script>\n" + script + "</script>")


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source) as original:
        text = shrunk(original.read(), source.endswith(".js"))
    for script in sys.argv[3:]:
        text = with_script(text, script)
    with open(target, "w") as out:
        out.write(text)


if __name__ == "__main__":
    main()
