// The block form in the program as it starts: opened from the main menu's ブロック角 入力, driven as a
// user drives it (kind buttons, typed sizes with Enter, "*" and "+", the settings combos, 登録, 印刷 and
// 単品ﾘｽﾄ). The block sketches stand on the figures the program registers by kind name; where a test
// needs the boxes on the sketch, a stand-in figure of the kind shows them as the dimension lines do.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/report_state.h"
#include "mrx6/entry/block_piece_list.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/figures/block/block_straight_figure.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/printers.h"
#include "platform/text/cp932.h"

namespace mrx6::testing {
namespace {

constexpr const char* kMsg7 = "データが選択されていません。データを選択してから再度クリックして下さい。";
constexpr vb::Color Cyan = vb::RGB(75, 235, 240), Grey = vb::RGB(224, 224, 224), White = vb::RGB(255, 255, 255);
constexpr vb::Color Red = vb::RGB(255, 0, 0), Green = vb::RGB(0, 255, 0);

std::string Shell_Output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

class ProgramBlockFormTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    New_Job();
    Start_F->CB_Blk_K_Input.UserClick();
    Stand_In_Figures(s);
  }

  static Input_Blk_K_F_Entry& F() { return Input_Blk_K_F_E(); }

  // The stand-in of a block sketch: the boxes of the kind shown on their dimension lines, the largest
  // side for the 仕様 refresh; box `hidden` is left off while box 2 reads `hide_when`, and a W1 of 1
  // makes the check send the focus back to W1, as a range check does.
  struct Stand_In {
    int calls = 0;
    int16_t hidden = -1;
    std::string hide_when;
  };
  Stand_In s;
  void Stand_In_Figures(Stand_In& st) {
    for (std::string_view kind : Blk_Kind_Names)
      Register_Blk_Figure(kind, [&st] {
        ++st.calls;
        auto& f = *Input_Blk_K_F;
        for (int16_t b = 0; b <= static_cast<int16_t>(Blk_Size_Last); ++b)
          f.Size[b].Visible = !(b == st.hidden && f.Size[2].Text.get() == st.hide_when);
        MaxSize_List[0] = std::max(vb::Val(f.Size[0].Text.get()), vb::Val(f.Size[1].Text.get()));
        if (f.Size[0].Text.get() == "1") Next_Size_Index = 0;
      });
  }

  // Item numbers typed, a kind chosen, its boxes typed and confirmed with "+".
  void Numbers(const std::string& one, const std::string& two) {
    auto& f = F();
    f.TB_TanpinNbr1.Text = one;
    f.TB_TanpinNbr2.Text = two;
  }
  void Typed_Block(int16_t kind, const std::vector<std::string>& sizes, const std::string& quantity = "2") {
    auto& f = F();
    f.CB_Blk_K[kind].UserClick();
    for (std::size_t i = 0; i < sizes.size(); ++i) f.Size[static_cast<int16_t>(i)].Type(sizes[i] + "\r");
    f.Size[13].Type(quantity + "+");
    Spec_Filled();
  }
  // Whatever the job's 仕様 left empty, given as the user would choose it.
  static void Spec_Filled() {
    auto& f = F();
    const auto given = [](vb::ComboBox& c, const char* text) {
      if (c.Text.get().empty()) c.Text = text;
    };
    given(f.CB_Haze, "BP");
    given(f.CB_Lib, "ﾘﾌﾞ無");
    given(f.CB_Tankan_Size, "300");
    given(f.CB_Nobi, "0");
    given(f.CB_Choku_Size, "4尺");
    if (f.CB_Kouhou.Text.get().empty()) f.CB_Kouhou.UserSelect("共板");
  }
};

