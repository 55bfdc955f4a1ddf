#include "mrx6/development_window/purazuma_setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development_window/purazuma_f_window.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6::testing {
namespace {

constexpr vb::Color Lit = static_cast<vb::Color>(0xFFFFC0);

// Which ends' joints the entry form showed for the item the window is set up for: the item handed again
// with them, as the entry form hands its ends.
void Entered_Joints_Shown(const std::array<bool, 4>& shown) {
  Item item = Development_Item();
  item.layout.joint_shown = shown;
  Development_Item_Set(item);
}

class PurazumaSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Purazuma_F.Build_As<Purazuma_F_Window>();
    Fresh();
  }
  void TearDown() override {
    vb::Unload(*Purazuma_F);
    Purazuma_F.Build_As<Purazuma_F_Form>();
    UI_Language = "日本語";
    Lang_Caption_Words();
  }
  // The development values as a new item in square-duct entry with every end 共板 leaves them.
  static void Fresh() {
    Reset_Development_And_Entry_State();
    // The window reads each shape's set-up from its family's descriptor, as the start-up registers it.
    Register_Shape_Families(MRX6_Catalogue());
    UI_Language = "日本語";
    Lang_Words_All();
    Input_Kind = "丸ダクト入力";  // square-duct entry
    for (int16_t n = 1; n <= 4; ++n) Entered_Joint(n, Word_TFD);
  }
  static Purazuma_F_Form& F() { return *Purazuma_F; }
  static bool Shown(const vb::Control& c) { return c.EffectiveVisible(false); }
};

// Straight ducts by their plate taking: none set shows the end-plate division, 1-4 the plate taking with
// its button lit, above 4 (developed wrapped) the end-plate division again; never the ears and cuts.
TEST_F(PurazumaSetupTest, StraightDuctsByPlateTaking) {
  struct Case {
    int16_t taking;
    bool itatori, tumabun;
    int lit;
  };
  for (const Case& c : {Case{0, false, true, -1}, Case{2, true, false, 1}, Case{4, true, false, 3},
                        Case{5, false, true, -1}, Case{6, false, true, -1}}) {
    SCOPED_TRACE(c.taking);
    Entered_Shape("短管");
    Tenkai_Shape = "短管";
    Teisyaku_Itadori = c.taking;
    Purazuma_Setup_Run();
    EXPECT_TRUE(Shown(F().F_Public));
    EXPECT_FALSE(Shown(F().F_SetuCut));
    EXPECT_EQ(Shown(F().F_ItaTori), c.itatori);
    EXPECT_EQ(Shown(F().F_TumaBun), c.tumabun);
    if (c.itatori) {
      for (int k = 0; k <= 3; ++k) EXPECT_EQ(F().CB_TyokuIta[k].BackColor.get() == Lit, k == c.lit) << k;
    }
  }
}

// Closing and cut plates end with no option frame; boxes with their own frame and values.
TEST_F(PurazumaSetupTest, PlatesAndBoxes) {
  Entered_Shape("閉止板共板");
  Tenkai_Shape = "閉止板共板";
  Purazuma_Setup_Run();
  for (const vb::Frame* fr : {&F().F_Public, &F().F_Box, &F().F_Kakumaru, &F().F_Gaku, &F().F_Jingasa, &F().F_Maru})
    EXPECT_FALSE(Shown(*fr)) << fr->Name;

  BoxHazeSiro_S = 7, BoxHazeSiro_W = 14, TunagiHazeSiro_S = 5, TunagiHazeSiro_W = 10;
  Rakka_Haze = -1;
  struct Case {
    int16_t taking;
    bool tunagi;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{6, true}}) {
    SCOPED_TRACE(c.taking);
    Entered_Shape("BL6面ﾎﾞｯｸｽ");
    Tenkai_Shape = "BL6面ﾎﾞｯｸｽ";
    BLBox_Itadori = c.taking;
    Purazuma_Setup_Run();
    EXPECT_FALSE(Shown(F().F_Public));
    EXPECT_TRUE(Shown(F().F_BL6Box));
    EXPECT_FALSE(Shown(F().F_6Box));
    EXPECT_FALSE(Shown(F().CB_Box_Rakka));
    EXPECT_EQ(Shown(F().F_Box_Tunagi), c.tunagi);
    EXPECT_EQ(F().CB_BL6Box[c.taking - 1].BackColor.get(), Lit);
    EXPECT_EQ(F().TB_Box_Haze[0].Text.get(), "7");
    EXPECT_EQ(F().TB_Box_TunagiHaze[1].Text.get(), "10");
  }
  // A split BL box of 4 parts: part buttons 1-4, the first lit.
  Entered_Shape("BL6面ﾎﾞｯｸｽ分割");
  Tenkai_Shape = "BL6面ﾎﾞｯｸｽ分割";
  Part_Count = {4, 4};
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_BLBun_Num));
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(F().CB_SlectBun_BL[k].Visible.get(), k < 4) << k;
  EXPECT_EQ(F().CB_SlectBun_BL[0].BackColor.get(), Lit);
  // 6面ﾎﾞｯｸｽ keeps its fall-prevention button, lit with its caption.
  Entered_Shape("6面ﾎﾞｯｸｽ");
  Tenkai_Shape = "6面ﾎﾞｯｸｽ";
  Box_ItaTori = 3;
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_6Box));
  EXPECT_EQ(F().CB_6Box[2].BackColor.get(), Lit);
  EXPECT_EQ(F().CB_Box_Rakka.Caption.get(), "落下防止ハゼあり");
  EXPECT_EQ(F().CB_Box_Rakka.BackColor.get(), Lit);
}

