// The boxes, the paddles and louvres, and the square-to-round transition: their sizes as read and
// logged, the values they work out, their meshes checked as a shop would (closed volumes, boards flush
// with the body, a ring of the asked radius), their joints, and the faces that take openings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "glimmark/box_part.h"
#include "glimmark/glimmark_fixture.h"
#include "glimmark/paddle_part.h"
#include "glimmark/part_dispatcher.h"
#include "glimmark/square_round_part.h"

namespace glimmark {
namespace {

class ClosedPartsTest : public GlimmarkTest {
 protected:
  void SetUp() override {
    GlimmarkTest::SetUp();
    Main();
  }
  static vb::IniFile Sizes(const std::string& body) { return vb::IniFile::Parse("[サイズ]\r\n" + body); }
  static std::vector<int> Faces(const T_DuctPartsBaseClass& p) {
    return std::vector<int>(p.FaceFlags.begin() + 1, p.FaceFlags.begin() + 7);
  }
  // A point of the buffer back in millimetres.
  static std::array<float, 3> Mm(const T_DuctPartsBaseClass& p, int32_t i) {
    const auto& q = p.Points.Point(i);
    return {q[0] * 1000, q[1] * 1000, q[2] * 1000};
  }
};

// The volume the triangles enclose (m³), signed by their winding.
double Enclosed(const scene3d::MeshData& d) {
  double v = 0;
  for (std::size_t t = 0; t + 2 < d.Indices.size(); t += 3) {
    const scene3d::Vec3& a = d.Points[d.Indices[t]];
    const scene3d::Vec3& b = d.Points[d.Indices[t + 1]];
    const scene3d::Vec3& c = d.Points[d.Indices[t + 2]];
    v += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x)) / 6.0;
  }
  return v;
}

TEST_F(ClosedPartsTest, TheShapesOfThisFamilyGetTheirOwnBuilders) {
  EXPECT_NE(dynamic_cast<T_Duct5Box*>(Make_Part(25).get()), nullptr);
  EXPECT_NE(dynamic_cast<T_DuctBL5*>(Make_Part(26).get()), nullptr);
  auto six = Make_Part(27);
  EXPECT_NE(dynamic_cast<T_Duct6Box*>(six.get()), nullptr);
  EXPECT_EQ(dynamic_cast<T_Duct5Box*>(six.get()), nullptr);
  EXPECT_NE(dynamic_cast<T_DuctKakuMaru*>(Make_Part(33).get()), nullptr);
  auto paddle = Make_Part(44);
  EXPECT_NE(dynamic_cast<T_DuctHagoita*>(paddle.get()), nullptr);
  EXPECT_EQ(dynamic_cast<T_DuctGarariHagoita*>(paddle.get()), nullptr);
  EXPECT_NE(dynamic_cast<T_DuctGarariHagoita*>(Make_Part(55).get()), nullptr);
  EXPECT_NE(dynamic_cast<T_DuctGarariBox*>(Make_Part(160).get()), nullptr);
  EXPECT_EQ(Make_Part(7), nullptr);
}

// ---- Boxes ------------------------------------------------------------------------------------------

