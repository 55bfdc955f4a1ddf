#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development_window/purazuma_f_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/install.h"
#include "mrx6/development_window/install.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/forms/tenkai_settei_f.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "platform/process/printers.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace purazuma_window_test {

// The duct of the shapes fixture (400 × 300, 1000 long; seams S 8, W 10; FG ends of flange 15 and
// return 5) on the entry form with its procedures, developed through the window that 展開図 opens and arranged by
// the window's set-up.
class Window_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Input_F_Install();
    Lang_Words_All();
    Tenkai_Settings_Install();
    Development_Window_Install();
    Teisyaku_Itadori = 1;
    TyokuSun_W1 = TyokuSun_W2 = Shapes_F;
    UchiHazeSiro_S = Shapes_S;
    UchiHazeSiro_W = Shapes_D;
    Nest_Folder = (home_ / "nest").string();
    std::filesystem::create_directories(Nest_Folder);
    Input_F_E->CB_Tenkai.Enabled = true;
  }
  void TearDown() override {
    vb::Unload(Purazuma_F);
    Tenkai_Shapes_Test::TearDown();
    // The other tests of this library use the forms without these procedures.
    Input_F.Build_As<Input_F_Form>();
    Purazuma_F.Build_As<Purazuma_F_Form>();
  }

  // 展開図 on the entry form, whose size block holds the sizes entered as the form's check leaves them: the
  // button hands the development the item the form holds.
  static Purazuma_F_Form& Open() {
    Input_F_E->Sizes() = Entered_Sizes;
    Input_F_E->CB_Tenkai.UserClick();
    return *Purazuma_F;
  }
  // The pieces drawn of the part shown: the trace lists one 個別開始 per piece.
  static int Pieces() {
    int n = 0;
    for (int i = 0; i < Purazuma_F->List1.ListCount(); ++i)
      if (Purazuma_F->List1.List(i) == "個別開始") ++n;
    return n;
  }
  // The widths of the pieces drawn together: each outline's top edge runs left to right, so its rightward
  // moves add up to the plate's width.
  static double Width_Sum() {
    double sum = 0;
    for (int i = 0; i < Purazuma_F->List1.ListCount(); ++i) {
      const std::string line = Purazuma_F->List1.List(i);
      const std::string head = "形状　直線描画 X = ";
      if (line.rfind(head, 0) != 0) continue;
      const double dx = vb::Val(line.substr(head.size()));
      if (dx > 0) sum += dx;
    }
    return sum;
  }
  static bool Lit(const vb::CommandButton& b) { return vb::Color(b.BackColor) == Purazuma_Chosen_Color; }
  void Expect_Message(const char* title, const char* text) { dialogs.Answer(1, text, title); }
  // A click into the box, the text typed, then the focus moved on by a click elsewhere.
  static void Type_And_Leave(vb::TextBox& box, const std::string& text) {
    box.UserClick();
    box.Text = text;
    Purazuma_F->List1.UserClick();
  }
};

TEST_F(Window_Test, DevelopmentOpensTheWindowOverADisabledEntryForm) {
  Purazuma_F_Form& w = Open();
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(w.Enabled);
  EXPECT_FALSE(Input_F->Enabled);
  EXPECT_EQ(Target_Form, &static_cast<vb::Form&>(w));
  EXPECT_EQ(Tenkai_Bun_No, 1);
  EXPECT_EQ(Pieces(), 4);  // 4枚: one plate per face
  EXPECT_FALSE(w.Pic1.DisplayList().empty());
  // A straight duct has one part: no part buttons.
  EXPECT_FALSE(w.F_BunNum.Visible);

  // The close box: the entry form is the target again and usable; nothing is asked.
  vb::Unload(Purazuma_F);
  EXPECT_TRUE(Input_F->Enabled);
  EXPECT_EQ(Target_Form, &static_cast<vb::Form&>(*Input_F));
}

