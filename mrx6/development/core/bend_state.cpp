/*
 * Keeps the measurements, cut kinds, rib stations and edge profiles of a bent piece in namespace
 * variables, so that one routine can leave results for a later one to read. The values outlive the
 * call that wrote them, so a group has to be cleared before a piece that fills only part of it.
 * Small functions clear single groups; the full reset calls them, zeroes the remaining values and
 * detaches the marking hooks.
 */
#include "mrx6/development/core/bend_state.h"

#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

double Erubo_StraightA = 0, Erubo_StraightB = 0;
std::array<int16_t, 2> Erubo_EndNo{};
double Erubo_StraightNetA = 0, Erubo_StraightNetB = 0;
std::string Erubo_EndKindA, Erubo_EndKindB;

double Erubo_LegA = 0, Erubo_LegB = 0;
double Erubo_TaperLegA = 0, Erubo_TaperLegB = 0;
double Erubo_OutTaperLegA = 0, Erubo_OutTaperLegB = 0;
double Erubo_Ri = 0, Erubo_Ro = 0;
double Erubo_OutStraightA = 0, Erubo_OutStraightB = 0;
double Erubo_InStraightA = 0, Erubo_InStraightB = 0;
double Erubo_OutArc = 0, Erubo_InArc = 0;
double Erubo_OutTaperLen = 0, Erubo_TaperLen = 0, Erubo_TaperAngle = 0;
double Erubo_OutLen = 0, Erubo_InLen = 0;
double Erubo_OutSlopeTop = 0, Erubo_InSlopeTop = 0, Erubo_OutSlopeBot = 0, Erubo_InSlopeBot = 0;

int16_t Erubo_TenChi = 0;
double Erubo_Drop = 0;
double Erubo_OutSlope = 0, Erubo_InSlope = 0;
double Erubo_ExtA = 0, Erubo_ExtB = 0;

int16_t Erubo_RibCount = 0;
// Station n sits at index n, so 21 elements are needed for station 20; element 0 belongs to no
// station.
std::array<Erubo_Rib_Rec, 21> Erubo_RibOut{}, Erubo_RibIn{};

std::string ErCut_OutA_S, ErCut_OutA_E, ErCut_OutArc_S, ErCut_OutArc_E, ErCut_OutB_S, ErCut_OutB_E;
std::string ErCut_InB_S, ErCut_InB_E, ErCut_InArc_S, ErCut_InArc_E, ErCut_InA_S, ErCut_InA_E;
std::string ErCut_EndA_In, ErCut_EndA_Out, ErCut_EndB_Out, ErCut_EndB_In;
std::array<int16_t, 3> Corner_RightCut_S{}, Corner_RightCut_W{};

double Erubo_SotoFull = 0, Erubo_UchiFull = 0;
Erubo_Edge_Table Erubo_SotoEdge, Erubo_UchiEdge;  // fields start at their own initialisers; braces here crash clang 14
int16_t Erubo_EdgeSegs = 0, Erubo_UchiSegsGuru = 0, Erubo_SotoSegsGuru = 0;

double Arc3_Cx = 0, Arc3_Cy = 0, Arc3_R = 0, Arc3_ChordX = 0, Arc3_ChordY = 0, Arc3_Angle = 0, Arc3_Len = 0,
       Arc3_StartAngle = 0;

// The three hooks start empty, and calling an empty std::function throws std::bad_function_call,
// so a caller must test a hook first.
std::function<void(const Size_View&, double, double, double, double, double, double, double, double, double, double,
                   double, double, double, double)>
    Making_Erubo;
std::function<void(const Size_View&, double, double, double, double, double, double)> Making_Erubo_Guru;
std::function<void(const Size_View&, double, double, double, double, double, double)> Making_Erubo2Mai;

void Corner_RightCut_Clear() {
  Corner_RightCut_S = {};
  Corner_RightCut_W = {};
}

