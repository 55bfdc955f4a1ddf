// The job buttons of the main menu, the job header form and the job list, driven as a user would.
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/error_log.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using testing::ShellTest;
std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class JobFlowTest : public ShellTest {
 protected:
  // 新規物件, the entries, 登  録.
  void New_Job(const std::string& number, const std::string& site, const std::string& floor, const std::string& system,
               const std::string& client, const std::string& spec) {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = number;
    f.CBox_Place.Text = site;
    f.TB_Floor.Text = floor;
    f.CB_AirType.UserSelect(system);
    f.CBox_YourN.Text = client;
    f.CB_Siyo[0].UserSelect(spec);
    f.CB_Input.UserClick();
  }
  static db::Value Header(double id, const char* column) {
    return Data_Con.Scalar(std::string("SELECT [") + column + "] FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?", {id});
  }
};

TEST_F(JobFlowTest, CreateListSelectEditAndDeleteJobs) {
  Start_With_Shop_Data();
  EXPECT_EQ(Kaikou_Form, "Kaikou_F");

  // Job 1, with a new client.
  New_Job("A-001", "第一工場増築工事", "3", "RA", "山田設備", "標準仕様");
  EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));
  const double job1 = Bukken_ID;
  EXPECT_GT(job1, 0);
  EXPECT_EQ(Start_F->L_BName.Caption, " 第一工場増築工事");
  EXPECT_FALSE(Start_F->CB_Set.Enabled);
  EXPECT_EQ(Bukken_Prefix, "第一工場増築RA3");  // first 6 characters, system, floor
  EXPECT_EQ(Tanpin_Prefix, "");
  EXPECT_EQ(Header(job1, "物件No").AsString(), "A-001");
  EXPECT_EQ(Header(job1, "系統ID").AsInt32(), 2);  // RA is the second system row
  EXPECT_EQ(Header(job1, "ﾘﾌﾞID").AsInt32(), 0);   // first rib, numbered from 0
  EXPECT_EQ(Header(job1, "ｱﾝｸﾞﾙ塗装ID").AsInt32(), 1);  // the second paint is preselected
  EXPECT_EQ(Header(job1, "伝票番号").AsString(), "-");
  EXPECT_EQ(Header(job1, "日付").AsString(), "2024-09-30");
  EXPECT_TRUE(Header(job1, "納期").IsNull());
  EXPECT_EQ(Data_Con.Scalar("SELECT 客先名 FROM Spec_客先名 WHERE 客先名ID = ?", {Header(job1, "客先名ID")}).AsString(),
            "山田設備");
  Exec("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 数量) VALUES (?, 2), (?, 3)", {job1, job1});

  // Job 2: no job number, no floor, no client; choosing a 仕様 set moves the focus to 登  録.
  Start_F->CB_Bukken.UserClick();
  {
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "ＡＢＣＤＥＦＧＨ";
    f.CBox_Place.Text = "東京駅前再開発計画ビル新築工事";
    f.CBox_YourN.Text = "";
    f.CB_Siyo[0].UserSelect("高圧仕様");
    EXPECT_TRUE(f.CB_Input.HasFocus());
    f.CB_Lib.UserSelect("ﾘﾌﾞ有");
    EXPECT_TRUE(f.CB_Lib.HasFocus());
    f.CB_Input.UserClick();
  }
  const double job2 = Bukken_ID;
  EXPECT_EQ(Header(job2, "客先名ID").AsInt32(), 0);
  EXPECT_EQ(Header(job2, "階").AsString(), "-");

  // The list, newest first. Job 2 has no client and no items, yet it is listed.
  Start_F->CB_LoadBukken.UserClick();
  DataApp_F_Form& list = *DataApp_F;
  ASSERT_TRUE(list.Visible);
  EXPECT_EQ(list.CB_App_Pattern.Caption, "通常");
  ASSERT_EQ(list.List_Data.ListCount(), 2);
  EXPECT_EQ(list.List_Data.ListIndex, 0);
  // 16-byte number in 15 bytes: 7 characters and a blank; 12 of the 15 site characters (24 bytes) and 6
  // blanks; "-" for the empty floor.
  EXPECT_EQ(list.List_Data.List(0), "ＡＢＣＤＥＦＧ \t" + Sp(12) + "東京駅前再開発計画ビル新" + Sp(6) + "\t" + Sp(5) + "-" +
                                        Sp(5) + "\tSA" + Sp(6) + "\t" + Sp(5) + "2024/09/30\t" + Sp(5) + "高圧仕様\t" +
                                        Sp(5) + "0");
  EXPECT_EQ(list.List_Data.List(1), "A-001" + Sp(10) + "\t" + Sp(12) + "第一工場増築工事" + Sp(14) + "\t" + Sp(5) + "3" +
                                        Sp(5) + "\tRA" + Sp(6) + "\t" + Sp(5) + "2024/09/30\t" + Sp(5) + "標準仕様\t" +
                                        Sp(5) + "5");  // 2 + 3 items

  // Select job 1.
  list.List_Data.UserSelect(int16_t{1});
  list.CB_Load.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("DataApp_F"));
  EXPECT_EQ(Bukken_ID, job1);
  EXPECT_EQ(Bukken_Name, "第一工場増築工事");
  EXPECT_EQ(Bukken_No, "A-001");
  EXPECT_EQ(Bukken_Prefix, "第一工場増築RA3");
  EXPECT_EQ(Start_F->L_BName.Caption, " 第一工場増築工事");
  EXPECT_EQ(Job_Keitou, "RA");
  EXPECT_EQ(Job_Siyo_Name, "標準仕様" + Sp(16));  // 20 characters
  EXPECT_EQ(Job_Haze, "ﾎﾞﾀﾝ" + Sp(6));         // seam entry 1 in 10 characters
  EXPECT_EQ(Job_Lib, "ﾘﾌﾞ無");
  EXPECT_EQ(Job_Angle_Color, "錆止め");
  EXPECT_EQ(Job_Tepp_Zai, "亜鉛");
  // Thickness class A: 450, 750, 1500, 2.5 and 3.5 rounded half to even.
  EXPECT_EQ(Job_ItaThick, (std::array<int16_t, 5>{450, 750, 1500, 2, 4}));
  EXPECT_EQ(Job_Length[2], 1000);  // ﾀﾞｸﾄ長辺 1000.5, half to even
  EXPECT_EQ(Job_Pak_KyoZai, "ｽﾎﾟﾝｼﾞ");
  EXPECT_EQ(Job_Pak_KyoSize, "5t");
  EXPECT_EQ(Job_Hokyo_Yoko, -1);
  EXPECT_EQ(Job_Hokyo_Tate, (std::array<int16_t, 2>{-1, 0}));
  EXPECT_EQ(Teisyaku_Names[0], "3尺");

  // Edit job 1: new floor and a delivery date. The system stays RA whatever the hidden box shows.
  Start_F->CB_ReSiyou.UserClick();
  EXPECT_EQ(Bukken_Edit_Mode, 0);
  {
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    EXPECT_EQ(f.CB_Input.Caption, "修  正");
    EXPECT_FALSE(f.CB_AirType.Visible);
    EXPECT_EQ(f.TB_BNum.Text, "A-001");
    EXPECT_EQ(f.CBox_Place.Text, "第一工場増築工事");
    EXPECT_EQ(f.CBox_YourN.Text, "山田設備");
    EXPECT_EQ(f.CB_Lib.ListIndex, 0);
    EXPECT_EQ(f.CB_Angle_Color.ListIndex, 1);
    f.TB_Floor.Text = "4";
    f.TB_Nouki[0].Text = "2024";
    f.TB_Nouki[1].Text = "3";
    f.TB_Nouki[2].Text = "5";
    f.CB_Input.UserClick();
  }
  EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));
  EXPECT_EQ(Bukken_ID, job1);
  EXPECT_EQ(Header(job1, "階").AsString(), "4");
  EXPECT_EQ(Header(job1, "系統ID").AsInt32(), 2);
  EXPECT_EQ(Header(job1, "納期").AsString(), "2024-03-05");
  EXPECT_EQ(Bukken_Prefix, "第一工場増築RA4");
  EXPECT_EQ(Job_Keitou, "RA");
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Spec_現場名").AsInt32(), 3);  // なし and the two sites
  Start_F->CB_ReSiyou.UserClick();
  EXPECT_EQ(Set_Bukken_F->TB_Nouki[0].Text, "2024");
  EXPECT_EQ(Set_Bukken_F->TB_Nouki[1].Text, "03");
  EXPECT_EQ(Set_Bukken_F->TB_Nouki[2].Text, "05");
  Set_Bukken_F->CB_Close.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));

  // Delete job 2: Cancel keeps it, OK deletes it and the list shows what remains.
  Start_F->CB_LoadBukken.UserClick();
  ASSERT_EQ(DataApp_F->List_Data.ListIndex, 0);
  dialogs.Answer(vb::vbCancel, "削除をしてもいいですか？", "確認");
  DataApp_F->CB_Del.UserClick();
  EXPECT_EQ(Jobs(), 2);
  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？", "確認");
  DataApp_F->CB_Del.UserClick();
  EXPECT_EQ(Jobs(), 1);
  EXPECT_TRUE(Header(job2, "物件No").IsNull());
  ASSERT_EQ(DataApp_F->List_Data.ListCount(), 1);
  EXPECT_EQ(DataApp_F->List_Data.List(0).substr(0, 15), "A-001" + Sp(10));
  EXPECT_EQ(Bukken_ID, 0);
  EXPECT_EQ(Start_F->L_BName.Caption, "");
  DataApp_F->CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("DataApp_F"));
}

