'use strict';
// The after-action report of a record in the store: the game replays it
// without a display and writes one page a battle (the same pages as
// kestra-report), shown here and saved as one HTML file.
window.Kestra = window.Kestra || {};
(function () {
  const kRecordPath = '/report.record';
  const kReportDirectory = '/report';

  const section = document.getElementById('report');
  const frame = document.getElementById('report-frame');
  const bar = section.querySelector('.report-bar');
  const chooser = document.createElement('select');
  chooser.id = 'report-battle';
  bar.prepend(chooser);
  let pages = [];
  let recordName = '';

  // The text in the program's memory, NUL-terminated; the caller frees it.
  function cString(text) {
    const bytes = new TextEncoder().encode(text);
    const pointer = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, pointer);
    Module.HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  }

  function showBattle(index) {
    frame.srcdoc = pages[index];
    chooser.value = String(index);
  }

  function show(record) {
    const say = (text) => Kestra.files.showMessage(text, true);
    if (!window.Module || !Module._kestraReport) {
      say('The report is made by the game, which has not started yet.');
      return;
    }
    Module.FS.writeFile(kRecordPath, record.text);
    // Called straight, not through ccall: ccall would take the game's own pending wait for this call's.
    const [path, directory] = [kRecordPath, kReportDirectory].map(cString);
    const battles = Module._kestraReport(path, directory);
    [path, directory].forEach((pointer) => Module._free(pointer));
    Module.FS.unlink(kRecordPath);
    if (battles <= 0) {
      say(battles === 0 ? `${record.name} holds no battle to report on.` : `${record.name} cannot be reported on: the record was refused.`);
      return;
    }
    pages = [];
    for (let n = 1; n <= battles; ++n) {
      const path = `${kReportDirectory}/battle-${n}.html`;
      pages.push(Module.FS.readFile(path, { encoding: 'utf8' }));
      Module.FS.unlink(path);
    }
    recordName = record.name.replace(/\.record$/, '');
    chooser.replaceChildren(...pages.map((_, i) => new Option(`Battle ${i + 1}`, String(i))));
    chooser.hidden = pages.length < 2;
    section.hidden = false;
    showBattle(0);
    section.scrollIntoView({ block: 'nearest' });
  }

  chooser.addEventListener('change', () => showBattle(Number(chooser.value)));
  document.getElementById('report-save').addEventListener('click', () => {
    const index = Number(chooser.value);
    Kestra.files.saveAs(pages[index], `${recordName}-battle-${index + 1}.html`, 'text/html');
  });
  document.getElementById('report-close').addEventListener('click', () => {
    section.hidden = true;
    frame.srcdoc = '';
  });

  Kestra.report = { show };
})();
