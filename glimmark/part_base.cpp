/*
 * Supplies the steps that part builders share, from an item's opening lines to placed joints and
 * openings. Opening text is split into items, converted to numbers and mapped by a table of shapes
 * and faces to a record, which also takes the part's shape, orientation, box and face offsets as
 * they stand at that moment. Drawing has an order too: the mesh data is filled through Body,
 * CentreBody then fixes PartOffset, and joints and openings are placed from that offset.
 */
#include "glimmark/part_base.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "glimmark/glimmark_main.h"
#include "platform/text/error.h"
#include "platform/text/integer_text.h"

namespace glimmark {

TfrmGlimmark3DMain& Part_Form() {
  if (MainForm == nullptr) throw vb::RuntimeError("Glimmark: no main window to build the part in");
  return *MainForm;
}

void Part_Log(std::string_view text) {
  if (MainForm != nullptr) MainForm->AddLog(text);
}

// Each pass starts on a non-blank character, so it uses up an item, a comma or both, and the loop
// ends. "a,,b" gives three items with an empty one in the middle; "a b" gives two.
std::vector<std::string> Comma_Items(std::string_view text) {
  std::vector<std::string> items;
  // Where char is signed, bytes from 0x80 up are negative; without c > 0 the bytes of Japanese
  // text would count as blanks.
  auto blank = [](char c) { return c > 0 && c <= ' '; };
  std::size_t i = 0;
  while (i < text.size() && blank(text[i])) ++i;
  while (i < text.size()) {
    const std::size_t from = i;
    while (i < text.size() && !blank(text[i]) && text[i] != ',') ++i;
    items.emplace_back(text.substr(from, i - from));
    while (i < text.size() && blank(text[i])) ++i;
    if (i < text.size() && text[i] == ',') {
      // The loop ends after a comma that is the last character, so the empty item behind it is
      // added here: "a," gives two items.
      if (i + 1 == text.size()) items.emplace_back();
      do ++i;
      while (i < text.size() && blank(text[i]));
    }
  }
  return items;
}

int32_t Item_Integer(const std::string& text) {
  const std::optional<vb::Integer_Text> n = vb::Read_Integer_Text(text);
  if (!n || n->value < INT32_MIN || n->value > INT32_MAX) {
    throw vb::RuntimeError("'" + text + "' is not a valid integer value");
  }
  return static_cast<int32_t>(n->value);
}

double Item_Number(const std::string& text) {
  std::string_view t = text;
  if (t.starts_with('+')) t.remove_prefix(1);
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  // std::from_chars stops at the first character it cannot use, so "12mm" is caught by the end
  // pointer. It also reads "inf" and "nan", which the finite test refuses. The empty test must
  // come before t[0].
  if (t.empty() || t[0] == '+' || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) {
    throw vb::RuntimeError("'" + text + "' is not a valid floating point value");
  }
  return v;
}

T_DuctPartsBaseClass::T_DuctPartsBaseClass() { ClearPart(); }

// The body is held by a plain pointer and belongs to its scene; if it were not removed there, it
// would stay on view after the part is gone.
T_DuctPartsBaseClass::~T_DuctPartsBaseClass() {
  Apertures.ClearApertures();
  Joints.ClearJointSet();
  if (MeshObject != nullptr) MeshObject->Owner().Remove(*MeshObject);
}

bool T_DuctPartsBaseClass::ReadSize(const vb::IniFile&) { return false; }
bool T_DuctPartsBaseClass::Read3DData(const vb::IniFile&) { return false; }
void T_DuctPartsBaseClass::BuildMesh() {}

void T_DuctPartsBaseClass::ReadRisesAndJoints(const vb::IniFile& sizes, float& top_raise, float& bottom_raise,
                                              float& joint_width1, float& joint_width2) {
  constexpr const char* s = "サイズ";
  auto read = [&sizes](const char* key, float now) { return static_cast<float>(sizes.GetFloat(s, key, now)); };
  top_raise = read("天板UP（1）", top_raise);
  bottom_raise = read("地板UP（1）", bottom_raise);
  joint_width1 = read("FGｼﾛ_W1", joint_width1);
  joint_width2 = read("FGｼﾛ_W2", joint_width2);
  JointMethod1 = static_cast<int32_t>(std::trunc(sizes.GetFloat(s, "1工法ID", JointMethod1)));
  JointMethod2 = static_cast<int32_t>(std::trunc(sizes.GetFloat(s, "2工法ID", JointMethod2)));
  Orientation = sizes.GetInt(s, "向きID", 1);
  ShapeID = sizes.GetInt(s, "形状名ID", ShapeID);
}

// The mesh object stays, with empty data, so that Body can refill it. Joints and PartOffset are
// left alone; ResetJoints clears the joints.
void T_DuctPartsBaseClass::ClearPart() {
  Points.ClearPoints();
  Apertures.ClearApertures();
  if (MeshObject != nullptr) MeshObject->Data.Clear();
  JointXShift = 0;
  FaceFlags.fill(0);
}

// Records are added to those already held, so a second reading without ClearPart doubles the
// openings. A line that cannot be parsed throws, and the records before it stay.
bool T_DuctPartsBaseClass::ReadApertures(const vb::IniFile& sizes) {
  bool read = false;
  for (int i = 1; i <= 99; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "%02d", i);
    const std::string value = sizes.Get("開口", key);
    if (value.empty()) break;
    ParseApertureLine(value);
    read = true;
  }
  return read;
}

