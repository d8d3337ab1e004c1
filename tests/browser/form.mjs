// The window's form, ui/MainUnit.ui, read inside the browser with its DOMParser: the header's texts and the tab
// pages in order, each with its texts and its controls in the window's focus order. The tests find the page's
// controls through it, by role and accessible name as a user does, so the page cannot drift from the form.
import { readFileSync } from 'node:fs';

const formText = readFileSync(new URL('../../ui/MainUnit.ui', import.meta.url), 'utf8');

/**
 * { header: [text], pages: [{ name, title, texts, controls }] }, each control { name, role, label, items, minimum,
 * maximum, value, enabled }; label is the control's accessible name in the window.
 */
export function readForm(page) {
  return page.evaluate((text) => {
    const ui = new DOMParser().parseFromString(text, 'application/xml');
    const roles = {
      TDropDownList: 'combobox', TCreatureList: 'combobox', TSpinEdit: 'spinbutton', QCheckBox: 'checkbox',
      QPushButton: 'button',
      QLineEdit: 'status', QPlainTextEdit: 'status',
    };
    const property = (widget, name) => widget.querySelector(`:scope > property[name="${name}"] > *`)?.textContent;
    const children = (widget) => [...widget.querySelectorAll(':scope > widget')];
    const isLabel = (widget) => widget.getAttribute('class') === 'QLabel';
    const focusOrder = [...ui.querySelectorAll('tabstops > tabstop')].map((stop) => stop.textContent);
    const pages = [...ui.querySelectorAll('widget[name="Modes"] > widget')].map((page) => {
      const widgets = children(page);
      const buddy = (name) => widgets.find((widget) => isLabel(widget) && property(widget, 'buddy') === name);
      const controls = widgets.filter((widget) => roles[widget.getAttribute('class')])
        .map((widget) => {
          const name = widget.getAttribute('name');
          return {
            name,
            role: roles[widget.getAttribute('class')],
            label: property(widget, 'accessibleName') ?? (buddy(name) && property(buddy(name), 'text'))
              ?? property(widget, 'text'),
            items: [...widget.querySelectorAll(':scope > item > property[name="text"] > string')]
              .map((item) => item.textContent),
            minimum: property(widget, 'minimum'),
            maximum: property(widget, 'maximum'),
            value: property(widget, 'value'),
            enabled: property(widget, 'enabled') !== 'false',
          };
        })
        .sort((left, right) => focusOrder.indexOf(left.name) - focusOrder.indexOf(right.name));
      return {
        name: page.getAttribute('name'),
        title: page.querySelector(':scope > attribute[name="title"] > string').textContent,
        texts: widgets.filter((widget) => isLabel(widget) && !property(widget, 'buddy'))
          .map((widget) => property(widget, 'text')),
        controls,
      };
    });
    const header = children(ui.querySelector('widget')).filter((widget) => isLabel(widget) && property(widget, 'text'))
      .map((widget) => property(widget, 'text'));
    return { header, pages };
  }, formText);
}

/** The page's control for the form's control, found as a user finds it: by its role and its name. */
export function control(within, formControl) {
  return within.getByRole(formControl.role, { name: formControl.label, exact: true });
}

/** Opens the page's tab of the form's page and gives its panel, where its controls are found. */
export async function openPage(page, formPage) {
  await page.getByRole('tab', { name: formPage.title, exact: true }).click();
  return page.getByRole('tabpanel', { name: formPage.title, exact: true });
}
