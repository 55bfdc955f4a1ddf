#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_test_fixture.h"
#include "platform/files/ini_file.h"

namespace nest {

namespace {

using testing::ShapeTest;

class Services : public ShapeModelServices {
 public:
  ShapeRecord PartsRecordOf(T_DuctPartsDataClass* d) override { return d->Parts; }
  void SetPartsRecordOf(T_DuctPartsDataClass* d, ShapeRecord p) override { d->Parts = p; }
  void ReturnPiece(T_DuctPartsDataClass* d) override { ++d->Returned; }
  std::string HeaderText(T_DuctPartsDataClass*, PartsHeaderText) override { return "現場"; }
  int32_t HeaderJobID(T_DuctPartsDataClass*) override { return 42; }
  bool HeaderMirror(T_DuctPartsDataClass*) override { return false; }
  int32_t HeaderDuctKind(T_DuctPartsDataClass*) override { return 0; }
  std::string PartsName(T_DuctPartsDataClass*) override { return "P"; }
  void SheetTakePartOff(T_DuctSheetDataClass*, ShapeRecord) override {}
  void SheetRefresh(T_DuctSheetDataClass*) override {}
  void SheetClearParts(T_DuctSheetDataClass*) override {}
  DPoint SheetPlacePosition(T_DuctSheetDataClass*, int16_t x, int16_t y, const DRect&) override { return {1.0 * x, 1.0 * y}; }
};

// All working values of a record's body, in record order.
std::string Body(ShapeRecord r) { return r.Image().substr(24); }

// A part of every kind that turns: Move, LineTo, Line, Circle, Arc, Box, box at the pen and TextV.
struct Sample {
  T_ShapeDataClass store;
  ShapeRecord part, move, step, line, circle, arc, box, box_here, text, end;
  explicit Sample(int16_t pen = 0x88) {
    ShapeRecord t = store.NewPartsHeader();
    t.SetPen(pen);
    part = store.BeginParts(t);
    move = store.AddMove({3, 4}, 0);
    step = store.AddLineTo({10, -2.5}, 2);
    line = store.AddLine({1, 2}, {7, -3}, 0);
    circle = store.AddCircle(2, 5, 1.5, 0);
    arc = store.AddArc(ArcRecord{-5, 1, -10, 0.25, 5.1, 170, 10}, 0);
    box = store.AddBox({1, 1}, {4, 3}, 0);
    box_here = store.Alloc(56);  // no add operation: written raw, as other builders do
    box_here.SetKind(kKindBoxHere);
    box_here.SetPen(pen);
    box_here.SetLayer(1);
    for (int off : {24, 40}) box_here.SetDouble(off, 6.0);
    for (int off : {32, 48}) box_here.SetDouble(off, 2.0);
    box_here.SetNextLink(box_here.Link() + 56);
    text = store.AddTextV({5, 0}, 0.5, 1, 10, 0, "AB");
    store.EndParts();
    end = store.Head;
  }
  std::string Bodies() const {
    std::string all;
    for (ShapeRecord r : {move, step, line, circle, arc, box, box_here, text}) all += Body(r);
    return all;
  }
};

TEST_F(ShapeTest, FourQuarterTurnsGiveTheStartValuesExactly) {
  Sample s;
  const std::string start = s.Bodies();
  s.store.CurrentParts = s.part;
  s.store.RotateAround(90, {0, 0});
  // A quarter turn: (x, y) -> (-y, x) from the base values.
  EXPECT_EQ(s.step.Double(kStepX), 2.5);
  EXPECT_EQ(s.step.Double(kStepY), 10.0);
  EXPECT_EQ(s.line.Double(kLineX2), 3.0);
  EXPECT_EQ(s.line.Double(kLineY2), 7.0);
  EXPECT_EQ(s.arc.Double(kArcI), -1.0);
  EXPECT_EQ(s.arc.Double(kArcStart), 170.0);  // angles kept
  EXPECT_EQ(s.box_here.Double(kStepX), -2.0);
  EXPECT_EQ(s.text.Double(kTextVY), 5.0);
  EXPECT_EQ(s.circle.Double(kCircleRadius), 1.5);
  for (int i = 0; i < 3; ++i) s.store.RotateAround(90, {0, 0});
  EXPECT_EQ(s.part.Double(kPartAngle), 360.0);
  EXPECT_EQ(s.Bodies(), start);
}

TEST_F(ShapeTest, RotationStartsFromTheBaseValuesAndRestoreCopiesThemBack) {
  Sample s;
  const std::string start = s.Bodies();
  s.store.CurrentParts = s.part;
  s.store.RotateCurrentTo(30);
  const double x30 = s.step.Double(kStepX);
  for (int i = 0; i < 50; ++i) s.store.RotateCurrentTo(17.0 * i);
  s.store.RotateCurrentTo(30);
  EXPECT_EQ(s.step.Double(kStepX), x30);
  EXPECT_NEAR(x30, 10 * std::cos(kPi / 6) + 2.5 * std::sin(kPi / 6), 1e-12);
  s.store.RestoreOriginal(s.part);
  EXPECT_EQ(s.Bodies(), start);
}

TEST_F(ShapeTest, MirroringNegatesOnlyTheKindsThatCarryTheOutline) {
  Sample s;
  const std::string start = s.Bodies();
  s.store.CurrentParts = s.part;
  s.store.MirrorCurrent();
  EXPECT_EQ(s.move.Double(kStepBaseX), -3.0);
  EXPECT_EQ(s.step.Double(kStepBaseX), -10.0);
  EXPECT_EQ(s.circle.Double(kCircleBaseX), -2.0);
  EXPECT_EQ(s.circle.Double(kCircleRadius), 1.5);
  EXPECT_EQ(s.line.Double(kLineBaseX1), 1.0);  // Line, Arc, Box and box at the pen are not mirrored
  EXPECT_EQ(s.arc.Double(kArcBaseI), -5.0);
  EXPECT_EQ(s.box.Double(kLineBaseX1), 1.0);
  EXPECT_EQ(s.box_here.Double(kStepBaseX), 6.0);
  // A text of an ordinary pen: base x = -5 - (2 characters x 10 x 0.5 x cos 0) = -15; angle 360 - 0 -> 0.
  EXPECT_EQ(s.text.Double(kTextVBaseX), -15.0);
  EXPECT_EQ(s.text.I16(kTextVLength), 2);

  // Through the selection: the flag is set and the working values follow; a second mirror changes nothing.
  Sample t;
  SetPartsSelected(t.part, true);
  t.store.MirrorSelected(false);
  EXPECT_TRUE(IsPartsMirror(t.part));
  EXPECT_EQ(t.step.Double(kStepX), -10.0);
  const std::string mirrored = t.Bodies();
  t.store.CurrentParts = t.part;
  t.store.MirrorCurrent();
  EXPECT_EQ(t.Bodies(), mirrored);
  t.store.UnmirrorSelected(false);
  EXPECT_FALSE(IsPartsMirror(t.part));
  EXPECT_EQ(t.Bodies(), start);
}

TEST_F(ShapeTest, AMirroredTextOfPen0x400ChangesItsLengthByTwo) {
  Sample s(0x412);
  SetPartsSelected(s.part, true);
  s.store.MirrorSelected(false);
  // Mirror flag 0, direction on: 2 + 2 characters; base x = -5 - 4 x 10 x 0.5 = -25.
  EXPECT_EQ(s.text.I16(kTextVLength), 4);
  EXPECT_EQ(s.text.Double(kTextVBaseX), -25.0);
  s.store.UnmirrorSelected(false);
  // Direction off equals the flag: the length shrinks back, and the shift is of the 4 characters it had:
  // base x = 25 - 4 x 10 x 0.5 = 5, where the text began.
  EXPECT_EQ(s.text.I16(kTextVLength), 2);
  EXPECT_EQ(s.text.Double(kTextVBaseX), 5.0);
}

TEST_F(ShapeTest, TheNarrowestWidthOfARectangleIsFoundAtNinetyDegrees) {
  T_ShapeDataClass store;
  ShapeRecord t = store.NewPartsHeader();
  t.SetPen(0x80);
  ShapeRecord part = store.BeginParts(t);
  store.AddMove({0, 0}, 0);
  for (DPoint step : {DPoint{100, 0}, DPoint{0, 50}, DPoint{-100, 0}, DPoint{0, -50}}) store.AddLineTo(step, 0);
  store.EndParts();
  store.FindMinRectAngle();
  EXPECT_DOUBLE_EQ(part.Double(kPartMinWidth), 50.0);
  EXPECT_DOUBLE_EQ(part.Double(kPartMinWidthHeight), 100.0);
  EXPECT_DOUBLE_EQ(part.Double(kPartMinWidthAngle), 90.0);
  EXPECT_EQ(part.Double(kPartAngle), 0.0);  // the part's angle is not changed ...
  const ShapeRecord first = FindNextRecord(FindNextRecord(part, 0), 0);
  EXPECT_EQ(first.Double(kStepX), 0.0);  // ... but its working geometry is left turned by 90
  EXPECT_EQ(first.Double(kStepY), 100.0);
}

// A new part is searched for its narrowest width and then restored, as the hand-over and the DXF import do:
// its marking texts must stand where they were built, beside the outline, not where the last trial angle
// (90 degrees) turned them.
TEST_F(ShapeTest, AfterTheSearchTheRestoreBringsTextsBackWithTheOutline) {
  T_ShapeDataClass store;
  ShapeRecord t = store.NewPartsHeader();
  t.SetPen(0x80);
  ShapeRecord part = store.BeginParts(t);
  const ShapeRecord move = store.AddMove({0, 0}, 0);
  const ShapeRecord first = store.AddLineTo({100, 0}, 0);
  for (DPoint step : {DPoint{0, 50}, DPoint{-100, 0}, DPoint{0, -50}}) store.AddLineTo(step, 0);
  const ShapeRecord upright = store.AddTextV({30, 10}, 1, 1, 10, 0, "A1");
  const ShapeRecord slanted = store.AddTextV({60, 20}, 1, 1, 10, 30, "B2");
  store.EndParts();
  store.FindMinRectAngle();
  // The search leaves everything turned by 90: (x, y) -> (-y, x).
  EXPECT_EQ(upright.Double(kTextVX), -10.0);
  EXPECT_EQ(upright.Double(kTextVY), 30.0);
  store.RestoreCurrentParts();
  EXPECT_EQ(first.Double(kStepX), 100.0);
  EXPECT_EQ(first.Double(kStepY), 0.0);
  EXPECT_EQ(move.Double(kStepX), 0.0);
  for (const auto& [text, x, y, angle] : {std::tuple{upright, 30.0, 10.0, 0.0}, std::tuple{slanted, 60.0, 20.0, 30.0}}) {
    SCOPED_TRACE(angle);
    EXPECT_EQ(text.Double(kTextVX), x);
    EXPECT_EQ(text.Double(kTextVY), y);
    EXPECT_EQ(text.Double(kTextVAngle), angle);
  }
  // The narrowest width is still the search's: 50 at 90 degrees.
  EXPECT_DOUBLE_EQ(part.Double(kPartMinWidth), 50.0);
  EXPECT_DOUBLE_EQ(part.Double(kPartMinWidthAngle), 90.0);
}

TEST_F(ShapeTest, CopiesCountUpAndLeaveOutCirclesAtThePenAndPointers) {
  Services services;
  Register_Shape_Model_Services(&services);
  T_ShapeDataClass source;
  ShapeRecord t = source.NewPartsHeader();
  t.SetPen(0x88);
  ShapeRecord part = source.BeginParts(t);
  source.AddMove({0, 0}, 0);
  source.AddLineTo({10, 0}, 2);
  source.AddCircleHere(3);
  source.EndParts();
  source.ContinueChain();  // re-opened: its End becomes a Pointer
  source.AddLineTo({0, 10}, 2);
  source.EndParts();

  T_ShapeDataClass target;
  ShapeRecord c1 = target.CopyParts(part);
  ShapeRecord c2 = target.CopyParts(part);
  EXPECT_EQ(c1.I16(kPartCopyCount), 1);
  EXPECT_EQ(c2.I16(kPartCopyCount), 2);
  EXPECT_EQ(part.I16(kPartCopyCount), 2);
  EXPECT_EQ(target.PartsCount, 2);
  std::string kinds;
  for (ShapeRecord r = c1; r; r = r.Kind() == kKindEnd ? ShapeRecord{} : r.Next()) kinds += std::to_string(r.Kind()) + " ";
  EXPECT_EQ(kinds, "1 5 8 8 2 ");
  EXPECT_EQ(ShapeRecord(ResolveRecordLink(c1.U32(kPartEndLink))).Kind(), kKindEnd);

  // Saved and loaded back through a stock-part file: the same chain in another store.
  vb::IniFile file;
  StockPartsFile = &file;
  EXPECT_EQ(target.SaveParts(c1), 0);
  EXPECT_EQ(file.GetBinary("Shape", "Data").size(), 288u + 56 + 56 + 56 + 24);
  T_DuctPartsDataClass data;
  T_ShapeDataClass loaded;
  loaded.LoadParts(&data);
  ASSERT_TRUE(data.Parts);
  EXPECT_EQ(PartsDataOf(data.Parts), &data);
  kinds.clear();
  for (ShapeRecord r = data.Parts; r; r = r.Kind() == kKindEnd ? ShapeRecord{} : r.Next()) kinds += std::to_string(r.Kind()) + " ";
  EXPECT_EQ(kinds, "1 5 8 8 2 ");
  EXPECT_DOUBLE_EQ(data.Parts.Double(kPartBoxMaxX), 10.0);
  EXPECT_DOUBLE_EQ(data.Parts.Double(kPartBoxMaxY), 10.0);
  ForgetPartsData(&data);
}

TEST_F(ShapeTest, RemovingAndTheAngleOfAPart) {
  Services services;
  Register_Shape_Model_Services(&services);
  T_ShapeDataClass store;
  T_DuctPartsDataClass data;
  std::vector<ShapeRecord> parts;
  for (double x : {0.0, 100.0}) {
    ShapeRecord t = store.NewPartsHeader();
    t.SetPen(0x88);
    t.SetU32(kPartData, PartsDataHandle(&data));
    t.SetDouble(kPartX, x);
    parts.push_back(store.BeginParts(t));
    store.AddMove({0, 0}, 0);
    store.AddLineTo({10, 10}, 0);
    store.EndParts();
  }
  EXPECT_EQ(store.RemoveSelected(false), 0);
  // The rectangle touches the first part's box (0..10) and lies apart from the second's (100..110).
  EXPECT_EQ(store.RemovePartsOutside(DRect{10, 10, 50, 50}), 0);
  EXPECT_EQ(store.PartsCount, 1);
  EXPECT_EQ(store.PartsAt(1), parts[0]);
  EXPECT_FALSE(store.PartsAt(2));
  EXPECT_EQ(data.Returned, 1);
  SetPartsPlaced(parts[0], true);
  EXPECT_EQ(store.GetFirstGenbaName(), "現場");
  EXPECT_EQ(store.GetFirstJobID(), 42);
  EXPECT_EQ(store.RemoveAll(), 1);
  EXPECT_EQ(store.GetFirstGenbaName(), "");

  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{360, 360}, Case{-90, 270}, Case{725, 365}, Case{90, 90}}) {
    SCOPED_TRACE(c.in);
    SetPartsAngle(parts[0], c.in);
    EXPECT_EQ(parts[0].Double(kPartAngle), c.out);
  }
  ForgetPartsData(&data);
}

