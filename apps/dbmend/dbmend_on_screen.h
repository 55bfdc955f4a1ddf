// Dbmend on screen: the home folder set up, then its one window until the user closes it. main() runs
// this; the screen test runs it in-process, as main() does.
#pragma once

namespace dbmend {

// Sets the home folder up and shows Dbmend's window until it is closed. Returns the process's exit code:
// 0 after a run that ended normally; 1 when there is no display or the home folder cannot be set up. A
// home that cannot be set up is told on stderr and, where there is a display, in a box too (Dbmend is
// started from the desktop's menu, where nobody reads stderr).
int Run_On_Screen(int& argc, char** argv);

}  // namespace dbmend
