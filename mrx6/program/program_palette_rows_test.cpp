// The entry form's palette, pad and branch buttons set up the ends of their shapes' rows, which the
// program's start-up registers: the buttons pressed on the entry's own fixtures with those rows.
// Design sizes used in the expected places: Pic1 13000 x 8850 (the sketch's 8400 and the frame strip of
// 450 under it); a kind frame is 615 high and
// 200 + 700 per button wide (so F_Muki, two options, is 1600 wide); the slope frames 1800 x 1800;
// the cautions 4000 x 250.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/entry/palette_fixture.h"
#include "mrx6/entry/shape_pads_fixture.h"
#include "mrx6/entry/shape_reselect_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace {

using F = Input_F_Entry;

// Inside mrx6 the name testing:: finds mrx6::testing before GoogleTest's own namespace, so the
// template argument is the entry's fixture. The wrapper puts the program's shape rows under it.
class Palette : public testing::Entry_With_Shape_Rows<testing::PaletteTest> {};
// Named like the fixture it wraps: the qualified name in the argument is the entry's own class,
// while TEST_F below takes this one, with the rows.
class ShapePads : public testing::Entry_With_Shape_Rows<testing::ShapePads> {};
class ShapeReselect : public testing::Entry_With_Shape_Rows<testing::ShapeReselect> {};

// Every option frame and caution a shape button may show.
std::vector<std::pair<const char*, vb::Control*>> Options(F& f) {
  // Each control is paired with the name the cases use for it in their shown lists. The pointers
  // lead into f, so the list must not outlive the form. A frame added here is at once expected
  // hidden in each case that does not name it.
  std::vector<std::pair<const char*, vb::Control*>> out = {
      {"F_Choku", &f.F_Choku},       {"F_EruTeper", &f.F_EruTeper}, {"F_Muki", &f.F_Muki},
      {"F_SotoR", &f.F_SotoR},       {"F_Haze2", &f.F_Haze2},       {"F_S_Erubo", &f.F_S_Erubo},
      {"F_Uchibari", &f.F_Uchibari}, {"F_KhenEru", &f.F_KhenEru},   {"F_Doren", &f.F_Doren},
      {"F_HopHago", &f.F_HopHago},   {"Itabun0", &f.F_Hopper_Itabun[0]}, {"Itabun1", &f.F_Hopper_Itabun[1]},
      {"F_Box", &f.F_Box},           {"F_Box_BL", &f.F_Box_BL},     {"F_HBox", &f.F_HBox},
      {"F_S", &f.F_S},               {"F_S_90", &f.F_S_90},         {"F_Mekura", &f.F_Mekura},
      {"F_KiriIta", &f.F_KiriIta},   {"F_Tsuba", &f.F_Tsuba},       {"F_KiguTan", &f.F_KiguTan},
      {"F_Hood", &f.F_Hood},         {"F_TKan", &f.F_TKan[0]},      {"F_Garari_K", &f.F_Garari_K},
      {"F_Incline", &f.F_Incline},   {"F_IncL", &f.F_IncLine_Erubo_L}, {"F_IncR", &f.F_IncLine_Erubo_R},
      {"F_Erubo_K", &f.F_Erubo_K},   {"F_FErubo_K", &f.F_FErubo_K}, {"F_Heisi_K", &f.F_Heisi_K},
      {"F_Maru_Erubo", &f.F_Maru_Erubo}, {"F_Maru_Nipple", &f.F_Maru_Nipple}, {"F_Maru_Skan", &f.F_Maru_Skan},
      {"F_Choku_Size", &f.F_Choku_Size}, {"L_Bunkatu2", &f.L_Bunkatu[2]},
  };
  static const char* const notes[] = {"LB0", "LB1", "LB2", "LB3", "LB4", "LB5", "LB6", "LB7", "LB8", "LB9"};
  // LBk stands for LB_Caution[k], so a case that lists "LB5" expects the sixth caution.
  for (int16_t k = 0; k <= 9; ++k) out.push_back({notes[k], &f.LB_Caution[k]});
  return out;
}

