// A Windows program built for the window has no console of its own: started from one with a command, it writes its
// answers, prompts and faults to that console, as the same command does in a terminal elsewhere.
#pragma once

/// Joins the console of the process that started this one, where there is one, and sends there the standard output
/// and error that lead nowhere. Output already sent to a file, a pipe or the console stays there.
void UseParentConsole();