// 展開図 on the straight duct ends with the window arranged for it by the set-up: the shared frame without
// the ears and cuts, 板取り設定 with 4枚 lit, the two FG ends' rows with their margins and no straight
// length, the seams inner ones included, and end 1's flange margin focused with its text selected.
TEST_F(Window_Test, DevelopmentEndsWithTheWindowArrangedForTheDuct) {
  Purazuma_F_Form& w = Open();
  auto shown = [](const vb::Control& c) { return c.EffectiveVisible(); };
  for (const vb::Control* c : {&w.F_Public, &w.Frame2, &w.Frame3, &w.F_ItaTori}) EXPECT_TRUE(shown(*c)) << c->Name;
  for (const vb::Control* c : {&w.F_SetuCut, &w.F_TumaBun, &w.F_Box, &w.F_Kakumaru, &w.F_Maru, &w.F_BunNum})
    EXPECT_FALSE(shown(*c)) << c->Name;
  for (int16_t k = 0; k <= 3; ++k) EXPECT_EQ(Lit(w.CB_TyokuIta[k]), k == 0) << k;
  for (int16_t i = 0; i <= 1; ++i) {
    EXPECT_EQ(w.TB_FG_Siro[i].Text.get(), "15");
    EXPECT_EQ(w.TB_FG_Kaesi[i].Text.get(), "5");
    EXPECT_TRUE(shown(w.TB_FG_Siro[i]));
    EXPECT_FALSE(shown(w.TB_FG_TyokuSun[i]));  // an FG end has no straight length
  }
  const char* seams[4] = {"8", "10", "8", "10"};
  for (int16_t j = 0; j <= 3; ++j) {
    EXPECT_EQ(w.TB_Haze_Siro[j].Text.get(), seams[j]);
    EXPECT_TRUE(shown(w.TB_Haze_Siro[j]));
  }
  EXPECT_EQ(w.CB_TenkaiLine.Caption.get(), "展開線表示");
  EXPECT_TRUE(Lit(w.CB_TenkaiLine));
  EXPECT_EQ(w.CB_Mimi[1].ListCount(), 3);
  EXPECT_EQ(w.ActiveControl(), &w.TB_FG_Siro[0]);
  EXPECT_EQ(w.TB_FG_Siro[0].SelLength, 2);
  EXPECT_EQ(w.Caption.get(), "展開");  // the captions of 日本語
}

