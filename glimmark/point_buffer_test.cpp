/*
 * Checks how many points the arc and ring calls of T_DuctPointClass store, where they lie, how
 * they read as text, and what the bounds, path and mesh calls make of them. Tests that store
 * points call ResetPoints first, since it empties the buffer and sets the factor that x takes.
 * Sizes go in as millimetres and come back as metres, so the expected values are a thousandth of
 * the arguments.
 */
#include "glimmark/point_buffer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/error.h"

namespace glimmark {
namespace {

TEST(PointBuffer, ArcsGiveTheirPositionsAndCopies) {
  const struct {
    const char* name;
    // A plain function pointer: the lambdas below convert to it only while they capture nothing,
    // so the buffer comes in as the argument.
    void (*arc)(T_DuctPointClass&);
    int32_t points;
  } cases[] = {
      // 0, 5, ..., 90: 19 positions of 4 copies.
      {"AddArc 0-90", [](T_DuctPointClass& p) { p.AddArc(0, 0, 100, 0, 90); }, 76},
      // 45 gets 24 in place of 4: 18 × 4 + 24.
      {"AddArc45 0-90", [](T_DuctPointClass& p) { p.AddArc45(0, 0, 100, 0, 90); }, 96},
      // 0 and 90 get one each: 1 + 17 × 4 + 1.
      {"AddArcEnds(1, 1) 0-90", [](T_DuctPointClass& p) { p.AddArcEnds(1, 1, 0, 0, 100, 0, 90); }, 70},
      // The start is past the end: one position all the same.
      {"AddArc 90-0", [](T_DuctPointClass& p) { p.AddArc(0, 0, 100, 90, 0); }, 4},
      // 90, 85, ..., 0: 19 positions.
      {"AddArcStepped -5", [](T_DuctPointClass& p) { p.AddArcStepped(2, 0, 0, 100, 90, 0, -5); }, 38},
      // 0, 45, 90.
      {"AddArcStepped 45", [](T_DuctPointClass& p) { p.AddArcStepped(4, 0, 0, 3, 0, 90, 45); }, 12},
      // 72 positions of 2.
      {"AddRing 2", [](T_DuctPointClass& p) { p.AddRing(2, 0, 0, 100, 0); }, 144},
      {"AddPoints 0", [](T_DuctPointClass& p) { p.AddPoints(0, 1, 2, 3); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    T_DuctPointClass p;
    p.ResetPoints(1);
    c.arc(p);
    EXPECT_EQ(p.PointCount(), c.points);
  }
}

TEST(PointBuffer, AFallingArcRunsFromItsStartToItsEndAtTheCurrentZ) {
  T_DuctPointClass p;
  p.ResetPoints(1);
  p.AddPoints(0, 0, 0, 250);  // stores nothing, but sets the level of the arc
  EXPECT_EQ(p.PointCount(), 0);
  p.AddArcStepped(1, 100, 200, 50, 90, 0, -5);
  // Stops the test here on a wrong count, so the loop never asks for a point that was not stored.
  ASSERT_EQ(p.PointCount(), 19);
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    const double a = (90 - 5 * i) * M_PI / 180;  // 90, 85, ..., 0
    // i = 0 is 90 degrees, x 0.1 and y 0.25; i = 18 is 0 degrees, x 0.15 and y 0.2.
    EXPECT_NEAR(p.Point(i)[0], (100 + 50 * std::cos(a)) / 1000, 1e-6);
    EXPECT_NEAR(p.Point(i)[1], (200 + 50 * std::sin(a)) / 1000, 1e-6);
    EXPECT_FLOAT_EQ(p.Point(i)[2], 0.25f);
  }
  // A step of 0 would never get from 0 to 90.
  EXPECT_THROW(p.AddArcStepped(1, 0, 0, 1, 0, 90, 0), vb::RuntimeError);
}

TEST(PointBuffer, PointsAreMetresXScaledAndTheTextNegatesY) {
  T_DuctPointClass p;
  p.ResetPoints(1);
  p.AddPoints(1, 1000, 500, 0);
  p.AddPoints(1, 20, 0, 30);
  EXPECT_EQ(p.PointText(0), "1.000000 -0.500000 0.000000");
  // The second argument is an end left out, not a count: 0, 2 gives points 0 and 1, while 1, 1
  // gives nothing although point 1 exists. A comma follows the last point too.
  EXPECT_EQ(p.PointsText(0, 2), "1.000000 -0.500000 0.000000,0.020000 0.000000 0.030000,");
  EXPECT_EQ(p.PointsText(1, 1), "");

  p.ResetPoints(-1);
  EXPECT_EQ(p.PointCount(), 0);
  p.AddPoints(1, 100, 0, 0);
  EXPECT_FLOAT_EQ(p.Point(0)[0], -0.1f);
}

TEST(PointBuffer, BoundsAlwaysHoldTheOrigin) {
  T_DuctPointClass p;
  p.ResetPoints(1);
  p.AddPoints(1, 10, 20, 30);
  p.AddPoints(1, 50, 60, 70);
  p.CalcBounds();
  EXPECT_FLOAT_EQ(p.MinX, 0);
  EXPECT_FLOAT_EQ(p.MaxX, 0.05f);
  EXPECT_FLOAT_EQ(p.MinY, 0);
  EXPECT_FLOAT_EQ(p.MaxY, 0.06f);
  EXPECT_FLOAT_EQ(p.MaxZ, 0.07f);
  p.AddPoints(1, -10, -20, -30);
  p.CalcBounds();
  EXPECT_FLOAT_EQ(p.MinX, -0.01f);
  EXPECT_FLOAT_EQ(p.MinZ, -0.03f);
}

TEST(PointBuffer, StripsPathsAndRaises) {
  // Each step covers one quad with two triangles and moves all four indices on by 2, so 0 1 10 11
  // is followed by 2 3 12 13.
  EXPECT_EQ(T_DuctPointClass::StripIndicesText(0, 1, 10, 11, 2), "0 11 1, 0 10 11, 2 13 3, 2 12 13, ");
  EXPECT_EQ(T_DuctPointClass::StripIndicesText(0, 1, 2, 3, 0), "");

  // A path of 300 mm, then 400 mm across: 0.3 + 0.4 metres.
  T_DuctPointClass p;
  p.ResetPoints(1);
  p.AddPoints(1, 0, 0, 0);
  p.AddPoints(1, 300, 0, 0);
  p.AddPoints(1, 300, 400, 0);
  EXPECT_FLOAT_EQ(p.PathLength(0, 2), 0.7f);
  p.RaiseAlongPath(0, 3, 0, 100);  // no length to share: nothing moves
  EXPECT_FLOAT_EQ(p.Point(2)[2], 0);
  // PathLength names its last point, so 0, 2 takes in both segments, while RaiseAlongPath needs 3
  // to reach point 2. Point 1 lies 300 of 700 mm along and rises by 3/7 of 140, which is 60 mm.
  p.RaiseAlongPath(0, 3, p.PathLength(0, 2), 140);
  EXPECT_FLOAT_EQ(p.Point(0)[2], 0);
  EXPECT_FLOAT_EQ(p.Point(1)[2], 0.3f / 0.7f * 0.14f);
  EXPECT_FLOAT_EQ(p.Point(2)[2], 0.14f);
}

TEST(PointBuffer, MirrorAndFlipChangeTheMeshGiven) {
  scene3d::MeshData d;
  d.SetPointsText("1 0 0, 0 1 0, 0 0 1");
  d.SetTrianglesText("0 1 2");
  T_DuctPointClass p;
  p.FlipWinding();  // no mesh yet: nothing
  // From here p works on d itself through the pointer, so d has to outlive these calls.
  p.SetMeshData(&d);
  p.MirrorX();
  EXPECT_FLOAT_EQ(d.Points[0].x, -1);
  p.FlipWinding();
  // 0 2 1 after a single flip also shows that MirrorX left the corner order alone.
  EXPECT_EQ(d.Indices, (std::vector<uint32_t>{0, 2, 1}));
  p.FlipWinding();
  EXPECT_EQ(d.Indices, (std::vector<uint32_t>{0, 1, 2}));
}

}  // namespace
}  // namespace glimmark