// Checks both directions: a listed option must be visible and an unlisted one hidden, so a frame
// left over from the previous shape fails too. The loop runs over Options, so a name in shown has
// to be spelt as it is there.
void Expect_Only_Shown(F& f, const std::vector<std::string>& shown) {
  for (const auto& [name, c] : Options(f)) {
    // The strings in shown are std::string, so the comparison with the const char* name goes by
    // text and not by address.
    const bool expected = std::find(shown.begin(), shown.end(), name) != shown.end();
    EXPECT_EQ(c->Visible.get(), expected) << name;
  }
}

// One press of a palette, pad or branch button and the state expected right after it.
struct Button_Case {
  const char* label;
  std::function<void(F&)> press;
  std::string shape;
  int16_t ends;
  // Kept apart from ends because the two differ for some shapes: ｴﾙﾎﾞ has 2 ends but 3 names, and
  // 6面ﾎﾞｯｸｽ has no end but still 1 name.
  std::size_t end_names;
  int16_t division;
  std::vector<std::string> shown;
  std::function<void(F&)> more;  // further checks of the case
  std::size_t checks = 1;        // check runs: a direction option that changes unlocked runs one more
};

// Each case starts from wrong values for the ends and the division, presses its button, then
// compares the shape, its ends, the visible options and the recorded check runs. The cases share
// one form, so each press must also clear away what the case before it showed.
TEST_F(Palette, EachButtonSetsUpItsShape) {
  // These are the shapes the cases below end on, in the same order; the shape of a new case
  // belongs here as well.
  Record({"短管", "ｴﾙﾎﾞ", "消音ｴﾙﾎﾞ内Ｒ", "ﾄﾞﾚﾝRR", "ﾎｯﾊﾟｰ", "6面ﾎﾞｯｸｽ", "S管_R", "ﾊﾘﾏｷ_R", "角丸", "閉止板共板",
          "T管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "勾配_短管", "勾配_ｴﾙﾎﾞ", "90°S管_R", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸WOT"});
  // Turns a pointer to a button member into a press function. The inner lambda copies b, because
  // the parameter is gone by the time the case runs.
  const auto click = [](vb::CommandButton F::*b) { return [b](F& f) { (f.*b).UserClick(); }; };
  // The round-duct counterpart for button arrays: it switches the input kind first and then
  // presses button i.
  const auto round = [](vb::ControlArray<vb::CommandButton> F::*b, int16_t i) {
    return [b, i](F& f) {
      f.Select_Input_Kind("丸ダクト入力");
      (f.*b)[i].UserClick();
    };
  };
  // The order counts: 90°S管 expects two check runs only because 勾配ｴﾙﾎﾞ just before it ends with
  // Muki_LR at 左. A case put between them that changes the direction could change that count.
  const std::vector<Button_Case> cases = {
      {"直管", click(&F::CB_Tyoku), "短管", 2, 2, 0, {"F_Choku"},
       [](F& f) {
         EXPECT_TRUE(Red(f.CBs_Choku[1]));
         // 8035, which leaves 200 between the frame's bottom at 8650 and the lower edge of Pic1.
         EXPECT_EQ(f.F_Choku.Top.get(), 8850 - 615 - 200);
         EXPECT_EQ(f.F_Choku.Left.get(), 200);
       }},
      {"ｴﾙﾎﾞ", click(&F::CBb_Erubo), "ｴﾙﾎﾞ", 2, 3, 1, {"F_EruTeper", "F_Muki", "F_SotoR", "F_Haze2"},
       [](F& f) {
         EXPECT_TRUE(Red(f.CB_EruTeper[3]));
         EXPECT_EQ(f.F_Muki.Left.get(), 3000 + 250);            // W(F_EruTeper) = 200 + 4 x 700
         // 4850, exactly the right edge of F_Muki: 3250 + 1600.
         EXPECT_EQ(f.F_SotoR.Left.get(), 3000 + 200 + 1600 + 50);
         EXPECT_TRUE(f.OB_Muki[1].Value);  // 初期形状向き 0: 左
         EXPECT_EQ(f.Muki_Lock, 0);
       }},
      {"消音ｴﾙﾎﾞ", click(&F::CBb_S_Erubo), "消音ｴﾙﾎﾞ内Ｒ", 2, 3, 5, {"F_S_Erubo", "F_Muki", "F_Uchibari", "F_Haze2"},
       [](F& f) {
         // 5900 in all; the direction frame's 1600 is part of the sum because that frame is shown
         // to the left.
         EXPECT_EQ(f.F_Uchibari.Left.get(), 3700 + 400 + 1600 + 200);  // W(F_S_Erubo) = 200 + 5 x 700
         EXPECT_TRUE(f.OB_Uchibari[0].Value);
         EXPECT_TRUE(f.OB_Muki[1].Value);
       }},
      {"ドレン", click(&F::CBb_Doren), "ﾄﾞﾚﾝRR", 2, 2, 0, {"F_Doren", "F_Muki", "LB5", "F_Haze2"},
       [](F& f) {
         // 2300 is the width of a frame of three buttons, 200 + 3 x 700, so the direction frame
         // starts at 7150. The caution between them runs from 2565 to 6565 and stays clear of it.
         EXPECT_EQ(f.F_Muki.Left.get(), 3 * 2300 + 250);
         EXPECT_EQ(f.LB_Caution[5].Left.get(), 2300 + 265);
         EXPECT_EQ(f.LB_Caution[5].Top.get(), 8850 - 390 - 200);  // the note two lines high
       }},
      {"ﾎｯﾊﾟｰ", click(&F::CB_Hopper), "ﾎｯﾊﾟｰ", 2, 3, 5, {"F_HopHago", "Itabun0", "Itabun1"},
       [](F& f) {
         // Also 5900: this kind frame has five buttons, 200 + 5 x 700 = 3700.
         EXPECT_EQ(f.F_Hopper_Itabun[1].Left.get(), 3700 + 400 + 1600 + 200);
         EXPECT_TRUE(Red(f.CB_HopHago[0]) && Red(f.CB_Tenbun[0]) && Red(f.CB_TumaBun[0]));
       }},
      {"ﾎﾞｯｸｽ", click(&F::CBF_Box), "6面ﾎﾞｯｸｽ", 0, 1, 0, {"F_Box"}, [](F& f) { EXPECT_TRUE(f.CB_Kaikou.Enabled); }},
      {"S管", click(&F::CBb_S), "S管_R", 2, 4, 0, {"F_S", "F_Muki"},
       [](F& f) { EXPECT_TRUE(f.OB_Muki[0].Value); }},  // the S-pipe way round: 0 gives 右
      {"ﾊﾘﾏｷ", click(&F::CBb_Hari), "ﾊﾘﾏｷ_R", 2, 4, 3, {"F_S_90", "LB3"},
       [](F& f) {
         EXPECT_EQ(f.LB_Caution[3].Top.get(), 8850 - 390);
         // 7500, so the 4000 wide note ends at 11500, 1500 short of the picture's right edge.
         EXPECT_EQ(f.LB_Caution[3].Left.get(), 13000 - 4000 - 1500);
       }},
      {"角丸", click(&F::CB_Kakumaru), "角丸", 1, 1, 0, {}, nullptr},
      {"閉止板", click(&F::CBF_Mekura), "閉止板共板", 0, 1, 0, {"F_Mekura", "LB0"},
       [](F& f) {
         // 1600 is the width of a frame of two buttons, 200 + 2 x 700.
         EXPECT_EQ(f.LB_Caution[0].Left.get(), 1600 + 200);
         EXPECT_TRUE(f.CB_Kaikou.Enabled);
       }},
      {"T管", click(&F::CB_TKan), "T管ﾃｰﾊﾟｰR", 3, 3, 0, {"F_TKan", "F_Haze2"},
       [](F& f) {
         EXPECT_TRUE(f.OB_TKanL[1].Value && f.OB_TKanR[0].Value);
         EXPECT_EQ(f.F_TDire[1].Caption.get(), "     R2     ");
       }},
      {"ｸﾛｽ管", click(&F::CB_Cross), "ｸﾛｽ管両ﾃｰﾊﾟｰ", 4, 4, 0, {"F_TKan"},
       [](F& f) { EXPECT_TRUE(f.OB_TKanL[1].Value && f.OB_TKanR[1].Value); }},
      {"ｶﾞﾗﾘ", click(&F::CB_Garari), "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 2, 2, 0, {"F_Garari_K"},
       [](F& f) { EXPECT_TRUE(Red(f.CB_Garari_K[0]) && f.CB_Kaikou.Enabled); }},
      {"勾配直管 (pad)", [](F& f) { f.CB_Tyoku_K_Click(); }, "勾配_短管", 2, 2, 0, {"F_Incline"},
       [](F& f) {
         // Of the eight slope buttons only 0 and 4 are offered for the straight duct.
         for (int16_t i = 0; i <= 7; ++i) EXPECT_EQ(f.CB_Incline[i].Visible.get(), i == 0 || i == 4) << i;
         EXPECT_EQ(Koubai_Muki, 0);
       }},
      {"勾配ｴﾙﾎﾞ (pad)", [](F& f) { f.CBb_Erubo_K_Click(); }, "勾配_ｴﾙﾎﾞ", 2, 2, 0,
       {"F_IncL", "F_Erubo_K", "F_Muki", "LB6", "F_Haze2"},
       [](F& f) {
         EXPECT_EQ(f.F_Muki.Left.get(), 1800 + 1600 + 600);
         // 7000: the 1800 high slope frame ends at 8800, 50 above the lower edge.
         EXPECT_EQ(f.F_IncLine_Erubo_L.Top.get(), 8850 - 1800 - 50);
         EXPECT_EQ(Muki_LR, "左");
         EXPECT_EQ(Koubai_Muki, 0);
         EXPECT_TRUE(Red(f.CB_Erubo_K[0]));
       }},
      // The option turns from 左 (left by the cases before) to 右 without the lock: its handler checks too.
      {"90°S管 (pad)", [](F& f) { f.CBb_S_90_Click(); }, "90°S管_R", 2, 2, 0, {"F_S_90", "F_Muki"},
       [](F& f) {
         EXPECT_EQ(Muki_LR, "右");
         EXPECT_TRUE(f.OB_Muki[0].Value);
       },
       2},
      {"丸 エルボ", round(&F::CB_Maru_Erubo, 0), "丸ｴﾙﾎﾞ_内外繋ぎ", 0, 1, 0, {"F_Maru_Erubo"},
       [](F& f) {
         EXPECT_TRUE(Red(f.CB_Maru_Erubo_Kei[1]));
         EXPECT_FALSE(f.Frame1[1].Visible);
         EXPECT_FALSE(f.CB_Lib.Visible);
       }},
      {"丸 WOT管", round(&F::CB_Maru_WOT, 0), "丸WOT", 0, 1, 0, {},
       [](F& f) { EXPECT_EQ(f.Size[0].BackColor.get(), vb::RGB(75, 235, 240)); }},
  };
  for (const Button_Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Emptied before the press so that the count below covers this case alone.
    runs.clear();
    Setu_Count = 4;  // whatever the shape before had
    // No case expects 9, so the division check passes only if the press has written the value, 0
    // included.
    Bunkatu_Type = 9;
    c.press(*Input_F_E);
    auto& f = *Input_F_E;
    EXPECT_EQ(Shape_Name, c.shape);
    EXPECT_EQ(Setu_Count, c.ends);
    EXPECT_EQ(Setu_Names.size(), c.end_names);
    EXPECT_EQ(Bunkatu_Type, c.division);
    EXPECT_EQ(Figure_Ready, 0);
    Expect_Only_Shown(f, c.shown);
    // The first pass of the new shape, which leaves it done.
    ASSERT_EQ(runs.size(), c.checks);
    // With two runs only the first is compared. Its first_pass is the flag as it stood during the
    // check, while First_Pass two lines down is read after the press has finished.
    EXPECT_EQ(runs[0].shape, c.shape);
    EXPECT_EQ(runs[0].first_pass, "True");
    EXPECT_EQ(First_Pass, "False");
    // The connection combos of the shape's ends: three per end.
    for (int16_t i = 0; i <= 11; ++i) EXPECT_EQ(f.CB_Kuti[i].Visible.get(), i < 3 * c.ends) << i;
    // Some cases pass nullptr here, and calling an empty std::function throws.
    if (c.more) c.more(f);
    // The round cases leave the form in round input; going back after each case gives the next one
    // the rectangular palette.
    f.Select_Input_Kind("角ダクト入力");
  }
}

