// The CAD-link list window and the error list window: the list lines, the filling from LINKBUZAI, the
// choice of all or none, the log of the members, the standard lengths of Revit data, the transfer check's
// entries and where the error list's OK leads.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/cadlink_install.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/daitec_inf_f.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_f.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// Puts rows straight into LINKBUZAI and drives the window through its buttons, so the tests cover
// the handlers' wiring as well as their results.
class CADLinkListTest : public testing::CADLinkTest {
 protected:
  void SetUp() override {
    CADLinkTest::SetUp();
    CADLink_Install();
  }

  // Replaces the table's rows, as the one-line refilling in FillingListsEveryRowChosen relies on.
  // IDs count from 1 in the order given, and each row is taken by value because the ID is inserted
  // at its front.
  static void Rows(const std::vector<std::vector<std::pair<std::string, db::Value>>>& rows) {
    LinkBuzai_OpenClose("OPEN");
    int id = 1;
    for (auto row : rows) {
      row.insert(row.begin(), {"ID", id++});
      LinkBuzai_AddValues(row);
    }
    LinkBuzai_OpenClose("CLOSE");
  }

  // 転送開始 without a job: the run refuses with its message, and the window is ready again.
  void Bukken_Less_Start(CADLink_F_Form& f) {
    // The answer is queued before the click because the message box comes up while the click is
    // still being handled.
    dialogs.Answer(vb::vbOK, "データが選択されていません。データを新規作成・選択してから再度クリックして下さい。", "印刷選択エラー");
    f.CB_Start.UserClick();
  }

  // Reads the marks from the list box itself, so a test can compare all of them, and their number,
  // in one step.
  static std::vector<bool> Selection() {
    std::vector<bool> s;
    for (int16_t i = 0; i < CADLink_F->List_Data.ListCount(); ++i) s.push_back(CADLink_F->List_Data.Selected(i));
    return s;
  }
};

