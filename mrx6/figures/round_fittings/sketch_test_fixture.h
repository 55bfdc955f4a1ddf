// The fixture of the secondary-material sketches: the entry forms handed their block of sizes as the
// program's start-up hands it, the entry form's and the sheet's pictures at their sizes, a kind chosen as its
// button chooses it, sizes typed with Enter, a printed figure as the single-item sheet draws it, and the
// drawn lines read back in model millimetres by pen. Each test leaves its last picture as SVG and PNG under
// $HELMCAM_TEST_OUTPUT.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/forms/forms.h"
#include "platform/picture/picture.h"
#include "platform/text/vb_string.h"

namespace mrx6::testing {

inline std::string Output(const std::string& name) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return (dir && *dir ? std::string(dir) : std::string(".")) + "/" + name;
}

// The kind groups of the secondary-material form, each with its own kind variable.
enum class Group { Pz, Kisei, FG, Hoka };

inline std::string& Group_Name(Group group) {
  switch (group) {
    case Group::Pz: return MF_Maru_Name;
    case Group::Kisei: return MF_Kisei_Name;
    case Group::FG: return MF_FG_Name;
    case Group::Hoka: return MF_Hood_Name;
  }
  return MF_Maru_Name;
}

inline void Clear_Kinds() {
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  MF_FG_Name.clear();
  MF_Hood_Name.clear();
}

struct Model_Line {
  double x1, y1, x2, y2;
  int pen;
};

