// A chart of the odds module's figures: a bar for the chance of each number of creatures, and for a strike's kills
// the curve of the chance of at least each number, drawn as SVG in the page's colours; and the same figures as a
// table, the chart's text alternative, which a screen reader reads in place of the drawing. Every figure shown is the
// module's text; its numbers only set how long a bar is and how high the curve.
import { Text } from './language.js';

const svgSpace = 'http://www.w3.org/2000/svg';
const height = 180;
// The plot's edges, in CSS pixels: room above for the scales' labels, below for the numbers.
const top = 22;
const bottom = height - 22;
const side = 6;

let charts = 0;

function element(tag, attributes, parent, text) {
  const made = tag === 'svg' || parent instanceof SVGElement ? document.createElementNS(svgSpace, tag)
    : document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    made.setAttribute(name, value);
  }
  if (text !== undefined) {
    made.textContent = text;
  }
  parent?.append(made);
  return made;
}

// The numbers labelled under the plot: the multiples of the least of 1, 2, 5, 10, 20, 50... whose labels stand far
// enough apart to read.
function labelled(first, last, band) {
  let step;
  for (let scale = 1; step === undefined; scale *= 10) {
    step = [1, 2, 5].map((factor) => factor * scale).find((candidate) => band * candidate >= 40);
  }
  const numbers = [];
  for (let count = Math.ceil(first / step) * step; count <= last; count += step) {
    numbers.push(count);
  }
  return numbers;
}

function draw(svg, width, rows, withAtLeast) {
  const first = rows[0].count;
  const last = rows.at(-1).count;
  const band = (width - 2 * side) / (last - first + 1);
  const x = (count) => side + (count - first) * band;
  const tallest = rows.reduce((most, row) => (row.chance > most.chance ? row : most));
  const y = (chance, scale) => bottom - (chance / scale) * (bottom - top);
  element('line', { class: 'grid', x1: side, x2: width - side, y1: top, y2: top }, svg);
  element('line', { class: 'axis', x1: side, x2: width - side, y1: bottom, y2: bottom }, svg);
  // A bar takes four fifths of the room between the numbers drawn, where they stand apart by more than one, but no
  // more than 3rem, and at least a pixel.
  const apart = rows.slice(1).reduce((least, row, at) => Math.min(least, row.count - rows[at].count), Infinity);
  const room = band * (Number.isFinite(apart) ? apart : 1);
  const barWidth = Math.max(Math.min(room >= 4 ? room * 0.8 : room, 48), 1);
  // Every chance drawn is more than none, and shows as at least a pixel.
  const bars = rows.map((row) => `M${x(row.count) + (band - barWidth) / 2} ${bottom}`
    + `V${Math.min(y(row.chance, tallest.chance), bottom - 1)}h${barWidth}V${bottom}z`).join('');
  element('path', { class: 'bars', d: bars }, svg);
  // The bars' scale at the left, the tallest bar's chance; the curve's at the right, certainty.
  element('text', { class: 'bars-scale', x: side, y: top - 6 }, svg, tallest.shown);
  if (withAtLeast) {
    const centre = (count) => x(count) + band / 2;
    const points = rows.map((row) => `${centre(row.count)} ${y(row.atLeast, 1e9)}`);
    element('path', { class: 'at-least', d: `M${points.join('L')}` }, svg);
    if (rows.length <= 40) {
      for (const row of rows) {
        element('circle', { class: 'at-least-point', cx: centre(row.count), cy: y(row.atLeast, 1e9), r: 2.5 }, svg);
      }
    }
    element('text', { class: 'at-least-scale', x: width - side, y: top - 6, 'text-anchor': 'end' }, svg,
      Text('100 %'));
  }
  for (const count of labelled(first, last, band)) {
    const middle = x(count) + band / 2;
    const anchor = middle < 20 ? 'start' : middle > width - 20 ? 'end' : 'middle';
    element('line', { class: 'axis', x1: middle, x2: middle, y1: bottom, y2: bottom + 4 }, svg);
    element('text', { x: anchor === 'start' ? side : anchor === 'end' ? width - side : middle, y: height - 5,
      'text-anchor': anchor }, svg, String(count));
  }
}

/**
 * Adds to parent a figure of the chart titled title, its rows each { count, chance, shown, atLeast, atLeastShown }:
 * the number of creatures, its chance in billionths and as the module writes it, and for a strike's kills the chance
 * of at least that many likewise. counted heads the column of the numbers.
 */
export function addChart(parent, { title, rows, counted }) {
  const withAtLeast = rows[0].atLeast !== undefined;
  const figure = element('figure', { class: 'chart' }, parent);
  const caption = element('figcaption', { id: `Chart${++charts}` }, figure, title);
  // The legend and the drawing are for the eye: the table says the same.
  const legend = element('p', { class: 'legend', 'aria-hidden': 'true' }, figure);
  element('span', { class: 'swatch bars' }, legend);
  legend.append(Text('Chance'));
  if (withAtLeast) {
    element('span', { class: 'swatch at-least' }, legend);
    legend.append(Text('At least'));
  }
  // Drawn as wide as it stands, so that its text is the page's size; where it is not shown, as on a phone.
  const svg = element('svg', { 'aria-hidden': 'true' }, figure);
  const width = Math.round(svg.getBoundingClientRect().width) || 320;
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  draw(svg, width, rows, withAtLeast);
  // A long table scrolls within its box, which the keyboard can reach.
  const figures = element('div', { class: 'figures', tabindex: '0', role: 'group', 'aria-labelledby': caption.id },
    figure);
  const table = element('table', {}, figures);
  const heading = element('tr', {}, element('thead', {}, table));
  for (const text of [counted, Text('Chance'), ...(withAtLeast ? [Text('At least')] : [])]) {
    element('th', { scope: 'col' }, heading, text);
  }
  const body = element('tbody', {}, table);
  for (const row of rows) {
    const line = element('tr', {}, body);
    element('th', { scope: 'row' }, line, String(row.count));
    element('td', {}, line, row.shown);
    if (withAtLeast) {
      element('td', {}, line, row.atLeastShown);
    }
  }
}
