#!/usr/bin/python3
"""The web page's weight and its time to the main menu, cold (a browser
with nothing cached) and warm (the same page again in that browser), next
to a floor page measured by turns in the same run: one that fetches and
compiles the game's own wasm (the same bytes), then shows the main menu's
picture on its canvas.

    bench/webStart.py PAGE_FOLDER [ROUNDS]

Prints the bytes of everything the page loads (and gzipped), each
measurement, then the medians and their ratios to the floor's."""

import functools
import gzip
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

FOLDER = sys.argv[1]
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
BEFORE_THE_MENU = ["index.html", "korvn.js", "korvn.wasm", "pictures.data", "icon.png"]
AFTER_THE_MENU = ["sounds.data"]

# The floor: the least a page can do to show the menu with a wasm of the
# game's size.
FLOOR_PAGE = """<!doctype html><html><body style="margin:0">
<canvas id="c" width="600" height="600"></canvas><script>
(async () => {
  const compiled = WebAssembly.compileStreaming(fetch("korvn.wasm"));
  const picture = new Image();
  picture.src = "floor-menu.png";
  await Promise.all([compiled, picture.decode()]);
  document.getElementById("c").getContext("2d").drawImage(picture, 0, 0);
  requestAnimationFrame(() => { window.shownAt = performance.now(); });
})();
</script></body></html>"""

# The game's menu is shown once its first frame is drawn: the page's hook
# for each frame drawn, noted with when it came.
NOTE_THE_MENU = """
    const waitForModule = setInterval(() => {
      if (typeof Module === "undefined" || !Module.onFrameDrawn) { return; }
      clearInterval(waitForModule);
      const drawn = Module.onFrameDrawn;
      Module.onFrameDrawn = function (...parts) {
        if (!window.shownAt) {
          requestAnimationFrame(() => { window.shownAt = window.shownAt || performance.now(); });
        }
        return drawn.apply(this, parts);
      };
    }, 1);"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile):
    options = webdriver.ChromeOptions()
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--user-data-dir=" + profile, "--window-size=800,800"]:
        options.add_argument(argument)
    options.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def time_to_menu(driver, address):
    driver.get("about:blank")
    driver.get(address)
    end = time.monotonic() + 60
    while time.monotonic() < end:
        shown = driver.execute_script("return window.shownAt")
        if shown:
            return shown
        time.sleep(0.01)
    raise RuntimeError("no menu at " + address)


def cold_and_warm(address, hook):
    """Milliseconds from the request to the menu: in a new browser, then
    again in it."""
    profile = tempfile.mkdtemp(prefix="korvn-start-")
    driver = browser(profile)
    try:
        if hook:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": hook})
        return time_to_menu(driver, address), time_to_menu(driver, address)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def weights():
    def sizes(names):
        raw = sum(os.path.getsize(os.path.join(FOLDER, name)) for name in names)
        packed = sum(len(gzip.compress(open(os.path.join(FOLDER, name), "rb").read(), 9))
                     for name in names)
        return raw, packed
    before = sizes(BEFORE_THE_MENU)
    after = sizes(AFTER_THE_MENU)
    print("what the page loads: %d bytes (%d gzipped), of which %d (%d) before its menu"
          % (before[0] + after[0], before[1] + after[1], before[0], before[1]))


def main():
    weights()
    with open(os.path.join(FOLDER, "floor.html"), "w") as floor:
        floor.write(FLOOR_PAGE)
    shutil.copy(os.path.join(os.path.dirname(__file__), "..", "data", "bg_menuMain.png"),
                os.path.join(FOLDER, "floor-menu.png"))
    server = serve(FOLDER)
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    times = {"game cold": [], "game warm": [], "floor cold": [], "floor warm": []}
    try:
        for round in range(ROUNDS):
            cold, warm = cold_and_warm(base + "index.html", NOTE_THE_MENU)
            times["game cold"].append(cold)
            times["game warm"].append(warm)
            cold, warm = cold_and_warm(base + "floor.html", None)
            times["floor cold"].append(cold)
            times["floor warm"].append(warm)
            print("round %d of %d:" % (round + 1, ROUNDS),
                  ", ".join("%s %.0f ms" % (name, values[-1]) for name, values in times.items()))
    finally:
        server.shutdown()
        os.remove(os.path.join(FOLDER, "floor.html"))
        os.remove(os.path.join(FOLDER, "floor-menu.png"))
    median = {name: statistics.median(values) for name, values in times.items()}
    print("Medians of %d rounds, from the request to the main menu:" % ROUNDS)
    for kind in ["cold", "warm"]:
        print("  %s: the game %.0f ms, the floor %.0f ms (%.2f x the floor)"
              % (kind, median["game " + kind], median["floor " + kind],
                 median["game " + kind] / median["floor " + kind]))


main()
