'use strict';
// The player's presses and keys, queued for the game in the order they came,
// and the waits the game hands to the browser. A press is a left mouse
// button, a tap or a pen; the page's F1 and Esc buttons give the game the
// same keys as the keyboard's. Keys go to the game unless a page control
// that uses them has the focus, and every page control, once used, gives the
// keys back to the game.
window.Kestra = window.Kestra || {};
(function () {
  const kSurfaceWidth = 640;
  const kSurfaceHeight = 432;
  const kNamedKeys = { F1: 'F1', Enter: 'Return', ' ': 'Space', Escape: 'Escape' };
  // Keys a focused page control acts on itself.
  const kControlKeys = new Set(['Tab', 'Enter', ' ', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'Home', 'End', 'PageUp', 'PageDown']);

  const canvas = document.getElementById('screen');

  const inputs = [];
  let given = 0;   // inputs queued since the start
  let taken = 0;   // inputs the game has taken
  let wake = null; // ends the game's wait when an input comes
  let waiting = false;
  let settledWaiters = [];

  function deliver(input) {
    inputs.push(input);
    ++given;
    if (wake) wake();
  }

  // The keys go back to the game: after a page control was used, or a press on the canvas.
  function giveKeysToGame() { canvas.focus({ preventScroll: true }); }

  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || !event.isPrimary) return;
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - rect.left) * kSurfaceWidth / rect.width);
    const y = Math.floor((event.clientY - rect.top) * kSurfaceHeight / rect.height);
    if (x < 0 || x >= kSurfaceWidth || y < 0 || y >= kSurfaceHeight) return;
    // No text selection, no emulated mouse events after a tap, no delay.
    event.preventDefault();
    giveKeysToGame();
    // The press's time lets the game take a press made twice by accident once.
    deliver({ press: true, x, y, time: event.timeStamp });
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  function isControl(element) {
    return element instanceof HTMLElement && element.matches('button, select, input, a[href], iframe, summary');
  }

  function keyInput(key) {
    const named = kNamedKeys[key];
    const code = key.codePointAt(0);
    return { key: named || 'Character', character: !named && code > 0x20 && code < 0x7f ? code : 0 };
  }

  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const named = kNamedKeys[event.key];
    if (!named && event.key.length !== 1) return;
    // F1 always belongs to the game, never to the browser's help.
    if (isControl(event.target) && event.key !== 'F1' && (kControlKeys.has(event.key) || event.target.matches('select, input'))) return;
    event.preventDefault();
    if (event.repeat) return;
    deliver(keyInput(event.key));
  });

  // The on-page keys, for a device without a keyboard.
  for (const button of document.querySelectorAll('#keys button[data-key]')) {
    button.addEventListener('click', () => {
      deliver({ key: button.dataset.key, character: 0 });
      giveKeysToGame();
    });
  }

  // Any other page control, once used with a press, hands the keys back.
  let lastByPointer = false;
  document.addEventListener('pointerdown', () => { lastByPointer = true; }, true);
  document.addEventListener('keydown', () => { lastByPointer = false; }, true);
  document.addEventListener('click', (event) => {
    if (event.target.closest && event.target.closest('button') && !event.target.closest('#keys')) giveKeysToGame();
  });
  document.addEventListener('change', (event) => {
    if (event.target.type === 'file' || lastByPointer) giveKeysToGame();
  });

  function resolveSettled() {
    if (!waiting || inputs.length) return;
    const ready = settledWaiters;
    settledWaiters = [];
    ready.forEach((resolve) => resolve());
  }

  // A macrotask that lets the browser paint and deliver input.
  const channel = new MessageChannel();
  const yielded = [];
  channel.port1.onmessage = () => yielded.shift()();

  Kestra.input = {
    deliver,
    giveKeysToGame,
    takeInput() {
      const input = inputs.shift();
      if (input) ++taken;
      return input;
    },
    // Resolves when an input comes, or after ms milliseconds (never, when ms < 0).
    inputOrTimeout(ms) {
      if (inputs.length) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        const done = () => {
          clearTimeout(timer);
          wake = null;
          waiting = false;
          resolve();
        };
        if (ms >= 0) timer = setTimeout(done, ms);
        wake = done;
        waiting = true;
        resolveSettled();
      });
    },
    yieldToBrowser() {
      return new Promise((resolve) => {
        yielded.push(resolve);
        channel.port2.postMessage(0);
      });
    },
    // Resolves once the game has taken every input given so far and waits for the next.
    whenSettled() {
      return new Promise((resolve) => {
        settledWaiters.push(resolve);
        if (taken === given) resolveSettled();
      });
    },
  };
})();
