// SVG rendering by resvg (strict): node resvg.js in.svg out.png
const { Resvg } = require('@resvg/resvg-js');
const fs = require('fs');
try {
  const r = new Resvg(fs.readFileSync(process.argv[2]), { fitTo: { mode: 'original' } });
  fs.writeFileSync(process.argv[3], r.render().asPng());
  console.log('ok', r.width, r.height);
} catch (e) { console.error('resvg error:', e.message); process.exit(1); }
