#!/usr/bin/python3
"""The web page in a real browser: built with ./web.sh, served on 127.0.0.1
and played in headless Chromium with real keys and clicks, the canvas read
back pixel for pixel.

    webTest.py SOURCE_DIR BUILD_DIR --build    builds the page
    webTest.py SOURCE_DIR BUILD_DIR [TEST...]  plays it (every test, or those named)

The tests wait on the game, never on the clock: for what the canvas shows,
or for frames the game has played (the page counts them).

The game's facts (sizes, the panel's places, colours) and its file names
are read from src/shared, so that this test repeats none of them.
"""

import base64
import faulthandler
import functools
import http.server
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

SOURCE, BUILD = sys.argv[1], sys.argv[2]
DEADLINE = 60.0  # seconds; generous for a busy machine


# ---------------------------------------------------------------------------
# The game's facts and files, as src/shared states them


def shared(name):
    with open(os.path.join(SOURCE, "src", "shared", name)) as header:
        return header.read()


def fact_rect(name):
    found = re.search(r"constexpr Rect %s = \{(-?\d+), (-?\d+), (\d+), (\d+)\};" % name,
                      shared("Facts.h"))
    return tuple(int(value) for value in found.groups())


def fact_number(name):
    return int(re.search(r"constexpr int32_t %s = (\d+);" % name, shared("Facts.h")).group(1))


def fact_colour(name):
    found = re.search(r"constexpr Colour %s = \{(\d+), (\d+), (\d+)\};" % name,
                      shared("Facts.h"))
    return tuple(int(value) for value in found.groups()) + (255,)


def asset(name):
    return re.search(r'constexpr Asset %s\{"([^"]+)"\};' % name, shared("Assets.h")).group(1)


TILE = fact_number("tileSize")
FIGURE = fact_number("figureSize")
WINDOW = fact_number("windowSize")
FIRST_COLS = fact_number("firstCols")
LEVEL_BACKGROUND = fact_colour("levelBackground")
PANEL_POSITION = fact_rect("panelPosition")
PANEL_SOURCE = fact_rect("panelSource")
MODE_MARK_PLACE = fact_rect("modeMarkPlace")
COUNT_MARK_PLACE = fact_rect("countMarkPlace")
UPRIGHT_MARK = fact_rect("uprightMark")
UPSIDE_DOWN_MARK = fact_rect("upsideDownMark")
STARTUP_LINES = ["Initiating Game.", "_________________", "", "Display Created.",
                 "Input created.", "Character created.", "New Level created."]


# ---------------------------------------------------------------------------
# Pictures: a small PNG reader, and RGBA blocks to compare


class Picture:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        i = 4 * (y * self.width + x)
        return tuple(self.pixels[i:i + 4])

    def block(self, x, y, w, h):
        return [self.pixels[4 * ((y + row) * self.width + x):4 * ((y + row) * self.width + x + w)]
                for row in range(h)]


def read_png(path):
    with open(path, "rb") as png:
        data = png.read()
    position, compressed = 8, b""
    while position < len(data):
        length = int.from_bytes(data[position:position + 4], "big")
        kind, body = data[position + 4:position + 8], data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour = body[8], body[9]
        elif kind == b"IDAT":
            compressed += body
    assert depth == 8 and colour in (2, 6), path
    size = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(compressed), width * size
    previous, pixels, at = bytearray(stride), bytearray(), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            left = line[x - size] if x >= size else 0
            up, corner = previous[x], previous[x - size] if x >= size else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + ((left + up) >> 1)) & 255
            elif kind == 4:
                guess = left + up - corner
                best = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))[2]
                line[x] = (line[x] + best) & 255
        previous = line
        if size == 3:
            for x in range(width):
                pixels += line[3 * x:3 * x + 3] + b"\xff"
        else:
            pixels += line
    return Picture(width, height, bytes(pixels))


@functools.lru_cache(maxsize=None)
def data_picture(name):
    return read_png(os.path.join(SOURCE, "data", asset(name)))


