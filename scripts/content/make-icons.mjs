#!/usr/bin/env node
// Makes the game's pictures: icons from the game-icons set and pictures drawn as SVG here, each
// wrapped in an <svg> element with its colours and rasterized with librsvg into content/.
//
//   node scripts/content/make-icons.mjs [--sheet FILE.png] [AREA ...]      (from the repository root)
//
// Needs Node.js 18+ with npm and rsvg-convert (librsvg2-bin); the first run installs the pinned icon
// set into scripts/content/node_modules. The output is the same bytes on every run.
//
// AREA names a manifest, scripts/content/icons/AREA.json; without one every manifest is made.
// The credits block of content/CREDITS.md is rewritten from every manifest each run, so an area
// made alone still leaves the credits whole. --sheet writes a contact sheet of what was made
// (a picture to look at, not content). See scripts/content/README.md for the manifest form.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..");
const contentDir = path.join(repo, "content");
const manifestDir = path.join(here, "icons");
const setDir = path.join(here, "node_modules", "@iconify-json", "game-icons");
const BOX = 512;

function fail(message) {
  console.error(`make-icons: ${message}`);
  process.exit(1);
}

function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, "utf8"));
  } catch (e) {
    fail(`${path.relative(repo, file)}: ${e.message}`);
  }
}

// The icon set, installed from npm on first use (the version is pinned in package.json).
function loadIconSet() {
  if (!fs.existsSync(path.join(setDir, "icons.json"))) {
    console.log("make-icons: installing the icon set from npm");
    execFileSync("npm", ["install", "--no-audit", "--no-fund", "--silent"], { cwd: here, stdio: "inherit" });
  }
  const icons = readJson(path.join(setDir, "icons.json"));
  const info = readJson(path.join(setDir, "info.json"));
  const pkg = readJson(path.join(setDir, "package.json"));
  return { icons, info, version: pkg.version };
}

function iconBody(set, name, where) {
  let entry = set.icons.icons[name];
  const alias = set.icons.aliases?.[name];
  if (!entry && alias) entry = set.icons.icons[alias.parent];
  if (!entry) fail(`${where}: the set has no icon '${name}'`);
  const w = entry.width ?? set.icons.width ?? BOX;
  const h = entry.height ?? set.icons.height ?? BOX;
  if (w === BOX && h === BOX) return entry.body;
  return `<g transform="scale(${BOX / w} ${BOX / h})">${entry.body}</g>`;
}

let gradientCount = 0;

// A fill: a colour, or [top, bottom] as a vertical gradient (added to DEFS).
function paint(fill, defs) {
  if (!Array.isArray(fill)) return fill ?? "#FFFFFF";
  const id = `g${gradientCount++}`;
  const stops = fill.map((c, i) => `<stop offset="${i / (fill.length - 1)}" stop-color="${c}"/>`).join("");
  defs.push(`<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1">${stops}</linearGradient>`);
  return `url(#${id})`;
}

function backdropShape(b, defs) {
  const fill = paint(b.color ?? "#24364D", defs);
  const stroke = b.border ? ` stroke="${b.border}" stroke-width="${b.borderWidth ?? 20}"` : "";
  const inset = b.inset ?? 16;
  const size = BOX - 2 * inset;
  if (b.shape === "circle") return `<circle cx="256" cy="256" r="${size / 2}" fill="${fill}"${stroke}/>`;
  const r = b.shape === "square" ? 0 : (b.radius ?? 96);
  return `<rect x="${inset}" y="${inset}" width="${size}" height="${size}" rx="${r}" fill="${fill}"${stroke}/>`;
}

