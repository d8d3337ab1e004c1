// The text that crosses between the page's scripts and a module of the page, as web/ModuleText.h says: a text is
// written into the module's Input as UTF-16 units, and read back from its Output.

// libc++ reaches these only to print why it aborts. The page offers no files (52 is ENOSYS), and an abort still
// reaches the console as the trap that follows it.
const noFiles = () => 52;
export const wasi = { fd_close: noFiles, fd_seek: noFiles, fd_write: noFiles };

/** The module's text, through its exports: put(text) writes its Input, take(length) reads its Output. */
export function moduleText(exports) {
  // Room for the text is made first: a large text grows the memory, which gives it a new buffer.
  function put(text) {
    const at = exports.Input(text.length);
    const units = new Uint16Array(exports.memory.buffer, at, text.length);
    for (let index = 0; index < text.length; ++index) {
      units[index] = text.charCodeAt(index);
    }
  }

  function take(length) {
    const units = new Uint16Array(exports.memory.buffer, exports.Output(), length);
    let text = '';
    for (const unit of units) {
      text += String.fromCharCode(unit);
    }
    return text;
  }

  return { put, take };
}
