// Runs a scene script in node.
//   node scene_harness.js stub <PLOX6.js>
//     init against stubbed page globals: every statement's group must be declared (else a
//     ReferenceError), every group must get a switch that shows and hides it.
//   node scene_harness.js three <page folder> <PLOX6.js>
//     the installed three.js, ConvexGeometry.js and Extrude_Geometry.js build every solid:
//     each must be closed, hold its statement's volume and lie at (y, z, x); flat,
//     repeated-point and zero-depth solids must throw nothing.
// Prints a JSON summary; exits 1 with the faults on stderr.
'use strict';
const fs = require('fs');
const vm = require('vm');
const path = require('path');

const faults = [];
function fault(s) { if (faults.length < 50) faults.push(s); }

// The script is CP932; only its comments hold other bytes, so latin1 keeps the code intact.
function readScript(file) { return fs.readFileSync(file).toString('latin1'); }

function pageGlobals(context) {
  const listeners = {};
  context.window = {
    addEventListener: (name, f) => { (listeners[name] = listeners[name] || []).push(f); },
    innerWidth: 800, innerHeight: 600, devicePixelRatio: 1,
  };
  context.document = {
    written: [],
    write: (s) => context.document.written.push(s),
    querySelector: () => ({ id: 'myCanvas' }),
    createElement: () => ({ style: {}, appendChild() {}, addEventListener() {} }),
    body: { appendChild() {} },
  };
  context.requestAnimationFrame = () => 0;
  context.console = console;
  context.Math = Math;
  return listeners;
}

function stubThree(context, groups) {
  class Vector3 { constructor(x = 0, y = 0, z = 0) { this.x = x; this.y = y; this.z = z; }
    set(x, y, z) { this.x = x; this.y = y; this.z = z; return this; } }
  class Object3D { constructor() { this.children = []; this.visible = true; this.position = new Vector3(); }
    add(o) { this.children.push(o); } }
  class Group extends Object3D { constructor() { super(); groups.push(this); } }
  class Light extends Object3D { constructor() { super(); this.target = new Object3D(); } }
  return {
    Vector3, Object3D, Group, Scene: Object3D,
    WebGLRenderer: class { setPixelRatio() {} setClearColor() {} setSize() {} render() {} },
    PerspectiveCamera: class extends Object3D { updateProjectionMatrix() {} },
    OrbitControls: class { constructor(camera) { this.object = camera; this.target = new Vector3(); } update() {} },
    AxisHelper: Object3D, AmbientLight: Light, DirectionalLight: Light,
  };
}

function datGui(switches) {
  return { GUI: class { add(o, name) { const s = { o, name, f: null }; switches.push(s);
    return { onChange(f) { s.f = f; return this; } }; } } };
}

function runInit(context, script, file) {
  const listeners = pageGlobals(context);
  vm.createContext(context);
  vm.runInContext(script, context, { filename: file });
  if (!listeners.load || listeners.load.length !== 1) fault('init is not registered for load');
  return listeners;
}

function stubMode(file) {
  const groups = [], switches = [], calls = {};
  const context = {};
  context.THREE = stubThree(context, groups);
  context.dat = datGui(switches);
  for (const name of ['Set_Extrude4x', 'Set_Extrude3x', 'Set_Polygon', 'Set_ExtrudeXx', 'Set_ConvexGeo'])
    context[name] = (...args) => {
      calls[name] = (calls[name] || 0) + 1;
      for (const a of args) if (typeof a === 'number' && !isFinite(a)) fault(name + ' got ' + a);
      return new context.THREE.Object3D();
    };
  const listeners = runInit(context, readScript(file), file);
  if (context.document.written.length !== 5) fault('expected five page scripts written');
  try { listeners.load[0](); } catch (e) { fault('init threw: ' + e); }
  if (switches.length !== groups.length) fault(switches.length + ' switches for ' + groups.length + ' groups');
  // Every switch off: every group hidden; every switch on again: every group shown.
  for (const value of [false, true]) {
    for (const s of switches) { s.o[s.name] = value; if (s.f) s.f(value); else fault('switch without handler'); }
    groups.forEach((g, k) => { if (g.visible !== value) fault('group ' + k + ' does not follow its switch'); });
  }
  const solids = groups.reduce((n, g) => n + g.children.length, 0);
  const statements = Object.values(calls).reduce((a, b) => a + b, 0);
  if (solids !== statements) fault(statements + ' statements but ' + solids + ' solids in groups');
  return { groups: groups.length, switches: switches.map((s) => s.name), calls };
}

// ---- three.js geometry checks --------------------------------------------------------

