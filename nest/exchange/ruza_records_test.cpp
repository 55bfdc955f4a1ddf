#include "nest/exchange/ruza_records.h"

#include <gtest/gtest.h>

#include "nest/exchange/job_tables_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "nest/data/database.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/model/parts_model.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_database.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class RuzaRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Nest_Exchange_State();
    InitDataSetPool();
    home_ = vb::testing::FreshTestFolder();
    ASSERT_EQ(OpenNestDataBase(home_ / "Ruza.mdb"), 0);
    RecordsClock = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900;
      t.tm_mon = 11;
      t.tm_mday = 18;
      t.tm_hour = 9;
      t.tm_min = 10;
      t.tm_sec = 11;
      return t;
    };
  }
  void TearDown() override {
    reader_.reset();
    Reset_Nest_Exchange_State();
    NestDataBase.reset();
    FreeDataSetPool();
  }

  // A job database holding item 11: its header row with the input date and time at positions 44 and 45,
  // its size row, and its joint row whose four method ids name rows of Spec_工法.
  void OpenJobDatabase(int size_w1 = 600) {
    const fs::path data = home_ / "Data";
    fs::create_directories(data);
    db::Connection con;
    con.Open(data / "Data.mdb", db::OpenMode::Create);
    std::string columns = "入力ＩＤ INTEGER";
    for (int i = 1; i <= 43; ++i) columns += ", c" + std::to_string(i) + " INTEGER";
    con.Execute("CREATE TABLE Data_角_単体設定 (" + columns + ", 入力日付 TEXT, 入力時間 TEXT)");
    con.Execute("INSERT INTO Data_角_単体設定 (入力ＩＤ, 入力日付, 入力時間) VALUES (11, '2024-05-06', '07:08:09')");
    con.Execute(
        "CREATE TABLE Data_角_ｻｲｽﾞ (入力ＩＤ INTEGER, W1 REAL, H1 REAL, L1 REAL, W2 REAL, H2 REAL, L2 REAL, W3 REAL, "
        "H3 REAL, L3 REAL, W4 REAL, H4 REAL)");
    // The sizes a and b of each end sit at 1, 2, 4, 5, 7, 8, 10, 11; the lengths between are not taken.
    con.Execute("INSERT INTO Data_角_ｻｲｽﾞ VALUES (11, ?, 300.5, 1820, 450, 250, 999, 400, 200, 998, 350, 150)",
                {size_w1});
    con.Execute("CREATE TABLE Data_角_天平地平 (入力ＩＤ INTEGER)");
    con.Execute("CREATE TABLE Data_角_㎡数 (入力ＩＤ INTEGER)");
    con.Execute(
        "CREATE TABLE Data_角_接続口 (入力ＩＤ INTEGER, \"1工法ID\" INTEGER, \"1鋼材ｻｲｽﾞID\" INTEGER, "
        "\"2工法ID\" INTEGER, \"2鋼材ｻｲｽﾞID\" INTEGER, \"3工法ID\" INTEGER, \"3鋼材ｻｲｽﾞID\" INTEGER, "
        "\"4工法ID\" INTEGER)");
    con.Execute("INSERT INTO Data_角_接続口 VALUES (11, 2, 0, 3, 0, 1, 0, 1)");
    con.Execute("CREATE TABLE Spec_工法 (工法ＩＤ INTEGER, 工法名 TEXT)");
    con.Execute("INSERT INTO Spec_工法 VALUES (1, 'なし'), (2, 'アングル'), (3, '共板')");
    testing::Complete_Job_Tables(con);
    con.Close();
    vb::WriteFileBytes(home_ / "DBAddress.dat", data.string());
    reader_ = std::make_unique<T_DuctDataClass>();
    ASSERT_FALSE(reader_->OpenDataBase(home_ / "DBAddress.dat"));
    reader_->JobDeliveryDate = "2026-12-24";
    reader_->Job伝票NO = "D-5";
    reader_->Job物件NO = "K-100";
  }

  // Item 11 of the job: three copies, two divisions, four pieces.
  T_DuctPartsHeaderDataClass* AddItemHeader() {
    T_DuctPartsHeaderDataClass* h = headers_.AddLocal();
    h->DuctID = 11;
    h->Quantity = 3;
    h->DivisionCount = 2;
    h->PieceCount = 4;
    h->ItemArea = 1.23456;
    h->ItemPlasmaArea = 1.23456;
    h->Area[0] = 0.5;
    h->DuctPartsNumber = 12;
    h->Material = 1;
    h->Thickness = 1;
    h->DuctKindID = 1;
    h->KeitouName.Set(" SA-1 ");
    h->GenbaName.Set(" 北ビル ");
    return h;
  }

  std::vector<std::vector<db::Value>> Rows(const std::string& table) {
    db::Recordset rs;
    rs.Open(NestDataBase->Connection(), "SELECT * FROM " + table + " ORDER BY ID");
    std::vector<std::vector<db::Value>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<db::Value> row;
      row.reserve(static_cast<std::size_t>(rs.FieldCount()));
      for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs[i].Get());
      rows.push_back(row);
    }
    return rows;
  }
  int32_t Count(const std::string& sql) { return NestDataBase->Connection().Scalar(sql).AsInt32(); }

  fs::path home_;
  std::unique_ptr<T_DuctDataClass> reader_;
  T_DuctPartsHeaderListClass headers_;
};

