'use strict';
// The player's files in the page: a saved scenario survives a reload, and an
// upload goes through the checks a load makes, never replacing a file.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium } = require('./chromium');
const { openGame, differingPixels, serveSite } = require('./game_page');
const { builderScript, headlessShots, scenarioDirectory } = require('./headless');

const kPlay = 'click 300 190';      // シナリオをプレイする
const kSlotZ = 'click 478 322';     // on the load picker
const kOneShipASide = path.join(__dirname, 'data', 'one-ship-a-side.txt');  // saved in slot Z
const kBuiltin = path.resolve(__dirname, '../../scenarios');

let browser;
let site;
let uploads;
before(async () => {
  site = await serveSite();
  browser = await launchChromium();
  uploads = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-uploads-'));
});
after(async () => {
  await browser?.close();
  await site?.close();
  fs.rmSync(uploads, { recursive: true, force: true });
});

test('a scenario built and saved in the page survives a reload and loads as it was saved', async () => {
  const building = builderScript(kOneShipASide);
  const loading = [kPlay, kSlotZ, 'shot blueFleets'];
  const dir = scenarioDirectory();
  headlessShots(building, dir);
  const savedFile = Array.from(fs.readFileSync(path.join(dir, 'Z-KESTRA.DAT')));
  const expected = headlessShots(loading, dir);
  fs.rmSync(dir, { recursive: true, force: true });

  const game = await openGame(browser, site.url);
  await game.play(building);
  await game.settled();
  await game.page.reload({ waitUntil: 'load' });
  await game.settled();
  assert.deepEqual((await game.storeFiles())['Z-KESTRA.DAT'], savedFile);
  const shots = await game.play(loading);
  assert.equal(differingPixels(shots.blueFleets, expected.blueFleets), 0);
  assert.deepEqual(game.errors, []);
  await game.page.close();
});

// Uploads a file under the name; resolves to the page's message and whether it is a refusal.
async function upload(game, name, bytes) {
  const file = path.join(uploads, name);
  fs.writeFileSync(file, bytes);
  await game.page.$eval('#message', (m) => { m.textContent = ''; });
  const input = await game.page.$('#upload');
  await input.uploadFile(file);
  await game.page.waitForFunction(() => document.getElementById('message').textContent !== '');
  return game.page.$eval('#message', (m) => ({ text: m.textContent, refused: m.classList.contains('refused') }));
}

test('an upload a load would refuse, or one for a slot that holds a file, changes nothing in the store', async () => {
  const good = fs.readFileSync(path.join(kBuiltin, 'N-KESTRA.DAT'));
  const cases = [
    { name: 'C-KESTRA.DAT', bytes: good.subarray(0, good.length / 2), says: 'not a KESTRA scenario file' },
    { name: 'C-KESTRA.DAT', bytes: Buffer.from('not a scenario\r\n'), says: 'not a KESTRA scenario file' },
    { name: 'C-KESTRA.DAT', bytes: Buffer.alloc(0), says: 'not a KESTRA scenario file' },
    { name: 'J-KESTRA.DAT', bytes: good, says: 'slot J already holds a scenario' },
  ];
  const game = await openGame(browser, site.url);
  await game.settled();
  const store = await game.storeFiles();
  assert.ok('J-KESTRA.DAT' in store, 'the built-in scenarios are there on a first visit');
  for (const c of cases) {
    const answer = await upload(game, c.name, c.bytes);
    assert.ok(answer.refused && answer.text.includes(c.says), `${c.name}, ${c.bytes.length} bytes: ${answer.text}`);
    assert.deepEqual(await game.storeFiles(), store);
  }
  await game.page.reload({ waitUntil: 'load' });
  await game.settled();
  assert.deepEqual(await game.storeFiles(), store, 'nor in the browser\'s lasting store');
  await game.page.close();
});

test('a good upload is stored in the slot its name gives and kept across a reload', async () => {
  const good = fs.readFileSync(path.join(kBuiltin, 'N-KESTRA.DAT'));
  const game = await openGame(browser, site.url);
  await game.settled();
  const answer = await upload(game, 'D-KESTRA (1).DAT', good);
  assert.ok(!answer.refused && answer.text.includes('slot D'), answer.text);
  await game.page.reload({ waitUntil: 'load' });
  await game.settled();
  assert.deepEqual((await game.storeFiles())['D-KESTRA.DAT'], Array.from(good));
  await game.page.close();
});

test('a download gives the slot\'s file byte for byte, and names an empty slot instead', async () => {
  const game = await openGame(browser, site.url);
  await game.settled();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-downloads-'));
  const session = await game.page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await game.page.select('#slot', 'J');
  await game.page.click('#download');
  const file = path.join(downloads, 'J-KESTRA.DAT');
  await game.page.waitForFunction(() => document.getElementById('message').textContent.includes('downloaded'));
  while (!fs.existsSync(file)) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.deepEqual(fs.readFileSync(file), fs.readFileSync(path.join(kBuiltin, 'J-KESTRA.DAT')));
  await game.page.select('#slot', 'Y');
  await game.page.click('#download');
  const message = await game.page.$eval('#message', (m) => m.textContent);
  assert.match(message, /Slot Y holds no scenario/);
  fs.rmSync(downloads, { recursive: true, force: true });
  await game.page.close();
});
