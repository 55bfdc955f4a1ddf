#include "mrx6/forms/entry_sizes.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/entry_reset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/sketch_state_reset.h"
#include "mrx6/sketch/tanpin_no.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace {

constexpr vb::Color Grey = vb::RGB(224, 224, 224);
constexpr vb::Color White = vb::RGB(255, 255, 255);

// On a new installation's Data.mdb, a job whose last square item is A-7: the program's item-number
// preset and size memory run, observed for their order.
class EntryReset : public testing::With_Shape_Rows<testing::JobDataTest>, protected testing::Entry_Sizes_Handed {
 protected:
  void Reset_Tested_State() override { Reset_Sketch_State(); }
  void SetUp() override {
    With_Shape_Rows::SetUp();
    vb::Forms::Reset();
    Print_Mode = "False";
    Input_Form_Name = "Input_F";
    Target_Form = &Input_F.Instance();
    Bukken_ID = Job();
    Kaku(Bukken_ID, 0, 0, "A", "7");
    calls.clear();
    Next_TanpinNo = [this, real = Next_TanpinNo] {
      calls.push_back("Next_TanpinNo");
      real();
    };
    Sumi_Size_Clear = [this, real = Sumi_Size_Clear] {
      calls.push_back("Sumi_Size_Clear");
      // The item numbers are preset before the remembered sizes are forgotten; the legend comes after.
      EXPECT_FALSE(Input_F->LB_InfR[0].Visible);
      real();
    };
  }
  std::vector<std::string> calls;
};

