#include "mrx6/handover/select_nest_f.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/program/transfer_form_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

using testing::Blanks;

TEST(SelectNestRowText, FieldsAreCutAndPaddedByCp932Bytes) {
  struct Case {
    const char* why;
    Nest_Row_Fields row;
    std::string expected;
  };
  const std::string date = "2024-05-06 07:08:09";
  const Case cases[] = {
      // Item number 1 of 5 characters: a 30-byte field; "定尺" is 4 bytes, "ｶﾞﾙﾊﾞ" 5 (five half-width characters).
      {"short item number",
       {"SA-01", "12", "定尺", "ｶﾞﾙﾊﾞ", "0.5", 1000, 12.5, 2, date},
       "  SA-01" + Blanks(25) + "\t    12" + Blanks(4) + "\t  定尺" + Blanks(26) + "\t  ｶﾞﾙﾊﾞ" + Blanks(5) +
           "\t  0.5" + Blanks(3) + "\t  1000" + Blanks(2) + "\t 12.5" + Blanks(2) + "\t  2" + Blanks(3) +
           "\t  " + date + " "},
      // Six characters: a 20-byte field. A full-width name longer than 30 bytes is cut at 30 (15
      // characters), and a size of 7 digits at 6.
      {"long item number, long shape",
       {"SA-001", "1", "ｴﾙﾎﾞ角角角角角角角角角角角角角角角", "亜鉛鉄板材料", "1.6", 1234567, 0, 10, date},
       "  SA-001" + Blanks(14) + "\t    1" + Blanks(5) + "\t  ｴﾙﾎﾞ角角角角角角角角角角角角角" + "\t  亜鉛鉄板材" +
           "\t  1.6" + Blanks(3) + "\t  123456" + "\t 0" + Blanks(5) + "\t  10" + Blanks(2) + "\t  " + date + " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(SelectNest_Row_Text(c.row), c.expected);
  }
}

TEST(SelectNestRowText, ThicknessNamesPickTheirBoxes) {
  const std::pair<const char*, int16_t> cases[] = {{"0.5", 0}, {"0.6", 1}, {"0.8", 2}, {"1.0", 3}, {"1.2", 4},
                                                   {"1.5", 5}, {"1.6", 6}, {"2.3", 7}, {"3.2", -1}, {"なし", -1}};
  for (auto [name, box] : cases) EXPECT_EQ(Ita_Box_Of(name), box) << name;
}

class SelectNestTest : public testing::TransferFormTest {
 protected:
  // Settings a shop stored before in 設定_NEST (`columns` the SET list), read as the program reads them.
  static void Stored_Settings(const std::string& columns) {
    Tenkai_Con.Execute("UPDATE 設定_NEST SET " + columns);
    TenkaiSet_Nest("LOAD");
  }
  SelectNest_F_Form& Form() { return *SelectNest_F; }
  // The main menu's プラズマ転送, as the user presses it.
  void Open() { Start_F->CB_Purazuma.UserClick(); }
  bool Nothing_Written() {
    return !fs::exists(home / "展開Path.dat") && !fs::exists(home / "NESTData") && developed.empty() &&
           !Flag(ids[0]) && !Flag(ids[1]) && !Flag(ids[2]);
  }
};

// A round cut plate is listed by its R1 alone; with standard lengths not sent, the 定尺 rows are left off.
// The plate SA 4, R1 450, is entered on the cut-plate palette beside the three straight ducts.
TEST_F(SelectNestTest, ARoundPlateShowsItsR1AndUnsentStandardLengthsAreLeftOff) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& entry = *Input_F_E;
  entry.CBb_KiriIta.UserClick();
  entry.CBs_KiriIta_Kaku[1].UserClick();
  ASSERT_EQ(Shape_Name, "切板_丸");
  Item_Number("SA", "4");
  Sizes_Typed({{"R1", "450"}});
  entry.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  const double plate = Registered();
  entry.CB_Cancel.UserClick();
  Stored_Settings("定尺外しフラグ = '2'");  // standard lengths not sent
  Open();
  SelectNest_F_Form& f = Form();
  ASSERT_EQ(f.List_Data.ListCount(), 1);
  EXPECT_EQ(Nest_Item_List[0].Key, plate);
  const std::string row = f.List_Data.List(0);
  EXPECT_NE(row.find("\t  450"), std::string::npos) << row;
  EXPECT_EQ(row.find("500"), std::string::npos) << row;
  EXPECT_EQ(row.find("300"), std::string::npos) << row;
}

