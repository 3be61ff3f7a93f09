'use strict';
// The player's scenario files beside the canvas: a slot's file downloaded,
// a file uploaded into a slot through the checks a load makes.
window.Kestra = window.Kestra || {};
(function () {
  const kDataDirectory = '/kestra';
  const kSlotChars = '123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const kSlotFileName = /^([1-9A-Z])-KESTRA/i;
  const kUploadBytesRead = 2 << 20;
  // What the game answers an upload with, in the order of its ImportOutcome.
  const kImportMessages = [
    (slot) => `Stored in slot ${slot}. スロット ${slot} に入れました。`,
    () => 'Refused: this is not a KESTRA scenario file (シナリオデータが壊れています). Nothing was stored.',
    (slot) => `Refused: slot ${slot} already holds a scenario (その名のシナリオはすでに存在しています). Nothing was replaced.`,
    () => 'Refused: the browser would not store the file. Nothing was stored.',
  ];

  const slotSelect = document.getElementById('slot');
  const message = document.getElementById('message');
  const upload = document.getElementById('upload');
  for (const c of kSlotChars) slotSelect.add(new Option(`${c}-KESTRA.DAT`, c));
  slotSelect.value = 'A';

  function showMessage(text, refused) {
    message.textContent = text;
    message.className = refused ? 'refused' : '';
  }
  function slotPath(slot) { return `${kDataDirectory}/${slot}-KESTRA.DAT`; }

  // Saves the bytes as a file of the player's under the name.
  function saveAs(bytes, name, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  document.getElementById('download').addEventListener('click', () => {
    const slot = slotSelect.value;
    let bytes;
    try {
      bytes = Module.FS.readFile(slotPath(slot));
    } catch {
      showMessage(`Slot ${slot} holds no scenario. スロット ${slot} にシナリオはありません。`, true);
      return;
    }
    saveAs(bytes, `${slot}-KESTRA.DAT`, 'application/octet-stream');
    showMessage(`${slot}-KESTRA.DAT downloaded.`, false);
  });

  document.getElementById('upload-button').addEventListener('click', () => upload.click());
  // The file goes to the slot its name gives, else to the chosen slot.
  upload.addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
    const named = kSlotFileName.exec(file.name);
    const slot = named ? named[1].toUpperCase() : slotSelect.value;
    // More than the game reads of a file, so that the game sees a file too long to be a scenario.
    const bytes = new Uint8Array(await file.slice(0, kUploadBytesRead).arrayBuffer());
    const pointer = Module._malloc(bytes.length);
    Module.HEAPU8.set(bytes, pointer);
    const outcome = Module._kestraImportScenario(kSlotChars.indexOf(slot), pointer, bytes.length);
    Module._free(pointer);
    if (outcome === 0) await Kestra.page.syncStore(false);
    showMessage(kImportMessages[outcome](slot), outcome !== 0);
  });

  Kestra.files = { showMessage, saveAs };
})();