TEST_F(EntryReset, InputFResetClearsTheFormForANewShape) {
  Input_F_Form& f = *Input_F;
  // A form left over from the previous item.
  for (int i = 0; i <= 25; ++i) {
    f.Size[i].Visible = true;
    f.Size[i].Left = 5000;
    f.Size[i].Text = "300";
    f.Size[i].Locked = true;
    f.Size[i].BackColor = vb::RGB(75, 235, 240);
  }
  f.Size[26].Text = "2";
  f.Size[26].BackColor = Grey;
  f.Size[99].Text = "9";
  Sumi_Size.W1 = 600;  // the previous item's remembered width
  f.F_Box.Visible = true;
  f.F_Doren.Visible = true;
  f.PBox_Incline.Visible = true;
  f.F_Hopper_Itabun[1].Visible = true;
  f.LB_Caution[9].Visible = true;
  f.LB_InfR[5].Visible = true;
  for (vb::ComboBox& c : f.CB_Kuti) c.Visible = true;
  f.F_Tenchi[2].Visible = true;
  f.CBox_Tenchi[2].Text = "天平";
  f.TB_Tenchi[2].Text = "30";
  f.TB_Tenchi[2].Visible = false;
  f.L_Tenchi[1].Visible = true;
  f.CB_Out.Caption = "修  正";
  f.CB_Tenkai.Enabled = true;
  f.F_Setu.Visible = true;
  f.L_Bunkatu[2].Visible = true;
  f.L_Num[7].Visible = true;
  First_Pass = "False";
  Next_Size_Index = 4;
  Size_Index = 6;
  TumaIta_Bunkatu = 3;
  TumaLong_Split = {120, 80};
  Kaikou_List[2][0].Men = 2;
  Kaikou_Rows.resize(1);
  Kaikou_Rows[0].Men = 3;

  Shape_Name = "ｴﾙﾎﾞ";
  InputF_Reset();

  for (int i = 0; i <= 25; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(f.Size[i].Visible);
    EXPECT_EQ(f.Size[i].Left, 360);
    EXPECT_EQ(f.Size[i].Text.get(), "");
    EXPECT_EQ(f.Size[i].BackColor, Grey);
    EXPECT_FALSE(f.Size[i].Locked);
  }
  // The quantity box is white and empty and keeps its place on the form.
  EXPECT_EQ(f.Size[26].Text.get(), "");
  EXPECT_EQ(f.Size[26].BackColor, White);
  EXPECT_TRUE(f.Size[26].Visible);
  EXPECT_EQ(f.Size[99].Text.get(), "");

  EXPECT_FALSE(f.F_Box.Visible);
  EXPECT_FALSE(f.F_Doren.Visible);
  EXPECT_FALSE(f.PBox_Incline.Visible);
  EXPECT_FALSE(f.F_Hopper_Itabun[1].Visible);
  EXPECT_FALSE(f.LB_Caution[9].Visible);
  for (vb::ComboBox& c : f.CB_Kuti) EXPECT_FALSE(c.Visible);
  EXPECT_FALSE(f.F_Tenchi[2].Visible);
  EXPECT_EQ(f.CBox_Tenchi[2].Text.get(), "なし");
  EXPECT_EQ(f.TB_Tenchi[2].Text.get(), "");
  EXPECT_TRUE(f.TB_Tenchi[2].Visible);  // inside its hidden frame
  EXPECT_FALSE(f.L_Tenchi[1].Visible);
  EXPECT_EQ(f.CB_Out.Caption.get(), "登  録");
  EXPECT_FALSE(f.CB_Tenkai.Enabled);
  EXPECT_FALSE(f.F_Setu.Visible);
  EXPECT_FALSE(f.L_Bunkatu[2].Visible);
  EXPECT_FALSE(f.L_Num[7].Visible);

  EXPECT_EQ(First_Pass, "True");
  EXPECT_EQ(Next_Size_Index, 99);
  EXPECT_EQ(Size_Index, 0);
  EXPECT_EQ(Size_Last, 7);  // the elbow's slot map
  EXPECT_EQ(f.LabelN[7].Caption.get(), "R2");
  EXPECT_EQ(TumaIta_Bunkatu, 0);
  EXPECT_EQ(TumaLong_Split[0], 0);
  EXPECT_EQ(TumaLong_Split[1], 0);
  EXPECT_EQ(Kaikou_List[2][0].Men, 0);
  ASSERT_EQ(Kaikou_Rows.size(), 10u);
  EXPECT_EQ(Kaikou_Rows[0].Men, 0);

  // Openings and the 3D view are offered for an undivided level elbow; its radius legend shows.
  EXPECT_TRUE(f.CB_Kaikou.Enabled);
  EXPECT_EQ(Kaikou_On, -1);
  EXPECT_TRUE(f.CB_3D.Enabled);
  EXPECT_TRUE(f.LB_InfR[0].Visible);
  EXPECT_FALSE(f.LB_InfR[2].Visible);
  EXPECT_FALSE(f.LB_InfR[5].Visible);

  // The item numbers are preset, then the remembered sizes forgotten.
  EXPECT_EQ(calls, (std::vector<std::string>{"Next_TanpinNo", "Sumi_Size_Clear"}));
  EXPECT_EQ(f.TB_TanpinNbr1.Text.get(), "A");
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "8");
  EXPECT_EQ(Sumi_Size.W1, 0);

  // The 3D button stands offered for a shape the viewer does not build, to say so when pressed; openings
  // are not offered.
  Shape_Name = "T管";
  InputF_Reset();
  EXPECT_TRUE(f.CB_3D.Enabled);
  EXPECT_FALSE(f.CB_Kaikou.Enabled);
  EXPECT_EQ(Kaikou_On, 0);
}

TEST_F(EntryReset, ANewShapeDropsThePreviousItemsSita2AndUP) {
  // The last item left Sita2 (slot 39, a divided elbow's second division angle, 90 / 2) and UP (slot 40),
  // which the completing clear of the size block keeps; the next shape is a new item and starts with
  // neither.
  Entry_Sizes()[39] = 45;
  Entry_Sizes()[40] = 45;
  InputF_Reset();
  EXPECT_EQ(Entry_Sizes()[39], 0);
  EXPECT_EQ(Entry_Sizes()[40], 0);
}

