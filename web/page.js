'use strict';
// The page's half of the game: what the game calls (src/screen/browser_platform.cpp
// is the other half), and the start. The address chooses what is played:
//   (nothing)      a new session, recorded into the browser's store
//   ?seed=N        the same with seed N, as the window game's --seed N
//   ?lang=en|ja    the language (page-language.js)
//   ?replay=NAME   a record of the store replayed at the pace of its display times
//   ?record=URL    a record file next to the site replayed (same origin only)
//   ?join=ADDRESS  the guest of a host on a desktop (page-join.js), ws://HOST:PORT
window.Kestra = window.Kestra || {};
(function () {
  const kReplayPath = '/replay.record';
  const canvas = document.getElementById('screen');
  const notice = document.getElementById('notice');
  const context = canvas.getContext('2d', { alpha: false });
  const frame = context.createImageData(640, 432);

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    canvas.hidden = true;
    document.getElementById('panel').hidden = true;
    showNotice('This browser cannot run WebAssembly, which KESTRA needs. Please open the page in a current ' +
      'browser with WebAssembly enabled. このブラウザは WebAssembly に対応していないため、ゲームを開始できません。');
    return;
  }

  let leftFirstMenu = false;
  const query = new URLSearchParams(window.location.search);
  const replaying = query.has('replay') || query.has('record');
  const kestraPage = {
    ...Kestra.input,
    ...Kestra.join,
    draw(rgba) {
      frame.data.set(rgba);
      context.putImageData(frame, 0, 0);
    },
    // Saving to the browser's store (or reading from it); one at a time.
    syncStore: (() => {
      let last = Promise.resolve(0);
      return (fromStore) => {
        last = last.then(() => new Promise((resolve) => {
          Module.FS.syncfs(fromStore, (error) => {
            if (error) Kestra.files.showMessage('The browser did not keep the files: they last only until the page is closed.', true);
            resolve(error ? 1 : 0);
          });
        }));
        return last;
      };
    })(),
    // The game's status line, beside or below the canvas; empty clears it.
    showStatus(line) {
      const status = document.getElementById('status');
      status.textContent = line;
      status.hidden = line === '';
    },
    // The session's record: the lines gained since the last call, and those that close it now.
    keepRecord(gained, tail, scenario, outcome) {
      leftFirstMenu = true;
      Kestra.records.keepSession(gained, tail, scenario, outcome);
    },
    // Whether the session is still at its first main menu: nothing of the player's to lose.
    atFirstMenu: () => !leftFirstMenu && !replaying,
    // Whether leaving the page now would leave a game under way.
    workUnderWay: () => leftFirstMenu && !replaying,
    replayEnded(matched) { Kestra.records.replayEnded(matched); },
    winChanceWanted: () => Kestra.winChance.wanted(),
    programEnded(status) {
      showNotice(status === 0 ? 'The game has ended. Reload the page to play again.'
        : `The game stopped after an unexpected error (status ${status}). Reload the page to play again.`);
    },
  };
  Kestra.page = kestraPage;

  function start(args, recordText) {
    window.Module = {
      kestraPage,
      arguments: args,
      preRun: [() => { if (recordText !== undefined) Module.FS.writeFile(kReplayPath, recordText); }],
      print: (text) => console.log(text),
      printErr: (text) => { console.warn(text); Kestra.records.gameSaid(text); },
      onAbort: () => showNotice('The game stopped after an unexpected error. Reload the page to play again.'),
    };
    const script = document.createElement('script');
    script.src = 'kestra.js';
    script.onerror = () => showNotice('The game could not be loaded (kestra.js is missing).');
    document.body.appendChild(script);
  }

  const replay = query.get('replay') ?? query.get('record');
  if (query.has('join')) {
    start(['--join', query.get('join'), '--language', Kestra.language]);
  } else if (replay === null) {
    const seed = query.get('seed');
    start([...(seed === null ? [] : ['--seed', seed]), '--language', Kestra.language]);
  } else {
    const source = query.has('replay') ? Kestra.records.storedText(replay) : Kestra.records.fetchedText(replay);
    source.then((text) => {
      Kestra.records.replayStarted(replay);
      start(['--replay', kReplayPath], text);
    }, (why) => showNotice(`${why} ${replay}`));
  }
})();
