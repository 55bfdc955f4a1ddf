// The entry form put back on a stored shape by name, as registration and the item load do it: Silent_Check
// held at -1, the palette button and the kind button of the name pressed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mrx6/entry/item_inputs.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/entry/shape_reselect_fixture.h"
#include "mrx6/shell/startup.h"

namespace mrx6::testing {
namespace {

using F = Input_F_Entry;

struct Case {
  const char* name;
  std::string shape;                      // the shape the form ends on
  std::function<vb::Control&(F&)> kind;   // the kind button marked, or the kind frame shown
};

// Every case: the form ends on the stored shape (the hopper divisions excepted: they start as a plain
// hopper) with its kind marked, and no message box was shown.
TEST_F(ShapeReselect, TheFormEndsOnTheStoredShapeWithItsKind) {
  const std::vector<Case> cases = {
      // One press: the palette button's own default kind is the one marked.
      {"ｴﾙﾎﾞ", "ｴﾙﾎﾞ", [](F& f) -> vb::Control& { return f.CB_EruTeper[3]; }},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", [](F& f) -> vb::Control& { return f.CB_EruTeper[1]; }},
      {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_半径", [](F& f) -> vb::Control& { return f.CB_KhenEru[0]; }},
      {"広角内角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ", [](F& f) -> vb::Control& { return f.CB_KhenEru[6]; }},
      // Full-width Ｒ; the box kind of the silencer family is its fourth button.
      {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内Ｒ", [](F& f) -> vb::Control& { return f.CBs_S_Erubo[0]; }},
      {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", [](F& f) -> vb::Control& { return f.CBs_S_Erubo[3]; }},
      {"BL6面ﾎﾞｯｸｽ分離", "BL6面ﾎﾞｯｸｽ分離", [](F& f) -> vb::Control& { return f.CB_Box[5]; }},
      // 器具短管 is the third button, its inner-step kind the first.
      {"器具短管", "器具短管", [](F& f) -> vb::Control& { return f.CB_Kigu[2]; }},
      {"ﾄﾞﾚﾝR直", "ﾄﾞﾚﾝR直", [](F& f) -> vb::Control& { return f.CB_Doren[2]; }},
      {"切板_角R", "切板_角R", [](F& f) -> vb::Control& { return f.CBs_KiriIta_Kaku[3]; }},
      // S90 is the S-pipe's eighth kind, not the 90-degree S-pipe.
      {"S90", "S90", [](F& f) -> vb::Control& { return f.CBs_S[7]; }},
      {"２又_KR-S", "２又_KR-S", [](F& f) -> vb::Control& { return f.CBs_2_Mata[5]; }},
      {"ﾊﾘﾏｷ_分割", "ﾊﾘﾏｷ_分割", [](F& f) -> vb::Control& { return f.F_S_90; }},
      {"ﾎｯﾊﾟｰ縦分割", "ﾎｯﾊﾟｰ", [](F& f) -> vb::Control& { return f.CB_HopHago[0]; }},
      {"角度ﾎｯﾊﾟｰ", "角度ﾎｯﾊﾟｰ", [](F& f) -> vb::Control& { return f.CB_HopHago[4]; }},
      // No palette button: kind 内 first, then 半径.
      {"勾配角度ｴﾙﾎﾞ_R", "勾配角度ｴﾙﾎﾞ_R", [](F& f) -> vb::Control& { return f.CBs_FErubo_K[1]; }},
      {"閉止板丸", "閉止板丸", [](F& f) -> vb::Control& { return f.F_Mekura; }},
      {"ﾌｰﾄﾞ囲い", "ﾌｰﾄﾞ囲い", [](F& f) -> vb::Control& { return f.F_Hood; }},
      {"丸TY管", "丸TY管", [](F& f) -> vb::Control& { return f.CB_Maru_Ykan_Kei[1]; }},
      {"丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_外繋ぎ", [](F& f) -> vb::Control& { return f.CB_Maru_Erubo_Kei[4]; }},
  };
  auto& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input_Kind.clear();
    f.Select_Input_Kind("角ダクト入力");
    Reselect(c.name);
    EXPECT_EQ(Shape_Name, c.shape);
    vb::Control& kind = c.kind(f);
    if (dynamic_cast<vb::Frame*>(&kind) != nullptr) {
      EXPECT_TRUE(kind.Visible);
    } else {
      EXPECT_TRUE(Red(kind));
    }
    const bool round = std::string(c.name).starts_with("丸");
    EXPECT_EQ(f.F_Maru.Visible.get(), round);
    EXPECT_EQ(f.F_Kaku.Visible.get(), !round);
  }
}

TEST_F(ShapeReselect, BranchEndsFollowTheNameOfAStoredTOrCrossPipe) {
  struct Branch {
    const char* name;
    int16_t left, right;  // 0 a radius end, 1 a tapered end
  };
  const Branch cases[] = {
      {"T管両R", 0, 0}, {"T管Rﾃｰﾊﾟｰ", 0, 1}, {"T管ﾃｰﾊﾟｰR", 1, 0}, {"ｸﾛｽ管両ﾃｰﾊﾟｰ", 1, 1}, {"ｸﾛｽ管Rﾃｰﾊﾟｰ", 0, 1},
  };
  auto& f = *Input_F_E;
  for (const Branch& c : cases) {
    SCOPED_TRACE(c.name);
    Reselect(c.name);
    EXPECT_EQ(Shape_Name, c.name);
    EXPECT_TRUE(f.OB_TKanL[c.left].Value);
    EXPECT_TRUE(f.OB_TKanR[c.right].Value);
    EXPECT_TRUE(f.F_TKan[0].Visible);
  }
}

// No box kind button stands for an opening box: pressing one (the indexes 4 to 7 a bare table would
// give) put the form on "BL6面ﾎﾞｯｸｽ分割" or "BL6面ﾎﾞｯｸｽ分離", or on nothing at all.
TEST_F(ShapeReselect, AnOpeningBoxKeepsItsShape) {
  Record({"6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ分割",
          "BL6面ﾎﾞｯｸｽ分離"});
  auto& f = *Input_F_E;
  for (const char* name : {"6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ_開口"}) {
    SCOPED_TRACE(name);
    runs.clear();
    Reselect(name);
    EXPECT_EQ(Shape_Name, name);
    EXPECT_TRUE(f.F_Box.Visible);
    EXPECT_FALSE(Red(f.CB_Box[4]));
    EXPECT_FALSE(Red(f.CB_Box[5]));
    for (const Run& r : runs) EXPECT_EQ(r.shape, name);  // every check ran for the stored box
  }
}

// The item load reselects before it restores the item numbers, and a sloped entry may have been left
// open on the form: neither asks anything while the program drives the form. (An unscripted message
// box fails the test.)
TEST_F(ShapeReselect, ASilentReselectionAsksNothing) {
  auto& f = *Input_F_E;
  f.TB_TanpinNbr1.Text = "";
  f.TB_TanpinNbr2.Text = "";
  Reselect("ｴﾙﾎﾞ");
  EXPECT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  EXPECT_TRUE(f.F_EruTeper.Visible);  // laid out all the same

  Koubai_New_Entry = -1;  // 天板勾配 chosen by hand before the list was opened
  Reselect("勾配ｴﾙﾎﾞ立");
  EXPECT_EQ(Shape_Name, "勾配ｴﾙﾎﾞ立");
  EXPECT_TRUE(Red(f.CB_Erubo_K[1]));
  EXPECT_TRUE(f.F_IncLine_Erubo_KT.Visible);

  // By hand the palette still wants the numbers (the reselection's reset preset them again).
  f.TB_TanpinNbr1.Text = "";
  f.TB_TanpinNbr2.Text = "";
  Silent_Check = 0;
  dialogs.Answer(vb::vbOK, "単品No.を入力してください", "入力エラー");
  f.CB_Tyoku_Click();
  EXPECT_EQ(Shape_Name, "勾配ｴﾙﾎﾞ立");
}

TEST_F(ShapeReselect, TheSlopedBoxIsPressedOnItsPadWithoutShowingIt) {
  Record({"勾配ﾎﾞｯｸｽ"});
  Reselect("勾配ﾎﾞｯｸｽ");
  EXPECT_EQ(Shape_Name, "勾配ﾎﾞｯｸｽ");
  ASSERT_FALSE(runs.empty());  // the pad's button ran the palette sequence
  EXPECT_EQ(runs[0].shape, "勾配ﾎﾞｯｸｽ");
  EXPECT_FALSE(vb::Forms::IsLoaded("Btn1_F"));
}

// Names in no row: the half-width twin of a full-width name, the full-width katakana of a half-width
// one, round names the table leaves out, and nothing at all. Nothing is pressed and the form stays as it
// was, on the round palette; a square name of a row puts the form back on the square palette, with the
// seam frame the round buttons hid.
TEST_F(ShapeReselect, ANameInNoRowPressesNothing) {
  auto& f = *Input_F_E;
  Reselect("丸Y管");
  ASSERT_TRUE(f.F_Maru.Visible);
  Record({"消音ｴﾙﾎﾞ内Ｒ", "２又_R-S", "ｴﾙﾎﾞ"});
  runs.clear();
  for (const char* name : {"消音ｴﾙﾎﾞ内R", "2又_R-S", "エルボ", "丸RB管", "丸ｴﾙﾎﾞ_分割", ""}) {
    SCOPED_TRACE(name);
    Reselect(name);
    EXPECT_EQ(Shape_Name, name);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(f.F_Maru_Ykan.Visible);
  }
  Reselect("ｴﾙﾎﾞ");
  EXPECT_TRUE(f.F_Kaku.Visible);
  EXPECT_FALSE(f.F_Maru.Visible);
  EXPECT_TRUE(f.Frame1[1].Visible);
  EXPECT_TRUE(f.F_EruTeper.Visible);
}

}  // namespace
}  // namespace mrx6::testing