// Elbows: undivided with end 2 wrapped the three-way division, with another joint the plain one; divided
// the part buttons. The end-plate lengths show rounded to 2 decimals, only the outer one when R1 is 0.
// The division is the item's, whatever count the item entered before left to the entry form.
TEST_F(PurazumaSetupTest, ElbowsDivisionAndEndPlateLengths) {
  Entered_Shape("ｴﾙﾎﾞ");
  Tenkai_Shape = "ｴﾙﾎﾞ";
  Entered_Divisions(1);
  Bunkatu_Su = {2, 0};
  Entered_Joint(2, Word_Close);
  TumaIta_Bunkatu = 2;
  Entered_Sizes[16] = 0;
  Entered_Sizes[17] = 300;
  TumaLong_SotoR = 471.2389;
  TumaLong_Split = {250.126, 221.1129};
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_Tuma_BunNum3));
  EXPECT_FALSE(Shown(F().F_Tuma_BunNum2));
  EXPECT_EQ(F().CB_TumaBun3[1].BackColor.get(), Lit);
  EXPECT_FALSE(Shown(F().F_BunNum));
  EXPECT_TRUE(Shown(F().F_TumaLong));
  EXPECT_FALSE(F().L_Tuma[0].Visible.get());
  EXPECT_TRUE(F().L_Tuma[1].Visible.get());
  EXPECT_EQ(F().L_TumaLong_Size[1].Caption.get(), "471.24");
  EXPECT_EQ(F().TB_TumaLong_Num.Text.get(), "250.13");
  EXPECT_EQ(F().L_TumaLong_Size[2].Caption.get(), "221.11");
  EXPECT_TRUE(Shown(F().F_TumaBun_L));
  // The wrapped end hides its margin boxes.
  EXPECT_FALSE(F().TB_FG_Siro[1].Visible.get());

  Entered_Joint(2, "共板");
  TumaIta_Bunkatu = 1;
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().Frame8));
  EXPECT_FALSE(Shown(F().F_Tuma_BunNum3));
  EXPECT_EQ(F().CB_TumaBun[0].BackColor.get(), Lit);
  EXPECT_FALSE(Shown(F().F_TumaBun_L));

  Entered_Divisions(2);
  Bunkatu_Su = {1, 0};
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_BunNum));
  EXPECT_FALSE(Shown(F().F_TumaBun));
}

// The set-up follows the registered descriptors: with the plates' and the elbows' rows left out of the
// catalogue, a closing plate gets the common frame like any shape no family holds, and a branch leg
// developed as an elbow shows no end-plate lengths; registered again, each is set up by its row.
TEST_F(PurazumaSetupTest, TheSetUpIsTheShapesDescriptorRow) {
  const std::vector<Shape_Family> without = testing::Catalogue_Without({"plates", "elbow"});
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    if (registered) Register_Shape_Families(MRX6_Catalogue());
    else Register_Shape_Families(without);
    Entered_Shape("閉止板共板");
    Tenkai_Shape = "閉止板共板";
    Purazuma_Setup_Run();
    EXPECT_EQ(Shown(F().F_Public), !registered);
    EXPECT_EQ(Shown(F().F_SetuCut), !registered);
    // The leg of a forked duct: the fork's own row hides the lengths frame, the elbow's row fills the split.
    Entered_Shape("２又_R-R");
    Tenkai_Shape = "ｴﾙﾎﾞ";
    TumaLong_Split = {120.456, 80};
    F().TB_TumaLong_Num.Text = "";
    Purazuma_Setup_Run();
    EXPECT_FALSE(Shown(F().F_TumaLong));
    EXPECT_EQ(F().TB_TumaLong_Num.Text.get(), registered ? "120.46" : "");
  }
}