TEST_F(ProgramBlockFormTest, OpensOnlyWithAJobWithItsNumbersPresetAndNoKind) {
  vb::Unload(*Input_Blk_K_F);
  Bukken_ID = 0;
  dialogs.Answer(vb::vbOK, kMsg7, "選択エラー");
  Start_F->CB_Blk_K_Input.UserClick();
  EXPECT_FALSE(Input_Blk_K_F.IsLoaded() && Input_Blk_K_F->Visible);

  New_Job();
  Start_F->CB_Blk_K_Input.UserClick();
  auto& f = F();
  ASSERT_TRUE(f.Visible);
  EXPECT_EQ(f.Caption.get(), "角ﾌﾞﾛｯｸ入力");
  EXPECT_EQ(Shape_Name, "");
  EXPECT_EQ(Input_Form_Name, "Input_Blk_K_F");
  EXPECT_EQ(Target_Form, &Input_Blk_K_F.Instance());
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "1");  // the job has no block yet
  EXPECT_EQ(f.L_BName.Caption.get(), "第一工場増築工事");
  EXPECT_EQ(f.L_BCode.Caption.get(), "A-001");
  EXPECT_TRUE(f.TB_TanpinNbr1.HasFocus());
  EXPECT_EQ(f.TB_TanpinNbr1.MaxLength.get(), 3);
  EXPECT_EQ(f.TB_TanpinNbr2.MaxLength.get(), 2);
  for (int16_t b = 0; b <= 12; ++b) EXPECT_FALSE(f.Size[b].Visible) << b;
  EXPECT_EQ(f.Size[13].Text.get(), "");
  EXPECT_EQ(f.Size[13].BackColor.get(), White);
  EXPECT_EQ(Figure_Base_X, 1500);
  EXPECT_EQ(Figure_Base_Y, f.Pic1.ScaleHeight() - 1500);
  EXPECT_EQ(Garari_Kuti_Defaults, (std::array<int16_t, 3>{0, 6, 8}));
  // Captions as the shop knows them: a half-width space and a full-width digit, full-width spaces.
  const char* kinds[] = {"エルボ １", "エルボ ２", "エルボ ３", "S　管", "直　管", "予備"};
  for (int16_t k = 0; k <= 5; ++k) EXPECT_EQ(f.CB_Blk_K[k].Caption.get(), kinds[k]);
  // The short-piece frames hold their number labels crosswise.
  EXPECT_EQ(f.LB_TanNbr[1].Container.get(), &f.F_Tankan[0]);
  EXPECT_EQ(f.LB_TanNbr[0].Container.get(), &f.F_Tankan[1]);
  EXPECT_EQ(f.LB_TanNbr[2].Container.get(), &f.F_Tankan[2]);
  EXPECT_EQ(f.CB_Angle_Zai.Container.get(), &f.F_Kouhou);
}

