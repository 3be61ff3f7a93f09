'use strict';
// Files the page saves, caught where the test can read them.
const fs = require('node:fs');
const path = require('node:path');

async function downloadsInto(page, dir) {
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
}

// The file's full name once the browser has finished writing it.
async function downloaded(dir, pattern) {
  for (;;) {
    const name = fs.readdirSync(dir).find((n) => pattern.test(n));
    if (name) return path.join(dir, name);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

module.exports = { downloadsInto, downloaded };
