// A single-item sheet drawn as the report run draws it: the print form as the target, its base point, the
// print mode on, the shapes' descriptor rows registered as the program's start-up registers them (the
// redraw takes each shape's sketch from its row); and what a test reads back from the printed picture.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/reports_state_reset.h"
#include "platform/forms/forms.h"

namespace mrx6::testing {

class PrintSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Reports_State();
    Entry_Sizes_Hand();
    Register_Shape_Families(MRX6_Catalogue());
    Input_F->Pic1.Move(0, 0, 9000, 6500);
    Print_F->Pic1.Move(0, 0, 6000, 4500);
    Print_Base_X = 1250;
    Print_Base_Y = Print_F->Pic1.Height - 1000;
    Print_Mode = "True";
    Target_Form = &Print_F.Instance();
  }
  void TearDown() override { vb::Forms::Reset(); }

  template <class T>
  static int Count() {
    int n = 0;
    for (const vb::DrawOp& op : Print_F->Pic1.DisplayList()) n += std::holds_alternative<T>(op.op);
    return n;
  }
  static int Count_Lines() { return Count<vb::LineOp>(); }
  static bool Printed(const std::string& text) {
    for (const vb::DrawOp& op : Print_F->Pic1.DisplayList())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->text.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace mrx6::testing
