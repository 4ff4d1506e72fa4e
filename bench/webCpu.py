#!/usr/bin/python3
"""The web page's cost in a browser: the CPU time of all of headless
Chromium's processes while it shows the game at rest in play, in the main
menu and in motion, each next to a floor page measured in the same run: a
page with the same 16 ms loop that draws nothing new, and one that puts a
new 600 x 600 picture on its canvas every 16 ms.

    bench/webCpu.py PAGE_FOLDER [SECONDS [ROUNDS]]

Prints each measurement, then the best of the rounds as shares of one core
and as ratios to their floor. Each round also has the game in motion and
the floor that puts a picture measured at once, each in a browser of its
own, over the same seconds: where the machine's speed wanders from minute
to minute, their ratio holds better than any measured by turns."""

import functools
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
SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 8.0
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 2

# The floors: the game's loop is a 16 ms sleep that hands the page its turn.
FLOOR_PAGE = """<!doctype html><html><body style="margin:0;background:#1e1f1b">
<canvas id="c" width="600" height="600"></canvas><script>
const put = location.search.includes("put");
const context = document.getElementById("c").getContext("2d");
const pictures = [0, 1].map(n => {
  const picture = context.createImageData(600, 600);
  for (let i = 0; i < picture.data.length; i += 4) {
    picture.data[i] = (i / 4 + n * 37) % 251; picture.data[i + 3] = 255;
  }
  return picture;
});
let frame = 0;
function tick() {
  if (put) { context.putImageData(pictures[frame++ % 2], 0, 0); }
  setTimeout(tick, 16);
}
tick();
</script></body></html>"""

# In motion: the sausage walks to and fro and jumps, by keys the page makes.
MOTION = """
function send(type, keyCode, key) {
  const event = new KeyboardEvent(type, {key: key, bubbles: true});
  Object.defineProperty(event, "keyCode", {get: () => keyCode});
  document.dispatchEvent(event);
}
let right = true;
send("keydown", 68, "d");
window.korvnMotion = setInterval(() => {
  send("keyup", right ? 68 : 65, right ? "d" : "a");
  right = !right;
  send("keydown", right ? 68 : 65, right ? "d" : "a");
  send("keydown", 87, "w");
  setTimeout(() => send("keyup", 87, "w"), 300);
}, 700);"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return "http://127.0.0.1:%d/" % server.server_address[1]


def browser():
    options = webdriver.ChromeOptions()
    for argument in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=800,800",
                     "--user-data-dir=" + tempfile.mkdtemp(prefix="korvn-bench-")]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    return webdriver.Chrome(service=service, options=options), service


def descendants(pid):
    found, children = [], {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except OSError:
                pass
    waiting = [pid]
    while waiting:
        pid = waiting.pop()
        found.append(pid)
        waiting += children.get(pid, [])
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / os.sysconf("SC_CLK_TCK")


def measure(address, ready=None, script=None, settle=4):
    """The share of one core the browser takes over SECONDS on the page,
    from settle seconds after it is ready."""
    return measure_at_once([(address, ready, script)], settle)[0]


def measure_at_once(pages, settle=4):
    """The shares of one core of each page, as (address, ready, script),
    each in a browser of its own, over the same SECONDS."""
    opened = []
    try:
        for address, _, _ in pages:
            driver, service = browser()
            opened.append((driver, service))
            driver.get(address)
        time.sleep(2)
        for (driver, _), (address, ready, script) in zip(opened, pages):
            if "o r v" in driver.title and not driver.execute_script("return Module.calledRun"):
                raise SystemExit("the game did not start on " + address)
            if ready:
                ready(driver)
            if script:
                driver.execute_script(script)
        time.sleep(settle)  # past the browser's second compilation of the game
        before = [cpu_seconds(descendants(service.process.pid)) for _, service in opened]
        time.sleep(SECONDS)
        after = [cpu_seconds(descendants(service.process.pid)) for _, service in opened]
        return [100 * (a - b) / SECONDS for a, b in zip(after, before)]
    finally:
        for driver, _ in opened:
            driver.quit()


def into_play(driver):
    driver.execute_script(
        "const e = new KeyboardEvent('keydown', {key: ' ', bubbles: true});"
        "Object.defineProperty(e, 'keyCode', {get: () => 32}); document.dispatchEvent(e);"
        "const u = new KeyboardEvent('keyup', {key: ' ', bubbles: true});"
        "Object.defineProperty(u, 'keyCode', {get: () => 32}); document.dispatchEvent(u);")
    time.sleep(3)  # down onto the floor, and still


def main():
    floors = tempfile.mkdtemp(prefix="korvn-floors-")
    with open(os.path.join(floors, "index.html"), "w") as page:
        page.write(FLOOR_PAGE)
    game, floor = serve(FOLDER), serve(floors)
    runs = {"floor, nothing new": lambda: measure(floor),
            "floor, a new picture a frame": lambda: measure(floor + "?put"),
            "the game at rest in play": lambda: measure(game + "?mute", into_play),
            # Well past the menu's first frames and the sound's fetching.
            "the game in the main menu": lambda: measure(game + "?mute", settle=12),
            "the game in motion": lambda: measure(game + "?mute", into_play, MOTION)}
    best = {}
    together = []
    for round_ in range(ROUNDS):
        for name, run in runs.items():
            share = run()
            best[name] = min(best.get(name, share), share)
            print("round %d, %s: %.1f %% of a core" % (round_ + 1, name, share), flush=True)
        floor_share, game_share = measure_at_once([(floor + "?put", None, None),
                                                   (game + "?mute", into_play, MOTION)])
        together.append(game_share / floor_share)
        print("round %d, at once: the game in motion %.1f %%, the floor that puts a picture "
              "%.1f %% (%.2f x)" % (round_ + 1, game_share, floor_share, together[-1]), flush=True)
    rest, put = best["floor, nothing new"], best["floor, a new picture a frame"]
    print("Best of %d rounds of %g s:" % (ROUNDS, SECONDS))
    for name, share in best.items():
        floor_share = put if name == "the game in motion" else rest
        ratio = "" if name.startswith("floor") else \
            "  (%.2f x the floor %s)" % (share / floor_share,
                                         "that puts a picture" if floor_share is put else
                                         "that draws nothing")
        print("  %-32s %5.1f %%%s" % (name + ":", share, ratio))
    print("The game in motion and the floor that puts a picture at once, the median of the "
          "rounds' ratios: %.2f x" % statistics.median(together))


if __name__ == "__main__":
    main()
