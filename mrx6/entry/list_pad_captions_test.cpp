// The item list, the two shape pads and the consecutive-registration dialog in English: each takes its
// English captions when it loads, and keeps its design in Japanese.
#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/entry/shape_pads.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class ListPadCaptionsTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_Entry_State();
    Caption_Strict = true;  // also proves every row names a control the form has
  }
  void TearDown() override {
    vb::Forms::Reset();
    Reset_Entry_State();
    vb::FormsTest::TearDown();
  }
};

TEST_F(ListPadCaptionsTest, ItemListLoadsInEnglish) {
  UI_Language = "英語";
  DataSelect_F_Form& f = *DataSelect_F;
  EXPECT_EQ(f.Caption.get(), "Duct Change / Delete");
  EXPECT_EQ(f.Label1[3].Caption.get(), "Item No.1");
  EXPECT_EQ(f.Label1[0].Caption.get(), "Name Of Shape");
  EXPECT_EQ(f.Label1[8].Caption.get(), "Entry / Change Date");
  EXPECT_EQ(f.CB_Del.Caption.get(), "Delete");
  // The totals' captions are blank-padded to the width of "Quantity".
  EXPECT_EQ(f.L_TotalNum[0].Caption.get(), "Shape   ");
  EXPECT_EQ(f.L_TotalNum[1].Caption.get(), "Quantity");
  EXPECT_EQ(f.L_TotalNum[2].Caption.get(), "Total   ");
  // The size headings have no English caption.
  EXPECT_EQ(f.Label1[1].Caption.get(), "Ｗ１");
  EXPECT_EQ(f.Label1[2].Caption.get(), "Ｈ１");
}

TEST_F(ListPadCaptionsTest, PadsLoadInEnglish) {
  UI_Language = "英語";
  Btn1_F_Form& slope = *Btn1_F;
  EXPECT_EQ(slope.Caption.get(), "Gradient Duct");
  EXPECT_EQ(slope.CB_Tyoku_K.Caption.get(), "Straight");
  EXPECT_EQ(slope.CBb_Erubo_K.Caption.get(), "Elbow");
  EXPECT_EQ(slope.CB_Hopper_K.Caption.get(), "Hopper");
  EXPECT_EQ(slope.CBb_S_K.Caption.get(), "S");
  EXPECT_EQ(slope.CBb_K_Box.Caption.get(), "Box");
  EXPECT_EQ(slope.CBb_FErubo_K.Caption.get(), "Angle E");
  EXPECT_EQ(slope.CBb_Mekura.Caption.get(), "Closure");  // not in the English list: English of its own
  Btn2_F_Form& other = *Btn2_F;
  EXPECT_EQ(other.Caption.get(), "Others");
  EXPECT_EQ(other.CBb_S_90.Caption.get(), "90° S");
  EXPECT_EQ(other.CBb_Hood.Caption.get(), "Box hood");
}

TEST_F(ListPadCaptionsTest, ConsecutiveRegistrationLoadsInEnglish) {
  UI_Language = "英語";
  連続登録2_F_Form& f = *連続登録2_F;
  EXPECT_EQ(f.Caption.get(), "Consecutive registration");
  // The two blocks' headings, control arrays by element.
  EXPECT_EQ(f.Label3.Caption.get(), "Opening");
  EXPECT_EQ(f.Label7.Caption.get(), "Opening");
  EXPECT_EQ(f.Label1[0].Caption.get(), "Item");
  EXPECT_EQ(f.Label1[1].Caption.get(), "Item");
  EXPECT_EQ(f.Label2.Caption.get(), "No");
  EXPECT_EQ(f.Label5.Caption.get(), "No");
  EXPECT_EQ(f.Label6[1].Caption.get(), "Free text");
  EXPECT_EQ(f.CB_Copy.Caption.get(), "It make all a No the same as 1");
  EXPECT_EQ(f.Frame1.Caption.get(), "Opening collective choice");
  EXPECT_EQ(f.CB_Return.Caption.get(), "Cancel");
  EXPECT_EQ(f.CB_DXF_Make.Caption.get(), "Consecutive registration");
  // Not in the list: the bulk buttons keep theirs.
  EXPECT_EQ(f.CB_CKOnOFF[1].Caption.get(), "ON");
}

TEST_F(ListPadCaptionsTest, JapaneseKeepsTheDesign) {
  UI_Language = "日本語";
  EXPECT_EQ(DataSelect_F->Caption.get(), "角ﾀﾞｸﾄ　修正・削除");
  EXPECT_EQ(DataSelect_F->CB_Load.Caption.get(), "選　択");
  EXPECT_EQ(DataSelect_F->L_TotalNum[0].Caption.get(), "形状数");
  EXPECT_EQ(Btn1_F->Caption.get(), "勾配ﾀﾞｸﾄ");
  EXPECT_EQ(Btn1_F->CB_Tyoku_K.Caption.get(), "勾配直管");
  EXPECT_EQ(Btn2_F->Caption.get(), "その他");
  連続登録2_F_Form& f = *連続登録2_F;
  EXPECT_EQ(f.Caption.get(), "連続登録");
  EXPECT_EQ(f.Label3.Caption.get(), "開　口");
  EXPECT_EQ(f.Label1[1].Caption.get(), "系統名");
  EXPECT_EQ(f.Label6[0].Caption.get(), "自由文字");
  EXPECT_EQ(f.CB_Copy.Caption.get(), "　単品番号を　　 全て1と同じにする");
  // The procedures run again by hand change nothing either.
  Lang_DataSelect_F();
  Lang_Btn1_F();
  Lang_Btn2_F();
  Lang_連続登録2_F();
  EXPECT_EQ(DataSelect_F->Label1[3].Caption.get(), "単品番号1");
  EXPECT_EQ(Btn1_F->CBb_K_Box.Caption.get(), "勾配Box");
  EXPECT_EQ(f.Frame1.Caption.get(), "開口一括選択");
}

}  // namespace
}  // namespace mrx6
