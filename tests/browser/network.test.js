'use strict';
// A guest in Chromium against kestra-headless as the host, over a WebSocket
// on the host's own port: Chromium's own WebSocket client carries the whole
// handshake (the versions, the seed chosen by commit and reveal, the host's
// slot files), and the host's record has the seed both halves make.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium } = require('./chromium');
const { scenarioDirectory, startHeadlessHost } = require('./headless');

const kWatchdogMs = 30000;

// The protocol's messages, as docs/network.md numbers them.
const Type = { Hello: 1, Commit: 2, Reveal: 3, SlotFile: 4, FilesDone: 5, FilesDigest: 6, Start: 7, Bye: 12, Refuse: 13 };

function frame(type, body = Buffer.alloc(0)) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length + 1);
  return Buffer.concat([length, Buffer.from([type]), body]);
}
function text(s) {
  const bytes = Buffer.from(s, 'utf8');
  const length = Buffer.alloc(4);
  length.writeUInt32BE(bytes.length);
  return Buffer.concat([length, bytes]);
}
const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest();

let browser;
let work;
before(async () => {
  browser = await launchChromium();
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-network-'));
});
after(async () => {
  await browser?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// Starts the host; resolves to its port once it waits for a guest.
function startHost(dir) {
  fs.writeFileSync(path.join(work, 'host.txt'), 'text menu.txt\n');
  return startHeadlessHost(work, ['--dir', dir, '--record', 'host.record', path.join(work, 'host.txt')]);
}

test('a guest in Chromium joins a host over a WebSocket on its port and the seed is made of both halves', async () => {
  const dir = scenarioDirectory();
  const host = startHost(dir);
  const port = await host.port;
  const page = await browser.newPage();
  // The page is a pipe: what the host sends comes here, what the test sends goes to the host.
  const inbox = [];
  let wake = () => {};
  await page.exposeFunction('kestraReceived', (b64) => { inbox.push(Buffer.from(b64, 'base64')); wake(); });
  await page.evaluate((url) => new Promise((resolve, reject) => {
    const ws = new WebSocket(url);
    ws.binaryType = 'arraybuffer';
    window.kestraSocket = ws;
    ws.onopen = () => resolve();
    ws.onerror = () => reject(new Error('the WebSocket failed'));
    ws.onmessage = (e) => {
      let s = '';
      for (const b of new Uint8Array(e.data)) s += String.fromCharCode(b);
      window.kestraReceived(btoa(s));
    };
  }), `ws://127.0.0.1:${port}/`);
  const send = (bytes) => page.evaluate((b64) => {
    const s = atob(b64);
    const a = new Uint8Array(s.length);
    for (let i = 0; i < s.length; ++i) a[i] = s.charCodeAt(i);
    window.kestraSocket.send(a);
  }, bytes.toString('base64'));
  // The host's messages, whole, in order; a watchdog turns a hang into a failure.
  let pending = Buffer.alloc(0);
  async function next() {
    const giveUp = Date.now() + kWatchdogMs;
    for (;;) {
      while (inbox.length) pending = Buffer.concat([pending, inbox.shift()]);
      if (pending.length >= 4 && pending.length >= 4 + pending.readUInt32BE(0)) {
        const length = pending.readUInt32BE(0);
        const message = { type: pending[4], body: pending.subarray(5, 4 + length) };
        pending = pending.subarray(4 + length);
        return message;
      }
      assert.ok(Date.now() < giveUp, 'the host sent nothing more');
      await new Promise((resolve) => { wake = resolve; setTimeout(resolve, 100); });
    }
  }

  const hello = await next();
  assert.equal(hello.type, Type.Hello);
  assert.equal(hello.body.subarray(0, 6).toString(), 'KESTRA');
  assert.equal(hello.body.readUInt16BE(6), 1);
  const version = hello.body.subarray(12, 12 + hello.body.readUInt32BE(8)).toString();
  const role = Buffer.from([2]);
  await send(frame(Type.Hello, Buffer.concat([Buffer.from('KESTRA'), Buffer.from([0, 1]), text(version), role, text('ja')])));
  const nonce = crypto.randomBytes(32);
  await send(frame(Type.Commit, sha256(nonce)));
  const commit = await next();
  assert.equal(commit.type, Type.Commit);
  await send(frame(Type.Reveal, nonce));
  const reveal = await next();
  assert.equal(reveal.type, Type.Reveal);
  assert.deepEqual(sha256(reveal.body), commit.body, 'the host revealed what it committed to');

  // The host's slot files, as the guest writes them and the game reads them.
  const files = [];
  for (let m = await next(); m.type !== Type.FilesDone; m = await next()) {
    assert.equal(m.type, Type.SlotFile);
    const nameLength = m.body.readUInt32BE(0);
    const name = m.body.subarray(4, 4 + nameLength).toString();
    const contentAt = 4 + nameLength + 4;
    const content = m.body.subarray(contentAt + 4, contentAt + 4 + m.body.readUInt32BE(contentAt));
    assert.deepEqual(content, fs.readFileSync(path.join(dir, name)), name);
    files.push(Buffer.concat([Buffer.from(`${name}\0${content.length}\0`), content]));
  }
  assert.equal(files.length, 8);
  await send(frame(Type.FilesDigest, sha256(Buffer.concat(files))));
  assert.equal((await next()).type, Type.Start);
  // The host's script ends at the main menu: it says goodbye.
  const bye = await next();
  assert.equal(bye.type, Type.Bye);
  assert.match(bye.body.toString(), /its script has ended/);
  const { status, err } = await host.ended;
  assert.equal(status, 0, err);
  // The seed: the first four bytes of SHA-256 of the host's nonce and the guest's.
  const seed = sha256(Buffer.concat([reveal.body, nonce])).readUInt32BE(0);
  const record = fs.readFileSync(path.join(work, 'host.record'), 'utf8');
  assert.match(record, new RegExp(`^seed ${seed}$`, 'm'));
  await page.close();
  fs.rmSync(dir, { recursive: true, force: true });
});