TEST_F(SelectNestTest, TheMenuOpensTheFirstThicknessGroupThatHasItems) {
  // SA 1 and SA 2 1.5t, SA 3 1.6t: nothing in groups 0 and 1.
  Set(ids[0], "板厚ＩＤ1", 6);
  Set(ids[1], "板厚ＩＤ1", 6);
  Set(ids[2], "板厚ＩＤ1", 7);
  Open();
  SelectNest_F_Form& f = Form();
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(ItaBun_Group, 2);
  EXPECT_EQ(f.List_Data.ListCount(), 3);
  EXPECT_EQ(f.CB_ItaBun[2].BackColor.get(), vb::vbRed);
  EXPECT_EQ(f.CB_ItaBun[0].BackColor.get(), vb::vbGreen);
  EXPECT_EQ(f.CB_ItaBun[1].BackColor.get(), vb::vbGreen);
  EXPECT_TRUE(f.F_Ita[2].Visible);
  EXPECT_FALSE(f.F_Ita[0].Visible);
  // Every row starts selected: 2 + 3 + 4 pieces.
  EXPECT_EQ(f.List_Data.SelCount(), 3);
  EXPECT_EQ(f.L_Num.Caption.get(), "9");
  EXPECT_EQ(Nest_Item_Last, 2);
  EXPECT_EQ(Nest_Item_LastKaku, 2);
  EXPECT_EQ(Nest_Item_List[1].Key, ids[1]);
  EXPECT_EQ(Nest_Item_List[2].Thickness, "1.6");

  // With 1.6t unticked, OFF clears the rows of the ticked thicknesses only.
  f.CK_Ita1[6].Value = vb::vbUnchecked;
  f.CB_CKOnOFF[1].UserClick();
  EXPECT_FALSE(f.List_Data.Selected(0));
  EXPECT_FALSE(f.List_Data.Selected(1));
  EXPECT_TRUE(f.List_Data.Selected(2));
  EXPECT_EQ(f.L_Num.Caption.get(), "4");
}

TEST_F(SelectNestTest, RowsShowTheItemAndOnlyUntransferredDevelopableOnes) {
  Set(ids[1], "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ", true);  // transferred already
  Set(ids[2], "関連No", 5);              // part of another item
  Open();
  SelectNest_F_Form& f = Form();
  ASSERT_EQ(f.List_Data.ListCount(), 1);
  // The item's plate material as the new job gives it, 亜鉛 (the first of the job's plate materials),
  // is 4 bytes in CP932: 6 blanks fill its 10-byte field.
  EXPECT_EQ(f.List_Data.List(0), "  SA" + Blanks(28) + "\t    1" + Blanks(5) + "\t  定尺" + Blanks(26) + "\t  亜鉛" +
                                     Blanks(6) + "\t  0.5" + Blanks(3) + "\t  500" + Blanks(3) + "\t 300" + Blanks(3) +
                                     "\t  2" + Blanks(3) + "\t  2024-05-06 07:08:09 ");

  // A shape that cannot be developed is never listed.
  Data_Con.Execute("UPDATE [Spec_形状名（角）] SET 展開ﾌﾗｸﾞ = 0 WHERE 形状名 = '定尺'");
  f.CB_ItaBun[0].UserClick();
  EXPECT_EQ(f.List_Data.ListCount(), 0);
}