namespace {

// Where the place values and sizes of an opening come from, by the part's shape and the face given: one
// row per shape group and face. Values: 0, or the opening line's X, Y, X2, Y2.
enum V : uint8_t { Z0, X, Y, X2, Y2 };
constexpr int32_t kAsGiven = -1, kNext = -2;
struct Opening_Row {
  std::array<int32_t, 4> shapes;  // the shape IDs of the row (0 pads)
  int32_t face;                   // the face given; 0 any face
  int32_t orientation;            // -1 either; 0 only mirrored; 1 only not mirrored
  V p1, p2, p3, p4;
  bool sizes_turned;              // s1 = H and s2 = W
  int32_t stored;                 // the face stored; kAsGiven, or kNext for the face given + 1
};

constexpr std::array<int32_t, 4> kStraight{1, 2}, kElbow{3, 4, 5, 6}, kBox5{25}, kBL5{26}, kHopper{43},
    kPaddle{44}, kChamber{54}, kLouvre{55, 160};

// The first fitting row wins, so shape 25's row for any face must stay after its rows for faces 2
// to 5. Example: shape 1, face 1, with X 10, Y 20, X2 30, Y2 40, W 200, H 100 gives P1 40, P2 10,
// P3 and P4 0, S1 100, S2 200.
constexpr Opening_Row kOpeningRows[] = {
    {kStraight, 1, -1, Y2, X, Z0, Z0, true, 1},
    {kStraight, 2, -1, Y, Z0, Z0, X, true, 2},
    {kStraight, 3, -1, Z0, Z0, X, Y, false, 3},
    {kStraight, 4, -1, X, Z0, Z0, Y2, false, 4},
    {kElbow, 1, -1, X, Y, Z0, Z0, false, 1},
    {kElbow, 2, -1, X2, Z0, Z0, Y, false, 2},
    {kElbow, 3, -1, X, Y, X2, Y2, false, 0},
    {kElbow, 4, -1, X, Y, X2, Y2, false, 0},
    {kElbow, 5, 1, Z0, Z0, X2, Y2, false, 3},
    {kElbow, 5, 0, X, Z0, Z0, Y, false, 4},
    {kBox5, 2, -1, X, Y, X2, Y2, false, kNext},
    {kBox5, 3, -1, X, Y, X2, Y2, false, kNext},
    {kBox5, 4, -1, X, Y, X2, Y2, false, kNext},
    {kBox5, 5, -1, X, Y, X2, Y2, false, kNext},
    {kBox5, 0, -1, X, Y, X2, Y2, false, kAsGiven},
    {kBL5, 1, -1, X, Y, X2, Y2, false, 4},
    {kBL5, 2, -1, X, Y, X2, Y2, false, 3},
    {kBL5, 3, -1, Y2, X, Y, X2, true, 1},
    {kBL5, 4, -1, X, Y, X2, Y2, false, 5},
    {kBL5, 5, -1, X, Y, X2, Y2, false, 6},
    {kHopper, 1, -1, X, Y, X2, Y2, false, 1},
    {kHopper, 2, -1, X2, Z0, Z0, Y, false, 2},
    {kHopper, 3, -1, Z0, Z0, Y, X, true, 3},
    {kHopper, 4, -1, Y, Z0, Z0, X, true, 4},
    {kPaddle, 1, -1, X, Y, X2, Y2, false, 1},
    {kPaddle, 2, -1, X2, Y2, X, Y, false, 2},
    {kPaddle, 3, -1, X, Y2, Y, X2, true, 3},
    {kPaddle, 4, -1, Y, X2, Y2, X, true, 4},
    {kPaddle, 5, -1, X, Y, X2, Y2, false, 6},
    {kChamber, 1, -1, Y2, X, Z0, Z0, true, 1},
    {kChamber, 2, -1, Y, Z0, Z0, X, true, 2},
    {kChamber, 3, -1, Z0, Z0, X, Y, false, 3},
    {kChamber, 4, -1, X, Z0, Z0, Y2, false, 4},
    {kChamber, 5, -1, X, Y, X2, Y2, false, kAsGiven},
    {kChamber, 6, -1, X, Y, X2, Y2, false, kAsGiven},
    {kLouvre, 1, -1, Z0, Z0, Y2, X, true, 6},
    {kLouvre, 2, -1, Y2, X, Y, X2, true, 1},
    {kLouvre, 3, -1, Y2, Z0, Z0, X2, true, 2},
};
// Every other shape (the six-face box among them): X, Y, X2, Y2 on the face given.
constexpr Opening_Row kPlainRow{{}, 0, -1, X, Y, X2, Y2, false, kAsGiven};

// Padding zeros are skipped; otherwise shape 0 would match the straight duct's rows instead of
// taking kPlainRow.
bool Has_Shape(const Opening_Row& row, int32_t shape) {
  for (int32_t s : row.shapes)
    if (s != 0 && s == shape) return true;
  return false;
}

}  // namespace

