// The message box: a modal dialog with the text and OK, which Enter and Escape also press. While it is open the page
// takes no input; once it closes, the focus goes back where it was.
const dialog = document.querySelector('dialog');

export function showMessage(text) {
  const focused = document.activeElement;
  dialog.querySelector('#MessageText').textContent = text;
  dialog.addEventListener('close', () => focused.focus(), { once: true });
  dialog.showModal();
}
