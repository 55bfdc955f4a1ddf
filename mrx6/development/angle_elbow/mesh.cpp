/*
 * Copies the finished plan in SKan_M and the item's sizes into one of four global records, chosen
 * by the inner and outer radius, then calls the installed builder. The builder receives only the
 * case number, so its record has to be complete before the call. Records of the other cases keep
 * what they held until the reset.
 */
#include "mrx6/development/angle_elbow/mesh.h"

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/piece_mesh_head.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Mesh3D_KhenEru1Rec Mesh3D_KhenEru1;
Mesh3D_KhenEru2Rec Mesh3D_KhenEru2;
Mesh3D_KhenEru3Rec Mesh3D_KhenEru3;
Mesh3D_KhenEru4Rec Mesh3D_KhenEru4;
std::function<void(int16_t)> KhenEru_Mesh_Builder;

namespace kakudo_mesh_detail {

void Head(const Size_View& s, Mesh3D_KhenEruHead& h) {
  const SKan_Module& m = SKan_M;
  Piece_Mesh_Head(s, h);
  h.AddTyoku1 = m.Kakudo_AddTyoku1, h.AddTyoku2 = m.Kakudo_AddTyoku2;
  h.Angle = s.Sita1;
  h.Drop1 = s.Tenchi_Top, h.Drop2 = s.Tenchi_Bottom;
}

void Outer(Mesh3D_KhenEruOuter& o) {
  const SKan_Module& m = SKan_M;
  o.R = m.Kakudo_OutR, o.RX = m.Kakudo_OutRX, o.RY = m.Kakudo_OutRY, o.Arc = m.Kakudo_OutArc;
  // Net of the added straights, so Total leaves them out too: a straight of 150 with 30 added
  // counts as 120.
  o.Str1 = m.Kakudo_OutStr1 - m.Kakudo_AddTyoku1, o.Str2 = m.Kakudo_OutStr2 - m.Kakudo_AddTyoku2;
  o.Total = o.Arc + o.Str1 + o.Str2;
  o.SlopeTop = m.Kakudo_OutSlopeTop, o.SlopeBot = m.Kakudo_OutSlopeBot;
}

}  // namespace kakudo_mesh_detail

// An inner radius of exactly 1 marks the chamfer, hence the exact comparisons. Case 4 takes
// whatever inner radius comes with an outer radius of 0; 0.5 with 500 fits nothing and gives 0.
int16_t Kakudo_Mesh_Case(double in_r, double out_r) {
  if (in_r > 1 && out_r > 0) return 1;
  if (in_r == 0 && out_r > 0) return 3;
  if (in_r == 1 && out_r > 0) return 2;
  if (out_r == 0) return 4;
  return 0;
}

void Kakudo_Mesh_HandOff(const Size_View& s) {
  using namespace kakudo_mesh_detail;
  if (Mesh3D_Mode != -1) return;
  const SKan_Module& m = SKan_M;
  const int16_t c = Kakudo_Mesh_Case(m.Kakudo_InR, m.Kakudo_OutR);
  const double in1 = m.Kakudo_InStr1 - m.Kakudo_AddTyoku1, in2 = m.Kakudo_InStr2 - m.Kakudo_AddTyoku2;
  switch (c) {
    case 1: {
      Mesh3D_KhenEru1Rec& r = Mesh3D_KhenEru1;
      Head(s, r.Head);
      // InRNeg and InStr1Full are the inner arc's centre seen from the inner corner of end 1,
      // which is why this straight keeps its added part.
      r.InStr1 = in1, r.InStr2 = in2, r.InR = m.Kakudo_InR, r.InRNeg = -m.Kakudo_InR, r.InStr1Full = m.Kakudo_InStr1;
      r.InArc = m.Kakudo_InArc, r.InTotal = m.Kakudo_InArc + in1 + in2;
      r.InSlopeTop = m.Kakudo_InSlopeTop, r.InSlopeBot = m.Kakudo_InSlopeBot;
      Outer(r.Out);
      break;
    }
    case 2: {
      Mesh3D_KhenEru2Rec& r = Mesh3D_KhenEru2;
      Head(s, r.Head);
      r.DiagX = m.Kakudo_DiagX, r.DiagY = m.Kakudo_DiagY, r.DiagLen = r.DiagLenCopy = m.Kakudo_DiagLen;
      r.InSlopeTop = m.Kakudo_InSlopeTop, r.InSlopeBot = m.Kakudo_InSlopeBot;
      Outer(r.Out);
      break;
    }
    case 3: {
      Mesh3D_KhenEru3Rec& r = Mesh3D_KhenEru3;
      Head(s, r.Head);
      r.InStr1 = in1, r.InStr2 = in2, r.InSlopeTop = m.Kakudo_InSlopeTop, r.InSlopeBot = m.Kakudo_InSlopeBot;
      Outer(r.Out);
      break;
    }
    case 4: {
      Mesh3D_KhenEru4Rec& r = Mesh3D_KhenEru4;
      Head(s, r.Head);
      r.InStr1 = in1, r.InStr2 = in2, r.InR = m.Kakudo_InR, r.InRNeg = -m.Kakudo_InR, r.InStr1Full = m.Kakudo_InStr1;
      r.DiagX = m.Kakudo_DiagX, r.DiagY = m.Kakudo_DiagY, r.DiagLen = m.Kakudo_DiagLen, r.InArc = m.Kakudo_InArc;
      // Arc and chamfer are both added without a test of the radius, so the sum relies on the plan
      // holding 0 for the one the piece lacks.
      r.InSum = in1 + in2 + m.Kakudo_InArc + m.Kakudo_DiagLen;
      r.InSlopeTop = m.Kakudo_InSlopeTop, r.InSlopeBot = m.Kakudo_InSlopeBot;
      r.OutStr1 = m.Kakudo_OutStr1 - m.Kakudo_AddTyoku1, r.OutStr2 = m.Kakudo_OutStr2 - m.Kakudo_AddTyoku2;
      r.OutSum = r.OutStr1 + r.OutStr2;
      r.OutSlopeTop = m.Kakudo_OutSlopeTop, r.OutSlopeBot = m.Kakudo_OutSlopeBot;
      break;
    }
    // Leaves before the builder call, with no record touched.
    default: return;
  }
  // Calling an empty std::function would throw.
  if (KhenEru_Mesh_Builder) KhenEru_Mesh_Builder(c);
}

// Drops the builder as well, so it must be installed again before another mesh can be built.
void Reset_Tenkai_Kakudo_Mesh_State() {
  Mesh3D_KhenEru1 = {};
  Mesh3D_KhenEru2 = {};
  Mesh3D_KhenEru3 = {};
  Mesh3D_KhenEru4 = {};
  KhenEru_Mesh_Builder = nullptr;
}

}  // namespace mrx6
