// A stored shape put back on the entry form of the started program: the form ends as the user's own
// presses of the palette, pad and kind buttons that choose the shape leave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/division_defaults.h"
#include "platform/dialogs/dialog_host.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;
using F = Input_F_Entry;
using Buttons = vb::ControlArray<vb::CommandButton> Input_F_Form::*;

// The buttons a user presses for a run of shapes: the palette or pad button, then, for the shape at
// position i of `names`, kind button i of `kinds` (no kind button when `kinds` is null).
struct User_Path {
  std::function<void(F&)> first;
  Buttons kinds;
  std::vector<const char*> names;
};

// A button clicked as the user clicks it; one that stands hidden (the sleeve's palette button, the 山形
// kind, the straight kinds of the sloped straight pipe) is pressed as the form presses it itself.
void Press(vb::CommandButton& button) {
  if (button.EffectiveVisible()) {
    button.UserClick();
  } else {
    button.Value = true;
  }
}

void Square(F& f) { f.Select_Input_Kind("角ダクト入力"); }
void Round(F& f) { f.Select_Input_Kind("丸ダクト入力"); }
std::function<void(F&)> Click(vb::CommandButton Input_F_Form::*button) {
  return [button](F& f) {
    Square(f);
    Press(f.*button);
  };
}
std::function<void(F&)> Round_Click(Buttons button) {
  return [button](F& f) {
    Round(f);
    // A one-element array: 丸FG's element is 1.
    for (const int16_t i : (f.*button).Indexes()) Press((f.*button)[i]);
  };
}
std::function<void(F&)> Slope_Pad(vb::CommandButton Btn1_F_Form::*button) {
  return [button](F& f) {
    Square(f);
    f.CBb_Koubai.UserClick();
    ((*Btn1_F).*button).UserClick();
    // The pad's 天板勾配 question is the hand entry's; a user asked it answers OK.
    Koubai_New_Entry = 0;
  };
}
std::function<void(F&)> Other_Pad(vb::CommandButton Btn2_F_Form::*button) {
  return [button](F& f) {
    Square(f);
    f.CBb_Sonota.UserClick();
    ((*Btn2_F).*button).UserClick();
  };
}

