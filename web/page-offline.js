'use strict';
// The page without a network: a service worker (sw.js) keeps the site in a
// cache named by the site's version, so the game starts from there
// afterwards. A new version replaces it on the next visit; a visitor still at
// the main menu gets it at once, since nothing of theirs is lost then.
window.Kestra = window.Kestra || {};
(function () {
  if (!('serviceWorker' in navigator) || window.location.protocol === 'file:') return;
  const hadController = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`kestra: no offline copy: ${error}`));
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!hadController) return;  // the first visit's worker: this page is the version it keeps
    const status = document.getElementById('status');
    if (Kestra.page && Kestra.page.atFirstMenu && Kestra.page.atFirstMenu()) {
      window.location.reload();
      return;
    }
    status.textContent = 'A new version of KESTRA is ready: it starts on the next visit. 新しい版は次回から使われます。';
    status.hidden = false;
  });
})();