class RoundSketchTest : public ::testing::Test, protected Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    Reset_Figures_State();
    Register_Round_Fitting_Sketches();
    // The sketches a test draws for a sheet run, as the sheet's redraw binds them, on the form's block.
    figure_block.emplace(InputMF_F->Sizes());
    InputMF_F->Pic1.Move(0, 0, 12000, 8000);
    Print_F->Pic1.Move(0, 0, 6000, 4500);
    SizeBox_Dims = {800, 300, 400, 300, 200, 250};
    Figure_Base_X = 0;
    Figure_Base_Y = InputMF_F->Pic1.ScaleHeight() - 2000;
    Print_Base_X = 1250;
    Print_Base_Y = Print_F->Pic1.Height - 1000;
    Bun_Count[0] = 1;
    On_Form();
  }
  void TearDown() override {
    figure_block.reset();
    EXPECT_TRUE(dialogs.Failures().empty());
    EXPECT_EQ(dialogs.Pending(), 0u);
    if (!Target_Picture().DisplayList().empty()) {
      const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
      Write(std::string(info->test_suite_name()) + "." + info->name());
    }
    Reset_Figures_State();
    vb::Forms::Reset();
  }

  static void Write(const std::string& name) {
    std::string file = name;
    for (char& c : file)
      if (c == '/') c = '_';
    vb::WriteSvg(Target_Picture(), Output(file + ".svg"));
    vb::WritePng(Target_Picture(), Output(file + ".png"));
  }

  static void On_Form() {
    Print_Mode = vb::Text_False;
    Target_Form = &InputMF_F.Instance();
  }
  static void On_Sheet() {
    Print_Mode = vb::Text_True;
    Target_Form = &Print_F.Instance();
    Print_F->Pic1.Cls();
  }

  // A kind chosen as its button chooses it: the group's variable, the slot map, the fitting ends of a
  // round kind button, the first pass, the boxes emptied; then the first draw.
  static void Choose(Group group, const std::string& kind) {
    Clear_Kinds();
    Group_Name(group) = kind;
    Set_SizeSlots(InputMF_F->Sizes());
    End_Bead = 10, End_Siro = 60, End_Length = 70;
    Set_Siro = 60;
    for (vb::TextBox& box : InputMF_F->Size) box.Text = "";
    First_Pass = vb::Text_True;
    Next_Size_Index = 99;
    Size_Index = 0;
    Byouga_Maru_Call();
  }
  // A printed figure of the kind as the single-item sheet draws it, with the stored values by box.
  static void Print(Group group, const std::string& kind, const std::vector<std::pair<int, double>>& values = {}) {
    Clear_Kinds();
    Group_Name(group) = kind;
    Set_SizeSlots(InputMF_F->Sizes());
    Size_Value.fill(0);
    for (auto [slot, v] : values) Size_Value[static_cast<std::size_t>(Box(slot))] = v;
    On_Sheet();
    First_Pass = vb::Text_True;
    Byouga_Maru_Call();
  }
  static int16_t Box(int slot) { return Size_Map[static_cast<std::size_t>(slot)]; }
  static vb::TextBox& Box_Of(int slot) { return InputMF_F->Size[Box(slot)]; }
  // Types a size into the slot's box and presses Enter: the box is the one just entered and the sketch
  // is drawn again.
  static void Enter(int slot, const std::string& text) {
    Box_Of(slot).Text = text;
    Size_Index = Box(slot);
    Next_Size_Index = 99;
    Byouga_Maru_Call();
  }

  static double S() { return static_cast<double>(Scale_Factor); }
  static double MX(double X) { return (X - Figure_Origin_X) / S(); }
  static double MY(double Y) { return (Figure_Origin_Y - Y) / S(); }
  // The pen of a drawn line or arc on the entry form: 1 to 3 by width, 6 dotted, 21 the grey dimensions.
  static int Pen_Of(const vb::DrawOp& op, vb::Color color) {
    if (color == vb::RGB(150, 150, 150)) return 21;
    if (op.state.DrawStyle == 2) return 6;
    return static_cast<int>(op.state.DrawWidth);
  }
  static std::vector<Model_Line> Lines() {
    std::vector<Model_Line> out;
    for (const vb::DrawOp& op : Target_Picture().DisplayList())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        out.push_back({MX(l->x1), MY(l->y1), MX(l->x2), MY(l->y2), Pen_Of(op, l->color)});
    return out;
  }
  static int Count_Lines(int pen) {
    int n = 0;
    for (const Model_Line& l : Lines()) n += l.pen == pen;
    return n;
  }
  // The lines drawn in pens 1, 2 and 3.
  static void Expect_Pen_Counts(int thin, int body, int thick) {
    EXPECT_EQ(Count_Lines(1), thin);
    EXPECT_EQ(Count_Lines(2), body);
    EXPECT_EQ(Count_Lines(3), thick);
  }
  static int Count_Arcs() {
    int n = 0;
    for (const vb::DrawOp& op : Target_Picture().DisplayList()) n += std::holds_alternative<vb::CircleOp>(op.op);
    return n;
  }
  static std::vector<vb::BoxOp> Plates() {
    std::vector<vb::BoxOp> out;
    for (const vb::DrawOp& op : Target_Picture().DisplayList())
      if (const auto* b = std::get_if<vb::BoxOp>(&op.op)) out.push_back(*b);
    return out;
  }
  static int Shown_Boxes() {
    int n = 0;
    for (int16_t i = 0; i <= 12; ++i) n += InputMF_F->Size[i].Visible ? 1 : 0;
    return n;
  }
  // A line of the pen between the two model points, either way round.
  static bool Has_Line(double x1, double y1, double x2, double y2, int pen) {
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    for (const Model_Line& l : Lines()) {
      if (l.pen != pen) continue;
      if ((near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2)) ||
          (near(l.x1, x2) && near(l.y1, y2) && near(l.x2, x1) && near(l.y2, y1)))
        return true;
    }
    return false;
  }
  // The whole circles and arcs drawn, centre and radius in model millimetres, with their pen.
  struct Model_Circle {
    double x, y, r;
    int pen;
  };
  static std::vector<Model_Circle> Circles() {
    std::vector<Model_Circle> out;
    for (const vb::DrawOp& op : Target_Picture().DisplayList())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        out.push_back({MX(c->x), MY(c->y), c->radius / S(), Pen_Of(op, c->color)});
    return out;
  }

  vb::ScriptedDialogHost dialogs;
  std::optional<Figure_Block_Held> figure_block;
  vb::ScopedDialogHost guard{dialogs};
};

}  // namespace mrx6::testing