TEST_F(ShapeTest, TurnedSelectedPartsRollBackToTheirSavedState) {
  Sample s;
  s.part.SetDouble(kPartX, 50);
  s.part.SetDouble(kPartY, 20);
  SetPartsSelected(s.part, true);
  s.store.SetGrabPoint({53, 24});  // held at the Move's point
  const std::string start = s.Bodies();
  s.store.RotateSelected(90, {53, 24});
  EXPECT_TRUE(IsPartsTurned(s.part));
  // The held point stays put: grab offset (3, 4) turned to (-4, 3), position = point - offset.
  EXPECT_EQ(s.part.Double(kPartX), 57.0);
  EXPECT_EQ(s.part.Double(kPartY), 21.0);
  s.store.RollbackSelected();
  EXPECT_FALSE(IsPartsTurned(s.part));
  EXPECT_EQ(s.part.Double(kPartX), 50.0);
  EXPECT_EQ(s.part.Double(kPartAngle), 0.0);
  EXPECT_EQ(s.Bodies(), start);
  // Integer box from the Move (53, 24), the step to (63, 21.5) and the Line (51, 22) - (57, 17).
  EXPECT_EQ(s.part.I32(kPartIntLeft), 51);
  EXPECT_EQ(s.part.I32(kPartIntBottom), 17);
  EXPECT_EQ(s.part.I32(kPartIntRight), 63);
  EXPECT_EQ(s.part.I32(kPartIntTop), 24);
}

}  // namespace
}  // namespace nest
