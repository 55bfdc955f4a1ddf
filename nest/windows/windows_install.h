// Points the main window's seams at the windows of this library; main() calls it before Ruza starts.
#pragma once

namespace nest {

void Install_Ruza_Windows();

}  // namespace nest
