// The round main duct with two shoe take-offs 丸WOT, and the oval-port tables it shares with the other
// oval fittings. A shoe rises from the main duct to a round outlet: its toe side stands square to the
// duct, its heel side leans back along it, so its foot on the duct is an oval saddle. The shoe is
// developed as a half: the toe quarter by parallel lines, the heel quarter by triangulation between the
// outlet circle and the foot; the opening in the main plate is developed from the same foot curve, so
// the collar seats on the hole it is cut for.
//
// Every table holds the rows the division needs, sized on each run.
#pragma once
#include <cstdint>
#include <vector>

namespace mrx6 {

struct Size_View;

// One point of a flat edge table of an oval part.
struct Oval_Pt {
  double X = 0, Y = 0, DX = 0, DY = 0, Ang = 0, Len = 0, SumLen = 0, CrossAng = 0, CX = 0, CY = 0, CDX = 0, CDY = 0;
};
// One generator of a shoe in side view: its foot point (BX, BZ) and top point (TX, TZ), its lateral
// offset Y, the foot edge to the row before, the generator and the diagonal with their true lengths.
struct Oval_GenPt {
  double BX = 0, BZ = 0, TX = 0, TZ = 0, Spare = 0, Y = 0, Edge = 0, GX = 0, GZ = 0, GLen = 0, DiagXZ = 0,
         DiagY = 0, DiagLen = 0;
};
// One point of the opening a port cuts into the main plate: the enlarged foot point and its place in the
// flat plate (X along the duct from the opening's toe, Y round the duct from its centre line).
struct Oval_HolePt {
  double BX = 0, BZ = 0, TX = 0, TZ = 0, X = 0, Y = 0, DX = 0, DY = 0;
};
// One half of an oval part: foot edge (Up) and outlet edge (Lo) of the toe section (1, rows 0..N + 1) and
// of the heel section (2, rows 0..N).
struct Oval_Set {
  std::vector<Oval_Pt> Up1, Up2, Lo1, Lo2;
};

// The working values and tables of the oval fittings, rebuilt on every run; they live in the round
// unit's frame (Maru_M.OV) and are reset with it.
struct Maru_Oval {
  // The item's sizes (丸WOT's; 丸Oﾋﾟﾝｷｰ and 丸Oｶﾗｰ use them by their own meanings).
  double W1 = 0, L1 = 0, L2 = 0, W2 = 0, W3 = 0, F1 = 0, F2 = 0, S1 = 0, S2 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
  double N = 0;
  double Oval_Div = 0, Oval_Div2 = 0;
  double Maru_HalfGirth = 0, Port_HalfGirth1 = 0, Port_HalfGirth2 = 0;
  double Oval_ArcStep1 = 0, Oval_ArcStep2 = 0, Maru_DegStep = 0;
  double Oval_JointS = 0, Oval_JointW = 0, Maru_UchiHazeSiro_S = 0, Maru_UchiHazeSiro_W = 0, Oval_TakeoffSeam = 0;
  int16_t Kasane_CutPat = 0;
  double Kasane_VCutW = 0, Kasane_VCutH = 0, Kasane_CornerS_W = 0, Kasane_CornerW_W = 0;
  int16_t Maru_CutPat_SU = 0, Maru_CutPat_SD = 0, Maru_CutPat_WU = 0, Maru_CutPat_WD = 0;
  double Maru_VCut_W = 0, Maru_VCut_H = 0;
  int16_t Port_SizeRow1 = 1, Port_SizeRow2 = 1;
  int16_t Plate_Area_Idx = 0;
  std::vector<double> Area_DX, Area_DY;
  int Area_Cnt = 0;
  double Plate_Area = 0;
  // The heel angles and the half opening corrections of the two ports.
  double Alpha1 = 0, Alpha2 = 0, H1 = 0, H2 = 0;
  std::vector<Oval_GenPt> Oval_Gen1, Oval_Gen2;
  std::vector<Oval_HolePt> Oval_Hole1, Oval_Hole2;
  Oval_Set OvalA, OvalB;
};

// Steps of 丸WOT before its plates: the sizes and settings, the division from the larger port, the heel
// angles and opening corrections, the generator, flat-half and opening tables of each port present. A
// division the arc settings cannot give, a negative allowance or strip, a port wider than the main duct
// and a heel whose triangles do not close are development errors naming them; nothing is stored.
void MaruWOT_Tables(const Size_View& sizes);
// The shared steps of the oval fittings: the settings copies, the generator, flat-half and opening
// tables of port k (1 or 2) from its diameter, height, heel angle and opening correction, and a port's
// opening as an inner contour from its toe at (x, y), one half each side of its centre line.
void Oval_Settings_Copy();
void Oval_Port_Tables(int k);
void Oval_Port_Contour(double x, double y, const std::vector<Oval_HolePt>& hole);
// The main plate with the opening of port 1 and the half-notches of port 2; its area into slot 1.
void MaruWOT_Main_Plate();
// Whether a stub's seam lines follow the round marking setting (drawn with 2 or 3 only, as on 丸WOT and
// 丸Oｶﾗｰ) or are drawn whatever it is (丸Oﾋﾟﾝｷｰ, whose stub is folded on them).
enum class Stub_Seam_Lines { By_Marking_Setting, Always };
// The stub plate of port k (1 or 2), when its length and its port are there; its area into the next slot.
void MaruWOT_Stub(int k, Stub_Seam_Lines lines = Stub_Seam_Lines::By_Marking_Setting);
// A straight round pipe of length len and diameter d rolled from one plate, with the seam allowances on
// its sides and the joint allowance on the end it is seamed to; its seam lines as `lines` says. Returns
// its area in square metres, the plate's own height counted.
double Oval_Round_Pipe(double len, double d, Stub_Seam_Lines lines = Stub_Seam_Lines::By_Marking_Setting);

// The oval part of a port from its table set: in one plate, the half development twice (mirrored with
// the S-side allowance at its far end, as it stands with the W-side allowance), or in two plates, one
// half each with its allowance at both ends. Each plate's area goes into the next slot. A seam corner
// whose lines run parallel is a development error naming the plate.
void Oval_Part_One_Plate(const Oval_Set& set, int16_t size_row);
void Oval_Part_Two_Plates(const Oval_Set& set, double G, int16_t size_row);
void Tenkai_OvalPart1A();
void Tenkai_OvalPart1B();
void Tenkai_OvalPart2A();
void Tenkai_OvalPart2B();

// The development entry of 丸WOT: the main plate, the oval parts of both ports by オーバル板取りパターン, the
// stubs, and the marking of every plate in that order.
void Tenkai_MaruWOT(const Size_View& sizes);
void Register_Tenkai_MaruWOT();

// The development entry of 丸Oﾋﾟﾝｷｰ: the saddle plate with its oval port, the collar by オーバル板取りパターン,
// the stub, and their marking. An item without its port (W2 0 or less) is a development error naming W2.
void Tenkai_MaruOPinky(const Size_View& sizes);
void Register_Tenkai_MaruOPinky();

// The development entry of 丸Oｶﾗｰ: the flange plate with its oval opening, the collar from the round end
// to the oval end by オーバル板取りパターン, the straight pipe, and their marking. A division of one step per
// quarter, an oval without straight sides, a collar whose triangles do not close and an opening that
// reaches the flange plate's edge are development errors naming them.
void Tenkai_MaruOCollar(const Size_View& sizes);
void Register_Tenkai_MaruOCollar();

}  // namespace mrx6
