/*
 * Drives the machine settings dialog through its controls as a user would, then checks the records
 * in memory and the bytes of the saved files. Each test starts from settings that were loaded and
 * saved once, so later byte differences come from the dialog alone. Open shows the one shared form
 * again, and a second opening within a test works on the same object. Answers for message boxes
 * are queued before the click that raises them. Several tests end with Cancel to separate what is
 * written at once from what waits for OK.
 */
#include "nest/shell/machine_setting_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class MachineSettingFormTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Must exist before MainSetting saves, because that save writes LaserSetting.dat as well.
    LaserSetting = std::make_unique<T_LaserSettingClass>();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->LoadFromFile();
    // Saving before the snapshots makes the baseline the program's own output, so a mere rewrite
    // of the files does not count as a change.
    MainSetting->SaveToFile();
    machine1_ = vb::ReadFileBytes(NestFolder / "MachinSetting01.ini");
    main_ = vb::ReadFileBytes(NestFolder / "MainSetting.ini");
    laser_ = vb::ReadFileBytes(NestFolder / "LaserSetting.dat");
  }
  Tfrm機械設定& Open() {
    // Loads the controls before the form is shown. Show returns here despite vbModal, and the
    // tests go on to use the open form.
    frm機械設定->FormShow();
    frm機械設定->Show(vb::vbModal);
    return *frm機械設定;
  }
  // The byte offsets where the saved file differs from `before`.
  static std::set<std::size_t> Differences(const std::string& before, const fs::path& file) {
    // A different length is reported as a failure, and the loop then covers only the common part,
    // so it never reads past the shorter text.
    const std::string after = vb::ReadFileBytes(file);
    EXPECT_EQ(after.size(), before.size());
    std::set<std::size_t> at;
    for (std::size_t i = 0; i < std::min(after.size(), before.size()); ++i) {
      if (after[i] != before[i]) at.insert(i);
    }
    return at;
  }
  // The user's edits of the tests below: table width 2400, 亜鉛 0.5 mm sheet width 3000, 縦だけ off, and
  // the 0.5 mm factor of row 1 of the SUS laser block 0.75.
  void Edit(Tfrm機械設定& f) {
    f.ActionButton[0]->UserClick();
    f.Edit_W.Type("2400");
    f.ActionButton[1]->UserClick();
    f.SheetRow[1].W->Text = "3000";
    f.ActionButton[8]->UserClick();
    f.CheckBox_縦だけネスティングも行う.UserClick();
    f.ActionButton[9]->UserClick();
    // Also changes the machine type, and does so before the laser page is used, because the laser
    // actions are visible for type 3 but not for every type.
    f.ComboBox_MachineTypeID.UserSelect(int16_t{3});
    f.ActionButton[17]->UserClick();
    f.ComboBox_レーザー材質.UserSelect(int16_t{1});
    f.NumEdit_L[1][1]->Type("0.75");
  }

  std::string machine1_, main_, laser_;
};

