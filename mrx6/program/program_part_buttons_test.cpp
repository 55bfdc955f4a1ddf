// The development window's part buttons of every shape the development knows, as a user meets them: the
// shape chosen by the buttons that choose it on a new job, its sizes as its check proposes them (a box it
// leaves empty given a plain size), completed with "+" and opened with 展開図. Where the window shows
// part buttons, the one lit is the part drawn: the first when the window opens, the second once its button
// is pressed, and the first again when the window is opened anew.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/select.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace part_buttons_test {
namespace {

// The shapes a shop enters and develops: those with an input check and a development row.
std::vector<std::string> Developed_Shapes() {
  std::set<std::string> developed;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr) developed.insert(name);
  std::vector<std::string> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr && developed.count(shape.name) != 0) out.push_back(shape.name);
  return out;
}

// Shapes the window showed unlit part buttons for, which develop in parts on the sizes their checks
// propose: they must be reached whatever the other shapes do.
bool Must_Reach(const std::string& shape) { return shape == "S管_2分割" || shape == "ﾊﾘﾏｷ_分割"; }

// The hopper's divided shapes are the plain hopper with its split options pressed.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

// Every question answered as a shop answers it (Yes, OK); refusals are recorded.
class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    told.push_back(title + ": " + prompt);
    return (buttons & 7) == vb::vbYesNo || (buttons & 7) == vb::vbYesNoCancel ? vb::vbYes : vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> told;
};

class PartButtonsTest : public testing::ProgramTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    New_Job();
    Start_F->CB_KakuInput.UserClick();
  }
  void TearDown() override {
    Silent_Check = 0;
    ProgramTest::TearDown();
  }

  static void Chosen(const std::string& shape) {
    const Split_Path* split = nullptr;
    for (const Split_Path& p : Hopper_Splits)
      if (shape == p.shape) split = &p;
    Shape_Name = split != nullptr ? "ﾎｯﾊﾟｰ" : shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    if (split == nullptr) return;
    if (split->top_bottom) Input_F_E->CB_Tenbun[1].UserClick();
    if (split->ends) Input_F_E->CB_TumaBun[1].UserClick();
  }

  // The lit buttons of a shown part-button group, by index; none when the group is not shown.
  static std::set<int> Lit(vb::Frame& frame, vb::ControlArray<vb::CommandButton>& group) {
    std::set<int> lit;
    if (!frame.EffectiveVisible(false)) return lit;
    for (int16_t j = 0; j <= 4; ++j)
      if (group[j].EffectiveVisible(false) && group[j].BackColor.get() == Purazuma_Chosen_Color) lit.insert(j);
    return lit;
  }
  // Whether the part buttons of the item are shown, and then that the drawn part's alone is lit.
  static bool Drawn_Part_Lit(const char* when) {
    SCOPED_TRACE(when);
    Purazuma_F_Form& w = *Purazuma_F;
    const std::set<int> drawn = {Tenkai_Bun_No - 1};
    bool shown = false;
    if (w.F_BunNum.EffectiveVisible(false)) {
      shown = true;
      EXPECT_EQ(Lit(w.F_BunNum, w.CB_SlectBun), drawn) << "part buttons; part " << Tenkai_Bun_No << " drawn";
    }
    if (w.F_BLBun_Num.EffectiveVisible(false)) {
      shown = true;
      EXPECT_EQ(Lit(w.F_BLBun_Num, w.CB_SlectBun_BL), drawn) << "BL part buttons; part " << Tenkai_Bun_No << " drawn";
    }
    return shown;
  }
};

TEST_P(PartButtonsTest, TheLitPartButtonIsThePartDrawn) {
  const std::string& shape = GetParam();
  Shop_Answers host;
  vb::ScopedDialogHost guard(host);
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Chosen(shape);
  ASSERT_EQ(Shape_Name, shape);
  const auto cannot = [&](const std::string& why) {
    if (Must_Reach(shape)) FAIL() << why;
    GTEST_SKIP() << why;
  };
  if (!f.Size[0].Visible) return cannot("no button of the palettes offers it");
  Sizes_Typed({});
  for (int16_t i = 0; i <= 25; ++i) {
    vb::TextBox& box = f.Size[i];
    if (!box.Visible || !box.Text.get().empty()) continue;
    box.UserClick();
    box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
  }
  f.Size[26].Type("1+");
  if (Figure_Ready != -1) return cannot("its sizes are not complete");
  f.CB_Tenkai.UserClick();
  if (!vb::Forms::IsLoaded("Purazuma_F") || Part_Count[0] < 1) return cannot("it does not develop");
  ASSERT_EQ(Tenkai_Bun_No, 1);
  if (!Drawn_Part_Lit("opened")) {
    if (Must_Reach(shape)) ADD_FAILURE() << "no part buttons shown";
    Purazuma_F->CB_Cancel.UserClick();
    return;
  }
  vb::ControlArray<vb::CommandButton>& parts =
      Purazuma_F->F_BunNum.EffectiveVisible(false) ? Purazuma_F->CB_SlectBun : Purazuma_F->CB_SlectBun_BL;
  parts[1].UserClick();
  EXPECT_EQ(Tenkai_Bun_No, 2);
  Drawn_Part_Lit("second part pressed");
  Purazuma_F->CB_Cancel.UserClick();
  f.CB_Tenkai.UserClick();
  ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  EXPECT_EQ(Tenkai_Bun_No, 1);
  Drawn_Part_Lit("opened again");
  Purazuma_F->CB_Cancel.UserClick();
}

INSTANTIATE_TEST_SUITE_P(EveryDevelopedShape, PartButtonsTest, ::testing::ValuesIn(Developed_Shapes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return "shape_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace part_buttons_test
}  // namespace mrx6
