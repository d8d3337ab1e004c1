// What a page that fits its screen shows: nothing cut off, and touch targets a finger can hit. Each runs in the page.

// Elements that stick out of the window's width, and elements that clip their own text: a box whose content is
// wider than it while it hides or scrolls the rest, or a list or field too narrow for the text it shows.
export function cutOff() {
  const measure = document.createElement('canvas').getContext('2d');
  const textWidth = (element, text) => {
    const style = getComputedStyle(element);
    measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    return measure.measureText(text).width;
  };
  const problems = [];
  for (const element of document.body.querySelectorAll('*')) {
    const box = element.getBoundingClientRect();
    if (box.width === 0 || element.closest('[hidden], dialog:not([open])')) {
      continue;
    }
    const name = element.id || element.className || element.tagName;
    if (box.left < 0 || box.right > document.documentElement.clientWidth + 0.5) {
      problems.push(`${name} sticks out: ${box.left}..${box.right}`);
    }
    const style = getComputedStyle(element);
    if (style.overflowX !== 'visible' && element.scrollWidth > element.clientWidth + 1) {
      problems.push(`${name} clips its content: ${element.scrollWidth} > ${element.clientWidth}`);
    }
    const shown = element.tagName === 'SELECT' ? element.selectedOptions[0]?.text
      : element.tagName === 'INPUT' && element.type === 'text' ? element.value : undefined;
    if (shown !== undefined) {
      // A closed list's arrow takes 16 px of Debian's chromium beside the padding.
      const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)
        - (element.tagName === 'SELECT' ? 16 : 0);
      if (textWidth(element, shown) > room) {
        problems.push(`${name} is too narrow for "${shown}"`);
      }
    }
  }
  return problems;
}

export function smallTargets() {
  const targets = document.querySelectorAll('button, select, input:not([type="checkbox"]), .check, output');
  return [...targets].filter((target) => !target.closest('[hidden], dialog:not([open])'))
    .map((target) => [target.id || target.textContent.trim(), target.getBoundingClientRect()])
    .filter(([, box]) => box.width < 24 || box.height < 24)
    .map(([name, box]) => `${name}: ${box.width} × ${box.height}`);
}