# ---------------------------------------------------------------------------
# The page, served and opened


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(width, height, touch=False):
    options = webdriver.ChromeOptions()
    if touch:
        # A phone's or a tablet's screen, in CSS pixels, with touch.
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 3.0, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/156.0 Mobile Safari/537.36"})
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + tempfile.mkdtemp(prefix="korvn-chromium-"),
                     "--window-size=%d,%d" % (width, height)]:
        options.add_argument(argument)
    options.binary_location = "/usr/bin/chromium"
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def poll(done, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = done()
        if result:
            return result
        time.sleep(0.05)
    return done()


# As a browser does, the pads it has are told of once the page listens for
# them.
TOLD_ONCE_LISTENED = """
    const listen = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (kind, ...rest) {
      listen.call(this, kind, ...rest);
      if (this === window && kind === "gamepadconnected") {
        setTimeout(() => dispatchEvent(new Event("gamepadconnected")));
      }
    };"""
# A pad of the browser's standard mapping, standing in for the browser's
# own: what navigator.getGamepads answers, its timestamp grown at every
# change, as a browser's is.
STAND_IN_PAD = """
    const pad = {id: "A pad of the tests (STANDARD GAMEPAD)", index: 0, connected: true,
                 mapping: "standard", timestamp: 1, axes: [0, 0, 0, 0],
                 buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
    navigator.getGamepads = () => [pad];
    window.korvnPadButton = (number, down) => {
      pad.buttons[number] = {pressed: down, value: down ? 1 : 0};
      pad.timestamp += 1;
    };
    window.korvnPadAxis = (number, value) => {
      pad.axes[number] = value;
      pad.timestamp += 1;
    };""" + TOLD_ONCE_LISTENED
# The same pad, plugged in only when the test says (korvnPlugInPad), as a
# browser tells of a pad that came.
LATE_PAD = STAND_IN_PAD.replace(
    "navigator.getGamepads = () => [pad];", """let plugged = false;
    navigator.getGamepads = () => plugged ? [pad] : [];
    window.korvnPlugInPad = () => {
      plugged = true;
      const came = new Event("gamepadconnected");
      Object.defineProperty(came, "gamepad", {value: pad});
      dispatchEvent(came);
    };""").replace(TOLD_ONCE_LISTENED, "")
# A pad some drivers list half made: no axes, and no buttons.
HALF_MADE_PAD = """
    navigator.getGamepads = () => [{id: "A half-made pad", index: 0, connected: true,
                                    mapping: "", timestamp: 1, axes: null, buttons: null}];"""
HALF_MADE_PAD += TOLD_ONCE_LISTENED
PAD_SOUTH, PAD_EAST, PAD_LEFT_SHOULDER, PAD_RIGHT_SHOULDER, PAD_BACK, PAD_START = 0, 1, 4, 5, 8, 9
PAD_CROSS_LEFT = 14
PAD_STICK_X, PAD_AIM_X, PAD_AIM_Y = 0, 2, 3
CURSOR_WHITE = fact_colour("cursorColour")


# What the page does to its canvases, counted: the pictures put on them,
# and the pixels read back from them.
COUNT_CANVAS_WORK = """
    window.korvnCanvasWork = {puts: 0, reads: 0};
    const prototype = CanvasRenderingContext2D.prototype;
    for (const [name, counted] of [["putImageData", "puts"], ["getImageData", "reads"]]) {
      const work = prototype[name];
      prototype[name] = function (...parts) {
        window.korvnCanvasWork[counted] += 1;
        return work.apply(this, parts);
      };
    }"""


# What a browser or its server may lack that is not a name of its own: in
# an older browser a decoded frame's copy that takes no order of the bytes,
# and never reads the ask; a server without the page's pictures.
LACKING = {"ordered copies": """
for (const [name, kept] of [["copyTo", 1], ["allocationSize", 0]]) {
  const own = VideoFrame.prototype[name];
  VideoFrame.prototype[name] = function (...parts) {
    return own.apply(this, parts.slice(0, kept));
  };
}""", "the pictures": """
const fetchOwn = window.fetch;
window.fetch = (what, ...rest) => String(what).endsWith("pictures.data")
  ? Promise.resolve(new Response("", {status: 404})) : fetchOwn(what, ...rest);"""}


class Page:
    """One page of the game in its own browser window."""

    def __init__(self, address, width, height, pad=False, touch=False, missing=()):
        self.driver = browser(width, height, touch)
        self.console = []
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": COUNT_CANVAS_WORK})
        # What a browser or its server may lack, taken away before the page
        # begins.
        for name in missing:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": LACKING.get(name, "delete window.%s;" % name)})
        if pad:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
                "source": {"half made": HALF_MADE_PAD, "late": LATE_PAD}.get(pad, STAND_IN_PAD)})
        # Each line the page writes, with when it was written.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
            "window.korvnLines = []; const log = console.log;"
            "console.log = function (...parts) {"
            "  window.korvnLines.push([performance.now(), String(parts[0])]);"
            "  return log.apply(this, parts); };")})
        self.driver.get(address)

    def close(self):
        self.driver.quit()

    def read_console(self):
        self.console += self.driver.get_log("browser")
        return self.console

    def lines(self):
        """What the game wrote to standard output, a message a line."""
        found = []
        for entry in self.read_console():
            quoted = re.search(r'\d+:\d+ "(.*)"$', entry["message"])
            if entry["level"] == "INFO" and quoted:
                found.append(quoted.group(1))
        return found

    def errors(self):
        return [entry["message"] for entry in self.read_console() if entry["level"] == "SEVERE"]

    def canvas(self):
        data = self.driver.execute_script(
            "const c = document.getElementById('canvas');"
            "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let s = ''; for (let i = 0; i < d.length; i += 8192) {"
            "  s += String.fromCharCode.apply(null, d.subarray(i, i + 8192)); }"
            "return [c.width, c.height, btoa(s)];")
        return Picture(data[0], data[1], base64.b64decode(data[2]))

    def scale(self):
        return int(self.driver.execute_script(
            "return getComputedStyle(document.body).getPropertyValue('--scale') || 1"))

    def watch_the_floor(self):
        """From now on the page notes, at every frame the browser draws,
        how low in the view the floor lies (as floor_top reads it)."""
        self.driver.execute_script("""
            const [middle, tile, start, room] = arguments;
            const context = document.getElementById('canvas').getContext('2d');
            window.korvnLowestFloor = 0;
            function look() {
              const columns = [-2, -1, 0, 1, 2].map(
                k => context.getImageData(middle + tile * k, 0, 1, 600).data);
              for (let y = start; y < 600; ++y) {
                const solid = columns.every(c => c[4 * y] !== room[0] || c[4 * y + 1] !== room[1]
                                                 || c[4 * y + 2] !== room[2]);
                if (solid) {
                  window.korvnLowestFloor = Math.max(window.korvnLowestFloor, y);
                  break;
                }
              }
              requestAnimationFrame(look);
            }
            requestAnimationFrame(look);""", WINDOW // 2, TILE, WINDOW // 2 + FIGURE - 5,
            list(LEVEL_BACKGROUND))

    def lowest_floor(self):
        return self.driver.execute_script("return window.korvnLowestFloor")

    def frames_played(self):
        return self.driver.execute_script("return Module.framesPlayed || 0")

    def wait_frames(self, count):
        """Waits until the game has played count frames more than it had:
        the last of them began after everything sent before."""
        wanted = self.frames_played() + count
        return poll(lambda: self.frames_played() >= wanted)

    def hold_key_until(self, key, done):
        """Holds the key down until done() says so; what done() said."""
        ActionChains(self.driver).key_down(key).perform()
        seen = poll(done)
        ActionChains(self.driver).key_up(key).perform()
        return seen

    def pad_button(self, number, down):
        self.driver.execute_script("window.korvnPadButton(arguments[0], arguments[1])",
                                   number, down)

    def tap_pad(self, number):
        """The game reads the pad once a frame: each state is held for
        frames of its own."""
        self.pad_button(number, True)
        self.wait_frames(2)
        self.pad_button(number, False)
        self.wait_frames(2)

    def hold_pad_until(self, number, done):
        self.pad_button(number, True)
        seen = poll(done)
        self.pad_button(number, False)
        return seen

    def lean_until(self, axis, value, done):
        self.pad_axis(axis, value)
        seen = poll(done)
        self.pad_axis(axis, 0)
        return seen

    def pad_axis(self, number, value):
        self.driver.execute_script("window.korvnPadAxis(arguments[0], arguments[1])",
                                   number, value)

    def touch(self, kind, points):
        """Fingers on the screen, as (x, y) in CSS pixels by their ids."""
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind,
            "touchPoints": [{"x": x, "y": y, "id": finger} for finger, (x, y) in points.items()]})

    def rect_of(self, script):
        return self.driver.execute_script(
            "const r = (%s).getBoundingClientRect(); return [r.left, r.top, r.width, r.height];"
            % script)

    def control(self, name):
        """The on-screen control named so (by its label or its text)."""
        return ("[...document.querySelectorAll('button')].find(b => "
                "(b.getAttribute('aria-label') || b.textContent) === %r)" % name)

    def spy_on_touch_controls(self):
        """From now on the page notes each press and release of a touch
        control the game is given, with the frames played by then."""
        # The page's export binds itself anew at its first call: the spy
        # stays in its place whatever is put there.
        self.driver.execute_script("""
            window.korvnControlCalls = [];
            let control = Module._korvnTouchControl;
            const spy = (action, down) => {
              window.korvnControlCalls.push([action, down, Module.framesPlayed || 0]);
              return control(action, down);
            };
            Object.defineProperty(Module, "_korvnTouchControl", {
              get: () => spy, set: (bound) => { control = bound; }});""")

    def touch_control_calls(self):
        return self.driver.execute_script("return window.korvnControlCalls")

    def line(self, part):
        """The text of the line under the picture: its state or its help."""
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).textContent", part)

    def slide(self, start, end, steps=6):
        """A finger already down at start slides to end."""
        for step in range(1, steps + 1):
            share = step / steps
            self.touch("touchMove", {1: (start[0] + (end[0] - start[0]) * share,
                                         start[1] + (end[1] - start[1]) * share)})

    def centre_of_control(self, name):
        x, y, w, h = self.rect_of(self.control(name))
        return x + w / 2, y + h / 2

    def tap_control(self, name):
        self.touch("touchStart", {1: self.centre_of_control(name)})
        self.touch("touchEnd", {})

    def hold_control_until(self, name, done):
        self.touch("touchStart", {1: self.centre_of_control(name)})
        seen = poll(done)
        self.touch("touchEnd", {})
        return seen

    def on_canvas(self, x, y):
        """Where the canvas pixel (x, y) is on the screen."""
        left, top, width, _ = self.rect_of("document.getElementById('canvas')")
        share = width / WINDOW
        return left + (x + 0.5) * share, top + (y + 0.5) * share

    def tap_canvas(self, x, y):
        self.touch("touchStart", {1: self.on_canvas(x, y)})
        time.sleep(0.1)
        self.touch("touchEnd", {})
        time.sleep(0.1)

    def key(self, key, seconds=0.08):
        ActionChains(self.driver).key_down(key).pause(seconds).key_up(key).perform()

    def click(self, x, y):
        """A left click at the canvas pixel (x, y), wherever and however
        large the canvas is shown."""
        box = self.driver.execute_script(
            "const r = document.getElementById('canvas').getBoundingClientRect();"
            "return [r.left, r.top, r.width / document.getElementById('canvas').width];")
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(box[0] + (x + 0.5) * box[2]),
                                                int(box[1] + (y + 0.5) * box[2]))
        actions.pointer_action.pointer_down()
        actions.pointer_action.pause(0.1)
        actions.pointer_action.pointer_up()
        actions.perform()


