// The two shape pads over the entry form, driven as the user drives them and as the reselection of a
// stored item presses them, and the seam cut-out size dialog.
#include "mrx6/entry/shape_pads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/kiri_size_f.h"
#include "mrx6/entry/palette_fixture.h"
#include "mrx6/entry/shape_pads_fixture.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"

namespace mrx6::testing {
namespace {

using F = Input_F_Entry;

// Own_Setup ends by calling Move_First_TB(0) when CADLink_Running is 0, and CBb_Hanen_Hago reaches
// it through Press_Own. With -1 the call is skipped and the focus stays off the item number box.
TEST_F(ShapePads, TheFocusGoesToTheFirstBoxUnlessTheCadLinkRuns) {
  auto& f = *Input_F_E;
  for (int16_t cad : {0, -1}) {
    SCOPED_TRACE(cad);
    CADLink_Running = cad;
    // The focus is parked on CB_Out before each press. Without this the second pass would start
    // with TB_TanpinNbr1 still focused from the first, and the expected false could not be told
    // from a leftover.
    f.CB_Out.SetFocus();
    Btn2_F->CBb_Hanen_Hago.UserClick();
    EXPECT_EQ(f.TB_TanpinNbr1.HasFocus(), cad == 0);
  }
}

// One empty number is enough: Own_Setup tests both boxes with "or", so clearing TB_TanpinNbr2
// alone stops the set-up, yet the focus goes to TB_TanpinNbr1. The return comes before the name is
// assigned, the form reset and the check run, but the pad is unloaded all the same.
TEST_F(ShapePads, MissingItemNumberKeepsTheShape) {
  auto& f = *Input_F_E;
  Shape_Name = "短管";
  Setu_Count = 2;
  f.TB_TanpinNbr2.Text = "";
  Btn2_F->Show();
  // The answer is queued before the click because the message comes up inside the handler;
  // Pending() at 0 afterwards shows that it was used.
  dialogs.Answer(vb::vbOK, "単品No.を入力してください", "入力エラー");
  Btn2_F->CB_Food.UserClick();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(Shape_Name, "短管");
  EXPECT_EQ(Setu_Count, 2);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(f.TB_TanpinNbr1.HasFocus());
  EXPECT_FALSE(Btn2_F.IsLoaded());
}

// Press finds the button's row by its member pointer, calls the row's handler and unloads the pad
// unless `stays` is set. The 勾配角度E row has a null handler and goes through Press_Angle_Elbow
// instead, which presses kind 0.
TEST_F(ShapePads, ButtonsThatPressTheEntryForm) {
  struct Case {
    const char* name;
    std::function<void()> press;
    const char* shape;
    bool pad1_stays;
  } cases[] = {
      {"90°S管", [] { Btn2_F->CBb_S_90.UserClick(); }, "90°S管_R", false},
      {"ﾌｰﾄﾞ", [] { Btn2_F->CBb_Hood.UserClick(); }, "ﾌｰﾄﾞ箱形", false},
      {"勾配閉止", [] { Btn1_F->CBb_Mekura.UserClick(); }, "勾配閉止板_共板", true},
      {"勾配角度E", [] { Btn1_F->CBb_FErubo_K.UserClick(); }, "勾配角度ｴﾙﾎﾞ_内", true},
      {"勾配Box", [] { Btn1_F->CBb_K_Box.UserClick(); }, "勾配ﾎﾞｯｸｽ", false},
      {"勾配S管", [] { Btn1_F->CBb_S_K.UserClick(); }, "勾配_S管_R", false},
      {"勾配ｴﾙﾎﾞ", [] { Btn1_F->CBb_Erubo_K.UserClick(); }, "勾配_ｴﾙﾎﾞ", false},
      {"勾配ﾎｯﾊﾟ", [] { Btn1_F->CB_Hopper_K.UserClick(); }, "勾配_ﾎｯﾊﾟｰ", false},
      {"勾配直管", [] { Btn1_F->CB_Tyoku_K.UserClick(); }, "勾配_短管", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Btn1_F->Show();
    Btn2_F->Show();
    c.press();
    EXPECT_EQ(Shape_Name, c.shape);
    // The name's prefix tells which pad was pressed; pad1_stays is not read for the two Btn2_F
    // rows.
    if (std::string(c.name).starts_with("勾配")) {
      EXPECT_EQ(Btn1_F.IsLoaded(), c.pad1_stays);
    } else {
      EXPECT_FALSE(Btn2_F.IsLoaded());
    }
    // Both pads are closed by hand, since the one not pressed is still open, and so is Btn1_F
    // after 勾配閉止 or 勾配角度E.
    vb::Unload(Btn1_F);
    vb::Unload(Btn2_F);
  }
}

TEST_F(ShapePads, PadLayoutAndEnglishCaptions) {
  // The buttons top to bottom in the order of each pad.
  const std::vector<std::pair<const vb::CommandButton*, const char*>> slope = {
      {&Btn1_F->CBb_Mekura, "勾配閉止"},   {&Btn1_F->CBb_FErubo_K, "勾配角度E"}, {&Btn1_F->CBb_K_Box, "勾配Box"},
      {&Btn1_F->CBb_S_K, "勾配S管"},       {&Btn1_F->CBb_Erubo_K, "勾配ｴﾙﾎﾞ"},  {&Btn1_F->CB_Hopper_K, "勾配ﾎｯﾊﾟ"},
      {&Btn1_F->CB_Tyoku_K, "勾配直管"}};
  // The first six come from Own_Shapes and the last two from Other_Pad, placed with one running
  // top: 120, 600, 1080 and so on in steps of 480, down to 3480 for the eighth.
  const std::vector<std::pair<const vb::CommandButton*, const char*>> other = {
      {&Btn2_F->CB_JinGasa, "陣笠"},          {&Btn2_F->CB_Food, "フード"},          {&Btn2_F->CB_YKan, "Y字管"},
      {&Btn2_F->CB_Gakubuchi, "ガクブチ"},     {&Btn2_F->CBb_Hanen_Hago, "半円ﾊｺﾞｲﾀ"}, {&Btn2_F->CBb_KataR_Hago, "片Rﾊｺﾞｲﾀ"},
      {&Btn2_F->CBb_S_90, "90°S管"},          {&Btn2_F->CBb_Hood, "ﾌｰﾄﾞ"}};
  for (const auto* pad : {&slope, &other}) {
    double above = -1;
    for (const auto& [button, caption] : *pad) {
      SCOPED_TRACE(caption);
      EXPECT_EQ(button->Caption.get(), caption);
      EXPECT_GT(button->Top.get(), above);
      above = button->Top;
    }
  }
  // Loaded at Left 2100, with the Top at the pad's own height.
  EXPECT_EQ(Btn2_F->Left.get(), 2100);
  EXPECT_EQ(Btn2_F->Top.get(), Btn2_F->Height.get());
  EXPECT_EQ(Btn1_F->Left.get(), 2100);

  // The captions are applied in Form_Load, so the pad loaded above has to be unloaded before Show
  // can load it again in English.
  vb::Unload(Btn2_F);
  Caption_Strict = true;
  UI_Language = "英語";
  Btn2_F->Show();  // the load puts the English captions in
  auto& p = *Btn2_F;
  EXPECT_EQ(p.Caption.get(), "Others");
  EXPECT_EQ(p.CBb_KataR_Hago.Caption.get(), "One Side R Hagoita");
  EXPECT_EQ(p.CBb_KataR_Hago.FontSize.get(), 7);
  EXPECT_EQ(p.CBb_Hanen_Hago.Caption.get(), "Half Round Box");
  EXPECT_EQ(p.CBb_Hanen_Hago.FontSize.get(), 7);
  EXPECT_EQ(p.CB_Gakubuchi.Caption.get(), "Gakubuchi");
  EXPECT_EQ(p.CB_YKan.Caption.get(), "Y");
  EXPECT_EQ(p.CB_Food.Caption.get(), "Hood");
  EXPECT_EQ(p.CB_JinGasa.Caption.get(), "Jingasa");
  EXPECT_EQ(p.CBb_S_90.Caption.get(), "90° S");
  EXPECT_EQ(p.CBb_Hood.Caption.get(), "Box hood");
  // The language is put back here; Caption_Strict is cleared by the fixture's TearDown.
  UI_Language = "日本語";
}

// The reselection of a stored item presses the pad buttons with Silent_Check held: the stored name
// stays, and the pad is never left open.
TEST_F(ShapePads, SilentReselectKeepsTheStoredName) {
  auto& f = *Input_F_E;
  // At -1 Own_Setup skips the item number prompt and leaves Shape_Name alone, as it assigns the
  // button's own name just when Silent_Check is 0.
  Silent_Check = -1;
  for (const char* name : {"額縁", "Y管", "半円ﾊｺﾞｲﾀ", "片Rﾊｺﾞｲﾀ", "ﾌｰﾄﾞ角", "陣笠_角", "勾配ﾎﾞｯｸｽ"}) {
    SCOPED_TRACE(name);
    // Emptied for each name so that runs[0] is the first check run of this reselection.
    runs.clear();
    Shape_Name = name;
    Shape_Reselect();
    EXPECT_EQ(Shape_Name, name);
    // An ASSERT, because runs[0] is read next and must exist.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].shape, name);
    EXPECT_FALSE(Btn1_F.IsLoaded());
    EXPECT_FALSE(Btn2_F.IsLoaded());
  }
  // ﾌｰﾄﾞ角: the pad marks "Ｒ", then the kind button "角".
  Shape_Name = "ﾌｰﾄﾞ角";
  Shape_Reselect();
  EXPECT_TRUE(Red(f.CBs_Food[1]));
  EXPECT_FALSE(Red(f.CBs_Food[0]));
}

// ---- The seam cut-out size dialog.

TEST_F(ShapePads, SeamCutOutSizeDialog) {
  // `stored` is what Job_Kiri_Size[0] holds after OK. The values sit at the edges of int16_t:
  // 32767 is its largest value and is taken, 40000 does not fit and is refused like 0 and an empty
  // box, leaving the 0 set at the start of the pass.
  struct Case {
    const char* typed;
    bool taken;
    int16_t stored;
  } cases[] = {{"250", true, 250}, {"0", false, 0}, {"", false, 0}, {"40000", false, 0}, {"32767", true, 32767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Job_Kiri_Size = {};
    Kiri_Size_F->Show();
    EXPECT_EQ(Kiri_Size_F->TB_Size.Text.get(), "100");
    Kiri_Size_F->initialize();
    EXPECT_FALSE(Input_F->Enabled);
    EXPECT_TRUE(Kiri_Size_F->TB_Size.HasFocus());
    // Three characters selected is the whole of the default "100", so typing replaces it.
    EXPECT_EQ(Kiri_Size_F->TB_Size.SelLength.get(), 3);
    Kiri_Size_F->TB_Size.Text = c.typed;
    if (!c.taken) dialogs.Answer(vb::vbOK, "数値を入力してください");
    Kiri_Size_F->CB_OK.UserClick();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Job_Kiri_Size[0], c.stored);
    // A refused size keeps the dialog open with the typed text, and Input_F stays disabled until
    // Dialog_End closes the dialog and enables it again.
    EXPECT_EQ(Kiri_Size_F.IsLoaded(), !c.taken);
    EXPECT_EQ(bool(Input_F->Enabled), c.taken);
    if (!c.taken) {
      EXPECT_EQ(Kiri_Size_F->TB_Size.Text.get(), c.typed);
      Kiri_Size_F->Dialog_End();
      EXPECT_FALSE(Kiri_Size_F.IsLoaded());
      EXPECT_TRUE(Input_F->Enabled);
    }
  }
  // Only digits are typed in; Enter moves on to OK.
  Kiri_Size_F->Show();
  Kiri_Size_F->initialize();
  Kiri_Size_F->TB_Size.Text = "";
  // Type goes through the key filter, unlike the assignments to Text above: the letters, the minus
  // and the point are dropped and 1, 2, 3 remain.
  Kiri_Size_F->TB_Size.Type("1a2-b.3");
  EXPECT_EQ(Kiri_Size_F->TB_Size.Text.get(), "123");
  Kiri_Size_F->TB_Size.PressKey(13);
  EXPECT_TRUE(Kiri_Size_F->CB_OK.HasFocus());
  Kiri_Size_F->CB_OK.UserClick();
  // A nonzero size is stored first, so that the 0 after Bukken_Clear proves the erasure.
  EXPECT_EQ(Job_Kiri_Size[0], 123);
  // The job header's clear erases it.
  Bukken_Clear();
  EXPECT_EQ(Job_Kiri_Size[0], 0);
}

}  // namespace
}  // namespace mrx6::testing
