'use strict';
// The language the game plays in: "?lang=en" or "?lang=ja" in the address,
// else the player's last choice here, else the browser's preferred language
// (Japanese for Japanese, English for any other). Chosen again in the panel,
// it takes effect when the game next starts: at once while the session is
// still at its first menu, else on the next visit.
window.Kestra = window.Kestra || {};
(function () {
  const kLanguages = ['ja', 'en'];
  const kRemembered = 'kestra-language';
  const select = document.getElementById('language');
  const guide = document.getElementById('guide');

  function preferred() {
    const asked = new URLSearchParams(window.location.search).get('lang');
    if (kLanguages.includes(asked)) return asked;
    let remembered = null;
    try { remembered = localStorage.getItem(kRemembered); } catch { /* no storage: not remembered */ }
    if (kLanguages.includes(remembered)) return remembered;
    const browser = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return browser.toLowerCase().startsWith('ja') ? 'ja' : 'en';
  }

  const language = preferred();
  document.documentElement.lang = language;
  select.value = language;
  // "How to play" opens the player's guide in the page's language.
  const guideOfPage = () => `guide/${document.documentElement.lang.startsWith('en') ? 'en' : 'ja'}/index.html`;
  guide.href = guideOfPage();
  guide.addEventListener('click', () => { guide.href = guideOfPage(); });

  select.addEventListener('change', () => {
    try { localStorage.setItem(kRemembered, select.value); } catch { /* kept for this visit only */ }
    const query = new URLSearchParams(window.location.search);
    if (Kestra.page && Kestra.page.atFirstMenu()) {
      query.set('lang', select.value);
      window.location.search = query.toString();
      return;
    }
    Kestra.page.showStatus(select.value === 'en' ? 'English from the next game on.' : '次回から日本語で表示します。');
  });

  Kestra.language = language;
})();