TEST_F(SelectNestTest, StandardLengthsFollowTheTransferOption) {
  Stored_Settings("定尺外しフラグ = '2'");  // standard lengths not sent
  Open();
  SelectNest_F_Form& f = Form();
  EXPECT_EQ(f.List_Data.ListCount(), 0);  // all three are 定尺
  EXPECT_TRUE(f.OB_Teisyaku_Send[1].Value);
  f.OB_Teisyaku_Send[0].UserClick();
  EXPECT_EQ(Teisyaku_Send, "1");
  EXPECT_EQ(f.List_Data.ListCount(), 3);
}

TEST_F(SelectNestTest, EachRefusalStopsBeforeAnythingIsWritten) {
  Open();
  SelectNest_F_Form& f = Form();

  // Nothing selected.
  f.CB_CKOnOFF[1].UserClick();
  dialogs.Answer(vb::vbOK, "データ選択がないため転送できません", "選択エラー");
  f.CB_Send.UserClick();
  EXPECT_TRUE(Nothing_Written());

  // 9 pieces against a limit of 8 in the 0.5t group, typed and saved with 修正: the message names the limit.
  f.CB_CKOnOFF[0].UserClick();
  f.TB_Limitt[0].Text = "8";
  f.CB_Limitt_Save.UserClick();
  dialogs.Answer(vb::vbOK, "転送規定本数 8 本を超えるため転送できません", "選択エラー");
  f.CB_Send.UserClick();
  EXPECT_TRUE(Nothing_Written());
  f.TB_Limitt[0].Text = "9";  // 9 pieces do not exceed 9
  f.CB_Limitt_Save.UserClick();

  // Save-folder names that are not a plain name.
  for (const char* bad : {"../x", "a/b", "..", "C:", "x\ty"}) {
    SCOPED_TRACE(bad);
    f.TB_SavePath.Text = bad;
    dialogs.Answer(vb::vbOK, "保存先に異常があり転送できません", "選択エラー");
    f.CB_Send.UserClick();
    EXPECT_TRUE(Nothing_Written());
  }

  // A folder of that name exists and the user keeps it: 13, No, 14, then 11.
  fs::create_directories(home / "TenkaiData" / "物件A");
  f.TB_SavePath.Text = "物件A";
  dialogs.Answer(vb::vbNo, "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "ﾃﾞｰﾀ確認");
  dialogs.Answer(vb::vbOK, "保存先を設定できていません。もう一度保存先を設定してください。", "確認");
  dialogs.Answer(vb::vbOK, "保存先に異常があり転送できません", "選択エラー");
  f.CB_Send.UserClick();
  EXPECT_TRUE(Nothing_Written());
  EXPECT_EQ(Started_With("ruza", std::chrono::milliseconds(200)), "not started");
}

TEST_F(SelectNestTest, AnEmptyListIsRefusedOrOpensRuzaAloneByMode) {
  for (double id : ids) Set(id, "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ", true);
  Open();
  SelectNest_F_Form& f = Form();
  ASSERT_EQ(f.List_Data.ListCount(), 0);
  EXPECT_EQ(ItaBun_Group, 0);  // the empty first group

  dialogs.Answer(vb::vbOK, "物件がないため転送できません", "選択エラー");
  f.CB_Send.UserClick();
  dialogs.Answer(vb::vbOK, "物件がないため転送できません", "選択エラー");
  f.CB_TW_CAD.UserClick();

  // 材質NEST: the user may open Ruza without a hand-over folder; Cancel does nothing.
  f.CB_DXFVer.UserClick();
  EXPECT_EQ(Nest_Mode, 10);
  EXPECT_EQ(f.CB_DXFVer.Caption.get(), "材質NEST");
  dialogs.Answer(vb::vbCancel, "NESTのみ開きますか？", "選択エラー");
  f.CB_Send.UserClick();
  EXPECT_FALSE(fs::exists(home / "NestPath.dat"));
  vb::WriteFileBytes(home / "NestPath.dat", "old");
  dialogs.Answer(vb::vbOK, "NESTのみ開きますか？", "選択エラー");
  f.CB_Send.UserClick();
  EXPECT_EQ(vb::ReadFileBytes(home / "NestPath.dat"), "");
  EXPECT_EQ(Started_With("ruza"), "再起動\n");
}

TEST_F(SelectNestTest, NestingHandsOverFlagsAndStartsRuzaWithMrx6sArguments) {
  Mrx6_Args = {"/X", "a b"};
  Open();
  SelectNest_F_Form& f = Form();
  f.List_Data.SetSelected(1, false);  // SA 2 stays behind
  f.CK_CSV.Value = vb::vbChecked;
  f.TB_SavePath.Text = "物件A";
  f.CB_Send.UserClick();

  EXPECT_EQ(developed, (std::vector<std::string>{"1", "3"}));
  EXPECT_TRUE(Flag(ids[0]));
  EXPECT_FALSE(Flag(ids[1]));
  EXPECT_TRUE(Flag(ids[2]));
  const fs::path work = home / "TenkaiData" / "物件A";
  EXPECT_EQ(Nest_Folder, work.string());
  EXPECT_EQ(vb::ReadFileBytes(home / "展開Path.dat"), vb::ToCP932(work.string()));
  EXPECT_EQ(vb::ReadFileBytes(home / "NESTData" / "FolderNo.dat"), std::string("\x01\x00", 2));
  EXPECT_EQ(vb::ReadFileBytes(home / "NESTData" / "1" / "展開Path.dat"), vb::ToCP932(work.string()));
  EXPECT_EQ(Started_With("ruza"), "/X\na b\n/CSV\n");
  // The list now holds the one item left.
  ASSERT_EQ(f.List_Data.ListCount(), 1);
  EXPECT_EQ(Nest_Item_List[0].Key, ids[1]);
  EXPECT_EQ(f.L_Num.Caption.get(), "3");
}

TEST_F(SelectNestTest, AHandOverWhoseFilesDidNotArriveFlagsNothingAndStartsNoRuza) {
  NestData_Copy_Check = [](const fs::path& source, const fs::path&) {
    if (source.filename() == "ﾏｰｷﾝｸﾞ.dat") throw vb::FileError("Cannot copy", source);
  };
  Open();
  dialogs.Answer(vb::vbOK, std::nullopt, "転送エラー");
  Form().CB_Send.UserClick();
  for (double id : ids) EXPECT_FALSE(Flag(id));
  EXPECT_EQ(Form().List_Data.ListCount(), 3);
  EXPECT_EQ(Started_With("ruza", std::chrono::milliseconds(300)), "not started");
}

TEST_F(SelectNestTest, ARuzaThatCannotStartIsToldAndLeavesNoItemFlagged) {
  fs::remove(home / "bin" / "ruza");  // in none of the places the suite's programs are looked for
  Open();
  const std::size_t before = dialogs.Transcript().size();
  dialogs.Answer(vb::vbOK, std::nullopt, "起動エラー");
  Form().CB_Send.UserClick();
  EXPECT_EQ(developed.size(), 3u);
  ASSERT_EQ(dialogs.Transcript().size(), before + 1);  // that one message alone
  const std::string told = dialogs.Transcript().back().prompt;
  EXPECT_EQ(told.rfind("ruza を起動できません。", 0), 0u) << told;
  EXPECT_NE(told.find("Cannot find the program ruza"), std::string::npos) << told;
  for (double id : ids) EXPECT_FALSE(Flag(id));
  // The items are offered again; the next transfer hands them over in a folder of its own.
  EXPECT_EQ(Form().List_Data.ListCount(), 3);
  EXPECT_EQ(vb::ReadFileBytes(home / "NESTData" / "FolderNo.dat"), std::string("\x01\x00", 2));
  Stand_In("ruza");
  Form().CB_Send.UserClick();
  EXPECT_EQ(Started_With("ruza"), "\n");
  for (double id : ids) EXPECT_TRUE(Flag(id));
  EXPECT_EQ(vb::ReadFileBytes(home / "NESTData" / "FolderNo.dat"), std::string("\x02\x00", 2));
}

// On an English desktop the program's own message about a program it cannot start is in English too.
class EnglishSelectNestTest : public SelectNestTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "en", 1);
    SelectNestTest::SetUp();
  }
  void TearDown() override {
    SelectNestTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
  }
};