// 板取り設定: the value stored is the index + 1; the pressed button is the only one lit; the plates follow.
TEST_F(Window_Test, PlateTakingPressesStoreTheirKindAndRedevelop) {
  Purazuma_F_Form& w = Open();
  const struct {
    int16_t button, kind;
    int pieces;  // 4枚 four faces apart, L型 two L plates, コ型 a three-face plate and one, 1枚 one
  } cases[] = {{3, 4, 1}, {1, 2, 2}, {2, 3, 2}, {0, 1, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    w.CB_TyokuIta[c.button].UserClick();
    EXPECT_EQ(Teisyaku_Itadori, c.kind);
    EXPECT_EQ(Pieces(), c.pieces);
    for (int16_t k = 0; k <= 3; ++k) EXPECT_EQ(Lit(w.CB_TyokuIta[k]), k == c.button) << k;
  }
}

TEST_F(Window_Test, DevelopmentLinesToggleTheirCaptionColourAndFlag) {
  Purazuma_F_Form& w = Open();
  w.CB_TenkaiLine.UserClick();
  EXPECT_EQ(Tenkai_Line_Show, 0);
  EXPECT_EQ(w.CB_TenkaiLine.Caption.get(), "展開線非表示");
  EXPECT_FALSE(Lit(w.CB_TenkaiLine));
  w.CB_TenkaiLine.UserClick();
  EXPECT_EQ(Tenkai_Line_Show, -1);
  EXPECT_EQ(w.CB_TenkaiLine.Caption.get(), "展開線表示");
  EXPECT_TRUE(Lit(w.CB_TenkaiLine));
}

// The seam boxes of ハゼ設定 keep a tenth (rounded down), the joining-seam boxes the value as typed; a
// text that is no number leaves the tenth-rounded value.
TEST_F(Window_Test, SeamBoxesStoreWithTheirRoundingAndTheDuctWidens) {
  Purazuma_F_Form& w = Open();
  const double before = Width_Sum();
  Type_And_Leave(w.TB_Haze_Siro[0], "12.37");
  EXPECT_DOUBLE_EQ(HazeSiro_S, 12.3);
  // Four corner seams, each with one single side: the plates together grow by 4 × (12.3 − 8).
  EXPECT_NEAR(Width_Sum() - before, 4 * 4.3, 1e-6);

  Type_And_Leave(w.TB_Haze_Siro[0], "abc");
  EXPECT_DOUBLE_EQ(HazeSiro_S, 12.3);
  EXPECT_EQ(w.TB_Haze_Siro[0].Text.get(), "12.3");
  Type_And_Leave(w.TB_Haze_Siro[3], "");
  EXPECT_DOUBLE_EQ(UchiHazeSiro_W, Shapes_D);

  w.F_TumaBun.Visible = true;
  Type_And_Leave(w.TB_TunagiH_Siro[0], "12.37");
  EXPECT_DOUBLE_EQ(TumaHazeSiro_S, 12.37);
  Type_And_Leave(w.TB_TunagiH_Siro[1], "x");
  EXPECT_DOUBLE_EQ(TumaHazeSiro_W, 0);  // Val of a text that is no number
}

// Straight length against flange margin 15 of end 1, with the ear list shown: a straight length less than
// 10 above the flange warns that there will be no ear (68); below the flange it takes the flange (69).
TEST_F(Window_Test, StraightLengthsWarnAndFollowTheFlange) {
  Purazuma_F_Form& w = Open();
  // The set-up focuses end 1's flange margin and shows straight-length boxes for 共板 ends only: the focus
  // is moved off while the boxes are hidden, then these FG ends get theirs by hand.
  w.List1.UserClick();
  w.TB_FG_TyokuSun[0].Visible = w.TB_FG_TyokuSun[1].Visible = true;
  const struct {
    const char* typed;
    bool ear_warning, below;
    double stored;
    const char* shown;
  } cases[] = {
      {"24.9", true, false, 24.9, "24.9"},  // 9.9 above
      {"25", false, false, 25, "25"},       // 10 above
      {"15", true, false, 15, "15"},        // equal: accepted
      {"12", true, true, 15, "15"},         // below: the flange margin
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    w.F_SetuCut.Visible = true;  // the run hides it again for a straight duct
    w.CB_Mimi[0].Visible = true;
    if (c.ear_warning) Expect_Message("警告", "ﾌﾗﾝｼﾞｼﾛ - 直寸法が10未満のためﾐﾐ設定を無にします。");
    if (c.below) Expect_Message("注意", "ＦＧシロが直寸法のサイズより大きいので直寸法にＦＧシロをいれます。");
    Type_And_Leave(w.TB_FG_TyokuSun[0], c.typed);
    EXPECT_DOUBLE_EQ(TyokuSun_W1, c.stored);
    EXPECT_EQ(w.TB_FG_TyokuSun[0].Text.get(), c.shown);
  }
  // Without the ear list no ear warning.
  Type_And_Leave(w.TB_FG_TyokuSun[1], "20");
  EXPECT_DOUBLE_EQ(TyokuSun_W2, 20);
}

// A flange margin whose straight-length box is hidden carries the straight length along.
TEST_F(Window_Test, AFlangeMarginCarriesAHiddenStraightLength) {
  // A straight has no end straights: leaving its flange margin box gives it none, whatever the margin.
  {
    Purazuma_F_Form& w = Open();
    for (const double straight : {0.0, 15.0}) {
      w.TB_FG_TyokuSun[0].Visible = false;
      TyokuSun_W1 = straight;
      Type_And_Leave(w.TB_FG_Siro[0], "20");
      EXPECT_DOUBLE_EQ(FG_Siro[1].FG_W, 20);
      EXPECT_DOUBLE_EQ(TyokuSun_W1, 0) << straight;
    }
    vb::Unload(Purazuma_F);
  }
  // An elbow's follows the margin.
  EnkoBun_Tbl[1].最大サイズ = 100000;
  EnkoBun_Tbl[1].分割数 = 72;
  Shape("ｴﾙﾎﾞ");
  Entered_Sizes = {};
  const std::pair<int, double> sizes[] = {{Sym::W1, 400}, {Sym::H1, 250}, {Sym::W2, 300}, {Sym::H2, 250},
                                          {9, 640},       {8, 550},       {Sym::R1, 200}, {Sym::R2, 500}};
  for (const auto& [slot, v] : sizes) Entered_Sizes[static_cast<std::size_t>(slot)] = v;
  Purazuma_F_Form& w = Open();
  const struct {
    double straight;
    const char* flange;
    double after;
  } cases[] = {{15, "20", 20}, {0, "20", 20}, {-1, "20", -1}, {0, "0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flange);
    w.TB_FG_TyokuSun[0].Visible = false;
    TyokuSun_W1 = c.straight;
    Type_And_Leave(w.TB_FG_Siro[0], c.flange);
    EXPECT_DOUBLE_EQ(FG_Siro[1].FG_W, vb::Val(c.flange));
    EXPECT_DOUBLE_EQ(TyokuSun_W1, c.after);
  }
}

// Enter moves along the chain, skipping the hidden boxes: the last end row shown goes to the seams, the
// last seam box back to the first end.
TEST_F(Window_Test, EnterFollowsTheChainOverHiddenBoxes) {
  Purazuma_F_Form& w = Open();
  // The set-up shows straight-length boxes for 共板 ends only; these FG ends get theirs by hand.
  w.TB_FG_TyokuSun[0].Visible = w.TB_FG_TyokuSun[1].Visible = true;
  const struct {
    vb::TextBox* from;
    vb::TextBox* to;
  } steps[] = {
      {&w.TB_FG_Siro[0], &w.TB_FG_Kaesi[0]},     {&w.TB_FG_Kaesi[0], &w.TB_FG_TyokuSun[0]},
      {&w.TB_FG_TyokuSun[0], &w.TB_FG_Siro[1]},  {&w.TB_FG_TyokuSun[1], &w.TB_Haze_Siro[0]},
      {&w.TB_Haze_Siro[0], &w.TB_Haze_Siro[1]},  {&w.TB_Haze_Siro[1], &w.TB_Haze_Siro[2]},
      {&w.TB_Haze_Siro[3], &w.TB_FG_Siro[0]},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.from->FullName());
    s.from->UserClick();
    s.from->PressKey(13);
    EXPECT_TRUE(s.to->HasFocus()) << s.to->FullName();
    EXPECT_EQ(s.to->SelLength, vb::Len(s.to->Text.get()));
  }
  // Every box from the seams to the box seams hidden: the chain ends at the first 角丸 box, hidden too.
  w.Frame3.Visible = false;
  w.TB_FG_TyokuSun[1].UserClick();
  w.TB_FG_TyokuSun[1].PressKey(13);
  EXPECT_TRUE(w.TB_FG_TyokuSun[1].HasFocus());
}

// The outer-R split length of an elbow's end plate: whole numbers from 100 to Int(outer R) − 100.
TEST_F(Window_Test, TheEndPlateSplitLengthIsBoundedAndShowsTheSecondPiece) {
  Purazuma_F_Form& w = Open();
  w.F_TumaBun_L.Visible = true;
  TumaLong_SotoR = 600.5;
  TumaLong_Split = {300, 300.5};
  Type_And_Leave(w.TB_TumaLong_Num, "150.9");
  EXPECT_EQ(TumaLong_Split[0], 150);
  EXPECT_DOUBLE_EQ(TumaLong_Split[1], 450.5);
  EXPECT_EQ(w.L_TumaLong_Size[2].Caption.get(), "450.5");
  EXPECT_EQ(TumaLong_Split[0], 150);  // the entry-form reset's name of the same value
  for (const char* edge : {"100", "500"}) {
    Type_And_Leave(w.TB_TumaLong_Num, edge);
    EXPECT_EQ(TumaLong_Split[0], vb::Val(edge));
  }
  dialogs.Answer(1, "入力サイズを 100 ～ 500 にして下さい。", "入力エラー");
  Type_And_Leave(w.TB_TumaLong_Num, "501");
  EXPECT_EQ(TumaLong_Split[0], 500);
  EXPECT_EQ(w.TB_TumaLong_Num.Text.get(), "500");
}

// Options that store an index, index + 1 or their own codes; groups whose sides light apart.
TEST_F(Window_Test, OptionGroupsStoreTheirValuesAndLightThePressedButton) {
  Purazuma_F_Form& w = Open();
  // A shape in no row of the development table: its run develops nothing and leaves the ears as chosen
  // (a straight duct's run takes them off).
  Shape("まぼろし");
  for (vb::Frame* f : {&w.F_Gaku, &w.F_Jingasa_Kaku, &w.F_MaruOval, &w.F_Hopper_Haze, &w.F_SetuCut, &w.F_BL6Box,
                       &w.F_Box, &w.F_TumaBun, &w.F_KiguTan_Ita})
    f->Visible = true;
  w.CB_Gaku[0].UserClick();
  EXPECT_EQ(Teisyaku_Itadori, 0);
  w.CB_Slect_Hopper_Haze[1].UserClick();
  EXPECT_EQ(Hopper2Mai_Pattern, 1);
  w.CB_KiguTan_Ita[2].UserClick();
  EXPECT_EQ(Kigu_Itadori, 3);
  w.CB_Jingasa_Kaku[3].UserClick();
  EXPECT_EQ(Jingasa_Itadori, 3);
  EXPECT_TRUE(Lit(w.CB_Jingasa_Kaku[3]));
  w.CB_Jingasa_Kaku[1].UserClick();
  EXPECT_TRUE(Lit(w.CB_Jingasa_Kaku[3]));  // in another frame: never put back
  EXPECT_TRUE(Lit(w.CB_Jingasa_Kaku[1]));

  w.F_SetuCut.Visible = true;
  w.CB_MimiInf[4].UserClick();
  w.F_SetuCut.Visible = true;
  w.CB_MimiInf[1].UserClick();
  EXPECT_EQ(Mimi_Set[1], 2);
  EXPECT_EQ(Mimi_Set[2], 3);  // 半分: the double side only
  EXPECT_TRUE(Lit(w.CB_MimiInf[4]));
  EXPECT_TRUE(Lit(w.CB_MimiInf[1]));
  w.F_SetuCut.Visible = true;
  w.CB_FGCutInf[3].UserClick();
  EXPECT_EQ(FG_Cut[2], 2);

  w.CB_BL6Box[0].UserClick();
  EXPECT_EQ(BLBox_Itadori, 1);
  EXPECT_FALSE(w.F_Box_Tunagi.Visible);
  w.CB_BL6Box[4].UserClick();
  EXPECT_TRUE(w.F_Box_Tunagi.Visible);

  Rakka_Haze = 0;
  w.CB_Box_Rakka.UserClick();
  EXPECT_EQ(Rakka_Haze, -1);
  EXPECT_EQ(w.CB_Box_Rakka.Caption.get(), "落下防止ハゼあり");
  EXPECT_TRUE(Lit(w.CB_Box_Rakka));
  w.CB_Box_Rakka.UserClick();
  EXPECT_EQ(Rakka_Haze, 0);
  EXPECT_EQ(w.CB_Box_Rakka.Caption.get(), "落下防止ハゼなし");

  // あり keeps the split-length frame hidden for a straight duct; なし always hides it.
  w.CB_TumaBun[1].UserClick();
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  EXPECT_FALSE(w.F_TumaBun_L.Visible);
}

// 板分割ハゼ: the tens digit is the ツマ板 choice (1 あり, 2 なし), the ones digit the 天地板 choice
// (1 なし, 2 あり); after each press exactly the pressed button and the kept choice are lit.
TEST_F(Window_Test, DividedPlateSeamButtonsSetTheirDigitAndLightWhatTheyStore) {
  Purazuma_F_Form& w = Open();
  w.F_BunKatu.Visible = true;
  TumaIta_Bunkatu = 1;  // the classification's one-digit code: 天地板 なし, ツマ板 あり
  const struct {
    int16_t button, code;
    bool lit[4];
  } cases[] = {
      {1, 12, {false, true, true, false}},   // 天地板 あり
      {3, 22, {false, true, false, true}},   // ツマ板 なし
      {0, 21, {true, false, false, true}},   // 天地板 なし
      {2, 11, {true, false, true, false}},   // ツマ板 あり
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    w.CB_Bunkatu[c.button].UserClick();
    EXPECT_EQ(TumaIta_Bunkatu, c.code);
    for (int16_t k = 0; k <= 3; ++k) EXPECT_EQ(Lit(w.CB_Bunkatu[k]), c.lit[k]) << k;
  }
  // One-digit codes light one button of each frame.
  static_cast<Purazuma_F_Window&>(w).Bunkatu_Select(2);
  EXPECT_TRUE(Lit(w.CB_Bunkatu[1]));
  EXPECT_TRUE(Lit(w.CB_Bunkatu[3]));
}

// The chamber with end 1 blanked by an FG joint develops into two parts, the chamber and its closing plate.
class Chamber_Window_Test : public Window_Test {
 protected:
  void SetUp() override {
    Window_Test::SetUp();
    Shape("ﾁｬﾝﾊﾞｰ");
    Input_F_E->CB_Kuti[0].Text = "FG";
    Input_F_E->CK_Mekura[0].Value = vb::vbChecked;
  }
  // The running part numbers of the kind records in 種類.dat (312 bytes each, the number the second Double).
  std::vector<double> Kind_Numbers() const {
    std::ifstream in(std::filesystem::path(Nest_Folder) / "種類.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> numbers;
    for (std::size_t at = 0; at + 312 <= bytes.size(); at += 312) {
      double v = 0;
      std::memcpy(&v, bytes.data() + at + 8, sizeof v);
      numbers.push_back(v);
    }
    return numbers;
  }
};

TEST_F(Chamber_Window_Test, TwoAppendsAfterAClearNeverRepeatARunningNumber) {
  for (std::string_view name : Handover_File_Names) std::ofstream(std::filesystem::path(Nest_Folder) / name) << "old";
  Purazuma_F_Form& w = Open();
  EXPECT_TRUE(w.F_BunNum.Visible);  // two parts: the part buttons
  EXPECT_TRUE(w.CB_SlectBun[1].Visible);
  EXPECT_FALSE(w.CB_SlectBun[2].Visible);

  // No question, every file gone, the numbers from 1 again.
  w.CB_Zahyo_Cls.UserClick();
  for (std::string_view name : Handover_File_Names)
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Nest_Folder) / name)) << name;
  EXPECT_EQ(Tenkai_Item_Seq, 2);
  EXPECT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));

  // The closing plate shown by its part button.
  w.CB_SlectBun[1].UserClick();
  EXPECT_EQ(Tenkai_Bun_No, 2);
  EXPECT_TRUE(Lit(w.CB_SlectBun[1]));

  Expect_Message("確認", "展開データを保存しました。");
  w.CB_Zahyo_Save.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
  EXPECT_TRUE(Input_F->Enabled);
  EXPECT_EQ(Item_NyuryokuID, 0);
  // Each run of the two-part item advances the numbers by one, each append by one more: the clear's run
  // numbers the parts 1, 2 (then 2), the part button's run 2, 3 (then 3), which are appended (then 4).
  EXPECT_EQ(Kind_Numbers(), (std::vector<double>{2, 3}));

  // The same item again: its parts follow on. The set-up leaves the focus in end 1's flange margin, and
  // pressing 座標保存 moves it out, which develops once more before the append: the append's own run 4, 5
  // (then 5), 展開図's run 5, 6 (then 6), the margin's leaving 6, 7 (then 7), appended. (The first window's
  // leaving went before the clear, which numbers from 1 again.)
  Purazuma_F_Form& again = Open();
  EXPECT_EQ(again.ActiveControl(), &again.TB_FG_Siro[0]);
  Expect_Message("確認", "展開データを保存しました。");
  again.CB_Zahyo_Save.UserClick();
  EXPECT_EQ(Kind_Numbers(), (std::vector<double>{2, 3, 6, 7}));
}