TEST_F(RuzaRecordsTest, CountersRunOnFromOneAfterTheLargestValue) {
  struct Case {
    int32_t a, b, sum;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{5, 3, 8}, Case{2147483646, 1, 2147483647}, Case{2147483647, 1, 1},
                        Case{2147483647, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
    EXPECT_EQ(T_YadomeClass::AddCounter(c.a, c.b), c.sum);
  }
  T_YadomeClass yadome(NestDataBase.get());
  yadome.NestIndex = 2147483647;
  EXPECT_EQ(yadome.NextNestIndex(), 1);
  EXPECT_EQ(yadome.NestIndex, 1);
}

TEST_F(RuzaRecordsTest, CountersComeFromTheConditionRowAndGoBackIntoIt) {
  T_YadomeClass yadome(NestDataBase.get());
  yadome.Load();
  // The template's row holds 0, 0, 0.
  EXPECT_EQ(yadome.DuctIndex, 0);
  EXPECT_EQ(yadome.DXFIndex, 0);
  EXPECT_EQ(yadome.NestIndex, 0);
  NestDataBase->ExecSQL("UPDATE M_Condition SET DuctIndex = 40, DXFIndex = 7, NestIndex = 3");
  yadome.Load();
  EXPECT_EQ(yadome.DuctIndex, 40);
  EXPECT_EQ(yadome.DXFIndex, 7);
  EXPECT_EQ(yadome.NestIndex, 3);

  // An empty table: zeros, and saving makes the row.
  NestDataBase->ExecSQL("DELETE FROM M_Condition");
  yadome.Load();
  EXPECT_EQ(yadome.NestIndex, 0);
  yadome.DuctIndex = 5;
  yadome.DXFIndex = 6;
  yadome.NestIndex = 9;
  yadome.Save();
  ASSERT_EQ(Count("SELECT COUNT(*) FROM M_Condition"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM M_Condition WHERE DuctIndex = 5 AND DXFIndex = 6 AND NestIndex = 9"), 1);
}

TEST_F(RuzaRecordsTest, ARunWritesOneRowPerCopyByPosition) {
  OpenJobDatabase();
  AddItemHeader();
  // No item id and no area: no row, and no DuctIndex taken.
  T_DuctPartsHeaderDataClass* empty = headers_.AddLocal();
  empty->Quantity = 2;
  // A plate of no job item: no division counts as one; the input date is now, no sizes, no methods.
  T_DuctPartsHeaderDataClass* plate = headers_.AddLocal();
  plate->Quantity = 1;
  plate->Area[0] = 0.3;
  plate->ItemArea = 0.0625;       // 62.5 thousandths: the half goes to the even 62
  plate->ItemPlasmaArea = 0.125;  // 12.5 hundredths: to 12
  plate->Material = 2;
  plate->Thickness = 4;
  plate->DuctKindID = 38;
  // Slot 4 is empty: the header in slot 5 is never read.
  headers_.Slots[5] = new T_DuctPartsHeaderDataClass(*plate);
  headers_.Slots[5]->Quantity = 4;

  T_YadomeClass yadome(NestDataBase.get());
  yadome.Load();
  yadome.DuctIndex = 20;
  EXPECT_EQ(yadome.NextNestIndex(), 1);
  yadome.WriteDuctcamRecords(headers_, reader_.get());

  const auto rows = Rows("D_Ductcam");
  ASSERT_EQ(rows.size(), 4u);
  for (int copy = 1; copy <= 3; ++copy) {
    SCOPED_TRACE("copy " + std::to_string(copy));
    const auto& r = rows[static_cast<std::size_t>(copy - 1)];
    ASSERT_EQ(r.size(), 37u);
    EXPECT_EQ(r[1].AsString(), "D-5");
    EXPECT_EQ(r[2].AsString(), "SA-1");
    EXPECT_EQ(r[3].AsString(), "K-100");
    EXPECT_EQ(r[4].AsString(), "北ビル");
    EXPECT_TRUE(r[5].IsNull());
    EXPECT_EQ(r[6].AsString(), "2026/12/24");
    EXPECT_TRUE(r[7].IsNull());
    EXPECT_EQ(r[8].AsString(), "12");
    EXPECT_EQ(r[9].AsString(), "亜鉛");
    EXPECT_EQ(r[10].AsString(), "0.5");
    EXPECT_EQ(r[11].AsString(), "直管");
    EXPECT_EQ(r[12].AsString(), "2024/05/06 07:08:09");
    EXPECT_TRUE(r[13].IsNull());
    // 1.23456 / 2 = 0.61728: 0.617 to three decimals, 0.62 to two.
    EXPECT_EQ(r[14].AsDouble(), static_cast<double>(0.617f));
    EXPECT_EQ(r[15].AsDouble(), static_cast<double>(0.62f));
    // 300.5 is an even half: 300.
    const std::vector<int32_t> sizes{600, 300, 450, 250, 400, 200, 350, 150};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r[static_cast<std::size_t>(16 + i)].AsInt32(), sizes[static_cast<std::size_t>(i)]);
    EXPECT_EQ(r[24].AsString(), "アングル");
    EXPECT_EQ(r[25].AsString(), "共板");
    EXPECT_EQ(r[26].AsString(), "なし");
    EXPECT_EQ(r[27].AsString(), "なし");
    EXPECT_EQ(r[28].AsInt32(), 11);
    EXPECT_FALSE(r[29].AsBool());
    EXPECT_FALSE(r[30].AsBool());
    EXPECT_FALSE(r[31].AsBool());
    EXPECT_EQ(r[32].AsInt32(), 4);
    EXPECT_EQ(r[33].AsInt32(), copy);
    EXPECT_EQ(r[34].AsInt32(), 1);
    EXPECT_EQ(r[35].AsInt32(), 0);
    EXPECT_EQ(r[36].AsInt32(), 20 + copy);
  }
  const auto& p = rows[3];
  EXPECT_EQ(p[1].AsString(), "D-5");
  EXPECT_EQ(p[9].AsString(), "SUS ");
  EXPECT_EQ(p[10].AsString(), "1.0");
  EXPECT_EQ(p[11].AsString(), "切板丸");
  EXPECT_EQ(p[12].AsString(), "2026/12/18 09:10:11");
  EXPECT_EQ(p[14].AsDouble(), static_cast<double>(0.062f));
  EXPECT_EQ(p[15].AsDouble(), static_cast<double>(0.12f));
  for (int i = 16; i < 24; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)].AsInt32(), 0);
  for (int i = 24; i < 28; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)].AsString(), "");
  EXPECT_EQ(p[28].AsInt32(), 0);
  EXPECT_EQ(p[33].AsInt32(), 1);
  EXPECT_EQ(p[36].AsInt32(), 24);

  // The counters went into M_Condition with the rows.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM M_Condition WHERE DuctIndex = 24 AND NestIndex = 1"), 1);
}