TEST_F(ClosedPartsTest, ABoxIsCentredAndClosedWhereItHasFaces) {
  const std::string sizes = "W1 = 1000\r\nL1 = 500\r\nH1 = 400\r\n";
  T_Duct6Box six;
  EXPECT_FALSE(six.ReadSize(Sizes("形状名ID = 27\r\n" + sizes)));
  EXPECT_TRUE(LogHas("W1 = 1000"));
  EXPECT_TRUE(LogHas("L1 =  500"));
  EXPECT_TRUE(LogHas("開口なし"));
  six.BuildMesh();
  const scene3d::MeshData& d = *six.MeshData();
  EXPECT_EQ(d.Points.size(), 24u);
  EXPECT_EQ(d.TriangleCount(), 12);
  // x 0..1, y -0.5..0, z 0..0.4 m.
  EXPECT_FLOAT_EQ(six.PartOffset.x, -5);
  EXPECT_FLOAT_EQ(six.PartOffset.y, 2.5f);
  EXPECT_FLOAT_EQ(six.PartOffset.z, -2);
  // Closed and wound one way round: it holds 1 × 0.5 × 0.4 m.
  EXPECT_NEAR(std::abs(Enclosed(d)), 0.2, 1e-6);
  EXPECT_EQ(Faces(six), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(six.Joints.TDC.Pieces.empty() && six.Joints.FG.Pieces.empty() && six.Joints.CB.Boards.empty());

  T_Duct5Box five;
  five.ReadSize(Sizes("形状名ID = 25\r\n" + sizes));
  five.BuildMesh();
  EXPECT_EQ(five.MeshData()->Points.size(), 24u);
  EXPECT_EQ(five.MeshData()->TriangleCount(), 10);
  // No triangle lies in the bottom plate z = 400: that face is open.
  const std::vector<uint32_t>& ix = five.MeshData()->Indices;
  for (std::size_t t = 0; t < ix.size(); t += 3) {
    int bottom = 0;
    for (std::size_t k = 0; k < 3; ++k) bottom += Mm(five, static_cast<int32_t>(ix[t + k]))[2] == 400 ? 1 : 0;
    EXPECT_LT(bottom, 3) << t / 3;
  }
  EXPECT_EQ(Faces(five), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

TEST_F(ClosedPartsTest, TheFiveFaceBoxOpensItsTopPlateByR1) {
  const struct {
    const char* name;
    std::string sizes;
    bool bl5;
    bool opened;
    std::size_t disks;
  } cases[] = {
      {"five-face, R1 150", "形状名ID = 25\r\nR1 = 150\r\n", false, true, 1},
      {"five-face, R1 0", "形状名ID = 25\r\nR1 = 0\r\n", false, false, 0},
      {"BL five-face, R1 150", "形状名ID = 26\r\nR1 = 150\r\n", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmGlimmark3DMain->Memo_Log.Text = "";
    std::unique_ptr<T_DuctPartsBaseClass> box;
    if (c.bl5)
      box = std::make_unique<T_DuctBL5>();
    else
      box = std::make_unique<T_Duct5Box>();
    EXPECT_EQ(box->ReadSize(Sizes(c.sizes + "W1 = 1000\r\nL1 = 500\r\nH1 = 400\r\n")), c.opened);
    EXPECT_TRUE(LogHas(c.opened ? "開口あり" : "開口なし"));
    // Only the five-face box logs its R1.
    EXPECT_EQ(LogHas("R1 =  150"), !c.bl5 && c.opened);
    box->BuildMesh();
    ASSERT_EQ(box->Apertures.Disks.size(), c.disks);
    if (c.disks == 0) continue;
    const scene3d::Object3D& disk = *box->Apertures.Disks[0];
    EXPECT_FLOAT_EQ(disk.Width, 1.5f);
    // The middle of the top plate, which the centring put on the origin in x and y, just above it.
    EXPECT_NEAR(disk.Position.x, 0, 1e-5);
    EXPECT_NEAR(disk.Position.y, 0, 1e-5);
    EXPECT_NEAR(disk.Position.z, -2 - 0.05, 1e-5);
  }
}

// ---- Paddles and louvres ----------------------------------------------------------------------------

TEST_F(ClosedPartsTest, PaddlesAndLouvresPlaceTheirBoardFromTheirOwnSizes) {
  const struct {
    const char* name;
    std::unique_ptr<T_DuctHagoita> (*make)();
    std::string sizes;
    float F1, F2, TUP, CUP;
    float board_left, board_right, board_top;
    float plates_A, board_A, board_B;
    std::vector<const char*> log;
    std::vector<int> faces;
  } cases[] = {
      {"paddle widening", [] { return std::make_unique<T_DuctHagoita>(); },
       "形状名ID = 44\r\nW1 = 300\r\nW2 = 600\r\nF1 = 150\r\nF2 = 150\r\n", -150, -150, 0, 0, -150, 450, 0, -150, -150,
       0, {"F1 = -150", "F2 = -150"}, {1, 1, 0, 0, 0, 1}},
      {"paddle narrowing", [] { return std::make_unique<T_DuctHagoita>(); },
       "形状名ID = 44\r\nW1 = 600\r\nW2 = 300\r\nF1 = 150\r\nF2 = 150\r\n", 150, 150, 0, 0, 150, 450, 0, 0, 150, 0,
       {"F1 =  150"}, {1, 1, 0, 0, 0, 1}},
      {"louvre paddle as made", [] { return std::unique_ptr<T_DuctHagoita>(new T_DuctGarariHagoita); },
       "形状名ID = 55\r\n", 0, 100, 0, 0, 0, 500, 0, 0, 0, 0, {"S2 =    0", "F2 =  100"}, {1, 1, 1, 0, 0, 1}},
      {"louvre box", [] { return std::unique_ptr<T_DuctHagoita>(new T_DuctGarariBox); },
       "形状名ID = 160\r\nW1 = 600\r\nW2 = 400\r\nF1 = 50\r\nH1 = 500\r\nH2 = 300\r\nF3 = 100\r\n", 150, 50, -100,
       100, 150, 550, 100, 0, 150, 100, {"F1 =   50", "F3 =  100", "TUP1 =    0"}, {0, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmGlimmark3DMain->Memo_Log.Text = "";
    auto part = c.make();
    EXPECT_FALSE(part->ReadSize(Sizes(c.sizes + "1工法ID = 1\r\n2工法ID = 1\r\n")));
    EXPECT_FLOAT_EQ(part->F1, c.F1);
    EXPECT_FLOAT_EQ(part->F2, c.F2);
    EXPECT_FLOAT_EQ(part->TopRaise, c.TUP);
    EXPECT_FLOAT_EQ(part->BottomRaise, c.CUP);
    EXPECT_FLOAT_EQ(part->FaceOffsetA[1], c.plates_A);
    EXPECT_FLOAT_EQ(part->FaceOffsetA[2], c.plates_A);
    EXPECT_FLOAT_EQ(part->FaceOffsetA[6], c.board_A);
    EXPECT_FLOAT_EQ(part->FaceOffsetB[6], c.board_B);
    for (const char* line : c.log) EXPECT_TRUE(LogHas(line)) << line;
    part->BuildMesh();
    const scene3d::MeshData& d = *part->MeshData();
    EXPECT_EQ(d.Points.size(), 78u);
    EXPECT_EQ(d.TriangleCount(), 26);
    EXPECT_FLOAT_EQ(Mm(*part, 72)[0], c.board_left);
    EXPECT_FLOAT_EQ(Mm(*part, 74)[0], c.board_right);
    EXPECT_FLOAT_EQ(Mm(*part, 72)[2], c.board_top);
    EXPECT_FLOAT_EQ(Mm(*part, 72)[1], part->L1);
    EXPECT_EQ(Faces(*part), c.faces);
    // End 1 only: one frame of four bars.
    EXPECT_EQ(part->Joints.TDC.Pieces.size(), 4u);
  }
}

TEST_F(ClosedPartsTest, ALouvreBoxsBoardClosesItsBodyFlush) {
  T_DuctGarariBox box;
  box.ReadSize(Sizes("形状名ID = 160\r\nW1 = 600\r\nW2 = 400\r\nF1 = 50\r\nH1 = 500\r\nH2 = 300\r\nF3 = 100\r\n"
                     "L1 = 800\r\nS1 = 100\r\nS2 = 100\r\n"));
  box.BuildMesh();
  // The board's corners are the outlet's: (150 .. 550) × (100 .. 400) at y = 800.
  for (const auto& [board, outlet] : {std::pair{72, 15}, {74, 33}, {75, 51}, {76, 69}}) {
    SCOPED_TRACE(board);
    EXPECT_EQ(Mm(box, board), Mm(box, outlet));
  }
  EXPECT_FLOAT_EQ(Mm(box, 76)[2], 400);
  // So the body and the board enclose the tube's volume: collars 600 × 500 × 100 and 400 × 300 × 100,
  // and a middle 600 long going linearly from one to the other (prismoid: L/6 (A1 + 4 Am + A2)).
  const double middle = 0.6 / 6 * (0.6 * 0.5 + 4 * 0.5 * 0.4 + 0.4 * 0.3);
  const double expected = 0.6 * 0.5 * 0.1 + 0.4 * 0.3 * 0.1 + middle;
  // The tube is open at end 1, so close it with the end-1 rectangle's contribution: z·n over y = 0 is 0.
  EXPECT_NEAR(std::abs(Enclosed(*box.MeshData())), expected, 1e-6);
}

// ---- Square to round --------------------------------------------------------------------------------

TEST_F(ClosedPartsTest, TheTransitionLaysItsRingByHalfTheDiameter) {
  T_DuctKakuMaru part;
  EXPECT_TRUE(part.ReadSize(Sizes("形状名ID = 33\r\n[開口]\r\n01=7,1,10,20,30,40,1,100,100,0,0,0,\r\n")));
  EXPECT_TRUE(LogHas("R1 =  200"));
  EXPECT_TRUE(LogHas("開口あり"));
  EXPECT_FLOAT_EQ(part.R1, 100);
  part.BuildMesh();
  const scene3d::MeshData& d = *part.MeshData();
  EXPECT_EQ(d.Points.size(), 608u);
  EXPECT_EQ(d.TriangleCount(), 228);
  // Ring position 0 at x = F1 + r, position 18 (90°) towards the bottom plate; the round collar to 520.
  EXPECT_EQ(Mm(part, 104), (std::array<float, 3>{400, 450, 150}));
  EXPECT_NEAR(Mm(part, 104 + 3 * 18)[2], 250, 1e-3);
  EXPECT_NEAR(Mm(part, 607)[1], 520, 1e-3);
  // The rectangular end alone has a joint; no opening is drawn.
  EXPECT_TRUE(part.Apertures.Disks.empty() && part.Apertures.Planes.empty());
  EXPECT_EQ(Faces(part), (std::vector<int>{0, 0, 0, 0, 0, 0}));

  T_DuctKakuMaru plain;
  plain.ReadSize(Sizes("形状名ID = 33\r\nC1 = 0\r\n1工法ID = 2\r\n"));
  plain.BuildMesh();
  EXPECT_EQ(plain.MeshData()->Points.size(), 320u);
  EXPECT_EQ(plain.MeshData()->TriangleCount(), 84);
  EXPECT_EQ(plain.Joints.FG.Pieces.size(), 4u);
}

TEST_F(ClosedPartsTest, TheTransitionsFansCoverTheRingStepByStep) {
  T_DuctKakuMaru part;
  part.ReadSize(Sizes("形状名ID = 33\r\nC1 = 0\r\n"));
  part.BuildMesh();
  const scene3d::MeshData& d = *part.MeshData();
  // Which ring position a vertex is, or -1 off the ring.
  auto ring = [](uint32_t i) { return i >= 104 && i < 320 ? static_cast<int>((i - 104) / 3) : -1; };
  std::set<int> covered;
  const float step = 2 * 100 * std::sin(2.5f * 3.14159265f / 180) / 1000;  // chord of 5° on r 100, m
  for (int t = 12; t < 84; ++t) {
    SCOPED_TRACE(t);
    const uint32_t* tri = &d.Indices[3 * static_cast<std::size_t>(t)];
    // A fan: a far-end corner of the collar, then two neighbouring ring positions.
    EXPECT_LT(tri[0], 104u);
    EXPECT_GE(tri[0], 24u);
    const int a = ring(tri[1]), b = ring(tri[2]);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ((b - a + 72) % 72, 1);
    EXPECT_NEAR(std::hypot(d.Points[tri[1]].x - d.Points[tri[2]].x, d.Points[tri[1]].z - d.Points[tri[2]].z), step,
                1e-5);
    covered.insert(a);
  }
  EXPECT_EQ(covered.size(), 72u);
  // The four flat sides each take one corner pair of the collar's far end and the ring point between.
  EXPECT_EQ(d.Indices[3 * 8 + 1], 104u + 3 * 54 + 1);  // top edge to 270°
  EXPECT_EQ(d.Indices[3 * 10 + 1], 104u + 3 * 18 + 1);  // bottom edge to 90°
}

}  // namespace
}  // namespace glimmark
