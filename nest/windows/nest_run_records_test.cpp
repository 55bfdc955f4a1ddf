// The run records as Ruza keeps them through the sheet list: an NC action over fully placed parts opens
// a run, writes its duct rows and each sheet's row under the run's number, and releasing the NC sheets
// takes that run's rows out of Ruza.mdb again.
#include <gtest/gtest.h>

#include <string>

#include "nest/data/database.h"
#include "nest/exchange/ruza_records.h"
#include "nest/nc/sheet_operations.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_database.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_test_fixture.h"

namespace nest {
namespace {

class NestRunRecordsTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    T_MachineSettingClass* machine = &MainSetting->GetCurrentMachine();
    CurrentMachineSetting = machine;
    SheetEntry e = machine->GetSheet(1, 5);
    e.Width = 1000;
    e.Height = 500;
    e.PartsSpace = 10;
    machine->SetSheet(1, 5, e);
    machine->Record().SetFlag(5594, false);  // parts stay where the engine put them
    machine->Record().SetFlag(5614, false);  // no interference check before NC
    std::filesystem::create_directories(home / "NC");
    machine->SetNCDataFolderName((home / "NC").string());

    InitDataSetPool();
    ASSERT_EQ(OpenNestDataBase(NestFolder / "Ruza.mdb"), 0);
    AddNCDataColumns();
    // An earlier run left its rows and counters.
    NestDataBase->ExecSQL("UPDATE M_Condition SET DuctIndex = 30, NestIndex = 6");
    NestDataBase->ExecSQL("INSERT INTO D_Ductcam (DuctCnt, NestIndex, DuctIndex) VALUES (1, 6, 30)");
    NestDataBase->ExecSQL("INSERT INTO D_NCData (State, NCDataName, NestIndex) VALUES (0, 'E3', 6)");

    Install_Ruza();
    Ruza_Seams.Load_Yadome();
    frmDuctPartsList->FormCreate();
    frmDuctSheetList->FormCreate();
    frmDuctProperty->FormCreate();
    // The writer stands in: it names the program as a writer does.
    Sheet_Operations.MakeNCData = [](T_DuctSheetDataClass& sheet, bool, bool) {
      sheet.NCDataName = "E" + std::to_string(sheet.SheetNumber);
      return false;
    };
  }
  void TearDown() override {
    NestDataBase.reset();
    FreeDataSetPool();
    WindowsTest::TearDown();
  }

  // Two copies of a 300 x 200 plate of 亜鉛 1.2 from a job item's hand-over.
  void AddPlate() {
    TfrmDuctPartsList& parts = *frmDuctPartsList;
    T_DuctPartsHeaderDataClass* header = parts.Headers.AddLocal();
    header->SetMaterialThicknessID(15);
    header->GenbaName.Set("東雲現場");
    header->KeitouName.Set("EA-2");
    header->DuctID = 41;
    header->DuctPartsNumber = 3;
    header->Quantity = 2;
    header->PieceCount = 1;
    header->DuctKindID = 37;  // 切板角
    header->W1 = 300;
    header->H1 = 200;
    header->Area[0] = 0.06;
    header->Area[1] = 0.06;
    header->ItemArea = 0.06;
    header->ItemPlasmaArea = 0.06;
    parts.BeginParts(header, 1);
    T_ShapeDataClass& s = parts.Store;
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{300, 0}, DPoint{0, 200}, DPoint{-300, 0}, DPoint{0, -200}}) {
      s.AddLineTo(step, kJointCutLine);
    }
    parts.EndParts();
    parts.Store.FindMinRectAngle();
  }

  int32_t Count(const std::string& sql) { return NestDataBase->Connection().Scalar(sql).AsInt32(); }
};

TEST_F(NestRunRecordsTest, AnNCActionOverPlacedPartsWritesTheRunAndReleasingItTakesTheRunOut) {
  AddPlate();
  frmDuctSheetList->AutoNestingAll();
  ASSERT_TRUE(frmDuctPartsList->AllPartsPlaced());
  EXPECT_TRUE(frmDuctSheetList->MakeNCDataAll());

  // Run 7: one duct row per copy, numbered on from 30; the sheet's row carries the run at column 24.
  db::Recordset rows;
  rows.Open(NestDataBase->Connection(), "SELECT * FROM D_Ductcam WHERE NestIndex = 7 ORDER BY ID");
  for (int32_t copy = 1; copy <= 2; ++copy, rows.MoveNext()) {
    SCOPED_TRACE(copy);
    ASSERT_FALSE(rows.Eof());
    EXPECT_EQ(rows[2].AsString(), "EA-2");
    EXPECT_EQ(rows[4].AsString(), "東雲現場");
    EXPECT_EQ(rows[8].AsString(), "3");
    EXPECT_EQ(rows[11].AsString(), "切板角");
    EXPECT_EQ(rows[14].AsDouble(), static_cast<double>(0.06f));
    EXPECT_EQ(rows[28].AsInt32(), 41);
    EXPECT_EQ(rows[33].AsInt32(), copy);
    EXPECT_EQ(rows[36].AsInt32(), 30 + copy);
  }
  EXPECT_TRUE(rows.Eof());
  rows.Close();
  rows.Open(NestDataBase->Connection(), "SELECT * FROM D_NCData WHERE NestIndex = 7");
  ASSERT_FALSE(rows.Eof());
  EXPECT_EQ(rows[3].AsString(), "E1");
  EXPECT_EQ(rows[24].AsInt32(), 7);
  rows.Close();
  // The counters are in Ruza.mdb already, before any close.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM M_Condition WHERE DuctIndex = 32 AND NestIndex = 7"), 1);

  frmDuctSheetList->SelectAll();
  EXPECT_TRUE(frmDuctSheetList->ReleaseNCData());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_Ductcam WHERE NestIndex = 7"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_NCData WHERE NestIndex = 7"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_Ductcam WHERE NestIndex = 6"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM D_NCData WHERE NestIndex = 6"), 1);
}

}  // namespace
}  // namespace nest
