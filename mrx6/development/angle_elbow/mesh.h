// The angle elbow handed to the 3D viewer: under the entry form's 3D command (Mesh3D_Mode -1) the
// development ends by copying the piece's plan into the hand-off record of its case and running that
// case's mesh builder once. Case 1 both radii, 2 the straight inner chamfer, 3 a sharp inner corner with
// an outer radius, 4 a sharp outer corner; radii that fit no case hand nothing over, so no mesh is
// written and the 3D command says so. The builders stand above the development; the 3D export installs
// them in KhenEru_Mesh_Builder.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace mrx6 {

struct Size_View;

// The head every record begins with: the item's shape and direction, the straight lengths of the two
// piece ends, their joint kinds (2 an angle flange, else 1) and flange widths, the sizes at both ends,
// the straights added beyond the joints, the angle and the drops of the top and the bottom plate.
struct Mesh3D_KhenEruHead {
  std::string Shape, Muki;
  double TyokuSun1 = 0, TyokuSun2 = 0;
  int16_t JointKind1 = 1, JointKind2 = 1;
  double FlangeW1 = 30, FlangeW2 = 30;
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0;
  double AddTyoku1 = 0, AddTyoku2 = 0, Angle = 0, Drop1 = 0, Drop2 = 0;
};
// The outer side on its radius, as cases 1 to 3 give it.
struct Mesh3D_KhenEruOuter {
  double R = 0, RX = 0, RY = 0, Arc = 0, Str1 = 0, Str2 = 0, Total = 0, SlopeTop = 0, SlopeBot = 0;
};
// Case 1: the inner side on its radius. Str1 and Str2 are the inner straights less the added straights.
struct Mesh3D_KhenEru1Rec {
  Mesh3D_KhenEruHead Head;
  double InStr1 = 0, InStr2 = 0, InR = 0, InRNeg = 0, InStr1Full = 0, InArc = 0, InTotal = 0;
  double InSlopeTop = 0, InSlopeBot = 0;
  Mesh3D_KhenEruOuter Out;
};
// Case 2: the chamfer (-DiagX, DiagY) and its length, twice.
struct Mesh3D_KhenEru2Rec {
  Mesh3D_KhenEruHead Head;
  double DiagX = 0, DiagY = 0, DiagLen = 0, DiagLenCopy = 0, InSlopeTop = 0, InSlopeBot = 0;
  Mesh3D_KhenEruOuter Out;
};
// Case 3: the two inner straights meeting at the corner.
struct Mesh3D_KhenEru3Rec {
  Mesh3D_KhenEruHead Head;
  double InStr1 = 0, InStr2 = 0, InSlopeTop = 0, InSlopeBot = 0;
  Mesh3D_KhenEruOuter Out;
};
// Case 4: the outer side two straights meeting at the corner, the inner side by its radius.
struct Mesh3D_KhenEru4Rec {
  Mesh3D_KhenEruHead Head;
  double InStr1 = 0, InStr2 = 0, InR = 0, InRNeg = 0, InStr1Full = 0, DiagX = 0, DiagY = 0, DiagLen = 0, InArc = 0;
  double InSum = 0, InSlopeTop = 0, InSlopeBot = 0;
  double OutStr1 = 0, OutStr2 = 0, OutSum = 0, OutSlopeTop = 0, OutSlopeBot = 0;
};

extern Mesh3D_KhenEru1Rec Mesh3D_KhenEru1;
extern Mesh3D_KhenEru2Rec Mesh3D_KhenEru2;
extern Mesh3D_KhenEru3Rec Mesh3D_KhenEru3;
extern Mesh3D_KhenEru4Rec Mesh3D_KhenEru4;

// The mesh builder of case n (1-4). Empty until the 3D export installs it; the hand-off then fills its
// record and builds nothing.
extern std::function<void(int16_t)> KhenEru_Mesh_Builder;

// The case of the radii used: 1-4, or 0 for radii that fit none (0 < inner radius < 1 with an outer one).
int16_t Kakudo_Mesh_Case(double in_r, double out_r);

// Under Mesh3D_Mode -1 only: the record of the piece's case filled from the plan, then its builder once.
void Kakudo_Mesh_HandOff(const Size_View& s);

void Reset_Tenkai_Kakudo_Mesh_State();

}  // namespace mrx6
