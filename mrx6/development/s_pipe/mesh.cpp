/*
 * Copies the solved S-pipe curve from SKan_M, with the item's sizes from the size view, into one
 * of four global records and then calls the installed builder with that record's number.
 * Tenkai_Shape picks the record, and the small helpers in skan_mesh_detail copy the groups of
 * fields the records share. The hand-off solves nothing itself, so the curve, the side lengths and
 * the angles have to be in SKan_M before it runs.
 */
#include "mrx6/development/s_pipe/mesh.h"

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/piece_mesh_head.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

Mesh3D_SKanRec Mesh3D_SKanR;
Mesh3D_SKanInRec Mesh3D_SKanIn;
Mesh3D_SKanKakuRec Mesh3D_SKanKaku;
Mesh3D_SKanRec Mesh3D_SKanTaiko;
std::function<void(int16_t)> SKan_Mesh_Builder;

namespace skan_mesh_detail {

void Head(const Size_View& s, Mesh3D_SKanHead& h) {
  Piece_Mesh_Head(s, h);
  h.F1 = s.F1, h.F2 = s.F2, h.L1 = s.L1;
}

void Arc(Mesh3D_Arc& r, const SKan_Arc& a) {
  r.R = a.R, r.Ang = a.Ang, r.CX = a.CX, r.CY = a.CY, r.DX = a.DX, r.DY = a.DY, r.Len = a.Len;
}
// The straight beside the arc comes in as an argument because SKan_M keeps it apart from the arc,
// as SKan_InA1 and SKan_InB2.
void Arc_In(Mesh3D_ArcIn& r, const SKan_Arc& a, double in) {
  r.R = a.R, r.Ang = a.Ang, r.CX = a.CX, r.CY = a.CY, r.DX = a.DX, r.DY = a.DY, r.In = in, r.Len = a.Len;
}
void Diag(Mesh3D_Diag& r, const SKan_Diag& d) { r.Len = d.Len, r.DX = d.DX, r.DY = d.DY; }

// The fields the shapes with arcs on both sides share; the drum writes arc A1 and arc B2 only.
void Arcs_Rec(const Size_View& s, Mesh3D_SKanRec& r, bool drum) {
  const SKan_Module& m = SKan_M;
  Head(s, r.Head);
  r.L = m.SKan_L, r.S1 = m.SKan_S1, r.S2 = m.SKan_S2;
  r.D1 = s.Tenchi_Top, r.D2 = s.Tenchi_Bottom;
  Arc(r.ArcA1, m.SKan_ArcA1);
  if (!drum) {
    Arc(r.ArcB1, m.SKan_ArcB1);
    Arc(r.ArcA2, m.SKan_ArcA2);
  }
  Arc(r.ArcB2, m.SKan_ArcB2);
  if (!drum) {
    Diag(r.DiagA, m.SKan_DiagA);
    Diag(r.DiagB, m.SKan_DiagB);
  }
  r.SotoLen = m.SKan_SotoLen, r.UchiLen = m.SKan_UchiLen;
  // The drum's sides fall along their arcs: its mesh takes the drop angles, the others the slopes.
  if (drum) {
    r.Ang1A = m.SKan_DropAngA1, r.Ang1B = m.SKan_DropAngB1, r.Ang2A = m.SKan_DropAngA2, r.Ang2B = m.SKan_DropAngB2;
  } else {
    r.Ang1A = m.SKan_SlopeAngA1, r.Ang1B = m.SKan_SlopeAngB1;
    r.Ang2A = m.SKan_SlopeAngA2, r.Ang2B = m.SKan_SlopeAngB2;
  }
}

}  // namespace skan_mesh_detail

void SKan_Mesh_HandOff(const Size_View& s) {
  using namespace skan_mesh_detail;
  if (Mesh3D_Mode != -1) return;
  const SKan_Module& m = SKan_M;
  // The names are matched exactly: ﾀｲｺ is half-width katakana here, and a full-width spelling
  // would fall through to the plain return.
  const std::string& t = Tenkai_Shape;
  int16_t builder = 0;
  if (t == "S管_R" || t == "S管_R_中直") {
    Arcs_Rec(s, Mesh3D_SKanR, false);
    builder = 1;
  } else if (t == "S管_内角") {
    Mesh3D_SKanInRec& r = Mesh3D_SKanIn;
    Head(s, r.Head);
    r.L = m.SKan_L, r.S1 = m.SKan_S1, r.S2 = m.SKan_S2;
    r.D1 = s.Tenchi_Top, r.D2 = s.Tenchi_Bottom;
    Arc_In(r.ArcA1, m.SKan_ArcA1, m.SKan_InA1);
    Arc_In(r.ArcB2, m.SKan_ArcB2, m.SKan_InB2);
    Diag(r.DiagA, m.SKan_DiagA);
    Diag(r.DiagB, m.SKan_DiagB);
    r.SotoLen = m.SKan_SotoLen, r.UchiLen = m.SKan_UchiLen;
    r.Ang1A = m.SKan_SlopeAngA1, r.Ang1B = m.SKan_SlopeAngB1;
    r.Ang2A = m.SKan_SlopeAngA2, r.Ang2B = m.SKan_SlopeAngB2;
    builder = 2;
  } else if (t == "S管_両角") {
    // The run L of this record is left as it was.
    Mesh3D_SKanKakuRec& r = Mesh3D_SKanKaku;
    Head(s, r.Head);
    r.KakuB1 = m.SKan_KakuB1, r.KakuA1 = m.SKan_KakuA1, r.KakuA2 = m.SKan_KakuA2, r.KakuB2 = m.SKan_KakuB2;
    r.D1 = s.Tenchi_Top, r.D2 = s.Tenchi_Bottom;
    Diag(r.DiagA, m.SKan_DiagA);
    Diag(r.DiagB, m.SKan_DiagB);
    r.SotoLen = m.SKan_SotoLen, r.UchiLen = m.SKan_UchiLen;
    // Drop angles here, as for the drum; the records of the radiused shapes and of S管_内角 take the
    // slope angles.
    r.Ang1A = m.SKan_DropAngA1, r.Ang1B = m.SKan_DropAngB1, r.Ang2A = m.SKan_DropAngA2, r.Ang2B = m.SKan_DropAngB2;
    builder = 3;
  } else if (t == "S管_ﾀｲｺ") {
    Arcs_Rec(s, Mesh3D_SKanTaiko, true);
    builder = 4;
  } else {
    // Leaves before the builder call, so a builder called from here receives 1 to 4 and never 0.
    return;
  }
  // Calling an empty std::function throws std::bad_function_call; this test lets the hand-off run
  // with no builder installed.
  if (SKan_Mesh_Builder) SKan_Mesh_Builder(builder);
}

// The builder goes too, so after a reset it has to be installed again before a hand-off can build
// a mesh.
void Reset_Tenkai_SKan_Mesh_State() {
  Mesh3D_SKanR = {};
  Mesh3D_SKanIn = {};
  Mesh3D_SKanKaku = {};
  Mesh3D_SKanTaiko = {};
  SKan_Mesh_Builder = nullptr;
}

}  // namespace mrx6
