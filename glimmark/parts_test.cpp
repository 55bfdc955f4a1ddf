// The part builders on the main window's templates: the opening lines, the openings, the joints, the
// straight duct family and the given mesh, and the dispatcher that picks them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "glimmark/given_mesh_part.h"
#include "glimmark/glimmark_fixture.h"
#include "glimmark/hopper_part.h"
#include "glimmark/part_dispatcher.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/view3d_state_reset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/text/error.h"

namespace glimmark {
namespace {

using scene3d::Vec3;

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
  EXPECT_NEAR(a.z, b.z, 1e-5);
}

class PartsTest : public GlimmarkTest {
 protected:
  void SetUp() override {
    GlimmarkTest::SetUp();
    Main();
  }
  // The size file of an item, as the reader writes it.
  void WriteSizes(const std::string& body) {
    vb::WriteTextFile(AppFolder / "DuctSunpo.txt", "[サイズ]\r\n" + body, vb::TextEncoding::CP932);
  }
  static vb::IniFile Sizes(const std::string& body) { return vb::IniFile::Parse("[サイズ]\r\n" + body); }
  // The extent of a bar's own profile along its length (metres).
  static float BarLength(const scene3d::Object3D& bar) { return bar.Data.GetBoundingBox().Depth(); }
};

// ---- Opening lines ----------------------------------------------------------------------------------

TEST_F(PartsTest, OpeningLinesArePlacedByShapeAndFace) {
  // Columns: 入力ＩＤ, 開口面, X, Y, X2, Y2, 開口形状ID, Ｗ（φ）, Ｈ, 印刷ﾌﾗｸﾞ, 基準点, 開口基点.
  const struct {
    const char* name;
    int32_t shape, orientation;
    const char* line;
    int32_t face;
    float p1, p2, p3, p4, s1, s2;
  } cases[] = {
      {"straight, top plate", 1, 1, "7,1,10,20,30,40,1,200,100,0,0,0,", 1, 40, 10, 0, 0, 100, 200},
      {"straight, side x = 0", 1, 1, "7,3,10,20,30,40,1,200,100,0,0,0,", 3, 0, 0, 10, 20, 200, 100},
      {"five-face box: face 2 is its face 3", 25, 1, "7,2,10,20,30,40,1,200,100,0,0,0,", 3, 10, 20, 30, 40, 200, 100},
      {"five-face box: face 6 stays", 25, 1, "7,6,10,20,30,40,1,200,100,0,0,0,", 6, 10, 20, 30, 40, 200, 100},
      {"elbow side is not drawn", 3, 1, "7,3,10,20,30,40,1,200,100,0,0,0,", 0, 10, 20, 30, 40, 200, 100},
      {"elbow end, mirrored", 3, 0, "7,5,10,20,30,40,1,200,100,0,0,0,", 4, 10, 0, 0, 20, 200, 100},
      {"elbow end, as entered", 3, 1, "7,5,10,20,30,40,1,200,100,0,0,0,", 3, 0, 0, 30, 40, 200, 100},
      {"hopper side x = W", 43, 1, "7,4,10,20,30,40,1,200,100,0,0,0,", 4, 20, 0, 0, 10, 100, 200},
      {"louvre: face 1 is end 2", 55, 1, "7,1,10,20,30,40,1,200,100,0,0,0,", 6, 0, 0, 40, 10, 100, 200},
      {"round: its H is its W", 1, 1, "7,3,10,20,30,40,2,150,0,0,0,0,", 3, 0, 0, 10, 20, 150, 150},
      {"decimals cut to whole mm", 1, 1, "7,3,100.7,20.2,0,0,1,150.5,99.9,0,0,0,", 3, 0, 0, 100, 20, 150, 99},
      {"six-face box as given", 27, 1, "7,2,10,20,30,40,1,200,100,0,0,0,", 2, 10, 20, 30, 40, 200, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    T_DuctPartsBaseClass part;
    part.ShapeID = c.shape;
    part.Orientation = c.orientation;
    part.ParseApertureLine(c.line);
    ASSERT_EQ(part.Apertures.Records.size(), 1u);
    const T_ApertureRecord& r = part.Apertures.Records[0];
    EXPECT_EQ(r.Face, c.face);
    EXPECT_EQ((std::vector<float>{r.P1, r.P2, r.P3, r.P4, r.S1, r.S2}),
              (std::vector<float>{c.p1, c.p2, c.p3, c.p4, c.s1, c.s2}));
  }
}

TEST_F(PartsTest, OpeningLinesCarryThePartsBoxAndTheirLastTwoColumns) {
  T_DuctPartsBaseClass part;
  part.ShapeID = 44;  // the paddle's end-1 opening is measured from its face-6 offset
  part.ApertureW = 600;
  part.ApertureH = 500;
  part.ApertureL = 900;
  part.FaceOffsetB[6] = 25;
  part.ParseApertureLine("7,5,10,20,30,40,1,200,100,-1,2,3,");
  const T_ApertureRecord& r = part.Apertures.Records[0];
  EXPECT_EQ(r.Face, 6);
  EXPECT_FLOAT_EQ(r.P4, 65);
  EXPECT_FLOAT_EQ(r.B[6], 0);
  EXPECT_EQ(r.KijunTen, 2);
  EXPECT_EQ(r.KaikouKiten, 3);
  EXPECT_EQ((std::vector<float>{r.W, r.H, r.L}), (std::vector<float>{600, 500, 900}));

  EXPECT_THROW(part.ParseApertureLine("7,x,10,20,30,40,1,200,100,0,0,0,"), vb::RuntimeError);
  EXPECT_THROW(part.ParseApertureLine("7,1,10,20,30,40,1,200,100,0,0"), vb::RuntimeError);
  EXPECT_EQ(part.Apertures.Records.size(), 1u);

  // Keys after a gap are not read.
  T_DuctPartsBaseClass read;
  EXPECT_TRUE(read.ReadApertures(vb::IniFile::Parse("[開口]\r\n01=7,1,0,0,0,0,1,1,1,0,0,0,\r\n"
                                                    "02=7,2,0,0,0,0,1,1,1,0,0,0,\r\n04=7,3,0,0,0,0,1,1,1,0,0,0,\r\n")));
  ASSERT_EQ(read.Apertures.Records.size(), 2u);
  EXPECT_EQ(read.Apertures.Records[1].Face, 2);
  EXPECT_FALSE(T_DuctPartsBaseClass().ReadApertures(vb::IniFile::Parse("[開口]\r\n02=7,2,0,0,0,0,1,1,1,0,0,0,\r\n")));
}

// ---- Openings ---------------------------------------------------------------------------------------

TEST_F(PartsTest, OpeningsLieOnTheirFacesJustOutside) {
  T_DuctPartsBaseClass part;
  part.ShapeID = 1;
  part.ApertureW = 600;
  part.ApertureH = 500;
  part.ApertureL = 900;
  part.ParseApertureLine("7,3,300,50,0,0,1,200,100,0,0,0,");   // rectangle on the side x = 0
  part.ParseApertureLine("7,1,0,400,0,250,2,150,0,0,0,0,");    // disk on the top plate
  part.ParseApertureLine("7,4,0,0,0,0,1,200,100,0,0,0,");      // a face the part does not flag
  part.ParseApertureLine("7,3,0,0,0,0,3,200,100,0,0,0,");      // an unknown kind
  part.FaceFlags[1] = part.FaceFlags[3] = 1;
  part.PartOffset = {1, 2, 3};
  const std::size_t objects = Main().Viewport3D_Main.Scene.Objects().size();
  part.BuildApertures();
  ASSERT_EQ(part.Apertures.Planes.size(), 1u);
  ASSERT_EQ(part.Apertures.Disks.size(), 1u);

  // Face 3: x0 - 0.05; y0 - X/100; z0 + Y/100; the sizes turned: 1.0 wide, 2.0 high.
  const scene3d::Object3D& plane = *part.Apertures.Planes[0];
  ExpectNear(plane.Position, {0.95f, -1, 3.5f}, "plane");
  EXPECT_FLOAT_EQ(plane.Width, 1.0f);
  EXPECT_FLOAT_EQ(plane.Height, 2.0f);
  EXPECT_EQ(plane.RotationAngle(), (Vec3{0, 90, 0}));
  EXPECT_TRUE(plane.Visible);
  // Face 1 of a straight duct: P = Y2, Q = X: x0 + 2.5, y0 - 0, z0 - 0.05; a disk 1.5 across.
  const scene3d::Object3D& disk = *part.Apertures.Disks[0];
  ExpectNear(disk.Position, {3.5f, 2, 2.95f}, "disk");
  EXPECT_FLOAT_EQ(disk.Width, 1.5f);
  EXPECT_FLOAT_EQ(disk.Depth, 1.5f);
  EXPECT_EQ(disk.RotationAngle(), (Vec3{90, 0, 0}));

  part.ClearPart();
  EXPECT_TRUE(part.Apertures.Planes.empty());
  EXPECT_TRUE(part.Apertures.Records.empty());
  EXPECT_EQ(Main().Viewport3D_Main.Scene.Objects().size(), objects);
}

// Openings as MRX6's opening form stores them on a straight duct, a short pipe and a chamber: X from the
// duct's end 1 along the face, Y from the face's lower edge as the form draws it (1面 rests on 4面, 2面 on
// 3面, 3面 on 1面, 4面 on 2面; a chamber's end plates 5面 and 6面 on 2面), X2 and Y2 the rest of the face.
// Each opening must sit on its face of the built body, 5 mm out, centred where the shop measured it, and
// as large as entered: the body's own corners give the face, not the viewer's placing table.
TEST_F(PartsTest, OpeningsStoredByTheEntryFormSitOnTheirFaceWhereTheShopMeasuredThem) {
  constexpr float W1 = 600, H1 = 400, L1 = 1200;
  const struct {
    int32_t face;
    float men_w, men_h;  // the face as the opening form draws it
    float x, y;          // the centre entered
  } faces[] = {{1, L1, W1, 300, 200}, {2, L1, W1, 900, 150}, {3, L1, H1, 500, 120},
               {4, L1, H1, 700, 100}, {5, W1, H1, 250, 150}, {6, W1, H1, 200, 250}};
  for (int32_t shape : {1, 2, 54}) {
    for (const auto& f : faces) {
      if (f.face >= 5 && shape != 54) continue;  // only the chamber has end plates
      for (int32_t kind : {1, 2}) {
        SCOPED_TRACE("shape " + std::to_string(shape) + " face " + std::to_string(f.face) + " kind " +
                     std::to_string(kind));
        const float w = 120, h = kind == 1 ? 80 : 0;
        char line[128];
        std::snprintf(line, sizeof line, "01=7,%d,%g,%g,%g,%g,%d,%g,%g,-1,1,1,\r\n", f.face, f.x, f.y,
                      f.men_w - f.x, f.men_h - f.y, kind, w, h);
        T_DuctHopa part;
        part.ReadSize(Sizes("形状名ID = " + std::to_string(shape) + "\r\nW1 = 600\r\nH1 = 400\r\nL1 = 1200\r\n"
                            "F1 = 0\r\nF2 = 0\r\n1工法ID = 1\r\n2工法ID = 1\r\n[開口]\r\n" + line));
        part.BuildMesh();
        // The body's frame in the scene: its corner at end 1 on face 3 and the top plate, and a scene step
        // per millimetre across (towards face 4), along (towards end 2) and down (towards the bottom).
        const scene3d::Mat4 body = part.MeshObject->ShapeMatrix();
        const std::vector<Vec3>& pts = part.MeshData()->Points;
        const Vec3 o = body.Apply(pts[0]);
        const Vec3 across = (body.Apply(pts[18]) - o) * (1 / W1);
        const Vec3 along = (body.Apply(pts[15]) - o) * (1 / L1);
        const Vec3 down = (body.Apply(pts[36]) - o) * (1 / H1);
        auto at = [&](float x, float y, float z) { return o + across * x + along * y + down * z; };
        // Centre and outward step (5 mm) of each face, by where the shop measured from.
        Vec3 centre, out, u_dir;  // u_dir: the face's drawn horizontal (along the duct, or across an end)
        switch (f.face) {
          case 1: centre = at(W1 - f.y, f.x, 0), out = down * -5, u_dir = along; break;
          case 2: centre = at(f.y, f.x, H1), out = down * 5, u_dir = along; break;
          case 3: centre = at(0, f.x, f.y), out = across * -5, u_dir = along; break;
          case 4: centre = at(W1, f.x, H1 - f.y), out = across * 5, u_dir = along; break;
          case 5: centre = at(f.x, 0, H1 - f.y), out = along * -5, u_dir = across; break;
          default: centre = at(W1 - f.x, L1, H1 - f.y), out = along * 5, u_dir = across; break;
        }
        const auto& made = kind == 1 ? part.Apertures.Planes : part.Apertures.Disks;
        ASSERT_EQ(made.size(), 1u);
        const scene3d::Object3D& opening = *made[0];
        Vec3 wanted = centre + out;
        // An end plate's X runs from a side edge of the plate as it is seen from outside; the two ends are
        // seen from opposite sides, so it is X from one side plate, X2 from the other.
        if (f.face >= 5) {
          const Vec3 mirrored = wanted + across * (2 * f.x - W1) * (f.face == 5 ? -1.0f : 1.0f);
          if (scene3d::Length(opening.Position - mirrored) < scene3d::Length(opening.Position - wanted)) wanted = mirrored;
        }
        ExpectNear(opening.Position, wanted, "centre");
        // Its extent along the face's horizontal is W, across it H (a disk: its diameter W both ways).
        const scene3d::Mat4 shape_m = opening.ShapeMatrix();
        const scene3d::MeshData& d = opening.ShapeData();
        const Vec3 u = scene3d::Normalize(u_dir), n = scene3d::Normalize(out), v = scene3d::Cross(n, u);
        float u_min = 1e9f, u_max = -1e9f, v_min = 1e9f, v_max = -1e9f;
        for (const Vec3& p : d.Points) {
          const Vec3 q = shape_m.Apply(p) - opening.Position;
          EXPECT_NEAR(scene3d::Dot(q, n), 0, 1e-4) << "flat on its face";
          u_min = std::min(u_min, scene3d::Dot(q, u)), u_max = std::max(u_max, scene3d::Dot(q, u));
          v_min = std::min(v_min, scene3d::Dot(q, v)), v_max = std::max(v_max, scene3d::Dot(q, v));
        }
        const float step = scene3d::Length(along);  // scene units per millimetre
        EXPECT_NEAR((u_max - u_min) / step, w, 0.5f);
        EXPECT_NEAR((v_max - v_min) / step, kind == 1 ? h : w, 0.5f);
      }
    }
  }
}

// ---- Joints -----------------------------------------------------------------------------------------

// The rotation a list of settings gives, each a turn about the piece's own axis after the turns before it.
scene3d::Mat4 Turned(std::initializer_list<std::pair<int, float>> settings) {
  scene3d::Mat4 m = scene3d::Mat4::Identity();
  Vec3 angles;
  for (auto [axis, deg] : settings) {
    float& a = axis == 0 ? angles.x : axis == 1 ? angles.y : angles.z;
    if (deg != a) m = m * scene3d::Mat4::Rotation(axis, deg - a);
    a = deg;
  }
  return m;
}

void ExpectTurn(const scene3d::Object3D& o, const scene3d::Mat4& m) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(o.Rotation().m[r][c], m.m[r][c], 1e-5) << r << "," << c;
}

TEST_F(PartsTest, FramesArePlacedAndTurnedByTheEndsDirection) {
  // W 400, H 300, joint width 30 at (100, 200, -50) mm with the part at (1, 2, 3): X = 2, Y = 0,
  // Z = 2.5, w = 4, h = 3, j = 0.3, e = 0.001; the long bars 2 × 30 + 400 = 460 mm.
  const struct {
    float angle;
    Vec3 at[4];
    std::initializer_list<std::pair<int, float>> turns[4];
  } cases[] = {
      {0,
       {{2, -4.001f, 2.5f}, {2, 0.3f, 2.499f}, {1.999f, 0.001f, 5.5f}, {2, -4.3f, 5.501f}},
       {{{0, 0}, {1, 0}, {2, 270}}, {{0, 90}, {2, 270}}, {{0, 180}, {2, 270}}, {{0, 270}, {1, 0}, {2, 270}}}},
      {90,
       {{1.999f, 0, 2.5f}, {6.3f, 0, 2.499f}, {6.001f, 0, 5.5f}, {1.7f, 0, 5.501f}},
       {{{0, 180}, {1, 180}}, {{0, 180}, {1, 270}}, {{0, 180}, {1, 0}}, {{0, 180}, {1, 90}}}},
      {180,
       {{2, 0.001f, 2.5f}, {2, 0.3f, 5.501f}, {1.999f, -4.001f, 5.5f}, {2, -4.3f, 2.499f}},
       {{{0, 0}, {2, 90}}, {{0, 90}, {2, 90}}, {{0, 180}, {2, 90}}, {{0, 270}, {2, 90}}}},
      {270,
       {{6.001f, 0, 2.5f}, {1.7f, 0, 2.499f}, {1.999f, 0, 5.5f}, {6.3f, 0, 5.501f}},
       {{{1, 0}}, {{1, 90}}, {{1, 180}}, {{1, 270}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    T_DuctJointClass joints;
    joints.PlaceJoint(1, {100, 200, -50}, c.angle, 30, 400, 300, {1, 2, 3}, false);
    ASSERT_EQ(joints.TDC.Pieces.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(k + 1);
      const scene3d::Object3D& bar = *joints.TDC.Pieces[k];
      ExpectNear(bar.Position, c.at[k], "bar");
      ExpectTurn(bar, Turned(c.turns[k]));
      EXPECT_NEAR(BarLength(bar), k % 2 == 0 ? 0.3f : 0.46f, 1e-6);
    }
    EXPECT_TRUE(joints.TDC.Boards.empty());
  }
}

TEST_F(PartsTest, JointMethodsPickTheKindAndBoardsComeOnlyWhereTheyBelong) {
  const struct {
    int32_t method;
    float angle;
    bool board, mirrored;
    std::size_t tdc, fg, boards;
    Vec3 first_turn;  // the first bar's angles
  } cases[] = {
      {0, 90, true, false, 0, 0, 0, {}},
      {10, 90, true, false, 0, 0, 0, {}},
      {21, 90, true, false, 0, 0, 0, {}},
      {1, 90, false, false, 4, 0, 0, {180, 180, 0}},
      {19, 90.5f, true, false, 4, 0, 1, {180, 180, 0}},  // 90.5 is taken as 90
      {2, 270, true, false, 0, 4, 1, {0, 0, 0}},
      {20, 0, true, false, 0, 4, 0, {0, 0, 270}},         // no board at 0
      {9, 180, true, false, 0, 4, 0, {0, 0, 90}},
      {9, 180, true, true, 0, 4, 0, {0, 0, 270}},         // a mirrored part's 180 is its 0
      {4, -90, false, false, 4, 0, 0, {180, 180, 180}},   // any other angle: turned by it
      {13, 45, true, false, 0, 0, 1, {}},                 // a closing board alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " at " << c.angle << (c.mirrored ? " mirrored" : ""));
    T_DuctJointClass joints;
    joints.ResetJointSet(c.mirrored ? -1 : 1);
    joints.PlaceJoint(c.method, {0, 0, 0}, c.angle, 30, 400, 300, {0, 0, 0}, c.board);
    EXPECT_EQ(joints.TDC.Pieces.size(), c.tdc);
    EXPECT_EQ(joints.FG.Pieces.size(), c.fg);
    EXPECT_EQ(joints.TDC.Boards.size() + joints.FG.Boards.size() + joints.CB.Boards.size(), c.boards);
    const auto& bars = c.tdc ? joints.TDC.Pieces : joints.FG.Pieces;
    if (!bars.empty()) { EXPECT_EQ(bars[0]->RotationAngle(), c.first_turn); }
  }
}

TEST_F(PartsTest, BoardsCoverTheEnd) {
  // A frame's board at 90: W × H across x and z, centred on the frame.
  T_DuctJointClass joints;
  joints.PlaceJoint(1, {100, 200, -50}, 90, 30, 400, 300, {1, 2, 3}, true);
  ASSERT_EQ(joints.TDC.Boards.size(), 1u);
  const scene3d::Object3D& b = *joints.TDC.Boards[0];
  EXPECT_FLOAT_EQ(b.Width, 4);
  EXPECT_FLOAT_EQ(b.Height, 3);
  ExpectNear(b.Position, {4, 0, 4}, "board");
  EXPECT_EQ(b.RotationAngle(), (Vec3{270, 0, 0}));
  // A closing board for W 400, H 300 is 3.0 wide and 4.0 high before its turn about y.
  joints.PlaceJoint(13, {100, 200, -50}, 270, 30, 400, 300, {1, 2, 3}, false);
  ASSERT_EQ(joints.CB.Boards.size(), 1u);
  const scene3d::Object3D& cb = *joints.CB.Boards[0];
  EXPECT_FLOAT_EQ(cb.Width, 3);
  EXPECT_FLOAT_EQ(cb.Height, 4);
  ExpectNear(cb.Position, {2, -2, 4}, "closing board");
  EXPECT_EQ(cb.RotationAngle(), (Vec3{0, 90, 0}));
  // Two joints without a reset give eight bars; a reset frees them.
  joints.PlaceJoint(1, {0, 0, 0}, 270, 30, 400, 300, {}, false);
  EXPECT_EQ(joints.TDC.Pieces.size(), 8u);
  joints.ResetJointSet(1);
  EXPECT_TRUE(joints.TDC.Pieces.empty());
  EXPECT_TRUE(joints.CB.Boards.empty());
}

TEST_F(PartsTest, BarProfiles) {
  scene3d::Object3D& tdc_bar = Main().CloneJointMesh(1);
  T_DuctTDCClass tdc;
  tdc.ShapePiece(tdc_bar, 500, 30);
  // A flat leg 0..30 mm and a lip 0..10 mm high at x = 30, both 500 long (metres, y shown negated).
  ASSERT_EQ(tdc_bar.Data.Points.size(), 8u);
  const scene3d::Box box = tdc_bar.Data.GetBoundingBox();
  ExpectNear(box.min, {0, -0.01f, 0}, "min");
  ExpectNear(box.max, {0.03f, 0, 0.5f}, "max");
  ExpectNear(tdc_bar.Data.Points[3], {0.03f, -0.01f, 0}, "lip top");
  EXPECT_EQ(tdc_bar.Data.TriangleCount(), 4);
  EXPECT_TRUE(tdc_bar.TwoSide);

  scene3d::Object3D& fg_bar = Main().CloneJointMesh(2);
  T_DuctFGClass fg;
  fg.ShapePiece(fg_bar, 500, 30);
  ASSERT_EQ(fg_bar.Data.Points.size(), 92u);
  EXPECT_EQ(fg_bar.Data.TriangleCount(), 36);
  // The leg ends at (30, 0) and (0, 30); the inner corner's fillet round (6, 6) with radius 3.
  ExpectNear(fg_bar.Data.Points[10], {0.03f, 0, 0}, "end of leg 1");
  ExpectNear(fg_bar.Data.Points[45], {0, -0.03f, 0}, "end of leg 2");
  for (int i : {22, 26, 30}) {
    const Vec3& p = fg_bar.Data.Points[static_cast<std::size_t>(i)];
    EXPECT_NEAR(std::hypot(p.x - 0.006f, -p.y - 0.006f), 0.003f, 1e-6) << i;
  }
  ExpectNear(fg_bar.Data.Points[91], {0, -0.03f, 0.5f}, "far end");
  // The builder keeps only its last profile.
  EXPECT_EQ(fg.Points.PointCount(), 92);
  tdc.ShapePiece(fg_bar, 100, 30);
  EXPECT_EQ(tdc_bar.Data.Points.size(), 8u);
}

// ---- Straight duct, short pipe, hopper, chamber ------------------------------------------------------

TEST_F(PartsTest, StraightDuctMakesItsEndsFromW1AndH1) {
  T_DuctHopa part;
  EXPECT_FALSE(part.ReadSize(Sizes("形状名ID = 1\r\nW1 = 500\r\nH1 = 400\r\nW2 = 300\r\nH2 = 200\r\nL1 = 1000\r\n"
                                   "F1 = 0\r\nF2 = 0\r\n"
                                   "1工法ID = 1\r\n2工法ID = 1.9\r\nFGｼﾛ_W1 = 30\r\nFGｼﾛ_W2 = 30\r\n")));
  EXPECT_TRUE(LogHas("W2 =  500"));
  EXPECT_TRUE(LogHas("H2 =  400"));
  EXPECT_TRUE(LogHas("Joint2ID =  1"));
  EXPECT_TRUE(LogHas("開口なし"));
  part.BuildMesh();
  ASSERT_NE(part.MeshData(), nullptr);
  EXPECT_EQ(part.MeshData()->Points.size(), 72u);
  EXPECT_EQ(part.MeshData()->TriangleCount(), 24);
  // 500 × 400 × 1000 mm centred: the offset is -10 × the centre in metres.
  ExpectNear(part.PartOffset, {-2.5f, 5, -2}, "offset");
  // The end-2 frame: bars of 400 and of 2 × 30 + 500 = 560 mm.
  ASSERT_EQ(part.Joints.TDC.Pieces.size(), 8u);
  EXPECT_NEAR(BarLength(*part.Joints.TDC.Pieces[4]), 0.4f, 1e-6);
  EXPECT_NEAR(BarLength(*part.Joints.TDC.Pieces[5]), 0.56f, 1e-6);
  // End 2 at y = 1000: Y = 5 - 10 = -5; its first bar at (X - e, Y, Z).
  ExpectNear(part.Joints.TDC.Pieces[4]->Position, {-2.501f, -5, -2}, "end 2");
  EXPECT_EQ((std::vector<int>(part.FaceFlags.begin() + 1, part.FaceFlags.begin() + 7)),
            (std::vector<int>{1, 1, 1, 1, 0, 0}));
}

TEST_F(PartsTest, TheFourVariantsReadTheirSizesAsTheirShapeSays) {
  const struct {
    const char* name;
    std::string sizes;
    float F1, F2, W2;
    std::vector<int> faces;
    std::size_t boards;
    float outlet_min_x, outlet_max_x;  // mm, the end-2 corners
  } cases[] = {
      {"hopper widening", "形状名ID = 43\r\nW1 = 600\r\nW2 = 800\r\nF1 = 100\r\nF2 = 100\r\n", -100, -100, 800,
       {1, 1, 0, 0, 0, 0}, 0, -100, 700},
      {"hopper as wide", "形状名ID = 43\r\nW1 = 600\r\nW2 = 600\r\nF1 = 100\r\nF2 = 100\r\n", 100, 100, 600,
       {1, 1, 0, 0, 0, 0}, 0, 100, 500},
      {"chamber", "形状名ID = 54\r\nW1 = 600\r\nW2 = 300\r\nF1 = 0\r\nF2 = 0\r\n2工法ID = 2\r\n", 0, 0, 600,
       {1, 1, 1, 1, 1, 1}, 2, 0, 600},
      {"straight with a raised top", "形状名ID = 1\r\nW1 = 600\r\nF1 = 0\r\nF2 = 0\r\n天板UP（1） = 50\r\n", 0, 0, 600,
       {0, 1, 1, 1, 0, 0}, 0, 0, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    T_DuctHopa part;
    part.ReadSize(Sizes(c.sizes + "H1 = 500\r\nL1 = 1000\r\n1工法ID = 1\r\n"));
    EXPECT_FLOAT_EQ(part.F1, c.F1);
    EXPECT_FLOAT_EQ(part.F2, c.F2);
    EXPECT_FLOAT_EQ(part.W2, c.W2);
    part.BuildMesh();
    EXPECT_EQ((std::vector<int>(part.FaceFlags.begin() + 1, part.FaceFlags.begin() + 7)), c.faces);
    EXPECT_EQ(part.Joints.TDC.Boards.size() + part.Joints.FG.Boards.size(), c.boards);
    const T_DuctPointClass& p = part.Points;
    EXPECT_FLOAT_EQ(p.Point(15)[0] * 1000, c.outlet_min_x);
    EXPECT_FLOAT_EQ(p.Point(33)[0] * 1000, c.outlet_max_x);
    EXPECT_FLOAT_EQ(p.Point(15)[2] * 1000, -part.TopRaise);
  }
}

TEST_F(PartsTest, CollarsAreAtLeastTheFlangeAllowance) {
  for (const auto& [s1, collar] : {std::pair{20.0f, 30.0f}, std::pair{50.0f, 50.0f}}) {
    SCOPED_TRACE(s1);
    T_DuctHopa part;
    part.ReadSize(Sizes("形状名ID = 1\r\nL1 = 1000\r\nFGｼﾛ_W1 = 30\r\nS1 = " + std::to_string(s1) + "\r\n"));
    part.BuildMesh();
    EXPECT_FLOAT_EQ(part.Points.Point(3)[1] * 1000, collar);
  }
}

// ---- Given mesh -------------------------------------------------------------------------------------

// The signed volume the triangles enclose (positive when they all face one way round).
double Volume(const scene3d::MeshData& d) {
  double v = 0;
  for (std::size_t t = 0; t + 2 < d.Indices.size(); t += 3) {
    const Vec3& a = d.Points[d.Indices[t]];
    const Vec3& b = d.Points[d.Indices[t + 1]];
    const Vec3& c = d.Points[d.Indices[t + 2]];
    v += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x)) / 6.0;
  }
  return v;
}

class GivenMeshTest : public PartsTest {
 protected:
  void SetUp() override {
    // Not PartsTest::SetUp: the 3D view starts clean before Main runs, so Main runs once, below.
    GlimmarkTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
    mrx6::Reset_View3d_State();
    Main();
    // A double-corner S-pipe 400 × 300 as MRX6's export writes it: its joints at y = 0 and at its end.
    mrx6::SKan3_Block b;
    b.SKan3_W1 = b.SKan3_W2 = 400, b.SKan3_H1 = b.SKan3_H2 = 300;
    b.SKan3_JointLen1 = b.SKan3_JointLen2 = 30, b.SKan3_LegA1 = b.SKan3_LegB1 = 100;
    b.SKan3_DiagAX = b.SKan3_DiagBX = 200, b.SKan3_DiagAY = b.SKan3_DiagBY = 300;
    b.SKan3_LegA2 = b.SKan3_LegB2 = 100;
    ASSERT_TRUE(mrx6::Make3D_SKan_3(b));
    mesh = vb::IniFile::Load(AppFolder / "InputData.txt", vb::TextEncoding::CP932);
  }
  std::unique_ptr<T_DuctTest> Built(int32_t shape, int32_t orientation) {
    auto part = std::make_unique<T_DuctTest>();
    part->Read3DData(mesh);
    part->ReadSize(Sizes("形状名ID = " + std::to_string(shape) + "\r\n向きID = " + std::to_string(orientation) + "\r\n"));
    part->BuildMesh();
    return part;
  }
  vb::IniFile mesh;
};

TEST_F(GivenMeshTest, AMirroredMeshStillFacesOutAndItsJointsSitAtItsEnds) {
  const auto as_entered = Built(7, 1);
  const auto mirrored = Built(7, 0);
  EXPECT_TRUE(LogHas("向きID =  0"));
  const scene3d::MeshData& a = *as_entered->MeshData();
  const scene3d::MeshData& m = *mirrored->MeshData();
  ASSERT_EQ(a.Points.size(), m.Points.size());
  ASSERT_FALSE(a.Empty());
  // Mirrored in x, the same volume on the same side of its faces.
  const double v = Volume(a);
  EXPECT_GT(std::abs(v), 0.01);
  EXPECT_NEAR(Volume(m), v, 1e-6);
  for (std::size_t i = 0; i < a.Points.size(); ++i) ASSERT_FLOAT_EQ(m.Points[i].x, -a.Points[i].x) << i;
  // Every face's normal points the way its winding says, after the flip as before it.
  for (std::size_t t = 0; t < m.Indices.size(); t += 3) {
    const Vec3 n = m.Normals[m.Indices[t]];
    const Vec3 na = a.Normals[a.Indices[t]];
    ASSERT_NEAR(n.x, -na.x, 1e-5) << t;
    ASSERT_NEAR(n.y, na.y, 1e-5) << t;
  }

  // As entered, joint 1 (end 1 at x, y, z = 0, turned 270) has its first bar at X + w + e.
  const scene3d::Box box = a.GetBoundingBox();
  ASSERT_EQ(as_entered->Joints.TDC.Pieces.size(), 8u);
  ExpectNear(as_entered->Joints.TDC.Pieces[0]->Position,
             {as_entered->PartOffset.x + 4.001f, as_entered->PartOffset.y, as_entered->PartOffset.z}, "joint 1");
  // Mirrored, end 1 starts at x = -W1 and end 2 at the mesh's largest x (0 for a mesh from -W..0).
  const scene3d::Box mbox = m.GetBoundingBox();
  EXPECT_NEAR(mbox.max.x, -box.min.x, 1e-6);
  EXPECT_FLOAT_EQ(mirrored->JointXShift, -400);
  ExpectNear(mirrored->Joints.TDC.Pieces[0]->Position,
             {mirrored->PartOffset.x - 4 + 4.001f, mirrored->PartOffset.y, mirrored->PartOffset.z}, "joint 1 mirrored");
  // Joint 2 at 90 degrees: its first bar at X - e, X = x / 100 + offset.
  const std::vector<std::string> j2_items = Comma_Items(mesh.Get("3DData", "Joint2"));
  ASSERT_EQ(j2_items.size(), 9u);
  const Vec3 j2{std::stof(j2_items[5]), std::stof(j2_items[6]), std::stof(j2_items[7])};
  EXPECT_EQ(j2_items[8], "90");
  ExpectNear(as_entered->Joints.TDC.Pieces[4]->Position,
             {j2.x / 100 + as_entered->PartOffset.x - 0.001f, as_entered->PartOffset.y - j2.y / 100,
              j2.z / 100 + as_entered->PartOffset.z}, "joint 2");
  ExpectNear(mirrored->Joints.TDC.Pieces[4]->Position,
             {mbox.max.x * 10 + mirrored->PartOffset.x - 0.001f, mirrored->PartOffset.y - j2.y / 100,
              j2.z / 100 + mirrored->PartOffset.z}, "joint 2 mirrored");
}

// The box in the scene of what is drawn: the body's points at one end, or the four bars of a frame.
scene3d::Box Scene_Box(const std::vector<const scene3d::Object3D*>& objects, float at_y = NAN) {
  scene3d::Box box{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
  for (const scene3d::Object3D* o : objects) {
    const scene3d::Mat4 m = o->ShapeMatrix();
    for (const Vec3& p : o->Data.Points) {
      const Vec3 q = m.Apply(p);
      if (!std::isnan(at_y) && std::abs(q.y - at_y) > 1e-3f) continue;
      box.min = {std::min(box.min.x, q.x), std::min(box.min.y, q.y), std::min(box.min.z, q.z)};
      box.max = {std::max(box.max.x, q.x), std::max(box.max.y, q.y), std::max(box.max.z, q.z)};
    }
  }
  return box;
}

// The double-corner S-pipe (形状名ID 12) as the 3D button shows it: 向きID 0 shows the mesh as written,
// 1 mirrors it, and end 2 then lies on the mesh's smallest x. Each frame wraps its end of the body as
// drawn: 30 mm (0.3 units) out from the end's 400 × 300 on every side, in the end's plane. End 1 lies
// at y = 0, end 2 560 mm along (scene y -5.6 from the part's place).
TEST_F(GivenMeshTest, EachFrameOfAnSPipeWrapsItsEndAsWrittenAndMirrored) {
  for (const int32_t orientation : {0, 1}) {
    SCOPED_TRACE(orientation == 1 ? "mirrored" : "as written");
    const auto part = Built(12, orientation);
    ASSERT_FLOAT_EQ(part->XScale, orientation == 1 ? -1 : 1);
    const auto& bars = part->Joints.TDC.Pieces;
    ASSERT_EQ(bars.size(), 8u);
    for (const int end : {1, 2}) {
      SCOPED_TRACE(end);
      const float y = part->PartOffset.y - (end == 1 ? 0.0f : 5.6f);
      const scene3d::Box body = Scene_Box({part->MeshObject}, y);
      ASSERT_NEAR(body.Width(), 4, 1e-4);
      ASSERT_NEAR(body.Depth(), 3, 1e-4);
      const std::size_t first = end == 1 ? 0 : 4;
      const scene3d::Box frame = Scene_Box({bars[first], bars[first + 1], bars[first + 2], bars[first + 3]});
      EXPECT_NEAR(frame.min.x, body.min.x - 0.3f, 2e-3);
      EXPECT_NEAR(frame.max.x, body.max.x + 0.3f, 2e-3);
      EXPECT_NEAR(frame.min.z, body.min.z - 0.3f, 2e-3);
      EXPECT_NEAR(frame.max.z, body.max.z + 0.3f, 2e-3);
      // Flat in the end's plane: only the 10 mm lips stand off it.
      EXPECT_LE(frame.Height(), 0.1f + 1e-4f);
      EXPECT_LE(frame.min.y, y + 1e-4f);
      EXPECT_GE(frame.max.y, y - 1e-4f);
    }
  }
}

TEST_F(GivenMeshTest, SomeShapesReadTheirOrientationTheOtherWayRound) {
  const auto shape10 = Built(10, 1);  // 1 on these shapes mirrors
  const auto shape10_0 = Built(10, 0);
  const auto shape7 = Built(7, 1);
  EXPECT_EQ(shape10->Orientation, 0);
  EXPECT_FLOAT_EQ(shape10->XScale, -1);
  EXPECT_EQ(shape10_0->Orientation, 1);
  EXPECT_FLOAT_EQ(shape10->MeshData()->Points[1].x, -shape7->MeshData()->Points[1].x);
  EXPECT_FLOAT_EQ(shape10_0->MeshData()->Points[1].x, shape7->MeshData()->Points[1].x);
}

TEST_F(GivenMeshTest, AMissingMeshShowsNothingAndABadJointLineIsAnError) {
  T_DuctTest empty;
  empty.Read3DData(vb::IniFile());
  empty.ReadSize(Sizes("形状名ID = 7\r\n"));
  empty.BuildMesh();
  EXPECT_TRUE(empty.MeshData()->Empty());
  EXPECT_EQ(empty.PartOffset, (Vec3{0, 0, 0}));
  EXPECT_TRUE(empty.Joints.TDC.Pieces.empty());

  T_DuctTest bad;
  bad.Read3DData(vb::IniFile::Parse("[3DData]\r\nPoints = 0 0 0, 1 0 0, 0 1 0\r\nTriangleIndices = 0, 1, 2\r\n"
                                    "Joint1 = 1, 1, 30, 400, 300, 0, 0\r\n"));
  EXPECT_THROW(bad.BuildMesh(), vb::RuntimeError);
  EXPECT_EQ(bad.MeshData()->TriangleCount(), 1);
}

// ---- The dispatcher and the display ------------------------------------------------------------------

TEST_F(PartsTest, TheShapeIdPicksTheBuilder) {
  const struct {
    int32_t id;
    Part_Route route;
    const char* log;
  } cases[] = {
      {0, Part_Route::None, ""},           {1, Part_Route::Hopa, "直管"},       {2, Part_Route::Hopa, "短管"},
      {43, Part_Route::Hopa, "ホッパー"},  {54, Part_Route::Hopa, "チャンバー"}, {3, Part_Route::Own, "エルボ"},
      {6, Part_Route::Own, "エルボ"},    {25, Part_Route::Own, "５面ボックス"}, {26, Part_Route::Own, "BL５面ボックス"},
      {27, Part_Route::Own, "６面ボックス"}, {33, Part_Route::Own, "角丸"}, {44, Part_Route::Own, "ハゴイタ"},
      {55, Part_Route::Own, "ガラリハゴイタ"}, {160, Part_Route::Own, "ガラリボックス"},
      {7, Part_Route::GivenMesh, ""},      {-1, Part_Route::GivenMesh, ""},    {161, Part_Route::GivenMesh, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const Part_Choice choice = Part_Route_Of(c.id);
    EXPECT_EQ(choice.route, c.route);
    EXPECT_STREQ(choice.log, c.log);
  }
}

TEST_F(PartsTest, TheDisplayBuildsTheItemAndFitsTheCamera) {
  TfrmGlimmark3DMain& f = Main();
  T_DuctPartsClass& holder = *f.CurrentPart;
  const std::size_t objects = f.Viewport3D_Main.Scene.Objects().size();
  WriteSizes("形状名ID = 2\r\nW1 = 500\r\nH1 = 400\r\nL1 = 200\r\nF1 = 0\r\nF2 = 0\r\n1工法ID = 2\r\n2工法ID = 13\r\n");
  std::filesystem::create_directories(SettingsFolder);
  std::ofstream(SettingsFolder / "DuctMaterial01.bmp") << "BM";
  Glimmark_Seams.Display();
  ASSERT_NE(dynamic_cast<T_DuctHopa*>(holder.Part.get()), nullptr);
  EXPECT_TRUE(LogHas("短管"));
  EXPECT_EQ(f.LightMaterialSource1->TextureFile, (SettingsFolder / "DuctMaterial01.bmp").string());
  // 500 wide and 400 high (the box's y is the duct's z): -24 × 0.5 = -12.
  EXPECT_FLOAT_EQ(f.Camera_Main.Position.z, -12);
  EXPECT_TRUE(LogHas("NZ : -12.0000"));
  EXPECT_EQ(holder.Part->Joints.FG.Pieces.size(), 4u);
  EXPECT_EQ(holder.Part->Joints.CB.Boards.size(), 1u);
  ASSERT_TRUE(Glimmark_Seams.Part_Box());

  // A shape with nothing to build: the view empties.
  WriteSizes("形状名ID = 0\r\n");
  Glimmark_Seams.Display();
  EXPECT_EQ(holder.Part, nullptr);
  EXPECT_FALSE(Glimmark_Seams.Part_Box());
  // The body, its joints and boards left the scene with the part.
  EXPECT_EQ(f.Viewport3D_Main.Scene.Objects().size(), objects);
}

TEST_F(PartsTest, AMeshIsShownOnlyWhenItWasWrittenForTheItem) {
  TfrmGlimmark3DMain& f = Main();
  // An earlier item's mesh lies in the folder.
  vb::WriteTextFile(AppFolder / "InputData.txt", "[3DData]\r\nPoints = 0 0 0, 1 0 0, 0 1 0\r\nTriangleIndices = 0,1,2\r\n",
                    vb::TextEncoding::CP932);
  WriteSizes("形状名ID = 7\r\n");
  Viewer_Params = {"12"};
  dialogs.Answer(vb::vbOK, "形状名ID ( 7 ) : この形状は表示できません", "Glimmark3D");
  Glimmark_Seams.Display();
  EXPECT_EQ(f.CurrentPart->Part, nullptr);
  EXPECT_TRUE(LogHas("Mesh not given : 形状名ID ( 7 )"));
  Viewer_Params = {"12", "1"};
  Glimmark_Seams.Display();
  ASSERT_NE(dynamic_cast<T_DuctTest*>(f.CurrentPart->Part.get()), nullptr);
  EXPECT_EQ(f.CurrentPart->Part->MeshData()->TriangleCount(), 1);
  // A box twice as high as wide: 24 × 1 (the height is the larger).
  EXPECT_FLOAT_EQ(f.Camera_Main.Position.z, -24);

  // An opening line that cannot be read ends the display with the error shown.
  dialogs.Answer(vb::vbOK);
  WriteSizes("形状名ID = 1\r\n[開口]\r\n01=7,1,x,0,0,0,1,100,100,0,0,0,\r\n");
  Glimmark_Seams.Display();
  ASSERT_FALSE(dialogs.Transcript().empty());
  EXPECT_NE(dialogs.Transcript().back().prompt.find("'x'"), std::string::npos);
}

}  // namespace
}  // namespace glimmark