TEST_F(Window_Test, TheOtherCommandsLeaveTheWindowOpen) {
  Purazuma_F_Form& w = Open();
  w.CB_Inf.UserClick();
  EXPECT_TRUE(展開設定_F->Visible);
  EXPECT_TRUE(展開設定_F->Frame9.Visible);
  // The maker's program, not installed on this machine, is reported, and MRX6 goes on.
  ASSERT_FALSE(std::filesystem::exists(TWCAD_Program()));
  dialogs.Answer(1);
  w.CB_CAD.UserClick();
  ASSERT_FALSE(dialogs.Transcript().empty());
  EXPECT_EQ(dialogs.Transcript().back().title, "起動エラー");
  // 印刷: one page to the default printer, no dialog.
  vb::ScriptedPrinterHost printers;
  printers.printers = {"shop"};
  printers.default_printer = "shop";
  vb::SetPrinterHost(&printers);
  w.Command1.UserClick();
  vb::SetPrinterHost(nullptr);
  ASSERT_EQ(printers.jobs.size(), 1u);
  const std::string& pdf = printers.jobs[0].pdf_bytes;
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_EQ(pages, 1);

  w.CB_Zahyo_Write.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
  EXPECT_TRUE(Input_F->Enabled);
}

// The English captions: the window's own buttons always, a frame's block only while it is visible, the
// toggles by their flags, the third and fourth end labels by their text.
TEST_F(Window_Test, EnglishCaptionsFollowTheVisibleFramesAndTheToggles) {
  Purazuma_F_Form& w = Open();
  Lang_Purazuma_F();  // Japanese: nothing changes
  EXPECT_EQ(w.Caption.get(), "展開");
  EXPECT_EQ(w.CB_Zoom[0].Caption.get(), "拡大");
  EXPECT_EQ(w.Frame2.Caption.get(), "接合部　共通設定");

  UI_Language = "英語";
  Lang_Caption_Words();
  w.F_Box.Visible = true;
  w.F_Box_Haze.Visible = false;
  Rakka_Haze = -1;
  w.L_Kind[2].Caption = "分①";
  w.L_Kind[3].Caption = "W4";
  Tenkai_Line_Show = 0;
  Lang_Purazuma_F();
  EXPECT_EQ(w.Caption.get(), "Purazuma");
  EXPECT_EQ(w.CB_Zoom[1].Caption.get(), "Reduction");
  EXPECT_EQ(w.L_M2_Num[6].Caption.get(), "Total");
  EXPECT_EQ(w.CB_TenkaiLine.Caption.get(), Cap_TenkaiLineOff);
  EXPECT_EQ(w.Frame2.Caption.get(), "Junction  Common set up");
  EXPECT_EQ(w.L_Kind[0].Caption.get(), "W1");
  EXPECT_EQ(w.L_Kind[2].Caption.get(), "Div①");
  EXPECT_EQ(w.L_Kind[3].Caption.get(), "W4");
  EXPECT_EQ(w.CB_TyokuIta[2].Caption.get(), "コ type");
  EXPECT_EQ(w.CB_Box_Rakka.Caption.get(), Cap_RakkaHazeOn);
  // Hidden frames keep their captions, a nested frame too when its outer frame is shown.
  EXPECT_EQ(w.F_Kakumaru.Caption.get(), "角丸設定");
  EXPECT_EQ(w.CB_SlectKakuMaru[0].Caption.get(), "1枚取り");
  EXPECT_EQ(w.F_Box_Haze.Caption.get(), "本体ハゼ設定");
  // The window's own buttons, left out of the English list, are in English too.
  EXPECT_EQ(w.CB_Zahyo_Save.Caption.get(), "To coordinates");

  // Every block of the table names controls the window has (captions strict).
  for (vb::Frame* f : {&w.F_Kakumaru, &w.Frame3, &w.F_ItaTori, &w.F_SetuCut, &w.F_BunKatu, &w.F_TumaBun,
                       &w.F_Tuma_BunNum2, &w.Frame8, &w.F_Hopper_Haze, &w.F_BunNum, &w.F_23Mata, &w.F_Box_Haze,
                       &w.F_BLBun, &w.F_Box_Tunagi, &w.F_6Box, &w.F_5Box, &w.F_HBox, &w.F_BL5Box, &w.F_BL6Box,
                       &w.F_BLBun_Num, &w.F_KiguTan_Ita, &w.F_Gaku, &w.F_Maru, &w.F_Maru_ItaBun, &w.F_Maru_Ver2,
                       &w.F_Maru_Ver3, &w.F_Maru_Ver4, &w.F_TumaLong})
    f->Visible = true;
  w.L_Kind[3].Caption = "W4側";
  Lang_Purazuma_F();
  EXPECT_EQ(w.L_Kind[3].Caption.get(), "W4");
  EXPECT_EQ(w.CB_5Box[4].Caption.get(), "3 plate\rClose");
  EXPECT_EQ(w.F_Maru_ItaBun.Width, 1935);
  EXPECT_EQ(w.OB_Maru_Bun[1].Width, 1575);
  EXPECT_EQ(w.CB_TumaBun2[1].Caption.get(), "2 Cor");
  EXPECT_EQ(w.L_Tuma[3].Caption.get(), "Left");
  EXPECT_EQ(w.CB_TumaBun2[0].Caption.get(), "1");  // never named
}

