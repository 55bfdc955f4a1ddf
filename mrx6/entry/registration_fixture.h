// A GoogleTest fixture for 登録, the consecutive registration and the 3D, development and opening buttons
// of Input_F: a new installation's Data.mdb with one job, scripted message boxes, the Japanese
// vocabulary, the program's item writers observed as they run, and the sheet-area hook of the
// development, which stands above the entry, observed. Complete_Straight() leaves the form as the
// "+" completion leaves a straight duct 定尺 with two ends, in names a new installation lists. Header
// only, for the test executable.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/shell/entry_item.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {

class RegistrationTest : public JobDataTest {
 protected:
  // What the item-record hook saw when 登録 handed the item over.
  struct Saved {
    std::string nbr1, nbr2, quantity, angle_zai;
  };

  void Reset_Tested_State() override { Reset_Entry_State(); }

  void SetUp() override {
    JobDataTest::SetUp();
    Entry_Sizes_Hand();
    Figure_Ready = 0;
    Renban_Mode = 0;
    MRX_Flag = 0;
    Print_Mode = "False";
    Input_Form_Name = "Input_F";
    Target_Form = &Input_F.Instance();
    Bukken_ID = Job();

    calls.clear();
    saved.clear();
    // The sheet area is the development's, which stands above the entry and installs it: the call is
    // recorded and handed to what stands in its place (the entry's own empty seam, unless a test of the
    // program has installed the development).
    Heibei_Calc = [this, real = Heibei_Calc](int16_t& mode) {
      calls.push_back("Heibei_Calc");
      real(mode);
    };
    // The item records are the program's own writers, observed: what each saw, and the user's answer to
    // the confirmation a registration asks (cancel_save answers it with Cancel).
    Item_Records_Install();
    DataKaku_Save = [this, real = DataKaku_Save](Item_Size& sizes, int16_t& mode) {
      calls.push_back("DataKaku_Save");
      EXPECT_EQ(&sizes, &Input_F->Sizes());  // the sizes of the item on the entry form
      auto& f = *Input_F_E;
      saved.push_back({f.TB_TanpinNbr1.Text, f.TB_TanpinNbr2.Text, f.Size[26].Text,
                       Item_Of_Entry_Form(f).flange_material});
      Confirm_Answer();
      real(sizes, mode);
    };
    Mekura_Save = [this, real = Mekura_Save](Item_Size& sizes, int16_t& mode) {
      calls.push_back("Mekura_Save " + vb::CStr(Kanren_No));
      real(sizes, mode);
    };
  }

  // The user's answer to the confirmation 登録 or 修正 asks before the records are written.
  void Confirm_Answer() {
    if (No_Confirm != 0) return;
    const std::string caption = Input_F->CB_Out.Caption;
    if (caption == Cap_Touroku && Auto_Input_ID == 0)
      dialogs.Answer(cancel_save ? vb::vbCancel : vb::vbOK, "登録しますか?", "確認");
    else if (caption == Cap_Syusei)
      dialogs.Answer(cancel_save ? vb::vbCancel : vb::vbOK, "修正しますか?", "確認");
  }

  // The item (not a plate under it) the last registration stored: its 入力ＩＤ, 0 when none.
  static double Stored_Id() {
    return Data_Con.Scalar("SELECT COALESCE(MAX(入力ＩＤ), 0) FROM Data_角_単体設定 WHERE 関連No = 0").AsDouble();
  }

  // The form as the "+" completion leaves a straight duct with two ends: every choice in use filled,
  // the item numbers SA-5, quantity 1, shown on screen.
  void Complete_Straight() {
    auto& f = *Input_F_E;
    Target_Form = &f;
    Shape_Name = "定尺";
    Setu_Count = 2;
    InputF_Reset();
    f.CB_Tepp_Size[1].Visible = false;
    f.CB_Tepp_Size[2].Visible = false;
    f.F_Haze2.Visible = false;
    f.F_BunKatu.Visible = false;  // a size without divisions
    f.CB_Tepp_Zai.Text = "ｶﾞﾙﾊﾞ";
    f.CB_Tepp_Size[0].Text = "0.5";
    f.CB_Haze.Text = "BP";
    f.CB_Lib.Text = "無";
    f.CB_Choku_Size.Text = "3尺";
    f.F_Setu.Visible = true;
    static const char* const ends[] = {"共板", "L-25", "SS", "共板", "L-25", "SS"};
    for (int16_t j = 0; j < 6; ++j) {
      f.CB_Kuti[j].Visible = true;
      f.CB_Kuti[j].Text = ends[j];
    }
    f.TB_TanpinNbr1.Text = "SA";
    f.TB_TanpinNbr2.Text = "5";
    f.Size[26].Text = "1";
    f.Show();
    Figure_Ready = -1;
  }

  // A square item of the current job with these numbers; returns its 入力ＩＤ.
  double Stored_Item(const char* nbr1, const char* nbr2) { return Kaku(Bukken_ID, 0, 0, nbr1, nbr2); }

  // The program's viewer launcher, observed: each argument list it is handed lands in `args`, and the
  // viewer it finds first on PATH is one that only exits, so no window opens. PATH is put back at the
  // end of the test.
  void Observe_Viewer(std::vector<std::vector<std::string>>& args) {
    const std::filesystem::path bin = home / "viewer_bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "glimmark") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin / "glimmark", std::filesystem::perms::owner_all);
    const char* const path = std::getenv("PATH");
    if (!viewer_path) viewer_path = path ? path : "";
    setenv("PATH", (bin.string() + ":" + *viewer_path).c_str(), 1);
    Viewer_Start = [&args, real = Viewer_Start](const std::vector<std::string>& a) {
      args.push_back(a);
      return real(a);
    };
  }
  void TearDown() override {
    if (viewer_path) setenv("PATH", viewer_path->c_str(), 1);
    viewer_path.reset();
    JobDataTest::TearDown();
  }

  std::vector<std::string> calls;
  std::vector<Saved> saved;
  bool cancel_save = false;
  std::optional<std::string> viewer_path;
};

}  // namespace mrx6::testing