# ---------------------------------------------------------------------------
# What the canvas shows


def fetched(page):
    """The names of the files the page has fetched, in turn."""
    return page.driver.execute_script(
        "return performance.getEntriesByType('resource').map((e) => e.name.split('/').pop())")


def shows_picture(shot, picture):
    for y in range(picture.height):
        for x in range(picture.width):
            colour = picture.at(x, y)
            if colour[3] == 255 and shot.at(x, y) != colour:
                return False
    return True


def shows_block(shot, x, y, picture, source):
    sx, sy, w, h = source
    return shot.block(x, y, w, h) == picture.block(sx, sy, w, h)


def panel_at(rect):
    return PANEL_POSITION[0] + rect[0], PANEL_POSITION[1] + rect[1]


def shows_panel(shot):
    """The panel as the first frame of play lays it: the panel's picture
    wherever it is opaque, the upright mark, and one of the count glyphs."""
    panel = data_picture("panelPicture")
    marks = [MODE_MARK_PLACE, COUNT_MARK_PLACE]
    for y in range(PANEL_SOURCE[3]):
        for x in range(PANEL_SOURCE[2]):
            in_mark = any(m[0] <= x < m[0] + m[2] and m[1] <= y < m[1] + m[3] for m in marks)
            colour = panel.at(x, y)
            if not in_mark and colour[3] == 255 and \
                    shot.at(PANEL_POSITION[0] + x, PANEL_POSITION[1] + y) != colour:
                return False
    return shows_mark(shot, UPRIGHT_MARK) and count_glyph(shot) is not None


def shows_mark(shot, mark):
    x, y = panel_at(MODE_MARK_PLACE)
    return shows_block(shot, x, y, data_picture("infoPicture"), mark)


def count_glyph(shot):
    """Where in the info picture the glyph shown at the count's place lies."""
    info = data_picture("infoPicture")
    x, y = panel_at(COUNT_MARK_PLACE)
    w, h = COUNT_MARK_PLACE[2], COUNT_MARK_PLACE[3]
    shown = shot.block(x, y, w, h)
    for gy in range(UPRIGHT_MARK[3], info.height - h + 1):
        for gx in range(0, info.width - w + 1, w):
            if info.block(gx, gy, w, h) == shown:
                return gx, gy
    return None


def solid_row(shot, y):
    """A row of the view that is solid across, as a floor is: no room and
    no coin spans five points a cell apart."""
    middle = WINDOW // 2
    return all(shot.at(middle + TILE * k, y) != LEVEL_BACKGROUND for k in range(-2, 3))


