// The page around the game: the picture fitted to the browser's window,
// full screen, the sound let go at the first gesture, a line that says what
// the picture shows and how the device in hand plays, and on a touch screen
// controls whose touches enter the game's actions.
"use strict";

// The game's code is fetched and compiled from the page's first line, beside
// the rest of the page's start, where korvn.js would ask for it only once
// it has run. Compiled as it arrives where the browser can; from its bytes
// where it cannot, or where the server does not call it application/wasm.
function compileTheGame() {
  const fromBytes = () => fetch("korvn.wasm")
    .then((response) => response.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes));
  if (typeof WebAssembly.compileStreaming !== "function") {
    return fromBytes();
  }
  return WebAssembly.compileStreaming(fetch("korvn.wasm")).catch(fromBytes);
}
const compiledGame = compileTheGame();

// The pictures likewise, from pictures.data (web/packPictures.py): the
// browser decodes them as soon as they come, away from the page's own work.
// The game starts once each is decoded, or found undecodable (which the
// game then says as it reads it); null when they could not be fetched.
const decodedPictures = fetch("pictures.data")
  .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(response.status)))
  .then((packed) => decodeThePictures(new Uint8Array(packed)))
  .catch(() => null);

const canvas = document.getElementById("canvas");
// The picture covers its canvas whole. Told so before the game's SDL asks
// for the canvas, the browser does not draw the page under it at every
// frame (the canvas is black until the game's first frame).
canvas.getContext("2d", {alpha: false});
const state = document.getElementById("state");
const help = document.getElementById("help");
const bar = document.getElementById("bar");
const pictureSize = 600;
const query = new URLSearchParams(location.search);

// A touch screen's page, unless it has a mouse as well; the first touch
// makes any page one.
let touchScreen = matchMedia("(pointer: coarse)").matches;

// The controls sit in two clusters at the screen's lower corners, where
// the thumbs rest: walking (with the turn above it, a thumb's width away)
// under one thumb, jumping (with pause and remove tiles) under the other,
// so that jump and turn lie on opposite sides. ?hand=left swaps the sides.
const clusterWidth = 2 * 76 + 8;
const clusterHeight = 56 + 56 + 76;
const edge = 12;
const controlsWidth = clusterWidth + 2 * edge;
const controlsHeight = clusterHeight + 2 * edge;
document.body.classList.toggle("left-handed", query.get("hand") === "left");

// The picture at the largest whole scale that fits the room, unless that
// leaves more than a third of its height unused: then as tall as the room
// allows, between whole scales. Where even scale 1 does not fit, the
// largest share of it that does.
function scaleToFit(width, height) {
  const fits = Math.min(width, height) / pictureSize;
  if (fits < 1) {
    return Math.max(fits, 0.1);
  }
  const whole = Math.floor(fits);
  return height - whole * pictureSize > height / 3 ? fits : whole;
}

// The browser shows the game's canvas sharp where each picture pixel is a
// whole number of the screen's pixels. Between those it would make blocks
// of uneven widths: there the page shows a copy of the picture widened to
// the whole number above, and the browser reduces that smoothly, softening
// each block's edge by a screen pixel at most. The game's own canvas lies
// over it, unseen, and takes the clicks and taps.
const widened = document.getElementById("widened");
const widenedContext = widened.getContext("2d", {alpha: false});
let widening = 0;  // none

// The work, run once as the browser next paints, however often it is asked
// for before then.
function atTheNextPaint(work) {
  let asked = false;
  return () => {
    if (!asked) {
      asked = true;
      requestAnimationFrame(() => {
        asked = false;
        work();
      });
    }
  };
}

// What the game drew is copied once, when the browser next paints: the game
// says when it drew (Module.onFrameDrawn).
const copyWhatWasDrawn = atTheNextPaint(() => {
  widenedContext.imageSmoothingEnabled = false;
  widenedContext.drawImage(canvas, 0, 0, widened.width, widened.height);
});
function askForACopy() {
  if (widening > 0) {
    copyWhatWasDrawn();
  }
}

