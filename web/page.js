// The page around the game: the picture fitted to the browser's window,
// full screen, the sound let go at the first gesture, and on a touch screen
// controls whose touches enter the game's actions.
"use strict";

const canvas = document.getElementById("canvas");
const status = document.getElementById("status");
const bar = document.getElementById("bar");
const pictureSize = 600;

// A touch screen's page, unless it has a mouse as well; the first touch
// makes any page one.
let touchScreen = matchMedia("(pointer: coarse)").matches;
// The game says whether a menu is shown: the page listens for pads there.
let inMenu = true;

const controlSize = 72;
const gap = 8;
// Two controls and the gaps beside and between them.
const controlsWidth = 2 * controlSize + 3 * gap;
// Two rows of controls, the lower one lower, and the gaps around them.
const controlsHeight = controlSize + 48 + 3 * gap;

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
const widenedContext = widened.getContext("2d");
let widening = 0;  // none
let copyAsked = false;

// What the game drew is copied once, when the browser next paints: the game
// says when it drew (Module.onFrameDrawn).
function copyWhatWasDrawn() {
  copyAsked = false;
  widenedContext.imageSmoothingEnabled = false;
  widenedContext.drawImage(canvas, 0, 0, widened.width, widened.height);
}
function askForACopy() {
  if (widening > 0 && !copyAsked) {
    copyAsked = true;
    requestAnimationFrame(copyWhatWasDrawn);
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

// Controls below the picture in portrait, beside it in landscape; over it
// when giving them their own room would leave the picture under two thirds
// of what it could have.
function fitForTouch() {
  const line = bar.offsetHeight;
  const width = innerWidth;
  const height = innerHeight - line;
  const landscape = width > height;
  const besides = landscape
    ? scaleToFit(width - 2 * controlsWidth, height)
    : scaleToFit(width, height - controlsHeight);
  const alone = scaleToFit(width, height);
  const overlay = besides < (2 / 3) * alone;
  document.body.classList.toggle("landscape", landscape);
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
// the browser poll them for it all the while, a cost of its own. The game
// asks only once one came; the page listens in a menu, where a pad is
// taken up, for ten seconds after the menu comes, the page is seen again
// or the player presses a key, clicks or touches there.
const listeningSeconds = 10;
let listening = false;
let listeningUntil = 0;
function gamepadCame() {
  window.korvnGamepadsCame = true;
}
function listenForGamepads(listen) {
  if (listen !== listening) {
    for (const kind of ["gamepadconnected", "gamepaddisconnected"]) {
      if (listen) {
        addEventListener(kind, gamepadCame);
      } else {
        removeEventListener(kind, gamepadCame);
      }
    }
    listening = listen;
  }
}
function listenAWhile() {
  if (!inMenu || document.hidden) {
    return;
  }
  listenForGamepads(true);
  const started = performance.now();
  listeningUntil = started + listeningSeconds * 1000;
  setTimeout(() => {
    if (performance.now() >= listeningUntil) {
      listenForGamepads(false);
    }
  }, listeningSeconds * 1000 + 10);
}
for (const kind of ["keydown", "mousedown", "touchstart", "focus"]) {
  addEventListener(kind, listenAWhile, true);
}
document.addEventListener("visibilitychange", listenAWhile);
listenAWhile();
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

// Held while any finger is on it; a finger that slides off lets go.
function holdWhileTouched(button, action) {
  const fingers = new Set();
  button.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    button.releasePointerCapture(event.pointerId);
    if (fingers.size === 0) {
      touchControl(action, true);
      button.classList.add("held");
    }
    fingers.add(event.pointerId);
  });
  const letGo = (event) => {
    if (fingers.delete(event.pointerId) && fingers.size === 0) {
      touchControl(action, false);
      button.classList.remove("held");
    }
  };
  for (const kind of ["pointerup", "pointercancel", "pointerleave"]) {
    button.addEventListener(kind, letGo);
  }
}

for (const button of document.querySelectorAll("[data-action]")) {
  holdWhileTouched(button, actions[button.dataset.action]);
}

const removeTiles = document.getElementById("remove");
removeTiles.addEventListener("pointerdown", (event) => {
  event.preventDefault();
  const on = removeTiles.getAttribute("aria-pressed") !== "true";
  removeTiles.setAttribute("aria-pressed", on ? "true" : "false");
});

// Where a tap took effect, for a moment.
function markAt(event) {
  const mark = document.createElement("div");
  mark.className = "mark";
  mark.style.left = event.clientX + "px";
  mark.style.top = event.clientY + "px";
  document.body.appendChild(mark);
  mark.addEventListener("animationend", () => mark.remove());
}

let finger = null;  // the pointer of the finger on the picture
canvas.addEventListener("pointerdown", (event) => {
  if (event.pointerType === "mouse" || finger !== null) {
    return;
  }
  event.preventDefault();
  finger = event.pointerId;
  markAt(event);
  touchPicture(event, true);
});
canvas.addEventListener("pointermove", (event) => {
  if (event.pointerId === finger) {
    touchPicture(event, true);
  }
});
for (const kind of ["pointerup", "pointercancel"]) {
  canvas.addEventListener(kind, (event) => {
    if (event.pointerId === finger) {
      touchPicture(event, false);
      finger = null;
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
  if (!touchScreen) {
    touchScreen = true;
    fit();
    showHelp();
  }
}, {capture: true, passive: true});
document.addEventListener("contextmenu", (event) => {
  if (touchScreen) {
    event.preventDefault();
  }
});

function showHelp() {
  status.textContent = touchScreen
    ? "\u25c0 \u25b6 walk; tap the level to build, with \u201cremove tiles\u201d to take away"
    : "a and d walk, w jumps, space turns the world, the mouse builds (the right button " +
      "removes), Escape pauses; a gamepad plays too";
}

fit();

// index.html?mute plays without sound, as korvn --mute does, and
// ?speed=PERCENT a slower game, as korvn --speed PERCENT does.
const query = new URLSearchParams(location.search);
const gameArguments = query.has("mute") ? ["--mute"] : [];
if (query.has("speed")) {
  gameArguments.push("--speed", query.get("speed"));
}
// What the game refuses before its first frame (a bad ?speed=, say) is
// shown where the picture would be, in its own words.
function showRefusal(text) {
  document.getElementById("refusal").textContent = text;
  document.body.classList.add("refused");
  status.textContent = "The game cannot start with this address.";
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

var Module = {
  canvas: canvas,
  arguments: gameArguments,
  print: (text) => console.log(text),
  // The browser's SDL notes once that it copies a drawn picture back for
  // the game to read (the panel, which the game draws its marks into).
  printErr: takeErrorLine,
  setStatus: (text) => {
    if (document.body.classList.contains("refused")) {
      return;
    }
    if (text === "") {
      showHelp();
    } else {
      status.textContent = text;
    }
    fit();
  },
  onRuntimeInitialized: () => {
    gameReady = true;
    canvas.focus();
  },
  onFrameDrawn: askForACopy,
  // Called by the game as it goes between a menu and play.
  onInputContext: (menu) => {
    inMenu = menu !== 0;
    if (inMenu) {
      listenAWhile();
    } else {
      listenForGamepads(false);
    }
  },
};
