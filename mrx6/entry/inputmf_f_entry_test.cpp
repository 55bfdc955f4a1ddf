// The secondary-material entry form driven as a user drives it: opened from the main menu, a kind button
// pressed, options chosen, sizes typed with Enter, "*" and "+", and 登録 pressed. The sketches of the
// kinds are stand-ins that record which one drew; the real ones are registered by their own families.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/mf_register.h"
#include "mrx6/entry/mf_weight.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/files/paths.h"
#include "platform/picture/picture.h"
#include "platform/process/printers.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

const char* const Sketch_Names[] = {
    "Byouga_MaruPz_Erubo", "Byouga_MaruPz_S",   "Byouga_MaruPz_T",     "Byouga_MaruPz_Y",    "Byouga_MaruPz_Reducer",
    "Byouga_MaruPz_Nipple", "Byouga_Maru_Choku", "Byouga_Maru_E90",     "Byouga_Maru_E45",    "Byouga_Maru_Reducer",
    "Byouga_Maru_T",        "Byouga_Maru_RT",    "Byouga_Maru_TM",      "Byouga_Maru_Cross",  "Byouga_Maru_CrossM",
    "Byouga_Maru_RCross",   "Byouga_Maru_S",     "Byouga_Maru_Sleeve",  "Byouga_Maru_Jikkan", "Byouga_Maru_Fureki1",
    "Byouga_Maru_Fureki2",  "Byouga_Maru_KakuFG", "Byouga_Maru_AimaruFG", "Byouga_Maru_Bracket", "Byouga_Maru_Uma",
    "Byouga_Maru_WAngle",   "Byouga_Maru_Hood",  "Byouga_Maru_Kanaami", "Byouga_Maru_Canvas", "Byouga_Maru_KyoitaFG",
};

// Each test starts with the form opened from the main menu, item number SA-1 entered and no kind
// button pressed yet. The tests then press buttons and type keys through the controls, so the
// wired event handlers run and not just the methods behind them.
class InputMFTest : public testing::JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Entry_State(); }

  // The order matters: InputMF_F_Install has to run before the main menu opens the form, because
  // F() raises a RuntimeError for a form that was built earlier as the plain class.
  void SetUp() override {
    JobDataTest::SetUp();
    Entry_Sizes_Hand();
    InputMF_F_Install();
    for (const char* name : Sketch_Names)
      Register_Figure(std::string_view(name), 0, [this, name](Figure_Args) {
        // The name is recorded at each call, so the length of drawn is also the number of redraws
        // since it was last cleared.
        drawn.push_back(name);
        // As a sketch does, the boxes of the kind's slots are placed and shown on their dimension lines.
        for (int16_t box : Size_Map)
          if (box != 99 && F().Size.Exists(box)) F().Size[box].Visible = true;
        if (next_box_wanted >= 0) {
          Next_Size_Index = next_box_wanted;
          next_box_wanted = -1;
        }
      });
    // The program's writer of the round and secondary items, observed: the number it is handed, then the
    // user's yes to its confirmation.
    MF_Records_Install();
    // The init-capture copies the installed writer before the assignment replaces it, so
    // real(mode) reaches that writer and not this wrapper again. For the same reason
    // MF_Records_Install has to come first.
    DataMF_Save = [this, real = DataMF_Save](int16_t& mode) {
      saves.push_back(F().TB_TanpinNbr1.Text.get() + "-" + F().TB_TanpinNbr2.Text.get());
      // The answer is queued before the writer runs, since the writer asks its question during the
      // call. The caption of the register button decides which of the two questions is expected.
      dialogs.Answer(vb::vbOK, F().CB_Out.Caption.get() == Cap_Syusei ? "修正しますか?" : "登録しますか?", "確認");
      real(mode);
    };
    Spec_LoadAll();  // as opening the job database does: the name lists the combos offer
    Bukken_ID = Job();
    Start_F->CB_MFINput.Value = true;  // 副資材入力 on the main menu
    // Both parts of the item number are filled in here because most kind buttons refuse to work
    // while one is empty.
    F().TB_TanpinNbr1.Text = "SA";
    F().TB_TanpinNbr2.Text = "1";
  }

  // Looks the form up at each call. A test that closes and reopens the form has to call it again,
  // as a reference taken earlier belongs to the closed form.
  static InputMF_F_Entry& F() { return InputMF_F_E(); }
  // Joins the four group names with bars, so one comparison checks the chosen kind and also that
  // the other three groups are empty: "|丸_直||" means that MF_Kisei_Name alone is set.
  static std::string Kinds() { return MF_Maru_Name + "|" + MF_Kisei_Name + "|" + MF_FG_Name + "|" + MF_Hood_Name; }

  std::vector<std::string> drawn;
  std::vector<std::string> saves;
  // The box the next sketch asks to have the focus; a negative value asks for none.
  int16_t next_box_wanted = -1;
};