function showWidened(screenPixels) {
  const whole = Math.abs(screenPixels - Math.round(screenPixels)) < 1e-6;
  widening = whole ? 0 : Math.ceil(screenPixels);
  document.body.classList.toggle("widened", widening > 0);
  if (widening > 0 && widened.width !== pictureSize * widening) {
    widened.width = widened.height = pictureSize * widening;
  }
  askForACopy();
}

function show(scale) {
  document.body.style.setProperty("--scale", scale);
  document.body.style.setProperty("--size", pictureSize * scale + "px");
  showWidened(scale * devicePixelRatio);
}

function fitForTheDesktop() {
  const room = document.fullscreenElement ? 0 : bar.offsetHeight;
  show(Math.max(1, scaleToFit(innerWidth, innerHeight - room)));
}

// The picture above the controls in portrait, between them in landscape;
// under them when giving them their own room would leave the picture under
// two thirds of what it could have.
function fitForTouch() {
  const landscape = innerWidth > innerHeight;
  document.body.classList.toggle("landscape", landscape);
  const width = innerWidth;
  const height = innerHeight - bar.offsetHeight;
  const besides = landscape
    ? scaleToFit(width - 2 * controlsWidth, height)
    : scaleToFit(width, height - controlsHeight);
  const alone = scaleToFit(width, height);
  const overlay = besides < (2 / 3) * alone;
  document.body.classList.toggle("overlay", overlay);
  show(overlay ? alone : besides);
}

function fit() {
  document.body.classList.toggle("touch", touchScreen);
  if (touchScreen) {
    fitForTouch();
  } else {
    fitForTheDesktop();
  }
}
// The line's text changes in bursts as the game starts (its status, then
// the help): the page is fitted to them once, as the browser next paints,
// rather than laid out again at every change.
const fitSoon = atTheNextPaint(fit);
addEventListener("resize", fit);
document.addEventListener("fullscreenchange", fit);

document.getElementById("fullscreen").addEventListener("click", () => {
  document.documentElement.requestFullscreen();
  canvas.focus();
});

// Browsers hold sound until the player first presses a key, clicks or
// touches: the game's audio is let go then.
const audioContexts = [];
const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
if (NativeAudioContext) {
  window.AudioContext = function (...options) {
    const context = new NativeAudioContext(...options);
    audioContexts.push(context);
    return context;
  };
  window.AudioContext.prototype = NativeAudioContext.prototype;
}
function letSoundGo() {
  for (const context of audioContexts) {
    if (context.state === "suspended") {
      context.resume();
    }
  }
}
for (const kind of ["keydown", "mousedown", "touchstart", "pointerdown"]) {
  addEventListener(kind, letSoundGo, true);
}
// A pad's buttons are no such gesture: until one, a sound the game plays
// is refused, and stays unheard rather than an error.
const play = HTMLMediaElement.prototype.play;
HTMLMediaElement.prototype.play = function () {
  const playing = play.call(this);
  if (playing) {
    playing.catch(() => {});
  }
  return playing;
};
// A page that asks the browser for its gamepads, or listens for them, has
// the browser poll them all the while (a thread of the browser's, about 1 %
// of a core here): the price of taking up a pad that comes at any time. The
// game asks only once the browser has said a pad came. The page starts
// listening once the main menu is on the screen, since the browser starts
// its pad service as it does (milliseconds, up to twenty) and then tells of
// the pads it already has.
function gamepadCame() {
  window.korvnGamepadsCame = true;
}
let listeningForPads = false;
function listenForPads() {
  for (const kind of ["gamepadconnected", "gamepaddisconnected"]) {
    addEventListener(kind, gamepadCame);
  }
}
// F11 stays the browser's own: the game never sees it. Chromium and Safari
// call "=" key 187, which the browser's SDL knows no key for; Firefox calls
// it 61, as SDL does.
const equalsKeyCode = 61;
for (const kind of ["keydown", "keyup"]) {
  addEventListener(kind, (event) => {
    if (event.key === "F11") {
      event.stopImmediatePropagation();
    } else if (event.keyCode === 187) {
      Object.defineProperty(event, "keyCode", {get: () => equalsKeyCode});
    }
  }, true);
}

