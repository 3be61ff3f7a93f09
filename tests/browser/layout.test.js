'use strict';
// The canvas at the sizes people play at: it fills the limiting side of the
// space it has, as the desktop window does (1138x768 at 1366x768), the whole
// width of a phone held upright and its whole height held sideways; a press
// or a tap at the centre of each main-menu button opens that button's screen.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const fs = require('node:fs');
const { launchChromium } = require('./chromium');
const { openGame, differingPixels, serveSite } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');

const kPhone = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// The canvas's CSS size each viewport must give: the limiting side filled,
// the other one 640:432 of it (to within a device pixel).
const kCases = [
  { name: 'laptop 1366x768', viewport: { width: 1366, height: 768 }, height: 768 },
  { name: 'desktop 1920x1080', viewport: { width: 1920, height: 1080 }, height: 1080 },
  { name: 'phone upright 390x844', viewport: { width: 390, height: 844, ...kPhone }, width: 390, taps: true, hint: true },
  { name: 'phone sideways 844x390', viewport: { width: 844, height: 390, ...kPhone }, height: 390, taps: true },
];
// The centres of the four main-menu buttons: play, build, ship data, scenario list.
const kMenuButtons = [1, 2, 3, 4].map((item) => ({ x: 320, y: 166 + 54 * (item - 1) + 22 }));

let browser;
let site;
let expected;
before(async () => {
  site = await serveSite();
  browser = await launchChromium();
  const dir = scenarioDirectory();
  expected = kMenuButtons.map((b) => headlessShots([`click ${b.x} ${b.y}`, 'shot opened'], dir).opened);
  fs.rmSync(dir, { recursive: true, force: true });
});
after(async () => {
  await browser?.close();
  await site?.close();
});

for (const c of kCases) {
  test(`${c.name}: the canvas fills the limiting side and each menu button opens its screen`, async () => {
    const ratio = c.viewport.deviceScaleFactor || 1;
    for (const [i, button] of kMenuButtons.entries()) {
      const game = await openGame(browser, site.url, { viewport: c.viewport, taps: c.taps });
      await game.settled();
      const r = await game.canvasRect();
      const width = c.width ?? c.height * 640 / 432;
      const height = c.height ?? c.width * 432 / 640;
      assert.ok(Math.abs(r.width - width) <= 1 / ratio + 1e-6, `${c.name}: width ${r.width}, ${width} expected`);
      assert.ok(Math.abs(r.height - height) <= 1 / ratio + 1e-6, `${c.name}: height ${r.height}, ${height} expected`);
      assert.ok(r.left >= 0 && r.top >= 0 && r.left + r.width <= c.viewport.width + 1e-6 &&
        r.top + r.height <= c.viewport.height + 1e-6, `${c.name}: the canvas is inside the screen`);
      if (i === 0) {
        const hint = await game.page.$eval('#turn-hint', (h) => !h.hidden);
        assert.equal(hint, !!c.hint, `${c.name}: the hint to turn the phone`);
        const keys = await game.page.$eval('#keys', (k) => { const b = k.getBoundingClientRect(); return b.width > 0 && b.height > 0; });
        assert.ok(keys, `${c.name}: the on-page F1 and Esc are shown`);
      }
      const shots = await game.play([`click ${button.x} ${button.y}`, 'shot opened']);
      assert.equal(differingPixels(shots.opened, expected[i]), 0, `${c.name}: menu button ${i + 1}`);
      assert.deepEqual(game.errors, []);
      await game.page.close();
    }
  });
}
