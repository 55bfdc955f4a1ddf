/*
 * Holds working values shared by the plate developments and draws one plate edge as relative
 * outline moves. The four TumaIta functions pick a seam allowance and an extension, EdgeW or Edge
 * picks the order of the vertical moves, and End_Edge appends them to the outline. The outline
 * must already stand at the edge's start corner.
 */
#include "mrx6/development/tenkai_plate_state.h"

#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

int16_t Tuma_Idx = 0;
std::array<std::string, 15> TumaCut_Sta, TumaCut_End;
std::string Tuma_HazeCut;
double Hop_Tyoku1 = 0, Hop_Tyoku2 = 0;
double Hop_Len = 0;
double Hop_FureX1 = 0, Hop_FureX2 = 0;
double Setu_Ang1 = 0, Setu_Ang2 = 0;
std::string SetuCut_A_Sta, SetuCut_A_End, SetuCut_B_Sta, SetuCut_B_End;
double TumaRib_X = 0, TumaRib_Y = 0;
// One element more than TumaRib_Max, so that index TumaRib_Max itself is valid.
std::array<TumaRib_Rec, TumaRib_Max + 1> TumaRib_Pt1, TumaRib_Pt2;
std::array<Tuma_KaikouFace_Rec, 8> Tuma_KaikouFace;
int16_t Tuma_KaikouNo = 0;
double Tuma_KaikouX = 0, Tuma_KaikouY = 0;
std::array<double, 8> Tuma_KaikouOfs{};
std::array<double, 8> Tuma_KaikouHaze{};
double Tuma_KaikouPos = 0;
int16_t Tuma_KaikouSide = 0;
double Tuma_KaikouRef = 0;
std::array<std::string, 5> Soto_Cut, Uchi_Cut;

// Empties entries 1-14 of both arrays; element 0 is left as it is.
void TumaCut_Clear() {
  for (int k = 1; k <= 14; ++k) {
    TumaCut_Sta[k].clear();
    TumaCut_End[k].clear();
  }
}

namespace {

// Compared as exact text: any other wording counts as a cut corner, which gets no allowance move.
const std::string Cut_None = "カットなし";

// How the run-out b and the extension x follow each other on the way down to the end and back up.
enum class Order { B_Then_X, X_Then_B };

// The extension x is skipped unless positive, while the run-out b is added even when 0.
void Down(double b, double x, Order order) {
  if (order == Order::B_Then_X) {
    Outline_Add(0, -b, 0);
    if (x > 0) Outline_Add(0, -x, 0);
  } else {
    if (x > 0) Outline_Add(0, -x, 0);
    Outline_Add(0, -b, 0);
  }
}

void Up(double b, double x, Order order) {
  if (order == Order::B_Then_X) {
    Outline_Add(0, b, 0);
    if (x > 0) Outline_Add(0, x, 0);
  } else {
    if (x > 0) Outline_Add(0, x, 0);
    Outline_Add(0, b, 0);
  }
}

// Down and Up use the same b and x, so the edge ends at the height it started from. Its run to the
// left is a, plus w for each uncut corner: a = 100 and w = 10 with both corners uncut give 120.
void End_Edge(double a, double b, const std::string& cutStart, const std::string& cutEnd, double w, double x,
              Order down, Order up) {
  if (cutStart == Cut_None) Outline_Add(-w, 0, 0);
  Down(b, x, down);
  Outline_Add(-a, 0, 3072);
  Up(b, x, up);
  if (cutEnd == Cut_None) Outline_Add(-w, 0, 0);
}

// The double-seam pair goes down b first and comes back up b first only past an uncut end corner.
void EdgeW(double a, double b, const std::string& cutStart, const std::string& cutEnd, double x) {
  // With b = 5, x = 3 and both corners uncut the moves are down 5, down 3, left a, up 5, up 3; a
  // cut end corner turns the last two into up 3, up 5.
  End_Edge(a, b, cutStart, cutEnd, HazeSiro_W, x, Order::B_Then_X,
           cutEnd == Cut_None ? Order::B_Then_X : Order::X_Then_B);
}

// The single-seam pair keeps the run-out next to an uncut corner's allowance on both sides of the end.
void Edge(double a, double b, const std::string& cutStart, const std::string& cutEnd, double x) {
  // With the same numbers and both corners uncut the way up is 3, then 5, the mirror of the way
  // down; with both cut it is down 3, 5 and up 5, 3.
  End_Edge(a, b, cutStart, cutEnd, HazeSiro_S, x, cutStart == Cut_None ? Order::B_Then_X : Order::X_Then_B,
           cutEnd == Cut_None ? Order::X_Then_B : Order::B_Then_X);
}

}  // namespace

void TumaIta_EdgeW_A(double a, double b, std::string cutStart, std::string cutEnd) {
  EdgeW(a, b, cutStart, cutEnd, Dakiawase_S);
}

void TumaIta_EdgeW_B(double a, double b, std::string cutStart, std::string cutEnd) {
  EdgeW(a, b, cutStart, cutEnd, Dakiawase_W);
}

void TumaIta_Edge_A(double a, double b, std::string cutStart, std::string cutEnd) {
  Edge(a, b, cutStart, cutEnd, Dakiawase_S);
}

void TumaIta_Edge_B(double a, double b, std::string cutStart, std::string cutEnd) {
  Edge(a, b, cutStart, cutEnd, Dakiawase_W);
}

void Reset_Tenkai_Plate_State() {
  Tuma_Idx = 0;
  TumaCut_Clear();
  Tuma_HazeCut.clear();
  Hop_Tyoku1 = Hop_Tyoku2 = Hop_Len = Hop_FureX1 = Hop_FureX2 = 0;
  Setu_Ang1 = Setu_Ang2 = 0;
  SetuCut_A_Sta.clear();
  SetuCut_A_End.clear();
  SetuCut_B_Sta.clear();
  SetuCut_B_End.clear();
  TumaRib_X = TumaRib_Y = 0;
  TumaRib_Pt1.fill({});
  TumaRib_Pt2.fill({});
  Tuma_KaikouFace.fill({});
  Tuma_KaikouNo = 0;
  Tuma_KaikouX = Tuma_KaikouY = 0;
  Tuma_KaikouOfs.fill(0);
  Tuma_KaikouHaze.fill(0);
  Tuma_KaikouPos = 0;
  Tuma_KaikouSide = 0;
  Tuma_KaikouRef = 0;
  for (auto& s : Soto_Cut) s.clear();
  for (auto& s : Uchi_Cut) s.clear();
}

}  // namespace mrx6
