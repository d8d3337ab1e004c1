// A Windows program built for the window has no console of its own: started from one with a command, it writes its
// answers, prompts and faults to that console, as the same command does in a terminal elsewhere.
#pragma once

/// Sends standard output and error that lead nowhere to the console of the process that started this one, where
/// there is one. Output already sent to a file or a pipe stays there.
void UseParentConsole();
