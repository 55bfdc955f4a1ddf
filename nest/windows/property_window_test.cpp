/*
 * Drives the form without the main window's part in it: the tests call its methods and grid events
 * directly and compare cell texts, leading spaces included. Parts are real objects tied to a shape
 * record, whereas a sheet is only an address and its values come from lambdas put into
 * Property_Sheet. The expected row numbers repeat the order of the name tables, so a moved row has
 * to be changed here as well.
 */
#include "nest/windows/property_window.h"

#include <gtest/gtest.h>

#include "nest/shape/part_table.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/windows_test_fixture.h"

namespace nest {
namespace {

// Each test gets a new form, constructed with the fixture and therefore before SetUp runs.
class PropertyWindowTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because FormCreate reads the UI words, the dock state and the
    // saved column widths.
    WindowsTest::SetUp();
    form.FormCreate();
  }
  // Part and Sheet read column 1, the values; the names in column 0 are read through Cells
  // directly.
  std::string Part(int32_t row) { return form.StringGrid_Parts.Cells(1, row); }
  std::string Sheet(int32_t row) { return form.StringGrid_Sheet.Cells(1, row); }
  TfrmDuctProperty form;
};

TEST_F(PropertyWindowTest, GridsHaveTheirRowNamesAndHeadings) {
  EXPECT_EQ(form.StringGrid_Parts.RowCount, 45);
  EXPECT_EQ(form.StringGrid_Sheet.RowCount, 19);
  // 100 and 120 pixels of 15 twips.
  EXPECT_EQ(form.StringGrid_Parts.ColWidths(0), 1500);
  // The default widths also show that FormCreate found no saved ones to put in their place.
  EXPECT_EQ(form.StringGrid_Sheet.ColWidths(0), 1800);
  // The rows cover the ways a name is built: a fixed text alone (SX), two words (部品番号), a word
  // with a fixed ending (使用W) and a fixed beginning with two words (row 12).
  struct Case {
    const vb::StringGrid* grid;
    int32_t row;
    const char* name;
  } cases[] = {
      {&form.StringGrid_Parts, 0, "項目"},   {&form.StringGrid_Parts, 3, "部品番号"},
      {&form.StringGrid_Parts, 11, "矩形面積"}, {&form.StringGrid_Parts, 12, "SX"},
      {&form.StringGrid_Parts, 21, "マーク２"}, {&form.StringGrid_Parts, 27, "必要サイズX"},
      {&form.StringGrid_Sheet, 3, "シート番号"}, {&form.StringGrid_Sheet, 7, "使用W"},
      {&form.StringGrid_Sheet, 12, "NCDataフォルダ番号"}, {&form.StringGrid_Sheet, 17, "機械名"},
      {&form.StringGrid_Sheet, 18, "切断長"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.grid->Cells(0, c.row), c.name) << c.row;
  EXPECT_EQ(form.StringGrid_Parts.Cells(1, 0), "値");
}

TEST_F(PropertyWindowTest, AMoveOverAGridWithoutShiftClosesTheMagnifierAndADragShowsTheWindowSeeThrough) {
  int32_t closed = 0;
  // The lambda refers to a local counter, so it must not be called once this test has ended.
  Ruza_Actions.Windows.CloseMagnifier = [&closed] { ++closed; };
  form.StringGrid_Sheet.MouseMove(0, vb::vbShiftMask, 5, 5);
  EXPECT_EQ(closed, 0);
  // One move over each grid without Shift brings the count to 2, which proves that both are wired
  // to the handler.
  form.StringGrid_Sheet.MouseMove(0, 0, 5, 5);
  form.StringGrid_Parts.MouseMove(0, 0, 5, 5);
  EXPECT_EQ(closed, 2);
  // Floating the form by hand raises StartDock, whose handler marks the drag object.
  vb::DockSite::UserFloat(form, 0, 0);
  EXPECT_TRUE(form.DragObject.Transparent);
}

TEST_F(PropertyWindowTest, APartPickedOnASheetShowsItsPlacementAndAListPickEmptiesIt) {
  T_DuctPartsHeaderDataClass h;
  h.SetMaterialThicknessID(15);  // 亜鉛 1.2
  h.GenbaName.Set("東雲現場");
  h.KeitouName.Set("SA-1");
  h.DuctPartsNumber = 7;
  h.PlateNumber = 2;
  h.DivisionCount = 3;
  h.DuctID = 41;
  h.W1 = 300;
  h.H1 = 200;
  h.Quantity = 4;
  h.Area[1] = 0.125;
  h.Mirror = 1;
  T_DuctPartsDataClass part(&h);
  part.SetPartsNumber(1);
  part.Width = 1250.4;
  part.Height = 400;

  T_ShapeDataClass store;
  ShapeRecord tmpl = store.NewPartsHeader();
  // This handle leads ShowPartRecord from the record back to the part, so rows 1 to 22 can be
  // filled from it.
  tmpl.SetU32(kPartData, PartsDataHandle(&part));
  ShapeRecord rec = store.BeginParts(tmpl);
  store.CurrentPen = 0x8F;  // outline pen: the box is taken over these records
  store.AddMove({0, 0}, 0);
  store.AddLineTo({100, 0}, kJointCutLine);
  store.AddLineTo({0, 50}, kJointCutLine);
  store.EndParts();
  // X is negative and Y positive, so the colour checks below see both outcomes.
  rec.SetDouble(kPartX, -12.5);
  rec.SetDouble(kPartY, 300.25);
  // The angle is set after the outline is finished, and rows 27 and 28 still read 100 and 50: the
  // form shows the stored box and does not turn it.
  rec.SetDouble(kPartAngle, 90);
  SetPartsMirror(rec, true);

  form.ShowPartRecord(rec);
  EXPECT_TRUE(form.StringGrid_Parts.Visible);
  EXPECT_FALSE(form.StringGrid_Sheet.Visible);
  EXPECT_EQ(Part(1), "東雲現場");
  EXPECT_EQ(Part(3), "7");
  EXPECT_EQ(Part(6), " 4 :  0");
  EXPECT_EQ(Part(7), "亜鉛");
  EXPECT_EQ(Part(8), "1.2");
  EXPECT_EQ(Part(9), "2 / 3");
  // 0.125 is exact in binary, so two places are a true tie, which goes to the even digit: 0.12 and
  // not 0.13.
  EXPECT_EQ(Part(10), "     0.12");  // 0.125 to two places, nine wide
  EXPECT_EQ(Part(11), "     0.50");  // 1250.4 x 400 = 500,160 mm2
  EXPECT_EQ(Part(12), "  1250");
  EXPECT_EQ(Part(14), "    41");
  EXPECT_EQ(Part(16), "   300");
  // Row 22 follows h.Mirror, row 23 the mark set on the record by SetPartsMirror.
  EXPECT_EQ(Part(22), "表");
  EXPECT_EQ(Part(23), "あり");
  EXPECT_EQ(Part(24), "   -12.50");
  EXPECT_EQ(Part(25), "   300.25");
  EXPECT_EQ(Part(26), "    90.00");
  EXPECT_EQ(Part(27), "   100.00");
  EXPECT_EQ(Part(28), "    50.00");
  EXPECT_EQ(form.StringGrid_SheetDrawCell(form.StringGrid_Parts, 1, 24).Fore, vb::vbRed);
  EXPECT_EQ(form.StringGrid_SheetDrawCell(form.StringGrid_Parts, 1, 25).Fore, vb::vbBlack);
  EXPECT_TRUE(form.StringGrid_SheetDrawCell(form.StringGrid_Parts, 0, 0).Bold);
  EXPECT_EQ(form.StringGrid_SheetDrawCell(form.StringGrid_Parts, 0, 5).Back, 0xFAFAFA);

  form.ShowParts(&part, false);
  for (int32_t row = 23; row <= 28; ++row) EXPECT_EQ(Part(row), "") << row;
  EXPECT_EQ(Part(1), "東雲現場");
  // An empty record takes the ClearParts path.
  form.ShowPartRecord({});
  EXPECT_EQ(Part(1), "");
}

TEST_F(PropertyWindowTest, TheSameSheetIsRefilledOnlyWhenItsValuesChanged) {
  SheetGridValues values;
  values.MaterialName = "亜鉛";
  values.SheetNumber = 3;
  values.Width = 3600;
  values.Yield = 81.25;
  values.NCMade = false;
  values.CutLength = 12.5;
  int cleared = 0;
  // Returns a copy of the local as it is at that moment, so a change to values reaches the form at
  // the next ShowSheet that refills.
  Property_Sheet.Values = [&](T_DuctSheetDataClass*) { return values; };
  Property_Sheet.ClearNeedsSave = [&](T_DuctSheetDataClass*) {
    ++cleared;
    values.NeedsSave = false;
  };
  auto* sheet = reinterpret_cast<T_DuctSheetDataClass*>(&values);  // only its identity is used
  // NeedsSave is false here, yet the rows are filled, because this sheet is not the one last
  // shown.
  form.ShowSheet(sheet);
  EXPECT_TRUE(form.StringGrid_Sheet.Visible);
  EXPECT_FALSE(form.StringGrid_Parts.Visible);
  EXPECT_EQ(Sheet(1), "亜鉛");
  EXPECT_EQ(Sheet(3), "3");
  EXPECT_EQ(Sheet(5), "3600");
  EXPECT_EQ(Sheet(9), "81.2%");  // 81.25 to one place: the binary value rounds to even
  EXPECT_EQ(Sheet(10), "");
  EXPECT_EQ(Sheet(11), "");  // no NC data: no number and no folder
  EXPECT_EQ(Sheet(12), "");
  EXPECT_EQ(Sheet(18), "12.50 ｍ");  // metres of cut, as the NC sheet prints it

  values.Printed = true;  // changed without the sheet saying so: the rows stay
  form.ShowSheet(sheet);
  EXPECT_EQ(Sheet(13), "");
  values.NeedsSave = true;
  form.ShowSheet(sheet);
  EXPECT_EQ(Sheet(13), "○");
  // The first and third calls cleared the mark; the second returned before reaching it.
  EXPECT_EQ(cleared, 2);

  // A null sheet empties the rows without asking Values.
  form.ShowSheet(nullptr);
  for (int32_t row = 1; row < 19; ++row) EXPECT_EQ(Sheet(row), "") << row;
}

}  // namespace
}  // namespace nest
