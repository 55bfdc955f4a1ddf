// A GoogleTest fixture for the size-slot map: the sketch's state back to the start, the entry form
// Input_F as the target outside report drawing, and readers of the map. Header only, for test executables.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/sketch_state_reset.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::testing {

class SizeSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vb::Forms::Reset();
    Reset_Sketch_State();
    Print_Mode = "False";
    Input_Form_Name = "Input_F";
    Target_Form = &Input_F.Instance();
  }
  void TearDown() override { vb::Forms::Reset(); }

  // The symbols on boxes 0, 1, 2 ... as the map gives them, stopping at the first box no symbol has.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (int box = 0;; ++box) {
      std::string symbol;
      for (int k = 0; k < Size_Symbol_Count; ++k)
        if (Size_Map[k] == box) symbol = std::string(Size_Symbol_Name(k));
      if (symbol.empty()) return out;
      out.push_back(symbol);
    }
  }

  static int Mapped_Count() {
    int n = 0;
    for (int16_t box : Size_Map) n += box != Spare_Box;
    return n;
  }

  static std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < list.size()) {
      std::size_t j = list.find(' ', i);
      if (j == std::string::npos) j = list.size();
      out.push_back(list.substr(i, j - i));
      i = j + 1;
    }
    return out;
  }
};

}  // namespace mrx6::testing