// Whether 開口入力 is offered, by shape, division, top/bottom offsets of end 1 and, for ﾎｯﾊﾟｰR, the
// closing of end 2 while the form is shown. "same" means the button and Kaikou_On keep their state. The
// offsets are those of the item drawn: a new shape (InputF_Reset) is a new item, which has none yet, so the
// offsets the item before left weigh only in Pic_Clear.
TEST_F(EntryReset, OpeningRuleOfPicClearAndInputFReset) {
  enum Expect { Off, On, Same };
  struct Case {
    const char* shape;
    int16_t division;
    double top, bottom;
    bool form_shown;
    const char* end2;
    Expect pic_clear, reset;
  } cases[] = {
      {"短管", 1, 0, 0, false, "", On, On},
      {"内共板面指定", 1, 0, 0, false, "", On, On},
      {"勾配ﾎﾞｯｸｽ", 1, 0, 0, false, "", On, Off},
      {"半円ﾊｺﾞｲﾀ", 1, 0, 0, false, "", On, Off},
      {"ﾎｯﾊﾟｰR", 1, 0, 0, false, "ｸﾞﾙ巻き", Same, Off},
      {"ﾎｯﾊﾟｰR", 1, 0, 0, true, "ｸﾞﾙ巻き", On, Off},
      {"ﾎｯﾊﾟｰR", 1, 0, 0, true, "FG", Off, Off},
      {"ﾎｯﾊﾟｰ", 1, 0, 0, false, "", On, On},
      {"ﾎｯﾊﾟｰ", 2, 0, 0, false, "", Off, Off},
      {"ﾎｯﾊﾟｰ", 3, 0, 0, false, "", Same, Same},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 4, 0, 0, false, "", Same, Same},
      {"ｴﾙﾎﾞ", 1, 0, 0, false, "", On, On},
      {"ｴﾙﾎﾞ", 1, 20, 0, false, "", Off, On},
      {"ｴﾙﾎﾞ", 1, 0, -20, false, "", Off, On},
      {"ｴﾙﾎﾞ", 2, 0, 0, false, "", Off, Off},
      {"ｴﾙﾎﾞ", 3, 20, 0, false, "", Same, Same},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 3, 0, 0, false, "", On, On},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 0, 5, false, "", Off, On},
      {"変形短管", 1, 0, 0, false, "", On, On},
      {"T管", 1, 0, 0, false, "", Off, Off},
      {"エルボ", 1, 0, 0, false, "", Off, Off},
  };
  Input_F_Form& f = *Input_F;
  for (const Case& c : cases) {
    for (bool reset : {false, true}) {
      for (bool before : {false, true}) {
        SCOPED_TRACE(std::string(c.shape) + " division " + std::to_string(c.division) +
                     (reset ? " InputF_Reset" : " Pic_Clear") + (before ? " from on" : " from off"));
        Shape_Name = c.shape;
        Bunkatu_Su[0] = c.division;
        Tenchi_Top[0] = c.top;
        Tenchi_Bottom[0] = c.bottom;
        Setu_Names = {"FG", c.end2};
        if (c.form_shown) f.Show();
        else f.Hide();
        f.CB_Kaikou.Enabled = before;
        Kaikou_On = before ? -1 : 0;
        if (reset) InputF_Reset();
        else Pic_Clear();
        const Expect e = reset ? c.reset : c.pic_clear;
        const bool want = e == Same ? before : e == On;
        EXPECT_EQ(static_cast<bool>(f.CB_Kaikou.Enabled), want);
        EXPECT_EQ(Kaikou_On, want ? -1 : 0);
      }
    }
  }
}

TEST_F(EntryReset, PicClearParksTheBoxesAndClearsThePicture) {
  Input_F_Form& f = *Input_F;
  f.Pic1.Line(0, 0, 100, 100);
  for (int i = 0; i <= 26; ++i) {
    f.Size[i].Visible = true;
    f.Size[i].Left = 4000;
    f.Size[i].Text = "7";
    f.LabelN[i].Visible = true;
    f.LabelN[i].Left = 4000;
  }
  f.Size[99].Visible = true;
  f.Size[99].Left = 4000;
  for (vb::Label& l : f.Fugou) l.Visible = true;
  f.L_Name[3].Visible = true;
  f.L_SetuNum[0].Visible = true;
  Kaikou_Rows.clear();

  Shape_Name = "短管";
  Pic_Clear();

  ASSERT_EQ(f.Pic1.DisplayList().size(), 1u);  // only the clear itself
  EXPECT_TRUE(std::holds_alternative<vb::ClsOp>(f.Pic1.DisplayList()[0].op));
  for (int i = 0; i <= 25; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(f.Size[i].Visible);
    EXPECT_EQ(f.Size[i].Left, 360);
    EXPECT_EQ(f.Size[i].Text.get(), "7");  // texts stay: only InputF_Reset empties them
    EXPECT_FALSE(f.LabelN[i].Visible);
    EXPECT_EQ(f.LabelN[i].Left, 120);
  }
  for (vb::Label& l : f.Fugou) {
    EXPECT_FALSE(l.Visible);
    EXPECT_EQ(l.Left, 120);
  }
  // The quantity box, the spare box and their labels are not touched.
  EXPECT_TRUE(f.Size[26].Visible);
  EXPECT_TRUE(f.LabelN[26].Visible);
  EXPECT_EQ(f.Size[99].Left, 4000);
  EXPECT_FALSE(f.L_Name[3].Visible);
  EXPECT_FALSE(f.L_SetuNum[0].Visible);
  EXPECT_EQ(Kaikou_Rows.size(), 10u);
}

