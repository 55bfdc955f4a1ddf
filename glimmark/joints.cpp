/*
 * Turns a joint method number into bars or a board set on the end of a duct part. PlaceJoint looks
 * up the kind and hands the end to one of three builders. The TDC and FG builders clone four bars
 * in Begin, give each its section through the virtual ShapePiece, then turn and place it; CB sets
 * a single board. Right-angled ends come from tables of turns and offsets, slanted ends from
 * trigonometry. The builders remember what they placed, so ResetJointSet has to run before a
 * part's joints are laid afresh, and it also sets the mirrored state that PlaceJoint reads.
 */
#include "glimmark/joints.h"

#include <array>
#include <cmath>
#include <numbers>

#include "glimmark/glimmark_main.h"
#include "glimmark/part_base.h"

namespace glimmark {

namespace {

// A small gap that keeps touching bars apart (scene units).
constexpr float kGap = 0.001f;

// Indexed by the method number itself, so the order is fixed: 0 and 10 place nothing, 13 is the
// closing board, 2, 3, 5, 9 and 20 are flanges, and the rest are TDC.
constexpr Joint_Kind kJointKinds[21] = {
    Joint_Kind::None, Joint_Kind::TDC, Joint_Kind::FG,  Joint_Kind::FG,  Joint_Kind::TDC, Joint_Kind::FG,
    Joint_Kind::TDC,  Joint_Kind::TDC, Joint_Kind::TDC, Joint_Kind::FG,  Joint_Kind::None, Joint_Kind::TDC,
    Joint_Kind::TDC,  Joint_Kind::CB,  Joint_Kind::TDC, Joint_Kind::TDC, Joint_Kind::TDC, Joint_Kind::TDC,
    Joint_Kind::TDC,  Joint_Kind::TDC, Joint_Kind::FG,
};

// One rotation setting: the axis (0 x, 1 y, 2 z) and the angle it is set to.
struct Turn {
  int axis;
  float degrees;
};

// A coordinate of a bar's place: the frame's corner value plus multiples of w, h, j and e.
struct Offsets {
  // With W = 600 and a joint width of 30, w is 6 and j is 0.3, so {-1, 0, -1, 0} lies 6.3 scene
  // units below the corner's value.
  float w = 0, h = 0, j = 0, e = 0;
};

// One bar of a frame at a right angle: its length (the end's height H, or t across the width), its
// rotation settings in order, and its place.
struct Bar_Row {
  bool across;
  // How many entries of `turn` are in use; those after them are zero filler and are not applied.
  int turns;
  std::array<Turn, 3> turn;
  Offsets x, y, z;
};

// In the tables for 0 and 180 the width runs down scene y from the corner; in those for 90 and 270
// it runs along +x. Row k belongs to bar k of the frame, and its e term pushes that bar outwards
// by kGap.
constexpr Bar_Row kAt0[4] = {
    {false, 3, {{{0, 0}, {1, 0}, {2, 270}}}, {}, {-1, 0, 0, -1}, {}},
    {true, 2, {{{0, 90}, {2, 270}}}, {}, {0, 0, 1, 0}, {0, 0, 0, -1}},
    {false, 2, {{{0, 180}, {2, 270}}}, {0, 0, 0, -1}, {0, 0, 0, 1}, {0, 1, 0, 0}},
    {true, 3, {{{0, 270}, {1, 0}, {2, 270}}}, {}, {-1, 0, -1, 0}, {0, 1, 0, 1}},
};
constexpr Bar_Row kAt90[4] = {
    {false, 2, {{{0, 180}, {1, 180}}}, {0, 0, 0, -1}, {}, {}},
    {true, 2, {{{0, 180}, {1, 270}}}, {1, 0, 1, 0}, {}, {0, 0, 0, -1}},
    {false, 2, {{{0, 180}, {1, 0}}}, {1, 0, 0, 1}, {}, {0, 1, 0, 0}},
    {true, 2, {{{0, 180}, {1, 90}}}, {0, 0, -1, 0}, {}, {0, 1, 0, 1}},
};
constexpr Bar_Row kAt180[4] = {
    {false, 2, {{{0, 0}, {2, 90}}}, {}, {0, 0, 0, 1}, {}},
    {true, 2, {{{0, 90}, {2, 90}}}, {}, {0, 0, 1, 0}, {0, 1, 0, 1}},
    {false, 2, {{{0, 180}, {2, 90}}}, {0, 0, 0, -1}, {-1, 0, 0, -1}, {0, 1, 0, 0}},
    {true, 2, {{{0, 270}, {2, 90}}}, {}, {-1, 0, -1, 0}, {0, 0, 0, -1}},
};
constexpr Bar_Row kAt270[4] = {
    {false, 1, {{{1, 0}}}, {1, 0, 0, 1}, {}, {}},
    {true, 1, {{{1, 90}}}, {0, 0, -1, 0}, {}, {0, 0, 0, -1}},
    {false, 1, {{{1, 180}}}, {0, 0, 0, -1}, {}, {0, 1, 0, 0}},
    {true, 1, {{{1, 270}}}, {1, 0, 1, 0}, {}, {0, 1, 0, 1}},
};

// A list of rotation settings turns a piece about its own axes, each after the ones before it; the scene
// model turns about the parent's axes, so the same turn is made by the settings in reverse order. (Each
// piece starts unturned and sets each axis once.)
void Turn_Settings(scene3d::Object3D& o, const Turn* turns, int count) {
  // For {{0, 90}, {2, 270}} the z angle is set first and the x angle second.
  for (int n = count - 1; n >= 0; --n) o.SetRotationAngle(turns[n].axis, turns[n].degrees);
}

void SetTurns(scene3d::Object3D& o, std::initializer_list<Turn> turns) {
  Turn_Settings(o, turns.begin(), static_cast<int>(turns.size()));
}

}  // namespace

Joint_Kind Joint_Kind_Of(int32_t method) {
  if (method < 0 || method > 20) return Joint_Kind::None;
  return kJointKinds[method];
}

// The result has the unit of r: callers either pass millimetres and divide by 100 afterwards, or
// pass scene units and use it as it is. An angle of 30 with r = 6 gives (5.196, 3).
std::pair<float, float> PolarOffset(float angle, float r) {
  const auto rad = static_cast<float>(angle * std::numbers::pi / 180);
  return {r * std::cos(rad), r * std::sin(rad)};
}

// ---- The bars ---------------------------------------------------------------------------------------

const char* const kTDC_Triangles = " 5 4 0,  5 0 1,  7 6 2,  7 2 3,  ";
// Each end of the bar has 46 points, so the second end's indices are the first's plus 46. The
// first 16 triangles are the two end caps, fanned from the origin copies 0..7 and 46..53; the next
// four are the flat outer faces, using copies 8, 9, 54 and 55; the rest join the arcs of the two
// ends.
const char* const kFG_Triangles =
    " 0 14 11,  1 18 15,  2 22 19,  3 26 23,  4 30 27,  5 34 31,  6 38 35,  7 42 39, 46 57 60, 47 61 64, "
    "48 65 68, 49 69 72, 50 73 76, 51 77 80, 52 81 84, 53 85 88, 54  8 56, 56  8 10,  9 55 43, 43 55 89, "
    "59 13 62, 62 13 16, 63 17 66, 66 17 20, 67 21 70, 70 21 24, 71 25 74, 74 25 28, 75 29 78, 78 29 32, "
    "79 33 82, 82 33 36, 83 37 86, 86 37 40, 87 41 90, 90 41 44  ";

// Left empty for builders without bars, such as the closing board; the two bar classes override
// it.
void T_DuctJointBaseClass::ShapePiece(scene3d::Object3D&, float, float) {}

namespace {

// The last step of both sections. It clears the rotation, so a bar must be shaped before it is
// turned; turns set earlier would be lost.
void Finish_Piece(scene3d::Object3D& piece, const T_DuctPointClass& points, const char* triangles) {
  piece.Data.SetPointsText(points.PointsText(0, points.PointCount()));
  piece.Data.SetTrianglesText(triangles);
  piece.Data.CalcFaceNormals();
  piece.ResetRotation();
}

}  // namespace

// Lays four points at z = 0 (indices 0..3) and the same four at z = a (4..7). The corner at x = v
// is doubled so that the leg and the lip have their own points there and share no normal across
// the bend.
void T_DuctTDCClass::ShapePiece(scene3d::Object3D& piece, float a, float v) {
  Points.ResetPoints(XScale);
  piece.TwoSide = true;
  Points.AddPoints(1, 0, 0, 0);
  Points.AddPoints(2, v, 0, 0);
  Points.AddPoints(1, v, 10, 0);
  Points.AddPoints(1, 0, 0, a);
  Points.AddPoints(2, v, 0, a);
  Points.AddPoints(1, v, 10, a);
  Finish_Piece(piece, Points, kTDC_Triangles);
}

// An end takes 10 origin copies and three arcs of 3 steps with 4 copies each, 10 + 36 = 46 points,
// which is what kFG_Triangles counts on. Changing a copy count or an arc step means renumbering
// that text.
void T_DuctFGClass::ShapePiece(scene3d::Object3D& piece, float a, float v) {
  Points.ResetPoints(XScale);
  piece.TwoSide = true;
  for (float z : {0.0f, a}) {
    // The copies of the origin close the ends; the arcs are the end of leg 1, the inner corner and the
    // end of leg 2, each at the z the origin copies set.
    Points.AddPoints(10, 0, 0, z);
    // For v = 30 the outline runs (30, 0), (27, 3), (6, 3), (3, 6), (3, 27), (0, 30). It keeps
    // this order while v is at least 9, where the straight parts between the arcs shrink to
    // nothing.
    Points.AddArcStepped(4, v - 3, 0, 3, 0, 90, 45);
    Points.AddArcStepped(4, 6, 6, 3, 270, 180, -45);
    Points.AddArcStepped(4, 0, v - 3, 3, 0, 90, 45);
  }
  Finish_Piece(piece, Points, kFG_Triangles);
}

// ---- Placing a frame --------------------------------------------------------------------------------

struct T_DuctJointBaseClass::Frame {
  float X, Y, Z, w, h, j;
  // Kept beside the scene sizes because ShapePiece works in millimetres while positions are in
  // scene units.
  float W, H, width;  // mm
  std::array<scene3d::Object3D*, 4> bars;
};

// Works out the corner and clones the four bars, still unshaped and unplaced. Scene y runs against
// the point buffer's y, hence the subtraction: pos (600, 800, 0) with no offset gives the corner
// (6, -8, 0).
T_DuctJointBaseClass::Frame T_DuctJointBaseClass::Begin(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W,
                                                        float H, float width, int32_t kind) {
  Frame f{pos.x / 100 + offset.x, offset.y - pos.y / 100, pos.z / 100 + offset.z, W / 100, H / 100, width / 100,
          W, H, width, {}};
  for (auto& bar : f.bars) {
    bar = &Part_Form().CloneJointMesh(kind);
    // Recorded at once, so that ResetJointPieces can find the bar again; the frame itself lasts
    // only for one placement.
    Pieces.push_back(bar);
  }
  return f;
}

void T_DuctJointBaseClass::EndBoard(const Frame& f) {
  if (!Board) return;
  scene3d::Object3D& board = Part_Form().CloneClosedBoard();
  Boards.push_back(&board);
  board.Width = f.w;
  board.Height = f.h;
  // A plane is placed by its centre, so half of each size is added to the corner.
  board.Position = {f.X + f.w / 2, f.Y, f.Z + f.h / 2};
  SetTurns(board, {{0, 270}, {1, 0}, {2, 0}});
  board.Visible = true;
}

namespace {

// The long bars run across the width and the joint width on both sides of it.
void Place_Bars(T_DuctJointBaseClass& builder, const T_DuctJointBaseClass::Frame& f, const Bar_Row (&rows)[4]) {
  auto at = [&f](const Offsets& o) { return o.w * f.w + o.h * f.h + o.j * f.j + o.e * kGap; };
  // The long bars also cover the corners: W = 600 with a joint width of 30 gives 660.
  const float t = 2 * f.width + f.W;
  for (int k = 0; k < 4; ++k) {
    const Bar_Row& r = rows[k];
    scene3d::Object3D& bar = *f.bars[static_cast<std::size_t>(k)];
    // Shaping comes before turning, since it ends by clearing the bar's rotation.
    builder.ShapePiece(bar, r.across ? t : f.H, f.width);
    Turn_Settings(bar, r.turn.data(), r.turns);
    bar.Position = {f.X + at(r.x), f.Y + at(r.y), f.Z + at(r.z)};
  }
}

}  // namespace

void T_DuctJointBaseClass::PlaceAt0(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H,
                                    float width, int32_t kind) {
  const Frame f = Begin(pos, offset, W, H, width, kind);
  Place_Bars(*this, f, kAt0);
}

void T_DuctJointBaseClass::PlaceAt90(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H,
                                     float width, int32_t kind) {
  const Frame f = Begin(pos, offset, W, H, width, kind);
  Place_Bars(*this, f, kAt90);
  EndBoard(f);
}

void T_DuctJointBaseClass::PlaceAt180(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H,
                                      float width, int32_t kind) {
  const Frame f = Begin(pos, offset, W, H, width, kind);
  Place_Bars(*this, f, kAt180);
}

void T_DuctJointBaseClass::PlaceAt270(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H,
                                      float width, int32_t kind) {
  const Frame f = Begin(pos, offset, W, H, width, kind);
  Place_Bars(*this, f, kAt270);
  EndBoard(f);
}

// Tilts the frame for 90 degrees about its corner by b = angle - 90; with b = 0 the bars land
// where kAt90 puts them. The bars along H stand at the two ends of the width, the long ones start
// a joint width beyond them. No closing board is added here, whatever Board says.
void T_DuctJointBaseClass::PlaceAtAngle(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H,
                                        float width, int32_t kind, float angle) {
  const Frame f = Begin(pos, offset, W, H, width, kind);
  const float b = angle - 90;
  const float t = 2 * width + W;
  scene3d::Object3D& p1 = *f.bars[0];
  ShapePiece(p1, H, width);
  SetTurns(p1, {{1, 180}, {0, 180}, {2, -b}});
  p1.Position = {f.X - kGap, f.Y, f.Z};
  scene3d::Object3D& p2 = *f.bars[1];
  ShapePiece(p2, t, width);
  SetTurns(p2, {{1, 90}, {0, 180 + b}, {2, 0}});
  auto [c2, s2] = PolarOffset(b, W + width);
  p2.Position = {f.X + c2 / 100, f.Y - s2 / 100, f.Z - kGap};
  scene3d::Object3D& p3 = *f.bars[2];
  ShapePiece(p3, H, width);
  SetTurns(p3, {{1, 0}, {0, 180}, {2, b}});
  // f.w is already in scene units, so this offset is not divided by 100 as the others are. At 120
  // degrees b is 30, and W = 600 puts the bar 5.196 + kGap right of the corner and 3 below it.
  auto [c3, s3] = PolarOffset(b, f.w);
  p3.Position = {f.X + c3 + kGap, f.Y - s3, f.Z + f.h};
  scene3d::Object3D& p4 = *f.bars[3];
  ShapePiece(p4, t, width);
  SetTurns(p4, {{1, 270}, {0, 180 - b}, {2, 0}});
  auto [c4, s4] = PolarOffset(b, width);
  p4.Position = {f.X - c4 / 100, f.Y + s4 / 100, f.Z + f.h + kGap};
}

// The counterpart for parts mirrored in x: the width runs from the corner towards -x instead of
// +x, and the turns are set to match.
void T_DuctJointBaseClass::PlaceAtAngleMirrored(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H,
                                                float width, int32_t kind, float angle) {
  const Frame f = Begin(pos, offset, W, H, width, kind);
  const float b = angle - 90;
  const float t = 2 * width + W;
  scene3d::Object3D& p1 = *f.bars[0];
  ShapePiece(p1, H, width);
  SetTurns(p1, {{0, 0}, {1, 180}, {2, 180 - b}});
  p1.Position = {f.X + kGap, f.Y, f.Z + f.h};
  scene3d::Object3D& p2 = *f.bars[1];
  ShapePiece(p2, t, width);
  SetTurns(p2, {{1, 270}, {0, b}, {2, 180}});
  auto [c2, s2] = PolarOffset(b, width);
  p2.Position = {f.X + kGap + c2 / 100, f.Y + s2 / 100, f.Z - kGap};
  scene3d::Object3D& p3 = *f.bars[2];
  ShapePiece(p3, H, width);
  SetTurns(p3, {{1, 0}, {0, 0}, {2, 180 + b}});
  // Here the gap is added along the slanted width, not along x alone.
  auto [c3, s3] = PolarOffset(b, f.w + kGap);
  p3.Position = {f.X - c3, f.Y - s3, f.Z};
  scene3d::Object3D& p4 = *f.bars[3];
  ShapePiece(p4, t, width);
  SetTurns(p4, {{0, 270}, {1, 90 - b}, {2, 270}});
  auto [c4, s4] = PolarOffset(b, W + width);
  p4.Position = {f.X - c4 / 100, f.Y - s4 / 100, f.Z + f.h + kGap};
}

// Each object is removed through its own owner and the lists are emptied straight after, so no
// removed object stays listed and a second call, such as the destructor's, finds nothing to do.
void T_DuctJointBaseClass::ResetJointPieces(float x_scale) {
  for (auto* list : {&Pieces, &Boards}) {
    for (scene3d::Object3D* o : *list) o->Owner().Remove(*o);
    list->clear();
  }
  XScale = x_scale;
}

// ---- The closing board ------------------------------------------------------------------------------

void T_DuctCBClass::PlaceClosingBoard(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H) {
  const float X = pos.x / 100 + offset.x;
  const float Y = offset.y - pos.y / 100;
  const float Z = pos.z / 100 + offset.z;
  const float w = W / 100, h = H / 100;
  scene3d::Object3D& board = Part_Form().CloneClosedBoard();
  Boards.push_back(&board);
  // The plane's width runs along z once it is turned about y.
  board.Width = h;
  board.Height = w;
  // The board stands in the plane of the end's x, reaching down from the corner by w and along z
  // by h. W = 600 and H = 300 give a centre 3 below the corner and 1.5 along z.
  board.Position = {X, Y - w / 2, Z + h / 2};
  SetTurns(board, {{1, 90}, {0, 0}, {2, 0}});
  board.Visible = true;
}

// ---- The joint set ----------------------------------------------------------------------------------

void T_DuctJointClass::ClearJointSet() {
  // Also puts each builder's XScale back to 1, but leaves Mirrored as it was.
  FG.ClearJointPieces();
  TDC.ClearJointPieces();
  CB.ClearJointPieces();
}

void T_DuctJointClass::ResetJointSet(int32_t scale) {
  FG.ResetJointPieces(static_cast<float>(scale));
  TDC.ResetJointPieces(static_cast<float>(scale));
  CB.ResetJointPieces(static_cast<float>(scale));
  Mirrored = scale < 0;
}

// A closing board ignores angle, width and `board`; a method without a joint returns before any
// builder is touched.
void T_DuctJointClass::PlaceJoint(int32_t method, const scene3d::Vec3& pos, float angle, float width, float W, float H,
                                  const scene3d::Vec3& offset, bool board) {
  const Joint_Kind kind = Joint_Kind_Of(method);
  if (kind == Joint_Kind::None) return;
  if (kind == Joint_Kind::CB) {
    CB.PlaceClosingBoard(pos, offset, W, H);
    return;
  }
  // The cast gives both arms of the conditional the base type; the two builder classes are not
  // convertible to each other.
  T_DuctJointBaseClass& b = kind == Joint_Kind::TDC ? static_cast<T_DuctJointBaseClass&>(TDC) : FG;
  const int32_t tmpl = kind == Joint_Kind::TDC ? 1 : 2;
  // Overrides the scale left by ResetJointSet, so a section is not flipped in x; mirroring is done
  // by the choice of placement below.
  b.XScale = 1.0f;
  b.Board = board;
  // Only the whole degrees choose the case: 90.7 is placed as 90, while 89.9 goes to the slanted
  // frame with its full angle. Angles are not wrapped, so -90 is slanted too.
  const auto whole = static_cast<int32_t>(std::trunc(angle));
  switch (whole) {
    case 0: b.PlaceAt0(pos, offset, W, H, width, tmpl); break;
    case 90: b.PlaceAt90(pos, offset, W, H, width, tmpl); break;
    // Mirroring in x turns an end that faces 180 into one that faces 0.
    case 180:
      if (Mirrored) b.PlaceAt0(pos, offset, W, H, width, tmpl);
      else b.PlaceAt180(pos, offset, W, H, width, tmpl);
      break;
    case 270: b.PlaceAt270(pos, offset, W, H, width, tmpl); break;
    default:
      if (Mirrored) b.PlaceAtAngleMirrored(pos, offset, W, H, width, tmpl, angle);
      else b.PlaceAtAngle(pos, offset, W, H, width, tmpl, angle);
  }
}

}  // namespace glimmark