// The form a kind button leaves: its kind variable, frames shown, presets, the chosen button painted, the
// boxes labelled by the slot map, and exactly one sketch drawn.
TEST_F(InputMFTest, EachKindButtonSetsUpItsKindAndDrawsOnce) {
  auto& f = F();
  // One row for each button pressed. The rows run one after another on the same form, so hidden
  // lists what this kind must not show even when the row before it did: the net expects F_Angle
  // hidden although the square flange shows it.
  struct Row {
    const char* name;
    vb::ControlArray<vb::CommandButton>* buttons;
    int16_t index;
    const char* kinds;  // MF_Maru_Name|MF_Kisei_Name|MF_FG_Name|MF_Hood_Name
    const char* sketch;
    std::vector<vb::Control*> shown, hidden;
    std::vector<std::pair<vb::EditControl*, std::string>> texts;
    std::vector<const char*> labels;  // captions of LabelN(0), (1), ...
    vb::CommandButton* red;           // nullptr: the plasma-cut buttons are not painted
  };
  const std::vector<Row> rows = {
      {"plasma-cut elbow", &f.CB_Maru, 0, "丸_ｴﾙﾎﾞ|||", "Byouga_MaruPz_Erubo",
       {&f.F_Teppan, &f.L_Set_Siro, &f.TB_Set_Siro, &f.F_Maru_Bun}, {&f.F_Maru_Kouhou, &f.F_Angle},
       {{&f.TB_Set_Siro, "60"}, {&f.CB_Maru_Bun, "2分割"}, {&f.CB_Maru_Kouhou, "差込"}}, {"C1", "R1", "θ"}, nullptr},
      {"plasma-cut S", &f.CB_Maru, 1, "丸_S|||", "Byouga_MaruPz_S", {&f.F_Teppan}, {&f.F_Maru_Bun}, {},
       {"C1", "F1", "S1", "L1", "S2"}, nullptr},
      {"ready-made straight", &f.CB_Maru_Kisei, 0, "|丸_直||", "Byouga_Maru_Choku",
       {&f.F_Teppan, &f.F_Maru_Kisei_Kouhou, &f.CB_Kisei_Kouhou[0], &f.CB_Kisei_Kouhou[1]},
       {&f.CB_Kisei_Kouhou[2], &f.CB_Kisei_Angle_Size[0]},
       {{&f.CB_Kisei_Kouhou[0], "S"}, {&f.CB_Kisei_Kouhou[1], "S"}}, {"C1", "L1"}, &f.CB_Maru_Kisei[0]},
      {"ready-made E90", &f.CB_Maru_Kisei, 1, "|丸_90||", "Byouga_Maru_E90",
       {&f.CB_Kisei_Kouhou[0], &f.CB_Kisei_Kouhou[1]}, {&f.CB_Kisei_Kouhou[2], &f.CB_Kisei_Kouhou[3]},
       {{&f.CB_Kisei_Kouhou[0], "N"}, {&f.CB_Kisei_Kouhou[3], "N"}}, {"C1"}, &f.CB_Maru_Kisei[1]},
      {"ready-made TM", &f.CB_Maru_Kisei, 6, "|丸_TM||", "Byouga_Maru_TM",
       {&f.CB_Kisei_Kouhou[0], &f.CB_Kisei_Kouhou[2]}, {&f.CB_Kisei_Kouhou[1], &f.CB_Kisei_Kouhou[3]},
       {{&f.CB_Kisei_Kouhou[0], "N"}, {&f.CB_Kisei_Kouhou[2], "N"}}, {"C1", "C3"}, &f.CB_Maru_Kisei[6]},
      {"ready-made cross M", &f.CB_Maru_Kisei, 8, "|丸_ｸﾛｽM||", "Byouga_Maru_CrossM",
       {&f.CB_Kisei_Kouhou[0], &f.CB_Kisei_Kouhou[2], &f.CB_Kisei_Kouhou[3]}, {&f.CB_Kisei_Kouhou[1]}, {},
       {"C1", "C3", "C4"}, &f.CB_Maru_Kisei[8]},
      {"ready-made sleeve", &f.CB_Maru_Kisei, 21, "|丸_ｽﾘｰﾌﾞ||", "Byouga_Maru_Sleeve", {&f.F_Maru_Kisei_Kouhou},
       {&f.CB_Kisei_Kouhou[0], &f.CB_Kisei_Kouhou[1]}, {{&f.CB_Tepp_Zai, "SS"}, {&f.CB_Tepp_Size, "1.5"}},
       {"C1", "L1"}, &f.CB_Maru_Kisei[21]},
      {"ready-made S", &f.CB_Maru_Kisei, 23, "|丸_S||", "Byouga_Maru_S", {}, {}, {}, {"C1", "F1", "L1"},
       &f.CB_Maru_Kisei[23]},
      {"flexible silencer", &f.CB_Fureki, 1, "|ﾌﾚｷ消音||", "Byouga_Maru_Fureki2", {&f.F_Fureki_Set},
       {&f.F_Teppan, &f.F_Maru_Kisei_Kouhou}, {{&f.CB_Fureki_L, "1"}}, {"C1"}, &f.CB_Fureki[1]},
      {"square flange", &f.CB_FG, 0, "||FG_穴無|", "Byouga_Maru_KakuFG", {&f.F_FG_Ana, &f.F_Angle},
       {&f.F_Ana_Point, &f.TB_Ana_Pich}, {{&f.CB_Ana_Point[0], "ｾﾝﾀｰ"}}, {"W1", "H1"}, &f.CB_FG[0]},
      {"bracket", &f.CB_FG, 1, "||ﾌﾞﾗｹｯﾄ1|", "Byouga_Maru_Bracket",
       {&f.F_FG_Number, &f.F_Ana_Size, &f.F_Ana_Basyo, &f.F_Angle}, {&f.F_FG_Ana},
       {{&f.CB_Ana_Size[0], "10φ"}, {&f.CB_Ana_Size[1], "16φ"}, {&f.CB_Ana_Basyo, "縦"}},
       {"W1", "H1", "W2", "W3", "H2", "H3"}, &f.CB_FG[1]},
      {"round flange", &f.CB_FG, 3, "||合丸FG_穴無|", "Byouga_Maru_AimaruFG",
       {&f.F_FG_Ana, &f.F_Ana_Kazu, &f.Label10[0], &f.Label10[1]}, {}, {{&f.CB_Ana_Kazu, "2"}}, {"W1", "W2"},
       &f.CB_FG[3]},
      {"W angle", &f.CB_FG, 6, "||Wｱﾝｸﾞﾙ3分|", "Byouga_Maru_WAngle", {&f.F_Sukima, &f.LB_Name}, {}, {}, {"L1"},
       &f.CB_FG[6]},
      {"stand", &f.CB_FG, 7, "||ｳﾏ_2本足|", "Byouga_Maru_Uma", {&f.F_Asi_Kazu, &f.F_Ana_Size, &f.F_Ana_Kazu},
       {&f.LB_Label}, {{&f.CB_Ana_Kazu, "0"}}, {"W1", "L1", "C1", "C2", "W2"}, &f.CB_FG[7]},
      {"common-plate flange", &f.CB_FG, 9, "||共板ﾌﾗﾝｼﾞ|", "Byouga_Maru_KyoitaFG", {}, {&f.F_Angle}, {},
       {"W1", "H1"}, &f.CB_FG[9]},
      {"hood", &f.CB_FG, 21, "|||ﾌｰﾄﾞ箱形", "Byouga_Maru_Hood", {&f.F_Hood, &f.F_Teppan}, {&f.F_Angle},
       {{&f.CB_Hood_Kata, "ﾌｰﾄﾞ箱形"}, {&f.CB_Hood_Kuchi, "1"}, {&f.CB_Tepp_Zai, "SUS304"}},
       {"W1", "L1", "H1"}, &f.CB_FG[21]},
      {"net", &f.CB_FG, 31, "|||金網", "Byouga_Maru_Kanaami", {&f.F_Ami}, {&f.F_Angle}, {}, {"W1", "H1"},
       &f.CB_FG[31]},
      {"canvas", &f.CB_FG, 41, "|||ｷｬﾝﾊﾞｽ", "Byouga_Maru_Canvas", {&f.F_Kyan}, {&f.F_Angle},
       {{&f.CB_Kuti[0], "共板"}, {&f.CB_Kyan_Spec, "S"}}, {"W1", "H1", "L1"}, &f.CB_FG[41]},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared before the press so that the comparison below sees this button alone. It compares
    // the whole list, so an option handler that redrew while the button was presetting its combos
    // would add a second name and fail the row.
    drawn.clear();
    (*row.buttons)[row.index].UserClick();
    EXPECT_EQ(Kinds(), row.kinds);
    EXPECT_EQ(drawn, std::vector<std::string>{row.sketch});
    // The first pass has to be over once the button returns, or the option handlers would go on
    // treating later choices as presets.
    EXPECT_EQ(First_Pass, vb::Text_False);
    // A new kind starts unconfirmed: 登録 refuses until "+" has been accepted again.
    EXPECT_EQ(Figure_Ready, 0);
    for (vb::Control* c : row.shown) EXPECT_TRUE(c->Visible) << c->FullName();
    for (vb::Control* c : row.hidden) EXPECT_FALSE(c->Visible) << c->FullName();
    for (const auto& [box, text] : row.texts) EXPECT_EQ(box->Text.get(), text) << box->FullName();
    for (std::size_t b = 0; b < row.labels.size(); ++b)
      EXPECT_EQ(f.LabelN[static_cast<int16_t>(b)].Caption.get(), row.labels[b]) << "LabelN " << b;
    // All three groups are walked for one chosen button, so a button left red in another group by
    // an earlier row is caught too.
    for (vb::ControlArray<vb::CommandButton>* group : {&f.CB_Maru_Kisei, &f.CB_Fureki, &f.CB_FG}) {
      for (vb::CommandButton& b : *group) {
        if (row.red == nullptr) continue;
        EXPECT_EQ(b.BackColor.get(), &b == row.red ? MF_Button_Chosen : MF_Button_Other) << b.FullName();
      }
    }
    EXPECT_EQ(f.Size[0].BackColor.get(), MF_Box_Current);
    EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Touroku);
  }
}