// A pad the browser lists without axes or buttons (some drivers report one
// half made) would stop the browser's SDL at its first look: it is left out.
if (navigator.getGamepads) {
  const browserGamepads = navigator.getGamepads.bind(navigator);
  navigator.getGamepads = () => Array.from(browserGamepads() || [], (pad) =>
    pad && pad.axes && pad.buttons && typeof pad.axes.length === "number" &&
    typeof pad.buttons.length === "number" ? pad : undefined);
}

// ---------------------------------------------------------------------------
// Touch: the controls and a finger on the picture enter the game's actions,
// as its keys and a pad's buttons do; the game decides what each does (on a
// menu, a finger on the picture plays).

// The game's actions, by its numbers.
const actions = {"walk left": 0, "walk right": 1, "jump": 2, "turn": 3, "pause": 4};
let gameReady = false;

function touchControl(action, down) {
  if (gameReady) {
    Module._korvnTouchControl(action, down ? 1 : 0);
  }
}

// Where on the picture a finger is, in the picture's own pixels.
function touchPicture(event, down) {
  if (!gameReady) {
    return;
  }
  const box = canvas.getBoundingClientRect();
  const x = Math.floor((event.clientX - box.left) * pictureSize / box.width);
  const y = Math.floor((event.clientY - box.top) * pictureSize / box.height);
  const remove = removeTiles.getAttribute("aria-pressed") === "true";
  Module._korvnTouchPicture(x, y, down ? 1 : 0, remove ? 1 : 0);
}

const removeTiles = document.getElementById("remove");

// Where a tap took effect, for a moment.
function markAt(event) {
  const mark = document.createElement("div");
  mark.className = "mark";
  mark.style.left = event.clientX + "px";
  mark.style.top = event.clientY + "px";
  document.body.appendChild(mark);
  mark.addEventListener("animationend", () => mark.remove());
}

// Each finger is followed wherever it goes, whatever it first touched: a
// control is held while any finger is on it, so a thumb rolls from one
// walk to the other, and a finger that slides onto a control presses it.
// The picture is touched only by a finger that lands on it, one at a time,
// and let go when that finger slides off it; "remove tiles" switches only
// when a finger lands on it.
const fingers = new Map();  // pointer: the control or the picture it holds, or null
const heldBy = new Map();  // control: how many fingers hold it

// A finger that holds a control keeps it over the narrow gaps between
// controls: a thumb rolling from one walk to the other never lets go.
const slop = 12;

function near(control, x, y) {
  const box = control.getBoundingClientRect();
  return x >= box.left - slop && x <= box.right + slop && y >= box.top - slop &&
         y <= box.bottom + slop;
}

function controlAt(x, y, held) {
  const element = document.elementFromPoint(x, y);
  const control = element && element.closest("[data-action]");
  if (control && control.closest(".controls")) {
    return control;
  }
  return held && held !== canvas && near(held, x, y) ? held : null;
}

function hold(control, down) {
  const count = (heldBy.get(control) || 0) + (down ? 1 : -1);
  heldBy.set(control, count);
  if (count === (down ? 1 : 0)) {
    touchControl(actions[control.dataset.action], down);
    control.classList.toggle("held", down);
  }
}

function letGo(held, event) {
  if (held === canvas) {
    touchPicture(event, false);
  } else if (held) {
    hold(held, false);
  }
}

function pictureHeld() {
  return [...fingers.values()].includes(canvas);
}

document.addEventListener("pointerdown", (event) => {
  if (event.pointerType === "mouse") {
    return;
  }
  const onPicture = event.target === canvas && !pictureHeld();
  const control = onPicture ? null : controlAt(event.clientX, event.clientY);
  if (event.target === removeTiles) {
    const on = removeTiles.getAttribute("aria-pressed") !== "true";
    removeTiles.setAttribute("aria-pressed", on ? "true" : "false");
  }
  if (onPicture || control || event.target === removeTiles) {
    event.preventDefault();
  }
  fingers.set(event.pointerId, onPicture ? canvas : control);
  if (onPicture) {
    markAt(event);
    touchPicture(event, true);
  } else if (control) {
    hold(control, true);
  }
});

