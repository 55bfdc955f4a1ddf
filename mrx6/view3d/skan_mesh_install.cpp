/*
 * Copies the S-pipe records the development fills into the blocks the four mesh builders take,
 * field by field and without arithmetic or checks. Each conversion starts with the shared head
 * copy, adds the entries its own builder uses and returns the block by value. SKan_Mesh_Install
 * joins them up: it stores a function that picks record, conversion and builder by number, so
 * control runs from the development through SKan_Mesh_Builder to here and on to the builder. The
 * install therefore has to come before the development runs that function.
 */
#include "mrx6/view3d/skan_mesh_install.h"

namespace mrx6 {
namespace skan_mesh_install_detail {

// The twelve head entries every block begins with.
void Head(const Mesh3D_SKanHead& h, std::string& shape, std::string& muki, double& len1, double& len2,
          int16_t& kind1, int16_t& kind2, double& flange1, double& flange2, double& w1, double& h1, double& w2,
          double& h2) {
  // Neighbouring parameters share a type, so a pair exchanged at a call still compiles; keep end 1
  // before end 2 and width before height. F1 and F2 of the head are not copied here, and
  // conversions that use them read them from the record themselves.
  shape = h.Shape, muki = h.Muki;
  len1 = h.TyokuSun1, len2 = h.TyokuSun2;
  kind1 = h.JointKind1, kind2 = h.JointKind2;
  flange1 = h.FlangeW1, flange2 = h.FlangeW2;
  w1 = h.W1, h1 = h.H1, w2 = h.W2, h2 = h.H2;
}

}  // namespace skan_mesh_install_detail

SKan1_Block SKan1_From(const Mesh3D_SKanRec& r) {
  SKan1_Block b;
  skan_mesh_install_detail::Head(r.Head, b.SKan1_Shape_Name, b.SKan1_Muki_LR, b.SKan1_JointLen1,
                                              b.SKan1_JointLen2, b.SKan1_JointKind1, b.SKan1_JointKind2,
                                              b.SKan1_Flange1, b.SKan1_Flange2, b.SKan1_W1, b.SKan1_H1, b.SKan1_W2,
                                              b.SKan1_H2);
  b.SKan1_Extra1 = r.S1, b.SKan1_Extra2 = r.S2;
  // The L entries come from the A arcs and the R entries from the B arcs, while the digit stays
  // the same on both sides: R1L is ArcA1.R and R2R is ArcB2.R.
  b.SKan1_R1L = r.ArcA1.R, b.SKan1_Angle1L = r.ArcA1.Ang, b.SKan1_R1R = r.ArcB1.R, b.SKan1_Angle1R = r.ArcB1.Ang;
  b.SKan1_Arc1L = r.ArcA1.Len, b.SKan1_Arc1R = r.ArcB1.Len;
  b.SKan1_MidL = r.DiagA.Len, b.SKan1_MidLX = r.DiagA.DX, b.SKan1_MidLY = r.DiagA.DY;
  b.SKan1_MidR = r.DiagB.Len, b.SKan1_MidRX = r.DiagB.DX, b.SKan1_MidRY = r.DiagB.DY;
  b.SKan1_R2L = r.ArcA2.R, b.SKan1_Angle2L = r.ArcA2.Ang, b.SKan1_R2R = r.ArcB2.R, b.SKan1_Angle2R = r.ArcB2.Ang;
  b.SKan1_Arc2L = r.ArcA2.Len, b.SKan1_Arc2R = r.ArcB2.Len;
  b.SKan1_Drop1 = r.D1, b.SKan1_Drop2 = r.D2;
  b.SKan1_Slope1L = r.Ang1A, b.SKan1_Slope1R = r.Ang1B, b.SKan1_Slope2L = r.Ang2A, b.SKan1_Slope2R = r.Ang2B;
  // These two names carry no wall letter: SotoLen belongs to wall A and UchiLen to wall B, as in
  // SKan2_From.
  b.SKan1_TotalL = r.SotoLen, b.SKan1_TotalR = r.UchiLen;
  return b;
}

SKan2_Block SKan2_From(const Mesh3D_SKanInRec& r) {
  SKan2_Block b;
  skan_mesh_install_detail::Head(r.Head, b.SKan2_Shape_Name, b.SKan2_Muki_LR, b.SKan2_JointLen1,
                                              b.SKan2_JointLen2, b.SKan2_JointKind1, b.SKan2_JointKind2,
                                              b.SKan2_Flange1, b.SKan2_Flange2, b.SKan2_W1, b.SKan2_H1, b.SKan2_W2,
                                              b.SKan2_H2);
  b.SKan2_Extra1 = r.S1, b.SKan2_Extra2 = r.S2;
  // Only the first arc of wall A and the second arc of wall B are carried over; their In lengths
  // become the legs LegA1 and LegB2.
  b.SKan2_LegA1 = r.ArcA1.In, b.SKan2_R1 = r.ArcA1.R, b.SKan2_Angle1 = r.ArcA1.Ang;
  b.SKan2_DiagA = r.DiagA.Len, b.SKan2_DiagAX = r.DiagA.DX, b.SKan2_DiagAY = r.DiagA.DY;
  b.SKan2_DiagB = r.DiagB.Len, b.SKan2_DiagBX = r.DiagB.DX, b.SKan2_DiagBY = r.DiagB.DY;
  b.SKan2_R2 = r.ArcB2.R, b.SKan2_Angle2 = r.ArcB2.Ang, b.SKan2_Arc2 = r.ArcB2.Len, b.SKan2_LegB2 = r.ArcB2.In;
  b.SKan2_Drop1 = r.D1, b.SKan2_Drop2 = r.D2;
  b.SKan2_Slope1A = r.Ang1A, b.SKan2_Slope1B = r.Ang1B, b.SKan2_Slope2A = r.Ang2A, b.SKan2_Slope2B = r.Ang2B;
  // The digits cross over: side A's offset is F2 and side B's is F1, also in SKan3_From and
  // SKan4_From.
  b.SKan2_OffsetA = r.Head.F2, b.SKan2_OffsetB = r.Head.F1, b.SKan2_Length = r.L;
  b.SKan2_Arc1X = r.ArcA1.DX, b.SKan2_Arc1Y = r.ArcA1.DY, b.SKan2_Arc1 = r.ArcA1.Len;
  b.SKan2_Arc2X = r.ArcB2.DX, b.SKan2_Arc2Y = r.ArcB2.DY;
  b.SKan2_TotalA = r.SotoLen, b.SKan2_TotalB = r.UchiLen;
  return b;
}

SKan3_Block SKan3_From(const Mesh3D_SKanKakuRec& r) {
  SKan3_Block b;
  skan_mesh_install_detail::Head(r.Head, b.SKan3_Shape_Name, b.SKan3_Muki_LR, b.SKan3_JointLen1,
                                              b.SKan3_JointLen2, b.SKan3_JointKind1, b.SKan3_JointKind2,
                                              b.SKan3_Flange1, b.SKan3_Flange2, b.SKan3_W1, b.SKan3_H1, b.SKan3_W2,
                                              b.SKan3_H2);
  // This block gets no arcs, slopes or totals; each wall is described by a leg, a diagonal with
  // its X and Y runs, and a second leg.
  b.SKan3_LegA1 = r.KakuA1, b.SKan3_LegB1 = r.KakuB1;
  b.SKan3_DiagAX = r.DiagA.DX, b.SKan3_DiagAY = r.DiagA.DY, b.SKan3_DiagBX = r.DiagB.DX, b.SKan3_DiagBY = r.DiagB.DY;
  b.SKan3_LegA2 = r.KakuA2, b.SKan3_LegB2 = r.KakuB2;
  b.SKan3_Drop1 = r.D1, b.SKan3_Drop2 = r.D2;
  b.SKan3_OffsetB = r.Head.F1, b.SKan3_OffsetA = r.Head.F2, b.SKan3_Length = r.L;
  b.SKan3_DiagA = r.DiagA.Len, b.SKan3_DiagB = r.DiagB.Len;
  return b;
}

SKan4_Block SKan4_From(const Mesh3D_SKanRec& r) {
  SKan4_Block b;
  skan_mesh_install_detail::Head(r.Head, b.SKan4_Shape_Name, b.SKan4_Muki_LR, b.SKan4_JointLen1,
                                              b.SKan4_JointLen2, b.SKan4_JointKind1, b.SKan4_JointKind2,
                                              b.SKan4_Flange1, b.SKan4_Flange2, b.SKan4_W1, b.SKan4_H1, b.SKan4_W2,
                                              b.SKan4_H2);
  b.SKan4_Extra1 = r.S1, b.SKan4_Extra2 = r.S2;
  b.SKan4_R1 = r.ArcA1.R, b.SKan4_Angle1 = r.ArcA1.Ang;
  b.SKan4_R2 = r.ArcB2.R, b.SKan4_Angle2 = r.ArcB2.Ang, b.SKan4_Arc2 = r.ArcB2.Len;
  b.SKan4_Drop1 = r.D1, b.SKan4_Drop2 = r.D2;
  b.SKan4_Slope1A = r.Ang1A, b.SKan4_Slope2A = r.Ang2A, b.SKan4_Slope1B = r.Ang1B, b.SKan4_Slope2B = r.Ang2B;
  b.SKan4_OffsetB = r.Head.F1, b.SKan4_OffsetA = r.Head.F2, b.SKan4_Length = r.L;
  // The first arc's length goes into Middle, whereas the second arc's length went into Arc2 above.
  b.SKan4_Middle = r.ArcA1.Len;
  return b;
}

void SKan_Mesh_Install() {
  // The function captures nothing and reads its record only when called, so a record filled after
  // the install is still the one that gets built.
  SKan_Mesh_Builder = [](int16_t n) {
    switch (n) {
      case 1: Make3D_SKan_1(SKan1_From(Mesh3D_SKanR)); break;
      case 2: Make3D_SKan_2(SKan2_From(Mesh3D_SKanIn)); break;
      case 3: Make3D_SKan_3(SKan3_From(Mesh3D_SKanKaku)); break;
      case 4: Make3D_SKan_4(SKan4_From(Mesh3D_SKanTaiko)); break;
      // Any other number returns without building a mesh.
      default: break;
    }
  };
}

}  // namespace mrx6
