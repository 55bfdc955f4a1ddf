#include "mrx6/cadlink/cadlink_soft_f.h"

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadewa_test_lines.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/cadlink_install.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using namespace testing;

class CADLinkSoftTest : public CADLinkTest {
 protected:
  // The program's hooks of the source window, observed: each hand-over to the list of the members read
  // is counted, then runs.
  void Observe_Listing(int& listed) {
    // The program's hooks must be in place first, or there would be no real function to wrap.
    CADLink_Install();
    // The old hook is copied into the lambda before the assignment replaces it; calling it through
    // CADLink_Hooks instead would recurse without end. The counter is held by reference and must
    // outlive the hook's use.
    CADLink_Hooks.SelectList_Make = [&listed, real = CADLink_Hooks.SelectList_Make] {
      ++listed;
      real();
    };
  }
  // Searches from the newest entry back, since the cancel message is recorded after the file
  // dialog it belongs to.
  const vb::ScriptedDialogHost::Shown& Last_File_Dialog() {
    for (auto it = dialogs.Transcript().rbegin(); it != dialogs.Transcript().rend(); ++it)
      if (it->kind == vb::ScriptedDialogHost::Kind::OpenFile) return *it;
    throw std::runtime_error("no file dialog");
  }
};

TEST_F(CADLinkSoftTest, the_window_as_designed) {
  CADLink_SOFT_F->Show();
  EXPECT_EQ(CADLink_SOFT_F->Caption.get(), "CADリンクファイル選択");
  EXPECT_EQ(CADLink_SOFT_F->Label1[4].Caption.get(), "CADLinkするソフトメーカー選択");
  EXPECT_EQ(CADLink_SOFT_F->Label1[2].Caption.get(), "　 パソコンへ直接保存してご使用ください。");
  EXPECT_EQ(CADLink_SOFT_F->CB_Power_SP.Caption.get(), "POWER_SP");
  EXPECT_EQ(CADLink_SOFT_F->CB_Exit.Caption.get(), "ｷｬﾝｾﾙ");
}

// Three cancels in one loaded window take CAD設定4 through 0, 1 and 2. The initial folder is empty
// for the first dialog and the program folder from the second.
TEST_F(CADLinkSoftTest, a_cancelled_choice_says_so_and_the_next_dialog_opens_in_the_program_folder) {
  Lang_Init();  // the message is the catalogue's, in the language the start-up chooses
  CADLink_SOFT_F->Show();
  dialogs.AnswerOpenFile(std::nullopt);
  dialogs.Answer(vb::vbOK, "ファイルが選択されていません", "選択エラー");
  CADLink_SOFT_F->CB_Select.UserClick();
  EXPECT_EQ(Last_File_Dialog().request.filter, "ﾃﾞｰﾀﾌｧｲﾙ (*.PL3)|*.PL3|ﾃﾞｰﾀﾌｧｲﾙ (*.PL2)|*.PL2");
  EXPECT_EQ(Last_File_Dialog().request.initial_folder, "");
  EXPECT_TRUE(CADLink_SOFT_F.IsLoaded());
  CADLink_Settings.CAD設定4 = 1;
  dialogs.AnswerOpenFile(std::nullopt);
  dialogs.Answer(vb::vbOK, "ファイルが選択されていません", "選択エラー");
  CADLink_SOFT_F->CB_Select.UserClick();
  EXPECT_EQ(Last_File_Dialog().request.filter, "ﾃﾞｰﾀﾌｧｲﾙ (*.PL2)|*.PL2|ﾃﾞｰﾀﾌｧｲﾙ (*.PL3)|*.PL3");
  EXPECT_EQ(Last_File_Dialog().request.initial_folder, home_.string());
  CADLink_Settings.CAD設定4 = 2;
  dialogs.AnswerOpenFile(std::nullopt);
  dialogs.Answer(vb::vbOK, "ファイルが選択されていません", "選択エラー");
  CADLink_SOFT_F->CB_Select.UserClick();
  EXPECT_EQ(Last_File_Dialog().request.filter, "");
}

TEST_F(CADLinkSoftTest, a_CADEWA_run_from_the_window_ends_in_its_message_and_hands_over_to_the_list) {
  int listed = 0;
  Observe_Listing(listed);
  const std::filesystem::path file = home_ / "JOB.pl3";
  vb::WriteFileBytes(file, Cadewa_Head() + Cadewa_Header_Line({"140101", "1", "SA", "1"}) + "\r\n" +
                               Cadewa_Value_Line({"400", "300", "400", "300", "1000"}) + "\r\n" +
                               Cadewa_Opening_Line({}) + "\r\n" + Cadewa_Opening_Line({}) + "\r\n");
  // A value other than 0, so that the check after Show proves that loading the window cleared it.
  KeitouNo_Warned = -1;
  CADLink_SOFT_F->Show();
  EXPECT_EQ(KeitouNo_Warned, 0);
  dialogs.AnswerOpenFile(file.string());
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  CADLink_SOFT_F->CB_Select.UserClick();
  // The extension is compared in lower case because the file was written as "JOB.pl3" and the
  // window does not change the case.
  EXPECT_EQ(CADLink_FileExt, "pl3");
  EXPECT_EQ(CADLink_FileTitle, "JOB.pl3");
  EXPECT_EQ(CADLink_FileName, file.string());
  EXPECT_EQ(LinkRows().size(), 1u);
  EXPECT_EQ(listed, 1);
  EXPECT_FALSE(CADLink_SOFT_F.IsLoaded());
}

TEST_F(CADLinkSoftTest, the_error_list_window_keeps_the_source_window_open) {
  int listed = 0;
  CADLink_Hooks.SelectList_Make = [&] { ++listed; };
  // Forces the answer After_Reader gets, so the outcome does not depend on a real error window.
  CADLink_Hooks.ErrList_Visible = [] { return true; };
  const std::filesystem::path file = home_ / "T.PL2";
  vb::WriteFileBytes(file, Cadewa_Head() + Cadewa_Header_Line({"91001", "1", "T", "1"}) + "\r\n" +
                               Cadewa_Value_Line({"400", "300", "400", "300", "200", "250"}) + "\r\n");
  CADLink_SOFT_F->Show();
  dialogs.AnswerOpenFile(file.string());
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  CADLink_SOFT_F->CB_Select.UserClick();
  // The reader left one error text, yet it is the hook's answer, not this count, that holds back
  // the list and keeps the window loaded.
  EXPECT_EQ(CADLink_ErrList.size(), 1u);
  EXPECT_EQ(listed, 0);
  EXPECT_TRUE(CADLink_SOFT_F.IsLoaded());
}

TEST_F(CADLinkSoftTest, POWER_SP_with_the_usual_setting_lists_at_once) {
  int listed = 0;
  Observe_Listing(listed);
  CADLink_SOFT_F->Show();
  CADLink_SOFT_F->CB_Power_SP.UserClick();
  EXPECT_EQ(listed, 1);
  // An empty transcript shows that neither a file dialog nor a message came up on the way to the
  // list.
  EXPECT_TRUE(dialogs.Transcript().empty());
}

}  // namespace
}  // namespace mrx6
