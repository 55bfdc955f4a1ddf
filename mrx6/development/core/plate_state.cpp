/*
 * Keeps the shared variables the plate routines work in, and draws, measures and closes plate
 * outlines. The 28 cut kinds can be reached by name, by edge number or as a Tuma_Cuts snapshot,
 * tied together by pointer tables. The end-edge helpers all run through Plate_End_Edge, which
 * appends relative moves to the outline, and differ in allowance, extension and move order.
 * Tuma_Contour_Check adds up those moves from a plate's start entry, so it must run while that
 * plate is last in the outline.
 */
#include "mrx6/development/core/plate_state.h"

#include <cmath>

#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

int16_t Tuma_Idx = 0;
std::string TumaCut1_Sta, TumaCut1_End, TumaCut2_Sta, TumaCut2_End, TumaCut3_Sta, TumaCut3_End, TumaCut4_Sta,
    TumaCut4_End, TumaCut5_Sta, TumaCut5_End, TumaCut6_Sta, TumaCut6_End, TumaCut7_Sta, TumaCut7_End;
std::string TumaCut8_Sta, TumaCut8_End, TumaCut9_Sta, TumaCut9_End, TumaCut10_Sta, TumaCut10_End, TumaCut11_Sta,
    TumaCut11_End, TumaCut12_Sta, TumaCut12_End, TumaCut13_Sta, TumaCut13_End, TumaCut14_Sta, TumaCut14_End;
std::string Tuma_HazeCut;
double Hop_Tyoku1 = 0, Hop_Tyoku2 = 0;
double Hop_Len = 0;
double Hop_FureX1 = 0, Hop_FureX2 = 0;
double Setu_Ang1 = 0, Setu_Ang2 = 0;
std::string SetuCut_A_Sta, SetuCut_A_End, SetuCut_B_Sta, SetuCut_B_End;
double TumaRib_X = 0, TumaRib_Y = 0;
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

namespace {

// Edge k's start and end cut kinds at element k (element 0 not used).
std::string* const TumaCut_Sta_By_Edge[15] = {
    nullptr,        &TumaCut1_Sta,  &TumaCut2_Sta,  &TumaCut3_Sta,  &TumaCut4_Sta,
    &TumaCut5_Sta,  &TumaCut6_Sta,  &TumaCut7_Sta,  &TumaCut8_Sta,  &TumaCut9_Sta,
    &TumaCut10_Sta, &TumaCut11_Sta, &TumaCut12_Sta, &TumaCut13_Sta, &TumaCut14_Sta};
std::string* const TumaCut_End_By_Edge[15] = {
    nullptr,        &TumaCut1_End,  &TumaCut2_End,  &TumaCut3_End,  &TumaCut4_End,
    &TumaCut5_End,  &TumaCut6_End,  &TumaCut7_End,  &TumaCut8_End,  &TumaCut9_End,
    &TumaCut10_End, &TumaCut11_End, &TumaCut12_End, &TumaCut13_End, &TumaCut14_End};

// The same by member of a Tuma_Cuts.
constexpr std::string Tuma_Cuts::* Tuma_Cuts_Sta[15] = {
    nullptr, &Tuma_Cuts::TumaCut1_Sta, &Tuma_Cuts::TumaCut2_Sta, &Tuma_Cuts::TumaCut3_Sta, &Tuma_Cuts::TumaCut4_Sta,
    &Tuma_Cuts::TumaCut5_Sta, &Tuma_Cuts::TumaCut6_Sta, &Tuma_Cuts::TumaCut7_Sta, &Tuma_Cuts::TumaCut8_Sta,
    &Tuma_Cuts::TumaCut9_Sta, &Tuma_Cuts::TumaCut10_Sta, &Tuma_Cuts::TumaCut11_Sta, &Tuma_Cuts::TumaCut12_Sta,
    &Tuma_Cuts::TumaCut13_Sta, &Tuma_Cuts::TumaCut14_Sta};
// Element k must name the same edge as element k of the pointer tables, since Now and Keep copy
// between them by k alone.
constexpr std::string Tuma_Cuts::* Tuma_Cuts_End[15] = {
    nullptr, &Tuma_Cuts::TumaCut1_End, &Tuma_Cuts::TumaCut2_End, &Tuma_Cuts::TumaCut3_End, &Tuma_Cuts::TumaCut4_End,
    &Tuma_Cuts::TumaCut5_End, &Tuma_Cuts::TumaCut6_End, &Tuma_Cuts::TumaCut7_End, &Tuma_Cuts::TumaCut8_End,
    &Tuma_Cuts::TumaCut9_End, &Tuma_Cuts::TumaCut10_End, &Tuma_Cuts::TumaCut11_End, &Tuma_Cuts::TumaCut12_End,
    &Tuma_Cuts::TumaCut13_End, &Tuma_Cuts::TumaCut14_End};

// Runs before the tables are indexed: edge 0 would dereference a null pointer and edge 15 would
// read past the end.
void Check_Edge(int k) {
  if (k < 1 || k > 14) throw Tenkai_Error(Tenkai_Msg::Internal, "TumaCut edge " + std::to_string(k));
}

}  // namespace