document.addEventListener("pointermove", (event) => {
  if (!fingers.has(event.pointerId)) {
    return;
  }
  const held = fingers.get(event.pointerId);
  if (held === canvas && document.elementFromPoint(event.clientX, event.clientY) === canvas) {
    touchPicture(event, true);
    return;
  }
  const control = controlAt(event.clientX, event.clientY, held);
  if (control !== held) {
    letGo(held, event);
    fingers.set(event.pointerId, control);
    if (control) {
      hold(control, true);
    }
  }
});

for (const kind of ["pointerup", "pointercancel"]) {
  document.addEventListener(kind, (event) => {
    if (fingers.has(event.pointerId)) {
      letGo(fingers.get(event.pointerId), event);
      fingers.delete(event.pointerId);
    }
  });
}

// The browser's SDL would take a touch for a click of its own, and the
// browser would make mouse events of it: the touch is the page's alone. A
// touchcancel cannot be cancelled.
for (const kind of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
  canvas.addEventListener(kind, (event) => {
    if (event.cancelable) {
      event.preventDefault();
    }
    event.stopImmediatePropagation();
  }, {capture: true, passive: false});
}
addEventListener("touchstart", () => {
  document.body.classList.remove("pad-played");
  if (!touchScreen) {
    touchScreen = true;
    fit();
    device = "touch";
    showHelp();
  }
}, {capture: true, passive: true});
document.addEventListener("contextmenu", (event) => {
  if (touchScreen) {
    event.preventDefault();
  }
});

// ---------------------------------------------------------------------------
// The line under the picture: what the picture shows, in a live region that
// a screen reader reads out as it changes, and the inputs of the device last
// used (the game names its keys and pad buttons as its controls bind them).

let device = touchScreen ? "touch" : "keys";
let shown = {screen: "main menu", upsideDown: false, coins: 0};
const controlsInWords = {
  keys: "a and d walk, w jumps, space turns the level, escape pauses, the mouse builds and " +
        "its right button removes",
  pad: "the left stick or the cross walks, south (A) jumps, east (B) turns the level, " +
       "start pauses, the right stick moves a cursor, RB builds there, LB removes",
  touch: "\u25c0 \u25b6 walk, jump jumps, turn turns the level, pause pauses; tap the " +
         "level to build, with \u201cremove tiles\u201d to take away",
};
const howToPlay = {
  keys: "press space",
  pad: "press south (A) or start",
  touch: "tap the picture",
};
const coinRule = "Coins are taken only upside down; turning upright brings them all back.";

// Keys are named as the game names them (a, not A): each device's words
// follow its name.
const deviceNames = {keys: "Keys", pad: "Pad", touch: "Touch"};

function whatIsShown() {
  const coins = shown.coins === 1 ? "1 coin left" : shown.coins + " coins left";
  switch (shown.screen) {
    case "play":
      return (shown.upsideDown ? "Upside down, " : "Upright, ") + coins + ".";
    case "pause":
      return "Paused: " + howToPlay[device] + " to play on.";
    case "end screen":
      return "The end, every level cleared: " + howToPlay[device] + " to play on.";
    default:
      return "Main menu: " + howToPlay[device] + " to play.";
  }
}

function showState(text) {
  if (state.textContent !== text) {
    state.textContent = text;
  }
}

// What the page says when the game's code or its pictures did not come.
function showThatItCannotLoad() {
  showState("The game could not be loaded: reload the page to try again.");
}

function showHelp() {
  if (document.body.classList.contains("refused")) {
    return;
  }
  showState(whatIsShown());
  const text = deviceNames[device] + ": " + controlsInWords[device] + ". " + coinRule;
  if (help.textContent !== text) {
    help.textContent = text;
    fitSoon();
  }
}

fit();

// index.html?mute plays without sound, as korvn --mute does,
// ?speed=PERCENT a slower game, as korvn --speed PERCENT does, and
// ?nofocuspause plays on when the page is hidden or loses the focus, as
// korvn --no-focus-pause does.
const gameArguments = query.has("mute") ? ["--mute"] : [];
if (query.has("speed")) {
  gameArguments.push("--speed", query.get("speed"));
}
if (query.has("nofocuspause")) {
  gameArguments.push("--no-focus-pause");
}