TEST_F(InputMFTest, KindButtonsSetTheEndsAndTheSketchBase) {
  auto& f = F();
  // The expected bases are measured from the lower edge of the picture, so they follow its height
  // and do not fix a pixel size.
  const double h = f.Pic1.ScaleHeight();
  struct Row {
    vb::CommandButton* button;
    double base_x, base_y;
  };
  const Row rows[] = {
      {&f.CB_Maru[2], 0, h - 2000},        {&f.CB_Maru_Kisei[4], 0, h - 2000}, {&f.CB_FG[0], 500, h - 1000},
      {&f.CB_FG[1], 1000, h - 2000},       {&f.CB_FG[7], 1500, h - 1000},      {&f.CB_FG[8], 1500, h - 1000},
      {&f.CB_FG[4], 500, h - 1000},        {&f.CB_FG[21], 1000, h - 2000},     {&f.CB_FG[41], 1000, h - 2000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button->FullName());
    End_Bead = End_Siro = End_Length = 0;
    row.button->UserClick();
    EXPECT_EQ(Figure_Base_X, row.base_x);
    EXPECT_EQ(Figure_Base_Y, row.base_y);
  }
  f.CB_Maru[0].UserClick();
  EXPECT_EQ(End_Bead, 10);
  EXPECT_EQ(End_Siro, 60);
  // The length equals the two values above added together: 10 + 60 = 70.
  EXPECT_EQ(End_Length, 70);
  EXPECT_EQ(Set_Siro, 60);
  EXPECT_EQ(Kouhou_Name, "差込");
  // On screen the plasma-cut sketch stands 2000 right of and 500 above the base; the ready-made 3000.
  EXPECT_EQ(Figure_Origin_X, 2000);
  // A smaller y is higher on the picture. The base of this group is h - 2000, so 500 above it
  // gives h - 2500.
  EXPECT_EQ(Figure_Origin_Y, h - 2500);
  f.CB_Maru_Kisei[0].UserClick();
  EXPECT_EQ(Figure_Origin_X, 3000);
  EXPECT_EQ(Scale_BaseSize, 5);
}

TEST_F(InputMFTest, KindButtonsNeedBothItemNumbersButTheFlexibleDuctsDoNot) {
  auto& f = F();
  // Pressed while both numbers are still present, to leave a kind in place. The refused presses
  // below must keep it: they return before they touch the kind names.
  f.CB_FG[0].UserClick();
  f.TB_TanpinNbr2.Text = "";
  drawn.clear();
  for (vb::CommandButton* b : {&f.CB_Maru[0], &f.CB_Maru_Kisei[0], &f.CB_FG[31]}) {
    // One answer is queued for each press, so a button that accepted the incomplete number would
    // leave its answer unused and also change the kind.
    dialogs.Answer(vb::vbOK, "単品No.を入力してください");
    b->UserClick();
    EXPECT_EQ(Kinds(), "||FG_穴無|") << b->FullName();
  }
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbExclamation);
  // The second number is still empty here, yet the flexible duct sets its kind without a dialog.
  f.CB_Fureki[0].UserClick();
  EXPECT_EQ(Kinds(), "|ﾌﾚｷ一般||");
}

TEST_F(InputMFTest, FlexibleDuctsRememberTheirTypeAndLengthUntilTheFormCloses) {
  auto& f = F();
  f.CB_Fureki[0].UserClick();
  ASSERT_GE(f.CB_Fureki_Zai.ListCount(), 0);
  // List position 3 holds "2" and position 8 holds "10", while a kind with nothing remembered
  // starts at "1". The three texts differ, so a mix-up between the two memories would show.
  f.CB_Fureki_L.UserSelect(3);  // "2"
  f.CB_Fureki[1].UserClick();
  EXPECT_EQ(f.CB_Fureki_L.Text.get(), "1");  // the other kind keeps its own memory
  f.CB_Fureki_L.UserSelect(8);
  f.CB_Fureki[0].UserClick();
  EXPECT_EQ(f.CB_Fureki_L.Text.get(), "2");
  f.CB_Fureki[1].UserClick();
  EXPECT_EQ(f.CB_Fureki_L.Text.get(), "10");
  // Closing has to clear the shared kind names and the pointer to the list combo; a pointer that
  // was kept would refer to a control of the closed form.
  f.CB_Cancel.UserClick();
  EXPECT_EQ(Kinds(), "|||");
  EXPECT_EQ(List_Combo, nullptr);
  Start_F->CB_MFINput.Value = true;
  F().CB_Fureki[1].UserClick();
  // The memories are members that start at -1, so the reopened form presets "1" again and not the
  // "10" chosen before it was closed.
  EXPECT_EQ(F().CB_Fureki_L.Text.get(), "1");
}