// The record is added last, so a line that throws adds nothing. Items 0 and 9 are not read, and
// items past the twelfth are ignored.
void T_DuctPartsBaseClass::ParseApertureLine(const std::string& line) {
  const std::vector<std::string> items = Comma_Items(line);
  if (items.size() < 12) throw vb::RuntimeError("Opening line with " + std::to_string(items.size()) + " items: " + line);
  // Coordinates and sizes are stored as floating numbers; openings are placed to the whole millimetre.
  auto whole_mm = [&items](std::size_t i) { return static_cast<float>(std::trunc(Item_Number(items[i]))); };
  const int32_t face = Item_Integer(items[1]);
  // Indexed by the enum V, so the order must stay 0, X, Y, X2, Y2.
  const float values[5] = {0, whole_mm(2), whole_mm(3), whole_mm(4), whole_mm(5)};
  T_ApertureRecord r;
  r.Kind = Item_Integer(items[6]);
  const float w = whole_mm(7);
  float h = whole_mm(8);
  // A round opening takes W both ways: W 150 and H 0 give 150 by 150.
  if (r.Kind == 2) h = w;
  r.KijunTen = Item_Integer(items[10]);
  r.KaikouKiten = Item_Integer(items[11]);
  r.W = ApertureW;
  r.H = ApertureH;
  r.L = ApertureL;
  r.A = FaceOffsetA;
  r.B = FaceOffsetB;

  // Faces a shape's rows leave out get no place values and stay on the face given.
  const Opening_Row* row = nullptr;
  // Tells two misses apart: shape 27 is in no row and takes kPlainRow, while shape 1 with face 5
  // is listed but has no row for that face, so row stays null.
  bool shape_listed = false;
  for (const Opening_Row& candidate : kOpeningRows) {
    if (!Has_Shape(candidate, ShapeID)) continue;
    shape_listed = true;
    // A row with orientation 0 fits only Orientation 0; a row with 1 fits every other value.
    const bool orientation_fits =
        candidate.orientation < 0 || (candidate.orientation == 0) == (Orientation == 0);
    if ((candidate.face == face || candidate.face == 0) && orientation_fits) {
      row = &candidate;
      break;
    }
  }
  if (!shape_listed) row = &kPlainRow;
  r.S1 = w;
  r.S2 = h;
  r.Face = face;
  if (row != nullptr) {
    r.P1 = values[row->p1];
    r.P2 = values[row->p2];
    r.P3 = values[row->p3];
    r.P4 = values[row->p4];
    if (row->sizes_turned) {
      r.S1 = h;
      r.S2 = w;
    }
    // Shape 25 with face 2 is stored on face 3. An elbow's face 3 is stored as 0, which is no
    // face, so the record is kept but not drawn.
    r.Face = row->stored == kAsGiven ? face : row->stored == kNext ? face + 1 : row->stored;
    // The paddle's end-1 opening is measured from its face-6 offset and drawn on face 6.
    if (ShapeID == 44 && face == 5) {
      // With Y2 40 and a face-6 offset of 25, P4 becomes 65; clearing the offset in the record
      // keeps it from being carried twice.
      r.P4 += r.B[6];
      r.B[6] = 0;
    }
  }
  Apertures.AddAperture(r);
}

