// MRX6 on screen: the start-up sequence, then the main menu as a window, until the menu ends the run.
// main() runs this; the screen test runs it in-process, as main() does.
#pragma once

namespace mrx6 {

// Wires the parts of the program together (Install_MRX6, mrx6/program/program_install.h), runs the
// start-up sequence of the main menu and shows the menu through the on-screen host, then runs the event
// loop until 終了 or the window's close ends the program. Returns the process's exit code: 0 after a
// run that ended normally; non-zero, with the reason printed on stderr, when there is no display or
// the start-up failed or refused to start (a copy already running, a job database that cannot be opened).
int Run_On_Screen(int& argc, char** argv);

}  // namespace mrx6