// Assigning a fresh table empties the cut-kind strings along with the numbers, in all four rows
// including the unused row 0.
void Erubo_Edge_Clear(Erubo_Edge_Table& table) { table = Erubo_Edge_Table{}; }

// After Piece_SetuEnds_Clear both end numbers are 0, which falls to the default, so an end not yet
// set has a straight of 0.
double End_TyokuSun(int16_t end) {
  switch (end) {
    case 1: return TyokuSun_W1;
    case 2: return TyokuSun_W2;
    case 3: return TyokuSun_W3;
    case 4: return TyokuSun_W4;
    default: return 0;
  }
}

void Piece_SetuEnds_Clear() {
  Erubo_StraightA = 0;
  Erubo_StraightB = 0;
  Erubo_EndNo = {};
  Erubo_StraightNetA = 0;
  Erubo_StraightNetB = 0;
  Erubo_EndKindA.clear();
  Erubo_EndKindB.clear();
}

void Edge_CutKind_Clear() {
  // The list holds pointers because an initializer list copies its elements; a list of strings
  // would clear the copies only.
  for (std::string* s : {&ErCut_OutA_S, &ErCut_OutA_E, &ErCut_OutArc_S, &ErCut_OutArc_E, &ErCut_OutB_S,
                         &ErCut_OutB_E, &ErCut_InB_S, &ErCut_InB_E, &ErCut_InArc_S, &ErCut_InArc_E,
                         &ErCut_InA_S, &ErCut_InA_E})
    s->clear();
}

int16_t Sirent_NeckEar = 0;

// A variable added to this state needs its own line here, as nothing else returns the whole set to
// its start values.
void Reset_Tenkai_Erubo_State() {
  Piece_SetuEnds_Clear();
  Erubo_LegA = Erubo_LegB = 0;
  Erubo_TaperLegA = Erubo_TaperLegB = 0;
  Erubo_OutTaperLegA = Erubo_OutTaperLegB = 0;
  Erubo_Ri = Erubo_Ro = 0;
  Erubo_OutStraightA = Erubo_OutStraightB = 0;
  Erubo_InStraightA = Erubo_InStraightB = 0;
  Erubo_OutArc = Erubo_InArc = 0;
  Erubo_OutTaperLen = Erubo_TaperLen = Erubo_TaperAngle = 0;
  Erubo_OutLen = Erubo_InLen = 0;
  Erubo_OutSlopeTop = Erubo_InSlopeTop = Erubo_OutSlopeBot = Erubo_InSlopeBot = 0;
  Erubo_TenChi = 0;
  Erubo_Drop = 0;
  Erubo_OutSlope = Erubo_InSlope = 0;
  Erubo_ExtA = Erubo_ExtB = 0;
  Erubo_RibCount = 0;
  Erubo_RibOut = {};
  Erubo_RibIn = {};
  // This leaves the four connection corners alone, so they are cleared one by one below.
  Edge_CutKind_Clear();
  ErCut_EndA_In.clear();
  ErCut_EndA_Out.clear();
  ErCut_EndB_Out.clear();
  ErCut_EndB_In.clear();
  Corner_RightCut_Clear();
  Erubo_SotoFull = Erubo_UchiFull = 0;
  Erubo_Edge_Clear(Erubo_SotoEdge);
  Erubo_Edge_Clear(Erubo_UchiEdge);
  Erubo_EdgeSegs = Erubo_UchiSegsGuru = Erubo_SotoSegsGuru = 0;
  Arc3_Cx = Arc3_Cy = Arc3_R = Arc3_ChordX = Arc3_ChordY = Arc3_Angle = Arc3_Len = Arc3_StartAngle = 0;
  Sirent_NeckEar = 0;
  Making_Erubo = nullptr;
  Making_Erubo_Guru = nullptr;
  Making_Erubo2Mai = nullptr;
}

}  // namespace mrx6
