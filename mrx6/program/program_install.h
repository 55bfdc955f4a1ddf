// MRX6's start-up installer. The libraries below leave their procedures to each other as hooks (the
// entry form's buttons, the development's size set-up, the hand-over, the report sheets, the figures of
// the sketch ...); a hook left empty is a button that fails in the user's hands. Install_MRX6 points
// every one of them, once, for main() and for every test that runs the program as main() runs it.
#pragma once

namespace mrx6 {

// Everything the program needs before its first form opens. Calling it again installs the same again.
void Install_MRX6();

}  // namespace mrx6