// The parts are cut, not padded: a short name keeps its six blanks, a long one its first 16 bytes, and a
// double-byte character is never split.
TEST_F(CADLinkListTest, ListLines) {
  // Widths count bytes, two for a full-width character and one for half-width kana. 短管 has 4 bytes
  // and gets 26 blanks; the shape of the last case has 22 and gets 8.
  const struct {
    const char* name;
    const char* number;
    const char* shape;
    const char* line;
  } cases[] = {
      {"A", "12", "短管", "  A      \t  12    \t  短管                          \t  "},
      {"ABCDEFGHIJKLMNOPQRST", "123456789", "ｴﾙﾎﾞ", "  ABCDEFGHIJKLMNOP\t  123456\t  ｴﾙﾎﾞ                          \t  "},
      // 9 double-byte letters and six blanks: the eighth letter ends at byte 16.
      {"空調ダクト系統第一", "1", "２又_R-S(片直角度指定)", "  空調ダクト系統第\t  1     \t  ２又_R-S(片直角度指定)        \t  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CADLink_ListLine(c.name, c.number, c.shape), c.line);
  }
}

TEST_F(CADLinkListTest, FillingListsEveryRowChosen) {
  CADLink_Settings.定尺変換 = 2;
  // The 1000 at index 3 is what the La of the first two rows is meant to match.
  CADLink_Settings.共板 = {0, 1820, 1500, 1000, 0};
  // The first two rows differ in what matters only by the second joint code. The third has a code
  // alone, so it shows what the list makes of a missing name, number, joint and length.
  Rows({
      {{"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"Keitou_No", 1}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}, {"La", 1000}},
      {{"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"Keitou_No", 2}, {"Windward_Shape_Fg1", 4}, {"La", 1000}},
      {{"Buzai_Code", 10008}},
  });
  CADLink_F->SelectList_Make();
  CADLink_F_Form& f = *CADLink_F;
  ASSERT_EQ(f.List_Data.ListCount(), 3);
  EXPECT_EQ(f.List_Data.List(0), CADLink_ListLine("SA", "1", "定尺"));  // 共板 at both ends, 共板3 long
  EXPECT_EQ(f.List_Data.List(1), CADLink_ListLine("SA", "2", "短管"));  // end 2 has no joint
  EXPECT_EQ(f.List_Data.List(2), CADLink_ListLine("Link", "", "ｴﾙﾎﾞ(ﾊｺﾞｲﾀ)"));
  EXPECT_EQ(f.L_Max_Num.Caption.get(), "総本数 3 本");
  EXPECT_EQ(Selection(), std::vector<bool>(3, true));
  EXPECT_EQ(CADLink_ListLast, 2);
  ASSERT_EQ(CADLink_RowText.size(), 3u);
  // No counts from 0, so the third record holds "2" while the label counts 3.
  EXPECT_EQ(CADLink_RowText[2].No, "2");
  EXPECT_EQ(CADLink_RowText[1].Keitou_No, "2");
  // The import finds a row by its key, so two records must not share one.
  EXPECT_LT(CADLink_RowText[0].Key, CADLink_RowText[1].Key);

  f.CB_CKOnOFF[1].UserClick();
  EXPECT_EQ(Selection(), std::vector<bool>(3, false));
  f.CB_CKOnOFF[0].UserClick();
  EXPECT_EQ(Selection(), std::vector<bool>(3, true));

  // A new filling with one member: one line, one entry.
  Rows({{{"Buzai_Code", 70003}, {"Keitou_Name", "EA"}, {"Keitou_No", 7}}});
  // Filled again without unloading the window: lines or records that were added to the old ones
  // would make four instead of one.
  f.SelectList_Make();
  EXPECT_EQ(f.List_Data.ListCount(), 1);
  EXPECT_EQ(f.L_Max_Num.Caption.get(), "総本数 1 本");
  EXPECT_EQ(CADLink_RowText.size(), 1u);
}

TEST_F(CADLinkListTest, EmptyTableAndAMissingDatabase) {
  Rows({});
  CADLink_F->SelectList_Make();
  CADLink_F_Form& f = *CADLink_F;
  EXPECT_EQ(f.List_Data.ListCount(), 0);
  EXPECT_EQ(f.L_Max_Num.Caption.get(), "総本数 0 本");
  EXPECT_EQ(CADLink_ListLast, -1);
  // Nothing to compare here: the clicks only have to get through a list without entries, where the
  // last index is -1.
  f.CB_CKOnOFF[0].UserClick();
  f.CB_CKOnOFF[1].UserClick();

  // BUZAI.MDB that is no database: the message, and the list as it was.
  Rows({{{"Buzai_Code", 30001}}});
  // One good filling first, so that there is a line and a record for the failed one to leave
  // alone.
  f.SelectList_Make();
  fs::remove(BuzaiDB_Path());
  // The file exists but holds plain text, so it is the opening that fails, not the search for the
  // file.
  std::ofstream(BuzaiDB_Path()) << "not a database";
  dialogs.Answer(vb::vbOK, "CADLinkファイルがありません。", "CADLinkエラー");
  f.SelectList_Make();
  EXPECT_EQ(f.List_Data.ListCount(), 1);
  // The records must survive together with the line, or the two lists would no longer match by
  // index.
  EXPECT_EQ(CADLink_RowText.size(), 1u);
}

// The log lists every member, chosen or not, and opens in the desktop's text viewer with its path as
// the one argument.
TEST_F(CADLinkListTest, LogOfTheMembers) {
  // A script named xdg-open in a folder put first in PATH receives the launch, so no real viewer
  // starts and its arguments can be read back.
  const fs::path bin = home_ / "bin";
  fs::create_directories(bin);
  const fs::path record = home_ / "viewer_args.txt";
  // The script writes to a .part file and renames it when done, so the waiting loop below cannot
  // find the record half written. Each argument is followed by a bar, which makes their number
  // visible.
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << record.string() << ".part'\nmv '"
                                  << record.string() << ".part' '" << record.string() << "'\n";
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // Kept so that PATH can be put back after the click and later tests do not find the script.
  const std::string path_before = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + path_before).c_str(), 1);

  Rows({
      {{"Buzai_Code", 30001}, {"Keitou_Name", "SA-1"}, {"Keitou_No", 12}},
      {{"Buzai_Code", 12345}, {"Keitou_Name", "ABCDEFGHIJKLMNOPQRSTUVW"}, {"Keitou_No", 123456789012.0}},
      {{"Buzai_Code", 70002}, {"Keitou_Name", "排気"}, {"Keitou_No", 3}},
  });
  // An earlier log in the same place must vanish whole, not be added to.
  std::ofstream(home_ / "CADLink_Log.txt") << "an older log\n";
  CADLink_F->SelectList_Make();
  // Clears every mark to show that the log goes by the records and not by the selection.
  CADLink_F->CB_CKOnOFF[1].UserClick();
  dialogs.Answer(vb::vbOK, "CADLink転送データログ保存", "CADLink 確認");
  CADLink_F->CB_Log.UserClick();
  ::setenv("PATH", path_before.c_str(), 1);

  const std::string log = vb::ReadFileBytes(home_ / "CADLink_Log.txt");
  // The name fills 20 bytes and the number 10: "SA-1" gets 16 blanks, the 23-letter name loses its
  // last three letters and the 12-digit number its last two digits, with no blank left between
  // them.
  EXPECT_EQ(log,
            "SA-1                12        短管\n"
            "ABCDEFGHIJKLMNOPQRST1234567890転送不可\n"
            "排気                3         6面ﾎﾞｯｸｽ\n");
  // The viewer runs as a process of its own, so its record may come later than the click returns;
  // 300 waits of 10 ms allow it three seconds.
  for (int i = 0; i < 300 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(vb::ReadFileBytes(record), (home_ / "CADLink_Log.txt").string() + "|");
}

TEST_F(CADLinkListTest, RevitStandardLengths) {
  // Both records have -1 in the fourth field, but only the next one has it in the last, the
  // initial flag. The boxes must therefore show 3640 and 3600 and pass over this record.
  Siyo_Slit_Ary[2] = {"A", 1820, 1800, -1, 0};
  Siyo_Slit_Ary[3] = {"B", 3640, 3600, -1, -1};
  // Set before the first use of CADLink_F, since loading the window is what reads it.
  CADLink_Soft = "Revit";
  CADLink_F_Form& f = *CADLink_F;
  EXPECT_TRUE(f.F_Teisyaku.Visible);
  EXPECT_FALSE(f.Label1[3].Visible);
  EXPECT_EQ(f.TB_CAD_Tei_Size[0].Text.get(), "3640");
  EXPECT_EQ(f.TB_CAD_Tei_Size[1].Text.get(), "3600");
  EXPECT_EQ(f.TB_CAD_Tei_Size[2].Text.get(), "0");
  EXPECT_EQ(f.TB_CAD_Tei_Size[3].Text.get(), "0");

  // Not ticked: the pairs of the run before stay; ticked: the boxes' leading numbers.
  Bukken_Less_Start(f);
  // Still 0 although the box shows 3640: without the tick the boxes are not read.
  EXPECT_EQ(CADLink_Teisyaku[1].共板, 0);
  f.CK_Tei_Flag.Value = vb::vbChecked;
  f.TB_CAD_Tei_Size[0].Text = "1820mm";
  f.TB_CAD_Tei_Size[1].Text = "abc";
  f.TB_CAD_Tei_Size[2].Text = "910";
  Bukken_Less_Start(f);
  EXPECT_EQ(CADLink_Teisyaku[1].共板, 1820);
  EXPECT_EQ(CADLink_Teisyaku[1].FG, 0);
  EXPECT_EQ(CADLink_Teisyaku[2].共板, 910);
  EXPECT_EQ(CADLink_Teisyaku[2].FG, 0);
  // The run was refused both times, yet the check is open, because CB_Start_Click enables it after
  // any run that returns.
  EXPECT_TRUE(f.CB_Check.Enabled);
}

TEST_F(CADLinkListTest, OtherSourcesShowNoStandardLengths) {
  CADLink_Soft = "CADEWA";
  EXPECT_FALSE(CADLink_F->F_Teisyaku.Visible);
  EXPECT_FALSE(CADLink_F->CB_Check.Enabled);
}

// Calls CADLink_TransCheck directly on a member set up by hand, without the list window or the
// database. The function reads shared state, so whatever a case changes has to be reset before the
// next.
class TransCheckTest : public testing::CADLinkTest, protected testing::Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    CADLinkTest::SetUp();
    Link_Member.Keitou_Name = "Link";
    Link_Member.Keitou_No = 3;
    // With 99 here a member passes; the case of a box left to correct sets 4 instead.
    Next_Size_Index = 99;
    Regist_NG = 0;
  }
  // The flag goes in and comes out: -1 means the member may be transferred, 0 that it is refused.
  // The error list is cleared first, so the result holds this member's entries only.
  static std::vector<std::string> Check(int16_t& flag) {
    CADLink_ErrClear();
    CADLink_TransCheck(flag);
    return CADLink_ErrList;
  }
};

TEST_F(TransCheckTest, EntriesAndVerdict) {
  // Resets the sizes, the form's boxes and both verdict variables, then runs the setup last so
  // that its values stand.
  const auto member = [](double code, auto setup) {
    Link_Member.CADLink_BuzaiCode = code;
    Link_Size = {};
    Input_F->Sizes() = {};
    Next_Size_Index = 99;
    Regist_NG = 0;
    setup(Link_Size);
  };
  struct Case {
    const char* what;
    double code;
    std::function<void(Link_Size_Type&)> setup;
    int16_t flag_in;
    std::vector<std::string> entries;
    int16_t flag_out;
  };
  // A warning (警告) leaves the flag at -1, while a refusal (不可) sets it to 0, and one member can
  // collect two entries. Two cases sit near a limit: an offset of 500 against a length of 500 is
  // refused, so equal is not enough, and La 449 is refused with ends of 200 and 200 although it
  // exceeds their sum of 400.
  const std::vector<Case> cases = {
      {"a straight duct that passes", 30001, [](Link_Size_Type& s) { s.La = 1000; }, -1, {}, -1},
      {"branch length changed", 50001, [](Link_Size_Type& s) { s.La = 1000; Input_F->Sizes()[12] = 900; }, -1,
       {"警告　入力Ｌサイズ  Link  3"}, -1},
      {"tee without La", 50004, [](Link_Size_Type& s) { s.Lb = 300; }, -1, {"不可　入力Ｌサイズ  Link  3"}, 0},
      {"tee without La and uneven heights", 50004, [](Link_Size_Type& s) { s.Lb = 300; s.HA = 200; s.HB = 250; s.HC = 250; },
       -1, {"不可　入力Ｌサイズ  Link  3", "不可　転送不可  Link  3"}, 0},
      {"a box left to correct", 30001, [](Link_Size_Type&) { Next_Size_Index = 4; }, -1,
       {"不可　入力サイズ  Link  3", "不可　転送不可  Link  3"}, 0},
      {"the form refuses the item", 30001, [](Link_Size_Type&) { Regist_NG = -1; }, -1, {"不可　転送不可  Link  3"}, 0},
      {"S-pipe offset not under its length", 20001, [](Link_Size_Type& s) { s.Lx = 500; s.La = 500; }, -1,
       {"不可　転送不可  Link  3"}, 0},
      {"wrap with uneven widths", 10020201, [](Link_Size_Type& s) { s.WA = 300; s.WB = 300; s.WC = 250; }, -1,
       {"不可　転送不可  Link  3"}, 0},
      {"S-pipe too short for its ends", 20011, [](Link_Size_Type& s) { s.La = 449; s.L1 = 200; s.L3 = 200; }, -1,
       {"不可　転送不可  Link  3"}, 0},
      {"no family filled it", 10104, [](Link_Size_Type&) {}, 0, {"不可　転送不可  Link  3"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    member(c.code, c.setup);
    // A fresh copy for each case, since the check writes its verdict into it.
    int16_t flag = c.flag_in;
    EXPECT_EQ(Check(flag), c.entries);
    EXPECT_EQ(flag, c.flag_out);
  }
  // The system number in its shortest form.
  member(30001, [](Link_Size_Type&) { Regist_NG = -1; });
  Link_Member.Keitou_Name = "SA";
  // A fraction shows that the number is not cut to a whole one; the whole number 3 above prints
  // without a decimal point.
  Link_Member.Keitou_No = 12.5;
  int16_t flag = -1;
  EXPECT_EQ(Check(flag), std::vector<std::string>{"不可　転送不可  SA  12.5"});
}

class ErrListTest : public testing::CADLinkTest {
 protected:
  void SetUp() override {
    CADLinkTest::SetUp();
    CADLink_Install();
  }
};

// The window lists every entry up to the first empty one, however many there are.
TEST_F(ErrListTest, ListsEveryEntry) {
  for (int i = 0; i < 10005; ++i) CADLink_ErrAdd("不可　転送不可  Link  " + std::to_string(i + 1));
  CADLinkERR_F->Show();
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.ListCount(), 10005);
  // Index 10004 is the last of 10005 entries, so the end of the list arrived and not just the
  // count.
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.List(10004), "不可　転送不可  Link  10005");
  EXPECT_EQ(CADLinkERR_F->Caption.get(), "CADLink エラー");
  vb::Unload(CADLinkERR_F);
  CADLink_ErrClear();
  CADLink_ErrAdd("不可　転送不可  A  1");
  // The empty entry ends the listing, so the one added after it must not show and the count is 1.
  CADLink_ErrAdd("");
  CADLink_ErrAdd("不可　転送不可  A  2");
  CADLinkERR_F->Show();
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.ListCount(), 1);
}

// After an import run OK only closes the list; after a reader it leads on to the list of the members read.
TEST_F(ErrListTest, OkLeadsOnAfterAReader) {
  CADLink_ErrAdd("不可  x");
  // No reader window is open at this point, which is how the case after an import run looks to OK.
  CADLinkERR_F->Show();
  CADLinkERR_F->CB_OK.UserClick();
  EXPECT_FALSE(CADLinkERR_F.IsLoaded());
  EXPECT_FALSE(CADLink_F.IsLoaded());

  // An open reader window is what makes OK lead on to the member list.
  CADLink_SOFT_F->Show();
  CADLinkERR_F->Show();
  CADLinkERR_F->CB_OK.UserClick();
  EXPECT_FALSE(CADLink_SOFT_F.IsLoaded());
  ASSERT_TRUE(CADLink_F.IsLoaded());
  EXPECT_TRUE(CADLink_F->Visible);
  // Unloaded so that finding the list loaded again below proves the second reader opened it.
  vb::Unload(CADLink_F);

  DAITEC_Inf_F->Show();
  CADLinkERR_F->Show();
  CADLinkERR_F->CB_OK.UserClick();
  // This reader is only required to be out of sight, whereas the first one had to be unloaded.
  EXPECT_FALSE(DAITEC_Inf_F->Visible);
  ASSERT_TRUE(CADLink_F.IsLoaded());
  EXPECT_TRUE(CADLink_F->Visible);
}

}  // namespace
}  // namespace mrx6