// One layer: a set icon or raw SVG, its fill, outline, drop shadow and placement.
function layerSvg(set, layer, defs, where) {
  let body = layer.icon ? iconBody(set, layer.icon, where) : layer.svg;
  if (!body) fail(`${where}: a layer needs "icon" or "svg"`);
  const fill = layer.fill === "none" ? "none" : paint(layer.color, defs);
  // Set icons paint with currentColor; a gradient has to replace it.
  body = body.replaceAll('fill="currentColor"', `fill="${fill}"`);
  const scale = layer.scale ?? 1;
  const [dx, dy] = layer.offset ?? [0, 0];
  const rotate = layer.rotate ? ` rotate(${layer.rotate} 256 256)` : "";
  const place = `translate(${256 + dx} ${256 + dy}) scale(${scale}) translate(-256 -256)${rotate}`;
  const parts = [];
  if (layer.shadow) {
    const s = typeof layer.shadow === "string" ? layer.shadow : "#00000066";
    const shadowBody = body.replace(/fill="[^"]*"/g, `fill="${s}"`);
    const wid = layer.outline ? (layer.outlineWidth ?? 28) : 0;
    const strokeAttr = wid ? ` stroke="${s}" stroke-width="${wid}" stroke-linejoin="round"` : "";
    parts.push(`<g transform="translate(0 14) ${place}"${strokeAttr}>${shadowBody}</g>`);
  }
  const strokeAttr = layer.outline
    ? ` stroke="${layer.outline}" stroke-width="${layer.outlineWidth ?? 28}" stroke-linejoin="round" paint-order="stroke fill"`
    : "";
  parts.push(`<g transform="${place}"${strokeAttr} color="${typeof layer.color === "string" ? layer.color : "#FFFFFF"}">${body}</g>`);
  return parts.join("");
}

function entrySvg(set, entry, where) {
  const defs = [];
  const parts = [];
  if (entry.backdrop) parts.push(backdropShape(entry.backdrop, defs));
  const layers = entry.layers ?? [entry];
  for (const [i, layer] of layers.entries()) parts.push(layerSvg(set, layer, defs, `${where}/layers/${i}`));
  const [w, h] = entry.box ?? [BOX, BOX];
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">` +
    `<defs>${defs.join("")}</defs>${parts.join("")}</svg>`
  );
}

function rasterize(svg, out, width, height) {
  fs.mkdirSync(path.dirname(out), { recursive: true });
  const tmp = path.join(os.tmpdir(), `make-icons-${process.pid}.svg`);
  fs.writeFileSync(tmp, svg);
  try {
    execFileSync("rsvg-convert", ["-w", String(width), "-h", String(height), "-o", out, tmp]);
  } catch (e) {
    if (e.code === "ENOENT") fail("rsvg-convert is missing: install librsvg2-bin (scripts/install-deps.sh)");
    fail(`${path.relative(repo, out)}: rsvg-convert failed: ${e.message}`);
  } finally {
    fs.rmSync(tmp, { force: true });
  }
}

function manifests() {
  return fs
    .readdirSync(manifestDir)
    .filter((f) => f.endsWith(".json"))
    .sort()
    .map((f) => ({ area: f.slice(0, -5), file: path.join(manifestDir, f) }));
}

