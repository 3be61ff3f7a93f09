'use strict';
// The panel's "Win chances" switch, off unless the player turned it on here
// before: the game asks it at every turn start and while it works out a
// chance, so it takes effect at once. Turned off, the line below the canvas goes.
window.Kestra = window.Kestra || {};
(function () {
  const kRemembered = 'kestra-win-chance';
  const box = document.getElementById('win-chance');
  try { box.checked = localStorage.getItem(kRemembered) === 'on'; } catch { /* no storage: off */ }
  box.addEventListener('change', () => {
    try { localStorage.setItem(kRemembered, box.checked ? 'on' : 'off'); } catch { /* kept for this visit only */ }
    if (!box.checked && Kestra.page) Kestra.page.showStatus('');
  });
  Kestra.winChance = { wanted: () => box.checked };
})();