TEST_F(RuzaRecordsTest, WithoutAHandOverRowsHaveNoJobTexts) {
  T_DuctPartsHeaderDataClass* h = AddItemHeader();
  h->Quantity = 1;
  T_YadomeClass yadome(NestDataBase.get());
  yadome.NextNestIndex();
  yadome.WriteDuctcamRecords(headers_, nullptr);
  const auto rows = Rows("D_Ductcam");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1].AsString(), "");
  EXPECT_EQ(rows[0][3].AsString(), "");
  EXPECT_TRUE(rows[0][6].IsNull());
  EXPECT_EQ(rows[0][12].AsString(), "2026/12/18 09:10:11");
  EXPECT_EQ(rows[0][16].AsInt32(), 0);
  EXPECT_EQ(rows[0][24].AsString(), "");
  EXPECT_EQ(rows[0][36].AsInt32(), 1);
}

TEST_F(RuzaRecordsTest, ARunThatEndsWithoutAnOrderlyCloseLeavesTheNextRunAFreshNumber) {
  AddItemHeader();
  {
    T_YadomeClass crashed(NestDataBase.get());
    crashed.Load();
    crashed.NextNestIndex();
    crashed.WriteDuctcamRecords(headers_, nullptr);
    NestDataBase->ExecSQL("INSERT INTO D_NCData (State, NCDataName, NestIndex) VALUES (0, 'A1', ?)", {crashed.NestIndex});
    // Ruza ends here: Save is never called.
  }
  T_YadomeClass next(NestDataBase.get());
  next.Load();
  EXPECT_EQ(next.NestIndex, 1);
  EXPECT_EQ(next.DuctIndex, 3);
  EXPECT_EQ(next.NextNestIndex(), 2);
  next.WriteDuctcamRecords(headers_, nullptr);
  NestDataBase->ExecSQL("INSERT INTO D_NCData (State, NCDataName, NestIndex) VALUES (0, 'A2', 2)");
  NestDataBase->ExecSQL("INSERT INTO D_DuctcamParts (DuctID, NestIndex) VALUES (11, 2), (11, 1)");
  EXPECT_EQ(Count("SELECT MIN(DuctIndex) FROM D_Ductcam WHERE NestIndex = 2"), 4);

  // Releasing the second run takes its rows only; the crashed run keeps all of its own.
  Yadome = std::make_unique<T_YadomeClass>(NestDataBase.get());
  Yadome->Load();
  EXPECT_EQ(Yadome->NestIndex, 2);
  DeleteCurrentNestRecords();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_Ductcam WHERE NestIndex = 2"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_NCData WHERE NestIndex = 2"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_DuctcamParts WHERE NestIndex = 2"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_Ductcam WHERE NestIndex = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_NCData WHERE NestIndex = 1"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_DuctcamParts WHERE NestIndex = 1"), 1);
}