function makeArea(set, area, file) {
  const m = readJson(file);
  const folder = m.folder ?? "sprites/Icons";
  if (!/^(sprites|textures)(\/|$)/.test(folder) || folder.includes("..")) {
    fail(`${area}.json: "folder" must lie below content/sprites or content/textures`);
  }
  const made = [];
  for (const [name, raw] of Object.entries(m.icons ?? {})) {
    if (!/^[A-Za-z0-9_]+(\/[A-Za-z0-9_]+)*$/.test(name)) fail(`${area}.json: '${name}' is not a picture name`);
    const entry = { ...(m.defaults ?? {}), ...raw };
    const size = entry.size ?? m.size ?? 128;
    const [w, h] = Array.isArray(size) ? size : [size, size];
    const out = path.join(contentDir, folder, `${name}.png`);
    rasterize(entrySvg(set, entry, `${area}.json/icons/${name}`), out, w, h);
    made.push({ name: `${folder.replace(/^sprites\/?/, "")}/${name}`.replace(/^\//, ""), file: out });
  }
  console.log(`make-icons: ${area}: ${made.length} pictures in content/${folder}`);
  return made;
}

// Every set icon any manifest uses, by the picture it became.
function collectCredits() {
  const used = new Map();
  for (const { area, file } of manifests()) {
    const m = readJson(file);
    const folder = (m.folder ?? "sprites/Icons").replace(/^sprites\/?/, "");
    for (const [name, raw] of Object.entries(m.icons ?? {})) {
      const entry = { ...(m.defaults ?? {}), ...raw };
      for (const layer of entry.layers ?? [entry]) {
        if (!layer.icon) continue;
        if (!used.has(layer.icon)) used.set(layer.icon, []);
        used.get(layer.icon).push(`${folder ? folder + "/" : ""}${name}`);
      }
    }
  }
  return used;
}

function writeCredits(set) {
  const file = path.join(contentDir, "CREDITS.md");
  const begin = "<!-- icons:begin (written by scripts/content/make-icons.mjs) -->";
  const end = "<!-- icons:end -->";
  const used = collectCredits();
  const { info } = set;
  const lines = [
    begin,
    `## Icons: ${info.name}`,
    "",
    `Icons from **${info.name}** by **${info.author.name}** (${info.author.url}), licensed under ` +
      `${info.license.title} (${info.license.url}); taken from the npm package @iconify-json/game-icons ` +
      `${set.version}. They were recoloured, outlined, given backdrops and rasterized for the game.`,
    "",
    "| set icon | game pictures |",
    "| --- | --- |",
    ...[...used.keys()].sort().map((icon) => `| ${icon} | ${used.get(icon).sort().join(", ")} |`),
    end,
  ];
  let text = fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "# Credits\n\n";
  const a = text.indexOf(begin);
  const b = text.indexOf(end);
  if (a >= 0 && b > a) text = text.slice(0, a) + lines.join("\n") + text.slice(b + end.length);
  else text = text.trimEnd() + "\n\n" + lines.join("\n") + "\n";
  fs.writeFileSync(file, text);
}

// A grid of the pictures with their names, to look at after a run.
function writeSheet(made, out) {
  const cell = 160;
  const cols = 8;
  const rows = Math.ceil(made.length / cols);
  const items = made.map((m, i) => {
    const x = (i % cols) * cell;
    const y = Math.floor(i / cols) * cell;
    const data = fs.readFileSync(m.file).toString("base64");
    const label = m.name.length > 22 ? m.name.slice(-22) : m.name;
    return (
      `<image x="${x + 24}" y="${y + 8}" width="112" height="112" preserveAspectRatio="xMidYMid meet" ` +
      `href="data:image/png;base64,${data}"/>` +
      `<text x="${x + cell / 2}" y="${y + 142}" font-family="DejaVu Sans" font-size="12" fill="#FFFFFF" ` +
      `text-anchor="middle">${label}</text>`
    );
  });
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${cols * cell}" height="${rows * cell}">` +
    `<rect width="100%" height="100%" fill="#1B2838"/>${items.join("")}</svg>`;
  rasterize(svg, path.resolve(out), cols * cell, rows * cell);
  console.log(`make-icons: contact sheet ${out}`);
}

function main() {
  const args = process.argv.slice(2);
  let sheet = null;
  const areas = [];
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--sheet") sheet = args[++i];
    else if (args[i].startsWith("-")) fail(`unknown option ${args[i]} (usage: make-icons.mjs [--sheet FILE.png] [AREA ...])`);
    else areas.push(args[i]);
  }
  const set = loadIconSet();
  const all = manifests();
  for (const a of areas) if (!all.some((m) => m.area === a)) fail(`no manifest scripts/content/icons/${a}.json`);
  const chosen = areas.length ? all.filter((m) => areas.includes(m.area)) : all;
  const made = chosen.flatMap(({ area, file }) => makeArea(set, area, file));
  writeCredits(set);
  if (sheet) writeSheet(made, sheet);
}

main();