// The window is set up for the item the development was handed, whatever the entry form shows (a stored
// item handed over while the form shows another): its shape's frames, its joints' names and margin boxes,
// the boxes the form showed for its ends and inner seam. The form shows a straight duct with the common
// frame and hidden ends 3 and 4; the item is a closing plate (no frame), its end 3 shown and ﾒｯﾂ.
TEST_F(PurazumaSetupTest, SetUpForTheItemHandedNotTheEntryFormsShape) {
  Shape_Name = "短管";
  Entered_Shape("閉止板共板");
  Tenkai_Shape = "閉止板共板";
  Entered_Joint(3, Word_Metz);
  Entered_Joints_Shown({true, true, true, false});
  Item item = Development_Item();
  item.layout.inner_seam_shown = true;
  Development_Item_Set(item);
  Purazuma_Setup_Run();
  EXPECT_FALSE(Shown(F().F_Public));
  EXPECT_FALSE(Shown(F().F_SetuCut));
  EXPECT_EQ(F().L_SetuName[2].Caption.get(), Word_Metz);
  EXPECT_TRUE(F().TB_FG_Siro[2].Visible.get());
  EXPECT_FALSE(F().TB_FG_Kaesi[2].Visible.get());  // a ﾒｯﾂ end has no return margin
  EXPECT_FALSE(F().TB_FG_Siro[3].Visible.get());
  EXPECT_TRUE(F().TB_Haze_Siro[2].Visible.get());
}

// The round frames are the round items', whichever palette the entry form shows: a straight duct
// developed while the round palette shows keeps the common frame; 丸短管 shows its inner seams alone,
// under the square palette too.
TEST_F(PurazumaSetupTest, RoundItems) {
  Input_Kind = "角ダクト入力";  // the round palette on screen
  Entered_Shape("短管");
  Tenkai_Shape = "短管";
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_Public));
  EXPECT_FALSE(Shown(F().F_Maru));
  EXPECT_FALSE(Shown(F().F_Maru_Ver3));

  Input_Kind = "丸ダクト入力";  // the square palette on screen
  Entered_Shape("丸短管");
  Tenkai_Shape = "丸短管";
  HazeSiro_S_Org = 8, HazeSiro_W_Org = 16, UchiHazeSiro_S_Org = 6, UchiHazeSiro_W_Org = 12;
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_Maru));
  EXPECT_FALSE(Shown(F().F_Public));
  EXPECT_FALSE(F().TB_Maru_Haze[0].Visible.get());
  EXPECT_TRUE(F().TB_Maru_Haze[2].Visible.get());
  EXPECT_EQ(F().TB_Maru_Haze[2].Text.get(), "6");
  Tenkai_Shape = "丸WOT";
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_Maru_Ver3));
  EXPECT_FALSE(Shown(F().F_Maru));
  // The tee pipes show their inner seams and the tee's; the flange ring no round frame at all; the
  // one-stroke elbow the plain frame with its division choice.
  Maru_Haze_TY = 4;
  Tenkai_Shape = "丸T管";
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_Maru_Ver2));
  EXPECT_EQ(F().TB_Maru_Haze_TY[0].Text.get(), "6");
  EXPECT_EQ(F().TB_Maru_Haze_TY[2].Text.get(), "4");
  Tenkai_Shape = "丸FG";
  Purazuma_Setup_Run();
  for (const vb::Frame* fr : {&F().F_Maru, &F().F_Maru_Ver2, &F().F_Maru_Ver3, &F().F_Public})
    EXPECT_FALSE(Shown(*fr)) << fr->Name;
  Maru_Bun = 2;
  Tenkai_Shape = "丸ｴﾙﾎﾞ_一筆書き";
  Purazuma_Setup_Run();
  EXPECT_TRUE(Shown(F().F_Maru));
  EXPECT_TRUE(Shown(F().F_Maru_ItaBun));
  EXPECT_TRUE(F().OB_Maru_Bun[1].Value.get());
  EXPECT_TRUE(F().TB_Maru_Haze[0].Visible.get());
  EXPECT_EQ(F().TB_Maru_Haze[0].Text.get(), "8");
}

