// A CSV link file read through the program as it starts: CADLink on the menu, CSV, the file; the mapping
// database 設定CSV.mdb as a fresh home folder gets it, with the site's rows added.
#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/settei_csv.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

class CSVLinkProgramTest : public ProgramTest {
 protected:
  // The site's mapping: shape 11 is the elbow 99910011 with WA at position 1, HA 2, WB 3, HB 4, Lx-value 5,
  // Ly-value 6, Ri 7, rise 8, ra 9; shape 20 a straight duct 30001 with WA 1, HA 2, La 3.
  static void Site_Rows() {
    SetteiCSV_OpenClose("Open");
    ASSERT_EQ(SetteiCSV_Opened, -1);
    db::Connection& c = SetteiCSV_Con;
    std::string elbow = "INSERT INTO CSV_形状名 VALUES (11, 99910011, 'エルボ', ''";
    const int places11[25] = {0, 0, 0, 0, 1, 2, 0, 3, 4, 0, 0, 0, 0, 5, 6, 0, 0, 7, 0, 0, 0, 0, 0, 8, 9};
    const int places20[25] = {0, 0, 0, 0, 1, 2, 3};
    std::string straight = "INSERT INTO CSV_形状名 VALUES (20, 30001, '直管', ''";
    for (int j = 4; j < 25; ++j) {
      elbow += ", " + std::to_string(places11[j]);
      straight += ", " + std::to_string(places20[j]);
    }
    c.Execute(elbow + ")");
    c.Execute(straight + ")");
    c.Execute("INSERT INTO CSV_材質板厚 VALUES ('GI0.8', '亜鉛', 1, 0.8, 2)");
    c.Execute("INSERT INTO CSV_はぜ名 VALUES ('ピッツ', 1)");
    c.Execute("INSERT INTO CSV_工法名 VALUES ('TF', '共板')");
    c.Execute("INSERT INTO CSV_工法名 VALUES ('フランジ', 'FG')");
    SetteiCSV_OpenClose("Close");
  }

  static std::vector<std::vector<db::Value>> Rows(const char* columns) {
    db::Connection con;
    con.Open(BuzaiDB_Path());
    db::Recordset rs;
    rs.Open(con, std::string("SELECT ") + columns + " FROM LINKBUZAI ORDER BY ID");
    std::vector<std::vector<db::Value>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<db::Value> row;
      row.reserve(static_cast<std::size_t>(rs.FieldCount()));
      for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs[i].Get());
      rows.push_back(row);
    }
    return rows;
  }

  void Run(const std::string& text, const std::string& message, const std::string& title) {
    const std::filesystem::path file = vb::HomeFolder() / "LINK.CSV";
    vb::WriteFileBytes(file, vb::ToCP932(text));
    Start_F->CB_CADLink.UserClick();
    dialogs.AnswerOpenFile(file.string());
    if (!message.empty()) dialogs.Answer(vb::vbOK, message, title);
    CADLink_SOFT_F->CB_CSV.UserClick();
  }
};

TEST_F(CSVLinkProgramTest, AFreshHomeFolderGetsTheMappingDatabaseWithTheJointMethods) {
  SetteiCSV_OpenClose("open");  // not a mode word
  EXPECT_EQ(SetteiCSV_Opened, 0);
  EXPECT_FALSE(vb::File_Exists(SetteiCSV_Path()));
  SetteiCSV_OpenClose("Open");
  ASSERT_EQ(SetteiCSV_Opened, -1);
  for (const char* t : {"CSV_形状名", "CSV_材質板厚", "CSV_はぜ名", "CSV_工法名", "Spec_工法", "CSVパス", "CSV_Ita", "CSV_Sheet"})
    EXPECT_TRUE(db::TableExists(SetteiCSV_Con, t)) << t;
  EXPECT_EQ(db::Columns(SetteiCSV_Con, "CSV_形状名").size(), 25u);
  EXPECT_EQ(SetteiCSV_Con.Scalar("SELECT 工法ＩＤ FROM Spec_工法 WHERE 工法名 = 'FG'").AsDouble(), 2);
  EXPECT_EQ(SetteiCSV_Con.Scalar("SELECT COUNT(*) FROM CSV_形状名").AsDouble(), 0);
  SetteiCSV_OpenClose("Close");
}

