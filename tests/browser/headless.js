'use strict';
// The same clicks played by kestra-headless, the desktop build's scripted
// platform, for the screens the page must show pixel for pixel.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { decodePng } = require('./png');

const root = path.resolve(__dirname, '../..');
const build = process.env.KESTRA_BUILD || path.join(root, 'build');
const kSlots = ['K', 'N', 'J', 'B', 'A', 'O', 'M', 'R'];

function tool(name) { return path.join(build, name); }

// A working directory holding the built-in scenarios, as a first visit to the page has them.
function scenarioDirectory() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-headless-'));
  for (const slot of kSlots) fs.copyFileSync(path.join(root, 'scenarios', `${slot}-KESTRA.DAT`), path.join(dir, `${slot}-KESTRA.DAT`));
  return dir;
}

// Plays the script's lines ("click X Y", "key NAME", "shot NAME") in the
// directory, with kestra-headless's options (["--language", "en"]); returns
// each shot's RGBA pixels and the text grid, by name. The
// page's own controls ("press SELECTOR") are not the game's and are left out;
// its on-screen keys ("button NAME") are the keys they give ("key NAME").
function headlessShots(lines, dir, options = []) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-shots-'));
  const names = [];
  const script = lines.filter((line) => !line.startsWith('press ')).map((line) => line.replace(/^button /, 'key ')).flatMap((line) => {
    const shot = /^shot (\S+)$/.exec(line);
    if (!shot) return [line];
    names.push(shot[1]);
    return [`shot ${shot[1]}.png`, `text ${shot[1]}.txt`];
  });
  fs.writeFileSync(path.join(out, 'script'), script.join('\n') + '\n');
  execFileSync(tool('kestra-headless'), ['--dir', dir, ...options, 'script'], { cwd: out, stdio: 'inherit' });
  const shots = {};
  for (const name of names) {
    shots[name] = {
      rgba: decodePng(fs.readFileSync(path.join(out, `${name}.png`))).rgba,
      text: fs.readFileSync(path.join(out, `${name}.txt`), 'utf8'),
    };
  }
  fs.rmSync(out, { recursive: true, force: true });
  return shots;
}

// The builder's clicks for an order of battle, from the build's own script writer.
function builderScript(orderFile) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-order-')), 'script');
  execFileSync(tool('kestra-scenario-script'), [orderFile, out]);
  const lines = fs.readFileSync(out, 'utf8').split('\n').filter((line) => /^(click|key) /.test(line));
  fs.rmSync(path.dirname(out), { recursive: true, force: true });
  return lines;
}

// kestra-headless as a network host on 127.0.0.1 with its options, in the
// folder cwd: { process, port (once it waits for a guest), ended ({ status, err }) }.
function startHeadlessHost(cwd, options) {
  const { spawn } = require('node:child_process');
  const host = spawn(tool('kestra-headless'), ['--host', '127.0.0.1:0', ...options], { cwd });
  let err = '';
  const port = new Promise((resolve, reject) => {
    host.stderr.on('data', (d) => {
      err += d;
      const m = /waiting for a guest on port (\d+)/.exec(err);
      if (m) resolve(Number(m[1]));
    });
    host.on('exit', () => reject(new Error(`the host ended: ${err}`)));
  });
  const ended = new Promise((resolve) => host.on('exit', (status) => resolve({ status, err })));
  return { process: host, port, ended };
}

module.exports = { headlessShots, scenarioDirectory, builderScript, startHeadlessHost, kSlots };