// Shapes with frames of their own: which frames end visible, which buttons of the groups concerned are
// lit (exactly those), and what the boxes and labels read.
TEST_F(PurazumaSetupTest, FramesLitButtonsAndValuesByShape) {
  using Group = vb::ControlArray<vb::CommandButton>;
  struct Case {
    const char* shape;
    const char* developed;
    std::function<void()> values;
    std::vector<const vb::Control*> shown, hidden;
    std::vector<Group*> groups;
    std::vector<const vb::CommandButton*> lit;
    std::vector<std::pair<const vb::Control*, std::string>> texts;
  };
  auto text = [](const vb::Control* c) {
    if (auto* box = dynamic_cast<const vb::TextBox*>(c)) return box->Text.get();
    return static_cast<const vb::Label*>(c)->Caption.get();
  };
  // The cases name the controls of the window as loaded now: the item's fresh values unload it.
  auto cases_of = [](Purazuma_F_Form& f) -> std::vector<Case> {
    return {
      {"角丸", "角丸",
       [] {
         KakuMaru_Set = {8, 10, 6, 3, 12, 0, 2, 5, 1};
         FG_Siro[1] = {"FG", 25, 7};
         TyokuSun_W1 = 40;
         Entered_Joint(1, "FG");
       },
       {&f.F_Kakumaru},
       {&f.F_Public},
       {&f.CB_SlectKakuMaru},
       {&f.CB_SlectKakuMaru[2]},
       {{&f.TB_KakuMaru_Size[0], "8"}, {&f.TB_KakuMaru_Size[3], "12"}, {&f.TB_KakuMaru_Size[6], "1"},
        {&f.TB_Setu_KakuMaru[0], "25"}, {&f.TB_Setu_KakuMaru[1], "7"}, {&f.TB_Setu_KakuMaru[2], "40"},
        {&f.L_SetuKakuMaru, "FG"}}},
      {"額縁", "額縁", [] { Teisyaku_Itadori = 2; }, {&f.F_Gaku}, {&f.F_Public}, {&f.CB_Gaku}, {&f.CB_Gaku[2]}, {}},
      {"陣笠_角", "陣笠_角",
       [] {
         Jingasa_Itadori = 1;
         TunagiHazeSiro_S = 6.5;
         TunagiHazeSiro_W = 13;
       },
       {&f.F_Jingasa, &f.F_Jingasa_Kaku},
       {&f.F_Public},
       {&f.CB_Jingasa_Kaku},
       {&f.CB_Jingasa_Kaku[1]},
       {{&f.TB_Jingasa[0], "6.5"}, {&f.TB_Jingasa[1], "13"}}},
      {"ﾎｯﾊﾟｰ2枚取り", "ﾎｯﾊﾟｰ2枚取り", [] { Hopper2Mai_Pattern = 1; }, {&f.F_Public, &f.F_Hopper_Haze},
       {&f.F_SetuCut, &f.F_KiguTan_Ita}, {&f.CB_Slect_Hopper_Haze}, {&f.CB_Slect_Hopper_Haze[1]}, {}},
      {"器具短管", "器具短管", [] { Kigu_Itadori = 3; }, {&f.F_Public, &f.F_KiguTan_Ita},
       {&f.F_SetuCut, &f.F_Hopper_Haze}, {&f.CB_KiguTan_Ita}, {&f.CB_KiguTan_Ita[2]}, {}},
      // The divided hopper's code 12: end plates あり (button 2), top and bottom plates あり (button 1).
      {"ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰ天地分割",
       [] {
         TumaIta_Bunkatu = 12;
         TumaHazeSiro_S = 9;
         TumaHazeSiro_W = 18;
         Part_Count = {2, 2};
       },
       {&f.F_BunKatu, &f.F_BunNum, &f.F_SetuCut},
       {&f.F_TumaBun},
       {&f.CB_Bunkatu, &f.CB_SlectBun},
       {&f.CB_Bunkatu[1], &f.CB_Bunkatu[2], &f.CB_SlectBun[0]},
       {{&f.TB_Bunkatu_Siro[0], "9"}, {&f.TB_Bunkatu_Siro[1], "18"}, {&f.L_Kind[2], "分①"}}},
      {"２又_R-R", "ｴﾙﾎﾞ",
       [] {
         Mata23_Set.抱き合せ部_S = 15;
         Mata23_Set.抱き合せ部_W = 25.5;
         Entered_Sizes[17] = 300;
         TumaLong_Split = {120.456, 80};
         Part_Count = {3, 3};
       },
       {&f.F_BunNum, &f.F_23Mata},
       {&f.F_TumaLong, &f.F_TumaBun_L},
       {},
       {},
       {{&f.L_23Mata_Siro[0], "15"}, {&f.L_23Mata_Siro[1], "25.5"}, {&f.TB_TumaLong_Num, "120.46"},
        {&f.L_Kind[2], "W3側"}}},
      {"勾配ﾎﾞｯｸｽ", "勾配ﾎﾞｯｸｽ", [] { TumaIta_Bunkatu = 3; }, {&f.F_Box, &f.F_KBox_Bun, &f.F_Box_Tunagi},
       {&f.F_Public, &f.CB_Box_Rakka}, {&f.CB_KBox_Bun}, {&f.CB_KBox_Bun[2]}, {}},
      // The separated BL box: the six-face plate taking, its separation margin from end 1's flange return
      // and the BL part buttons; no fall-guard seam.
      {"BL6面ﾎﾞｯｸｽ分離", "BL6面ﾎﾞｯｸｽ分離",
       [] {
         Box_ItaTori = 2;
         FG_Siro[1] = {"FG", 25, 7};
         Part_Count = {3, 3};
       },
       {&f.F_Box, &f.F_6Box, &f.F_BLSep, &f.F_BLBun_Num},
       {&f.F_Public, &f.CB_Box_Rakka, &f.F_BL6Box, &f.F_BLBun},
       {&f.CB_6Box, &f.CB_SlectBun_BL},
       {&f.CB_6Box[1], &f.CB_SlectBun_BL[0]},
       {{&f.TB_Box_Sep[0], "7"}}},
      {"変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_U", [] { Box_ItaTori = 4; }, {&f.F_Box, &f.F_Ubox},
       {&f.F_Public, &f.CB_Box_Rakka, &f.F_6Box, &f.F_Lbox}, {&f.CB_Ubox_Bun}, {&f.CB_Ubox_Bun[3]}, {}},
      {"変形ﾎﾞｯｸｽ_T", "変形ﾎﾞｯｸｽ_T", [] { Box_ItaTori = 2; }, {&f.F_Box, &f.F_HBox, &f.CB_Box_Rakka},
       {&f.F_Public, &f.F_Ubox}, {&f.CB_Hbox_Bun}, {&f.CB_Hbox_Bun[1]}, {}},
      // The louvre box shows the division seams when the item's C1 is 1.
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", [] { Entered_Sizes[Sym::C1] = 1; }, {&f.F_Public, &f.F_BunKatu},
       {&f.F_Hopper_Haze}, {}, {}, {}},
      {"陣笠_丸", "陣笠_丸", [] { TunagiHazeSiro_S = 6.5; }, {&f.F_Jingasa}, {&f.F_Public, &f.F_Jingasa_Kaku}, {},
       {}, {{&f.TB_Jingasa[0], "6.5"}}},
      // End-plate divisions: the R hopper's in two with end 2 closed, the deformed short duct's in three.
      {"ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰR",
       [] {
         Entered_Joint(2, Word_Close);
         TumaIta_Bunkatu = 2;
       },
       {&f.F_TumaBun, &f.F_Tuma_BunNum2}, {&f.F_Tuma_BunNum3}, {&f.CB_TumaBun2}, {&f.CB_TumaBun2[1]}, {}},
      {"変形短管", "変形短管", [] { TumaIta_Bunkatu = 3; }, {&f.F_TumaBun, &f.F_Tuma_BunNum3},
       {&f.F_Tuma_BunNum2}, {&f.CB_TumaBun3}, {&f.CB_TumaBun3[2]}, {}},
      // Ears and flange cuts: each side lights its own button, the W side's after the S side's.
      {"ﾁｬﾝﾊﾞｰ", "ﾁｬﾝﾊﾞｰ",
       [] {
         Mimi_Set = {0, 2, 3};
         FG_Cut = {0, 1, 2};
         Entered_Joint(3, Word_Metz);
         Entered_Joint(4, Word_In_TFD);
         Entered_Joints_Shown({true, true, true, true});
         TyokuSun_W2 = 30;
       },
       {&f.F_Public, &f.F_SetuCut, &f.F_BunNum, &f.TB_FG_Siro[2], &f.TB_FG_TyokuSun[1]},
       {&f.TB_FG_Kaesi[2], &f.TB_FG_Siro[3], &f.TB_FG_Kaesi[3], &f.TB_FG_TyokuSun[0], &f.TB_FG_TyokuSun[2]},
       {&f.CB_MimiInf, &f.CB_FGCutInf},
       {&f.CB_MimiInf[1], &f.CB_MimiInf[4], &f.CB_FGCutInf[0], &f.CB_FGCutInf[3]},
       {{&f.L_SetuName[2], "ﾒｯﾂ"}, {&f.TB_FG_TyokuSun[1], "30"}}},
    };
  };
  const std::size_t count = cases_of(F()).size();
  for (std::size_t i = 0; i < count; ++i) {
    Fresh();
    const std::vector<Case> cases = cases_of(F());
    const Case& c = cases[i];
    SCOPED_TRACE(c.shape);
    Entered_Shape(c.shape);
    Tenkai_Shape = c.developed;
    c.values();
    Purazuma_Setup_Run();
    for (const vb::Control* ctl : c.shown) EXPECT_TRUE(Shown(*ctl)) << ctl->FullName();
    for (const vb::Control* ctl : c.hidden) EXPECT_FALSE(Shown(*ctl)) << ctl->FullName();
    for (Group* g : c.groups)
      for (const vb::CommandButton& b : *g) {
        bool expected = false;
        for (const vb::CommandButton* l : c.lit) expected = expected || l == &b;
        EXPECT_EQ(b.BackColor.get() == Lit, expected) << b.FullName();
      }
    for (const auto& [ctl, expected] : c.texts) EXPECT_EQ(text(ctl), expected) << ctl->FullName();
  }
  // The ear lists hold their entries once, the item's choice selected, however often the window is set up.
  EXPECT_EQ(F().CB_Mimi[1].ListCount(), 3);
  EXPECT_EQ(F().CB_Mimi[1].ListIndex.get(), 2);
  EXPECT_EQ(F().CB_FGCut[0].ListCount(), 2);
}

