'use strict';
// The page's Join: the host's address the player gives (the page then plays
// the guest, ?join=ADDRESS), and the WebSocket the guest's game talks to the
// host over (src/net/browser_link.cpp is the other half). The game waits for
// the host through linkWait, which gives the browser back to the page.
window.Kestra = window.Kestra || {};
(function () {
  let socket = null;
  let incoming = [];   // what came and the game has not taken, as Uint8Arrays
  let queued = 0;      // their bytes
  // A host that sends more than the game takes is cut off, as the desktop's backlog limit does.
  const kLargestQueued = 8 * 1024 * 1024;
  let wake = null;     // ends the game's wait early
  const kConnecting = 0;
  const kOpen = 1;
  const kClosed = 2;

  function wakeUp() {
    if (wake) wake();
  }

  Kestra.join = {
    linkOpen(url) {
      socket = new WebSocket(url);
      socket.binaryType = 'arraybuffer';
      socket.onopen = wakeUp;
      socket.onmessage = (event) => {
        // Text messages are the host's to refuse, not the page's: the game sees them as bytes.
        if (event.data instanceof ArrayBuffer) {
          incoming.push(new Uint8Array(event.data));
          queued += event.data.byteLength;
          if (queued > kLargestQueued) socket.close();
        }
        wakeUp();
      };
      socket.onclose = wakeUp;
      socket.onerror = wakeUp;
    },
    linkState() {
      if (!socket || socket.readyState === WebSocket.CONNECTING) return socket ? kConnecting : kClosed;
      return socket.readyState === WebSocket.OPEN ? kOpen : kClosed;
    },
    // Resolves when something has come, the socket has opened or closed, or ms have passed.
    linkWait(ms) {
      if (incoming.length || this.linkState() === kClosed) return Promise.resolve();
      return new Promise((resolve) => {
        const timer = setTimeout(() => { wake = null; resolve(); }, ms);
        wake = () => { clearTimeout(timer); wake = null; resolve(); };
      });
    },
    linkSend(bytes) {
      if (this.linkState() !== kOpen) return false;
      socket.send(bytes);
      return true;
    },
    // Up to size bytes of what came, oldest first.
    linkTake(size) {
      const taken = new Uint8Array(Math.min(size, incoming.reduce((n, b) => n + b.length, 0)));
      let at = 0;
      while (at < taken.length) {
        const first = incoming[0];
        const part = first.subarray(0, taken.length - at);
        taken.set(part, at);
        at += part.length;
        queued -= part.length;
        if (part.length === first.length) incoming.shift();
        else incoming[0] = first.subarray(part.length);
      }
      return taken;
    },
    linkClose() {
      if (socket) socket.close();
      socket = null;
      incoming = [];
      queued = 0;
    },
  };

  // The Join form: the address goes into the page's own address, as a replay's name does.
  const form = document.getElementById('join');
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const address = document.getElementById('join-address').value.trim();
    if (address !== '') window.location.assign(`?join=${encodeURIComponent(address)}`);
  });
})();
