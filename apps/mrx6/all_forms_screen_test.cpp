// Every form of MRX6 and of its set-up on a screen (a virtual X server in CTest): the program starts as
// main() starts it on a fresh home folder with a shop's data and a job, then each form the program
// declares is opened in turn. Each must open at its own size, not at the bare default window's 312 x 206,
// with every control the user sees whole inside the window, no control covering another and every caption
// whole in its control as the screen's font draws it. CTest runs the walk in Japanese and, as
// mrx6_all_forms_screen_test_en, in English. A screenshot of each form goes to the test output folder.
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/common/datacopy_form.h"
#include "mrx6/common/dbinf_form.h"
#include "mrx6/development/settings/duct_size_settei_f.h"
#include "mrx6/development/settings/hazecut_settei_f.h"
#include "mrx6/development/settings/hazesiro_settei_f.h"
#include "mrx6/development/settings/kirihaba_hosei_settei_f.h"
#include "mrx6/development/settings/lsun_size_settei_f.h"
#include "mrx6/development/settings/marking_settei_f.h"
#include "mrx6/development/settings/maru_cut_settei_f_handlers.h"
#include "mrx6/development/settings/maru_duct_settei_f_handlers.h"
#include "mrx6/development/settings/bl_box_form.h"
#include "mrx6/development/settings/box_form.h"
#include "mrx6/development/settings/enko_bun_form.h"
#include "mrx6/development/settings/heishiban_form.h"
#include "mrx6/development/settings/ita_size_form.h"
#include "mrx6/development/settings/itatori_form.h"
#include "mrx6/development/settings/joint_cut_form.h"
#include "mrx6/development/settings/joint_size_form.h"
#include "mrx6/development/settings/m2_settei_f.h"
#include "mrx6/development/settings/naikyou_form.h"
#include "mrx6/development/settings/rib_form.h"
#include "mrx6/development/settings/setudan_form.h"
#include "mrx6/development/settings/straight_length_form.h"
#include "mrx6/development/settings/tuma_form.h"
#include "mrx6/entry/angle_calc_f.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/kiri_size_f.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/kaikou2_f.h"
#include "mrx6/forms/kaikou_f.h"
#include "mrx6/forms/mrx4_select_f.h"
#include "mrx6/forms/mrx4_settings_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/forms/printplus_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/forms/tenkai_settei_f.h"
#include "mrx6/handover/nest_restore_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/heibei_form.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_combined_form.h"
#include "mrx6/shell/spec_menu_form.h"
#include "mrx6/shell/spec_set_editors.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/teisyaku_form.h"
#include "platform/qt/qt_layout_check.h"
#include "setup/license_form.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;

// Forms not laid out yet (none now); a form leaves this list once it is laid out.
const std::set<std::string> kNotLaidOut = {};
// Picture holders the reports draw on; they are never shown.
const std::set<std::string> kNeverShown = {"PrintBK_F", "PrintPlus_F"};
// Controls a sizable window's design places beyond its first inner area, shown when the user widens it:
// form, then the control names (an array's name covers its elements, "Name(i)" one element, a frame what it
// holds).
const std::map<std::string, std::set<std::string>> kBeyondFirstArea = {
    {"DBInf_F", {"Frame_Dire"}},
    {"Set_Bukken_F", {"F_App"}},
    {"展開接合部サイズ設定_F", {"CB_0Clear", "CB_Copy", "CK_Copy", "Label1(70)"}},
    {"展開接合部形状別直寸法設定_F", {"CB_0Clear", "CB_Copy", "CK_Copy"}},
};

bool Beyond_By_Design(const std::string& form, const vb::Control& c) {
  auto it = kBeyondFirstArea.find(form);
  if (it == kBeyondFirstArea.end()) return false;
  const std::string element = c.Name + "(" + std::to_string(c.Index) + ")";
  return it->second.count(c.Name) || (c.Index >= 0 && it->second.count(element));
}

TEST_F(Mrx6ScreenTest, EveryFormOpensAtItsSizeWithEveryControlInView) {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::set<std::string> declared = vb::testing::DeclaredForms(source, {"mrx6", "setup"});
  const int code = Run_Mrx6([&] {
    Shop_Data();
    Spec_LoadAll();
    Create_Job(*Start_F);
    vb::Unload(Set_Bukken_F);
    std::set<std::string> left_out = kNotLaidOut;
    left_out.insert(kNeverShown.begin(), kNeverShown.end());
    // The entry forms open from the main menu's buttons, which reset them for a first item.
    const std::map<std::string, std::function<void()>> opened_by = {
        {"Input_F", [] { Start_F->CB_KakuInput.UserClick(); }},
        {"InputMF_F", [] { Start_F->CB_MFINput.UserClick(); }},
        {"Input_Blk_K_F", [] { Start_F->CB_Blk_K_Input.UserClick(); }},
    };
    // The sketches whose notes and boxes stand clear of one another as they are: the opening forms' and
    // the secondary-material form's.
    const auto whole = [](const std::string& form, const vb::Control& c) {
      return c.Name == "Pic1" && (form == "Kaikou_F" || form == "Kaikou2_F" || form == "InputMF_F");
    };
    vb::testing::OpenEveryForm(*Host(), declared, {left_out, Beyond_By_Design, {"Start_F"}, opened_by, {}, whole});
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