// The first box to edit is focused with its text selected only while the window is on screen: end 1's
// flange margin, the next box of the Enter chain when end 1 wraps, the seam box of a silencer elbow.
TEST_F(PurazumaSetupTest, FirstFocusOnlyOnAShownWindow) {
  Entered_Shape("定尺");
  Tenkai_Shape = "定尺";
  FG_Siro[1] = {"FG", 15, 5};
  FG_Siro[2] = {"FG", 20, 5};
  Purazuma_Setup_Run();  // loaded, not shown (the 3D preparation)
  EXPECT_EQ(F().ActiveControl(), nullptr);

  F().Show();
  struct Case {
    const char* shape;
    std::string end1;
    vb::TextBox* focused;
  };
  for (const Case& c : {Case{"定尺", "FG", &F().TB_FG_Siro[0]}, Case{"定尺", Word_Close, &F().TB_FG_Siro[1]},
                        Case{"消音ｴﾙﾎﾞ内Ｒ", "FG", &F().TB_Haze_Siro[0]}}) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.end1);
    Entered_Shape(c.shape);
    Tenkai_Shape = c.shape;
    Entered_Joint(1, c.end1);
    Purazuma_Setup_Run();
    EXPECT_EQ(F().ActiveControl(), c.focused);
    EXPECT_EQ(c.focused->SelStart.get(), 0);
    EXPECT_EQ(c.focused->SelLength.get(), vb::Len(c.focused->Text.get()));
    EXPECT_GT(c.focused->SelLength.get(), 0);
  }
}

// Under English the set-up ends with the window's English captions for what it has just shown.
TEST_F(PurazumaSetupTest, EndsWithTheCaptionsOfTheUILanguage) {
  Entered_Shape("定尺");
  Tenkai_Shape = "定尺";
  Teisyaku_Itadori = 1;
  Tenkai_Line_Show = -1;
  UI_Language = "英語";
  Lang_Caption_Words();
  Purazuma_Setup_Run();
  EXPECT_EQ(F().Frame2.Caption.get(), "Junction  Common set up");
  EXPECT_EQ(F().CB_TyokuIta[2].Caption.get(), "コ type");
  EXPECT_EQ(F().CB_TenkaiLine.Caption.get(), Cap_TenkaiLineOn);
  EXPECT_NE(Cap_TenkaiLineOn, "展開線表示");
  EXPECT_EQ(F().F_Kakumaru.Caption.get(), "角丸設定");  // hidden: left in Japanese
}

}  // namespace
}  // namespace mrx6::testing