TEST_F(EntryReset, RadiusLegendShowsTheShapesLabelsAndHidesNone) {
  struct Case {
    const char* shape;
    std::vector<int> shown;
  } cases[] = {
      {"ｴﾙﾎﾞ", {0, 1, 3, 4}},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", {3, 4}},
      {"可変ｴﾙﾎﾞ_対角", {0, 1, 2, 3, 4}},
      {"勾配角度ｴﾙﾎﾞ_R", {0, 2}},
      {"２又_KR-KR", {0, 1, 2}},
      {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {0, 5}},
      {"短管", {}},
  };
  Input_F_Form& f = *Input_F;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    for (vb::Label& l : f.LB_InfR) l.Visible = false;
    Shape_Name = c.shape;
    Pic_RLegend();
    for (int k = 0; k <= 5; ++k) {
      bool want = false;
      for (int s : c.shown) want |= s == k;
      EXPECT_EQ(static_cast<bool>(f.LB_InfR[k].Visible), want) << k;
    }
  }
  f.LB_InfR[5].Visible = true;
  Shape_Name = "ｴﾙﾎﾞ";
  Pic_RLegend();
  EXPECT_TRUE(f.LB_InfR[5].Visible);
  EXPECT_EQ(f.LB_InfR[1].Caption.get(), "0　= 内角");
}

TEST_F(EntryReset, TenchiDefaultPresetsAnUnsetShownEnd) {
  Input_F_Form& f = *Input_F;
  for (vb::ComboBox& combo : f.CBox_Tenchi)
    for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even,
                                 &Word_Bot_Up, &Word_Bot_Down, &Word_Top_Up, &Word_Top_Down})
      combo.AddItem(*w);
  std::vector<int16_t> busy_in_click;
  f.CBox_Tenchi.Click = [&](int16_t) { busy_in_click.push_back(Tenchi_Busy); };

  struct Case {
    const char* shape;
    bool frame_shown;
    const char* before;
    const char* after;
  } cases[] = {
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", true, "なし", "上下芯"},
      {"短管", true, "なし", "地平"},
      {"短管", true, "天平", "天平"},
      {"短管", false, "なし", "なし"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.before);
    busy_in_click.clear();
    Shape_Name = c.shape;
    f.F_Tenchi[1].Visible = c.frame_shown;
    f.CBox_Tenchi[1].Text = c.before;
    Tenchi_Default(2);
    EXPECT_EQ(f.CBox_Tenchi[1].Text.get(), c.after);
    const bool changed = std::string(c.before) != c.after;
    // The combo's click ran with the guard up, and the guard is down afterwards.
    EXPECT_EQ(busy_in_click, changed ? std::vector<int16_t>{-1} : std::vector<int16_t>{});
    EXPECT_EQ(Tenchi_Busy, 0);
  }
}