std::string& TumaCut_Sta_Of(int k) {
  Check_Edge(k);
  return *TumaCut_Sta_By_Edge[k];
}
std::string& TumaCut_End_Of(int k) {
  Check_Edge(k);
  return *TumaCut_End_By_Edge[k];
}

// Copies the texts, so later changes to the plate's cut kinds do not reach the snapshot, nor its
// changes the plate until Keep.
Tuma_Cuts Tuma_Cuts::Now() {
  Tuma_Cuts c;
  for (int k = 1; k <= 14; ++k) {
    c.*Tuma_Cuts_Sta[k] = *TumaCut_Sta_By_Edge[k];
    c.*Tuma_Cuts_End[k] = *TumaCut_End_By_Edge[k];
  }
  return c;
}

// Writes all 28 unconditionally: a member left empty empties the plate's cut kind too, so a
// snapshot that is changed only in part has to come from Now.
void Tuma_Cuts::Keep() const {
  for (int k = 1; k <= 14; ++k) {
    *TumaCut_Sta_By_Edge[k] = this->*Tuma_Cuts_Sta[k];
    *TumaCut_End_By_Edge[k] = this->*Tuma_Cuts_End[k];
  }
}

void TumaCut_Clear() {
  for (int k = 1; k <= 14; ++k) {
    TumaCut_Sta_Of(k).clear();
    TumaCut_End_Of(k).clear();
  }
}

namespace {

// How the run-out b and the extension x follow each other on the way down to the end and back up.
enum class Plate_End_Order { B_Then_X, X_Then_B };

// Both orders end b + x lower but break the side at different heights: with b = 25 and x = 30,
// B_Then_X breaks it at -25 and X_Then_B at -30.
void Plate_End_Down(double b, double x, Plate_End_Order order) {
  if (order == Plate_End_Order::B_Then_X) {
    Outline_Add(0, -b, 0);
    if (x > 0) Outline_Add(0, -x, 0);
  } else {
    if (x > 0) Outline_Add(0, -x, 0);
    Outline_Add(0, -b, 0);
  }
}

void Plate_End_Up(double b, double x, Plate_End_Order order) {
  if (order == Plate_End_Order::B_Then_X) {
    Outline_Add(0, b, 0);
    if (x > 0) Outline_Add(0, x, 0);
  } else {
    if (x > 0) Outline_Add(0, x, 0);
    Outline_Add(0, b, 0);
  }
}

// Ends level with where it began, moved across by a plus the allowance of each uncut corner: a =
// 300, w1 = 8, w2 = 10 with only the start uncut gives -308.
void Plate_End_Edge(double a, double b, const std::string& cutStart, const std::string& cutEnd, double w1, double w2,
                    double x, Plate_End_Order down, Plate_End_Order up) {
  if (cutStart == Tuma_Cut_None) Outline_Add(-w1, 0, 0);
  Plate_End_Down(b, x, down);
  Outline_Add(-a, 0, 3072);
  Plate_End_Up(b, x, up);
  if (cutEnd == Tuma_Cut_None) Outline_Add(-w2, 0, 0);
}

// The double-seam pair goes down b first and comes back up b first only past an uncut end corner.
void Plate_EdgeW(double a, double b, const std::string& cutStart, const std::string& cutEnd, double x) {
  // Coming up from -55 (b = 25, x = 30), an uncut end corner breaks the side at -30 and a cut one
  // at -25, level with the break on the way down.
  Plate_End_Edge(a, b, cutStart, cutEnd, HazeSiro_W, HazeSiro_W, x, Plate_End_Order::B_Then_X,
                 cutEnd == Tuma_Cut_None ? Plate_End_Order::B_Then_X : Plate_End_Order::X_Then_B);
}

// The single-seam pair keeps the run-out next to an uncut corner's allowance on both sides of the end.
void Plate_Edge(double a, double b, const std::string& cutStart, const std::string& cutEnd, double x, double w1,
                double w2) {
  // With the same sizes an uncut corner has its break at -25 and a cut one at -30, whichever side
  // of the end it is on.
  Plate_End_Edge(a, b, cutStart, cutEnd, w1, w2, x,
                 cutStart == Tuma_Cut_None ? Plate_End_Order::B_Then_X : Plate_End_Order::X_Then_B,
                 cutEnd == Tuma_Cut_None ? Plate_End_Order::X_Then_B : Plate_End_Order::B_Then_X);
}

}  // namespace