// An elbow's end plates split in two ask for the split length only while the elbow has an outer R; なし
// hides the length again.
TEST_F(Window_Test, AnElbowSplitInTwoAsksForTheSplitLengthWithAnOuterR) {
  // One arc-division band, as the settings store loads it.
  EnkoBun_Tbl[1].最大サイズ = 100000;
  EnkoBun_Tbl[1].分割数 = 72;
  for (const double outer_r : {500.0, 0.0}) {
    SCOPED_TRACE(outer_r);
    Shape("ｴﾙﾎﾞ");
    Entered_Sizes = {};
    const std::pair<int, double> sizes[] = {{Sym::W1, 400}, {Sym::H1, 250}, {Sym::W2, 300}, {Sym::H2, 250},
                                            {9, 640},       {8, 550},       {Sym::R1, 200}, {Sym::R2, outer_r}};
    for (const auto& [slot, v] : sizes) Entered_Sizes[static_cast<std::size_t>(slot)] = v;
    Purazuma_F_Form& w = Open();
    ASSERT_EQ(Tenkai_Error_Text, "");
    w.CB_TumaBun[1].UserClick();
    EXPECT_EQ(TumaIta_Bunkatu, 2);
    EXPECT_EQ(w.F_TumaBun_L.Visible.get(), outer_r != 0);
    w.CB_TumaBun[0].UserClick();
    EXPECT_FALSE(w.F_TumaBun_L.Visible);
    vb::Unload(Purazuma_F);
  }
}

