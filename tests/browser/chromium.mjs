// Debian's chromium as every browser test, benchmark and screenshot of the page launches it: a browser is never
// downloaded. A closed network refuses chromium's own background connections, which would otherwise stall or fail it.
export const executablePath = '/usr/bin/chromium';

export const args = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