TEST_F(EnglishSelectNestTest, ARuzaThatCannotStartIsToldInEnglish) {
  ASSERT_EQ(UI_Language, "英語");
  fs::remove(home / "bin" / "ruza");
  Open();
  dialogs.Answer(vb::vbOK, std::nullopt, "Start error");
  Form().CB_Send.UserClick();
  const std::string told = dialogs.Transcript().back().prompt;
  EXPECT_EQ(told.rfind("ruza cannot be started.\r", 0), 0u) << told;
  EXPECT_NE(told.find("Cannot find the program ruza"), std::string::npos) << told;
  for (double id : ids) EXPECT_FALSE(Flag(id));
}

TEST_F(SelectNestTest, TheCadTransferHasNoLimitAndStartsTheCadProgram) {
  Open();
  Form().TB_Limitt[0].Text = "1";
  Form().CB_Limitt_Save.UserClick();
  Form().CB_TW_CAD.UserClick();
  EXPECT_EQ(developed.size(), 3u);
  for (double id : ids) EXPECT_TRUE(Flag(id));
  EXPECT_FALSE(fs::exists(home / "NESTData"));  // no hand-over folder
  EXPECT_TRUE(fs::exists(home / "ﾏｰｷﾝｸﾞ.dat"));  // the development files in the work folder
  EXPECT_EQ(Started_With("TW_CAD"), "\n");    // no arguments: printf prints one empty line

  // Not installed, the program cannot be started, and the user is told so.
  for (double id : ids) Set(id, "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ", false);
  fs::remove(home / "bin" / "TW_CAD");
  Form().Nest_List_Select(0);
  dialogs.Answer(vb::vbOK, std::nullopt, "起動エラー");
  Form().CB_TW_CAD.UserClick();
  // Developed but not started: no item stays flagged, and the list offers them again.
  EXPECT_EQ(developed.size(), 6u);
  for (double id : ids) EXPECT_FALSE(Flag(id));
  EXPECT_EQ(Form().List_Data.ListCount(), 3);
}

