'use strict';
// The after-action report of a record in the store: the game replays it
// without a display and writes one page a battle (the same pages as
// kestra-report), shown here and saved as one HTML file. The win chances
// follow: their continuations are played a slice at a time, the browser
// getting its turn between slices, the line in the bar saying how far they
// are; then each page is shown again with its win-chance chart, and its CSV
// can be saved. A tenth of kestra-report's default a turn start keeps the
// work short: a Jutland battle of 17 turns took 1.4 s in Chromium (ten times
// as many, 11 s).
window.Kestra = window.Kestra || {};
(function () {
  const kRecordPath = '/report.record';
  const kReportDirectory = '/report';
  const kContinuationsPerTurn = 100;
  // The longest the page waits for a slice of continuations (beyond the one it finishes).
  const kSliceMs = 25;

  const section = document.getElementById('report');
  const frame = document.getElementById('report-frame');
  const bar = section.querySelector('.report-bar');
  const progress = document.getElementById('report-progress');
  const cancel = document.getElementById('report-cancel');
  const saveCsv = document.getElementById('report-save-csv');
  const chooser = document.createElement('select');
  chooser.id = 'report-battle';
  bar.prepend(chooser);
  let pages = [];
  let csvs = [];
  let recordName = '';
  let work = 0; // the number of the latest report's work on its chances; an older one stops

  const say = (en, ja) => { progress.textContent = Kestra.language === 'en' ? en : ja; };

  // The text in the program's memory, NUL-terminated; the caller frees it.
  function cString(text) {
    const bytes = new TextEncoder().encode(text);
    const pointer = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, pointer);
    Module.HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  }

  // The program's exports are called straight, not through ccall: ccall would
  // take the game's own pending wait for this call's.
  function withPath(path, call) {
    const pointer = cString(path);
    try { return call(pointer); } finally { Module._free(pointer); }
  }

  // Each battle's page and win-chance CSV (none before the chances), taken out of the program's files.
  function takePages(battles) {
    const take = (path) => {
      if (!Module.FS.analyzePath(path).exists) return '';
      const text = Module.FS.readFile(path, { encoding: 'utf8' });
      Module.FS.unlink(path);
      return text;
    };
    pages = [];
    csvs = [];
    for (let n = 1; n <= battles; ++n) {
      pages.push(take(`${kReportDirectory}/battle-${n}.html`));
      csvs.push(take(`${kReportDirectory}/battle-${n}-win-chance.csv`));
    }
    saveCsv.hidden = !csvs[0];
  }

  function showBattle(index) {
    frame.srcdoc = pages[index];
    chooser.value = String(index);
  }

  function stopWork() {
    ++work;
    if (window.Module && Module._kestraReportDrop) Module._kestraReportDrop();
    cancel.hidden = true;
  }

  function workOnChances(battles) {
    const mine = ++work;
    const total = Module._kestraReportContinuations();
    if (total === 0) return;
    cancel.hidden = false;
    const step = () => {
      if (mine !== work) return;
      const left = Module._kestraReportWork(kSliceMs);
      if (left > 0) {
        say(`Win chances: ${total - left} of ${total} continuations played (${kContinuationsPerTurn} a turn start)`,
          `勝率: ${total} 戦中 ${total - left} 戦 (各ターン開始 ${kContinuationsPerTurn} 戦)`);
        setTimeout(step);
        return;
      }
      ++work;
      cancel.hidden = true;
      withPath(kReportDirectory, (directory) => Module._kestraReportWrite(directory));
      takePages(battles);
      showBattle(Number(chooser.value));
      say(`Win chances from ${kContinuationsPerTurn} continuations a turn start`,
        `勝率: 各ターン開始から ${kContinuationsPerTurn} 戦`);
      section.dataset.winChances = String(kContinuationsPerTurn);
    };
    setTimeout(step);
  }

  function show(record) {
    const message = (text) => Kestra.files.showMessage(text, true);
    if (!window.Module || !Module._kestraReport) {
      message('The report is made by the game, which has not started yet.');
      return;
    }
    stopWork();
    delete section.dataset.winChances;
    progress.textContent = '';
    Module.FS.writeFile(kRecordPath, record.text);
    const battles = withPath(kRecordPath, (path) =>
      withPath(kReportDirectory, (directory) => Module._kestraReport(path, directory, kContinuationsPerTurn)));
    Module.FS.unlink(kRecordPath);
    if (battles <= 0) {
      stopWork();
      message(battles === 0 ? `${record.name} holds no battle to report on.` : `${record.name} cannot be reported on: the record was refused.`);
      return;
    }
    takePages(battles);
    recordName = record.name.replace(/\.record$/, '');
    chooser.replaceChildren(...pages.map((_, i) => new Option(`Battle ${i + 1}`, String(i))));
    chooser.hidden = pages.length < 2;
    section.hidden = false;
    showBattle(0);
    section.scrollIntoView({ block: 'nearest' });
    workOnChances(battles);
  }

  chooser.addEventListener('change', () => showBattle(Number(chooser.value)));
  document.getElementById('report-save').addEventListener('click', () => {
    const index = Number(chooser.value);
    Kestra.files.saveAs(pages[index], `${recordName}-battle-${index + 1}.html`, 'text/html');
  });
  saveCsv.addEventListener('click', () => {
    const index = Number(chooser.value);
    Kestra.files.saveAs(csvs[index], `${recordName}-battle-${index + 1}-win-chance.csv`, 'text/csv');
  });
  cancel.addEventListener('click', () => {
    stopWork();
    say('Win chances stopped: the report has none', '勝率は中止しました');
  });
  document.getElementById('report-close').addEventListener('click', () => {
    stopWork();
    section.hidden = true;
    frame.srcdoc = '';
  });

  Kestra.report = { show };
})();