// 既存物件 in English opens the job list in English; the headings keep their designed element numbers, so
// the list reads left to right job number, site, floor, system, date, specification, count.
TEST_F(JobFlowTest, TheJobListOpensInEnglish) {
  Start_With_Shop_Data();
  New_Job("A-001", "第一工場増築工事", "3", "RA", "山田設備", "標準仕様");
  Caption_Strict = true;  // every row names a control of the list
  UI_Language = "英語";
  Start_F->CB_LoadBukken.UserClick();
  DataApp_F_Form& list = *DataApp_F;
  ASSERT_TRUE(list.Visible);
  EXPECT_EQ(list.Caption.get(), "Property Choice");
  EXPECT_EQ(list.Label1[0].Caption.get(), "Property No.");
  EXPECT_EQ(list.Label1[2].Caption.get(), "Date");
  EXPECT_EQ(list.Label1[5].Caption.get(), "Duct Num");
  EXPECT_EQ(list.Label1[6].Caption.get(), "Spec");
  EXPECT_EQ(list.CB_Load.Caption.get(), "Select");
  EXPECT_EQ(list.CB_Exit.Caption.get(), "Return");
  EXPECT_EQ(list.CB_App_Pattern.Caption.get(), "Normal");  // not in the list: English of its own
  // The columns from the left: number 1400, site 2800, floor 800, system 1000, date 1200, spec 1400, from 240.
  EXPECT_EQ(list.Label1[2].Left.get(), 240 + 1400 + 2800 + 800 + 1000);
  EXPECT_EQ(list.Label1[6].Left.get(), 240 + 1400 + 2800 + 800 + 1000 + 1200);
  EXPECT_EQ(list.Label1[5].Left.get(), 240 + 1400 + 2800 + 800 + 1000 + 1200 + 1400);
  list.CB_Exit.UserClick();

  UI_Language = "日本語";
  Start_F->CB_LoadBukken.UserClick();
  DataApp_F_Form& japanese = *DataApp_F;
  EXPECT_EQ(japanese.Caption.get(), "物件選択");
  EXPECT_EQ(japanese.Label1[2].Caption.get(), "日付");
  EXPECT_EQ(japanese.Label1[3].Caption.get(), "階");
  EXPECT_EQ(japanese.Label1[5].Caption.get(), "角ダクト総本数");
  EXPECT_EQ(japanese.CB_Del.Caption.get(), "削　除");
  Caption_Strict = false;
}