// A press in two steps: palette brings up a family of shapes, kind then picks a variant in it. The
// expected values describe the state after the second step.
struct Kind_Case {
  const char* label;
  std::function<void(F&)> palette;
  std::function<void(F&)> kind;
  std::string shape;
  int16_t ends;
  int16_t division;
  std::vector<std::string> shown;
  std::function<void(F&)> more;
};

// The run log is emptied between the two steps, so exactly one check run must come from the kind
// button itself.
TEST_F(Palette, KindButtonsChangeTheVariant) {
  // Holds shapes of both steps, for instance ｴﾙﾎﾞ from the palette and 内ﾃｰﾊﾟｰｴﾙﾎﾞ from the kind
  // button.
  Record({"ｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "消音短管", "6面ﾎﾞｯｸｽ",
          "BL6面ﾎﾞｯｸｽ分割", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "閉止板共板", "閉止板FG", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_外繋ぎ",
          "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_高さ", "ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直"});
  // For 内直 the outer-radius frame is expected at 4920, 70 further right than the 4850 where the
  // palette's ｴﾙﾎﾞ button puts it.
  const std::vector<Kind_Case> cases = {
      {"内直", [](F& f) { f.CBb_Erubo_Click(); }, [](F& f) { f.CB_EruTeper[0].UserClick(); }, "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 2, 0,
       {"F_EruTeper", "F_Muki", "F_SotoR", "F_Haze2"},
       [](F& f) { EXPECT_EQ(f.F_SotoR.Left.get(), 3000 + 200 + 1600 + 120); }},
      {"外直", [](F& f) { f.CBb_Erubo_Click(); }, [](F& f) { f.CB_EruTeper[1].UserClick(); }, "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 2, 5,
       {"F_EruTeper", "F_Muki", "F_SotoR", "F_Haze2"}, nullptr},
      {"消音 ﾎﾞｯｸｽ型", [](F& f) { f.CBb_S_Erubo_Click(); }, [](F& f) { f.CBs_S_Erubo[3].UserClick(); },
       "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", 0, 0, {"F_S_Erubo"}, nullptr},
      {"消音 短管", [](F& f) { f.CBb_S_Erubo_Click(); }, [](F& f) { f.CBs_S_Erubo[4].UserClick(); }, "消音短管", 2, 0,
       {"F_S_Erubo", "F_Uchibari"}, nullptr},
      {"BL6面分割", [](F& f) { f.CBF_Box_Click(); }, [](F& f) { f.CB_Box[4].UserClick(); }, "BL6面ﾎﾞｯｸｽ分割", 1, 6,
       {"F_Box", "L_Bunkatu2"}, [](F& f) {
         EXPECT_EQ(Bunkatu_Su[0], 3);
         // One end means three combos, 0 to 2, so 2 is the last one shown and 3 the first one
         // hidden.
         EXPECT_TRUE(f.CB_Kuti[2].Visible);
         EXPECT_FALSE(f.CB_Kuti[3].Visible);
       }},
      {"ﾊｺﾞｲﾀ", [](F& f) { f.CB_Hopper_Click(); }, [](F& f) { f.CB_HopHago[1].UserClick(); }, "ﾊｺﾞｲﾀ", 2, 0,
       {"F_HopHago"}, nullptr},
      {"閉止板 FG", [](F& f) { f.CBF_Mekura_Click(); }, [](F& f) { f.CB_Mekura[1].UserClick(); }, "閉止板FG", 0, 0,
       {"F_Mekura", "LB0"}, nullptr},
      {"丸 外繋ぎ", [](F& f) {
         f.Select_Input_Kind("丸ダクト入力");
         f.CB_Maru_Erubo[0].UserClick();
       },
       [](F& f) { f.CB_Maru_Erubo_Kei[4].UserClick(); }, "丸ｴﾙﾎﾞ_外繋ぎ", 0, 0, {"F_Maru_Erubo"},
       [](F& f) {
         // The palette button marks kind 1; the mark has to move to 4 and not stay on both.
         EXPECT_TRUE(Red(f.CB_Maru_Erubo_Kei[4]));
         EXPECT_FALSE(Red(f.CB_Maru_Erubo_Kei[1]));
         // This loop does not reset the input kind itself, so the round case must do it before the
         // next case presses a rectangular button.
         f.Select_Input_Kind("角ダクト入力");
       }},
      {"可変 高さ", [](F& f) { f.CB_FErubo_Click(); }, [](F& f) { f.CB_KhenEru[3].UserClick(); }, "可変ｴﾙﾎﾞ_高さ", 2,
       0, {"F_KhenEru", "F_Muki", "F_SotoR", "F_Haze2"}, nullptr},
      {"ドレン R直", [](F& f) { f.CBb_Doren_Click(); }, [](F& f) { f.CB_Doren[2].UserClick(); }, "ﾄﾞﾚﾝR直", 2, 0,
       {"F_Doren", "F_Muki", "LB5", "F_Haze2"}, nullptr},
  };
  for (const Kind_Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto& f = *Input_F_E;
    c.palette(f);
    runs.clear();
    c.kind(f);
    EXPECT_EQ(Shape_Name, c.shape);
    EXPECT_EQ(Setu_Count, c.ends);
    EXPECT_EQ(Bunkatu_Type, c.division);
    Expect_Only_Shown(f, c.shown);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first_pass, "True");
    if (c.more) c.more(f);
  }
}

