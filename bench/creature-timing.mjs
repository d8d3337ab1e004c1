// What choosing a creature costs on the page: each letter of a name typed into a creature list, from the key to the
// creatures offered in the page (the page's own handler runs first) and to the first task after the next frame,
// which runs once that frame is drawn; and the same for the button that offers every creature.
//   node bench/creature-timing.mjs URL
import { launch, openPage } from './browser.mjs';

const [url] = process.argv.slice(2);
const browser = await launch();
const page = await openPage(browser, url);
await page.getByRole('tab', { name: 'Damage' }).click();

// Times each event of the type on the list after the page has handled it.
await page.evaluate(() => {
  window.events = [];
  const list = document.getElementById('AttCreature');
  const watch = (target, type) => target.addEventListener(type, (event) => {
    const timing = { what: `${type} ${event.data ?? ''}`, handled: performance.now() - event.timeStamp };
    window.events.push(timing);
    requestAnimationFrame(() => setTimeout(() => {
      timing.drawn = performance.now() - event.timeStamp;
      const offer = document.getElementById('AttCreatureOffer');
      timing.offered = offer.hidden ? 0 : offer.querySelectorAll('[role="option"]').length;
    }));
  });
  watch(list, 'input');
  watch(list.parentElement.querySelector('button'), 'click');
});

const list = page.getByRole('combobox', { name: 'Your creature:' });
const rounds = 10;
for (let round = 0; round < rounds; ++round) {
  await list.fill('');
  await list.pressSequentially('dragon');
  await list.press('Escape');
  await page.getByRole('button', { name: 'Every creature' }).first().click();
  await page.getByRole('button', { name: 'Every creature' }).first().click();
}
await page.waitForFunction(() => window.events.every((event) => event.drawn !== undefined));
const events = await page.evaluate(() => window.events);

const median = (values) => [...values].sort((left, right) => left - right)[Math.floor(values.length / 2)];
const report = (title, chosen) => {
  for (const key of ['handled', 'drawn']) {
    const times = chosen.map((event) => event[key]);
    console.log(`${title}, to the offer ${key === 'handled' ? 'in the page' : 'drawn'}: median `
      + `${median(times).toFixed(1)} ms, longest ${Math.max(...times).toFixed(1)} ms over ${times.length}`);
  }
};
const typed = events.filter((event) => event.what.startsWith('input') && event.offered > 0);
report(`A letter of "dragon" typed (${Math.min(...typed.map((event) => event.offered))} to `
  + `${Math.max(...typed.map((event) => event.offered))} creatures offered)`, typed);
const opened = events.filter((event) => event.what.startsWith('click') && event.offered > 0);
report(`The button that offers every creature (${opened[0].offered} of them)`, opened);
await browser.close();
