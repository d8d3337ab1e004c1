// The odds worked out in a worker of their own, so that a long fight leaves the page responsive. The page sends the
// odds module, compiled, then each question as the Battle page's request, { id, pairs }; for each it answers, in
// turn, the strike's odds, the stack it takes and the fight to the end, { id, part, text } each, with the module's
// text (web/OddsExports.cpp), and { id, progress } as the fight goes on.
import { moduleText, wasi } from './module-text.js';

let asked;
let shown = -1;
const fightProgress = (share) => {
  // A hundredth at a time: the module tells more often than the page would show.
  const percent = Math.floor(share * 100);
  if (percent !== shown) {
    shown = percent;
    postMessage({ id: asked, progress: share });
  }
};

let ready;

self.onmessage = async ({ data }) => {
  if (data.module !== undefined) {
    ready = WebAssembly.instantiate(data.module, { wasi_snapshot_preview1: wasi, page: { FightProgress: fightProgress } })
      .then((instance) => {
        instance.exports._initialize();
        return { odds: instance.exports, ...moduleText(instance.exports) };
      });
    return;
  }
  const { odds, put, take } = await ready;
  const request = data.pairs.map(([name, text]) => `${name}=${text}`).join('\n');
  asked = data.id;
  shown = -1;
  for (const part of ['Odds', 'Needed', 'Fight']) {
    put(request);
    postMessage({ id: data.id, part, text: take(odds[part]()) });
  }
};
