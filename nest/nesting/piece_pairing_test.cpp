#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "nest/draw/elbow_cheek_fixture.h"
#include "nest/nesting/nesting_test_fixture.h"
#include "nest/shape/shape_data.h"

namespace nest {
namespace {

using testing::NestingTest;

// A work sheet of plain boxes: each shape is its part's size, turned by the copy's RelAngle, and the slide
// moves the selected shapes by a set displacement, as the sheet model's contact move would.
class BoxWorkSheet : public T_NestingWorkSheet {
 public:
  struct Shape {
    DPoint corner;
    double w, h;
    bool selected;
  };
  explicit BoxWorkSheet(DPoint shift) : shift_(shift) {}
  void SetMachineSetting(T_MachineSettingClass*) override {}
  void Clear() override { shapes.clear(); }
  int32_t AddShape(const T_AntPartsClass& copy, DPoint corner, bool selected) override {
    const bool turned = copy.RelAngle == 90.0 || copy.RelAngle == 270.0;
    const double w = copy.Parts->Width, h = copy.Parts->Height;
    shapes.push_back({corner, turned ? h : w, turned ? w : h, selected});
    return static_cast<int32_t>(shapes.size());
  }
  DPoint MeasureFreeShift(bool) override {
    for (Shape& s : shapes) {
      if (s.selected) s.corner = {s.corner.x + shift_.x, s.corner.y + shift_.y};
    }
    return shift_;
  }
  void SelectShape(int32_t index) override { shapes.at(static_cast<std::size_t>(index - 1)).selected = true; }
  void GetSelectedBounds(DRect& box) override {
    box = {1e9, 1e9, -1e9, -1e9};
    for (const Shape& s : shapes) {
      if (!s.selected) continue;
      box.x1 = std::min(box.x1, s.corner.x);
      box.y1 = std::min(box.y1, s.corner.y);
      box.x2 = std::max(box.x2, s.corner.x + s.w);
      box.y2 = std::max(box.y2, s.corner.y + s.h);
    }
  }
  std::vector<Shape> shapes;

 private:
  DPoint shift_;
};

class PairingTest : public NestingTest {
 protected:
  void SetUp() override {
    NestingTest::SetUp();
    SetSheet(3610, 1840, 10);  // usable 3600 x 1830
    auto work = std::make_unique<BoxWorkSheet>(DPoint{-25.6, -1.4});
    work_sheet = work.get();
    engine->WorkSheet = std::move(work);
    NestingSeams.GetKakuSizeFields = [this](T_DuctDataClass*, int32_t) { return size_row; };
    NestingSeams.GetKakuTenchiFields = [this](T_DuctDataClass*, int32_t) { return tenchi_row; };
    NestingSeams.GetKakuTantaiFields = [this](T_DuctDataClass*, int32_t) { return tantai_row; };
  }

  // An elbow item: piece 1 of 200 x 300 (copy 211 x 311), piece 2 of 150 x 250 (copy 161 x 261).
  void ElbowItem(bool handed_over = true) {
    T_DuctPartsHeaderDataClass* h = AddHeader(3, handed_over);
    a = AddPiece(h, 1, 200, 300);
    b = AddPiece(h, 2, 150, 250);
    Load(a);
    Load(b);
  }

