'use strict';
// Where the canvas goes and how large it is. The canvas fills the limiting
// side of the space it has, as the desktop window does: beside the page's
// panel where the screen is wide enough to leave the panel a column, else
// above it at the screen's full width. Its size is the exact fit in whole
// device pixels, a whole scale where the fit is that close to one; drawn
// pixelated, so each surface pixel stays one sharp block (at a fractional
// scale some blocks are a device pixel wider than others, which reads better
// than the blur of a smooth scale on 8x18 text cells).
window.Kestra = window.Kestra || {};
(function () {
  const kSurfaceWidth = 640;
  const kSurfaceHeight = 432;
  // The panel beside the canvas needs this much width, in CSS pixels.
  const kPanelMinWidth = 200;
  // Below the canvas, the first row of the panel (the F1 and Esc buttons) stays in view.
  const kBelowReserve = 64;
  const kWholeScaleSlack = 0.01;

  const body = document.body;
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const hint = document.getElementById('turn-hint');

  // The CSS size of the canvas for the space it has.
  function fitted(width, height) {
    const ratio = window.devicePixelRatio || 1;
    let scale = Math.min(width / kSurfaceWidth, height / kSurfaceHeight);
    if (scale >= 1 && scale - Math.floor(scale) < kWholeScaleSlack) scale = Math.floor(scale);
    const snap = (css) => Math.floor(css * ratio + 1e-6) / ratio;
    return { width: snap(kSurfaceWidth * scale), height: snap(kSurfaceHeight * scale) };
  }

  function layOut() {
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;
    const beside = width - height * kSurfaceWidth / kSurfaceHeight >= kPanelMinWidth;
    body.classList.toggle('beside', beside);
    const size = beside
      ? fitted(width - kPanelMinWidth, height)
      : fitted(width, Math.max(height - kBelowReserve, kSurfaceHeight / kSurfaceWidth * width / 2));
    canvas.style.width = `${size.width}px`;
    canvas.style.height = `${size.height}px`;
    stage.style.width = beside ? `${size.width}px` : '';
    stage.style.height = beside ? '' : `${size.height}px`;
    // A phone held upright: turning it gives the picture the whole height.
    hint.hidden = beside || !(height > width && matchMedia('(pointer: coarse)').matches);
  }

  window.addEventListener('resize', layOut);
  window.addEventListener('orientationchange', layOut);
  layOut();
  Kestra.layOut = layOut;
})();
