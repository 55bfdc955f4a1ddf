// The S pipe handed to the 3D viewer: under the entry form's 3D command (Mesh3D_Mode -1) the S-pipe
// development ends by copying its solved curve into the hand-off record of its variant and running that
// variant's mesh builder once. The builders stand above the development; the 3D export installs them in
// SKan_Mesh_Builder.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace mrx6 {

struct Size_View;

// The head every record begins with: the item's shape and direction, the straight lengths of the two
// piece ends, their joint kinds (2 an angle flange, else 1) and flange widths, and the item's sizes.
struct Mesh3D_SKanHead {
  std::string Shape, Muki;
  double TyokuSun1 = 0, TyokuSun2 = 0;
  int16_t JointKind1 = 0, JointKind2 = 0;
  double FlangeW1 = 0, FlangeW2 = 0;
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, L1 = 0;
};
// An arc of the solved curve in the records' order (radius, angle, centre vector, chord, length).
struct Mesh3D_Arc {
  double R = 0, Ang = 0, CX = 0, CY = 0, DX = 0, DY = 0, Len = 0;
};
// An arc of S管_内角 with the straight beside it.
struct Mesh3D_ArcIn {
  double R = 0, Ang = 0, CX = 0, CY = 0, DX = 0, DY = 0, In = 0, Len = 0;
};
struct Mesh3D_Diag {
  double Len = 0, DX = 0, DY = 0;
};

// The shapes with arcs on both sides (S管_R, S管_R_中直, and the drum S管_ﾀｲｺ).
struct Mesh3D_SKanRec {
  Mesh3D_SKanHead Head;
  double L = 0, S1 = 0, S2 = 0, D1 = 0, D2 = 0;
  Mesh3D_Arc ArcA1, ArcB1, ArcA2, ArcB2;
  Mesh3D_Diag DiagA, DiagB;
  double SotoLen = 0, UchiLen = 0;
  double Ang1A = 0, Ang1B = 0, Ang2A = 0, Ang2B = 0;
};
// S管_内角.
struct Mesh3D_SKanInRec {
  Mesh3D_SKanHead Head;
  double L = 0, S1 = 0, S2 = 0, D1 = 0, D2 = 0;
  Mesh3D_ArcIn ArcA1, ArcB2;
  Mesh3D_Diag DiagA, DiagB;
  double SotoLen = 0, UchiLen = 0;
  double Ang1A = 0, Ang1B = 0, Ang2A = 0, Ang2B = 0;
};
// S管_両角.
struct Mesh3D_SKanKakuRec {
  Mesh3D_SKanHead Head;
  double L = 0;
  double KakuB1 = 0, KakuA1 = 0, KakuA2 = 0, KakuB2 = 0;
  double D1 = 0, D2 = 0;
  Mesh3D_Diag DiagA, DiagB;
  double SotoLen = 0, UchiLen = 0;
  double Ang1A = 0, Ang1B = 0, Ang2A = 0, Ang2B = 0;
};

// The four hand-off records; each keeps what it held in the fields its development does not write.
extern Mesh3D_SKanRec Mesh3D_SKanR;
extern Mesh3D_SKanInRec Mesh3D_SKanIn;
extern Mesh3D_SKanKakuRec Mesh3D_SKanKaku;
extern Mesh3D_SKanRec Mesh3D_SKanTaiko;

// The mesh builder of record n: 1 Mesh3D_SKanR, 2 Mesh3D_SKanIn, 3 Mesh3D_SKanKaku, 4 Mesh3D_SKanTaiko.
// Empty until the 3D export installs it; the hand-off then fills its record and builds nothing.
extern std::function<void(int16_t)> SKan_Mesh_Builder;

// Under Mesh3D_Mode -1 only: the record of the variant (by Tenkai_Shape) filled from the solved curve,
// then its builder once. Any other mode, or a shape without a record, changes nothing.
void SKan_Mesh_HandOff(const Size_View& s);

void Reset_Tenkai_SKan_Mesh_State();

}  // namespace mrx6