// Each of the pad's own buttons, pressed by the user on the shown pad.
TEST_F(ShapePads, OwnButtonsSetTheirShapeUp) {
  struct Case {
    // A pointer to member and not a button, since the pad is unloaded after each press and shown
    // again for the next case.
    vb::CommandButton Btn2_F_Form::*button;
    const char* shape;
    int16_t ends;
    vb::Frame F::*frame;  // the option frame placed at the foot of the figure, or none
    bool soto_r;          // the outer-radius frame beside the taper and direction frames
    // The joint of each end once the job's specification is applied: every end of these shapes offers
    // the full joint list, and starts at its first word, 共板; a shape without ends keeps one empty name.
    std::vector<std::string> names;
  } cases[] = {
      {&Btn2_F_Form::CB_JinGasa, "陣笠_丸", 0, &F::F_Jingasa, false, {""}},
      {&Btn2_F_Form::CB_Food, "ﾌｰﾄﾞR", 1, &F::F_Food, false, {"共板"}},
      {&Btn2_F_Form::CB_YKan, "Y管", 3, nullptr, false, {"共板", "共板", "共板"}},
      {&Btn2_F_Form::CB_Gakubuchi, "額縁", 0, nullptr, false, {""}},
      {&Btn2_F_Form::CBb_Hanen_Hago, "半円ﾊｺﾞｲﾀ", 1, nullptr, true, {"共板"}},
      {&Btn2_F_Form::CBb_KataR_Hago, "片Rﾊｺﾞｲﾀ", 1, nullptr, true, {"共板"}},
  };
  auto& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // From here the state is set to values none of the cases expects: two ends, divisions 3 and 2,
    // the opening button enabled. Each check below therefore needs the press to have changed it.
    Shape_Name = "短管";
    Setu_Names = {"共板", "共板"};
    Setu_Count = 2;
    f.CB_Kaikou.Enabled = true;
    Bunkatu_Type = 3;
    Bunkatu_Type2 = 2;
    runs.clear();
    Btn2_F->Show();
    ((*Btn2_F).*c.button).UserClick();
    EXPECT_EQ(Shape_Name, c.shape);
    EXPECT_EQ(Setu_Count, c.ends);
    // Compares the number of names as well as the words, so a shape without ends needs a list of
    // one empty string and not an empty list.
    EXPECT_EQ(Setu_Names, c.names);
    EXPECT_EQ(Bunkatu_Type, 0);
    EXPECT_EQ(Bunkatu_Type2, 0);
    EXPECT_EQ(f.CB_Bunkatu.Text.get(), "無");
    EXPECT_EQ(f.CB_Bunkatu2.Text.get(), "無");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].shape, c.shape);
    EXPECT_EQ(runs[0].first_pass, "True");
    EXPECT_FALSE(f.CB_Kaikou.Enabled);
    EXPECT_FALSE(Btn2_F.IsLoaded());
    if (c.frame) {
      const vb::Frame& frame = f.*c.frame;
      EXPECT_TRUE(frame.Visible);
      EXPECT_EQ(frame.Left.get(), 200);
      // The height is read from the frame, so the check holds for frames of different heights:
      // each ends 200 above 9000.
      EXPECT_EQ(frame.Top.get(), 9000 - frame.Height - 200);
    }
    if (c.soto_r) {
      EXPECT_TRUE(f.F_SotoR.Visible);
      EXPECT_EQ(f.F_SotoR.Top.get(), 9000 - 700 - 200);
      EXPECT_EQ(f.F_SotoR.Left.get(), 1500 + 200 + 1100 + 120);
    }
  }
  // The first kind of the two kind frames is the one marked.
  Btn2_F->CB_JinGasa.UserClick();
  EXPECT_TRUE(Red(f.CBs_Jingasa[0]));
  EXPECT_FALSE(Red(f.CBs_Jingasa[1]));
  Btn2_F->CB_Food.UserClick();
  EXPECT_TRUE(Red(f.CBs_Food[0]));
}