// Every play is recorded as it goes, in the desktop's own format, in the
// page's memory alone: "save this play" downloads it, whole as if it ended
// then. "Watch a play" (or a file dropped on the page) keeps the file it
// opens in the browser's storage and opens the page again as ?watch, which
// replays it in real time, as korvn --replay does, and shows the verdict
// and the summary the desktop prints; ?showinput shows the input with it.
const playPath = "/korvn-play.korvnrec";
const watchedPath = "/korvn-watched.korvnrec";
const watching = query.has("watch");
if (watching) {
  gameArguments.splice(0, gameArguments.length, "--replay", watchedPath);
  if (query.has("mute")) {
    gameArguments.push("--mute");
  }
  if (query.has("showinput")) {
    gameArguments.push("--show-input");
  }
} else {
  gameArguments.push("--record", playPath);
}
document.body.classList.toggle("watching", watching);

function theStore() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open("korvn", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("plays");
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
  });
}

async function keepToWatch(bytes) {
  const store = await theStore();
  await new Promise((resolve, reject) => {
    const keeping = store.transaction("plays", "readwrite");
    keeping.objectStore("plays").put(bytes, "watched");
    keeping.oncomplete = resolve;
    keeping.onerror = () => reject(keeping.error);
  });
}

async function theWatchedPlay() {
  const store = await theStore();
  return new Promise((resolve, reject) => {
    const reading = store.transaction("plays").objectStore("plays").get("watched");
    reading.onsuccess = () => resolve(reading.result);
    reading.onerror = () => reject(reading.error);
  });
}

function watchQuery(showInput) {
  return "?watch" + (query.has("mute") ? "&mute" : "") + (showInput ? "&showinput" : "");
}

async function watchThePlay(file) {
  await keepToWatch(new Uint8Array(await file.arrayBuffer()));
  location.search = watchQuery(document.getElementById("showInput").checked);
}

function saveThePlay() {
  const at = Module._korvnSaveThePlay();
  const size = Module._korvnSavedPlaySize();
  if (size === 0) {
    return;
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([Module.HEAPU8.slice(at, at + size)],
                                           {type: "application/octet-stream"}));
  const now = new Date().toISOString().slice(0, 19).replace(/[-:]/g, "").replace("T", "-");
  link.download = "korvn-" + now + ".korvnrec";
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

const playFile = document.getElementById("playFile");
document.getElementById("save").addEventListener("click", () => {
  saveThePlay();
  canvas.focus();
});
document.getElementById("watch").addEventListener("click", () => playFile.click());
playFile.addEventListener("change", () => {
  if (playFile.files.length > 0) {
    watchThePlay(playFile.files[0]);
  }
});
addEventListener("dragover", (event) => event.preventDefault());
addEventListener("drop", (event) => {
  event.preventDefault();
  if (event.dataTransfer.files.length > 0) {
    watchThePlay(event.dataTransfer.files[0]);
  }
});

// The watching buttons press the keys a replay is watched with: space, the
// right arrow, down, up and n, by their places in the game's table.
for (const button of document.querySelectorAll("[data-key]")) {
  button.addEventListener("click", () => {
    Module._korvnPressKey(Number(button.dataset.key));
    canvas.focus();
  });
}
const showInput = document.getElementById("showInput");
showInput.checked = query.has("showinput");
showInput.addEventListener("change", () => {
  location.search = watchQuery(showInput.checked);
});
document.getElementById("play").addEventListener("click", () => {
  location.search = query.has("mute") ? "?mute" : "";
});

// The replay's verdict and the summary after it, over the picture.
const verdict = document.getElementById("verdict");
function takeOutputLine(text) {
  console.log(text);
  const judged = document.body.classList.contains("judged");
  if (watching && (judged || /^Replayed .*: (\d+ frames|stopped|the game went)/.test(text))) {
    verdict.textContent += text + "\n";
    document.body.classList.add("judged");
  }
}
// What the game refuses before its first frame (a bad ?speed=, say) is
// shown where the picture would be, in its own words.
function showRefusal(text) {
  document.getElementById("refusal").textContent = text;
  document.body.classList.add("refused");
  state.textContent = "The game cannot start with this address.";
  help.textContent = "";
}

function takeErrorLine(text) {
  if (text.startsWith("WARNING: copying canvas data")) {
    console.warn(text);
    return;
  }
  console.error(text);
  if (!Module.framesPlayed && text.startsWith("korvn: ")) {
    showRefusal(text);
  }
}

// The sounds come once the main menu is shown (the menu waits for none of
// them), and not at all with ?mute. sounds.data holds each WAV file with its
// samples as the differences between neighbours, low bytes before high
// bytes (web/packSounds.py): made whole again, each goes into data/ as the
// desktop has it, and the browser decodes it. All decoded, the game can
// take them.
let soundsFetched = false;
function fetchTheSounds() {
  if (soundsFetched || query.has("mute")) {
    return;
  }
  soundsFetched = true;
  fetch("sounds.data")
    .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject()))
    .then((packed) => unpackTheSounds(new Uint8Array(packed)))
    .catch(() => console.log("The sounds could not be fetched: the game plays in silence."));
}