def floor_top(shot):
    """Where the floor under the figure begins, in the view, which the
    camera keeps on the figure: it lies lower the higher the figure is."""
    for y in range(WINDOW // 2 + FIGURE - 5, shot.height):
        if solid_row(shot, y):
            return y
    return None


def wall_gaps(shot):
    """The room between the figure's box and each wall, read on the row
    just above the floor. The figure is drawn at x 299 or 300 of the view
    (the camera is its place less 300, cut toward zero), so either gap can
    read one pixel off."""
    y = floor_top(shot) - 1
    middle = WINDOW // 2
    left = next((x for x in range(middle, -1, -1) if shot.at(x, y) != LEVEL_BACKGROUND), None)
    right = next((x for x in range(middle, shot.width) if shot.at(x, y) != LEVEL_BACKGROUND),
                 None)
    return {"left": None if left is None else middle - (left + 1),
            "right": None if right is None else right - (middle + FIGURE)}


def cursor_at(shot):
    """A place within the cell the pad's cursor frames, above the panel,
    near the cell's corner where no coin reaches; None while there is no
    cursor."""
    found = [(x, y) for y in range(0, PANEL_POSITION[1]) for x in range(0, shot.width)
             if shot.at(x, y) == CURSOR_WHITE]
    if not found:
        return None
    return min(x for x, _ in found) + 7, min(y for _, y in found) + 7


def steer_cursor(page, axis, index, low, high):
    """Leans the right stick along the axis until the cursor's place
    (cursor_at) is from low to high that way. The page itself lets go of the
    stick in the frame that drew the cursor past the nearer limit, so that
    however the page lags behind the test, the cursor stops within one
    frame's step of it. True when it got there."""
    at = cursor_at(page.canvas())
    if at is not None and low <= at[index] <= high:
        return True
    forward = at is None or at[index] < low
    page.driver.execute_script("""
        const [axis, lean, index, limit, forward, white, above] = arguments;
        const context = document.getElementById('canvas').getContext('2d');
        const before = Module.onFrameDrawn;
        function cursorPlace() {
          const width = context.canvas.width;
          const data = context.getImageData(0, 0, width, above).data;
          let left = Infinity, top = Infinity;
          for (let i = 0; i < data.length; i += 4) {
            if (data[i] === white[0] && data[i + 1] === white[1] && data[i + 2] === white[2]) {
              const x = (i / 4) % width, y = Math.floor(i / 4 / width);
              left = Math.min(left, x);
              top = Math.min(top, y);
            }
          }
          return left === Infinity ? null : [left + 7, top + 7];
        }
        window.korvnSteered = false;
        Module.onFrameDrawn = function () {
          if (before) before();
          const place = cursorPlace();
          if (place !== null && (forward ? place[index] >= limit : place[index] <= limit)) {
            window.korvnPadAxis(axis, 0);
            Module.onFrameDrawn = before;
            window.korvnSteered = true;
          }
        };
        window.korvnPadAxis(axis, lean);""", axis, 0.4 if forward else -0.4, index,
        low if forward else high, forward, list(CURSOR_WHITE), PANEL_POSITION[1])
    poll(lambda: page.driver.execute_script("return window.korvnSteered"))
    poll(lambda: cursor_resting(page))
    at = cursor_at(page.canvas())
    return at is not None and low <= at[index] <= high


def free_place_near(shot, x, y):
    """A place within 20 pixels of (x, y) with nothing but the room around
    it, 4 pixels each way."""
    for dy in range(-20, 21, 4):
        for dx in range(-20, 21, 4):
            if all(shot.at(x + dx + i, y + dy + j) == LEVEL_BACKGROUND
                   for i in range(-4, 5) for j in range(-4, 5)):
                return x + dx, y + dy
    raise AssertionError("no free place near (%d, %d)" % (x, y))


def cursor_resting(page):
    """The cursor in the same place before and after 100 ms of the game's
    time."""
    first = cursor_at(page.canvas())
    page.wait_frames(6)
    return first == cursor_at(page.canvas())


def settled(page):
    """The figure stands still on the floor: the same floor before and after
    100 ms of the game's time."""
    first = floor_top(page.canvas())
    page.wait_frames(6)
    return first is not None and first == floor_top(page.canvas()) and first <= WINDOW // 2 + FIGURE + 2


def at_wall(page, side):
    """The figure on the floor, at most a few pixels from the wall on that
    side."""
    shot = page.canvas()
    if floor_top(shot) is None:
        return False
    gap = wall_gaps(shot)[side]
    return gap is not None and -1 <= gap <= 5


# ---------------------------------------------------------------------------


class WebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sizes = {name: os.path.getsize(os.path.join(BUILD, name))
                 for name in ["index.html", "korvn.js", "korvn.wasm", "pictures.data", "icon.png",
                              "sounds.data"]}
        print("the page loads", sizes, "in all", sum(sizes.values()), "bytes")
        cls.sizes = sizes
        cls.server = serve(BUILD)
        cls.address = "http://127.0.0.1:%d/" % cls.server.server_address[1]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()

    # Headless Chromium's page is 143 pixels shorter than its window.
    def open(self, width=800, height=800, query="", pad=False, touch=False, errors=(),
             missing=()):
        """A page of the game, closed after the test, which fails on any
        error line the page writes but those expected."""
        page = Page(self.address + query, width, height, pad, touch, missing)
        self.addCleanup(page.close)
        self.addCleanup(lambda: self.assertEqual(
            [e for e in page.errors() if not any(expected in e for expected in errors)], []))
        return page

    def test_a_bad_speed_is_refused_on_the_page_where_the_picture_would_be(self):
        for value, shown in [("abc", "'abc'"), ("49", "'49'")]:
            page = self.open(query="?speed=" + value, errors=["korvn: --speed"])
            refusal = lambda: page.driver.execute_script(
                "const r = document.getElementById('refusal');"
                "return getComputedStyle(r).display !== 'none' ? r.textContent : null")
            self.assertTrue(poll(refusal), value)
            self.assertEqual(refusal(), "korvn: --speed takes a share of the game's speed from "
                             "50 to 100, not %s (see korvn --help)" % shown)
            self.assertEqual(page.driver.execute_script(
                "return getComputedStyle(document.getElementById('canvas')).display"), "none")

    def test_equals_held_runs_through_every_level_to_the_end_screen(self):
        page = self.open()
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.key(" ")
        self.assertTrue(poll(lambda: settled(page)))
        self.assertTrue(page.hold_key_until(
            "=", lambda: shows_picture(page.canvas(), data_picture("endScreenPicture"))))

    def test_a_pad_without_axes_or_buttons_is_left_out(self):
        page = self.open(pad="half made")
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.key(" ")
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "space plays")

    def test_a_frame_at_rest_is_not_put_again_and_no_frame_reads_a_canvas_back(self):
        page = self.open()
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.key(" ")
        self.assertTrue(poll(lambda: settled(page)))
        work = lambda: page.driver.execute_script("return window.korvnCanvasWork")
        resting = work()
        self.assertTrue(page.wait_frames(60))
        self.assertEqual(work(), resting, "a frame at rest drew")
        page.key(" ")
        self.assertTrue(poll(lambda: work()["puts"] > resting["puts"]),
                        "the turned level was not put")
        turned = work()
        self.assertEqual(turned["reads"], resting["reads"], "a frame read a canvas back")
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)))

    def test_the_page_is_small(self):
        self.assertLess(sum(self.sizes.values()), 2 * 1024 * 1024)

    def test_it_starts_with_the_desktops_lines_and_main_menu(self):
        page = self.open()
        menu = data_picture("mainMenuPicture")
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), menu)))
        # From the page's request to the game's last start-up line, after
        # which its first frame shows the menu.
        lines = page.driver.execute_script("return window.korvnLines")
        built = next(when for when, text in lines if text == STARTUP_LINES[-1])
        print("from the page's request to the game built: %d ms" % built)
        self.assertEqual(page.driver.title, "k o r v ' n")
        self.assertEqual(page.lines()[:len(STARTUP_LINES)], STARTUP_LINES)
        self.assertEqual(page.scale(), 1)
        # The sounds come after the menu, unpacked into data/ as the desktop
        # has them, byte for byte, each decoded by the browser.
        self.assertTrue(poll(lambda: page.driver.execute_script("return Module.soundsArrived")),
                        "the sounds did not come")
        self.assertIn("sounds.data", fetched(page))
        for name in sorted(os.listdir(os.path.join(SOURCE, "data"))):
            if name.endswith(".wav"):
                path = "/data/" + name
                page_bytes = page.driver.execute_script(
                    "const bytes = FS.readFile(arguments[0]); let text = '';"
                    "for (let at = 0; at < bytes.length; at += 4096)"
                    "  text += String.fromCharCode(...bytes.subarray(at, at + 4096));"
                    "return btoa(text);", path)
                with open(os.path.join(SOURCE, "data", name), "rb") as wav:
                    self.assertEqual(base64.b64decode(page_bytes), wav.read(), name)
                self.assertTrue(page.driver.execute_script(
                    "return Module.preloadedAudios[arguments[0]] instanceof Audio", path), name)
        # The game has taken them, and found every one playable.
        self.assertTrue(page.wait_frames(10))
        self.assertEqual([entry["message"] for entry in page.read_console()
                          if "Sound file" in entry["message"]], [])

    def test_a_browser_without_an_image_decoder_or_a_copy_that_turns_shows_every_picture(self):
        # Without ImageDecoder the page reads bitmaps back from a canvas;
        # where the decoder's copy cannot put the pixels red first, the game
        # turns them.
        for missing in ["ImageDecoder", "ordered copies"]:
            with self.subTest(missing=missing):
                page = self.open(missing=[missing])
                self.assertTrue(poll(lambda: shows_picture(page.canvas(),
                                                           data_picture("mainMenuPicture"))))
                page.key(" ")
                self.assertTrue(poll(lambda: shows_panel(page.canvas())),
                                "the panel of the first frame")
                self.assertTrue(poll(lambda: settled(page)), "the figure on the floor's tiles")
                page.key("\ue00c")  # Escape
                self.assertTrue(poll(lambda: shows_picture(page.canvas(),
                                                           data_picture("pauseMenuPicture"))))

    def test_a_page_whose_pictures_cannot_be_fetched_says_so_and_does_not_start(self):
        page = self.open(missing=["the pictures"])
        state = lambda: page.driver.execute_script(
            "return document.getElementById('state').textContent")
        self.assertTrue(poll(lambda: state().startswith("The game could not")), state())
        self.assertEqual(state(), "The game could not be loaded: reload the page to try again.")
        self.assertFalse(page.driver.execute_script("return Module.calledRun"))

    def test_the_page_mutes_and_slows_as_the_game_does(self):
        page = self.open(query="?mute&speed=60")
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        self.assertEqual(page.lines()[:len(STARTUP_LINES)], STARTUP_LINES)
        # Every play is recorded, in the page's memory.
        self.assertEqual(page.driver.execute_script("return Module.arguments"),
                         ["--mute", "--speed", "60", "--record", "/korvn-play.korvnrec"])
        page.wait_frames(30)
        self.assertEqual([name for name in fetched(page) if name.startswith("sounds")], [],
                         "a muted page fetched its sounds")

    def test_play_walks_jumps_and_turns_as_on_the_desktop(self):
        page = self.open()
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.key(" ")
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "the panel of the first frame")
        # Down onto the floor, then against each wall in turn.
        self.assertTrue(poll(lambda: settled(page)))
        self.assertTrue(page.hold_key_until("d", lambda: at_wall(page, "right")))
        self.assertTrue(poll(lambda: settled(page)))
        gaps = wall_gaps(page.canvas())
        print("against the right wall:", gaps)
        self.assertTrue(gaps["right"] is not None and -1 <= gaps["right"] <= 5, gaps)
        self.assertTrue(page.hold_key_until("a", lambda: at_wall(page, "left")))
        self.assertTrue(poll(lambda: settled(page)))
        gaps = wall_gaps(page.canvas())
        print("against the left wall:", gaps)
        self.assertTrue(gaps["left"] is not None and -1 <= gaps["left"] <= 5, gaps)
        # A held jump rises over a cell and comes back down, watched by the
        # page itself at every frame the browser draws.
        standing = floor_top(page.canvas())
        page.watch_the_floor()
        page.hold_key_until("w", lambda: page.lowest_floor() - standing > TILE)
        highest = page.lowest_floor() - standing
        print("a held jump rose", highest, "pixels")
        self.assertGreater(highest, TILE, "the jump's rise")
        self.assertTrue(poll(lambda: settled(page) and floor_top(page.canvas()) == standing))
        # Turned upside down, the mode mark says so.
        page.key(" ")
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)))
        page.key(" ")
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPRIGHT_MARK)))

    def clicks_build_the_tile_under_the_pointer(self, width, height, scale):
        page = self.open(width, height)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        self.assertEqual(page.scale(), scale)
        page.key(" ")
        self.assertTrue(poll(lambda: settled(page)))
        # The cell two cells right of the figure's, one above the floor's.
        x = WINDOW // 2 + 2 * TILE + TILE // 2
        y = floor_top(page.canvas()) - TILE // 2
        shot = page.canvas()
        self.assertEqual(shot.at(x, y), LEVEL_BACKGROUND)
        page.click(x, y)
        self.assertTrue(poll(lambda: page.canvas().at(x, y) != LEVEL_BACKGROUND),
                        "no tile at (%d, %d)" % (x, y))
        # Near a corner of the cell left of it, where no coin reaches.
        self.assertEqual(page.canvas().at(x - TILE - 20, y - 20), LEVEL_BACKGROUND,
                         "the cell left of it")

    def test_a_click_builds_the_tile_under_the_pointer_at_scale_1(self):
        self.clicks_build_the_tile_under_the_pointer(800, 800, 1)

    def test_a_click_builds_the_tile_under_the_pointer_at_scale_2(self):
        self.clicks_build_the_tile_under_the_pointer(1400, 1400, 2)

    def test_a_1080_line_window_is_filled_to_its_height(self):
        # Scale 1 would leave almost half the height unused: the picture
        # fills it, between whole scales, and clicks still build under the
        # pointer.
        page = self.open(1920, 1080 + 143)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        room = page.driver.execute_script(
            "return innerHeight - document.getElementById('bar').offsetHeight")
        _, _, _, height = page.rect_of("document.getElementById('canvas')")
        print("the picture is %.0f of the room's %d pixels" % (height, room))
        self.assertGreaterEqual(height, 0.9 * room)
        self.assertEqual(page.rect_of("document.getElementById('widened')"),
                         page.rect_of("document.getElementById('canvas')"))
        page.key(" ")
        self.assertTrue(poll(lambda: settled(page)))
        x = WINDOW // 2 + 2 * TILE + TILE // 2
        y = floor_top(page.canvas()) - TILE // 2
        self.assertEqual(page.canvas().at(x, y), LEVEL_BACKGROUND)
        page.click(x, y)
        self.assertTrue(poll(lambda: page.canvas().at(x, y) != LEVEL_BACKGROUND),
                        "no tile at (%d, %d)" % (x, y))

    def test_a_window_too_small_for_the_picture_shows_it_from_its_top_and_left(self):
        # Whole at scale 1, and what does not fit is reached by scrolling,
        # not pushed out beyond the window's top and left.
        page = self.open(560, 500)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        left, top, width, height = page.rect_of("document.getElementById('canvas')")
        self.assertEqual((left, top, width, height), (0, 0, WINDOW, WINDOW))
        _, bar_top, _, bar_height = page.rect_of("document.getElementById('bar')")
        self.assertLessEqual(round(bar_top + bar_height), page.driver.execute_script(
            "return document.documentElement.scrollHeight"))

    def test_a_held_key_turns_the_level_once_and_a_flood_leaves_no_backlog(self):
        page = self.open()
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.key(" ")
        self.assertTrue(poll(lambda: settled(page)))
        # Space held down: the browser repeats its press; the level turns once.
        space = {"key": " ", "code": "Space", "windowsVirtualKeyCode": 32, "text": " "}
        page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(space, type="keyDown"))
        for _ in range(5):
            time.sleep(0.05)
            page.driver.execute_cdp_cmd("Input.dispatchKeyEvent",
                                        dict(space, type="keyDown", autoRepeat=True))
        page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(space, type="keyUp"))
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)))
        self.assertTrue(page.wait_frames(30))
        self.assertTrue(shows_mark(page.canvas(), UPSIDE_DOWN_MARK), "turned again by a repeat")
        # 6000 key events at once, of a key the game does not use: one a
        # frame they would keep the game behind for a minute and a half.
        turned = UPRIGHT_MARK if shows_mark(page.canvas(), UPSIDE_DOWN_MARK) else UPSIDE_DOWN_MARK
        page.driver.execute_script("""
            function send(type) {
              const event = new KeyboardEvent(type, {key: "q", code: "KeyQ"});
              Object.defineProperty(event, "keyCode", {get: () => 81});
              document.dispatchEvent(event);
            }
            for (let i = 0; i < 3000; ++i) { send("keydown"); send("keyup"); }""")
        page.key(" ")
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), turned)), "the space after the flood")

    def test_a_pad_alone_plays_the_game(self):
        page = self.open(pad=True)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.tap_pad(PAD_SOUTH)
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "south plays")
        self.assertTrue(poll(lambda: settled(page)))
        # The stick against the right wall, the cross against the left one.
        self.assertTrue(page.lean_until(PAD_STICK_X, 0.9, lambda: at_wall(page, "right")))
        self.assertTrue(poll(lambda: settled(page)))
        gaps = wall_gaps(page.canvas())
        self.assertTrue(gaps["right"] is not None and -1 <= gaps["right"] <= 5, gaps)
        self.assertTrue(page.hold_pad_until(PAD_CROSS_LEFT, lambda: at_wall(page, "left")))
        self.assertTrue(poll(lambda: settled(page)))
        gaps = wall_gaps(page.canvas())
        self.assertTrue(gaps["left"] is not None and -1 <= gaps["left"] <= 5, gaps)
        # South held jumps over a cell.
        standing = floor_top(page.canvas())
        page.watch_the_floor()
        page.hold_pad_until(PAD_SOUTH, lambda: page.lowest_floor() - standing > TILE)
        self.assertGreater(page.lowest_floor() - standing, TILE, "the jump's rise")
        self.assertTrue(poll(lambda: settled(page)))
        # The cursor, leant on gently, to the right and up, then a tile built
        # there and removed.
        self.assertTrue(steer_cursor(page, PAD_AIM_X, 0, 420, 520), cursor_at(page.canvas()))
        self.assertTrue(steer_cursor(page, PAD_AIM_Y, 1, 140, 240), cursor_at(page.canvas()))
        x, y = cursor_at(page.canvas())
        self.assertEqual(page.canvas().at(x, y), LEVEL_BACKGROUND, (x, y))
        page.tap_pad(PAD_RIGHT_SHOULDER)
        self.assertTrue(poll(lambda: page.canvas().at(x, y) != LEVEL_BACKGROUND), "built")
        page.tap_pad(PAD_LEFT_SHOULDER)
        self.assertTrue(poll(lambda: page.canvas().at(x, y) == LEVEL_BACKGROUND), "removed")
        # East turns the level; start pauses and plays on.
        page.tap_pad(PAD_EAST)
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)))
        page.tap_pad(PAD_START)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(),
                                                   data_picture("pauseMenuPicture"))))
        page.tap_pad(PAD_START)
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)))

    CONTROLS = ["walk left", "walk right", "jump", "turn the level", "pause", "remove tiles"]

    def fits_the_screen(self, page, width, height):
        """The picture whole on the screen, and every control there and as
        large as a finger needs."""
        x, y, w, h = page.rect_of("document.getElementById('canvas')")
        self.assertTrue(x >= 0 and y >= 0 and x + w <= width + 0.5 and y + h <= height + 0.5,
                        (x, y, w, h))
        print("the picture at %dx%d is %.0f CSS pixels square" % (width, height, w))
        for name in self.CONTROLS:
            cx, cy, cw, ch = page.rect_of(page.control(name))
            self.assertTrue(cx >= 0 and cy >= 0 and cx + cw <= width and cy + ch <= height,
                            (name, cx, cy, cw, ch))
            self.assertGreaterEqual(min(cw, ch), 44, name)
        return w

    def test_a_phone_plays_by_touch(self):
        page = self.open(390, 844, touch=True)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        self.assertGreaterEqual(self.fits_the_screen(page, 390, 844), 380)
        self.assertEqual(page.driver.execute_script(
            "return document.getElementById('remove').getAttribute('aria-pressed')"), "false")
        # A tap on the menu plays.
        page.tap_canvas(300, 300)
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "a tap on the menu")
        self.assertTrue(poll(lambda: settled(page)))
        self.assertTrue(page.hold_control_until("walk right", lambda: at_wall(page, "right")))
        self.assertTrue(poll(lambda: settled(page)))
        gaps = wall_gaps(page.canvas())
        self.assertTrue(gaps["right"] is not None and -1 <= gaps["right"] <= 5, gaps)
        self.assertTrue(page.hold_control_until("walk left", lambda: at_wall(page, "left")))
        self.assertTrue(poll(lambda: settled(page)))
        gaps = wall_gaps(page.canvas())
        self.assertTrue(gaps["left"] is not None and -1 <= gaps["left"] <= 5, gaps)
        standing = floor_top(page.canvas())
        page.watch_the_floor()
        page.hold_control_until("jump", lambda: page.lowest_floor() - standing > TILE)
        self.assertGreater(page.lowest_floor() - standing, TILE, "the jump's rise")
        self.assertTrue(poll(lambda: settled(page)))
        # A tap builds where the finger is; with "remove tiles" on it removes.
        # The cell two right of the figure's may hold a coin here: the finger
        # goes to a place in it that shows the room.
        x, y = free_place_near(page.canvas(), WINDOW // 2 + 2 * TILE + TILE // 2,
                               floor_top(page.canvas()) - TILE // 2)
        page.tap_canvas(x, y)
        self.assertTrue(poll(lambda: page.canvas().at(x, y) != LEVEL_BACKGROUND), "built")
        page.touch("touchStart", {1: page.centre_of_control("remove tiles")})
        page.touch("touchEnd", {})
        self.assertEqual(page.driver.execute_script(
            "return document.getElementById('remove').getAttribute('aria-pressed')"), "true")
        page.tap_canvas(x, y)
        self.assertTrue(poll(lambda: page.canvas().at(x, y) == LEVEL_BACKGROUND), "removed")
        page.tap_control("turn the level")
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)))
        page.tap_control("pause")
        self.assertTrue(poll(lambda: shows_picture(page.canvas(),
                                                   data_picture("pauseMenuPicture"))))
        page.tap_canvas(300, 300)
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)), "played on")
        # Nothing of the page moved under the fingers.
        self.assertEqual(page.driver.execute_script("return [scrollX, scrollY]"), [0, 0])
        # Turned on its side, the page fits the picture and the controls again.
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True})
        self.assertTrue(poll(lambda: page.driver.execute_script(
            "return document.body.classList.contains('landscape')")))
        self.fits_the_screen(page, 844, 390)

    def test_a_phone_page_can_be_zoomed_and_the_game_keeps_its_touches(self):
        page = self.open(390, 844, touch=True)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        viewport = page.driver.execute_script(
            "return document.querySelector('meta[name=viewport]').content")
        self.assertNotIn("user-scalable", viewport)
        self.assertNotIn("maximum-scale", viewport)
        for element in ["document.getElementById('canvas')", page.control("jump")]:
            self.assertEqual(page.driver.execute_script(
                "return getComputedStyle(%s).touchAction" % element), "none", element)
        # Pinched open on the line under the picture, the page grows (a page
        # that forbade zooming would stay as it is).
        x, y, w, h = page.rect_of("document.getElementById('bar')")
        page.driver.execute_cdp_cmd("Input.synthesizePinchGesture", {
            "x": x + w / 2, "y": y + h / 2, "scaleFactor": 2.0})
        self.assertTrue(poll(lambda: page.driver.execute_script(
            "return visualViewport.scale") > 1.2))
        # A tap on the picture, where the zoomed page shows it, still plays.
        left, top, scale = page.driver.execute_script(
            "return [visualViewport.offsetLeft, visualViewport.offsetTop, visualViewport.scale]")
        cx, cy, cw, ch = page.rect_of("document.getElementById('canvas')")
        visible = ((max(cx, left) + min(cx + cw, left + 390 / scale)) / 2,
                   (max(cy, top) + min(cy + ch, top + 844 / scale)) / 2)
        tap = ((visible[0] - left) * scale, (visible[1] - top) * scale)
        page.touch("touchStart", {1: tap})
        page.touch("touchEnd", {})
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "a tap on the menu")

    def test_a_tablet_on_its_side_plays_with_two_fingers_at_once(self):
        page = self.open(1024, 768, touch=True)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        self.assertGreaterEqual(self.fits_the_screen(page, 1024, 768), 600)
        page.tap_canvas(300, 300)
        self.assertTrue(poll(lambda: settled(page)))
        # Walking right and jumping together, each held by a finger of its own.
        start = wall_gaps(page.canvas())
        standing = floor_top(page.canvas())
        page.watch_the_floor()
        walk = page.centre_of_control("walk right")
        page.touch("touchStart", {1: walk})
        page.touch("touchStart", {1: walk, 2: page.centre_of_control("jump")})
        poll(lambda: page.lowest_floor() - standing > TILE)
        page.touch("touchMove", {1: walk})

        def walked_on():
            shot = page.canvas()
            if floor_top(shot) is None:
                return False
            gap = wall_gaps(shot)["left"]
            return gap is None or gap > start["left"] + 2 * TILE

        poll(walked_on)
        page.touch("touchEnd", {})
        self.assertGreater(page.lowest_floor() - standing, TILE, "the jump's rise")
        self.assertTrue(poll(lambda: settled(page)))
        walked = wall_gaps(page.canvas())["left"]
        self.assertTrue(walked is None or walked > start["left"] + 2 * TILE,
                        "the walk while jumping: %s to %s" % (start["left"], walked))

    def test_a_thumb_rolls_between_the_walk_buttons_and_slides_onto_jump(self):
        page = self.open(390, 844, touch=True)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.tap_canvas(300, 300)
        self.assertTrue(poll(lambda: settled(page)))
        self.assertIn("\u25c0 \u25b6 walk", page.line("help"))
        page.spy_on_touch_controls()
        left, right = page.centre_of_control("walk left"), page.centre_of_control("walk right")
        walk_left, walk_right, jump = 0, 1, 2
        # Down on the left walk until the figure has walked, then rolled
        # onto the right one and held there until it reaches the wall.
        start = wall_gaps(page.canvas())["left"]
        page.touch("touchStart", {1: left})
        self.assertTrue(poll(lambda: wall_gaps(page.canvas())["left"] != start), "walked left")
        page.slide(left, right)
        self.assertTrue(poll(lambda: at_wall(page, "right")), "walked right")
        page.touch("touchEnd", {})
        calls = page.touch_control_calls()
        self.assertEqual([call[:2] for call in calls],
                         [[walk_left, 1], [walk_left, 0], [walk_right, 1], [walk_right, 0]])
        self.assertEqual(calls[1][2], calls[2][2], "a frame without a walk between")
        # A finger that lands on the picture (upside down, where it builds
        # nothing) and slides onto jump jumps.
        page.tap_control("turn the level")
        self.assertTrue(poll(lambda: shows_mark(page.canvas(), UPSIDE_DOWN_MARK)))
        self.assertTrue(poll(lambda: settled(page)))
        standing = floor_top(page.canvas())
        page.watch_the_floor()
        on_picture = page.on_canvas(WINDOW // 2, 60)
        page.touch("touchStart", {1: on_picture})
        page.slide(on_picture, page.centre_of_control("jump"))
        poll(lambda: page.lowest_floor() - standing > TILE)
        page.touch("touchEnd", {})
        self.assertGreater(page.lowest_floor() - standing, TILE, "the jump's rise")
        self.assertEqual([call[:2] for call in page.touch_control_calls()[-2:]],
                         [[jump, 1], [jump, 0]])

    def thumbs_reach(self, page, width, height, walk_side):
        """The controls at the lower corners, walking on walk_side, jump on
        the other side from turn and far from it."""
        self.fits_the_screen(page, width, height)
        rects = {name: page.rect_of(page.control(name)) for name in self.CONTROLS}
        for name, (x, y, w, h) in rects.items():
            self.assertGreater(y + h / 2, height / 2, (name, width, height))
        ground = max(y + h for x, y, w, h in rects.values())
        self.assertGreaterEqual(ground, height - 40, (width, height))
        walk_x = rects["walk left"][0] + rects["walk left"][2] / 2
        self.assertEqual(walk_x < width / 2, walk_side == "left", (width, height, walk_side))
        # Jump and turn on opposite sides, at least a thumb's width apart.
        (jx, jy, jw, jh), (tx, ty, tw, th) = rects["jump"], rects["turn the level"]
        self.assertNotEqual(jx + jw / 2 < width / 2, tx + tw / 2 < width / 2)
        apart = max(jx - (tx + tw), tx - (jx + jw))
        print("jump and turn %.0f CSS px apart at %dx%d" % (apart, width, height))
        self.assertGreaterEqual(apart, 60)
        corner = min(rects["walk left"][0], rects["jump"][0], width - (rects["walk right"][0] + rects["walk right"][2]),
                     width - (rects["jump"][0] + rects["jump"][2]))
        self.assertLessEqual(corner, 40, (width, height))

    def test_the_controls_sit_where_the_thumbs_rest_for_either_hand(self):
        page = self.open(390, 844, touch=True)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        self.thumbs_reach(page, 390, 844, "left")
        # In portrait the picture is at the top, clear of the controls.
        _, top, _, size = page.rect_of("document.getElementById('canvas')")
        _, turn_top, _, _ = page.rect_of(page.control("turn the level"))
        self.assertLessEqual(top, 10)
        self.assertLessEqual(top + size, turn_top)
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True})
        self.assertTrue(poll(lambda: page.driver.execute_script(
            "return document.body.classList.contains('landscape')")))
        self.thumbs_reach(page, 844, 390, "left")
        left_handed = self.open(390, 844, query="?hand=left", touch=True)
        self.assertTrue(poll(lambda: shows_picture(left_handed.canvas(),
                                                   data_picture("mainMenuPicture"))))
        self.thumbs_reach(left_handed, 390, 844, "right")

    def test_a_pad_that_comes_late_plays_names_its_buttons_and_cannot_close_the_page(self):
        page = self.open(pad="late")
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        self.assertIn("w jumps", page.line("help"))
        # Half a minute of the page's own clock in the menu, then the pad.
        shown_at = page.driver.execute_script("return performance.now()")
        self.assertTrue(poll(lambda: page.driver.execute_script("return performance.now()")
                             - shown_at >= 30000, DEADLINE + 30))
        page.driver.execute_script("window.korvnPlugInPad()")
        # The game takes the pad up at its next frame; a button already held
        # then is no press.
        page.wait_frames(2)
        page.tap_pad(PAD_SOUTH)
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "south plays")
        self.assertTrue(poll(lambda: "south (A) jumps" in page.line("help")), page.line("help"))
        self.assertTrue(poll(lambda: page.line("state").startswith("Upright, ")),
                        page.line("state"))
        self.assertTrue(poll(lambda: page.driver.execute_script(
            "return document.body.classList.contains('pad-played')")))
        # Back in a menu asks the page to close, which a page a player
        # opened cannot: it says so.
        page.tap_pad(PAD_START)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(),
                                                   data_picture("pauseMenuPicture"))))
        self.assertEqual(page.line("state"), "Paused: press south (A) or start to play on.")
        page.tap_pad(PAD_BACK)
        self.assertTrue(poll(lambda: "cannot close itself" in page.line("state")),
                        page.line("state"))
        page.key(" ")
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "space plays on")
        self.assertTrue(poll(lambda: "w jumps" in page.line("help")), page.line("help"))

    HIDE_THE_PAGE = """
        Object.defineProperty(document, "hidden", {get: () => true, configurable: true});
        Object.defineProperty(document, "visibilityState", {get: () => "hidden",
                                                            configurable: true});
        document.dispatchEvent(new Event("visibilitychange"));"""
    SHOW_THE_PAGE = """
        delete document.hidden;
        delete document.visibilityState;
        document.dispatchEvent(new Event("visibilitychange"));"""

    def test_a_play_saved_on_the_page_replays_on_the_desktop_to_its_end(self):
        page = self.open()
        folder = tempfile.mkdtemp(prefix="korvn-saved-")
        page.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        page.key(" ")
        self.assertTrue(poll(lambda: settled(page)))
        page.hold_key_until("d", lambda: page.wait_frames(20))
        page.click(420, 250)
        page.key("w")
        page.key(" ")
        self.assertTrue(page.wait_frames(10))
        page.driver.execute_script("document.getElementById('save').click()")
        saved = poll(lambda: [name for name in os.listdir(folder) if name.endswith(".korvnrec")])
        self.assertTrue(saved, os.listdir(folder))
        path = os.path.join(folder, saved[0])
        self.assertTrue(poll(lambda: os.path.getsize(path) > 0))
        # The desktop build beside the page's.
        replay = subprocess.run([os.path.join(os.path.dirname(BUILD), "korvn"), "--replay", path,
                                 "--summary-only"], cwd=SOURCE, capture_output=True, text=True,
                                timeout=300)
        print(replay.stdout)
        self.assertEqual(replay.returncode, 0, replay.stderr)
        self.assertIn("frames; the game ends as it did when recorded\n", replay.stdout)
        self.assertIn("  level 1, 12 x 15 ", replay.stdout)

    def test_a_desktop_play_watched_on_the_page_ends_as_it_did_however_fast(self):
        page = self.open()
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        kept = os.path.join(SOURCE, "tests", "recordings", "level-won.korvnrec")
        page.driver.find_element("id", "playFile").send_keys(kept)
        self.assertTrue(poll(lambda: "?watch" in page.driver.current_url))
        self.assertTrue(poll(lambda: page.driver.execute_script(
            "return document.body.classList.contains('watching') && Module.framesPlayed > 0")))
        # The replay is shown, with its controls.
        self.assertGreater(page.rect_of("document.getElementById('canvas')")[2], 0)
        self.assertGreater(page.rect_of(page.control("faster"))[2], 0)
        for _ in range(3):
            page.driver.execute_script(
                "[...document.querySelectorAll('button')].find("
                "b => b.textContent === 'faster').click()")
        shown = lambda: page.driver.execute_script(
            "return document.body.classList.contains('judged') && "
            "document.getElementById('verdict').textContent")
        text = poll(shown)
        self.assertTrue(text)
        self.assertTrue(poll(lambda: "levels cleared" in shown()), shown())
        text = shown()
        print(text)
        self.assertGreater(page.rect_of("document.getElementById('verdict')")[3], 0)
        self.assertIn(": 2402 frames; the game ends as it did when recorded\n", text)
        self.assertRegex(text, r"levels cleared +1\n")
        # The desktop sums the same play up alike, line for line after the
        # name of the file.
        desktop = subprocess.run([os.path.join(os.path.dirname(BUILD), "korvn"), "--replay",
                                  kept, "--summary-only"], cwd=SOURCE, capture_output=True,
                                 text=True, timeout=300)
        self.assertEqual(desktop.returncode, 0, desktop.stderr)
        after_the_name = lambda out: out[out.index(" (rules ", out.index("Summary of ")):]
        self.assertEqual(after_the_name(text), after_the_name(desktop.stdout))

    def test_a_hidden_or_unfocused_page_pauses_unless_told_not_to(self):
        page = self.open()
        self.assertTrue(poll(lambda: shows_picture(page.canvas(), data_picture("mainMenuPicture"))))
        self.assertEqual(page.driver.execute_script(
            "return document.getElementById('state').getAttribute('role')"), "status")
        page.key(" ")
        self.assertTrue(poll(lambda: settled(page)))
        page.driver.execute_script(self.HIDE_THE_PAGE)
        self.assertTrue(poll(lambda: shows_picture(page.canvas(),
                                                   data_picture("pauseMenuPicture"))), "hidden")
        self.assertEqual(page.line("state"), "Paused: press space to play on.")
        page.driver.execute_script(self.SHOW_THE_PAGE)
        page.key(" ")
        self.assertTrue(poll(lambda: shows_panel(page.canvas())), "played on")
        self.assertTrue(poll(lambda: settled(page)))
        page.driver.execute_script("dispatchEvent(new Event('blur'))")
        self.assertTrue(poll(lambda: shows_picture(page.canvas(),
                                                   data_picture("pauseMenuPicture"))), "blurred")
        # With ?nofocuspause the game plays on, hidden, frame after frame.
        playing_on = self.open(query="?nofocuspause")
        self.assertTrue(poll(lambda: shows_picture(playing_on.canvas(),
                                                   data_picture("mainMenuPicture"))))
        playing_on.key(" ")
        self.assertTrue(poll(lambda: settled(playing_on)))
        playing_on.driver.execute_script(self.HIDE_THE_PAGE)
        playing_on.driver.execute_script("dispatchEvent(new Event('blur'))")
        self.assertTrue(playing_on.wait_frames(8))
        self.assertTrue(shows_panel(playing_on.canvas()))
        self.assertFalse(shows_picture(playing_on.canvas(), data_picture("pauseMenuPicture")))



def build():
    """Builds the page with ./web.sh, as a player would."""
    environment = dict(os.environ, KORVN_WEB_BUILD_DIR=BUILD)
    started = time.monotonic()
    built = subprocess.run([os.path.join(SOURCE, "web.sh")], env=environment,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(built.stdout)
    print("built in %.1f s" % (time.monotonic() - started))
    return built.returncode


if __name__ == "__main__":
    # A test that hangs says where, before ctest's deadline ends it.
    faulthandler.dump_traceback_later(560)
    if sys.argv[3:] == ["--build"]:
        sys.exit(build())
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
