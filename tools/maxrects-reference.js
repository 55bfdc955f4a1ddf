// The timing reference of tools/bench-nesting.sh: an independent multi-sheet MaxRects packer (the npm
// package maxrects-packer, installed by the script into a temporary folder, never committed) packs the
// rectangles the nesting benchmark wrote with --rects (the usable sheet, then every copy with its
// spacing), in four variants one after the other: the least area left and the least edge left, each
// without and with turning. Fixed sheets of the usable size, no padding (the spacing is in the
// rectangles), no power-of-two or square sheets. Only the packing is timed, each variant from a fresh
// packer and its own copy of the rectangles made before the clock starts, as the engine's benchmark
// times only the run.
// Usage: MAXRECTS_DIR=<node_modules/maxrects-packer> node tools/maxrects-reference.js RECTS_FILE
// Prints one line: "real_ms cpu_ms sheets used_length", the time of the four variants together (as the
// clock on the wall and as the process's processor time), and the sheets and the total used width of
// the best variant (fewest sheets, then least used width).
'use strict';
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

async function main() {
  const { MaxRectsPacker } = await import(
    pathToFileURL(path.join(process.env.MAXRECTS_DIR, 'dist', 'maxrects-packer.mjs')).href);

  const lines = fs.readFileSync(process.argv[2], 'utf8').trim().split('\n');
  const [sheetW, sheetH] = lines[0].split(' ').map(Number);
  const rects = lines.slice(1).map((l) => {
    const [width, height] = l.split(' ').map(Number);
    return { width, height };
  });

  const variants = [];
  for (const logic of [0, 1]) {
    for (const allowRotation of [false, true]) {
      variants.push({ smart: false, pot: false, square: false, allowRotation, logic, border: 0 });
    }
  }
  const inputs = variants.map(() => rects.map((r) => ({ width: r.width, height: r.height })));
  const packers = variants.map((o) => new MaxRectsPacker(sheetW, sheetH, 0, o));

  const cpuStart = process.cpuUsage();
  const start = process.hrtime.bigint();
  for (let v = 0; v < variants.length; ++v) packers[v].addArray(inputs[v]);
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  const cpu = process.cpuUsage(cpuStart);
  const cpuMs = (cpu.user + cpu.system) / 1e3;

  let best = null;
  for (const p of packers) {
    let used = 0;
    for (const bin of p.bins) {
      let right = 0;
      for (const r of bin.rects) right = Math.max(right, r.x + (r.rot ? r.height : r.width));
      used += right;
    }
    const placed = p.bins.reduce((n, b) => n + b.rects.length, 0);
    if (placed !== rects.length) throw new Error(`packed ${placed} of ${rects.length} rectangles`);
    if (best === null || p.bins.length < best.sheets || (p.bins.length === best.sheets && used < best.used)) {
      best = { sheets: p.bins.length, used };
    }
  }
  console.log(`${ms.toFixed(1)} ${cpuMs.toFixed(1)} ${best.sheets} ${best.used}`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
