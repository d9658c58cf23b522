// Compiles a Processing sketch with Processing.js and parses the JavaScript
// it gives: exit 0 when both succeed, 1 with the compiler's message.
// Run: NODE_PATH=<folder>/node_modules node pde.js sketch.pde
const fs = require('fs');
const { JSDOM } = require('jsdom');
const dom = new JSDOM('<!DOCTYPE html><canvas id="c"></canvas>', { pretendToBeVisual: true });
global.window = dom.window; global.document = dom.window.document; global.navigator = dom.window.navigator;
const src = fs.readFileSync(require.resolve('processing-js/processing.js'), 'utf8');
(new Function('window', 'document', src))(dom.window, dom.window.document);
try {
  const sketch = dom.window.Processing.compile(fs.readFileSync(process.argv[2], 'utf8'));
  new Function(sketch.sourceCode);
  console.log('compiled OK');
} catch (e) { console.error('Processing.js compile error:', e.message); process.exit(1); }
