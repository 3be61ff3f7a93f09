'use strict';
// Reads a PNG into RGBA pixels: 8-bit greyscale, RGB, palette or RGBA,
// without interlace, as image programs write them.
const zlib = require('node:zlib');

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kChannels = { 0: 1, 2: 3, 3: 1, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes each scanline's filter in place; returns the rows without their filter bytes.
function unfilter(data, width, height, bytesPerPixel) {
  const stride = width * bytesPerPixel;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    const row = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= bytesPerPixel ? out[y * stride + i - bytesPerPixel] : 0;
      const up = y > 0 ? out[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= bytesPerPixel ? out[(y - 1) * stride + i - bytesPerPixel] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) throw new Error(`PNG filter ${filter} unknown`);
      out[y * stride + i] = (row[i] + predictor) & 0xff;
    }
  }
  return out;
}

function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG');
  let width = 0, height = 0, colourType = 0, palette = null;
  const idat = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || body[12] !== 0 || !(colourType in kChannels)) throw new Error('PNG kind not read here');
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const channels = kChannels[colourType];
  const raw = unfilter(zlib.inflateSync(Buffer.concat(idat)), width, height, channels);
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const p = raw.subarray(i * channels, (i + 1) * channels);
    const rgb = colourType === 3 ? palette.subarray(p[0] * 3, p[0] * 3 + 3) : channels < 3 ? [p[0], p[0], p[0]] : p;
    rgba.set([rgb[0], rgb[1], rgb[2], channels === 4 ? p[3] : 255], i * 4);
  }
  return { width, height, rgba };
}

module.exports = { decodePng };