// Every option handler: what it records, the sub-kind it switches to, and whether it draws.
TEST_F(InputMFTest, OptionHandlersRecordTheirChoiceAndRedraw) {
  // Each case presses its kind button afresh, forgets that sketch, performs act, runs check and
  // then counts the sketches. The button press removes what the previous case chose, so the cases
  // do not depend on their order.
  auto& f = F();
  struct Case {
    const char* name;
    vb::CommandButton* kind_button;
    std::function<void()> act;
    std::function<void()> check;
    std::size_t draws;
  };
  const std::vector<Case> cases = {
      {"holes on a square flange", &f.CB_FG[0], [&] { f.OB_Ana[0].UserClick(); },
       [&] {
         EXPECT_EQ(MF_FG_Name, "FG_穴有");
         EXPECT_TRUE(f.F_Ana_Point.Visible && f.L_Ana_Pich.Visible && f.TB_Ana_Pich.Visible);
         // The frame stands at the bottom of the picture with a gap of 60 below it: its top plus
         // its own height comes to the picture's height less 60.
         EXPECT_EQ(f.F_Ana_Point.Top.get(), f.Pic1.Height - f.F_Ana_Point.Height - 60);
       },
       1},
      {"rivet holes on a round flange", &f.CB_FG[3], [&] { f.OB_Ana[0].UserClick(); },
       [&] { EXPECT_EQ(MF_FG_Name, "合丸FG_穴有"); }, 1},
      {"hole positions", &f.CB_FG[0],
       [&] {
         // Two draws are expected, one for turning the holes on and one for the new position.
         // Combo 0 stays at its preset ｾﾝﾀｰ, so the check also shows that combo 1 changes the
         // height position alone.
         f.OB_Ana[0].UserClick();
         f.CB_Ana_Point[1].UserSelect(1);
       },
       [&] {
         EXPECT_EQ(FG_HolePosW, "ｾﾝﾀｰ");
         EXPECT_EQ(FG_HolePosH, "芯振分");
       },
       2},
      {"bolt-hole place of a bracket", &f.CB_FG[1], [&] { f.CB_Ana_Basyo.UserSelect(1); },
       [&] { EXPECT_EQ(FG_HolePlace, "横"); }, 1},
      {"hole size moves the focus only", &f.CB_FG[1], [&] { f.CB_Ana_Size[0].UserSelect(1); }, [] {}, 0},
      {"bracket IV resets the sizes", &f.CB_FG[1],
       [&] {
         // Filled first so that the reset can be seen. Another bracket number gives the boxes
         // other meanings, as label 1 turning into L1 shows, so an old size must not survive the
         // change.
         f.Size[0].Text = "300";
         f.CBs_Number[4].UserClick();
       },
       [&] {
         EXPECT_EQ(MF_FG_Name, "ﾌﾞﾗｹｯﾄ4");
         EXPECT_EQ(f.Size[0].Text.get(), "");
         EXPECT_EQ(f.CBs_Number[4].BackColor.get(), MF_Button_Chosen);
         EXPECT_EQ(f.CBs_Number[0].BackColor.get(), MF_Button_Other);
         EXPECT_EQ(f.LabelN[1].Caption.get(), "L1");
       },
       2},
      {"four-leg stand", &f.CB_FG[7], [&] { f.CBs_Asi[1].UserClick(); },
       [&] {
         EXPECT_EQ(MF_FG_Name, "ｳﾏ_4本足");
         EXPECT_FALSE(f.CB_Ana_Size[0].Visible || f.LB_Ana1.Visible);
         EXPECT_TRUE(f.LB_Label.Visible);
         EXPECT_EQ(f.LB_Name.Caption.get(), "足４本");
         EXPECT_EQ(f.CBs_Asi[1].BackColor.get(), MF_Button_Chosen);
       },
       1},
      {"two-leg stand again", &f.CB_FG[7],
       [&] {
         // Going to four legs and back has to bring the hole-size controls back as well as the
         // name; each of the two clicks draws once.
         f.CBs_Asi[1].UserClick();
         f.CBs_Asi[0].UserClick();
       },
       [&] {
         EXPECT_EQ(MF_FG_Name, "ｳﾏ_2本足");
         EXPECT_TRUE(f.CB_Ana_Size[0].Visible && f.LB_Ana1.Visible);
         EXPECT_FALSE(f.LB_Label.Visible);
       },
       2},
      {"W angle for 4分 keeps the sizes", &f.CB_FG[6],
       [&] {
         // The counterpart of the bracket case: both W angle sizes use the same box, so the typed
         // 900 has to stay.
         f.Size[0].Text = "900";
         f.CB_Sukima[1].UserClick();
       },
       [&] {
         EXPECT_EQ(MF_FG_Name, "Wｱﾝｸﾞﾙ4分");
         EXPECT_EQ(f.Size[0].Text.get(), "900");
         EXPECT_EQ(f.LB_Name.Caption.get(), "４分用");
         EXPECT_EQ(f.CB_Sukima[1].BackColor.get(), MF_Button_Chosen);
       },
       1},
      {"plate and angle choices", &f.CB_FG[0],
       [&] {
         f.CB_Angle_Zai.UserSelect(static_cast<int16_t>(f.CB_Angle_Zai.ListCount() - 1));
         // Assigning ListIndex fires the Click handler as a user's choice does, so this line
         // accounts for the second of the two draws.
         f.CB_Tepp_Zai.ListIndex = f.CB_Tepp_Zai.ListCount() - 1;
       },
       [&] { EXPECT_EQ(f.Size[13].BackColor.get(), MF_Box_Current); }, 2},
      {"elbow pieces", &f.CB_Maru[0], [&] { f.CB_Maru_Bun.UserSelect("4分割"); },
       [&] { EXPECT_EQ(Bun_Count[0], 4); }, 1},
      // Its frame stays hidden on the form; a stored item is loaded back through it.
      {"plasma-cut method FG shows the angle", &f.CB_Maru[0], [&] { f.CB_Maru_Kouhou.ListIndex = 1; },
       [&] {
         EXPECT_EQ(Kouhou_Name, "FG");
         EXPECT_TRUE(f.F_Angle.Visible);
       },
       1},
      {"connection allowance", &f.CB_Maru[3], [&] {
         // The box is emptied first because its preset 60 would otherwise stay in front of the
         // typed digits. The Enter at the end leaves the box.
         f.TB_Set_Siro.Text = "";
         f.TB_Set_Siro.Type("75\r");
       },
       [&] { EXPECT_EQ(Set_Siro, 75); }, 1},  // leaving the box for the quantity redraws
      {"end method FG shows its angle choices", &f.CB_Maru_Kisei[1], [&] { f.CB_Kisei_Kouhou[1].UserSelect("FG"); },
       [&] {
         EXPECT_TRUE(f.CB_Kisei_Angle_Zai[1].Visible && f.CB_Kisei_Angle_Size[1].Visible);
         EXPECT_EQ(f.CB_Kisei_Angle_Zai[1].ListIndex.get(), 0);
         EXPECT_EQ(f.CB_Kisei_Angle_Size[1].ListIndex.get(), 1);
         // Choosing S again has to hide the angle combos that FG brought up, or the form would
         // offer an angle to an end without a flange.
         f.CB_Kisei_Kouhou[1].UserSelect("S");
         EXPECT_FALSE(f.CB_Kisei_Angle_Zai[1].Visible || f.CB_Kisei_Angle_Size[1].Visible);
       },
       0},
      {"gable hood", &f.CB_FG[21], [&] { f.CB_Hood_Kata.UserSelect("ﾌｰﾄﾞ山形"); },
       [&] {
         EXPECT_EQ(MF_Hood_Name, "ﾌｰﾄﾞ山形");
         // The gable shape narrows the list to a single entry, so the whole list is compared and
         // not just the chosen text.
         EXPECT_EQ(f.CB_Hood_Kuchi.Items(), std::vector<std::string>{"1"});
         EXPECT_EQ(f.LabelN[10].Caption.get(), "S2");
       },
       1},
      {"hood divisions", &f.CB_FG[21], [&] { f.CB_Hood_Bun.UserSelect("3分割"); },
       [&] { EXPECT_EQ(Bun_Count[0], 3); }, 0},
      {"net reinforcement and method", &f.CB_FG[31],
       [&] {
         // Checked before any option is clicked, so this value comes from the kind button itself.
         // The four option clicks that follow account for the four draws.
         EXPECT_EQ(Ami_Hokyo, "なし");
         f.OB_Ami_Ho[3].UserClick();
         EXPECT_EQ(Ami_Hokyo, "十字");
         EXPECT_TRUE(f.F_Angle.Visible);
         f.OB_Ami_Ho[1].UserClick();
         EXPECT_EQ(Ami_Hokyo, "縦-1");
         f.OB_Ami_Ho[0].UserClick();
         // Without reinforcement the angle frame goes away. The FG method chosen next needs an
         // angle for its own flange and brings the frame back, so either choice alone is enough to
         // show it.
         EXPECT_FALSE(f.F_Angle.Visible);
         f.OB_Ami_Kouhou[1].UserClick();
       },
       [&] {
         EXPECT_EQ(Kouhou_Name, "FG");
         EXPECT_EQ(Ami_Kouhou, "FG");
         EXPECT_TRUE(f.F_Angle.Visible);
       },
       4},
      {"canvas joints and specification", &f.CB_FG[41],
       [&] {
         f.CB_Kuti[1].UserSelect("切放");
         EXPECT_FALSE(f.F_Angle.Visible);
         f.CB_Kuti[1].UserSelect("相FG");
         f.CB_Kyan_Spec.UserSelect("WP1");
       },
       [&] {
         EXPECT_TRUE(f.F_Angle.Visible);
         // One entry for each joint: joint 0 keeps the preset 共板 and joint 1 holds the last
         // choice, with the 切放 in between overwritten.
         EXPECT_EQ(Setu_Names, (std::vector<std::string>{"共板", "相FG"}));
         EXPECT_EQ(Kyan_Spec, "WP1");
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.kind_button->UserClick();
    drawn.clear();
    c.act();
    c.check();
    // The count is taken after check, so choices made inside a check count too. For the end method
    // this means that neither FG nor the return to S may draw.
    EXPECT_EQ(drawn.size(), c.draws);
  }
}

TEST_F(InputMFTest, TheHolePitchIsTakenWhenItsBoxIsClicked) {
  auto& f = F();
  f.CB_FG[0].UserClick();
  f.OB_Ana[0].UserClick();
  f.TB_Ana_Pich.Text = "125.5";
  f.TB_Ana_Pich.UserClick();
  EXPECT_EQ(FG_HolePitch, 126);  // rounded half to even
  EXPECT_EQ(f.TB_Ana_Pich.BackColor.get(), MF_Box_Current);
  // Cleared after the click so that the single sketch counted below can come only from leaving the
  // box.
  drawn.clear();
  f.Size[0].SetFocus();  // leaving the pitch box redraws
  EXPECT_EQ(drawn.size(), 1u);
  EXPECT_EQ(f.TB_Ana_Pich.BackColor.get(), MF_Box_Grey);
}

// The first part takes letters and digits and drops "-" and "."; the second takes digits alone, so
// "1a2" becomes "12". The filter works on typed keys: text assigned by code passes it, which is
// how a later test gets "abc" into the second box.
TEST_F(InputMFTest, ItemNumberKeysKeepLettersAndDigits) {
  auto& f = F();
  f.TB_TanpinNbr1.Text = "";
  f.TB_TanpinNbr1.Type("A1-b.");
  EXPECT_EQ(f.TB_TanpinNbr1.Text.get(), "A1b");
  f.TB_TanpinNbr2.Text = "";
  f.TB_TanpinNbr2.Type("1a2");
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "12");
}

TEST_F(InputMFTest, PlusConfirmsEveryBoxTheKindUses) {
  auto& f = F();
  // A ready-made tee uses C1 and C3 although its last box stays 0: an empty branch is refused.
  f.CB_Maru_Kisei[4].UserClick();
  // Box 0 is C1 and box 1 is C3 for this kind, and box 13 is the quantity. The first attempt lacks
  // C3 and the second lacks the quantity; both get the same message.
  f.Size[0].Text = "200";
  f.Size[13].Text = "1";
  dialogs.Answer(vb::vbOK, "ｻｲｽﾞ・数量を全て入力して下さい！", "確認！");
  f.Size[13].Type("+");
  EXPECT_EQ(Figure_Ready, 0);
  EXPECT_EQ(f.Size[13].Text.get(), "1");  // the "+" is not typed
  f.Size[1].Text = "150";
  f.Size[13].Text = "";
  dialogs.Answer(vb::vbOK, "ｻｲｽﾞ・数量を全て入力して下さい！", "確認！");
  f.Size[0].Type("+");
  EXPECT_EQ(Figure_Ready, 0);
  f.Size[13].Text = "2";
  f.Size[0].Type("+");
  // -1 is the run time's True. The focus moves to 登録 at the same moment, so the next Enter can
  // register.
  EXPECT_EQ(Figure_Ready, -1);
  EXPECT_TRUE(f.CB_Out.HasFocus());
}

TEST_F(InputMFTest, EnterAndAsteriskMoveThroughTheVisibleBoxes) {
  auto& f = F();
  f.Show();
  f.CB_FG[0].UserClick();  // W1 in box 0, H1 in box 1
  drawn.clear();
  f.Size[0].Text = "12345";
  f.Size[0].Type("\r");
  EXPECT_TRUE(f.Size[1].HasFocus());
  EXPECT_EQ(Size_Index, 1);
  EXPECT_EQ(drawn.size(), 1u);
  EXPECT_EQ(f.Size[0].Alignment.get(), 1);  // fewer than 6 characters in box 0: right-aligned
  EXPECT_EQ(f.Size[0].BackColor.get(), MF_Box_Grey);
  EXPECT_EQ(f.Size[1].BackColor.get(), MF_Box_Current);
  // A square flange uses boxes 0 and 1 only, so Enter skips the hidden boxes and goes straight to
  // the quantity.
  f.Size[1].Type("\r");
  EXPECT_TRUE(f.Size[13].HasFocus());
  f.Size[13].Type("\r");  // from the quantity back to the first box
  EXPECT_TRUE(f.Size[0].HasFocus());
  EXPECT_EQ(Size_Index, 0);
  f.Size[0].Type("*");  // from the first box to the quantity, no redraw
  EXPECT_TRUE(f.Size[13].HasFocus());
  EXPECT_EQ(Size_Index, 13);
  drawn.clear();
  // "*" walks backwards and wraps: 0 to 13, then 13 to 1, the last visible box. It leaves the
  // sketch alone because no size was confirmed.
  f.Size[13].Type("*");
  EXPECT_TRUE(f.Size[1].HasFocus());
  EXPECT_TRUE(drawn.empty());
  // A check of the redraw that wants box 0 again takes the focus there.
  next_box_wanted = 0;
  f.Size[0].Text = "123456";
  f.Size[1].Type("\r");
  // Enter in box 1 went to the quantity earlier in this test; the request made by the sketch takes
  // precedence over that step.
  EXPECT_TRUE(f.Size[0].HasFocus());
  // 99 stands for no request. The value has to be put back once served, or the next Enter would be
  // sent to box 0 again.
  EXPECT_EQ(Next_Size_Index, 99);
  EXPECT_EQ(f.Size[1].Alignment.get(), 0);  // box 0 holds 6 characters: left-aligned
}

// 登録 refuses in this order, each with its own message, and registers through DataMF_Save otherwise.
TEST_F(InputMFTest, RegisterRefusalsComeInOrder) {
  auto& f = F();
  f.CB_Maru_Kisei[4].UserClick();  // a tee: plate, and the methods of ends 1, 2 and 3
  dialogs.Answer(vb::vbOK, std::string(" ＋ キー") + "\r" + "が入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
  f.CB_Out.UserClick();
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbCritical);
  // Set directly in place of typing "+", so the checks that come after this one can be reached
  // without filling in the sizes.
  Figure_Ready = -1;
  f.TB_TanpinNbr1.Text = "";
  dialogs.Answer(vb::vbOK, " 単品番号1が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
  f.CB_Out.UserClick();
  f.TB_TanpinNbr1.Text = "SA";
  // Zero, text without a number and an empty box are all refused with the same message.
  for (const char* nbr2 : {"0", "abc", ""}) {
    f.TB_TanpinNbr2.Text = nbr2;
    dialogs.Answer(vb::vbOK, " 単品番号2が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
    f.CB_Out.UserClick();
  }
  f.TB_TanpinNbr2.Text = "7";
  // Adds an entry to both lists so that position 0 can be chosen further down whatever the job's
  // own lists hold.
  for (vb::ComboBox* c : {&f.CB_Tepp_Zai, &f.CB_Tepp_Size}) c->AddItem("試験");
  f.CB_Tepp_Zai.ListIndex = -1;
  f.CB_Tepp_Zai.Text = "";
  f.CB_Tepp_Size.Text = "";
  f.CB_Kisei_Kouhou[2].Text = "";
  // Missing choices are gathered into one message, one line for each, where the number checks
  // above stop at the first failure. Method combo 2 appears as C3 because the ends are counted
  // from 1.
  dialogs.Answer(vb::vbOK,
                 "鉄板材質\r\n鉄板板厚\r\n工法 C3\r\n\r\n以上の項目にエラーがあるため登録・修正できません。",
                 "入力ﾁｪｯｸ");
  f.CB_Out.UserClick();
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly);
  EXPECT_TRUE(saves.empty());

  f.CB_Tepp_Zai.ListIndex = 0;
  f.CB_Tepp_Size.ListIndex = 0;
  f.CB_Kisei_Kouhou[2].ListIndex = 0;
  // Stores an item SA-7 beforehand, so the number now on the form is already taken.
  Maru(Bukken_ID, 1, "SA", 7);
  dialogs.Answer(vb::vbOK, std::string("同じ系統番号があります。") + "\r" + "登録出来ません！", "登録ﾁｪｯｸ");
  f.CB_Out.UserClick();
  EXPECT_TRUE(saves.empty());
  Seigyoban_Kind = 1;  // the newer control panel takes a repeated number
  f.CB_Out.UserClick();
  Seigyoban_Kind = 0;
  // Two rows with number 7: the one stored beforehand and the one just registered.
  EXPECT_EQ(Count("Data_丸副_単体設定", "単品No2", 7), 2);
  // A loaded item keeps its own number: the one stored first, completed again.
  Nyuryoku_ID = Data_Con.Scalar("SELECT MIN(丸副入力ID) FROM Data_丸副_単体設定").AsDouble();
  // Registering moved the item number on and pressed the kind button again, which also withdrew
  // the confirmation. Both are therefore set again before the change is tried.
  f.TB_TanpinNbr2.Text = "7";
  Figure_Ready = -1;
  f.CB_Out.Caption = Cap_Syusei;
  f.CB_Out.UserClick();
  EXPECT_EQ(saves, (std::vector<std::string>{"SA-7", "SA-7"}));
  // Still two rows: a change rewrites the stored item and adds none.
  EXPECT_EQ(Count("Data_丸副_単体設定", "単品No2", 7), 2);
}

TEST_F(InputMFTest, TheWeightLabelOfAFlangeTypeItem) {
  auto& f = F();
  // The test brings its own angle size, 40 wide and 1.5 a metre, so the expected weights do not
  // depend on the job's tables. Its key 90 is what FG_AngleSize_ID must find from the name.
  Data_Con.Execute("INSERT INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量) VALUES (90, ?, 40, 1.5)", {"L-40試験"});
  FG_Hosei = 0;
  Siyo_Sonota_Ary[1].鋼板重量 = 35.32;
  struct Case {
    vb::CommandButton* kind;
    std::function<void()> sub_kind;
    std::map<int16_t, const char*> boxes;
    const char* label;  // nullptr: no weight shown
  };
  const Case cases[] = {
      // (2(0.8 + 0.6) + 4 × 0.04) × 1.5 = 4.44
      {&f.CB_FG[0], [&] { f.OB_Ana[0].UserClick(); }, {{0, "800"}, {1, "600"}}, "4.44"},
      // (2 × 1.4 + 0.16 + 4 × 0.5) × 1.5 + 4 × 35.32 × 0.1² = 7.44 + 1.4128 = 8.8528, rounded up to 8.86
      {&f.CB_FG[7], [&] { f.CBs_Asi[1].UserClick(); }, {{0, "800"}, {1, "600"}, {2, "500"}, {3, "100"}}, "8.86"},
      // A common-plate flange weighs nothing here.
      {&f.CB_FG[9], [] {}, {{0, "800"}, {1, "600"}}, nullptr},
  };
  for (const Case& c : cases) {
    c.kind->UserClick();
    c.sub_kind();
    SCOPED_TRACE(MF_FG_Name);
    for (const auto& [box, text] : c.boxes) f.Size[box].Text = text;
    f.CB_Angle_Size.AddItem("L-40試験");
    // This choice is the last action before the label is read, so the sizes have to be in their
    // boxes by now.
    f.CB_Angle_Size.ListIndex = f.CB_Angle_Size.ListCount() - 1;
    EXPECT_EQ(FG_AngleSize_ID, 90);
    EXPECT_EQ(f.L_Kg[0].Visible.get(), c.label != nullptr);
    EXPECT_EQ(f.L_Kg[1].Visible.get(), c.label != nullptr);
    if (c.label) EXPECT_EQ(f.L_Kg[1].Caption.get(), c.label);
  }
}

class DispatcherTest : public InputMFTest {};

TEST_F(DispatcherTest, ClearsTheSketchAndTheSizesAndReadsTheBoxesBack) {
  auto& f = F();
  f.CB_FG[1].UserClick();  // bracket: W1 H1 W2 W3 H2 H3 in boxes 0-5
  f.Size[0].Text = "400";
  // The leading number is read and the rest ignored, so "75mm" counts as 75.
  f.Size[5].Text = "75mm";
  f.Size[99].Text = "";
  // The 9 marks the slots: one that holds something else afterwards was written by the dispatcher,
  // one that still holds 9 was left alone.
  F().Sizes().fill(9);
  f.Pic1.Line(0, 0, 10, 10);
  drawn.clear();
  Byouga_Maru_Call();
  EXPECT_EQ(drawn, std::vector<std::string>{"Byouga_Maru_Bracket"});
  ASSERT_FALSE(f.Pic1.DisplayList().empty());
  // A clear is itself recorded as an operation, so an emptied picture still has an entry, and the
  // line drawn above must not follow it.
  EXPECT_TRUE(std::holds_alternative<vb::ClsOp>(f.Pic1.DisplayList().back().op) ||
              f.Pic1.DisplayList().size() == 1);
  EXPECT_EQ(F().Sizes()[0], 400);   // W1
  EXPECT_EQ(F().Sizes()[5], 75);    // H3
  EXPECT_EQ(F().Sizes()[1], 0);     // H1 typed nothing
  EXPECT_EQ(F().Sizes()[12], 0);    // L1: no box, read from the empty spare box
  EXPECT_EQ(F().Sizes()[39], 9);    // slots 39, 40 and 52 on keep their values
  EXPECT_EQ(F().Sizes()[40], 9);
  EXPECT_EQ(F().Sizes()[52], 9);
  EXPECT_EQ(F().Sizes()[45], 0);
  EXPECT_EQ(First_Pass, vb::Text_False);
}

TEST_F(DispatcherTest, APrintedFigureStartsFromTheKindButtonsEndsAndReadsNoBox) {
  auto& f = F();
  f.CB_Maru_Kisei[10].UserClick();
  f.Size[0].Text = "300";
  // Values that no kind button sets, so the 10, 60, 70 and 60 expected below can only have been
  // restored by the dispatcher.
  End_Bead = 1;
  End_Siro = 100;
  End_Length = 101;
  Set_Siro = 90;
  Print_Mode = vb::Text_True;
  Print_Base_X = 1250;
  Print_Base_Y = 4000;
  First_Pass = vb::Text_True;
  Item_Size printed{};
  printed.fill(5);
  Size_Index = 0;
  EXPECT_EQ(MF_Entered_Box(), nullptr);  // a sheet's figure must not read the entry form
  // The binding lasts as long as this object, here to the end of the test, so the later calls run
  // on the same block too.
  const Figure_Block_Held sheet_block(printed);  // as a sheet binds the block its figure runs on
  Byouga_Maru_Call();
  EXPECT_EQ(End_Bead, 10);
  EXPECT_EQ(End_Siro, 60);
  EXPECT_EQ(End_Length, 70);
  EXPECT_EQ(Set_Siro, 60);
  // On paper a ready-made fitting stands on the print base itself, without the 3000 added on the
  // screen.
  EXPECT_EQ(Figure_Origin_X, 1250);
  EXPECT_EQ(Figure_Origin_Y, 4000);
  EXPECT_EQ(printed[31], 0);  // cleared, not read back
  EXPECT_EQ(printed[39], 5);
  // The flange-type figures of a sheet stand 500 left of the base, the round flange does not.
  MF_Kisei_Name.clear();
  MF_FG_Name = "ﾌﾞﾗｹｯﾄ2";
  Byouga_Maru_Call();
  // 1250 - 500 = 750.
  EXPECT_EQ(Figure_Origin_X, 750);
  MF_FG_Name = "合丸FG_穴有";
  Byouga_Maru_Call();
  EXPECT_EQ(Figure_Origin_X, 1250);
  MF_FG_Name.clear();
  MF_Hood_Name = "金網";
  Byouga_Maru_Call();
  EXPECT_EQ(Figure_Origin_X, 750);
  EXPECT_EQ(Scale_BaseSize, 3);
  Print_Mode = vb::Text_False;
  // Back on the screen the lookup follows Size_Index again, which was set to 0 above.
  EXPECT_EQ(MF_Entered_Box(), &f.Size[0]);
}

TEST_F(DispatcherTest, AKindWithNoSketchDrawsNothingAndStillReadsBack) {
  auto& f = F();
  // No kind button runs in this test, so the target form and the slot map it would have set up are
  // supplied by hand.
  Target_Form = &f;
  MF_Kisei_Name = "丸_未登録";
  Set_SizeSlots(f.Sizes());
  drawn.clear();
  F().Sizes().fill(3);
  Byouga_Maru_Call();
  EXPECT_TRUE(drawn.empty());
  // The 3 has gone: the slots are cleared and read from the boxes even when no sketch is found.
  EXPECT_EQ(F().Sizes()[0], 0);
  EXPECT_EQ(MF_Sketch_Name(), "");
  EXPECT_EQ(First_Pass, vb::Text_False);
  // A name in two groups finds the sketch of its own group.
  MF_Kisei_Name = "丸_S";
  EXPECT_EQ(MF_Sketch_Name(), "Byouga_Maru_S");
  MF_Kisei_Name.clear();
  MF_Maru_Name = "丸_S";
  EXPECT_EQ(MF_Sketch_Name(), "Byouga_MaruPz_S");
}

void Plain_Sketch() { Pic_Line(0, 0, 100, 0, 2); }

TEST_F(DispatcherTest, ASketchIsRegisteredByItsProcedureName) {
  Register_MF_Sketch("Byouga_Maru_Cap", Plain_Sketch);
  F().CB_Maru_Kisei[12].UserClick();  // ｷｬｯﾌﾟ
  bool line = false;
  // The list also holds other operations such as the clear, so the line is searched for and not
  // expected at a fixed place.
  for (const vb::DrawOp& op : F().Pic1.DisplayList()) line = line || std::holds_alternative<vb::LineOp>(op.op);
  EXPECT_TRUE(line);
  // An unknown procedure name is refused at registration, so a misspelt one shows up there and not
  // later as a kind that draws nothing.
  EXPECT_THROW(Register_MF_Sketch("Byouga_Maru_Nothing", Plain_Sketch), vb::RuntimeError);
}

TEST_F(DispatcherTest, AFittingEndSplitsItsBandArcAt360) {
  auto& f = F();
  Target_Form = &f;
  f.Pic1.Cls();
  Figure_Origin_X = Figure_Origin_Y = 0;
  End_Bead = 10;
  End_Siro = 60;
  MF_Kisei_Name = "丸_90";
  Scale_BaseSize = 5;
  // The end faces 135 degrees, so its two half circles meet at 135 - 90 = 45 and 135 + 90 = 225.
  // The half from 225 round to 45 passes 360, beyond the range Circle accepts, and is drawn as
  // 225-360 and 0-45; the other half needs no split.
  Byouga_Maru_End(0, 0, 135, 200, "上");
  std::vector<std::pair<double, double>> arcs;
  std::vector<vb::LineOp> lines;
  for (const vb::DrawOp& op : f.Pic1.DisplayList()) {
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
      arcs.emplace_back(*c->start * 180 / PI, *c->end * 180 / PI);
    if (const auto* l = std::get_if<vb::LineOp>(&op.op)) lines.push_back(*l);
  }
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_NEAR(arcs[0].first, 225, 1e-9);
  EXPECT_NEAR(arcs[0].second, 360, 1e-9);
  EXPECT_NEAR(arcs[1].first, 0, 1e-9);
  EXPECT_NEAR(arcs[1].second, 45, 1e-9);
  EXPECT_NEAR(arcs[2].first, 45, 1e-9);
  EXPECT_NEAR(arcs[2].second, 225, 1e-9);
  // End line, band line, two spigot sides, spigot end and the centre line; the end line is as long as
  // the diameter (200 at scale 5).
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NEAR(std::hypot(lines[0].x2 - lines[0].x1, lines[0].y2 - lines[0].y1), 1000, 1e-6);
  // The spigot side runs End_Siro (60 at scale 5) beyond the band.
  EXPECT_NEAR(std::hypot(lines[2].x2 - lines[2].x1, lines[2].y2 - lines[2].y1), 300, 1e-6);
}

TEST_F(DispatcherTest, LineAndBoxUseTheStoredScale) {
  auto& f = F();
  Target_Form = &f;
  f.Pic1.Cls();
  Figure_Origin_X = 100;
  Figure_Origin_Y = 1000;
  Scale_Factor = 2;
  // Lengths are multiplied by the scale and y is turned upwards: 100 + 10 × 2 = 120 and 1000 - 20
  // × 2 = 960.
  Byouga_Maru_Line(0, 0, 10, 20, 2, 1, 3);
  Byouga_Maru_Box(0, 0, 5, 5, 0, 0, 9, 0, 16);
  const auto& ops = f.Pic1.DisplayList();
  ASSERT_EQ(ops.size(), 3u);  // the clear, the line, the box
  const auto& line = std::get<vb::LineOp>(ops[1].op);
  EXPECT_EQ(line.x2, 120);
  EXPECT_EQ(line.y2, 960);
  EXPECT_EQ(ops[1].state.DrawStyle, 2);
  EXPECT_EQ(ops[1].state.DrawWidth, 3);
  EXPECT_EQ(ops[2].state.FillColor, vb::vbWhite);
  EXPECT_EQ(ops[2].state.DrawStyle, 2);  // width code 16: dotted, width 1
  EXPECT_EQ(ops[2].state.DrawWidth, 1);
  // Filling is switched back to transparent after the white box, or the shapes drawn next would
  // cover what lies beneath them.
  EXPECT_EQ(f.Pic1.state.FillStyle, 1);
}

TEST_F(InputMFTest, PrintingKeepsOnePageOfThePictureWhenNoPrinterTakesIt) {
  auto& f = F();
  vb::ScriptedPrinterHost printers;
  vb::SetPrinterHost(&printers);
  f.CB_FG[0].UserClick();
  f.Pic1.Line(0, 0, 3000, 3000);
  f.CB_Print.UserClick();
  // The host is a local variable, so it is unregistered as soon as the click is done and no later
  // print can reach it after the test.
  vb::SetPrinterHost(nullptr);
  const std::filesystem::path kept = f.PrintedTo;
  ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
  EXPECT_EQ(kept.parent_path(), vb::HomeFolder() / "Print");
  EXPECT_EQ(kept.filename().string().rfind("InputMF_F_", 0), 0u);
  // The check runs the pdfinfo command, which has to be installed on the machine that runs the
  // tests.
  const std::string command = "pdfinfo '" + kept.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string info;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) info += buffer;
  pclose(pipe);
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  // One page of the picture's size: 1440 twips an inch, 72 points an inch (the page is a whole number of
  // 15-twip pixels, so within a point).
  const auto at = info.find("Page size:");
  ASSERT_NE(at, std::string::npos) << info;
  double w = 0, h = 0;
  ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h), 2) << info;
  // 1440 / 72 = 20 twips make a point, hence the division.
  EXPECT_NEAR(w, f.Pic1.PictureWidth() / 20, 1);
  EXPECT_NEAR(h, f.Pic1.PictureHeight() / 20, 1);
  // The sketch as a person sees it, in the tests' output folder.
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  vb::WritePng(f.Pic1, (out && *out ? std::string(out) : std::string(".")) + "/inputmf_square_flange.png");
}