// Comparing whole files also catches a write to a field nobody edited. The width shows why two
// offsets are expected: 3600 is 0E10 in hex and 2400 is 0960, so both bytes of the 16-bit value
// differ.
TEST_F(MachineSettingFormTest, OkChangesExactlyTheEditedBytesAndCancelNone) {
  Tfrm機械設定& f = Open();
  Edit(f);
  f.Button_OK.UserClick();
  EXPECT_FALSE(f.Visible.get());
  MainSetting->SaveToFile();  // the normal close
  // 3600 -> 2400 at 3076 (both bytes), 3600 -> 3000 at entry [1][1] + 4 = 3412 (both bytes), the flag
  // 5628, and the machine type 1 -> 3 at 3086 (its low byte).
  EXPECT_EQ(Differences(machine1_, NestFolder / "MachinSetting01.ini"),
            (std::set<std::size_t>{3076, 3077, 3412, 3413, 3086, 5628}));
  // OK also writes the folder numbers to the main record, but they were not edited, so the file
  // stays the same.
  EXPECT_TRUE(Differences(main_, NestFolder / "MainSetting.ini").empty());
  // SUS is block 1; its row 1 (0-based 0) factor of thickness 1 lies at 2 + 576 + 8: 0.1 -> 0.75.
  std::set<std::size_t> laser_bytes = Differences(laser_, NestFolder / "LaserSetting.dat");
  // Stops the test here if nothing changed, since begin and rbegin of an empty set must not be
  // dereferenced.
  ASSERT_FALSE(laser_bytes.empty());
  // The factor is an 8-byte double at 586 to 593. The check is a range because bytes can coincide:
  // 0.1 and 0.75 both have 3F as their top byte, so offset 593 does not differ.
  EXPECT_GE(*laser_bytes.begin(), 586u);
  EXPECT_LT(*laser_bytes.rbegin(), 594u);
  EXPECT_DOUBLE_EQ(LaserSetting->Record().Double(586), 0.75);
  // The newest message is at the front, which is why the same expression yields the Cancel entry
  // further down.
  EXPECT_EQ(MessageLog.front().Caption, "機械設定 -> OK");

  // The same edits cancelled leave every file as the OK left it.
  machine1_ = vb::ReadFileBytes(NestFolder / "MachinSetting01.ini");
  laser_ = vb::ReadFileBytes(NestFolder / "LaserSetting.dat");
  Tfrm機械設定& g = Open();
  // Touches the machine record, a sheet row and the laser table, so a leak from any of the three
  // working copies would show in the files.
  g.ActionButton[0]->UserClick();
  g.Edit_W.Type("1200");
  g.ActionButton[1]->UserClick();
  g.SheetRow[1].W->Text = "1000";
  g.ActionButton[17]->UserClick();
  g.NumEdit_L[1][1]->Type("9");
  g.Button_Cansel.UserClick();
  MainSetting->SaveToFile();
  EXPECT_TRUE(Differences(machine1_, NestFolder / "MachinSetting01.ini").empty());
  EXPECT_TRUE(Differences(laser_, NestFolder / "LaserSetting.dat").empty());
  EXPECT_EQ(MessageLog.front().Caption, "機械設定 -> キャンセル");
}

TEST_F(MachineSettingFormTest, TheMachineChoiceIsAtOnceAndCancelKeepsIt) {
  Tfrm機械設定& f = Open();
  f.ComboBox_MachineName.UserSelect("05");
  // Compares addresses, not contents: the pointer itself must have moved to machine 5 before any
  // button is pressed.
  EXPECT_EQ(CurrentMachineSetting, &MainSetting->GetMachine(5));
  f.Button_Cansel.UserClick();
  EXPECT_EQ(MainSetting->Record().U16(main_offset::CurrentMachine), 5);
  EXPECT_EQ(CurrentMachineSetting, &MainSetting->GetMachine(5));
}

TEST_F(MachineSettingFormTest, FolderNumbersAreCheckedAndStoredLowestFirst) {
  Tfrm機械設定& f = Open();
  f.ActionButton[10]->UserClick();
  // Both numbers are within the range, so no message is expected and only their order is
  // corrected.
  f.Edit_NCDataFolderNoStart.Text = "900";
  f.Edit_NCDataFolderNoEnd.Text = "100";
  f.Edit_NCDataFolderNo.Text = "";
  f.Button_OK.UserClick();
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NCDataFolderNoStart), 100);
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NCDataFolderNoEnd), 900);
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NewNCDataFolderNo), 0);

  // An emptied highest number is 0: told with word 137, replaced by 988, and OK goes on with it.
  Tfrm機械設定& g = Open();
  g.Edit_NCDataFolderNoEnd.Text = "";
  g.Edit_NCDataFolderNoStart.Text = "989";
  dialogs.Answer(vb::vbOK, "フォルダ番号は０以上９８８以下でなければならない。");
  dialogs.Answer(vb::vbOK, "フォルダ番号は０以上９８８以下でなければならない。");
  // Both boxes are wrong, the end as 0 and the start as 989, so the message comes twice, once for
  // each queued answer.
  g.Button_OK.UserClick();
  EXPECT_EQ(g.Edit_NCDataFolderNoEnd.Text.get(), "988");
  EXPECT_EQ(g.Edit_NCDataFolderNoStart.Text.get(), "1");
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NCDataFolderNoStart), 1);
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NCDataFolderNoEnd), 988);
}