TEST_F(ProgramBlockFormTest, EachKindSetsItsBoxesLabelsAndButton) {
  const struct {
    int16_t index;
    const char* kind;
    std::vector<std::string> labels;
    int16_t wide;  // the θ box
  } cases[] = {
      {0, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1", {"W1", "H1", "R1", "F1", "F2"}, -1},
      {1, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", {"W1", "H1", "R1", "F1", "F2", "F3"}, -1},
      {2, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3", {"W1", "H1", "R1", "F1", "F2", "F3"}, -1},
      {3, "角ﾌﾞﾛｯｸ_S管", {"W1", "H1", "F1", "F2", "R1", "θ"}, 5},
      {4, "角ﾌﾞﾛｯｸ_直管", {"W1", "H1", "F1"}, -1},
  };
  auto& f = F();
  Numbers("A1", "5");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    f.Size[0].Text = "600";
    f.CB_Blk_K[c.index].UserClick();
    EXPECT_EQ(Shape_Name, c.kind);
    EXPECT_EQ(Blk_Size_Last, c.labels.size() - 1);
    for (std::size_t b = 0; b < c.labels.size(); ++b) {
      const auto i = static_cast<int16_t>(b);
      EXPECT_EQ(f.LabelN[i].Caption.get(), c.labels[b]);
      EXPECT_EQ(f.Size[i].Width.get(), i == c.wide ? 900 : 615);
      EXPECT_EQ(f.Size[i].Text.get(), "");  // the boxes start empty
    }
    for (int16_t k = 0; k <= 5; ++k) EXPECT_EQ(f.CB_Blk_K[k].BackColor.get(), k == c.index ? Red : Green);
    EXPECT_TRUE(f.Size[0].HasFocus());
    EXPECT_EQ(f.Size[0].BackColor.get(), Cyan);
    EXPECT_EQ(First_Pass, "False");  // the first-pass sketch is drawn
    EXPECT_EQ(Figure_Ready, 0);
    EXPECT_FALSE(f.CB_Choku_Size.Enabled);
    // The straight block sits 1000 higher and is scaled by the picture's width.
    EXPECT_EQ(Figure_Origin_Y, c.index == 4 ? Figure_Base_Y - 1000 : Figure_Base_Y);
    EXPECT_EQ(Blk_Scale_Axis, c.index == 4 ? "縮尺_横" : "縮尺_縦");
  }
  // 予備 sets the current kind up again.
  f.CB_Blk_K[5].UserClick();
  EXPECT_EQ(Shape_Name, "角ﾌﾞﾛｯｸ_直管");
  EXPECT_EQ(f.CB_Blk_K[5].BackColor.get(), Red);
  EXPECT_EQ(f.CB_Blk_K[4].BackColor.get(), Green);

  // Without item number 2 the kind is refused, and the button is painted all the same.
  f.TB_TanpinNbr2.Text = "";
  const int before = s.calls;
  dialogs.Answer(vb::vbOK, "単品No.を入力してください", "MRX6");  // no title of its own
  f.CB_Blk_K[0].UserClick();
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbExclamation + vb::vbOKOnly);
  EXPECT_EQ(Shape_Name, "角ﾌﾞﾛｯｸ_直管");
  EXPECT_EQ(s.calls, before);
  EXPECT_TRUE(f.TB_TanpinNbr1.HasFocus());
  EXPECT_EQ(f.CB_Blk_K[0].BackColor.get(), Red);
}

TEST_F(ProgramBlockFormTest, EnterWalksUpRedrawingAndStarWalksBack) {
  auto& f = F();
  Numbers("A1", "5");
  f.CB_Blk_K[1].UserClick();  // ｴﾙﾎﾞ2: boxes 0-5
  const int first = s.calls;
  f.Size[0].Type("600\r");
  EXPECT_EQ(s.calls, first + 1);
  EXPECT_TRUE(f.Size[1].HasFocus());
  EXPECT_EQ(Size_Index, 1);
  EXPECT_EQ(f.Size[0].BackColor.get(), Grey);
  EXPECT_EQ(f.Size[1].BackColor.get(), Cyan);
  EXPECT_EQ(f.Size[0].Alignment.get(), 1);  // right-aligned while W1 is short

  // A redraw that hides box 3 makes the walk pass it: redrawn at 3, gone, redrawn again at 4.
  s.hidden = 3;
  s.hide_when = "300";
  f.Size[1].Type("400\r");
  EXPECT_TRUE(f.Size[2].HasFocus());
  const int at2 = s.calls;
  f.Size[2].Type("300\r");
  EXPECT_EQ(s.calls, at2 + 2);
  EXPECT_TRUE(f.Size[4].HasFocus());
  EXPECT_EQ(Size_Index, 4);
  s.hidden = -1;

  // The last box leads to the quantity; Enter there goes back to box 0 without a redraw.
  f.Size[4].Type("2300\r");
  f.Size[5].Type("800\r");
  EXPECT_TRUE(f.Size[13].HasFocus());
  const int at13 = s.calls;
  f.Size[13].Type("2\r");
  EXPECT_EQ(s.calls, at13);
  EXPECT_TRUE(f.Size[0].HasFocus());
  EXPECT_EQ(f.Size[13].BackColor.get(), Grey);
  EXPECT_EQ(Size_Index, 0);

  // "*" in box 0 jumps to the quantity; in box k to the nearest box below; no redraw either way.
  f.Size[0].Type("*");
  EXPECT_TRUE(f.Size[13].HasFocus());
  EXPECT_EQ(Size_Index, 13);
  f.Size[13].Type("*");
  EXPECT_TRUE(f.Size[5].HasFocus());
  EXPECT_EQ(f.Size[5].BackColor.get(), Cyan);
  EXPECT_EQ(f.Size[13].BackColor.get(), Grey);
  EXPECT_EQ(s.calls, at13);
  EXPECT_EQ(f.Size[13].Text.get(), "2");  // the key is a move, not a character
  EXPECT_EQ(f.Size[0].Text.get(), "600");

  // A check that names a box takes the focus there.
  f.Size[0].UserClick();
  f.Size[0].Text = "";
  f.Size[0].Type("1\r");
  EXPECT_TRUE(f.Size[0].HasFocus());
  EXPECT_EQ(Size_Index, 0);
  EXPECT_EQ(Next_Size_Index, 99);
}

TEST_F(ProgramBlockFormTest, PlusConfirmsOnlyAFullEntry) {
  auto& f = F();
  Numbers("A1", "5");
  f.CB_Blk_K[4].UserClick();  // 直管: W1, H1, F1
  f.Size[0].Type("600\r");
  f.Size[1].Type("400\r");
  dialogs.Answer(vb::vbOK, "ｻｲｽﾞ・数量を全て入力して下さい！", "確認！");
  f.Size[2].Type("+");
  EXPECT_EQ(f.Size[2].Text.get(), "");  // swallowed
  EXPECT_EQ(Blk_Entry_Done, 0);
  EXPECT_EQ(Figure_Ready, 0);

  // The quantity is part of a full entry.
  f.Size[2].Type("5000\r");
  dialogs.Answer(vb::vbOK, "ｻｲｽﾞ・数量を全て入力して下さい！", "確認！");
  f.Size[13].Type("+");

  const int before = s.calls;
  f.CB_Tepp_Zai.Text = "SUS";
  f.Size[13].Type("2+");
  EXPECT_EQ(Blk_Entry_Done, -1);
  EXPECT_EQ(Figure_Ready, -1);
  EXPECT_TRUE(f.CB_Out.HasFocus());
  EXPECT_EQ(Kei_Material, "SUS");  // the material as it stood at the + key
  EXPECT_TRUE(f.CB_Choku_Size.Enabled);
  // One redraw of the + key: the handlers the 仕様 refresh sets off do not draw meanwhile.
  EXPECT_EQ(s.calls, before + 1);
  // The job's 仕様 by the largest side 600: thickness 0.6 (up to 750), the job's material.
  EXPECT_EQ(f.CB_Tepp_Size.Text.get(), "0.6");
  EXPECT_EQ(f.CB_Tepp_Zai.Text.get(), Job_Tepp_Zai);

  // After an accepted + key an incomplete one takes back the division, not the readiness.
  f.Size[1].UserClick();
  f.Size[1].Text = "";
  dialogs.Answer(vb::vbOK, "ｻｲｽﾞ・数量を全て入力して下さい！", "確認！");
  f.Size[1].Type("+");
  EXPECT_EQ(Blk_Entry_Done, 0);
  EXPECT_EQ(Figure_Ready, -1);
}

TEST_F(ProgramBlockFormTest, TheSettingsCombosSetTheDivisionAndTheJoint) {
  auto& f = F();
  Numbers("A1", "5");
  Typed_Block(4, {"600", "400", "5000"});

  // The joint: 共板 hides the angle steel and gives the 共板 length; FG shows it and the FG length.
  f.CB_Kouhou.UserSelect("FG");
  EXPECT_TRUE(f.CB_Angle_Size.Visible);
  EXPECT_TRUE(f.CB_Angle_Zai.Visible);
  EXPECT_EQ(f.TB_Choku_Size.Text.get(), "1200");
  EXPECT_EQ(Blk_ChokuSize, 1200);
  EXPECT_EQ(Bunkatu_Kouhou[0], 2);
  EXPECT_EQ(Kouhou_Name, "FG");
  f.CB_Kouhou.UserSelect("共板");
  EXPECT_FALSE(f.CB_Angle_Size.Visible);
  EXPECT_FALSE(f.CB_Angle_Zai.Visible);
  EXPECT_EQ(Blk_ChokuSize, 1210);

  // A standard plate size by its name; its length is fixed (silver).
  f.CB_Choku_Size.UserSelect("3尺");
  EXPECT_EQ(Teisyaku_Index, 0);
  EXPECT_EQ(f.TB_Choku_Size.Text.get(), "910");
  EXPECT_EQ(Blk_ChokuSize, 910);
  EXPECT_FALSE(f.TB_Choku_Size.Enabled);
  EXPECT_EQ(f.TB_Choku_Size.BackColor.get(), vb::RGB(192, 192, 192));
  EXPECT_EQ(Choku_Free, 0);

  // The short-pipe minimum typed into its combo.
  f.CB_Tankan_Size.Text = "";
  f.CB_Tankan_Size.Type("300\r");
  EXPECT_EQ(Blk_TankanMin, 300);

  // ﾌﾟﾗｽﾞﾏ: a free length, digits only, longer than the short-pipe minimum.
  f.CB_Choku_Size.UserSelect("ﾌﾟﾗｽﾞﾏ");
  EXPECT_EQ(Choku_Free, -1);
  EXPECT_TRUE(f.TB_Choku_Size.Enabled);
  EXPECT_TRUE(f.TB_Choku_Size.HasFocus());
  EXPECT_EQ(f.TB_Choku_Size.BackColor.get(), White);
  f.TB_Choku_Size.Text = "";
  dialogs.Answer(vb::vbOK, "短管最小Ｌ寸法より大きくして下さい", "入力ｴﾗｰ");
  f.TB_Choku_Size.Type("3x0\r");  // the letter does not pass: 30
  EXPECT_EQ(f.TB_Choku_Size.Text.get(), "301");
  EXPECT_EQ(Blk_ChokuSize, 910);  // the refused length never reaches the division
  f.TB_Choku_Size.Text = "";
  f.TB_Choku_Size.Type("1820\r");
  EXPECT_EQ(Blk_ChokuSize, 1820);

  // The extension per piece.
  f.CB_Nobi.AddItem("10");
  f.CB_Nobi.UserSelect("10");
  EXPECT_EQ(Blk_Nobi, 10);
}

TEST_F(ProgramBlockFormTest, BondedPlateForcesTheWeldedSeamWhichBlocksRegistration) {
  auto& f = F();
  Numbers("A1", "5");
  Typed_Block(4, {"600", "400", "5000"});
  // The job's lists with the thick plates and the welded seams.
  for (const char* t : {"1.0", "1.2", "1.6", "2.3"}) f.CB_Tepp_Size.AddItem(t);
  for (const char* h : {"ｽﾎﾟｯﾄ溶接", "溶接"}) f.CB_Haze.AddItem(h);
  f.CB_Tepp_Zai.AddItem("ﾎﾞﾝﾃﾞ");
  ASSERT_GE(f.CB_Tepp_Size.ListCount(), 7);
  ASSERT_GE(f.CB_Haze.ListCount(), 4);
  dialogs.Answer(vb::vbOK, std::string("ｽﾎﾟｯﾄ溶接・溶接 の時 ") + "\r\r" + "上記条件の為展開出来ません！", "入力ﾁｪｯｸ");
  f.CB_Tepp_Zai.UserSelect("ﾎﾞﾝﾃﾞ");
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbCritical + vb::vbOKOnly);
  EXPECT_EQ(f.CB_Tepp_Size.ListIndex, 6);
  EXPECT_EQ(f.CB_Haze.ListIndex, 3);
  EXPECT_EQ(Haze_NG, -1);
  dialogs.Answer(vb::vbOK, std::string("入力ｴﾗｰがある為") + "\r" + "登録出来ません！", "登録ﾁｪｯｸ");
  f.CB_Out.UserClick();
  // Another seam clears it.
  f.CB_Haze.UserSelect(int16_t{0});
  EXPECT_EQ(Haze_NG, 0);
}