function unpackTheSounds(bytes) {
  const packing = unpacked(bytes);
  let waiting = packing.listing.length;
  const decoded = () => {
    waiting -= 1;
    if (waiting === 0) {
      Module.soundsArrived = true;
    }
  };
  let at = packing.at;
  for (const sound of packing.listing) {
    const wav = wholeWav(bytes, at, sound);
    at += wav.length;
    Module.FS_createPreloadedFile("/data", sound.name, wav, true, false, decoded, decoded);
  }
}

// The WAV file of one sound, from where it starts in sounds.data.
function wholeWav(bytes, at, sound) {
  const wav = new Uint8Array(sound.head + 2 * sound.samples + sound.tail);
  wav.set(bytes.subarray(at, at + sound.head));
  const low = at + sound.head;
  const high = low + sound.samples;
  let sample = 0;
  for (let i = 0; i < sound.samples; i++) {
    sample = (sample + (bytes[low + i] | (bytes[high + i] << 8))) & 0xffff;
    wav[sound.head + 2 * i] = sample & 0xff;
    wav[sound.head + 2 * i + 1] = sample >> 8;
  }
  const tail = high + sound.samples;
  wav.set(bytes.subarray(tail, tail + sound.tail), sound.head + 2 * sound.samples);
  return wav;
}

// What one of the page's packed files lists (web/packing.py), and where
// the first listed file's bytes begin.
function unpacked(bytes) {
  const length = new DataView(bytes.buffer, bytes.byteOffset).getUint32(0, true);
  const listing = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
  return {listing: listing, at: 4 + length};
}

// Each picture's file and what the browser decoded of it, or null where it
// could not.
async function decodeThePictures(bytes) {
  const packing = unpacked(bytes);
  let at = packing.at;
  const files = packing.listing.map((file) => {
    at += file.size;
    return {name: file.name, bytes: bytes.subarray(at - file.size, at)};
  });
  const pictures = await Promise.all(
    files.map((file) => decodePicture(file.bytes).catch(() => null)));
  return files.map((file, i) => ({name: file.name, bytes: file.bytes, picture: pictures[i]}));
}

// Into the game's data/ before it starts: each picture's file (the game
// checks its header), and the pixels it takes as it reads the picture.
function putThePicturesInPlace() {
  Module.addRunDependency("the pictures");
  decodedPictures.then((pictures) => {
    if (pictures === null) {
      showThatItCannotLoad();
      return;
    }
    Module.FS_createPath("/", "data", true, true);
    for (const file of pictures) {
      Module.FS_createDataFile("/data", file.name, file.bytes, true, false);
      if (file.picture) {
        Module.korvnPictures["/data/" + file.name] = file.picture;
      }
    }
    Module.removeRunDependency("the pictures");
  });
}

// A play to watch goes among the game's files too.
function putTheWatchedPlayInPlace() {
  Module.addRunDependency("the watched play");
  theWatchedPlay().then((bytes) => {
    if (bytes) {
      Module.FS_createDataFile("/", watchedPath.slice(1), bytes, true, false);
    }
  }).finally(() => Module.removeRunDependency("the watched play"));
}

// The byte orders of a pixel the game takes, in the order of its own list.
const layouts = ["RGBA", "BGRA", "RGBX", "BGRX"];

