// Opens a scene page folder in headless Chromium through the DevTools protocol and reports
// what the page itself says: uncaught errors, console errors, failed loads, and the page's
// own count of solids built and left empty. Then a screenshot of 1024 x 768.
//
//   node scene_devtools.js <page folder> <screenshot.png>
//
// Output, one item a line: "error <text>" for every failure the page met, then
// "built <n>" and "empty <n>" (absent when the page has no count), then "done".
'use strict';

const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

// Node 20 has its WebSocket behind a flag; later versions have it always.
if (typeof WebSocket === 'undefined') {
  if (process.env.QW_WEBSOCKET_RETRY) {
    console.log('error node has no WebSocket');
    process.exit(2);
  }
  const r = spawnSync(process.execPath, ['--experimental-websocket', ...process.argv.slice(1)],
                      { stdio: 'inherit', env: { ...process.env, QW_WEBSOCKET_RETRY: '1' } });
  process.exit(r.status === null ? 2 : r.status);
}

const [folder, png] = process.argv.slice(2);
const page = 'file://' + path.resolve(folder, 'index.html');
const errors = [];
const report = (text) => errors.push(String(text).replace(/\s+/g, ' ').trim());

const chromium = spawn('chromium', [
  '--headless=new', '--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader', '--disable-gpu-sandbox', '--no-first-run', '--hide-scrollbars',
  '--window-size=1024,768', '--remote-debugging-port=0',
  '--user-data-dir=' + path.resolve(folder, 'profile'), 'about:blank'],
  { stdio: ['ignore', 'ignore', 'pipe'] });

const deadline = setTimeout(() => finish('error the page did not finish within 90 s'), 90000);

function finish(last) {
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
let stderr = '';
chromium.stderr.on('data', (chunk) => {
  if (stderr === null) return;
  stderr += chunk.toString();
  const m = stderr.match(/DevTools listening on (ws:\/\/\S+)/);
  if (m) {
    stderr = null;
    run(m[1]).catch((e) => finish('error ' + e.message));
  }
});
chromium.on('exit', () => { if (stderr !== null) finish('error chromium ended before it listened'); });

async function run(url) {
  const ws = new WebSocket(url);
  await new Promise((resolve, reject) => {
    ws.onopen = resolve;
    ws.onerror = () => reject(new Error('no DevTools connection'));
  });
  let next = 1;
  const pending = new Map();
  const waiting = new Map();  // event name -> resolve
  const requests = new Map();  // requestId -> url
  ws.onmessage = (message) => {
    const m = JSON.parse(message.data);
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
  };
  let session;
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = next++;
    pending.set(id, { resolve, reject });
    const m = session ? { id, method, params, sessionId: session } : { id, method, params };
    ws.send(JSON.stringify(m));
  });
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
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