TEST_F(ProgramBlockFormTest, RegistrationRefusesInItsOrderThenStoresAndStartsTheNextBlock) {
  auto& f = F();
  Numbers("A1", "5");
  f.CB_Blk_K[4].UserClick();
  const auto refused = [&](const std::string& text, const char* title) {
    dialogs.Answer(vb::vbOK, text, title);
    f.CB_Out.UserClick();
  };
  refused(std::string(" ＋ キー") + "\r" + "が入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
  EXPECT_EQ(f.Size[0].BackColor.get(), Cyan);
  f.Size[0].Type("600\r");
  f.Size[1].Type("400\r");
  f.Size[2].Type("1000\r");
  f.Size[13].Type("2+");
  Spec_Filled();
  f.TB_TanpinNbr1.Text = "";
  refused(" 単品番号1が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
  EXPECT_TRUE(f.TB_TanpinNbr1.HasFocus());
  f.TB_TanpinNbr1.Text = "A1";
  f.TB_TanpinNbr2.Text = "0";
  refused(" 単品番号2が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
  EXPECT_TRUE(f.TB_TanpinNbr2.HasFocus());
  f.TB_TanpinNbr2.Text = "5";
  const std::string material = f.CB_Tepp_Zai.Text;
  f.CB_Tepp_Zai.Text = "";
  refused("鉄板材質\r\n\r\n以上の項目にエラーがあるため登録できません。", "入力ﾁｪｯｸ");
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly);
  f.CB_Tepp_Zai.Text = material;
  Size_Check_Error = -1;  // as a sketch's check leaves it
  refused(std::string("入力ｴﾗｰがある為") + "\r" + "登録出来ません！", "登録ﾁｪｯｸ");
  Size_Check_Error = 0;

  // Stored: its rows, the next number, the same kind set up again.
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32(), 1);
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "6");
  EXPECT_EQ(Shape_Name, "角ﾌﾞﾛｯｸ_直管");
  EXPECT_EQ(Figure_Ready, 0);
  EXPECT_EQ(f.Size[0].Text.get(), "");
  EXPECT_EQ(f.CB_Blk_K[4].BackColor.get(), Red);

  // The same numbers again are refused; with the newest control panel they pass, a size error not.
  f.Size[0].Type("600\r");
  f.Size[1].Type("400\r");
  f.Size[2].Type("1000\r");
  f.Size[13].Type("2+");
  Spec_Filled();
  f.TB_TanpinNbr2.Text = "5";
  refused(std::string("同じ系統番号があります。") + "\r" + "登録出来ません！", "登録ﾁｪｯｸ");
  Seigyoban_Kind = 1;
  Size_Check_Error = -1;
  refused(std::string("入力ｴﾗｰがある為") + "\r" + "登録出来ません！", "登録ﾁｪｯｸ");
  Size_Check_Error = 0;
  dialogs.Answer(vb::vbCancel, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32(), 1);
}

