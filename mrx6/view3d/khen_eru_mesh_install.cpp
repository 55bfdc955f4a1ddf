/*
 * Connects the variable-angle elbow's development records to the mesh builders.
 * KhenEru_Mesh_Install puts a function into KhenEru_Mesh_Builder; called with 1 to 4, it turns the
 * Mesh3D_KhenEru record of that number into a block and hands the block to the builder of the same
 * number. The conversions only copy and rename values, so lengths, angles and signs arrive as the
 * development left them. The records are read when the hook is called, not when it is installed,
 * so they must be filled before each call.
 */
#include "mrx6/view3d/khen_eru_mesh_install.h"

namespace mrx6 {
namespace khen_eru_mesh_install_detail {

// The head entries every block begins with, and the added straights, angle and drops that follow them.
void Head(const Mesh3D_KhenEruHead& h, std::string& shape, std::string& muki, double& len1, double& len2,
          int16_t& kind1, int16_t& kind2, double& flange1, double& flange2, double& w1, double& h1, double& w2,
          double& h2, double& extra1, double& extra2, double& angle, double& drop1, double& drop2) {
  // The four blocks are unrelated types with their own field prefixes, so each caller passes its
  // targets one by one by reference. From flange1 to drop2 they are all doubles: two arguments
  // swapped in a call still compile and show up only as a misshapen mesh. Keep the order of all
  // four calls and of this list in step.
  shape = h.Shape, muki = h.Muki;
  len1 = h.TyokuSun1, len2 = h.TyokuSun2;
  kind1 = h.JointKind1, kind2 = h.JointKind2;
  flange1 = h.FlangeW1, flange2 = h.FlangeW2;
  w1 = h.W1, h1 = h.H1, w2 = h.W2, h2 = h.H2;
  extra1 = h.AddTyoku1, extra2 = h.AddTyoku2;
  angle = h.Angle;
  drop1 = h.Drop1, drop2 = h.Drop2;
}

}  // namespace khen_eru_mesh_install_detail

KhenEru1_Block KhenEru1_From(const Mesh3D_KhenEru1Rec& r) {
  KhenEru1_Block b;
  khen_eru_mesh_install_detail::Head(r.Head, b.KhenEru1_Shape_Name, b.KhenEru1_Muki_LR, b.KhenEru1_JointLen1,
                                     b.KhenEru1_JointLen2, b.KhenEru1_JointKind1, b.KhenEru1_JointKind2,
                                     b.KhenEru1_Flange1, b.KhenEru1_Flange2, b.KhenEru1_W1, b.KhenEru1_H1,
                                     b.KhenEru1_W2, b.KhenEru1_H2, b.KhenEru1_Extra1, b.KhenEru1_Extra2,
                                     b.KhenEru1_Angle, b.KhenEru1_Drop1, b.KhenEru1_Drop2);
  // The digits change meaning within the block: on legs 1 and 2 are the two ends of the elbow, on
  // slopes they are the plates, with Top going to plate 1 and Bot to plate 2.
  b.KhenEru1_InLeg1 = r.InStr1, b.KhenEru1_InLeg2 = r.InStr2, b.KhenEru1_InR = r.InR;
  b.KhenEru1_InRNeg = r.InRNeg, b.KhenEru1_InLeg1Full = r.InStr1Full, b.KhenEru1_InArc = r.InArc;
  b.KhenEru1_InTotal = r.InTotal;
  b.KhenEru1_InSlope1 = r.InSlopeTop, b.KhenEru1_InSlope2 = r.InSlopeBot;
  b.KhenEru1_OutR = r.Out.R, b.KhenEru1_OutRCos = r.Out.RX, b.KhenEru1_OutRSin = r.Out.RY;
  b.KhenEru1_OutArc = r.Out.Arc, b.KhenEru1_OutLeg1 = r.Out.Str1, b.KhenEru1_OutLeg2 = r.Out.Str2;
  b.KhenEru1_OutTotal = r.Out.Total;
  b.KhenEru1_OutSlope1 = r.Out.SlopeTop, b.KhenEru1_OutSlope2 = r.Out.SlopeBot;
  return b;
}

KhenEru2_Block KhenEru2_From(const Mesh3D_KhenEru2Rec& r) {
  KhenEru2_Block b;
  khen_eru_mesh_install_detail::Head(r.Head, b.KhenEru2_Shape_Name, b.KhenEru2_Muki_LR, b.KhenEru2_JointLen1,
                                     b.KhenEru2_JointLen2, b.KhenEru2_JointKind1, b.KhenEru2_JointKind2,
                                     b.KhenEru2_Flange1, b.KhenEru2_Flange2, b.KhenEru2_W1, b.KhenEru2_H1,
                                     b.KhenEru2_W2, b.KhenEru2_H2, b.KhenEru2_Extra1, b.KhenEru2_Extra2,
                                     b.KhenEru2_Angle, b.KhenEru2_Drop1, b.KhenEru2_Drop2);
  // The inner wall is one flat piece, so a diagonal takes the place of legs and radius. DiagX is
  // copied without a sign change because the block defines the wall as (-InDX, InDY): with 30 and
  // 40 the wall ends 30 toward -x and 40 along +y from its start, and DiagLen is 50.
  b.KhenEru2_InDX = r.DiagX, b.KhenEru2_InDY = r.DiagY, b.KhenEru2_InDiag = r.DiagLen;
  b.KhenEru2_InDiagCopy = r.DiagLenCopy;
  b.KhenEru2_InSlope1 = r.InSlopeTop, b.KhenEru2_InSlope2 = r.InSlopeBot;
  b.KhenEru2_OutR = r.Out.R, b.KhenEru2_OutRCos = r.Out.RX, b.KhenEru2_OutRSin = r.Out.RY;
  b.KhenEru2_OutArc = r.Out.Arc, b.KhenEru2_OutLeg1 = r.Out.Str1, b.KhenEru2_OutLeg2 = r.Out.Str2;
  b.KhenEru2_OutTotal = r.Out.Total;
  b.KhenEru2_OutSlope1 = r.Out.SlopeTop, b.KhenEru2_OutSlope2 = r.Out.SlopeBot;
  return b;
}

KhenEru3_Block KhenEru3_From(const Mesh3D_KhenEru3Rec& r) {
  KhenEru3_Block b;
  khen_eru_mesh_install_detail::Head(r.Head, b.KhenEru3_Shape_Name, b.KhenEru3_Muki_LR, b.KhenEru3_JointLen1,
                                     b.KhenEru3_JointLen2, b.KhenEru3_JointKind1, b.KhenEru3_JointKind2,
                                     b.KhenEru3_Flange1, b.KhenEru3_Flange2, b.KhenEru3_W1, b.KhenEru3_H1,
                                     b.KhenEru3_W2, b.KhenEru3_H2, b.KhenEru3_Extra1, b.KhenEru3_Extra2,
                                     b.KhenEru3_Angle, b.KhenEru3_Drop1, b.KhenEru3_Drop2);
  // A sharp inner corner is fully given by its two legs, so there is no inner radius or arc to
  // copy; the outer wall comes from the same Out group as in the first two conversions.
  b.KhenEru3_InLeg1 = r.InStr1, b.KhenEru3_InLeg2 = r.InStr2;
  b.KhenEru3_InSlope1 = r.InSlopeTop, b.KhenEru3_InSlope2 = r.InSlopeBot;
  b.KhenEru3_OutR = r.Out.R, b.KhenEru3_OutRCos = r.Out.RX, b.KhenEru3_OutRSin = r.Out.RY;
  b.KhenEru3_OutArc = r.Out.Arc, b.KhenEru3_OutLeg1 = r.Out.Str1, b.KhenEru3_OutLeg2 = r.Out.Str2;
  b.KhenEru3_OutTotal = r.Out.Total;
  b.KhenEru3_OutSlope1 = r.Out.SlopeTop, b.KhenEru3_OutSlope2 = r.Out.SlopeBot;
  return b;
}

KhenEru4_Block KhenEru4_From(const Mesh3D_KhenEru4Rec& r) {
  KhenEru4_Block b;
  khen_eru_mesh_install_detail::Head(r.Head, b.KhenEru4_Shape_Name, b.KhenEru4_Muki_LR, b.KhenEru4_JointLen1,
                                     b.KhenEru4_JointLen2, b.KhenEru4_JointKind1, b.KhenEru4_JointKind2,
                                     b.KhenEru4_Flange1, b.KhenEru4_Flange2, b.KhenEru4_W1, b.KhenEru4_H1,
                                     b.KhenEru4_W2, b.KhenEru4_H2, b.KhenEru4_Extra1, b.KhenEru4_Extra2,
                                     b.KhenEru4_Angle, b.KhenEru4_Drop1, b.KhenEru4_Drop2);
  // InR must arrive unrounded, since the inner wall is chosen by its exact value: 0 gives a sharp
  // corner, 1 the straight diagonal, and 1.5 an arc between two legs. No choice is made here, so
  // legs and diagonal are both copied whichever applies.
  b.KhenEru4_InLeg1 = r.InStr1, b.KhenEru4_InLeg2 = r.InStr2, b.KhenEru4_InR = r.InR;
  b.KhenEru4_InRNeg = r.InRNeg, b.KhenEru4_InLeg1Full = r.InStr1Full;
  b.KhenEru4_InDX = r.DiagX, b.KhenEru4_InDY = r.DiagY, b.KhenEru4_InDiag = r.DiagLen;
  b.KhenEru4_InArc = r.InArc, b.KhenEru4_InSum = r.InSum;
  b.KhenEru4_InSlope1 = r.InSlopeTop, b.KhenEru4_InSlope2 = r.InSlopeBot;
  // The outer wall is two straights meeting at a corner, so its values sit directly in the record,
  // without an Out group or a radius.
  b.KhenEru4_OutLeg1 = r.OutStr1, b.KhenEru4_OutLeg2 = r.OutStr2, b.KhenEru4_OutSum = r.OutSum;
  b.KhenEru4_OutSlope1 = r.OutSlopeTop, b.KhenEru4_OutSlope2 = r.OutSlopeBot;
  return b;
}

// Has to run before the hook is first used for a mesh. Running it again just stores the same
// function, which captures nothing and keeps no state between calls.
void KhenEru_Mesh_Install() {
  KhenEru_Mesh_Builder = [](int16_t n) {
    switch (n) {
      // The builder's result is not passed on to the hook's caller; a mesh that could not be
      // written has by then been reported to the user by the builder.
      case 1: Make3D_KhenEru_1(KhenEru1_From(Mesh3D_KhenEru1)); break;
      case 2: Make3D_KhenEru_2(KhenEru2_From(Mesh3D_KhenEru2)); break;
      case 3: Make3D_KhenEru_3(KhenEru3_From(Mesh3D_KhenEru3)); break;
      case 4: Make3D_KhenEru_4(KhenEru4_From(Mesh3D_KhenEru4)); break;
      // A number outside 1 to 4, such as 0, builds nothing and shows no message.
      default: break;
    }
  };
}

}  // namespace mrx6