TEST_F(InputMFTest, APrintThatCannotBeWrittenIsReported) {
  auto& f = F();
  vb::ScriptedPrinterHost printers;
  vb::SetPrinterHost(&printers);
  std::filesystem::create_directories(vb::HomeFolder());
  // A plain file takes the name of the Print folder, so the folder cannot be created. The
  // temporary stream closes at the end of this statement, which leaves the file in place before
  // the button is pressed.
  std::ofstream(vb::HomeFolder() / "Print") << "a file where the folder should be";
  // The message text is left open because the system's wording may differ; the title is still
  // given.
  dialogs.Answer(vb::vbOK, std::nullopt, "印刷");
  f.CB_Print.UserClick();
  vb::SetPrinterHost(nullptr);
  EXPECT_EQ(f.PrintedTo, "");
}

TEST_F(InputMFTest, TheModifyListIsTheItemRecordsOwn) {
  MF_Records_Install();
  int lists = 0;
  // As with DataMF_Save, the installed procedure is copied before it is replaced. The counter
  // shows that the button goes through Make_ListMF, and the dialog shows that the real list was
  // run.
  Make_ListMF = [&, real = Make_ListMF] {
    ++lists;
    real();
  };
  // The job has no round or secondary item yet: the list says so.
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  F().CB_ReDel.UserClick();
  EXPECT_EQ(lists, 1);
}

}  // namespace
}  // namespace mrx6