void T_DuctPartsBaseClass::ResetJoints() { Joints.ResetJointSet(XScale < 0 ? -1 : 1); }

void T_DuctPartsBaseClass::AddJoint(int32_t method, const scene3d::Vec3& pos, float angle, float width, float W,
                                    float H) {
  AddJointWithBoard(method, pos, angle, width, W, H, false);
}

void T_DuctPartsBaseClass::AddJointWithBoard(int32_t method, const scene3d::Vec3& pos, float angle, float width,
                                             float W, float H, bool board) {
  // PartOffset is read at the call, so CentreBody has to run before joints are added.
  Joints.PlaceJoint(method, pos, angle, width, W, H, PartOffset, board);
}

void T_DuctPartsBaseClass::BuildApertures() {
  for (std::size_t f = 0; f <= 6; ++f) Apertures.FaceFlags[f] = FaceFlags[f];
  // The shift is in millimetres and a scene unit is 100 mm, so -400 moves the origin by -4.
  // PartOffset and the face flags must be final by now.
  Apertures.Origin = {PartOffset.x + JointXShift / 100, PartOffset.y, PartOffset.z};
  Apertures.BuildApertureObjects();
}

scene3d::MeshData& T_DuctPartsBaseClass::Body() {
  if (MeshObject == nullptr) MeshObject = &Part_Form().CloneBaseMesh();
  return MeshObject->Data;
}

void T_DuctPartsBaseClass::CentreBody() {
  const scene3d::Box box = Body().GetBoundingBox();
  // The mesh is in metres and shown ten times larger. A 500 × 400 × 1000 mm duct has its centre at
  // (0.25, -0.5, 0.2), which gives the offset (-2.5, 5, -2). The call to Body above also makes
  // sure that MeshObject is set.
  PartOffset = box.Centre() * -10.0f;
  MeshObject->Position = PartOffset;
}

}  // namespace glimmark
