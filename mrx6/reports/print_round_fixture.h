// A round item's single-item sheet: the round families installed, and an item given by its stored sizes, put
// into the print slots and the entry boxes they map to as a stored item's redraw finds them. Header only, for
// the test executable.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_sheet_fixture.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::testing {

class PrintRoundSheetTest : public PrintSheetTest {
 protected:
  void SetUp() override {
    PrintSheetTest::SetUp();
    Install_Round();
  }
  // The item of `shape` with `sizes` by dimension symbol; the picture cleared.
  static void Item(const char* shape, const std::vector<std::pair<int, double>>& sizes) {
    Shape_Name = shape;
    Print_Size.fill(0);
    Size_Value.fill(0);
    for (const auto& [symbol, v] : sizes) Print_Size[static_cast<std::size_t>(symbol)] = v;
    Set_SizeSlots(Print_Size);
    for (const auto& [symbol, v] : sizes) {
      // The stored slots past the symbols (the branch angles from 41 on) have no entry box.
      if (symbol >= Size_Symbol_Count) continue;
      const int16_t box = Size_Map[static_cast<std::size_t>(symbol)];
      if (box != Spare_Box) Size_Value[static_cast<std::size_t>(box)] = v;
    }
    Print_F->Pic1.Cls();
  }
};

}  // namespace mrx6::testing