TEST_F(JobFlowTest, BadInputShowsItsMessageAndSavesNothing) {
  Start_With_Shop_Data();
  struct Case {
    const char* what;
    void (*spoil)(Set_Bukken_F_Form&);
    const char* prompt;
    const char* title;
  };
  const Case cases[] = {
      {"empty site", [](Set_Bukken_F_Form& f) { f.CBox_Place.Text = ""; }, "物件名を入力・選択してください。", "登録エラー"},
      {"unselected list", [](Set_Bukken_F_Form& f) { f.CB_Pak.ListIndex = -1; }, "選択されていない項目があります。",
       "確認"},
      {"impossible date",
       [](Set_Bukken_F_Form& f) {
         f.TB_Nouki[0].Text = "2024";
         f.TB_Nouki[1].Text = "2";
         f.TB_Nouki[2].Text = "30";
       },
       "2024/2/30という日付はありません。", "日付入力エラー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bukken_ID = 0;
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "B-9";
    f.CBox_Place.Text = "新しい現場";
    f.CBox_YourN.Text = "新しい客先";
    c.spoil(f);
    dialogs.Answer(vb::vbOK, c.prompt, c.title);
    f.CB_Input.UserClick();
    EXPECT_EQ(Jobs(), 0);
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Spec_客先名 WHERE 客先名ID <> 0").AsInt32(), 0);
    EXPECT_EQ(Bukken_ID, 0);
    ASSERT_TRUE(vb::Forms::IsLoaded("Set_Bukken_F"));  // the form stays, every entry kept
    EXPECT_EQ(f.TB_BNum.Text, "B-9");
    vb::Unload(Set_Bukken_F);
  }
}

// The database refuses the header row half way through a save (the new names are already appended):
// nothing of the save stays, the user is told why, the form keeps its entries, and the job the menu
// names is still the current one, with its own values.
TEST_F(JobFlowTest, AHeaderTheDatabaseRefusesStoresNothingAndKeepsTheCurrentJob) {
  Start_With_Shop_Data();
  New_Job("A-001", "第一工場増築工事", "3", "RA", "山田設備", "標準仕様");
  ASSERT_GT(Bukken_ID, 0);
  auto names = [](const char* table) { return Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt32(); };

  struct Case {
    const char* what;
    const char* trigger;  // the statement the database refuses
    bool edit;            // 物件仕様修正 of the current job, else 新規物件
    const char* site;     // a site and a client no table holds yet
    const char* client;
  };
  const Case cases[] = {
      {"edit of the current job", "BEFORE UPDATE", true, "第二工場", "別の客先"},
      {"new job", "BEFORE INSERT", false, "新しい現場", "新しい客先"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double job = Bukken_ID;
    const std::string name = Bukken_Name, number = Bukken_No, keitou = Job_Keitou;
    const int sites = names("Spec_現場名"), clients = names("Spec_客先名");
    const int64_t jobs = Jobs();
    const std::string floor = Header(job, "階").AsString();
    Exec(std::string("CREATE TRIGGER refuse ") + c.trigger +
         " ON Data_ﾒｲﾝ_設定 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    (c.edit ? Start_F->CB_ReSiyou : Start_F->CB_Bukken).UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    if (!c.edit) {
      f.TB_BNum.Text = "B-9";
      f.CB_AirType.UserSelect("SA");
    }
    f.CBox_Place.Text = c.site;
    f.TB_Floor.Text = "9";
    f.CBox_YourN.Text = c.client;
    // The box names the job database and what can be done; the database's own words go to the log.
    dialogs.Answer(vb::vbOK,
                   "物件を登録できませんでした。データは書き込まれていません。\r" + Data_Con.path().string() +
                       " を読み書きできません。",
                   "登録エラー");
    f.CB_Input.UserClick();

    EXPECT_NE(vb::ReadFileBytes(vb::Error_Log_Path("MRX6")).find("disk full"), std::string::npos);
    EXPECT_EQ(Jobs(), jobs);
    EXPECT_EQ(names("Spec_現場名"), sites);  // the appended names went back with the row
    EXPECT_EQ(names("Spec_客先名"), clients);
    EXPECT_EQ(Header(job, "階").AsString(), floor);
    EXPECT_EQ(Bukken_ID, job);
    EXPECT_EQ(Bukken_Name, name);
    EXPECT_EQ(Bukken_No, number);
    EXPECT_EQ(Start_F->L_BName.Caption, " " + name);
    EXPECT_EQ(Job_Keitou, keitou);  // the job's own system (RA), not the form's
    ASSERT_TRUE(vb::Forms::IsLoaded("Set_Bukken_F"));  // every entry kept for another try
    EXPECT_EQ(f.CBox_Place.Text, c.site);
    EXPECT_EQ(f.CBox_YourN.Text, c.client);  // not the first name of the list filled again

    // With the fault gone the same entries save.
    Exec("DROP TRIGGER refuse");
    f.CB_Input.UserClick();
    EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));
    EXPECT_EQ(Bukken_Name, c.site);
    EXPECT_EQ(names("Spec_客先名"), clients + 1);
    EXPECT_EQ(Jobs(), c.edit ? jobs : jobs + 1);
    if (c.edit) EXPECT_EQ(Bukken_ID, job);
    else EXPECT_GT(Bukken_ID, job);
    EXPECT_EQ(Header(Bukken_ID, "階").AsString(), "9");
  }
}

