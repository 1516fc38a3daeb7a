// Opens a scene page folder in headless Chromium through the DevTools protocol and reports
// what the page itself says: uncaught errors, console errors, failed loads, and the page's
// own count of solids built and left empty. Then a screenshot of 1024 x 768.
//
//   node scene_devtools.js <page folder> <screenshot.png>
//
// Output, one item a line: "error <text>" for every failure the page met, then
// "built <n>" and "empty <n>" (absent when the page has no count), then "done".
//
// The protocol runs over the pipe Chromium opens on its descriptors 3 (commands in) and 4
// (answers and events out), each message JSON ended by a NUL: no WebSocket client is needed,
// so Debian 12's node 18 serves as well as a newer one.
'use strict';

const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [folder, png] = process.argv.slice(2);
const page = 'file://' + path.resolve(folder, 'index.html');
const errors = [];
const report = (text) => errors.push(String(text).replace(/\s+/g, ' ').trim());

const chromium = spawn('chromium', [
  '--headless=new', '--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader', '--disable-gpu-sandbox', '--no-first-run', '--hide-scrollbars',
  '--window-size=1024,768', '--remote-debugging-pipe',
  '--user-data-dir=' + path.resolve(folder, 'profile'), 'about:blank'],
  { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });

// What a failure of Chromium itself says: which Chromium, what it needs, its last words.
let stderr = '';
chromium.stderr.on('data', (chunk) => { stderr = (stderr + chunk.toString()).slice(-2000); });
function chromiumFailure(what) {
  const v = spawnSync('chromium', ['--version'], { encoding: 'utf8' });
  const version = ((v.stdout || '').trim() || 'of unknown version');
  const said = stderr.trim().split('\n').slice(-3).join(' / ');
  return 'error ' + version + ' ' + what + ' (needs --headless=new and --remote-debugging-pipe)' +
         (said ? ': ' + said : '');
}

let finished = false;
const deadline = setTimeout(() => finish('error the page did not finish within 90 s'), 90000);

function finish(last) {
  if (finished) return;
  finished = true;
  clearTimeout(deadline);
  if (last) report(last.replace(/^error /, ''));
  for (const e of errors) console.log('error ' + e);
  if (count) {
    console.log('built ' + count.built);
    console.log('empty ' + count.empty);
  }
  console.log('done');
  chromium.kill('SIGKILL');
  process.exit(0);
}

let count = null;
chromium.on('error', (e) => finish('error chromium could not be started: ' + e.message));
chromium.on('exit', (code, signal) =>
  finish(chromiumFailure('ended before the page finished (' + (signal || 'status ' + code) + ')')));

let next = 1;
const pending = new Map();
const waiting = new Map();  // event name -> resolve
const requests = new Map();  // requestId -> url

function onMessage(m) {
  if (m.id && pending.has(m.id)) {
    const { resolve, reject } = pending.get(m.id);
    pending.delete(m.id);
    if (m.error) reject(new Error(m.error.message)); else resolve(m.result);
    return;
  }
  const p = m.params || {};
  switch (m.method) {
    case 'Runtime.exceptionThrown': {
      const d = p.exceptionDetails;
      report('uncaught ' + ((d.exception && d.exception.description) || d.text));
      break;
    }
    case 'Runtime.consoleAPICalled':
      if (p.type === 'error' || p.type === 'assert')
        report('console ' +
               p.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' '));
      break;
    case 'Log.entryAdded':
      if (p.entry.level === 'error') report('log ' + p.entry.text + ' ' + (p.entry.url || ''));
      break;
    case 'Network.requestWillBeSent':
      requests.set(p.requestId, p.request.url);
      break;
    case 'Network.loadingFailed':
      report('load ' + (requests.get(p.requestId) || p.requestId) + ' ' + p.errorText);
      break;
    case 'Network.responseReceived':
      if (p.response.status >= 400) report('load ' + p.response.url + ' ' + p.response.status);
      break;
  }
  if (waiting.has(m.method)) {
    waiting.get(m.method)();
    waiting.delete(m.method);
  }
}

// Answers arrive in chunks of any size; a NUL ends each message.
let unread = Buffer.alloc(0);
chromium.stdio[4].on('data', (chunk) => {
  unread = Buffer.concat([unread, chunk]);
  for (let end; (end = unread.indexOf(0)) >= 0;) {
    const text = unread.subarray(0, end).toString('utf8');
    unread = unread.subarray(end + 1);
    onMessage(JSON.parse(text));
  }
});
// Writes to a pipe Chromium has closed fail when it ends: its exit says why.
chromium.stdio[3].on('error', () => {});

let session;
const send = (method, params = {}) => new Promise((resolve, reject) => {
  const id = next++;
  pending.set(id, { resolve, reject });
  const m = session ? { id, method, params, sessionId: session } : { id, method, params };
  chromium.stdio[3].write(JSON.stringify(m) + '\0');
});

async function run() {
  // A Chromium without the pipe never answers: say so instead of waiting for the deadline.
  const silent = setTimeout(
    () => finish(chromiumFailure('gave no answer on its DevTools pipe within 30 s')), 30000);
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  clearTimeout(silent);
  session = (await send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
  for (const domain of ['Runtime', 'Log', 'Network', 'Page']) await send(domain + '.enable');
  await send('Emulation.setDeviceMetricsOverride',
             { width: 1024, height: 768, deviceScaleFactor: 1, mobile: false });
  const loaded = new Promise((resolve) => waiting.set('Page.loadEventFired', resolve));
  await send('Page.navigate', { url: page });
  await loaded;
  // A few frames of the render loop, then the page's count and the picture.
  await send('Runtime.evaluate', {
    awaitPromise: true,
    expression: 'new Promise(function (done) { var n = 0; (function f() {' +
                ' if (++n > 10) done(0); else requestAnimationFrame(f); })(); })' });
  const c = await send('Runtime.evaluate', {
    returnByValue: true,
    expression: 'typeof SceneSolidCount === "object" ? SceneSolidCount : null' });
  count = c.result.value;
  const shot = await send('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(png, Buffer.from(shot.data, 'base64'));
  finish();
}
run().catch((e) => finish('error ' + e.message));