void TumaIta_EdgeW_A(double a, double b, const std::string& cutStart, const std::string& cutEnd) {
  Plate_EdgeW(a, b, cutStart, cutEnd, Mata23_Set.抱き合せ部_S);
}

void TumaIta_EdgeW_B(double a, double b, const std::string& cutStart, const std::string& cutEnd) {
  Plate_EdgeW(a, b, cutStart, cutEnd, Mata23_Set.抱き合せ部_W);
}

void TumaIta_Edge_A(double a, double b, const std::string& cutStart, const std::string& cutEnd) {
  Plate_Edge(a, b, cutStart, cutEnd, Mata23_Set.抱き合せ部_S, HazeSiro_S, HazeSiro_S);
}

void TumaIta_Edge_B(double a, double b, const std::string& cutStart, const std::string& cutEnd) {
  Plate_Edge(a, b, cutStart, cutEnd, Mata23_Set.抱き合せ部_W, HazeSiro_S, HazeSiro_S);
}

void TumaIta_Edge_A(double a, double b, const std::string& cutStart, const std::string& cutEnd, double siroStart,
                    double siroEnd) {
  Plate_Edge(a, b, cutStart, cutEnd, Mata23_Set.抱き合せ部_S, siroStart, siroEnd);
}

void TumaIta_Edge_B(double a, double b, const std::string& cutStart, const std::string& cutEnd, double siroStart,
                    double siroEnd) {
  Plate_Edge(a, b, cutStart, cutEnd, Mata23_Set.抱き合せ部_W, siroStart, siroEnd);
}

namespace {

// Adds up the relative moves after the three-element start entry; start = 10 begins reading at 13.
// It runs to Outline_Cnt, so anything appended after the contour would be counted in.
void Outline_Run(double start, double& x, double& y) {
  x = 0, y = 0;
  auto i = static_cast<std::size_t>(start) + 3;
  const auto end = static_cast<std::size_t>(Outline_Cnt);
  while (i < end) {
    const double code = Outline_List[i];
    if (code == 6) {  // a full circle stays at its point
      i += 2;
      continue;
    }
    x += Outline_List[i + 1];
    y += Outline_List[i + 2];
    // The step has to match the entry's length, or the next pass would take a coordinate for a
    // code.
    i += code == 2 || code == 3 ? 5 : 3;
  }
}

}  // namespace

double Outline_Run_X(double start) {
  double x = 0, y = 0;
  Outline_Run(start, x, y);
  return x;
}

// The distance between end and start decides: above the tolerance it throws, at or below
// Outline_Noise_Least it changes nothing, and in between it hands the gap to Outline_Gap_Close.
void Tuma_Contour_Check(double start, [[maybe_unused]] const std::string& plate) {
  double x = 0, y = 0;
  Outline_Run(start, x, y);
  // Held to the tolerance every part is held to at its close, and closed within it, so that a plate
  // checked here on its own is neither refused for the noise of its arcs nor handed over open by it.
  if (std::hypot(x, y) > Outline_Close_Tolerance) {
    // Rounds to two decimals; adding 0.0 turns a negative zero into a plain one, so -0.004 is
    // reported as 0, not -0.
    const auto mm = [](double v) { return std::round(v * 100) / 100 + 0.0; };
    throw Tenkai_Error(Tenkai_Msg::Plate_Open, Tenkai_Shape, mm(x), mm(y));
  }
  if (std::hypot(x, y) <= Outline_Noise_Least) return;
  // Ends as the index of the last entry that is neither 2, 3 nor 6, or stays -1 when there is
  // none.
  int last_line = -1;
  auto i = static_cast<std::size_t>(start) + 3;
  const auto end = static_cast<std::size_t>(Outline_Cnt);
  while (i < end) {
    const double code = Outline_List[i];
    if (code == 6) {
      i += 2;
      continue;
    }
    if (code != 2 && code != 3) last_line = static_cast<int>(i);
    i += code == 2 || code == 3 ? 5 : 3;
  }
  Outline_Gap_Close({static_cast<int>(start), x, y, last_line});
}

// Leaves the single opening values such as Tuma_KaikouNo and Tuma_KaikouX as they are; the full
// reset below clears those.
void Tuma_Kaikou_Clear() {
  Kaikou_PosTable = {};
  Tuma_KaikouOfs.fill(0);
  Tuma_KaikouHaze.fill(0);
  Tuma_KaikouFace.fill({});
}

// Does not touch Kaikou_PosTable or the plate areas in Kind_Now. A variable added to the shared
// state above needs its line here too.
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