TEST_F(ProgramBlockFormTest, TheSpecificationCheckListsEveryMissingEntry) {
  auto& f = F();
  Numbers("A1", "5");
  Typed_Block(4, {"600", "400", "1000"});
  f.CB_Kouhou.UserSelect("FG");  // the angle steel shown
  for (vb::ComboBox* c : {&f.CB_Tepp_Zai, &f.CB_Tepp_Size, &f.CB_Haze, &f.CB_Lib, &f.CB_Choku_Size, &f.CB_Tankan_Size,
                          &f.CB_Nobi, &f.CB_Kouhou, &f.CB_Angle_Size, &f.CB_Angle_Zai})
    c->Text = "";
  dialogs.Answer(vb::vbOK,
                 "鉄板材質\r\n板厚\r\nハゼ\r\nリブ\r\n板寸法\r\n短管最小Ｌ寸法\r\nﾀﾞｸﾄ伸び設定\r\n接合工法\r\n接合工法\r\n"
                 "接合工法\r\n\r\n以上の項目にエラーがあるため登録できません。",
                 "入力ﾁｪｯｸ");
  int16_t flag = 0;
  f.CB_Err_Check_BLK(flag);
  EXPECT_EQ(flag, -1);
  // A hidden seam frame is not asked for.
  f.Frame1[1].Visible = false;
  f.CB_Kouhou.Text = "FG";
  f.CB_Angle_Size.Text = "L-30";
  f.CB_Angle_Zai.Text = "SS";
  f.CB_Tepp_Zai.Text = "亜鉛";
  f.CB_Tepp_Size.Text = "0.6";
  f.CB_Lib.Text = "ﾘﾌﾞ無";
  f.CB_Choku_Size.Text = "4尺";
  f.CB_Tankan_Size.Text = "300";
  f.CB_Nobi.Text = "0";
  f.CB_Err_Check_BLK(flag);
  EXPECT_EQ(flag, 0);
}