TEST_F(MachineSettingFormTest, SheetRowsKeepTheirMaterialsEditsAndAnEmptyBoxIsZero) {
  Tfrm機械設定& f = Open();
  f.ActionButton[1]->UserClick();  // 亜鉛: 3600 x 1830, speeds 14, 12, 10 ...
  EXPECT_EQ(f.Edit_MaterialName.Text.get(), "亜鉛");
  f.SheetRow[1].W->Text = "2000";
  f.SheetRow[1].H->Text = "";
  f.SheetRow[1].LastCut->Value = vb::vbUnchecked;
  // Row 1 now holds a width of 2000, an empty height and an unchecked flag, and the loop expects
  // exactly these in the other rows.
  f.Button_05以下を同じにする.UserClick();
  for (int r = 2; r <= 8; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(f.SheetRow[r].W->Text.get(), "2000");
    EXPECT_EQ(f.SheetRow[r].H->Text.get(), "");
    EXPECT_EQ(f.SheetRow[r].LastCut->Value.get(), vb::vbUnchecked);
  }
  EXPECT_EQ(f.SheetRow[2].CutSpeed->Text.get(), "12");
  EXPECT_EQ(f.SheetRow[8].CutSpeed->Text.get(), "3");
  f.ActionButton[2]->UserClick();  // SUS
  EXPECT_EQ(f.SheetRow[1].W->Text.get(), "2400");
  // Switching to SUS has stored the 亜鉛 rows in the working machine, while the current machine
  // still has 3600. Thickness 3 was changed only through the copy button.
  EXPECT_EQ(MainSetting->GetWorkMachine().GetSheet(1, 3).Width, 2000);
  EXPECT_EQ(CurrentMachineSetting->GetSheet(1, 3).Width, 3600);
  f.Button_OK.UserClick();
  // Thickness 5 never had a direct edit, so its values prove that copied rows reach the current
  // machine too, with the speed of 6 left as it was.
  const SheetEntry e = CurrentMachineSetting->GetSheet(1, 5);
  EXPECT_EQ(e.Width, 2000);
  EXPECT_EQ(e.Height, 0);
  EXPECT_EQ(e.CutSpeed, 6);
  EXPECT_EQ(e.LastCut, 0);
}

TEST_F(MachineSettingFormTest, LaserActionsAndPrintOptionsFollowTheirControls) {
  // Set before Open, because the dialog works on a copy taken from the current machine.
  CurrentMachineSetting->Record().SetU16(machine_offset::MachineType, 3);
  Tfrm機械設定& f = Open();
  EXPECT_TRUE(f.ActionButton[17]->Visible.get());
  EXPECT_TRUE(f.ActionButton[18]->Visible.get());
  f.ActionButton[9]->UserClick();
  f.ComboBox_MachineTypeID.UserSelect("DXF");
  EXPECT_FALSE(f.ActionButton[17]->Visible.get());
  EXPECT_FALSE(f.ActionButton[18]->Visible.get());

  f.ActionButton[14]->UserClick();
  EXPECT_TRUE(f.RadioButton_NC図形シート_印刷方向縦.Value.get());
  EXPECT_TRUE(f.RadioButton_NC図形シート_印刷方法_リスト共.Value.get());
  // Set in code rather than clicked; the linked print method must follow either way.
  f.CheckBox_NC図形シート_印刷２シート.Value = vb::vbChecked;
  EXPECT_TRUE(f.RadioButton_NC図形シート_印刷方法_リスト別.Value.get());
  EXPECT_FALSE(f.RadioButton_NC図形シート_印刷方法_リスト共.Enabled.get());
  f.RadioButton_NC図形シート_印刷方向横.UserClick();
  EXPECT_FALSE(f.CheckBox_NC図形シート_印刷２シート.Enabled.get());
  EXPECT_EQ(f.CheckBox_NC図形シート_印刷２シート.Value.get(), vb::vbUnchecked);
  EXPECT_TRUE(f.RadioButton_NC図形シート_印刷方法_リスト共.Enabled.get());

  f.ActionButton[8]->UserClick();
  EXPECT_TRUE(f.GroupBox_抱き合わせ形状.Visible.get());
  // The box starts checked, as the visible group shows, so one click turns it off.
  f.CheckBox_抱き合わせ_使用する.UserClick();
  EXPECT_FALSE(f.GroupBox_抱き合わせ形状.Visible.get());
}