  BoxWorkSheet* work_sheet = nullptr;
  std::optional<DuctFieldRow> size_row = DuctFieldRow(40, 0.0);
  std::optional<DuctFieldRow> tenchi_row = DuctFieldRow(40, 0.0);
  std::optional<DuctFieldRow> tantai_row = DuctFieldRow(50, 0.0);
  T_DuctPartsDataClass* a = nullptr;
  T_DuctPartsDataClass* b = nullptr;
};

TEST_F(PairingTest, ElbowCheeksAreLaidSideBySideAndPlacedWithTheirLeader) {
  ElbowItem();
  engine->TieAll(0);
  ASSERT_EQ(engine->CopySlotCount(), 3);
  T_AntPartsClass& ca = *engine->CopyAt(1);
  T_AntPartsClass& cb = *engine->CopyAt(2);
  T_AntPartsClass& leader = *engine->CopyAt(3);
  // Piece 2 starts turned at (211, 0 + 1), slides by (-25.6, -1.4): its offset is (211 - 25, 1 - 1 - 1).
  EXPECT_EQ(cb.RelX, 186);
  EXPECT_EQ(cb.RelY, -1);
  EXPECT_EQ(cb.RelAngle, 90.0);
  EXPECT_EQ(ca.RelX, 0);
  EXPECT_EQ(ca.RelAngle, 0.0);
  EXPECT_EQ(ca.State, kAntGrouped | kAntChainGoesOn);
  EXPECT_EQ(cb.State, kAntGrouped);
  EXPECT_EQ(ca.TieCode, kTiePair);
  EXPECT_EQ(ca.Next, &cb);
  EXPECT_EQ(cb.Prev, &ca);
  // The offsets are kept in the display-order entries.
  EXPECT_EQ(b->OrderEntry->A, 186.0);
  EXPECT_EQ(b->OrderEntry->B, -1.0);
  EXPECT_EQ(b->OrderEntry->C, 90.0);
  // Box of both: x 0 .. 185.4 + 250, y -0.4 .. 300: u = trunc(435 - 0) = 435, v = trunc(300 + 0.4) = 300,
  // plus the margin.
  EXPECT_EQ(leader.State, kAntWholeLeader | kAntWaiting);
  EXPECT_EQ(leader.Next, &ca);
  EXPECT_EQ(leader.TieCode, kTiePair);
  EXPECT_EQ(leader.W, 445);
  EXPECT_EQ(leader.H, 310);
  EXPECT_EQ(leader.AltW, 310);
  EXPECT_EQ(leader.AltH, 445);
  EXPECT_EQ(leader.AltAngle, 90.0);

  T_AntSheetClass sheet;
  sheet.PlacedCount = 1;
  leader.Sheet = &sheet;
  leader.X = 100;
  leader.Y = 50;
  leader.SetPlaceState(kAntPlaced);
  leader.PlaceGroup(&machine);
  EXPECT_EQ(sheet.PlacedCount, 2);
  EXPECT_EQ(leader.PlaceState(), 0);
  EXPECT_EQ(leader.State, kAntWholeLeader);
  EXPECT_EQ((std::array<int32_t, 2>{ca.X, ca.Y}), (std::array<int32_t, 2>{100, 50}));
  EXPECT_EQ((std::array<int32_t, 2>{cb.X, cb.Y}), (std::array<int32_t, 2>{286, 49}));
  EXPECT_EQ(cb.Angle, 90.0);
  EXPECT_EQ(cb.State, kAntPlaced);

  // Turned to 90 degrees the leader is 310 wide; a member of offset (rx, ry) and size (mw, mh) lands at
  // (L.X + L.W - (mh + ry), L.Y + rx), the second member being turned within the group once more:
  // piece 1: (100 + 310 - (311 + 0), 50 + 0); piece 2: (100 + 310 - (161 - 1), 50 + 186).
  leader.SetOrientation(1);
  leader.SetPlaceState(kAntPlaced);
  leader.PlaceGroup(&machine);
  EXPECT_EQ((std::array<int32_t, 2>{ca.X, ca.Y}), (std::array<int32_t, 2>{99, 50}));
  EXPECT_EQ((std::array<int32_t, 2>{cb.X, cb.Y}), (std::array<int32_t, 2>{250, 236}));
  EXPECT_EQ(cb.Angle, 180.0);
}

TEST_F(PairingTest, PiecesStayAloneWhenTheyMayNotPair) {
  struct Case {
    const char* what;
    bool handed_over;
    bool pairing_on;
    bool tantai_row;
    const char* log;
  };
  const Case cases[] = {
      {"stock part", false, true, true, ""},
      {"pairing off", true, false, true, ""},
      {"no single-item row", true, true, false, "エルボ抱き合わせ：KakuTantaiFieldsが取得できませんでした。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    engine->ResetParts();
    MessageLog.clear();
    machine.Record().SetFlag(machine_offset::PairUse, k.pairing_on);
    tantai_row = k.tantai_row ? std::optional<DuctFieldRow>(DuctFieldRow(50, 0.0)) : std::nullopt;
    ElbowItem(k.handed_over);
    engine->TieAll(0);
    EXPECT_EQ(engine->CopySlotCount(), 2);
    EXPECT_EQ(engine->CopyAt(1)->State, kAntWaiting);
    EXPECT_EQ(engine->CopyAt(2)->State, kAntWaiting);
    EXPECT_EQ(TopLog(), k.log);
  }
}

TEST_F(PairingTest, PairGroupsComeApartOnlyUnderTheHopperSwitch) {
  ElbowItem();
  engine->TieAll(0);
  ASSERT_EQ(engine->CollectLeaders(0), 1);
  machine.Record().SetFlag(machine_offset::PairHopper, false);
  EXPECT_EQ(engine->Untie(1), 0);
  machine.Record().SetFlag(machine_offset::PairHopper, true);
  EXPECT_EQ(engine->Untie(1), 2);
  EXPECT_EQ(engine->CopyAt(3)->State, 0);
  EXPECT_EQ(engine->CopyAt(1)->State, kAntWaiting);
  EXPECT_EQ(engine->CopyAt(2)->State, kAntWaiting);
}

TEST_F(PairingTest, RoundGoresTieByConsecutivePieceNumbersFromTheirDisplayOrder) {
  T_DuctPartsHeaderDataClass* h = AddHeader(105);
  std::vector<T_DuctPartsDataClass*> gores;
  // Pieces 1, 2, 3, 5 and 10 waiting, 90 x 300 each (copies 101 x 311); piece 4 is not loaded.
  const double offsets[][2] = {{10, 20}, {110, 20}, {210, 25}, {0, 0}, {0, 0}};
  const uint8_t numbers[] = {1, 2, 3, 5, 10};
  for (int i = 0; i < 5; ++i) {
    T_DuctPartsDataClass* p = AddPiece(h, numbers[i], 90, 300);
    if (p->OrderEntry != nullptr) {
      p->OrderEntry->A = offsets[i][0];
      p->OrderEntry->B = offsets[i][1];
    }
    Load(p);
    gores.push_back(p);
  }
  h->PieceCount = 5;
  engine->TieAll(0);
  ASSERT_EQ(engine->CopySlotCount(), 6);
  T_AntPartsClass& leader = *engine->CopyAt(6);
  // Four pieces entered, five on the item: a group of part of the item.
  EXPECT_EQ(leader.State, kAntPartLeader | kAntWaiting);
  EXPECT_EQ(leader.TieCode, kTieRound);
  T_AntPartsClass* g1 = engine->CopyAt(1);
  T_AntPartsClass* g2 = engine->CopyAt(2);
  T_AntPartsClass* g3 = engine->CopyAt(3);
  EXPECT_EQ(leader.Next, g1);
  EXPECT_EQ(g1->Next, g2);
  EXPECT_EQ(g2->Next, g3);
  EXPECT_EQ(g3->Prev, g2);
  EXPECT_EQ(g1->State, kAntGrouped | kAntChainGoesOn);
  EXPECT_EQ(g3->State, kAntGrouped);
  // Offsets from the first gore: (0, 0), (100, 0), (200, 5).
  EXPECT_EQ((std::array<int32_t, 6>{g1->RelX, g1->RelY, g2->RelX, g2->RelY, g3->RelX, g3->RelY}),
            (std::array<int32_t, 6>{0, 0, 100, 0, 200, 5}));
  // Group size from the last gore: (200 + 101 - 10, 5 + 311 - 10) = (291, 306), plus the margin.
  EXPECT_EQ(leader.W, 301);
  EXPECT_EQ(leader.H, 316);
  // Piece 5 has no neighbour and piece 10 no place in the table: both nest alone.
  EXPECT_EQ(engine->CopyAt(4)->State, kAntWaiting);
  EXPECT_EQ(engine->CopyAt(5)->State, kAntWaiting);

  engine->CollectLeaders(0);
  EXPECT_EQ(engine->Untie(1), 2);
  EXPECT_EQ(leader.State, 0);
  for (T_AntPartsClass* g : {g1, g2, g3}) EXPECT_EQ(g->State, kAntWaiting);
}

// The two cheeks of a real elbow item, paired on the engine's own work sheet by the sheet model's slide.
class CheekPairTest : public NestingTest {
 protected:
  void SetUp() override {
    NestingTest::SetUp();
    SetSheet(1830, 1220, 10);
    engine->WorkSheet->SetMachineSetting(&machine);
    NestingSeams.GetKakuSizeFields = [](T_DuctDataClass*, int32_t) { return DuctFieldRow(40, 0.0); };
    NestingSeams.GetKakuTenchiFields = [](T_DuctDataClass*, int32_t) { return DuctFieldRow(40, 0.0); };
    NestingSeams.GetKakuTantaiFields = [](T_DuctDataClass*, int32_t) { return DuctFieldRow(50, 0.0); };
    T_DuctPartsHeaderDataClass* h = AddHeader(3);
    for (uint8_t piece : {1, 2}) {
      const testing::ElbowCheek cheek = testing::BuildElbowCheek(store, {0, 0});
      T_DuctPartsDataClass* p = parts.Add(h);
      p->SetPartsNumber(piece);
      cheek.part.SetU32(kPartData, PartsDataHandle(p));
      p->PartsRecord = cheek.part;
      p->Width = p->Height = testing::ElbowCheek::kHeelRadius;
      cheek.part.SetDouble(kPartMinWidth, p->Width);
      cheek.part.SetDouble(kPartMinWidthHeight, p->Height);
      ++h->PieceCount;
      Load(p);
    }
  }
  void TearDown() override {
    for (T_DuctPartsDataClass* p : parts.Slots) {
      if (p != nullptr) p->PartsRecord = ShapeRecord();
    }
    NestingTest::TearDown();
  }

  // A cheek's outline, its arcs in 5 degree steps about the origin: the straight end on the x axis, the
  // heel, the straight end on the y axis and the throat; turned 90 degrees when asked, then moved.
  static std::vector<DPoint> Outline(bool turned, DPoint shift) {
    using C = testing::ElbowCheek;
    auto at = [](double radius, int32_t deg) {
      const double a = deg * std::numbers::pi / 180;
      return DPoint{radius * std::cos(a), radius * std::sin(a)};
    };
    std::vector<DPoint> pts;
    for (int32_t deg = 0; deg <= 90; deg += 5) pts.push_back(at(C::kHeelRadius, deg));
    for (int32_t deg = 90; deg >= 0; deg -= 5) pts.push_back(at(C::kThroatRadius, deg));
    for (DPoint& p : pts) {
      if (turned) p = {-p.y, p.x};
      p = {p.x + shift.x, p.y + shift.y};
    }
    return pts;
  }
  // The smallest distance between two closed outlines: every corner of each to every side of the other.
  static double Clearance(const std::vector<DPoint>& a, const std::vector<DPoint>& b) {
    auto to_side = [](DPoint p, DPoint s, DPoint e) {
      const double dx = e.x - s.x, dy = e.y - s.y;
      const double t = std::clamp(((p.x - s.x) * dx + (p.y - s.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      return std::hypot(p.x - (s.x + t * dx), p.y - (s.y + t * dy));
    };
    double best = 1e9;
    for (int pass = 0; pass < 2; ++pass) {
      const std::vector<DPoint>& from = pass == 0 ? a : b;
      const std::vector<DPoint>& to = pass == 0 ? b : a;
      for (const DPoint& p : from) {
        for (std::size_t i = 0; i < to.size(); ++i) best = std::min(best, to_side(p, to[i], to[(i + 1) % to.size()]));
      }
    }
    return best;
  }

  T_ShapeDataClass store;
};

TEST_F(CheekPairTest, TheCheeksOfAnElbowSlideTogetherInWholeMillimetres) {
  engine->TieAll(0);
  ASSERT_EQ(engine->CopySlotCount(), 3);
  const T_AntPartsClass& ca = *engine->CopyAt(1);
  const T_AntPartsClass& cb = *engine->CopyAt(2);
  // Cheeks of heel radius 450 become copies of 450 + 10 + 1 = 461. Piece 2, turned 90 degrees, starts with
  // its box's lower left corner (where its heel ends) at (461, 1). Down: the 10 mm probe crosses the work
  // sheet's base line, so it stays. Left: the probe to 451 is free and so is 450, as the first 5 degree
  // chord of piece 1's heel, from (450, 0) to (448.29, 39.22), passes y = 1 at x = 449.956; at 449 the
  // chord is crossed 0.956 deep, so it backs off the margin to 459. Without the lift it lies on the base
  // line, its heel 9 from piece 1's: the slide's whole-millimetre steps leave parts whose outlines slope
  // where they meet up to 1 mm inside the margin, as the shop's present program spaces them.
  EXPECT_EQ(ca.RelX, 0);
  EXPECT_EQ(ca.RelY, 0);
  EXPECT_EQ(cb.RelX, 459);
  EXPECT_EQ(cb.RelY, 0);
  const double clearance = Clearance(Outline(false, {0, 0}), Outline(true, {cb.RelX + 450.0, double(cb.RelY)}));
  EXPECT_GE(clearance, 9 - 1e-9);
  EXPECT_LT(clearance, 10);
  // Box of both as slid (piece 2 still lifted): x 0..909, y 0..451, plus the margin.
  const T_AntPartsClass& leader = *engine->CopyAt(3);
  EXPECT_EQ(leader.W, 919);
  EXPECT_EQ(leader.H, 461);
}

}  // namespace
}  // namespace nest