const std::vector<User_Path>& User_Paths() {
  static const std::vector<User_Path> paths = {
      {Click(&F::CB_Tyoku), &F::CBs_Choku, {"定尺", "短管", "短管_管末勾配", "変形短管", "内共板面指定"}},
      {Click(&F::CBb_Erubo), nullptr, {"ｴﾙﾎﾞ"}},
      {Click(&F::CBb_Erubo), &F::CB_EruTeper, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}},
      {Click(&F::CB_FErubo), &F::CB_KhenEru,
       {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ"}},
      {Click(&F::CBF_Box), &F::CB_Box,
       {"6面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ分割", "BL6面ﾎﾞｯｸｽ分離"}},
      {Click(&F::CBb_S), &F::CBs_S,
       {"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "S管_R_中直", "S管_2分割", "S管_3分割", "S90"}},
      {Click(&F::CBb_2_Mata), &F::CBs_2_Mata,
       {"２又_R-S", "２又_R-R", "２又_S-S", "２又_C-C", "２又_KR-KR", "２又_KR-S", "２又_R-C", "２又_S-C"}},
      {Click(&F::CBb_3_Mata), nullptr, {"３又"}},
      {Other_Pad(&Btn2_F_Form::CBb_S_90), nullptr, {"90°S管_R"}},
      {Click(&F::CBb_Hari), &F::CBs_Keijo, {"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角", "U字管", "ﾊﾘﾏｷ_分割"}},
      {Click(&F::CBb_HBox), &F::CBs_HBox, {"変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_L", "変形ﾎﾞｯｸｽ_T", "変形ﾎﾞｯｸｽ_山"}},
      {Click(&F::CB_Kakumaru), nullptr, {"角丸"}},
      {Other_Pad(&Btn2_F_Form::CBb_Hood), &F::CBs_Hood, {"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形"}},
      {Click(&F::CB_Sleeb), &F::CB_Tsuba, {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付"}},
      {Click(&F::CBF_Mekura), &F::CB_Mekura, {"閉止板共板", "閉止板FG"}},
      {Slope_Pad(&Btn1_F_Form::CBb_Mekura), &F::CB_Heisi_K, {"勾配閉止板_共板", "勾配閉止板_FG"}},
      {Click(&F::CBb_KiriIta), &F::CBs_KiriIta_Kaku, {"切板_角", "切板_丸", "切板_角角", "切板_角R", "切板_角直"}},
      {Click(&F::CBb_KiguTan), &F::CB_Kigu, {"器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ", "器具短管", "器具短管ﾌﾚ"}},
      {Click(&F::CB_Cyanba), nullptr, {"ﾁｬﾝﾊﾞｰ"}},
      {Click(&F::CB_Garari), &F::CB_Garari_K, {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}},
      {Click(&F::CB_Hopper), &F::CB_HopHago, {"ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り", "角度ﾎｯﾊﾟｰ"}},
      {Slope_Pad(&Btn1_F_Form::CB_Tyoku_K), nullptr, {"勾配_短管"}},
      {Slope_Pad(&Btn1_F_Form::CB_Tyoku_K), &F::CBs_Choku, {"勾配_直管"}},
      {Slope_Pad(&Btn1_F_Form::CBb_Erubo_K), &F::CB_Erubo_K, {"勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立"}},
      {Slope_Pad(&Btn1_F_Form::CBb_FErubo_K), &F::CBs_FErubo_K, {"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"}},
      {Slope_Pad(&Btn1_F_Form::CBb_S_K), nullptr, {"勾配_S管_R"}},
      {Slope_Pad(&Btn1_F_Form::CB_Hopper_K), nullptr, {"勾配_ﾎｯﾊﾟｰ"}},
      {Slope_Pad(&Btn1_F_Form::CBb_K_Box), nullptr, {"勾配ﾎﾞｯｸｽ"}},
      {Click(&F::CBb_S_Erubo), &F::CBs_S_Erubo,
       {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "消音短管"}},
      {Click(&F::CBb_Doren), &F::CB_Doren, {"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝR直"}},
      {Other_Pad(&Btn2_F_Form::CBb_KataR_Hago), nullptr, {"片Rﾊｺﾞｲﾀ"}},
      {Other_Pad(&Btn2_F_Form::CBb_Hanen_Hago), nullptr, {"半円ﾊｺﾞｲﾀ"}},
      {Other_Pad(&Btn2_F_Form::CB_Gakubuchi), nullptr, {"額縁"}},
      {Other_Pad(&Btn2_F_Form::CB_YKan), nullptr, {"Y管"}},
      {Other_Pad(&Btn2_F_Form::CB_Food), &F::CBs_Food, {"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}},
      {Other_Pad(&Btn2_F_Form::CB_JinGasa), &F::CBs_Jingasa, {"陣笠_丸", "陣笠_角"}},
      {Round_Click(&F::CB_Maru_Erubo), &F::CB_Maru_Erubo_Kei,
       {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_横繋ぎ", "丸ｴﾙﾎﾞ_外繋ぎ"}},
      {Round_Click(&F::CB_Maru_SKan), &F::CB_Maru_Skan_Kei, {"丸S管", "丸S管_一筆書き"}},
      {Round_Click(&F::CB_Maru_YKan), &F::CB_Maru_Ykan_Kei, {"丸Y管", "丸TY管"}},
      {Round_Click(&F::CB_Maru_RTKan), &F::CB_Maru_RTkan_Kei, {"丸RT管", "丸RTY管"}},
      {Round_Click(&F::CB_Maru_Nipple), &F::CB_Maru_Nipple_Kei, {"丸短管", "丸両角度短管"}},
      {Round_Click(&F::CB_Maru_IkeiErubo), nullptr, {"丸異径ｴﾙﾎﾞ"}},
      {Round_Click(&F::CB_Maru_RKan), nullptr, {"丸R管"}},
      {Round_Click(&F::CB_Maru_TKan), nullptr, {"丸T管"}},
      {Round_Click(&F::CB_Maru_CrossKan), nullptr, {"丸ｸﾛｽ管"}},
      {Round_Click(&F::CB_Maru_Pinky), nullptr, {"丸ﾋﾟﾝｷｰ"}},
      {Round_Click(&F::CB_Maru_IkeiSkan), nullptr, {"丸異径S管"}},
      {Round_Click(&F::CB_Maru_FG), nullptr, {"丸FG"}},
      {Round_Click(&F::CB_Maru_WRTYB), nullptr, {"丸WRTYB管"}},
      {Round_Click(&F::CB_Maru_WRE), nullptr, {"丸WRE管"}},
      {Round_Click(&F::CB_Maru_WOT), nullptr, {"丸WOT"}},
      {Round_Click(&F::CB_Maru_Opinky), nullptr, {"丸Oﾋﾟﾝｷｰ"}},
      {Round_Click(&F::CB_Maru_Ocollar), nullptr, {"丸Oｶﾗｰ"}},
      {Round_Click(&F::CB_Maru_HKan), nullptr, {"丸H管"}},
  };
  return paths;
}

// What the user sees of the entry form, control by control (a hidden control by its flag alone), with
// the shape and ends the form stands on.
std::map<std::string, std::string> Seen(F& f) {
  std::map<std::string, std::string> seen;
  for (const vb::Control* c : f.Controls()) {
    std::string& s = seen[c->FullName()];
    s = c->Visible ? "shown" : "hidden";
    if (!c->Visible) continue;
    s += " colour " + std::to_string(c->BackColor.get()) + " at " + std::to_string(c->Top.get()) + "," +
         std::to_string(c->Left.get());
  }
  seen["Shape_Name"] = Shape_Name;
  seen["Setu_Count"] = std::to_string(Setu_Count);
  seen["Bunkatu_Type"] = std::to_string(Bunkatu_Type);
  return seen;
}

class ReselectTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    Item_Number("SA", "1");
  }
  // The form first put on another shape, as a stored item is loaded over whatever the form shows.
  static void From_Another_Shape(F& f) {
    Square(f);
    f.CB_Kakumaru.UserClick();
  }
  static void Reselected(const std::string& name) {
    Shape_Name = name;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
  }
};

// For every shape a user chooses by the buttons, the reselection leaves the form as those presses leave
// it, and each of those shapes stands in a registered family.
TEST_F(ReselectTest, EveryShapeOfThePalettesComesBackAsItsButtonsChooseIt) {
  F& f = *Input_F_E;
  std::set<std::string> offered;
  for (const User_Path& path : User_Paths()) {
    for (std::size_t i = 0; i < path.names.size(); ++i) {
      const std::string name = path.names[i];
      SCOPED_TRACE(name);
      offered.insert(name);
      From_Another_Shape(f);
      path.first(f);
      if (path.kinds != nullptr) Press((f.*path.kinds)[static_cast<int16_t>(i)]);
      ASSERT_EQ(Shape_Name, name);
      const auto by_hand = Seen(f);
      From_Another_Shape(f);
      Reselected(name);
      EXPECT_EQ(Seen(f), by_hand);
    }
  }
  for (const std::string& name : offered) EXPECT_NE(Family_Of(name), nullptr) << name;
}

// The shapes no button names by itself come back by their family's palette button, which keeps the stored
// name and shows the family's frame; the divided hoppers start as a plain hopper. A T or cross pipe takes
// its branch ends from its name: 0 a radius end, 1 a tapered one.
TEST_F(ReselectTest, AShapeNoButtonNamesComesBackByItsFamilysButton) {
  F& f = *Input_F_E;
  struct Case {
    const char* name;
    const char* shape;  // the shape the form ends on
    std::function<vb::Control&(F&)> frame;
    int16_t left = -1, right = -1;
  };
  const auto box = [](F& g) -> vb::Control& { return g.F_Box; };
  const auto hood = [](F& g) -> vb::Control& { return g.F_Hood; };
  const auto hopper = [](F& g) -> vb::Control& { return g.F_HopHago; };
  const auto s90 = [](F& g) -> vb::Control& { return g.F_S_90; };
  const auto tee = [](F& g) -> vb::Control& { return g.F_TKan[0]; };
  const Case cases[] = {
      {"6面ﾎﾞｯｸｽ_開口", "6面ﾎﾞｯｸｽ_開口", box},
      {"5面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", box},
      {"BL6面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口", box},
      {"BL5面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ_開口", box},
      {"ﾌｰﾄﾞ囲い", "ﾌｰﾄﾞ囲い", hood},
      {"ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", hood},
      {"ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ", "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ", hood},
      {"閉止板丸", "閉止板丸", [](F& g) -> vb::Control& { return g.F_Mekura; }},
      {"ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰ", hopper},
      {"ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ", hopper},
      {"ﾎｯﾊﾟｰ縦分割", "ﾎｯﾊﾟｰ", hopper},
      {"90°S管_内角", "90°S管_内角", s90},
      {"90°S管_両角", "90°S管_両角", s90},
      {"T管両R", "T管両R", tee, 0, 0},
      {"T管Rﾃｰﾊﾟｰ", "T管Rﾃｰﾊﾟｰ", tee, 0, 1},
      {"T管ﾃｰﾊﾟｰR", "T管ﾃｰﾊﾟｰR", tee, 1, 0},
      {"T管両ﾃｰﾊﾟｰ", "T管両ﾃｰﾊﾟｰ", tee, 1, 1},
      {"ｸﾛｽ管両R", "ｸﾛｽ管両R", tee, 0, 0},
      {"ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管Rﾃｰﾊﾟｰ", tee, 0, 1},
      {"ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管ﾃｰﾊﾟｰR", tee, 1, 0},
      {"ｸﾛｽ管両ﾃｰﾊﾟｰ", "ｸﾛｽ管両ﾃｰﾊﾟｰ", tee, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    From_Another_Shape(f);
    Reselected(c.name);
    EXPECT_EQ(Shape_Name, c.shape);
    EXPECT_TRUE(c.frame(f).Visible);
    if (c.left < 0) continue;
    EXPECT_TRUE(f.OB_TKanL[c.left].Value);
    EXPECT_TRUE(f.OB_TKanR[c.right].Value);
  }
  // A branch pipe's name with no such ends, and the RB pipe, whose button has no way back: nothing is
  // pressed and the form stays on the shape it showed.
  for (const char* name : {"T管R", "T管", "ｸﾛｽ管両", "丸RB管"}) {
    SCOPED_TRACE(name);
    From_Another_Shape(f);
    Reselected(name);
    EXPECT_EQ(Shape_Name, name);
    EXPECT_FALSE(f.F_TKan[0].Visible);
    EXPECT_TRUE(f.F_Kaku.Visible);
  }
}

}  // namespace
}  // namespace mrx6

// The number labels of the entry sketches: the legs of the branches and the pieces of a divided item are
// numbered on the sketch, and a label the sketch shows reads its number. Every shape of the catalogue is
// chosen on a new installation with each division its list offers; every label shown carries a number, and
// the numbers shown run from 1 without a gap.
namespace mrx6 {
namespace number_labels_test {
namespace {

using testing::ProgramTest;

// Whatever a shape's first sketch or a division asks is answered with its first button: the labels are
// what is looked at here, not the checks' words.
class Any_Answer : public vb::DialogHost {
 public:
  int ShowMessage(const std::string&, int buttons, const std::string&) override {
    return (buttons & 7) == vb::vbYesNo || (buttons & 7) == vb::vbYesNoCancel ? vb::vbYes : vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
};

// The captions of the number labels the sketch shows.
std::vector<std::string> Shown_Numbers() {
  std::vector<std::string> shown;
  for (const vb::Label& label : Input_F->L_Num)
    if (label.Visible) shown.push_back(label.Caption.get());
  return shown;
}

// Each label shown reads a number from 1 to 5, and the numbers shown are 1 to the highest, none left out.
void Expect_Numbered(const std::vector<std::string>& shown) {
  std::set<int> numbers;
  for (const std::string& caption : shown) {
    ASSERT_TRUE(caption.size() == 1 && caption[0] >= '1' && caption[0] <= '5') << "label shows \"" << caption << "\"";
    numbers.insert(caption[0] - '0');
  }
  if (numbers.empty()) return;
  EXPECT_EQ(static_cast<int>(numbers.size()), *numbers.rbegin());
}

TEST_F(ProgramTest, EveryNumberLabelASketchShowsReadsItsNumber) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Any_Answer answers;
  const vb::ScopedDialogHost scoped(answers);
  std::set<std::string> numbered;
  for (const Shape_Family& family : MRX6_Catalogue()) {
    for (const Family_Shape& shape : family.shapes) {
      if (shape.check == nullptr) continue;
      SCOPED_TRACE(shape.name);
      Shape_Name = shape.name;
      Silent_Check = -1;
      Shape_Reselect();
      Silent_Check = 0;
      if (Shape_Name != shape.name) continue;  // a shape no button puts back
      Expect_Numbered(Shown_Numbers());
      if (!Shown_Numbers().empty()) numbered.insert(shape.name);
      // The proposals taken with Enter (a bounded walk: a box refused again keeps the focus), the item
      // completed with "+", which offers the division.
      for (int enter = 0; enter < 80 && Size_Index >= 0 && Size_Index <= 25; ++enter) {
        if (!f.Size[Size_Index].EffectiveVisible()) break;
        f.Size[Size_Index].Type("\r");
      }
      if (!f.Size[26].EffectiveVisible()) continue;
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      Expect_Numbered(Shown_Numbers());
      if (!Shown_Numbers().empty()) numbered.insert(shape.name);
      if (!f.CB_Bunkatu.EffectiveVisible()) continue;
      for (int16_t k = 0; k < f.CB_Bunkatu.ListCount(); ++k) {
        SCOPED_TRACE("division " + f.CB_Bunkatu.List(k));
        f.CB_Bunkatu.UserSelect(k);
        Expect_Numbered(Shown_Numbers());
        if (!Shown_Numbers().empty()) numbered.insert(shape.name);
      }
    }
  }
  // The three-way branch numbers its legs as soon as it is chosen, and the divided BL box its three pieces.
  for (const char* shape : {"３又", "BL6面ﾎﾞｯｸｽ分割", "ｴﾙﾎﾞ"}) EXPECT_TRUE(numbered.count(shape)) << shape;
}

// ３又 numbers its legs left 1, middle 3, right 2 (the middle leg is the one of end 4, the sketch's third).
TEST_F(ProgramTest, TheThreeWayBranchNumbersItsLegsFromLeftAsItsSketchPlacesThem) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  f.CBb_3_Mata.UserClick();
  ASSERT_EQ(Shape_Name, "３又");
  std::vector<const vb::Label*> shown;
  for (const vb::Label& label : f.L_Num)
    if (label.Visible) shown.push_back(&label);
  ASSERT_EQ(shown.size(), 3u);
  std::sort(shown.begin(), shown.end(), [](const vb::Label* a, const vb::Label* b) { return a->Left < b->Left; });
  EXPECT_EQ(shown[0]->Caption.get(), "1");
  EXPECT_EQ(shown[1]->Caption.get(), "3");
  EXPECT_EQ(shown[2]->Caption.get(), "2");
}

}  // namespace
}  // namespace number_labels_test
}  // namespace mrx6
