#include "nest/windows/shape_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "nest/shape/part_table.h"
#include "nest/windows/windows_test_fixture.h"

namespace nest {
namespace {

// One LineTo of a chain as the check leaves it.
struct Step {
  double dx, dy;
  uint32_t joint;
  bool operator==(const Step&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Step& s) {
  return os << "(" << s.dx << ", " << s.dy << ", 0x" << std::hex << s.joint << std::dec << ")";
}

class ShapeCheckTest : public testing::WindowsTest {
 protected:
  // A developed plate of `outlines` outlines laid side by side, each opened by a Move to (x0, 0) and
  // running (x0, 0) -> (x0 + 10, 5) -> (x0 + 10, 25) -> (x0, 30); then the Move of the last outline to
  // (100, 0), one LineTo the check passes over, the four reference steps of a 20 x 30 rectangle, and
  // the two control records that close the plate.
  ShapeRecord Build(T_ShapeDataClass& store, int32_t outlines, int32_t kind, bool with_references = true) {
    header.DuctKindID = static_cast<uint8_t>(kind);
    ShapeRecord tmpl = store.NewPartsHeader();
    tmpl.SetPen(0x8F);
    tmpl.SetU32(kPartData, PartsDataHandle(&part));
    ShapeRecord rec = store.BeginParts(tmpl);
    for (int32_t i = 0; i < outlines; ++i) {
      store.AddMove({40.0 * i, 0}, 0);
      store.AddLineTo({10, 5}, kJointCutLine);
      store.AddLineTo({0, 20}, kJointCutLine);
      store.AddLineTo({-10, 5}, kJointCutLine);
    }
    store.AddMove({100, 0}, 0);
    store.AddLineTo({5, 0}, kJointCutLine);
    if (with_references) {
      store.AddLineTo({20, 0}, kJointCutLine);
      store.AddLineTo({0, 30}, kJointCutLine);
      store.AddLineTo({-20, 0}, kJointCutLine);
      store.AddLineTo({0, -30}, kJointCutLine);
    }
    store.AddControl(1, 0, 0, 0x8F);
    store.AddControl(2, 0, 0, 0x8F);
    store.EndParts();
    part.PartsRecord = rec;
    return rec;
  }

  static std::vector<Step> Steps(ShapeRecord part) {
    std::vector<Step> out;
    for (ShapeRecord r = part; r && r.Kind() != kKindEnd; r = r.Next()) {
      if (r.Kind() == kKindLineTo) {
        EXPECT_EQ(r.Double(kStepX), r.Double(kStepBaseX)) << "working and base step part ways";
        out.push_back({r.Double(kStepX), r.Double(kStepY), r.JointWord()});
      }
    }
    return out;
  }

  T_DuctPartsHeaderDataClass header;
  T_DuctPartsDataClass part{&header};
};

constexpr uint32_t C = kJointCutLine;          // 0x2
constexpr uint32_t S = kJointStartCandidate;   // 0x2000
constexpr uint32_t NJ = kJointNoJoint;         // 0x400
constexpr uint32_t CS = kJointCurveSegment;    // 0x1

// The steps after the last outline, which the check never changes.
const std::vector<Step> kTail = {{5, 0, C}, {20, 0, C}, {0, 30, C}, {-20, 0, C}, {0, -30, C}};

TEST_F(ShapeCheckTest, ThreeOutlinesGetTheirEndSegmentsTurnedIntoStepsTowardsTheReferenceValues) {
  T_ShapeDataClass store;
  ShapeRecord p = Build(store, 2, kDuctKindOneStrokeElbow);
  ASSERT_TRUE(T_ShapeDataCheckClass().CheckShape(p));
  // The last outline starts at (100, 0); the LineTo right after its Move is passed over, so the reference
  // steps start there: a = 100, and after 20 right and 30 up, b = 120.
  //   e = 0, first segment (0,0)-(10,5), r = a = 100, sign +: step x |100 - 0| = 100, inserted |10 - 100| = 90
  //   e = 1, last segment (10,25)-(0,30), r = b = 120, sign +: step x 110, inserted 120; the sign turns
  //   e = 2, first segment (40,0)-(50,5), r = b = 120, sign -: step x -80, inserted -70; a and b swap back
  //   e = 3, last segment (50,25)-(40,30), r = a = 100, sign -: step x -50, inserted -60
  std::vector<Step> expected = {
      {100, 5, C | S | NJ}, {90, 0, S},           {0, 20, C | S}, {110, 5, C | S | CS}, {120, 0, C | S | NJ},
      {-80, 5, C | S | NJ}, {-70, 0, S},          {0, 20, C | S}, {-50, 5, C | S | CS}, {-60, 0, C | S | NJ},
  };
  expected.insert(expected.end(), kTail.begin(), kTail.end());
  EXPECT_EQ(Steps(p), expected);
}

TEST_F(ShapeCheckTest, PartsTheCheckLeavesAlone) {
  struct Case {
    const char* what;
    int32_t outlines, kind;
    bool references, result;
    uint32_t outline_bits;  // the joint bits the outlines' LineTo records end with
  } cases[] = {
      {"another duct kind", 2, 105, true, false, C},
      // A single outline: nothing to rewrite, but the steps walked are marked as cut start candidates.
      {"one outline only", 0, kDuctKindOneStrokeElbow, true, true, C},
      {"records run out before the reference steps", 2, kDuctKindOneStrokeElbow, false, false, C},
      {"more outlines than the lists hold", 14, kDuctKindOneStrokeElbow, true, false, C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T_ShapeDataClass store;
    ShapeRecord p = Build(store, c.outlines, c.kind, c.references);
    const std::vector<Step> before = Steps(p);
    EXPECT_EQ(T_ShapeDataCheckClass().CheckShape(p), c.result);
    std::vector<Step> after = Steps(p);
    ASSERT_EQ(after.size(), before.size()) << "no step may be inserted";
    if (c.outlines == 0) {
      // The walk of the single outline marks its LineTo records; no reference values are needed.
      for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].joint, C | S) << i;
    } else {
      EXPECT_EQ(after, before);
    }
  }
  // Fifteen outlines (14 before the last) would need 28 + 4 segments: refused with a warning.
  EXPECT_NE(LastLogLine().find("形状異常"), std::string::npos) << LastLogLine();
}

}  // namespace
}  // namespace nest