// The frame's pixels, red first where the browser's copy can be asked for
// an order (one that cannot never reads the ask), else as decoded. Says the
// layout copied.
async function copyRedFirst(frame, pixels, layout) {
  const redFirst = layout & ~1;  // the same alpha
  let asked = false;
  const options = {get format() {
    asked = true;
    return layouts[redFirst];
  }};
  try {
    frame.allocationSize(options);
    if (asked) {
      await frame.copyTo(pixels, options);
      return redFirst;
    }
  } catch (error) {
    // a copy this browser cannot turn: as decoded, then
  }
  await frame.copyTo(pixels);
  return layout;
}

// The pixels themselves where the browser has an image decoder: exact, as
// the file has them, red first or perhaps blue first, and perhaps without
// alpha (the game puts them in order as it copies them). Elsewhere a
// bitmap, which the game's copy draws into a canvas and reads back: partly
// see-through pixels then come back a little off, through the canvas's
// premultiplied alpha.
async function decodePicture(bytes) {
  const straight = {premultiplyAlpha: "none", colorSpaceConversion: "none"};
  if (typeof ImageDecoder === "function") {
    const decoder = new ImageDecoder({data: bytes, type: "image/png", ...straight});
    const frame = (await decoder.decode()).image;
    try {
      const width = frame.displayWidth;
      const height = frame.displayHeight;
      const layout = layouts.indexOf(frame.format);
      if (layout >= 0 && frame.allocationSize() === width * height * 4) {
        const pixels = new Uint8Array(width * height * 4);
        const copied = await copyRedFirst(frame, pixels, layout);
        return {width: width, height: height, pixels: pixels, layout: copied};
      }
    } finally {
      frame.close();
      decoder.close();
    }
  }
  const bitmap = await createImageBitmap(new Blob([bytes], {type: "image/png"}), straight);
  return {width: bitmap.width, height: bitmap.height, bitmap: bitmap};
}

var Module = {
  canvas: canvas,
  instantiateWasm: (imports, receive) => {
    compiledGame
      .then((compiled) => WebAssembly.instantiate(compiled, imports)
        .then((instance) => receive(instance, compiled)))
      .catch((reason) => {
        console.error("The game's code could not be loaded: " + reason);
        showThatItCannotLoad();
      });
    return {};
  },
  korvnPictures: {},
  arguments: gameArguments,
  print: takeOutputLine,
  // The browser's SDL notes once that it copies a drawn picture back for
  // the game to read (the panel, which the game draws its marks into).
  printErr: takeErrorLine,
  // How far the page has loaded. Once nothing is left to wait for, the game
  // starts at once: asked to show its status then, the runtime would first
  // wait a turn of the page's loop to show "Running...". The help comes with
  // the first frame.
  setStatus: (text) => {
    if (!document.body.classList.contains("refused")) {
      state.textContent = text;
      fitSoon();
    }
  },
  monitorRunDependencies: (left) => {
    if (left === 0) {
      delete Module.setStatus;
    }
  },
  preRun: watching ? [putThePicturesInPlace, putTheWatchedPlayInPlace] : [putThePicturesInPlace],
  onRuntimeInitialized: () => {
    gameReady = true;
    canvas.focus();
  },
  onFrameDrawn: () => {
    askForACopy();
    if (!listeningForPads) {
      listeningForPads = true;
      requestAnimationFrame(() => setTimeout(listenForPads));
    }
  },
  // What the game shows, and which device it heard last.
  onShown: (screen, upsideDown, coins) => {
    shown = {screen: screen, upsideDown: upsideDown, coins: coins};
    showHelp();
    fetchTheSounds();
  },
  onDeviceInUse: (name) => {
    device = name;
    document.body.classList.toggle("pad-played", name === "pad");
    showHelp();
  },
  onControlsNamed: (keys, pad) => {
    controlsInWords.keys = keys;
    controlsInWords.pad = pad;
    showHelp();
  },
  // A pad's back button in a menu: a page may close only a window a script
  // opened; elsewhere it says how to leave.
  onLeave: () => {
    window.close();
    setTimeout(() => {
      if (!window.closed) {
        showState("A page cannot close itself: close its tab or window to leave.");
      }
    }, 100);
  },
};