TEST(Nouki_Date, OnlyRealDatesAreTaken) {
  struct Case {
    const char *y, *m, *d;
    std::optional<std::string> date;
  };
  const Case cases[] = {
      {"2024", "2", "29", "2024-02-29"},  // leap year
      {"2023", "2", "29", std::nullopt},
      {"24", "3", "5", "2024-03-05"},     // two-digit years read as the system read them
      {"95", "12", "31", "1995-12-31"},
      {"2024", "13", "1", std::nullopt},
      {"2024", "0", "1", std::nullopt},
      {"2024", "4", "31", std::nullopt},
      {"2024", "a", "1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.y) + "/" + c.m + "/" + c.d);
    EXPECT_EQ(Nouki_Date(c.y, c.m, c.d), c.date);
  }
}

TEST_F(JobFlowTest, EnterAndStarMoveAroundTheRing) {
  Start_With_Shop_Data();
  struct Case {
    int16_t edit_mode;
    int16_t hyouji;
    const char* from;
    int16_t key;
    const char* to;
  };
  const Case cases[] = {
      {0, 0, "TB_BNum", 13, "CBox_Place"},        // voucher box hidden
      {0, 1, "TB_BNum", 13, "TB_Denpyo"},         // shown with the voucher list
      {0, 0, "CBox_OrderMaruF", 13, "TB_BNum"},   // the ring closes
      {0, 0, "TB_BNum", 42, "CBox_OrderMaruF"},
      {0, 0, "TB_Floor", 42, "TB_Sikibetu"},
      {-1, 0, "TB_Floor", 13, "CB_Tepp_Zai"},     // the system box is hidden in an edit
      {-1, 0, "CB_Tepp_Zai", 42, "CB_Tepp_Zai"},
  };
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (系統ID, 物件名ID, 仕様ID, その他設定ID, ﾊﾟｯｷﾝ材質ID, 物件No, 階) "
       "VALUES (1, 1, 1, 1, 1, 'X', '1')");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
    Hyouji_Koumoku = c.hyouji;
    Bukken_ID = c.edit_mode == -1 ? 1 : 0;
    Bukken_Edit_Mode = c.edit_mode;
    Set_Bukken_F->Show();
    Bukken_Edit_Mode = 0;
    vb::Control& box = Set_Bukken_F->Control(c.from);
    const std::string before = box.Name == "TB_Floor" ? std::string(Set_Bukken_F->TB_Floor.Text) : "";
    box.SetFocus();
    box.PressKey(c.key);
    EXPECT_EQ(Set_Bukken_F->ActiveControl(), &Set_Bukken_F->Control(c.to));
    if (box.Name == "TB_Floor") {
      EXPECT_EQ(Set_Bukken_F->TB_Floor.Text, before);  // no "*" typed
    }
    vb::Unload(Set_Bukken_F);
  }
}

TEST_F(JobFlowTest, AnEmptyFreeNameBoxReadsNashiWhenLeft) {
  Start_With_Shop_Data();
  Start_F->CB_Bukken.UserClick();
  Set_Bukken_F_Form& f = *Set_Bukken_F;
  f.CBox_YourN.SetFocus();
  f.CBox_YourN.Text = "";
  f.CBox_Nouki.SetFocus();
  EXPECT_EQ(f.CBox_YourN.Text, "なし");
  f.CBox_Nouki.ListIndex = -1;
  f.TB_BNum.SetFocus();
  EXPECT_EQ(f.CBox_Nouki.Text, "");  // delivery time has no such rule
}

}  // namespace
}  // namespace mrx6
