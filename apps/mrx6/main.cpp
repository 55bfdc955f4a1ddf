// MRX6, the main program of the duct suite. The main menu is not there yet: the program says what it is
// and ends.
#include <cstdio>

int main() {
  std::puts("MRX6 - sheet-metal duct CAD/CAM (main program)");
  std::puts("The main menu is not built yet; nothing to show.");
  return 0;
}
