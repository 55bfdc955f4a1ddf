// A GoogleTest fixture for the figure layer: every figure state back to the start, the entry forms handed
// their block of sizes as the program's start-up hands it, the entry form Input_F as the target, a known
// scale, origin and box metrics, and readers of the target's display list. Header only, for the test
// executable.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mrx6/forms/entry_sizes.h"
#include "mrx6/sketch/sketch_state_reset.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"

namespace mrx6::testing {

class FigureTest : public ::testing::Test, protected Entry_Sizes_Handed {
 protected:
  // Every library the test program links back to its start; a fixture of a later library resets its own.
  virtual void Reset_Tested_State() { Reset_Sketch_State(); }

  // A figure is drawn on the form's controls alone. A program test earlier in the same process built
  // the form with the entry's procedures, which would answer this test's own settings of its controls
  // (a blanked end's check box runs the whole check) and leave the figure's outputs to the order. A test
  // of the figures through the entry builds the form as the entry does instead.
  virtual void Build_Forms() { Input_F.Build_As<Input_F_Form>(); }
  void SetUp() override {
    Reset_Tested_State();
    Build_Forms();
    Print_Mode = "False";
    Target_Form = &Input_F.Instance();
    // "定尺" with a governing size of 500 draws at 5.5 picture units per mm on the entry form.
    Shape_Name = "定尺";
    Scale_BaseSize = 500;
    Figure_Origin_X = 2000;
    Figure_Origin_Y = 5000;
    // BW 800, BH 300, LW 400 (a group is 1200 wide), the "×" label 200 x 250.
    SizeBox_Dims = {800, 300, 400, 300, 200, 250};
    // A test reads the drawing back at the scale it was drawn at (PX, Pic_Scale) once the figure has
    // drawn: asked outside a figure's run, the scale is handed the item it draws for, here the one the
    // entry form holds, as the opening faces hand theirs.
    read_back_item_.emplace(Entry_Sizes());
    read_back_.emplace(*read_back_item_);
  }
  void TearDown() override {
    Read_Back_Released();
    vb::Forms::Reset();
  }
  // No item handed for a scale asked outside a figure's run, as the program runs.
  void Read_Back_Released() {
    read_back_.reset();
    read_back_item_.reset();
  }

  // Draw on Print_F as a report run does.
  void Use_Print_Form() {
    Print_Mode = "True";
    Target_Form = &Print_F.Instance();
  }

  static const std::vector<vb::DrawOp>& Ops() { return Target_Picture().DisplayList(); }

  template <class T>
  static std::vector<T> All() {
    std::vector<T> out;
    for (const vb::DrawOp& op : Ops())
      if (const T* t = std::get_if<T>(&op.op)) out.push_back(*t);
    return out;
  }
  static std::vector<vb::LineOp> Lines() { return All<vb::LineOp>(); }
  static std::vector<vb::TextOp> Texts() { return All<vb::TextOp>(); }
  static const vb::DrawOp& Last() { return Ops().back(); }

 private:
  std::optional<Figure_Item> read_back_item_;
  std::optional<Drawn_Item_Held> read_back_;
};

// Expect a line op between two picture points, in that order.
inline void Expect_Line(const vb::LineOp& l, double x1, double y1, double x2, double y2) {
  EXPECT_EQ(l.x1, x1);
  EXPECT_EQ(l.y1, y1);
  EXPECT_EQ(l.x2, x2);
  EXPECT_EQ(l.y2, y2);
}

}  // namespace mrx6::testing
