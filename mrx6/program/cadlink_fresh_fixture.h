// A new shop's first CAD-link import, in the program as main() starts it: the databases a new
// installation makes (no shop's lists brought in), the shop's first specification set made in the
// editors of the settings menu with the choices the new installation offers, its first job made in the
// job form, and a CADEWA link file chosen in the CAD-link window and transferred with 転送開始.
// Header only, for the program's CAD-link tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/cadlink/cadewa_test_lines.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/program/cadlink_import_fixture.h"
#include "mrx6/program/program_install.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_combined_form.h"
#include "mrx6/shell/spec_menu_form.h"
#include "mrx6/shell/spec_set_editors.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/text_file.h"

namespace mrx6::testing {

// The program's start-up as ProgramTest runs it, on the new installation's databases alone: ProgramTest's
// own set-up, which brings a shop's lists, is passed over.
class FreshCADLinkTest : public CADLinkImportTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();  // NOLINT(bugprone-parent-virtual-call): the set-ups between are passed over, as said above
    vb::MkDirs(Default_Data_Folder());
    New_DataMdb(fs::path(Default_Data_Folder()) / "Data.mdb");
    New_Data3D(home / "3DData.mdb");
    Install_MRX6();
    Start();
  }

  // 仕様追加 with the name typed, then 戻る.
  static void Add_And_Close(Spec_Editor_Form& f, const char* name) {
    f.TB_NewName.Type(name);
    f.CB_New.UserClick();
    f.CB_Close.UserClick();
  }

  // The shop's first specification: one set of every kind, the first entry of every list the
  // installation offers, tied together in one combined set.
  static void First_Specification() {
    Start_F->CB_Set.UserClick();
    Set_Start_F_Form& menu = *Set_Start_F;
    menu.CB_Ita_Thick.UserClick();
    {
      Set_ItaThick_F_Form& f = *Set_ItaThick_F;
      const char* const limits[] = {"450", "750", "1500", "2200", "9999"};
      for (int16_t i = 0; i < 5; ++i) f.TB_ItaSize[i].Type(limits[i]);
      Add_And_Close(f, "標準");
    }
    menu.CB_Kouhou.UserClick();
    {
      Set_Kouhou_F_Form& f = *Set_Kouhou_F;
      for (int16_t i = 0; i < 5; ++i) f.CB_Low[i].UserSelect(0);
      Add_And_Close(f, "標準");
    }
    menu.CB_Ho.UserClick();
    {
      Set_Hokyo_F_Form& f = *Set_Hokyo_F;
      f.TB_Yo_LL.Type("750");
      f.TB_Yo_L.Type("1000");
      const char* const limits[] = {"750", "1500", "9999"};
      for (int16_t i = 0; i < 3; ++i) f.TB_Ta_LL[i].Type(limits[i]);
      Add_And_Close(f, "標準");
    }
    menu.CB_Angle.UserClick();
    {
      Set_Angle_F_Form& f = *Set_Angle_F;
      const char* const limits[] = {"450", "750", "1500", "2200", "9999"};
      for (int16_t i = 0; i < 5; ++i) f.TB_ItaSize[i].Type(limits[i]);
      for (int16_t i = 0; i < 5; ++i) f.CB_Angle_Size[i].UserSelect(0);
      Add_And_Close(f, "標準");
    }
    menu.CB_PakSet.UserClick();
    {
      Set_Pak_F_Form& f = *Set_Pak_F;
      f.CB_Tomo_Zai.UserSelect(0);
      f.CB_Tomo_Size.UserSelect(0);
      f.CB_FG_Zai.UserSelect(0);
      for (int16_t i = 0; i < 4; ++i) f.CB_FG_Size[i].UserSelect(0);
      Add_And_Close(f, "標準");
    }
    menu.CB_Sonota.UserClick();
    {
      Set_Sonota_F_Form& f = *Set_Sonota_F;
      const char* const values[] = {"1500", "100", "7.85", "0"};
      for (int16_t i = 0; i < 4; ++i) f.TB_Size[i].Type(values[i]);
      for (vb::ComboBox& box : f.CB_Size)
        if (box.ListCount() > 0) box.UserSelect(0);
      Add_And_Close(f, "標準");
    }
    menu.CB_Main.UserClick();
    {
      Set_Main_F_Form& f = *Set_Main_F;
      for (vb::ComboBox* box : {&f.CB_Ita_Thick, &f.CB_Kouhou, &f.CB_Ho, &f.CB_Angle, &f.CB_Haze}) box->UserSelect(0);
      Add_And_Close(f, "標準仕様");
    }
    menu.CB_Cancel.UserClick();
  }

  // 新規物件: the job form with its first choices, registered; the same job in either language. `bonded`
  // chooses the seventh plate material of the job form's list (ﾎﾞﾝﾃﾞ, "Bonding"), which the entry gives a
  // thickness of its own.
  static void First_Job(bool bonded = false) {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    for (vb::ComboBox* box : {&f.CB_Siyo[0], &f.CB_Siyo[1], &f.CB_AirType, &f.CB_Lib, &f.CB_Angle_Color, &f.CB_Tepp_Zai,
                              &f.CB_Angle_Zai, &f.CB_Pak, &f.CB_Syo_Zai, &f.CB_Siel_Zai})
      if (box->ListIndex < 0 && box->ListCount() > 0) box->UserSelect(0);
    if (bonded) {
      ASSERT_GT(f.CB_Tepp_Zai.ListCount(), 6);
      f.CB_Tepp_Zai.UserSelect(int16_t{6});
      if (UI_Language == "日本語") EXPECT_EQ(f.CB_Tepp_Zai.Text.get(), "ﾎﾞﾝﾃﾞ");
    }
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }

  // A CADEWA .PL2 file of the given members (header and value line each), chosen under CADEWA in the
  // CAD-link window; the reader's list window then opens with every member chosen.
  void Read_PL2(const std::vector<std::pair<Cadewa_Header, std::vector<std::string>>>& members) {
    std::string bytes = Cadewa_Head();
    for (const auto& [header, values] : members)
      bytes += Cadewa_Header_Line(header) + "\r\n" + Cadewa_Value_Line(values) + "\r\n";
    const std::filesystem::path file = home / "JOB.PL2";
    vb::WriteFileBytes(file, bytes);
    Start_F->CB_CADLink.UserClick();
    dialogs.AnswerOpenFile(file.string());
    dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");  // the reader took every member
    CADLink_SOFT_F->CB_Select.UserClick();
  }

  // 転送開始 of the list window. Returns the error list the run leaves (empty when it ended with its
  // message).
  std::vector<std::string> Transfer(bool expect_errors) {
    if (!expect_errors) dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
    CADLink_F->CB_Start.UserClick();
    EXPECT_EQ(CADLinkERR_F.IsLoaded(), expect_errors);
    return CADLinkERR_F.IsLoaded() ? CADLinkERR_F->L_CADLinkERR.Items() : std::vector<std::string>{};
  }
};

}  // namespace mrx6::testing