TEST_F(MachineSettingFormTest, DeletingTheNumberedFolderUsesTheStoredNCFolderAndNamesItInFull) {
  const fs::path stored = home / "NCOut";
  CurrentMachineSetting->SetNCDataFolderName(stored.string());
  fs::create_directories(stored / "3");
  vb::WriteFileBytes(stored / "3" / "A.nc", "x");
  fs::create_directories(home / "Typed" / "3");
  vb::WriteFileBytes(home / "Typed" / "3" / "B.nc", "y");

  Tfrm機械設定& f = Open();
  f.ActionButton[10]->UserClick();
  f.ComboBox_NCDataFolderNo.UserSelect("3");
  f.ButtonedEdit_NCDataFolderName.Text = (home / "Typed").string();  // typed, not stored
  dialogs.Answer(vb::vbOK);  // フォルダーを削除します。よろしいですか？
  dialogs.Answer(vb::vbOK);  // フォルダーを削除しました。
  f.Button_上記フォルダー内のデータの削除.UserClick();
  EXPECT_EQ(dialogs.Transcript().at(0).prompt, "フォルダーを削除します。よろしいですか？ ( " + (stored / "3").string() + " )");
  EXPECT_FALSE(fs::exists(stored / "3"));
  EXPECT_TRUE(fs::exists(home / "Typed" / "3" / "B.nc"));

  // A machine without a stored folder deletes nothing (its folder would read as the program folder).
  CurrentMachineSetting->SetNCDataFolderName("");
  fs::create_directories(AppFolder / "5");
  vb::WriteFileBytes(AppFolder / "5" / "C.nc", "z");
  f.ComboBox_NCDataFolderNo.UserSelect("5");
  dialogs.Answer(vb::vbOK);
  f.Button_上記フォルダー内のデータの削除.UserClick();
  // The stored name was cleared while the form was open, so the button has to read the current
  // machine at the moment of the click. The message must begin with this word.
  EXPECT_EQ(dialogs.Transcript().back().prompt.find("NCデータフォルダー"), 0u);
  EXPECT_TRUE(fs::exists(AppFolder / "5" / "C.nc"));
  f.Button_Cansel.UserClick();
}

TEST_F(MachineSettingFormTest, TheOldNumberingResetClearsTheCountersAtOnce) {
  // Within a sheet entry, offset 18 is the old numbering's counter and offset 14 the new one's.
  // Both get a value so the test can tell which of them was cleared.
  CurrentMachineSetting->Record().SetU16(SheetEntryOffset(2, 4) + 18, 17);
  CurrentMachineSetting->Record().SetU16(SheetEntryOffset(2, 4) + 14, 9);
  CurrentMachineSetting->Record().SetU16(machine_offset::MachineNCNumber, 44);
  Tfrm機械設定& f = Open();
  f.ActionButton[10]->UserClick();
  dialogs.Answer(vb::vbOK, "NCデータ番号をリセットしてもいいですか？");
  dialogs.Answer(vb::vbOK, "NCデータ番号をリセットしました。");
  f.Button_旧NC_NCデータ番号のリセット.UserClick();
  // Leaving with Cancel proves that the reset did not wait for OK.
  f.Button_Cansel.UserClick();
  EXPECT_EQ(CurrentMachineSetting->GetSheet(2, 4).OldNCNumber, 0);
  EXPECT_EQ(CurrentMachineSetting->Record().U16(machine_offset::MachineNCNumber), 0);
  EXPECT_EQ(CurrentMachineSetting->GetSheet(2, 4).NCNumber, 9);  // the new numbering's counter waits for OK
}

// The limits are checked by a helper shared from the test fixture, which is handed the open form.
TEST_F(MachineSettingFormTest, TheDialogRefusesASizeBelow778By701) { testing::ExpectSettingsDialogSizeRule(Open()); }

}  // namespace
}  // namespace nest