// The sketch's set-up follows the registered descriptors: with the elbow's and the hopper's families left
// out of the catalogue an elbow is offered no openings, its 3D button says the viewer cannot draw it, and it
// shows no radius legend,
// and a louvre chamber's end starts at 地平 as any shape's; registered again, the elbow's row offers both,
// shows its labels 0, 1, 3 and 4, and the chamber's row starts its end at 上下芯.
TEST_F(EntryReset, TheShapesDescriptorRowSetsUpItsSketch) {
  const std::vector<Shape_Family> without = testing::Catalogue_Without({"elbow", "hopper"});
  Input_F_Form& f = *Input_F;
  for (vb::ComboBox& combo : f.CBox_Tenchi)
    for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even})
      combo.AddItem(*w);
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    Register_Shape_Families(registered ? MRX6_Catalogue() : std::span<const Shape_Family>(without));
    Shape_Name = "ｴﾙﾎﾞ";
    Bunkatu_Su[0] = 1;
    Tenchi_Top[0] = 0;
    Tenchi_Bottom[0] = 0;
    f.CB_Kaikou.Enabled = !registered;
    InputF_Reset();
    EXPECT_EQ(static_cast<bool>(f.CB_Kaikou.Enabled), registered);
    EXPECT_EQ(Kaikou_On, registered ? -1 : 0);
    EXPECT_TRUE(f.CB_3D.Enabled);
    EXPECT_EQ(Family_Rows_Of(Shape_Name).entry_sketch.view3d, registered);
    for (int k = 0; k <= 5; ++k)
      EXPECT_EQ(static_cast<bool>(f.LB_InfR[k].Visible), registered && k != 2 && k != 5) << k;

    Shape_Name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ";
    f.F_Tenchi[0].Visible = true;
    f.CBox_Tenchi[0].Text = "なし";
    Tenchi_Default(1);
    EXPECT_EQ(f.CBox_Tenchi[0].Text.get(), registered ? "上下芯" : "地平");
  }
}

TEST_F(EntryReset, InputMFResetAndClear) {
  InputMF_F_Form& f = *InputMF_F;
  for (int i = 0; i <= 13; ++i) {
    f.Size[i].Visible = true;
    f.Size[i].Text = "50";
    f.Size[i].Left = 3000;
    f.Size[i].Locked = true;
  }
  f.Size[99].Text = "1";
  f.F_Siyo[0].Visible = false;
  f.L_Kg[1].Visible = true;
  f.CB_Out.Caption = "修  正";
  First_Pass = "False";
  MF_FG_Name = "共板ﾌﾗﾝｼﾞ";
  Target_Form = &InputMF_F.Instance();
  Input_Form_Name = "InputMF_F";

  InputMF_Reset();
  for (int i = 0; i <= 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(f.Size[i].Visible);
    EXPECT_EQ(f.Size[i].Left, 360);
    EXPECT_EQ(f.Size[i].Text.get(), "");
    EXPECT_EQ(f.Size[i].BackColor, Grey);
    EXPECT_TRUE(f.Size[i].Locked);  // this reset does not unlock
  }
  EXPECT_EQ(f.Size[13].Text.get(), "");
  EXPECT_EQ(f.Size[13].BackColor, White);
  EXPECT_TRUE(f.Size[13].Visible);
  EXPECT_EQ(f.Size[99].Text.get(), "");
  EXPECT_TRUE(f.F_Siyo[0].Visible);
  EXPECT_FALSE(f.L_Kg[1].Visible);
  EXPECT_EQ(f.CB_Out.Caption.get(), "登  録");
  EXPECT_EQ(First_Pass, "True");
  EXPECT_EQ(Size_Last, 1);
  EXPECT_EQ(f.LabelN[1].Caption.get(), "H1");

  f.Pic1.Line(0, 0, 10, 10);
  for (int i = 0; i <= 12; ++i) f.LabelN[i].Visible = true;
  f.Size[3].Visible = true;
  InputMF_Clear();
  ASSERT_EQ(f.Pic1.DisplayList().size(), 1u);
  EXPECT_TRUE(std::holds_alternative<vb::ClsOp>(f.Pic1.DisplayList()[0].op));
  EXPECT_FALSE(f.Size[3].Visible);
  EXPECT_FALSE(f.LabelN[11].Visible);
  EXPECT_EQ(f.LabelN[11].Left, 120);
  EXPECT_TRUE(f.LabelN[12].Visible);  // labels 0-11 only
}

TEST_F(EntryReset, FormMoveLeftPutsTheTopAtTheFormsHeight) {
  vb::Form pad;
  pad.Height = 3000;
  pad.Width = 2500;
  pad.Top = 700;
  Form_MoveLeft(pad, 2100);
  EXPECT_EQ(pad.Left, 2100);
  EXPECT_EQ(pad.Top, 3000);
  EXPECT_EQ(pad.Width, 2500);
  EXPECT_EQ(pad.Height, 3000);
}

}  // namespace
}  // namespace mrx6
