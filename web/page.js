'use strict';
// The page around the game: the canvas scaled in whole steps, the player's
// presses and keys queued for the game, the waits the game hands to the
// browser, the player's files in the browser's store, and their download and
// upload. The game's half is src/screen/browser_platform.cpp.
(function () {
  const kSurfaceWidth = 640;
  const kSurfaceHeight = 432;
  const kDataDirectory = '/kestra';
  const kSlotChars = '123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const kSlotFileName = /^([1-9A-Z])-KESTRA/i;
  const kUploadBytesRead = 2 << 20;
  // What the game answers an upload with, in the order of its ImportOutcome.
  const kImportMessages = [
    (slot) => `Stored in slot ${slot}. スロット ${slot} に入れました。`,
    () => 'Refused: this is not a KESTRA scenario file (シナリオデータが壊れています). Nothing was stored.',
    (slot) => `Refused: slot ${slot} already holds a scenario (その名のシナリオはすでに存在しています). Nothing was replaced.`,
    () => 'Refused: the browser would not store the file. Nothing was stored.',
  ];

  // "How to play" opens the player's guide in the page's language.
  document.getElementById('guide').addEventListener('click', (event) => {
    event.currentTarget.href = `guide/${document.documentElement.lang.startsWith('en') ? 'en' : 'ja'}/index.html`;
  });

  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const notice = document.getElementById('notice');
  const context = canvas.getContext('2d', { alpha: false });
  const frame = context.createImageData(kSurfaceWidth, kSurfaceHeight);

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    canvas.hidden = true;
    document.getElementById('files').hidden = true;
    showNotice('This browser cannot run WebAssembly, which KESTRA needs. Please open the page in a current ' +
      'browser with WebAssembly enabled. このブラウザは WebAssembly に対応していないため、ゲームを開始できません。');
    return;
  }

  // The largest whole number of device pixels per surface pixel that fits;
  // below one, the largest size that fits.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const fits = Math.min(stage.clientWidth * ratio / kSurfaceWidth, stage.clientHeight * ratio / kSurfaceHeight);
    const scale = fits >= 1 ? Math.floor(fits) : fits;
    canvas.style.width = `${kSurfaceWidth * scale / ratio}px`;
    canvas.style.height = `${kSurfaceHeight * scale / ratio}px`;
  }
  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  fit();

  // Inputs wait here until the game takes them, in the order they came.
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

  canvas.addEventListener('mousedown', (event) => {
    if (event.button !== 0) return;
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - rect.left) * kSurfaceWidth / rect.width);
    const y = Math.floor((event.clientY - rect.top) * kSurfaceHeight / rect.height);
    if (x < 0 || x >= kSurfaceWidth || y < 0 || y >= kSurfaceHeight) return;
    event.preventDefault();
    // Keys go to the game again, not to a control used before.
    if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
    deliver({ press: true, x, y });
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  const kNamedKeys = { F1: 'F1', Enter: 'Return', ' ': 'Space', Escape: 'Escape' };
  window.addEventListener('keydown', (event) => {
    // Keys for the page's own controls, and the browser's shortcuts, stay theirs.
    if (event.target.closest && event.target.closest('footer')) return;
    if (event.ctrlKey || event.metaKey || event.altKey || event.repeat) return;
    const named = kNamedKeys[event.key];
    if (!named && event.key.length !== 1) return;
    event.preventDefault();
    const code = event.key.codePointAt(0);
    deliver({ key: named || 'Character', character: !named && code > 0x20 && code < 0x7f ? code : 0 });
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

  const kestraPage = {
    takeInput() {
      const input = inputs.shift();
      if (input) ++taken;
      return input;
    },
    draw(rgba) {
      frame.data.set(rgba);
      context.putImageData(frame, 0, 0);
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
    // Saving to the browser's store (or reading from it); one at a time.
    syncStore: (() => {
      let last = Promise.resolve(0);
      return (fromStore) => {
        last = last.then(() => new Promise((resolve) => {
          Module.FS.syncfs(fromStore, (error) => {
            if (error) showMessage('The browser did not keep the files: they last only until the page is closed.', true);
            resolve(error ? 1 : 0);
          });
        }));
        return last;
      };
    })(),
    // The game's status line, below the canvas; empty clears it.
    showStatus(line) {
      const status = document.getElementById('status');
      status.textContent = line;
      status.hidden = line === '';
    },
    programEnded(status) {
      showNotice(status === 0 ? 'The game has ended. Reload the page to play again.'
        : `The game stopped after an unexpected error (status ${status}). Reload the page to play again.`);
    },
  };

  // Download and upload of slot files, beside the canvas.
  const slotSelect = document.getElementById('slot');
  const message = document.getElementById('message');
  for (const c of kSlotChars) slotSelect.add(new Option(`${c}-KESTRA.DAT`, c));
  slotSelect.value = 'A';

  function showMessage(text, refused) {
    message.textContent = text;
    message.className = refused ? 'refused' : '';
  }
  function slotPath(slot) { return `${kDataDirectory}/${slot}-KESTRA.DAT`; }

  document.getElementById('download').addEventListener('click', () => {
    const slot = slotSelect.value;
    let bytes;
    try {
      bytes = Module.FS.readFile(slotPath(slot));
    } catch {
      showMessage(`Slot ${slot} holds no scenario. スロット ${slot} にシナリオはありません。`, true);
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = `${slot}-KESTRA.DAT`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    showMessage(`${slot}-KESTRA.DAT downloaded.`, false);
  });

  // The file goes to the slot its name gives, else to the chosen slot.
  document.getElementById('upload').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
    const named = kSlotFileName.exec(file.name);
    const slot = named ? named[1].toUpperCase() : slotSelect.value;
    // More than the game reads of a file, so that the game sees a file too long to be a scenario.
    const bytes = new Uint8Array(await file.slice(0, kUploadBytesRead).arrayBuffer());
    const pointer = Module._malloc(bytes.length);
    Module.HEAPU8.set(bytes, pointer);
    const outcome = Module._kestraImportScenario(kSlotChars.indexOf(slot), pointer, bytes.length);
    Module._free(pointer);
    if (outcome === 0) await kestraPage.syncStore(false);
    showMessage(kImportMessages[outcome](slot), outcome !== 0);
  });

  // "?seed=N" in the address plays with that seed, as the window game's --seed N.
  const seed = new URLSearchParams(window.location.search).get('seed');
  window.Module = {
    kestraPage,
    arguments: seed === null ? [] : ['--seed', seed],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => showNotice('The game stopped after an unexpected error. Reload the page to play again.'),
  };
  const script = document.createElement('script');
  script.src = 'kestra.js';
  script.onerror = () => showNotice('The game could not be loaded (kestra.js is missing).');
  document.body.appendChild(script);
})();