// A straight block typed on the program's own sketch: its boxes on the dimension lines, the + key, the
// 共板 length of 4尺 (1210) and a short-pipe minimum of 300: 3900 = 3 · 1210 + 270, the rest under the
// minimum shares the third standard piece, 1480, in two of 740.
TEST_F(ProgramBlockFormTest, AStraightBlockIsDividedOnItsSketch) {
  Register_Block_Figures();  // the program's sketch in place of the stand-in
  auto& f = F();
  Numbers("A1", "5");
  f.CB_Blk_K[4].UserClick();
  ASSERT_TRUE(f.Size[0].Visible);
  f.Size[0].Type("600\r");
  f.Size[1].Type("400\r");
  f.Size[2].Type("3900\r");
  f.Size[13].Type("1+");
  f.CB_Kouhou.UserSelect("共板");
  f.CB_Tankan_Size.Text = "";
  f.CB_Tankan_Size.Type("300\r");
  ASSERT_EQ(Blk_ChokuSize, 1210);
  ASSERT_EQ(Blk_Piece_Count, 4);
  const char* kinds[] = {"定尺", "定尺", "短管", "短管"};
  const double lengths[] = {1210, 1210, 740, 740};
  for (int16_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(Blk_Piece_List[static_cast<std::size_t>(i)].Kind, kinds[i - 1]);
    EXPECT_EQ(Blk_Piece_List[static_cast<std::size_t>(i)].L1, lengths[i - 1]);
    EXPECT_EQ(Blk_Piece_List[static_cast<std::size_t>(i)].Piece_No1, "A15b");
    EXPECT_TRUE(f.LB_Number[static_cast<int16_t>(i - 1)].Visible);
  }
  EXPECT_TRUE(f.F_Tankan[0].Visible);
  EXPECT_EQ(f.LB_Tan_L[0].Caption.get(), "740");
  EXPECT_EQ(f.LB_TanNbr[1].Caption.get(), "3");
  EXPECT_EQ(f.LB_Tan_L[2].Caption.get(), "740");
  EXPECT_EQ(f.LB_TanNbr[2].Caption.get(), "4");
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  vb::WritePng(f.Pic1, (out && *out ? std::string(out) : std::string(".")) + "/block_straight_divided.png");
}

// A piece number beside its point: the model point scaled with halves to even, moved 400 by its
// position, the label centred there; on a printed sheet its text; past the 40th only counted.
TEST_F(ProgramBlockFormTest, PieceNumbersArePlacedCentredOnTheirOffsetPoint) {
  auto& f = F();
  Scale_Factor = 0.5f;
  Figure_Origin_X = 1500;
  Figure_Origin_Y = 7500;
  Blk_Number_Count = 0;
  const double w = f.LB_Number[0].Width, h = f.LB_Number[0].Height;
  double x = 0, y = 910;
  Blk_Number_Place(x, y, "左", 0);
  // round(910 · 0.5) = 455; "左" 400 to the left.
  EXPECT_EQ(f.LB_Number[0].Left.get(), std::nearbyint(1500 - 400 - w / 2));
  EXPECT_EQ(f.LB_Number[0].Top.get(), std::nearbyint(7500 - (455 + h / 2)));
  EXPECT_TRUE(f.LB_Number[0].Visible);
  // 365 · 0.5 = 182.5 → 182 (to even); "上左" 400 left and 400 up.
  x = 365;
  y = 0;
  Blk_Number_Place(x, y, "上左", 1);
  EXPECT_EQ(f.LB_Number[1].Left.get(), std::nearbyint(1500 + 182 - 400 - w / 2));
  EXPECT_EQ(f.LB_Number[1].Top.get(), std::nearbyint(7500 - (400 + h / 2)));
  EXPECT_EQ(f.LB_Number[1].Caption.get(), "2");
  for (int16_t n = 2; n <= 40; ++n) Blk_Number_Place(x, y, "", n);
  EXPECT_EQ(Blk_Number_Count, 41);
  EXPECT_TRUE(f.LB_Number[39].Visible);

  // Printed: the text on the target's picture, no label moved.
  Print_Mode = "True";
  f.Pic1.Cls();
  Target_Form = &Input_Blk_K_F.Instance();
  const double left_before = f.LB_Number[2].Left;
  x = 0;
  y = 0;
  Blk_Number_Place(x, y, "下", 2);
  EXPECT_EQ(f.LB_Number[2].Left.get(), left_before);
  const vb::TextOp* text = nullptr;
  for (const vb::DrawOp& op : f.Pic1.DisplayList())
    if (const auto* t = std::get_if<vb::TextOp>(&op.op)) text = t;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "3");
  EXPECT_EQ(text->x, 1500 - w / 2);
  EXPECT_EQ(text->y, 7500 - (-400 + h / 2));
  Print_Mode = "False";
}