// The U box's band buttons: the kind stored is the index + 1 and the band follows, one plate round the
// profile, the top of the box and the rest, the top and one plate a straight side, or six plates; a new
// item takes the kind its band length asks for.
TEST_F(Window_Test, UBoxBandButtonsStoreTheirKindAndRedevelop) {
  Shape("変形ﾎﾞｯｸｽ_U");
  Entered_Sizes = {};
  const std::pair<int, double> sizes[] = {{Sym::W1, 800}, {Sym::H1, 300}, {Sym::F1, 300}, {Sym::F2, 200},
                                          {Sym::F3, 700}, {Sym::F4, 500}, {Sym::L1, 1000}, {Sym::C1, 300},
                                          {Sym::C2, 400}, {Sym::C3, 300}};
  for (const auto& [slot, v] : sizes) Entered_Sizes[static_cast<std::size_t>(slot)] = v;
  TumaHago_Set.ﾂﾏ板長さ_1枚取 = 3000;
  TumaHago_Set.ﾂﾏ板長さ_2枚取 = 6000;
  Box_ItaTori = 0;
  Purazuma_F_Form& w = Open();
  EXPECT_TRUE(w.F_Ubox.Visible);
  EXPECT_EQ(Box_ItaTori, 2);  // 4000 round the profile
  EXPECT_EQ(Pieces(), 4);
  const struct {
    int16_t button;
    int pieces;  // the two faces and the band's plates
  } cases[] = {{3, 8}, {0, 3}, {2, 6}, {1, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    w.CB_Ubox_Bun[c.button].UserClick();
    EXPECT_EQ(Box_ItaTori, c.button + 1);
    EXPECT_EQ(Pieces(), c.pieces);
    for (int16_t k = 0; k <= 3; ++k) EXPECT_EQ(Lit(w.CB_Ubox_Bun[k]), k == c.button) << k;
  }
}

// Where the lines of the picture's drawing reach, in twips of the picture (each line as its unit drew it).
struct Drawn_Box {
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
  int lines = 0;
};
Drawn_Box Drawn_In_Twips(const vb::Picture& pic) {
  Drawn_Box b;
  for (const vb::DrawOp& op : pic.DisplayList()) {
    if (std::holds_alternative<vb::ClsOp>(op.op)) b = {};
    const auto* l = std::get_if<vb::LineOp>(&op.op);
    if (l == nullptr) continue;
    EXPECT_DOUBLE_EQ(op.frame.twips_per_x, op.frame.twips_per_y) << "a drawing keeps its proportions";
    for (const auto& [x, y] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
      const double tx = (x - op.frame.left) * op.frame.twips_per_x, ty = (y - op.frame.top) * op.frame.twips_per_y;
      b.left = std::min(b.left, tx), b.right = std::max(b.right, tx);
      b.top = std::min(b.top, ty), b.bottom = std::max(b.bottom, ty);
    }
    ++b.lines;
  }
  return b;
}

// The development fills the picture whatever the part's size: a duct's four plates and a 1000 box's
// six plates laid side by side both stand whole in the picture, 200·s (the scale the run set, in the
// picture's unit) from its left edge, on a base line as far above its bottom, and reach the same margin
// from its right or its top edge, whichever is the tighter. The zoom then enlarges in the unit the drawing took.
TEST_F(Window_Test, TheDevelopmentFillsThePictureWhateverThePartsSize) {
  struct Case {
    const char* shape;
    double w, h, l;
    int16_t box_button;  // the six-plate kind of the box, -1 for the duct
    int pieces;
  };
  const Case cases[] = {{"定尺", Shapes_W, Shapes_H, Shapes_L, -1, 4}, {"6面ﾎﾞｯｸｽ", 1000, 1000, 1000, 4, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape(c.shape);
    Entered_Sizes = {};
    for (std::size_t slot : {0, 2}) Entered_Sizes[slot] = c.w;
    for (std::size_t slot : {1, 3}) Entered_Sizes[slot] = c.h;
    Entered_Sizes[Sym::L1] = c.l;
    Purazuma_F_Form& w = Open();
    if (c.box_button >= 0) w.CB_6Box[c.box_button].UserClick();
    ASSERT_EQ(Pieces(), c.pieces);
    const vb::PictureBox& pic = w.Pic1;
    const double width = pic.PictureWidth(), height = pic.PictureHeight();
    const double unit = width / pic.ScaleWidth();  // twips of one picture unit
    EXPECT_DOUBLE_EQ(height / pic.ScaleHeight(), unit);
    const double margin = 200 * View_Scale * unit;
    const Drawn_Box b = Drawn_In_Twips(pic);
    ASSERT_GT(b.lines, 0);
    EXPECT_GE(b.left, margin - 1e-6);
    EXPECT_LE(b.bottom, height) << "the flanges below the base line stay in the picture";
    EXPECT_LE(b.right, width - margin + 1e-6);
    EXPECT_GE(b.top, margin - 1e-6);
    EXPECT_NEAR(std::min(width - margin - b.right, b.top - margin), 0, 1e-6) << "the drawing reaches the picture's edge";
    // 拡大 draws larger in the same unit.
    const double before = b.right - b.left;
    w.CB_Zoom[0].UserClick();
    EXPECT_DOUBLE_EQ(width / pic.ScaleWidth(), unit);
    EXPECT_GT(Drawn_In_Twips(pic).right - Drawn_In_Twips(pic).left, before);
    vb::Unload(Purazuma_F);
  }
}

}  // namespace purazuma_window_test
}  // namespace mrx6
