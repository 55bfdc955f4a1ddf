#include "nest/nesting/nesting_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "nest/nesting/nesting_test_fixture.h"

namespace nest {
namespace {

using testing::NestingTest;

struct LiveRect {
  int32_t left, bottom, right, top;
  bool operator==(const LiveRect&) const = default;
};

std::vector<LiveRect> LiveRects(const T_AntSheetClass& s) {
  std::vector<LiveRect> out;
  for (std::size_t i = 1; i < s.Rects.size(); ++i) {
    const T_AntWorkClass& r = *s.Rects[i];
    if (r.IsLive()) out.push_back({r.Left, r.Bottom, r.Right, r.Top});
  }
  std::sort(out.begin(), out.end(), [](const LiveRect& a, const LiveRect& b) {
    return std::tie(a.left, a.bottom, a.right, a.top) < std::tie(b.left, b.bottom, b.right, b.top);
  });
  return out;
}

TEST_F(NestingTest, UsableSizeTakesTheMarginOnceAndCopiesAddSpacing) {
  SetSheet(3600, 1830, 10);
  EXPECT_EQ(engine->UsableW, 3590);
  EXPECT_EQ(engine->UsableH, 1820);

  SetSheet(3600, 1830, 5);
  T_DuctPartsDataClass* p = AddPiece(AddHeader(), 1, 100.7, 50.2, 48.7, 99.2, 30.0);
  p->PartsRecord.SetDouble(kPartAngle, 12.5);
  p->Placed = 2;
  Load(p);
  T_AntPartsClass& c = *engine->CopyAt(1);
  // trunc(100.7) + 5 + 1 = 106, trunc(50.2) + 5 + 1 = 56; the narrowest box gets no extra millimetre:
  // trunc(48.7) + 5 = 53, trunc(99.2) + 5 = 104.
  EXPECT_EQ(c.W, 106);
  EXPECT_EQ(c.H, 56);
  EXPECT_EQ(c.OrigW, 106);
  EXPECT_EQ(c.OrigH, 56);
  EXPECT_EQ(c.AltW, 53);
  EXPECT_EQ(c.AltH, 104);
  EXPECT_EQ(c.AltAngle, 30.0);
  EXPECT_EQ(c.Angle, 12.5);
  EXPECT_EQ(c.CopyNumber, 3);
  EXPECT_EQ(c.State, kAntWaiting);

  c.SetOrientation(1);
  EXPECT_EQ(c.Angle, 90.0);
  EXPECT_EQ(c.W, 56);
  EXPECT_EQ(c.H, 106);
  c.W = 70;  // a turn already at 90 degrees leaves the size as it is
  c.SetOrientation(1);
  EXPECT_EQ(c.W, 70);
  c.SetOrientation(2);
  EXPECT_EQ(c.Angle, 30.0);
  EXPECT_EQ(c.W, 53);
  c.Rotate();
  EXPECT_EQ(c.Angle, 120.0);
  EXPECT_EQ(c.W, 104);
  c.Rotate();  // 210 comes back below 180
  EXPECT_EQ(c.Angle, 30.0);
  c.Restore();
  EXPECT_EQ(c.Angle, 12.5);
  EXPECT_EQ(c.W, 106);
}

TEST_F(NestingTest, FitTestAllowsEqualityAndFallsBackOnTheNarrowestBox) {
  SetSheet(3600, 1830, 10);  // usable 3590 x 1820
  struct Case {
    double w, h, nw, nh;
    bool fits;
  };
  const Case cases[] = {
      {3575, 1805, 1805, 3575, true},   // 3575 + 15 = 3590, 1805 + 15 = 1820: equal fits
      {3576, 1805, 1811, 3576, false},  // 3591 too wide; narrowest box 1821 x 3586 fits neither way
      {3576, 1805, 1805, 3576, true},   // 3591 too wide; narrowest box 1815 x 3586 fits turned (no 5 mm)
      {1805, 3575, 1805, 3575, true},   // fits turned
      {3580, 1800, 1700, 3570, true},   // 3595 > 3590; the narrowest box 1710 x 3580 fits turned
      {3580, 1800, 1700, 3590, false},  // narrowest box 1710 x 3600 fits neither way
      {3580, 1800, 3580, 1810, true},   // narrowest box 3590 x 1820 fits exactly upright
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.w << " x " << k.h);
    T_DuctPartsDataClass* p = AddPiece(AddHeader(), 1, k.w, k.h, k.nw, k.nh);
    EXPECT_EQ(engine->FitsSheet(*p), k.fits);
  }
}

TEST_F(NestingTest, PlacingSplitsTheFreeRectanglesAndDropsSlivers) {
  T_AntSheetClass s;
  s.SetSize(1000, 500);
  AntCopySlots copies(1);
  std::vector<uint16_t> order(4, 0);
  s.Copies = &copies;
  s.Order = &order;
  auto add_copy = [&](int16_t w, int16_t h) {
    copies.push_back(std::make_unique<T_AntPartsClass>());
    copies.back()->Slot = static_cast<uint16_t>(copies.size() - 1);
    copies.back()->W = w;
    copies.back()->H = h;
    copies.back()->State = kAntWaiting;
    return static_cast<uint16_t>(copies.size() - 1);
  };

  order[1] = add_copy(100, 50);
  ASSERT_EQ(s.CollectFreeRects(0, 0), 1);
  ASSERT_TRUE(s.TryPlace(1, 1));
  // The first rectangle shrinks to the part's right; the part above is new; nothing below or left.
  EXPECT_EQ(LiveRects(s), (std::vector<LiveRect>{{0, 50, 1000, 500}, {100, 0, 1000, 500}}));
  EXPECT_EQ(s.UsedX, 100);
  EXPECT_EQ(s.UsedY, 50);
  EXPECT_EQ(copies[1]->X, 0);
  EXPECT_EQ(copies[1]->State, kAntPlaced);

  // A box in the middle of the right rectangle cuts both live rectangles into their maximal pieces.
  order[2] = add_copy(300, 100);
  s.CollectFreeRects(1, 0);  // the widest first: 0..1000 x 50..500
  ASSERT_TRUE(s.TryPlace(1, 2));
  EXPECT_EQ(copies[2]->X, 0);
  EXPECT_EQ(copies[2]->Y, 50);
  EXPECT_EQ(LiveRects(s),
            (std::vector<LiveRect>{{0, 150, 1000, 500}, {100, 0, 1000, 50}, {300, 0, 1000, 500}}));

  // What is left of a rectangle narrower than 10 mm is dropped; 10 mm stays.
  for (const auto& [width, kept] : {std::pair{691, false}, std::pair{690, true}}) {
    SCOPED_TRACE(width);
    T_AntSheetClass t;
    t.SetSize(1000, 500);
    t.Copies = &copies;
    t.Order = &order;
    copies.resize(3);
    order[3] = add_copy(static_cast<int16_t>(width), 500);
    t.CollectFreeRects(0, 0);
    // The full-height rectangle at x 300 is the only one; a part of `width` leaves 1000 - 300 - width.
    t.Rects[1]->X = t.Rects[1]->Left = 300;
    t.Rects[1]->W = 700;
    ASSERT_TRUE(t.TryPlace(1, 3));
    EXPECT_EQ(LiveRects(t).size(), kept ? 1u : 0u);
  }
}

TEST_F(NestingTest, FreeRectanglesSortStablyWithTheLastSortAsMainKey) {
  T_AntSheetClass s;
  s.SetSize(10, 5);  // too small to make the first rectangle
  s.Reset();
  ASSERT_EQ(s.RectSlotCount(), 0);
  // Slots 1..5: (w, h, x, y).
  const std::array<std::array<int32_t, 4>, 5> rects = {{
      {100, 50, 200, 0},
      {300, 40, 100, 0},
      {300, 90, 100, 10},
      {500, 20, 0, 0},
      {300, 90, 100, 20},
  }};
  for (const auto& r : rects) ASSERT_TRUE(s.AddFreeRect(r[0], r[1], 1, r[2], r[3]));
  // Size mode 3 then position mode 1: x first, equal x by width (widest first), equal width by height
  // (tallest first), and equal in all three as they were.
  ASSERT_EQ(s.CollectFreeRects(3, 1), 5);
  EXPECT_EQ((std::vector<uint16_t>(s.List.begin() + 1, s.List.begin() + 6)), (std::vector<uint16_t>{4, 3, 5, 2, 1}));
  // Position mode 3: x is the main key, equal x by y.
  ASSERT_EQ(s.CollectFreeRects(0, 3), 5);
  EXPECT_EQ((std::vector<uint16_t>(s.List.begin() + 1, s.List.begin() + 6)), (std::vector<uint16_t>{4, 2, 3, 5, 1}));
}

TEST_F(NestingTest, FullTablesAreSystemErrors) {
  SetSheet(3600, 1830, 10);
  T_DuctPartsDataClass* p = AddPiece(AddHeader(), 1, 100, 50);
  for (int32_t i = 0; i < kAntCopySlots; ++i) ASSERT_FALSE(engine->AddParts(p));
  EXPECT_TRUE(engine->AddParts(p));
  EXPECT_EQ(TopLog(), "システムエラー ( 29 )");
  // A freed copy slot is taken again.
  engine->CopyAt(17)->State = 0;
  EXPECT_EQ(engine->AllocParts()->Slot, 17);

  T_AntSheetClass s;
  s.SetSize(3000, 3000);
  for (int32_t i = 1; i < kAntRectSlots; ++i) ASSERT_TRUE(s.AddFreeRect(10, 10, 1, i, 0));
  EXPECT_FALSE(s.AddFreeRect(10, 10, 1, 0, 0));
  EXPECT_EQ(TopLog(), "システムエラー ( 28 )");

  // A sheet that counts more copies than it holds walks off the copy table.
  AntCopySlots none(1);
  s.Copies = &none;
  s.PlacedCount = 1;
  EXPECT_EQ(s.FirstParts(), nullptr);
  EXPECT_EQ(TopLog(), "システムエラー ( 31 )");
}

}  // namespace
}  // namespace nest