function meshTriangles(object) {
  const tris = [];
  object.traverse((o) => {
    if (!o.isMesh) return;
    const pos = o.geometry.getAttribute('position');
    const index = o.geometry.getIndex();
    const n = index ? index.count : pos.count;
    for (let i = 0; i < n; i += 3) {
      const t = [];
      for (let k = 0; k < 3; k++) {
        const v = index ? index.getX(i + k) : i + k;
        t.push([pos.getX(v), pos.getY(v), pos.getZ(v)]);
      }
      tris.push(t);
    }
  });
  return tris;
}

function volume(tris) {
  let v = 0;
  for (const [a, b, c] of tris)
    v += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
  return v / 6;
}

function closed(tris) {
  const key = (p) => p.map((c) => Math.round(c * 1e4)).join(',');
  const edges = new Map();
  for (const t of tris)
    for (let k = 0; k < 3; k++) {
      const a = key(t[k]), b = key(t[(k + 1) % 3]);
      if (a === b) continue;
      edges.set(a + '|' + b, (edges.get(a + '|' + b) || 0) + 1);
    }
  for (const [e, n] of edges) {
    const [a, b] = e.split('|');
    if ((edges.get(b + '|' + a) || 0) !== n) return false;
  }
  return true;
}

function hullArea(p) {
  p = p.slice().sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  if (p.length < 3) return 0;
  const cross = (o, a, b) => (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  const lower = [], upper = [];
  for (const q of p) { while (lower.length >= 2 && cross(lower[lower.length - 2], lower[lower.length - 1], q) <= 0) lower.pop(); lower.push(q); }
  for (const q of p.slice().reverse()) { while (upper.length >= 2 && cross(upper[upper.length - 2], upper[upper.length - 1], q) <= 0) upper.pop(); upper.push(q); }
  const h = lower.slice(0, -1).concat(upper.slice(0, -1));
  let a = 0;
  for (let i = 0; i < h.length; i++) { const s = h[i], t = h[(i + 1) % h.length]; a += s[0] * t[1] - t[0] * s[1]; }
  return Math.abs(a) / 2;
}

// Expected volume from the statement's own numbers (export coordinates).
function expectedVolume(kind, pts, depth, direction) {
  if (kind === 'convex') {
    for (const axis of [2, 0, 1]) {
      const levels = [];
      for (const p of pts) if (!levels.some((l) => Math.abs(l - p[axis]) < 1e-9)) levels.push(p[axis]);
      if (levels.length === 1) return 0;
      if (levels.length !== 2) continue;
      const u = (axis + 1) % 3, v = (axis + 2) % 3;
      const lo = [], hi = [], mid = [];
      for (const p of pts) (Math.abs(p[axis] - levels[0]) < 1e-9 ? lo : hi).push([p[u], p[v]]);
      for (const a of lo) for (const b of hi) mid.push([(a[0] + b[0]) / 2, (a[1] + b[1]) / 2]);
      return Math.abs(levels[1] - levels[0]) / 6 * (hullArea(lo) + 4 * hullArea(mid) + hullArea(hi));
    }
    return null;
  }
  const axis = direction === 1 ? 1 : direction === 2 ? 0 : 2;
  const u = (axis + 1) % 3, v = (axis + 2) % 3;
  let a = 0;
  for (let i = 0; i < pts.length; i++) { const s = pts[i], t = pts[(i + 1) % pts.length]; a += s[u] * t[v] - t[u] * s[v]; }
  return Math.abs(a) / 2 * Math.abs(depth);
}

function box(points) {
  const lo = [Infinity, Infinity, Infinity], hi = [-Infinity, -Infinity, -Infinity];
  for (const p of points) for (let k = 0; k < 3; k++) { lo[k] = Math.min(lo[k], p[k]); hi[k] = Math.max(hi[k], p[k]); }
  return [lo, hi];
}

// Whether the polygon (its plane's two coordinates) crosses itself; such a section, which
// only damaged dimensions give, has no volume of its own to compare.
function selfCrossing(pts, direction) {
  const axis = direction === 1 ? 1 : direction === 2 ? 0 : 2;
  const u = (axis + 1) % 3, v = (axis + 2) % 3;
  const q = [];
  for (const p of pts) {
    const l = q[q.length - 1];
    if (!l || l[0] !== p[u] || l[1] !== p[v]) q.push([p[u], p[v]]);
  }
  const n = q.length;
  const side = (a, b, c) => Math.sign((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
  for (let i = 0; i < n; i++)
    for (let j = i + 2; j < n; j++) {
      if (i === 0 && j === n - 1) continue;
      const a = q[i], b = q[(i + 1) % n], c = q[j], d = q[(j + 1) % n];
      if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return true;
    }
  return false;
}

function checkSolid(kind, pts, depth, direction, object, where) {
  const tris = meshTriangles(object);
  if (kind === 'prism' && selfCrossing(pts, direction)) return 0;
  const want = expectedVolume(kind, pts, depth, direction);
  if (tris.length === 0) {
    if (want !== null && want > 1e-6) fault(where + ': no solid for volume ' + want);
    return 0;
  }
  if (!closed(tris)) fault(where + ': not closed');
  const got = volume(tris);
  if (want !== null && Math.abs(got - want) > 1e-4 * Math.max(1, want)) fault(where + ': volume ' + got + ' for ' + want);
  // Placed at (y, z, x): the bounding box of the solid is that of its points moved so.
  let all = pts.slice();
  if (kind === 'prism') {
    const axis = direction === 1 ? 1 : direction === 2 ? 0 : 2;
    all = all.concat(pts.map((p) => { const q = p.slice(); q[axis] += depth; return q; }));
  }
  const [lo, hi] = box(all.map((p) => [p[1], p[2], p[0]]));
  const [glo, ghi] = box([].concat(...tris));
  for (let k = 0; k < 3; k++)
    if (Math.abs(lo[k] - glo[k]) > 1e-3 || Math.abs(hi[k] - ghi[k]) > 1e-3) { fault(where + ': not at (y, z, x)'); break; }
  return 1;
}

function threeMode(folder, file) {
  const context = {};
  pageGlobals(context);
  vm.createContext(context);
  for (const name of ['three.js', 'ConvexGeometry.js', 'Extrude_Geometry.js'])
    vm.runInContext(fs.readFileSync(path.join(folder, name), 'utf8'), context, { filename: name });
  const THREE = context.THREE;
  if (typeof context.Set_ExtrudeXx !== 'function' || !THREE.ConvexBufferGeometry) fault('page scripts incomplete');
  // Degenerate solids: an empty object, never an exception.
  const degenerate = [
    () => context.Set_Extrude4x(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0.8),
    () => context.Set_Extrude4x(0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 1, 0, 1, 1, 1, 1, 0.8),
    () => context.Set_Extrude3x(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0.8),
    () => context.Set_ExtrudeXx(3, [0, 0, 1], [0, 0, 1], [0, 0, 0], 1, 0, 1, 1, 1, 0, 1),
    () => context.Set_ConvexGeo(4, [0, 1, 1, 0], [0, 0, 1, 1], [2, 2, 2, 2], 1, 1, 1, 0, 1),
    () => context.Set_ConvexGeo(3, [0, 0, 0], [0, 0, 0], [0, 0, 0], 1, 1, 1, 0, 1),
    () => context.Set_Polygon(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1),
    () => context.Set_Extrude4x(NaN, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0.8),
  ];
  degenerate.forEach((f, k) => {
    try { const o = f(); if (!o || typeof o !== 'object') fault('degenerate ' + k + ' gave no object'); }
    catch (e) { fault('degenerate ' + k + ' threw ' + e); }
  });
  // The script's own statements, each checked as it is made.
  let checked = 0, statement = 0;
  const wrap = (name, kind, read) => {
    const f = context[name];
    context[name] = (...args) => {
      statement += 1;
      const o = f(...args);
      if (kind) { const r = read(args); checked += checkSolid(kind, r.pts, r.depth, r.direction, o, name + ' #' + statement); }
      return o;
    };
  };
  const triples = (a, n) => { const p = []; for (let i = 0; i < n; i++) p.push([a[3 * i], a[3 * i + 1], a[3 * i + 2]]); return p; };
  const listed = (a) => { const p = []; for (let i = 0; i < a[0]; i++) p.push([a[1][i], a[2][i], a[3][i]]); return p; };
  wrap('Set_Extrude4x', 'prism', (a) => ({ pts: triples(a, 4), depth: a[12], direction: a[13] }));
  wrap('Set_Extrude3x', 'prism', (a) => ({ pts: triples(a, 3), depth: a[9], direction: a[10] }));
  wrap('Set_ExtrudeXx', 'prism', (a) => ({ pts: listed(a), depth: a[4], direction: a[5] }));
  wrap('Set_ConvexGeo', 'convex', (a) => ({ pts: listed(a) }));
  wrap('Set_Polygon', null, null);
  const groups = [];
  const stubs = stubThree(context, groups);
  THREE.WebGLRenderer = stubs.WebGLRenderer;
  THREE.OrbitControls = stubs.OrbitControls;
  context.dat = datGui([]);
  const script = readScript(file);
  const listeners = {};
  context.window.addEventListener = (n, f) => { (listeners[n] = listeners[n] || []).push(f); };
  context.document.write = () => {};
  vm.runInContext(script, context, { filename: file });
  try { listeners.load[0](); } catch (e) { fault('init threw: ' + (e && e.stack || e)); }
  return { statements: statement, solids: checked };
}

let summary;
try {
  summary = process.argv[2] === 'three' ? threeMode(process.argv[3], process.argv[4])
                                        : stubMode(process.argv[3]);
} catch (e) {
  fault('harness: ' + (e && e.stack || e));
}
console.log(JSON.stringify(summary || {}));
if (faults.length) { console.error(faults.join('\n')); process.exit(1); }
