// A GoogleTest fixture for the branch, connection-end, top/bottom, slope-direction and option handlers of
// Input_F: a fresh form and entry state on a new installation's Data.mdb with one job of system SA opened
// as the start form opens a job, scripted message boxes, the Japanese vocabulary, and a counting check in
// place of the real check of each shape the tests use, so that a test sees how many check runs a handler
// started and what the run saw. The job's specification and the item-number preset are the program's
// own. Header only, for the test executable.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "mrx6/forms/entry_sizes.h"
#include "mrx6/sketch/tanpin_no.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/routes_fixture.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class EndsOptionsTest : public JobDataTest {
 protected:
  // Every check run of the test goes through here; `on_check` may look at the state the run sees.
  static inline int checks = 0;
  static inline std::function<void()> on_check;
  static void Counting_Check() {
    ++checks;
    if (on_check) on_check();
  }

  void Reset_Tested_State() override { Reset_Entry_State(); }

  void SetUp() override {
    JobDataTest::SetUp();
    Entry_Sizes_Hand();
    UI_Language = "日本語";
    Lang_Words_Set("日本語");
    Print_Mode = "False";
    Auto_Input_ID = 0;
    CADLink_Running = 0;
    Target_Form = &Input_F.Instance();
    Input_Form_Name = "Input_F";
    // A job of the new installation's first system, SA, with no item yet: the form's reset presets the
    // item number SA-1 from it.
    Data_Con.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件No, 系統ID) VALUES (?, ?)", {"J", 1});
    Bukken_ID = static_cast<double>(Data_Con.LastInsertId());
    DataMain_Load();
    Register_Built_Routes();
    Init_Checks();
    checks = 0;
    on_check = nullptr;
    auto& f = *Input_F_E;
    // The option frames read なし, as any earlier shape leaves them (no handler runs a check here).
    Size_Entered = -1;
    for (vb::OptionButton* none : {&f.OB_Ho_Yoko_Nasi, &f.OB_Ho_Tate_Nasi, &f.OB_Guide_Nasi, &f.OB_Ho_Thilot_Nasi}) {
      none->Value = true;
    }
    Size_Entered = 0;
    // The item number the form shows when it opens on the job: its preset, SA-1.
    Next_TanpinNo();
  }
  void TearDown() override {
    on_check = nullptr;
    Auto_Input_ID = 0;
    CADLink_Running = 0;
    Target_Form = nullptr;  // the form goes with the test
    JobDataTest::TearDown();
  }

  // Routes every shape the tests use to the counting check.
  static void Init_Checks() {
    for (const char* shape : {"短管", "ｴﾙﾎﾞ", "２又_R-S", "２又_R-R", "２又_S-S", "２又_C-C", "２又_KR-KR", "２又_KR-S",
                              "２又_R-C", "２又_S-C", "３又", "勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立", "勾配角度ｴﾙﾎﾞ_R", "勾配_直管",
                              "ﾄﾞﾚﾝRR", "S管_2分割", "内共板面指定", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ﾎｯﾊﾟｰ", "可変ｴﾙﾎﾞ_芯",
                              "消音ｴﾙﾎﾞ内Ｒ"}) {
      const std::string_view check = Route_Check_Name(shape);
      if (!check.empty()) Register_Check(check, &Counting_Check);
    }
  }

  // The current shape as a shape button leaves it once its first check ran: sizes may be entered.
  static void Shape_Ready(const std::string& shape, int16_t ends) {
    Shape_Name = shape;
    Setu_Count = ends;
    Setu_Names.assign(static_cast<std::size_t>(ends), "");
    First_Pass = "False";
  }

  // The joint list of an end: 共板, FG, ｸﾞﾙ巻き, 相FG, 内共板, ﾐﾐ付共板; steel sizes and materials.
  static void Fill_Joints() {
    auto& f = *Input_F_E;
    for (int16_t end = 0; end < 4; ++end) {
      for (const char* j : {"共板", "FG", "ｸﾞﾙ巻き", "相FG", "内共板", "ﾐﾐ付共板"}) f.CB_Kuti[3 * end].AddItem(j);
      for (const char* s : {"L-25", "L-30", "L-40"}) f.CB_Kuti[3 * end + 1].AddItem(s);
      for (const char* m : {"SS", "ZAM", "SUS"}) f.CB_Kuti[3 * end + 2].AddItem(m);
    }
  }

  // The eight top/bottom settings in every end's combo, as the form fills them when it opens.
  static void Fill_Tenchi() {
    auto& f = *Input_F_E;
    for (int16_t k = 0; k < 4; ++k) {
      f.CBox_Tenchi[k].Clear();
      for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even,
                                   &Word_Bot_Up, &Word_Bot_Down, &Word_Top_Up, &Word_Top_Down}) {
        f.CBox_Tenchi[k].AddItem(*w);
      }
      f.CBox_Tenchi[k].Text = Word_Tenchi_None;
    }
  }

  static void Fill(vb::ComboBox& combo, std::initializer_list<const char*> items) {
    combo.Clear();
    for (const char* item : items) combo.AddItem(item);
  }
};

}  // namespace mrx6::testing
