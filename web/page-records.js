'use strict';
// The battle records in the browser's store: the page's own sessions, kept
// as they are played (the newest kRecordsKept), and records the player
// opened from a file. Listed with date, scenario and outcome; each can be
// replayed, reported on, downloaded or shared.
window.Kestra = window.Kestra || {};
(function () {
  const kDatabase = 'kestra-records';
  const kStoreName = 'records';
  const kRecordsKept = 20;
  // A record of a very long session is a few MiB; anything larger is not one.
  const kRecordBytesAccepted = 16 << 20;
  const kRecordFormat = 'KESTRA record';

  const list = document.getElementById('record-list');
  const message = document.getElementById('record-message');
  const upload = document.getElementById('record-upload');

  function say(text, refused) {
    message.textContent = text;
    message.className = refused ? 'refused' : '';
  }

  const database = new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(kStoreName, { keyPath: 'name' });
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });

  // Runs fn(store) in one transaction; resolves to what fn's last request gave.
  async function inStore(mode, fn) {
    const db = await database;
    return new Promise((resolve, reject) => {
      const transaction = db.transaction(kStoreName, mode);
      let result;
      const request = fn(transaction.objectStore(kStoreName));
      if (request) request.onsuccess = () => { result = request.result; };
      transaction.oncomplete = () => resolve(result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  }
  const allRecords = () => inStore('readonly', (store) => store.getAll());

  // Keeps the newest kRecordsKept, by when they were started or opened.
  async function prune() {
    const records = (await allRecords()).sort((a, b) => b.started - a.started);
    const old = records.slice(kRecordsKept);
    if (old.length) await inStore('readwrite', (store) => { for (const r of old) store.delete(r.name); });
  }

  const two = (n) => String(n).padStart(2, '0');
  // Named as the window game names its records: the local date and time the session started.
  function recordName(date) {
    return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}-` +
      `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}.record`;
  }

  // This page's session: written as it goes, the newest state replacing the last.
  const sessionStart = new Date();
  const sessionName = recordName(sessionStart);
  let sessionLines = '';
  let latest = null;
  let writing = null;
  function keepSession(gained, tail, scenario, outcome) {
    sessionLines += gained;
    const text = sessionLines + tail;
    latest = { name: sessionName, started: sessionStart.getTime(), text, scenario, outcome, own: true };
    if (!writing) writing = writeLatest();
  }
  async function writeLatest() {
    try {
      while (latest) {
        const record = latest;
        latest = null;
        await inStore('readwrite', (store) => store.put(record));
      }
      await prune();
      await showList();
    } catch (error) {
      say(`The browser would not keep the record: ${error}`, true);
    } finally {
      writing = null;
    }
  }

  function when(started) {
    const date = new Date(started);
    return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())} ${two(date.getHours())}:${two(date.getMinutes())}`;
  }

  function button(label, action) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    b.addEventListener('click', action);
    return b;
  }

  // The replay takes the page: a game under way is left (its record is kept, unsaved building is not).
  function replay(name) {
    if (Kestra.page.workUnderWay() && !window.confirm('Replaying leaves the game being played; its record is kept. ' +
      '再生すると今の対局を離れます（記録は残ります）。')) return;
    window.location.assign(`?replay=${encodeURIComponent(name)}`);
  }

  async function share(record) {
    const file = new File([record.text], record.name, { type: 'text/plain' });
    try {
      await navigator.share({ files: [file], title: `KESTRA ${record.name}` });
    } catch {
      // the player closed the share sheet
    }
  }

  async function showList() {
    const records = (await allRecords()).sort((a, b) => b.started - a.started);
    list.replaceChildren(...records.map((record) => {
      const item = document.createElement('li');
      item.dataset.name = record.name;
      const what = document.createElement('span');
      what.className = 'what';
      const date = document.createElement('span');
      date.className = 'when';
      date.textContent = when(record.started) + (record.own ? '' : ' (opened)');
      what.append(date, record.scenario ? ` ${record.scenario} — ${record.outcome}` : ' no battle / 戦闘なし');
      item.append(what,
        button('Replay / 再生', () => replay(record.name)),
        button('Report / 報告', () => Kestra.report.show(record)),
        button('Download', () => Kestra.files.saveAs(record.text, record.name, 'text/plain')));
      if (navigator.canShare && navigator.canShare({ files: [new File([''], 'x.record')] })) {
        item.append(button('Share / 共有', () => share(record)));
      }
      return item;
    }));
  }

  // A record file of the player's, from the desktop game or another browser:
  // kept in the store and replayed. The game checks it as any replay does.
  document.getElementById('record-upload-button').addEventListener('click', () => upload.click());
  upload.addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
    if (file.size > kRecordBytesAccepted) {
      say(`Refused: ${file.name} is too large to be a KESTRA record.`, true);
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (new TextDecoder().decode(bytes.subarray(0, kRecordFormat.length)) !== kRecordFormat) {
      say(`Refused: ${file.name} is not a KESTRA record.`, true);
      return;
    }
    let name = file.name.endsWith('.record') ? file.name : `${file.name}.record`;
    const names = new Set((await allRecords()).map((r) => r.name));
    for (let n = 2; names.has(name); ++n) name = name.replace(/(-\d+)?\.record$/, `-${n}.record`);
    await inStore('readwrite', (store) => store.put({ name, started: Date.now(), text: bytes, scenario: file.name, outcome: 'opened', own: false }));
    await prune();
    replay(name);
  });

  // The record's text, from the store.
  async function storedText(name) {
    const record = await inStore('readonly', (store) => store.get(name));
    if (!record) throw new Error('There is no record of that name in this browser:');
    return record.text;
  }

  // A record file next to the site, never from elsewhere: a page address
  // should not make the page fetch from other sites.
  async function fetchedText(address) {
    const url = new URL(address, window.location.href);
    if (url.origin !== window.location.origin) throw new Error('Only a record on this site can be replayed:');
    // Same origin all the way: a redirect to another site fails too.
    const response = await fetch(url, { credentials: 'same-origin', mode: 'same-origin' });
    if (!response.ok) throw new Error(`The record could not be fetched (${response.status}):`);
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > kRecordBytesAccepted) {
        reader.cancel();
        throw new Error('The file is too large to be a KESTRA record:');
      }
      parts.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    return bytes;
  }

  let replaying = false;
  const status = document.getElementById('status');
  function showLine(text) {
    status.textContent = text;
    status.hidden = false;
  }
  function replayStarted(name) {
    replaying = true;
    showLine(`Replaying ${name}; a press skips a wait. 再生中`);
    const back = document.createElement('a');
    back.href = window.location.pathname;
    back.id = 'back-to-game';
    back.textContent = 'Back to the game / ゲームに戻る';
    document.getElementById('keys').append(back);
  }
  function replayEnded(matched) {
    showLine(matched ? 'The replay has ended on the screen the session ended on. 再生終了'
      : 'The replay did not end on the screen the session ended on.');
    document.body.dataset.replay = matched ? 'matched' : 'differed';
  }
  // What the game says on its error output during a replay: why a record was refused.
  function gameSaid(text) {
    if (!replaying) return;
    say(text, true);
    showLine(text);
    document.body.dataset.replay = 'refused';
  }

  showList().catch((error) => say(`The browser's store cannot be read: ${error}`, true));
  Kestra.records = { keepSession, storedText, fetchedText, replayStarted, replayEnded, gameSaid, showList };
})();