TEST_F(SelectNestTest, SettingsAreShownAndSavedAsTheUserChangesThem) {
  // A limit of 40 for the second group, the newest control panel (制御盤種類 1: the normal mode, panel kind
  // 1) and the CSV output with standard lengths sent (定尺外しフラグ 1 + 10 × 1).
  Stored_Settings("NEST転送制限2 = 40, 制御盤種類 = 1, 定尺外しフラグ = '11'");
  Open();
  SelectNest_F_Form& f = Form();
  EXPECT_EQ(f.TB_Limitt[1].Text.get(), "40");
  EXPECT_EQ(f.CB_NestVer.Caption.get(), "最新制御盤");
  EXPECT_EQ(f.CB_DXFVer.Caption.get(), "通常NEST");
  EXPECT_EQ(f.CK_CSV.Value.get(), vb::vbChecked);

  // 修正: each limit rounded half to even.
  f.TB_Limitt[0].Text = "12.5";
  f.TB_Limitt[1].Text = "13.5";
  f.TB_Limitt[2].Text = "7";
  f.CB_Limitt_Save.UserClick();
  auto stored = [](const char* column) {
    return Tenkai_Con.Scalar(std::string("SELECT [") + column + "] FROM 設定_NEST").AsDouble(-1);
  };
  EXPECT_EQ(stored("NEST転送制限1"), 12);
  EXPECT_EQ(stored("NEST転送制限2"), 14);
  EXPECT_EQ(stored("NEST転送制限3"), 7);
  EXPECT_EQ(stored("制御盤種類"), 1);

  // The panel and the mode are saved at once, packed in one column.
  f.CB_NestVer.UserClick();
  EXPECT_EQ(f.CB_NestVer.Caption.get(), "通常制御盤");
  f.CB_DXFVer.UserClick();
  EXPECT_EQ(stored("制御盤種類"), 10);

  // Standard lengths not sent, CSV off: saved at 戻る as 2 + 10 × 0.
  f.OB_Teisyaku_Send[1].UserClick();
  f.CK_CSV.Value = vb::vbUnchecked;
  f.CB_Exit.UserClick();
  EXPECT_EQ(stored("定尺外しフラグ"), 2);
  EXPECT_FALSE(vb::Forms::IsLoaded("SelectNest_F"));
}

