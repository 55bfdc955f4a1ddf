// The mesh export of the shapes the 3D viewer cannot build from their sizes (the S-pipes and the
// variable-angle elbows): the one mesh collector, the hand-over block of each mesh builder, the joint
// head both developments fill, the choice of the builder, and the builders themselves.
//
// A builder makes one whole mesh file per call: it clears the collector, lays out the duct's four walls
// as triangles, records the two connection ends and writes InputData.txt. All builders share one frame
// in millimetres: end 1 in the plane y = 0 with its corner at the origin, the duct leaving along +y, x
// across the width (0 to W1) and z up the height (plate 1 at z = 0, plate 2 at z = H1). Every triangle
// has three collector entries of its own and runs counter-clockwise seen from outside the duct.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/common/mesh_joint_head.h"
#include "mrx6/view3d/duct3d_point.h"

namespace mrx6 {

// The program's one mesh collector.
extern Duct3DPointClass Mesh_Collector;

// Work values the builders share; every builder sets each one it uses before reading it.
inline constexpr int16_t Mesh_Work_Points = 201;
extern std::array<double, Mesh_Work_Points> Mesh_X, Mesh_Y, Mesh_Z;
extern int16_t Mesh_Inx;
// Entry number of the newest collector entry (entries minus one).
extern int16_t Mesh_PointNo;
// Division counts of the arcs: outer sides Mesh_Div[0] steps, inner sides Mesh_Div[1].
extern std::array<int16_t, 2> Mesh_Div;
// Sign factors of the plate-1 and plate-2 drops: -1 for a drop of 0 or more, else +1.
extern int16_t Mesh_Sign1, Mesh_Sign2;
// Work points of the reference corners of connection end 1 and end 2.
extern int16_t Mesh_Joint1_Inx, Mesh_Joint2_Inx;

// ---- Hand-over blocks. Each begins with the same twelve entries: the shape name and direction (copies,
// read by no builder), the joint-part lengths, joint kinds and flange widths of both ends, and the sizes
// at both ends. Lengths are millimetres, angles degrees.

// Radius-bend S-pipe ("S管_R", "S管_R_中直"): two opposite bends whose four corner lines are arcs.
struct SKan1_Block {
  std::string SKan1_Shape_Name, SKan1_Muki_LR;
  double SKan1_JointLen1 = 0, SKan1_JointLen2 = 0;
  int16_t SKan1_JointKind1 = 1, SKan1_JointKind2 = 1;
  double SKan1_Flange1 = 30, SKan1_Flange2 = 30;
  double SKan1_W1 = 0, SKan1_H1 = 0, SKan1_W2 = 0, SKan1_H2 = 0;
  // Lead-in and lead-out: straights between the joint parts and the bends.
  double SKan1_Extra1 = 0, SKan1_Extra2 = 0;
  // Bend 1: left corner lines (its outer side) and right ones (its inner side).
  double SKan1_R1L = 0, SKan1_Angle1L = 0, SKan1_R1R = 0, SKan1_Angle1R = 0;
  double SKan1_Arc1L = 0, SKan1_Arc1R = 0;
  // Middle straight along the left and the right corner lines: length and its x and y runs.
  double SKan1_MidL = 0, SKan1_MidLX = 0, SKan1_MidLY = 0;
  double SKan1_MidR = 0, SKan1_MidRX = 0, SKan1_MidRY = 0;
  // Bend 2: left lines its inner side, right lines its outer side.
  double SKan1_R2L = 0, SKan1_Angle2L = 0, SKan1_R2R = 0, SKan1_Angle2R = 0;
  double SKan1_Arc2L = 0, SKan1_Arc2R = 0;
  // Drops of plate 1 and plate 2 (only their signs are read) and the slopes of each plate along each side.
  double SKan1_Drop1 = 0, SKan1_Drop2 = 0;
  double SKan1_Slope1L = 0, SKan1_Slope1R = 0, SKan1_Slope2L = 0, SKan1_Slope2R = 0;
  // Developed length of each side between the joint parts (not read by the builder).
  double SKan1_TotalL = 0, SKan1_TotalR = 0;
};

// Inner-corner S-pipe ("S管_内角"): each bend a sharp corner on its inner wall and an arc on its outer one.
struct SKan2_Block {
  std::string SKan2_Shape_Name, SKan2_Muki_LR;
  double SKan2_JointLen1 = 0, SKan2_JointLen2 = 0;
  int16_t SKan2_JointKind1 = 1, SKan2_JointKind2 = 1;
  double SKan2_Flange1 = 30, SKan2_Flange2 = 30;
  double SKan2_W1 = 0, SKan2_H1 = 0, SKan2_W2 = 0, SKan2_H2 = 0;
  // Wall B's straight up to the first inner corner; wall A's straight after the second one.
  double SKan2_Extra1 = 0, SKan2_Extra2 = 0;
  // Wall A's straight up to the first arc, the first arc (on wall A) and wall A's diagonal.
  double SKan2_LegA1 = 0, SKan2_R1 = 0, SKan2_Angle1 = 0;
  double SKan2_DiagA = 0, SKan2_DiagAX = 0, SKan2_DiagAY = 0;
  // Wall B's diagonal, the second arc (on wall B) and wall B's straight after it.
  double SKan2_DiagB = 0, SKan2_DiagBX = 0, SKan2_DiagBY = 0;
  double SKan2_R2 = 0, SKan2_Angle2 = 0, SKan2_Arc2 = 0, SKan2_LegB2 = 0;
  double SKan2_Drop1 = 0, SKan2_Drop2 = 0;
  double SKan2_Slope1A = 0, SKan2_Slope1B = 0, SKan2_Slope2A = 0, SKan2_Slope2B = 0;
  // Development values the builder does not read.
  double SKan2_OffsetA = 0, SKan2_OffsetB = 0, SKan2_Length = 0, SKan2_Middle = 0;
  double SKan2_Arc1X = 0, SKan2_Arc1Y = 0, SKan2_Arc1 = 0, SKan2_Arc2X = 0, SKan2_Arc2Y = 0;
  double SKan2_TotalA = 0, SKan2_TotalB = 0;
};

// Double-corner S-pipe ("S管_両角"): each wall offset by a straight diagonal between two sharp corners.
struct SKan3_Block {
  std::string SKan3_Shape_Name, SKan3_Muki_LR;
  double SKan3_JointLen1 = 0, SKan3_JointLen2 = 0;
  int16_t SKan3_JointKind1 = 1, SKan3_JointKind2 = 1;
  double SKan3_Flange1 = 30, SKan3_Flange2 = 30;
  double SKan3_W1 = 0, SKan3_H1 = 0, SKan3_W2 = 0, SKan3_H2 = 0;
  double SKan3_LegA1 = 0, SKan3_LegB1 = 0;
  // Runs of each wall's diagonal across (x) and along (y) the duct.
  double SKan3_DiagAX = 0, SKan3_DiagAY = 0, SKan3_DiagBX = 0, SKan3_DiagBY = 0;
  double SKan3_LegA2 = 0, SKan3_LegB2 = 0;
  // Signed drops on the diagonal: a positive drop moves the plate toward -z.
  double SKan3_Drop1 = 0, SKan3_Drop2 = 0;
  // Development values the builder does not read.
  double SKan3_OffsetB = 0, SKan3_OffsetA = 0, SKan3_Length = 0, SKan3_DiagA = 0, SKan3_DiagB = 0;
};

// Drum S-pipe ("S管_ﾀｲｺ"): each side wall crosses the middle run as one circular arc.
struct SKan4_Block {
  std::string SKan4_Shape_Name, SKan4_Muki_LR;
  double SKan4_JointLen1 = 0, SKan4_JointLen2 = 0;
  int16_t SKan4_JointKind1 = 1, SKan4_JointKind2 = 1;
  double SKan4_Flange1 = 30, SKan4_Flange2 = 30;
  double SKan4_W1 = 0, SKan4_H1 = 0, SKan4_W2 = 0, SKan4_H2 = 0;
  double SKan4_Extra1 = 0, SKan4_Extra2 = 0;
  // Wall A's arc and wall B's arc (with its length).
  double SKan4_R1 = 0, SKan4_Angle1 = 0, SKan4_R2 = 0, SKan4_Angle2 = 0, SKan4_Arc2 = 0;
  double SKan4_Drop1 = 0, SKan4_Drop2 = 0;
  // Slopes of plate 1 and plate 2 along wall A and along wall B.
  double SKan4_Slope1A = 0, SKan4_Slope2A = 0, SKan4_Slope1B = 0, SKan4_Slope2B = 0;
  // Development values the builder does not read.
  double SKan4_OffsetB = 0, SKan4_OffsetA = 0, SKan4_Length = 0, SKan4_Middle = 0;
};

// Variable-angle elbow with both walls bent on radii ("可変ｴﾙﾎﾞ" and its kinds): the inner wall a leg, an
// arc of radius A and a leg; the outer wall the same with radius B. The whole mesh follows end 1's sizes;
// end 2's sizes only go into its joint record.
struct KhenEru1_Block {
  std::string KhenEru1_Shape_Name, KhenEru1_Muki_LR;
  double KhenEru1_JointLen1 = 0, KhenEru1_JointLen2 = 0;
  int16_t KhenEru1_JointKind1 = 1, KhenEru1_JointKind2 = 1;
  double KhenEru1_Flange1 = 30, KhenEru1_Flange2 = 30;
  double KhenEru1_W1 = 0, KhenEru1_H1 = 0, KhenEru1_W2 = 0, KhenEru1_H2 = 0;
  // Straights of each end beyond its joint part.
  double KhenEru1_Extra1 = 0, KhenEru1_Extra2 = 0;
  // The bend angle, the inner wall (radius and its legs) and the outer wall (radius, legs, arc, total).
  double KhenEru1_Angle = 0;
  double KhenEru1_InR = 0, KhenEru1_InLeg1 = 0, KhenEru1_InLeg2 = 0;
  double KhenEru1_OutR = 0, KhenEru1_OutLeg1 = 0, KhenEru1_OutLeg2 = 0, KhenEru1_OutArc = 0, KhenEru1_OutTotal = 0;
  // Drops of plate 1 and plate 2 (only their signs are read) and the slopes of each plate along each wall.
  double KhenEru1_Drop1 = 0, KhenEru1_Drop2 = 0;
  double KhenEru1_InSlope1 = 0, KhenEru1_InSlope2 = 0, KhenEru1_OutSlope1 = 0, KhenEru1_OutSlope2 = 0;
  // Development values the builder does not read.
  double KhenEru1_InRNeg = 0, KhenEru1_InLeg1Full = 0, KhenEru1_InArc = 0, KhenEru1_InTotal = 0;
  double KhenEru1_OutRCos = 0, KhenEru1_OutRSin = 0;
};

// Variable-angle elbow with a straight inner wall (inner radius exactly 1): the inner wall one flat wall
// across the corner of its legs, the outer wall on radius B. It has no extra straights.
struct KhenEru2_Block {
  std::string KhenEru2_Shape_Name, KhenEru2_Muki_LR;
  double KhenEru2_JointLen1 = 0, KhenEru2_JointLen2 = 0;
  int16_t KhenEru2_JointKind1 = 1, KhenEru2_JointKind2 = 1;
  double KhenEru2_Flange1 = 30, KhenEru2_Flange2 = 30;
  double KhenEru2_W1 = 0, KhenEru2_H1 = 0, KhenEru2_W2 = 0, KhenEru2_H2 = 0;
  // Always 0 for this elbow, and not read.
  double KhenEru2_Extra1 = 0, KhenEru2_Extra2 = 0;
  double KhenEru2_Angle = 0;
  double KhenEru2_Drop1 = 0, KhenEru2_Drop2 = 0;
  // The inner wall: (-InDX, InDY) from its start to its end, its length (and a copy not read), and the
  // plates' slopes along it.
  double KhenEru2_InDX = 0, KhenEru2_InDY = 0, KhenEru2_InDiag = 0, KhenEru2_InDiagCopy = 0;
  double KhenEru2_InSlope1 = 0, KhenEru2_InSlope2 = 0;
  double KhenEru2_OutR = 0, KhenEru2_OutRCos = 0, KhenEru2_OutRSin = 0;  // the last two not read
  double KhenEru2_OutArc = 0, KhenEru2_OutLeg1 = 0, KhenEru2_OutLeg2 = 0, KhenEru2_OutTotal = 0;
  double KhenEru2_OutSlope1 = 0, KhenEru2_OutSlope2 = 0;
};

// Variable-angle elbow with a sharp inner corner (inner radius 0): the inner wall two legs meeting at the
// corner, the outer wall on radius B.
struct KhenEru3_Block {
  std::string KhenEru3_Shape_Name, KhenEru3_Muki_LR;
  double KhenEru3_JointLen1 = 0, KhenEru3_JointLen2 = 0;
  int16_t KhenEru3_JointKind1 = 1, KhenEru3_JointKind2 = 1;
  double KhenEru3_Flange1 = 30, KhenEru3_Flange2 = 30;
  double KhenEru3_W1 = 0, KhenEru3_H1 = 0, KhenEru3_W2 = 0, KhenEru3_H2 = 0;
  double KhenEru3_Extra1 = 0, KhenEru3_Extra2 = 0;
  double KhenEru3_Angle = 0;
  double KhenEru3_InLeg1 = 0, KhenEru3_InLeg2 = 0;
  double KhenEru3_OutR = 0, KhenEru3_OutLeg1 = 0, KhenEru3_OutLeg2 = 0, KhenEru3_OutArc = 0, KhenEru3_OutTotal = 0;
  double KhenEru3_Drop1 = 0, KhenEru3_Drop2 = 0;
  double KhenEru3_InSlope1 = 0, KhenEru3_InSlope2 = 0, KhenEru3_OutSlope1 = 0, KhenEru3_OutSlope2 = 0;
  double KhenEru3_OutRCos = 0, KhenEru3_OutRSin = 0;  // not read
};

// Variable-angle elbow with a sharp outer corner: the outer wall two straights meeting at the corner, the
// inner wall by its radius A exactly: 0 two straights meeting at a sharp corner, 1 one straight diagonal,
// any other value a leg, an arc of radius A and a leg.
struct KhenEru4_Block {
  std::string KhenEru4_Shape_Name, KhenEru4_Muki_LR;
  double KhenEru4_JointLen1 = 0, KhenEru4_JointLen2 = 0;
  int16_t KhenEru4_JointKind1 = 1, KhenEru4_JointKind2 = 1;
  double KhenEru4_Flange1 = 30, KhenEru4_Flange2 = 30;
  double KhenEru4_W1 = 0, KhenEru4_H1 = 0, KhenEru4_W2 = 0, KhenEru4_H2 = 0;
  double KhenEru4_Extra1 = 0, KhenEru4_Extra2 = 0;
  double KhenEru4_Angle = 0;
  double KhenEru4_InR = 0, KhenEru4_InLeg1 = 0, KhenEru4_InLeg2 = 0;
  // The diagonal: (-InDX, InDY) from the inner start of the bend to its inner end, and its length.
  double KhenEru4_InDX = 0, KhenEru4_InDY = 0, KhenEru4_InDiag = 0;
  double KhenEru4_OutLeg1 = 0, KhenEru4_OutLeg2 = 0;
  double KhenEru4_Drop1 = 0, KhenEru4_Drop2 = 0;
  double KhenEru4_InSlope1 = 0, KhenEru4_InSlope2 = 0, KhenEru4_OutSlope1 = 0, KhenEru4_OutSlope2 = 0;
  // Development values the builder does not read.
  double KhenEru4_InRNeg = 0, KhenEru4_InLeg1Full = 0, KhenEru4_InArc = 0, KhenEru4_InSum = 0, KhenEru4_OutSum = 0;
};

// ---- What the developments do before a builder.

// The joint head of each block: Mesh_Joint_Head (mrx6/common/mesh_joint_head.h).

enum class Mesh_Builder { None, SKan_1, SKan_2, SKan_3, SKan_4, KhenEru_1, KhenEru_2, KhenEru_3, KhenEru_4 };
// The S-pipe development's choice by its shape name, the mesh builder its family's descriptor gives the
// shape; None for a shape without a mesh.
Mesh_Builder SKan_Mesh_Choice(std::string_view tenkai_shape);
// The variable-elbow development's choice by its inner bend radius A and outer bend radius B alone.
Mesh_Builder KhenEru_Mesh_Choice(double A, double B);

// ---- The builders. Each writes InputData.txt in the home folder and is true when the file was written;
// a mesh that could not be written whole has been reported to the user and leaves no file.
bool Make3D_SKan_1(const SKan1_Block& b);
bool Make3D_SKan_2(const SKan2_Block& b);
bool Make3D_SKan_3(const SKan3_Block& b);
bool Make3D_SKan_4(const SKan4_Block& b);
bool Make3D_KhenEru_1(const KhenEru1_Block& b);
bool Make3D_KhenEru_2(const KhenEru2_Block& b);
bool Make3D_KhenEru_3(const KhenEru3_Block& b);
bool Make3D_KhenEru_4(const KhenEru4_Block& b);

void Reset_ByougaData_3D_State();

}  // namespace mrx6