TEST_F(RuzaRecordsTest, ARowThatFailsKeepsTheRowsBeforeItWithTheirCounters) {
  // A width that no Integer column holds fails the second header's row.
  OpenJobDatabase(40000);
  T_DuctPartsHeaderDataClass* plate = headers_.AddLocal();
  plate->Quantity = 2;
  plate->Area[0] = 0.3;
  AddItemHeader();
  T_YadomeClass yadome(NestDataBase.get());
  yadome.NextNestIndex();
  EXPECT_ANY_THROW(yadome.WriteDuctcamRecords(headers_, reader_.get()));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_Ductcam"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM M_Condition WHERE DuctIndex = 2 AND NestIndex = 1"), 1);
  EXPECT_EQ(NestDataBase->Connection().TransactionLevel(), 0);
}

TEST_F(RuzaRecordsTest, TheMainWindowLoadsTheCountersAtStartAndSavesThemAtClose) {
  NestDataBase->ExecSQL("UPDATE M_Condition SET DuctIndex = 8, DXFIndex = 2, NestIndex = 5");
  Install_Ruza_Records();
  Ruza_Seams.Load_Yadome();
  ASSERT_TRUE(Yadome);
  EXPECT_EQ(Yadome->NestIndex, 5);
  Yadome->NextNestIndex();
  Ruza_Seams.Save_Yadome();
  EXPECT_FALSE(Yadome);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM M_Condition WHERE DuctIndex = 8 AND DXFIndex = 2 AND NestIndex = 6"), 1);
}

TEST(RuzaRecordDates, DateAndTimeColumnsAddUp) {
  struct Case {
    const char* date;
    const char* time;
    const char* sum;
  };
  for (const Case& c : {Case{"2024-05-06", "07:08:09", "2024/05/06 07:08:09"},
                        Case{"2024/05/06", "23:59", "2024/05/06 23:59:00"},
                        Case{"2024-05-06", "1899-12-30 12:00:00", "2024/05/06 12:00:00"},
                        Case{"2024-05-06", "00:00:00", "2024/05/06"}, Case{"2024-05-06", "", ""},
                        Case{"", "07:08:09", ""}, Case{"tomorrow", "07:08:09", ""}}) {
    SCOPED_TRACE(std::string(c.date) + " + " + c.time);
    EXPECT_EQ(SumDateAndTime(c.date, c.time), c.sum);
  }
}

}  // namespace
}  // namespace nest