// A new installation: the job database offers its straight ducts as developable and a new settings
// database allows 200 pieces per thickness group, so the first transfer goes at once.
TEST_F(SelectNestTest, ANewInstallationTransfersAtOnceWithinItsStartingLimits) {
  // The start-up opened the installation's new 展開Data.mdb.
  TenkaiSet_Nest("LOAD");
  EXPECT_EQ(NEST転送制限1, 200);
  EXPECT_EQ(NEST転送制限2, 200);
  EXPECT_EQ(NEST転送制限3, 200);
  Open();
  SelectNest_F_Form& f = Form();
  ASSERT_EQ(f.List_Data.ListCount(), 3);
  EXPECT_EQ(f.TB_Limitt[0].Text.get(), "200");
  f.CB_Send.UserClick();
  EXPECT_EQ(developed.size(), 3u);
  for (double id : ids) EXPECT_TRUE(Flag(id));
}

// A label's text as read, without the zero-width spaces that let a long folder break across lines.
std::string Without_Break_Marks(std::string text) {
  for (std::size_t at; (at = text.find("\u200B")) != std::string::npos;) text.erase(at, 3);
  return text;
}

// The note beside the save-folder box names the folder that an empty name saves into, and the transfer
// puts its files there.
TEST_F(SelectNestTest, TheSaveFolderNoteNamesTheFolderAnEmptyNameSavesInto) {
  Open();
  SelectNest_F_Form& f = Form();
  EXPECT_EQ(Without_Break_Marks(f.Label3.Caption.get()), "保存先フォルダ名が空白のときは\n" + home.string() + "　に保存されます");
  ASSERT_EQ(f.TB_SavePath.Text.get(), "");
  f.CB_Send.UserClick();
  EXPECT_EQ(Nest_Folder, home.string());
  EXPECT_EQ(vb::ReadFileBytes(home / "展開Path.dat"), vb::ToCP932(home.string()));
}

TEST_F(SelectNestTest, EnglishCaptions) {
  Caption_Strict = true;
  UI_Language = "英語";
  SelectNest_F_Form& f = Form();
  vb::Load(f);
  EXPECT_EQ(f.Caption.get(), "Ruza transmission");
  EXPECT_EQ(f.Label1[0].Caption.get(), "Item No");
  EXPECT_EQ(f.CB_ItaBun[2].Caption.get(), "1.5t ～");
  EXPECT_EQ(f.OB_Teisyaku_Send[1].Caption.get(), "No");
  EXPECT_TRUE(f.Label_Eng1[0].Visible);
  EXPECT_TRUE(f.Label_Eng1[1].Visible);
  EXPECT_FALSE(f.Label4[1].Visible);
  EXPECT_EQ(f.Label1[3].Caption.get(), "W/φ");  // not in the English list: English of its own
  EXPECT_EQ(Without_Break_Marks(f.Label3.Caption.get()), "When blank, saved to\n" + home.string());
}

}  // namespace
}  // namespace mrx6