TEST_F(Palette, StraightKindsFollowTheStraightOrTheSlopedFamily) {
  Record({"短管", "定尺", "内共板面指定", "勾配_短管", "勾配_直管", "角丸"});
  // The order 天, 地, 左, 右 matters, as the face captions checked further down are built from it:
  // left button 2 shows the third name, right button 2 the fourth.
  Tomo_Men_Names = {"共板　天", "共板　地", "共板　左", "共板　右"};  // as the program sets them at start
  auto& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[0].UserClick();
  EXPECT_EQ(Shape_Name, "定尺");
  // The flag goes with the kind: 1 here, back to 0 for 内共板面指定, and 1 again for 勾配_直管.
  EXPECT_EQ(Teijaku_Flag, 1);
  EXPECT_TRUE(Red(f.CBs_Choku[0]));
  // The size frame (900 high) stands with its bottom on the kind frame's bottom line, 200 to its right.
  EXPECT_TRUE(f.F_Choku_Size.Visible);
  // 8035 - 285 = 7750, and 7750 + 900 = 8650, the same bottom line as 8035 + 615.
  EXPECT_EQ(f.F_Choku_Size.Top.get(), (8850 - 615 - 200) - (900 - 615));
  EXPECT_EQ(f.F_Choku_Size.Left.get(), 200 + 3700 + 200);

  f.CBs_Choku[4].UserClick();
  EXPECT_EQ(Shape_Name, "内共板面指定");
  EXPECT_EQ(Teijaku_Flag, 0);
  EXPECT_TRUE(f.F_L_UchitomoMen.Visible && f.F_R_UchitomoMen.Visible);
  EXPECT_EQ(f.F_R_UchitomoMen.Left.get(), 9300);
  EXPECT_EQ(f.CB_L_SelectMen[2].Caption.get(), "共板　左");
  EXPECT_EQ(f.CB_R_SelectMen[2].Caption.get(), "共板　右");  // the right frame runs 天, 地, 右, 左
  EXPECT_EQ(f.CB_R_SelectMen[3].BackColor.get(), vb::RGB(255, 255, 0));

  f.CB_Tyoku_K_Click();
  // The same index 0 that gave 定尺 after 短管 gives 勾配_直管 here, because the current shape belongs to
  // the sloped family.
  f.CBs_Choku_Click(0);
  EXPECT_EQ(Shape_Name, "勾配_直管");
  EXPECT_EQ(Teijaku_Flag, 1);
  EXPECT_TRUE(f.F_Incline.Visible && f.F_Choku.Visible);
  EXPECT_EQ(Koubai_Muki, 0);

  // Any other shape keeps its name but is reset and checked again.
  f.CB_Kakumaru.UserClick();
  // Drops the run caused by 角丸 itself, leaving only the one from the kind button.
  runs.clear();
  f.CBs_Choku_Click(3);
  EXPECT_EQ(Shape_Name, "角丸");
  EXPECT_TRUE(f.F_Choku.Visible);
  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(ShapeReselect, InnerJointFacesStartPlain) {
  auto& f = *Input_F_E;
  // Sets up the marks of an earlier item: 地 on the left end and 左 on the right end are inner
  // joints. The right flags follow the button order, so 左 is index 3 there. Selecting the shape
  // again has to undo the captions, the colour and the flags.
  f.CB_L_SelectMen[1].BackColor = vb::RGB(255, 128, 255);
  f.CB_L_SelectMen[1].Caption = "内共　地";
  f.CB_R_SelectMen[3].Caption = "内共　左";
  UchiTomo_Men_L = {0, 1, 0, 0};
  UchiTomo_Men_R = {0, 0, 0, 1};
  Reselect("内共板面指定");
  EXPECT_EQ(Shape_Name, "内共板面指定");
  EXPECT_TRUE(Red(f.CBs_Choku[4]));
  const char* left[] = {"共板　天", "共板　地", "共板　左", "共板　右"};
  const char* right[] = {"共板　天", "共板　地", "共板　右", "共板　左"};  // the right end reads 右 before 左
  for (int16_t i = 0; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.CB_L_SelectMen[i].Caption.get(), left[i]);
    EXPECT_EQ(f.CB_R_SelectMen[i].Caption.get(), right[i]);
    EXPECT_EQ(f.CB_L_SelectMen[i].BackColor.get(), vb::RGB(255, 255, 0));
    EXPECT_EQ(f.CB_R_SelectMen[i].BackColor.get(), vb::RGB(255, 255, 0));
  }
  // The empty braces give four zeros: no face of either end is left marked as an inner joint.
  EXPECT_EQ(UchiTomo_Men_L, (std::array<int16_t, 4>{}));
  EXPECT_EQ(UchiTomo_Men_R, (std::array<int16_t, 4>{}));
}

}  // namespace
}  // namespace mrx6
