// Reads the PNGs a browser screenshot gives (8-bit RGB or RGBA, not interlaced) into RGBA
// pixels, and measures what the browser test checks in them.
import { inflateSync } from "node:zlib";

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG");
  let pos = 8;
  let width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const kind = buffer.toString("ascii", pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      interlace = body[12];
    } else if (kind === "IDAT") data.push(body);
    else if (kind === "IEND") break;
    pos += 12 + length;
  }
  if (depth !== 8 || (type !== 2 && type !== 6) || interlace !== 0)
    throw new Error(`unsupported PNG (depth ${depth}, type ${type}, interlace ${interlace})`);
  const channels = type === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = v & 255;
    }
    for (let x = 0; x < width; ++x) {
      out[(y * width + x) * 4] = line[x * channels];
      out[(y * width + x) * 4 + 1] = line[x * channels + 1];
      out[(y * width + x) * 4 + 2] = line[x * channels + 2];
      out[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    prev = line;
  }
  return { width, height, pixels: out };
}

// Colour statistics of a region (in the picture's pixels): how many distinct colours (in
// steps of 8 per channel), the mean colour and the spread of brightness.
export function regionStats(image, x0, y0, w, h) {
  const colours = new Set();
  let n = 0, sum = [0, 0, 0], lum = 0, lum2 = 0;
  const x1 = Math.min(image.width, Math.round(x0 + w)), y1 = Math.min(image.height, Math.round(y0 + h));
  for (let y = Math.max(0, Math.round(y0)); y < y1; y += 2) {
    for (let x = Math.max(0, Math.round(x0)); x < x1; x += 2) {
      const i = (y * image.width + x) * 4;
      const r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
      colours.add(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
      sum[0] += r; sum[1] += g; sum[2] += b;
      const l = 0.3 * r + 0.59 * g + 0.11 * b;
      lum += l; lum2 += l * l;
      ++n;
    }
  }
  const mean = sum.map((s) => s / Math.max(1, n));
  const m = lum / Math.max(1, n);
  return { colours: colours.size, mean, spread: Math.sqrt(Math.max(0, lum2 / Math.max(1, n) - m * m)) };
}

// The share of sampled pixels that differ between two pictures of the same size.
export function changedShare(a, b) {
  let changed = 0, n = 0;
  for (let i = 0; i < a.pixels.length; i += 4 * 7) {
    const d = Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]) +
      Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
    if (d > 24) ++changed;
    ++n;
  }
  return changed / n;
}

// The share of sampled pixels within `tolerance` (per channel) of a colour.
export function shareNear(image, [r, g, b], tolerance = 12) {
  let near = 0, n = 0;
  for (let i = 0; i < image.pixels.length; i += 4 * 5) {
    if (Math.abs(image.pixels[i] - r) <= tolerance && Math.abs(image.pixels[i + 1] - g) <= tolerance &&
        Math.abs(image.pixels[i + 2] - b) <= tolerance) ++near;
    ++n;
  }
  return near / n;
}
