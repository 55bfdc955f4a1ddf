// A GoogleTest fixture for the opening entry: every entry value back to the start, the entry forms handed
// their block of sizes as the program's start-up hands it, the shapes' rows registered as the program's
// start-up registers them, the opening form Kaikou_F built with its procedures and made the drawing target,
// the Japanese words, a figure base as the entry form's, and readers of the sketch's display list in item
// millimetres. Header only.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class OpeningTest : public vb::FormsTest, protected Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    Reset_Entry_State();
    // The opening forms and their sketch read each shape's faces, buttons and picture from its row.
    Register_Shape_Families(MRX6_Catalogue());
    UI_Language = "日本語";
    Lang_Words_All();
    Kaikou_F_Install();
    Kaikou_Form = "Kaikou_F";
    Print_Mode = "False";
    Input_Mode = "True";
    // BW 800, BH 300 (the label heights use the box height), LW 400, the "×" label 200 x 250.
    SizeBox_Dims = {800, 300, 400, 300, 200, 250};
    Figure_Base_X = 2000;
    Figure_Base_Y = 6400;
    Scale_BaseSize = 500;
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_Entry_State();
  }

  // The shape with its size slots (mapped while the entry form is the target, as the entry form does) and
  // the opening form as the target.
  void Shape(const char* name) {
    Shape_Name = name;
    Target_Form = &Input_F.Instance();
    Set_SizeSlots(Entry_Sizes());
    Target_Form = &Kaikou_F_E();
  }
  static Kaikou_F_Entry& Form() { return Kaikou_F_E(); }
  static int16_t Box(int sym) { return Size_Map[static_cast<std::size_t>(sym)]; }

  // Picture units per item millimetre, as the figure scale gives it for the shape drawn from the item the
  // entry form holds.
  static double K() {
    const Figure_Item item(Input_F->Sizes());
    const Drawn_Item_Held drawn(item);
    return Pic_Scale(1);
  }
  // A picture point back in item millimetres from the figure origin.
  static double MX(double X) { return (X - Figure_Origin_X) / K(); }
  static double MY(double Y) { return (Figure_Origin_Y - Y) / K(); }

  struct Seg {
    double x1, y1, x2, y2;
  };
  static const std::vector<vb::DrawOp>& Ops() { return Target_Picture().DisplayList(); }
  // The lines drawn with a pen: width and style of its last digit, colour of its tens.
  static std::vector<Seg> Lines_Of(double width, int16_t style, vb::Color color) {
    std::vector<Seg> out;
    for (const vb::DrawOp& op : Ops()) {
      const auto* l = std::get_if<vb::LineOp>(&op.op);
      if (!l || op.state.DrawWidth != width || op.state.DrawStyle != style || l->color != color) continue;
      out.push_back({MX(l->x1), MY(l->y1), MX(l->x2), MY(l->y2)});
    }
    return out;
  }
  // Boxes (unfilled) with a pen, as two opposite corners.
  static std::vector<Seg> Boxes_Of(double width, int16_t style, vb::Color color) {
    std::vector<Seg> out;
    for (const vb::DrawOp& op : Ops()) {
      const auto* b = std::get_if<vb::BoxOp>(&op.op);
      if (!b || b->filled || op.state.DrawWidth != width || op.state.DrawStyle != style || b->color != color) continue;
      out.push_back({MX(b->x1), MY(b->y1), MX(b->x2), MY(b->y2)});
    }
    return out;
  }
  static std::vector<Seg> Outline_Boxes() { return Boxes_Of(2, 0, vb::vbBlack); }
  static std::vector<Seg> Outlines() { return Lines_Of(2, 0, vb::vbBlack); }
  static std::vector<Seg> Faint_Lines() { return Lines_Of(1, 2, vb::vbBlack); }
  static std::vector<Seg> Dim_Lines() { return Lines_Of(1, 0, vb::RGB(150, 150, 150)); }
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const vb::DrawOp& op : Ops())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op)) out.push_back(t->text);
    return out;
  }
  static bool Same(const Seg& a, const Seg& b) {
    auto eq = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
    return (eq(a.x1, b.x1) && eq(a.y1, b.y1) && eq(a.x2, b.x2) && eq(a.y2, b.y2)) ||
           (eq(a.x1, b.x2) && eq(a.y1, b.y2) && eq(a.x2, b.x1) && eq(a.y2, b.y1));
  }
  // Every expected segment drawn, and nothing else, in any order and direction.
  static void Expect_Segments(const std::vector<Seg>& got, const std::vector<Seg>& want) {
    EXPECT_EQ(got.size(), want.size());
    for (const Seg& w : want) {
      bool found = false;
      for (const Seg& g : got) found = found || Same(g, w);
      EXPECT_TRUE(found) << "(" << w.x1 << ", " << w.y1 << ")-(" << w.x2 << ", " << w.y2 << ") not drawn";
    }
  }
  static bool Has_Segment(const std::vector<Seg>& got, const Seg& w) {
    for (const Seg& g : got)
      if (Same(g, w)) return true;
    return false;
  }
};

}  // namespace mrx6::testing