TEST_F(CSVLinkProgramTest, TheGoldenFileGivesItsRows) {
  Site_Rows();
  CADLink_Settings.CAD設定3 = 0;
  // Field 21 and on are the dimensions; the line of 22 fields ends there.
  const std::string pad = ",,,,,,,,,,";  // fields 11 to 20
  Run("形状ID,,系統,番号,材質,はぜ,工法1,,,,工法2,...\r\n"
      "11,,SA,1,GI0.8,ピッツ,TF,,,,フランジ" + pad + ",,300,250,200,250,500,400,150,40,90\r\n"
      "20,,\"SA,2\",2,GI0.8,ピッツ,フランジ,,,,TF" + pad + ",,400,300,1000\r\n"
      "99,,EA,3,GI0.8,ピッツ,TF,,,,TF\r\n"
      "20,,EA,4,GI0.8,ピッツ,TF,,,,TF" + pad + ",,abc\r\n"
      "\r\n"
      "20,,EA,5,GI0.8,ピッツ,TF,,,,TF\r\n",
      "", "");
  // The line that could not be read is shown in the error list; its OK leads on to the members read.
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  CADLinkERR_F->CB_OK.UserClick();
  ASSERT_TRUE(CADLink_F.IsLoaded());
  EXPECT_EQ(CADLink_F->L_Max_Num.Caption.get(), "総本数 4 本");
  const auto rows = Rows("ID, Buzai_Code, Keitou_Name, Keitou_No, Board_Thickness, Zai, Haze, Windward_Shape_Fg1, "
                         "Windward_Shape_Fg2, WA, HA, La, Lx, Ly, Ro, ra, Buzai_Agari_Fg1, Buzai_Agari_Size1, Num");
  ASSERT_EQ(rows.size(), 4u);
  const double elbow[] = {1, 99910011, 0, 1, 0.8, 1, 1, 0, 1, 300, 250, 0, 650, 550, 350, 90, 0, 40, 1};
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
    EXPECT_EQ(rows[0][i].AsDouble(0), elbow[i]) << i;
  EXPECT_EQ(rows[0][2].AsString(), "SA");
  // A quoted comma stays in its field.
  EXPECT_EQ(rows[1][1].AsDouble(), 30001);
  EXPECT_EQ(rows[1][2].AsString(), "SA,2");
  EXPECT_EQ(rows[1][7].AsDouble(), 1);
  EXPECT_EQ(rows[1][8].AsDouble(), 0);
  EXPECT_EQ(rows[1][11].AsDouble(), 1000);
  // No shape 99: code 0 and nothing of the line before, and the error list names the row the site lacks.
  EXPECT_EQ(rows[2][1].AsDouble(), 0);
  EXPECT_EQ(rows[2][9].AsDouble(0), 0);
  EXPECT_EQ(rows[3][1].AsDouble(), 0);
  EXPECT_EQ(CADLink_ErrList, (std::vector<std::string>{"不可 4行目 設定CSV.mdbのCSV_形状名に「99」がありません",
                                                       "不可 5行目 位置1の寸法が数値ではありません"}));
  EXPECT_EQ(CADLink_Soft, "Revit");
  EXPECT_EQ(CADLink_Settings.CAD設定3, 0);
}

// A size below 0 refuses that member with its line and place in the error list, and the lines after it are
// read; a rise below 0 (the far end lower) is a size the elbow takes.
TEST_F(CSVLinkProgramTest, ASizeBelowZeroRefusesItsMemberAndTheRunGoesOn) {
  Site_Rows();
  const std::string pad = ",,,,,,,,,,";  // fields 11 to 20
  Run("形状ID,,系統,番号,材質,はぜ,工法1,,,,工法2,...\r\n"
      "20,,SA,1,GI0.8,ピッツ,TF,,,,TF" + pad + ",,-400,300,1000\r\n"
      "20,,SA,2,GI0.8,ピッツ,TF,,,,TF" + pad + ",,400,300,-1000\r\n"
      "11,,SA,3,GI0.8,ピッツ,TF,,,,フランジ" + pad + ",,300,250,200,200,500,400,150,-40,90\r\n"
      "20,,SA,4,GI0.8,ピッツ,TF,,,,TF" + pad + ",,400,300,1000\r\n",
      "", "");
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_EQ(CADLink_ErrList,
            (std::vector<std::string>{"不可 2行目 位置1の寸法が負の値です", "不可 3行目 位置3の寸法が負の値です"}));
  CADLinkERR_F->CB_OK.UserClick();
  const auto rows = Rows("ID, Buzai_Code, Keitou_No, WA, La, Buzai_Agari_Fg1, Buzai_Agari_Size1");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0][1].AsDouble(), 0);
  EXPECT_EQ(rows[1][1].AsDouble(), 0);
  EXPECT_EQ(rows[2][1].AsDouble(), 99910011);
  EXPECT_EQ(rows[2][5].AsDouble(), 2);
  EXPECT_EQ(rows[2][6].AsDouble(), -40);
  EXPECT_EQ(rows[3][1].AsDouble(), 30001);
  EXPECT_EQ(rows[3][3].AsDouble(), 400);
  EXPECT_EQ(rows[3][4].AsDouble(), 1000);
}

// A mapping database that cannot answer a member's lookup (its seam table gone) lists every member as
// unreadable, keeps each with code 0, and the run goes on to the end.
TEST_F(CSVLinkProgramTest, AMappingDatabaseThatCannotAnswerListsTheMembers) {
  Site_Rows();
  {
    db::Connection con;
    con.Open(SetteiCSV_Path());
    con.Execute("DROP TABLE CSV_はぜ名");
  }
  const std::string pad = ",,,,,,,,,,";  // fields 11 to 20
  Run("形状ID,,系統,番号,材質,はぜ,工法1,,,,工法2,...\r\n"
      "20,,SA,1,GI0.8,ピッツ,TF,,,,TF" + pad + ",,400,300,1000\r\n"
      "20,,SA,2,GI0.8,ピッツ,TF,,,,TF" + pad + ",,500,300,1000\r\n",
      "", "");
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_EQ(CADLink_ErrList,
            (std::vector<std::string>{"不可 2行目 設定CSV.mdbを読めません", "不可 3行目 設定CSV.mdbを読めません"}));
  CADLinkERR_F->CB_OK.UserClick();
  const auto rows = Rows("ID, Buzai_Code");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][1].AsDouble(), 0);
  EXPECT_EQ(rows[1][1].AsDouble(), 0);
}

TEST_F(CSVLinkProgramTest, WithoutTheMappingDatabaseTheRowsStay) {
  Site_Rows();
  Run("head\r\n20,,SA,1,GI0.8,ピッツ,TF,,,,TF,,,,,,,,,,,,400,300,1000\r\n", "CADデータの転送終了", "確認");
  ASSERT_EQ(Rows("ID").size(), 1u);
  std::filesystem::remove(SetteiCSV_Path());
  std::filesystem::create_directory(SetteiCSV_Path());  // a folder where the file should be: not openable
  Run("head\r\n", "設定CSV.mdbファイルがありません", "ファイルエラー");
  EXPECT_EQ(Rows("ID").size(), 1u);
}

}  // namespace
}  // namespace mrx6