// Blk_Pin_D.csv in the home folder, CP932 and CR LF, and the workbook filled from it from B2.
TEST_F(ProgramBlockFormTest, ThePieceListIsWrittenAndShownInAWorkbook) {
  // The spreadsheet program the form starts, in place of the desktop's.
  const std::filesystem::path bin = vb::HomeFolder() / "bin";
  std::filesystem::create_directories(bin);
  // It writes its line under a temporary name and renames it: the file appears whole, or not at all.
  {
    const std::string opened = (bin / "opened").string();
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" > \"" << opened << ".part\" && mv \"" << opened
                                    << ".part\" \"" << opened << "\"\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);

  Blk_Piece_List.assign(1, Blk_Piece_Rec{});
  Blk_Piece_List.push_back({"定尺", "A1", 5, "A15b", 1, 600, 400, 1820, 0, 0, 0, 0, 0, 0, 2});
  Blk_Piece_List.push_back({"ｴﾙﾎﾞ", "A1", 5, "A15b", 2, 600, 400, 0, 0, 300, 900, 480, 300, 0, 2});
  Blk_Piece_List.push_back({"短管", "A1", 5, "A15b", 3, 600, 400, 1800, 0, 0, 0, 0, 0, 0, 2});
  Blk_Piece_List.push_back({"可変ｴﾙﾎﾞ_半径", "A1", 5, "A15b", 4, 600, 400, 300, 300, 300, 900, 0, 0, 41.8103, 2});
  Blk_Piece_List.push_back({"短管", "A1", 5, "A15b", 5, 600, 400, 500, 0, 0, 0, 0, 0, 0, 2});
  Blk_Piece_Count = 5;
  F().CB_Print_Pin.UserClick();
  ::setenv("PATH", path.c_str(), 1);

  const std::string bytes = vb::ReadFileBytes(Blk_Pin_Path());
  const std::string first = "\"定尺\",\"A1\",5,\"A15b\",1,600,400,1820,0,0,0,0,0,0,2\r\n";
  ASSERT_EQ(bytes.substr(0, 51), vb::ToCP932(first));  // 51 bytes: ﾃｲ are two bytes each in CP932
  EXPECT_EQ(vb::ToCP932(first).size(), 51u);
  EXPECT_EQ(bytes.substr(51, vb::ToCP932("\"ｴﾙﾎﾞ\",\"A1\",5,\"A15b\",2,600,400,0,0,300,900,480,300,0,2\r\n").size()),
            vb::ToCP932("\"ｴﾙﾎﾞ\",\"A1\",5,\"A15b\",2,600,400,0,0,300,900,480,300,0,2\r\n"));
  EXPECT_NE(vb::FromCP932(bytes).find("\"可変ｴﾙﾎﾞ_半径\",\"A1\",5,\"A15b\",4,600,400,300,300,300,900,0,0,41.8103,2\r\n"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Blk_Pin_Path().string() + ".tmp"));
  // The spectator program runs on its own; it has written its line within a few seconds (a loaded machine
  // gets half a minute).
  for (int i = 0; i < 600 && !std::filesystem::exists(bin / "opened"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(vb::ReadTextFile(bin / "opened"), Blk_Pin_Book_Path().string() + "\n");

  // The sheet as a spreadsheet reader sees it: B2:P6 filled, row 1 and column A empty.
  const std::string script =
      "import openpyxl,sys\n"
      "ws=openpyxl.load_workbook(sys.argv[1])['Sheet1']\n"
      "print(ws.max_row, ws.max_column)\n"
      "print(all(ws.cell(1,c).value is None for c in range(1,17)), all(ws.cell(r,1).value is None for r in range(1,7)))\n"
      "for r in range(2,7): print('|'.join(str(ws.cell(r,c).value) for c in range(2,17)))\n";
  std::ofstream(vb::HomeFolder() / "read.py") << script;
  const std::string out =
      Shell_Output("/usr/bin/python3 '" + (vb::HomeFolder() / "read.py").string() + "' '" + Blk_Pin_Book_Path().string() + "'");
  EXPECT_EQ(out,
            "6 16\nTrue True\n"
            "定尺|A1|5|A15b|1|600|400|1820|0|0|0|0|0|0|2\n"
            "ｴﾙﾎﾞ|A1|5|A15b|2|600|400|0|0|300|900|480|300|0|2\n"
            "短管|A1|5|A15b|3|600|400|1800|0|0|0|0|0|0|2\n"
            "可変ｴﾙﾎﾞ_半径|A1|5|A15b|4|600|400|300|300|300|900|0|0|41.8103|2\n"
            "短管|A1|5|A15b|5|600|400|500|0|0|0|0|0|0|2\n");
}

TEST_F(ProgramBlockFormTest, AnEmptyListGivesAnEmptyFileAndAFolderThatRefusesLeavesNoPartialFile) {
  const std::filesystem::path bin = vb::HomeFolder() / "bin";
  std::filesystem::create_directories(bin);
  { std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n"; }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  Blk_Piece_Count = 0;
  F().CB_Print_Pin.UserClick();
  EXPECT_EQ(vb::ReadFileBytes(Blk_Pin_Path()), "");
  const std::string out = Shell_Output("/usr/bin/python3 -c \"import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1])['Sheet1']; "
                              "print(ws.max_row, ws.cell(2,2).value)\" '" + Blk_Pin_Book_Path().string() + "'");
  EXPECT_EQ(out, "1 None\n");

  // A list that cannot take the file's place (a folder of the shop's stands where the file goes, as a
  // folder the user may not write refuses it): the message, no partial file beside it, the form usable.
  Blk_Piece_List.push_back({"短管", "A1", 5, "A15b", 1, 600, 400, 500, 0, 0, 0, 0, 0, 0, 2});
  Blk_Piece_Count = 1;
  std::filesystem::remove(Blk_Pin_Path());
  std::filesystem::create_directories(Blk_Pin_Path() / "kept");
  dialogs.Answer(vb::vbOK, std::nullopt, "単品ﾘｽﾄ");
  F().CB_Print_Pin.UserClick();
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbCritical + vb::vbOKOnly);
  EXPECT_TRUE(std::filesystem::is_directory(Blk_Pin_Path() / "kept"));
  EXPECT_FALSE(std::filesystem::exists(Blk_Pin_Path().string() + ".tmp"));
  EXPECT_TRUE(F().Visible);
}

TEST_F(ProgramBlockFormTest, PrintingPutsTheValuesAndNumbersOnOnePageAndEmptiesTheBoxes) {
  // The stand-in places two piece numbers as the division does.
  Register_Blk_Figure("角ﾌﾞﾛｯｸ_直管", [] {
    auto& f = *Input_Blk_K_F;
    for (int16_t b = 0; b <= 2; ++b) {
      f.Size[b].Visible = true;
      f.Size[b].Move(2000 + b * 1500, 3000);
      f.LabelN[b].Visible = true;
      f.LabelN[b].Move(1400 + b * 1500, 3000);
    }
    Scale_Factor = 1;
    double x = 500, y = 0;
    Blk_Number_Place(x, y, "下", Blk_Number_Count);
    x = 1500;
    Blk_Number_Place(x, y, "下", Blk_Number_Count);
  });
  auto& f = F();
  Numbers("A1", "5");
  Typed_Block(4, {"600", "400", "2100"});
  vb::ScriptedPrinterHost printers;
  vb::SetPrinterHost(&printers);
  f.CB_Print.UserClick();
  vb::SetPrinterHost(nullptr);
  for (int16_t b = 0; b <= 2; ++b) {
    EXPECT_EQ(f.Size[b].Text.get(), "") << b;
    EXPECT_FALSE(f.Size[b].Visible) << b;
  }
  EXPECT_EQ(First_Pass, "True");
  const std::filesystem::path kept = f.PrintedTo;
  ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
  EXPECT_NE(Shell_Output("pdfinfo '" + kept.string() + "'").find("Pages:           1"), std::string::npos);
  const std::string text = Shell_Output("pdftotext '" + kept.string() + "' -");
  for (const char* seen : {"W1", "H1", "F1", "600", "400", "2100", "1", "2"})
    EXPECT_NE(text.find(seen), std::string::npos) << seen << " in " << text;
}

TEST_F(ProgramBlockFormTest, APrintThatCannotBeWrittenIsReported) {
  auto& f = F();
  vb::ScriptedPrinterHost printers;
  vb::SetPrinterHost(&printers);
  std::ofstream(vb::HomeFolder() / "Print") << "a file where the folder should be";
  dialogs.Answer(vb::vbOK, std::nullopt, "印刷");
  f.CB_Print.UserClick();
  vb::SetPrinterHost(nullptr);
  EXPECT_EQ(f.PrintedTo, "");
  EXPECT_TRUE(f.Visible);
}

}  // namespace
}  // namespace mrx6::testing
