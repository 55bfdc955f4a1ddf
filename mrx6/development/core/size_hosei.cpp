#include "mrx6/development/core/size_hosei.h"

#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

double Hosei_Applied = 0;
double LSun_Hosei_In = 0, LSun_Hosei_Out = 0;
double Hosei_W = 0, Hosei_H = 0, Hosei_L = 0, Hosei_PlateW = 0, Hosei_PlateH = 0;
std::array<double, 5> Hosei_Face{};

namespace {

using Section = Hosei_Section;

// The seam type: 1 BP, 2 三井, 0 any other seam (no correction).
int Seam_Type() {
  const std::string& seam = Development_Item().seam;
  if (seam.empty()) return 0;  // no seam chosen: also before the vocabulary is loaded
  if (seam == Stored_BP) return 1;
  if (seam == Stored_Pittsburgh) return 2;
  return 0;
}

std::size_t Hosei_Column() {
  const int t = Tenkai_ItaAtsu_Code;
  return t >= 1 && t <= 8 ? static_cast<std::size_t>(t) : 0;
}

// The correction of section `sec`, group g (straight ducts 0-7, boxes 1-3; one group elsewhere), row r
// (1 or 2), for seam type s and the item's thickness column. Straight groups 0 and 7 are never filled.
double Hosei_Value(int s, Section sec, int g, int r) {
  if (s < 1 || s > 2 || r < 1 || r > 2) return 0;
  const auto S = static_cast<std::size_t>(s), R = static_cast<std::size_t>(r), t = Hosei_Column();
  switch (sec) {
    case Section::Straight:
      return g >= 1 && g <= 6 ? SizeHosei_Tyokkan[S][static_cast<std::size_t>(g)][R][t] : 0;
    case Section::Box:
      return g >= 1 && g <= 3 ? SizeHosei_Box[S][static_cast<std::size_t>(g)][R][t] : 0;
    case Section::Other:
      return SizeHosei_Etc[S][R][t];
    case Section::Hopper:
      return SizeHosei_Hopper[S][R][t];
    case Section::Closing:
    case Section::Cut:
      return 0;
  }
  return 0;
}

// The reading a family's correction takes: the item's seam and thickness class are the current item's.
double Item_Hosei_Value(Section sec, int g, int r) { return Hosei_Value(Seam_Type(), sec, g, r); }
void Set_Applied(double a) { Hosei_Applied = a; }

// A shape whose family writes no correction of its own: the other shapes' values on every end's
// W and H, row 1 applied, the radii moved by half of it (the inner ones in, the outer ones out).
void Correct_Other(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Section::Other);
  const double h = a / 2;
  for (double* w : {&s.W1, &s.W2, &s.W3, &s.W4}) *w += a;
  for (double* ht : {&s.H1, &s.H2, &s.H3, &s.H4}) *ht += b;
  c.applied(a);
  Add_If_Positive(s.R1, -h);
  Add_If_Positive(s.R3, -h);
  Add_If_Positive(s.R2, h);
  Add_If_Positive(s.R4, h);
}

}  // namespace

void Tenkai_Size_Hosei(std::array<double, 70>& block) {
  const int s = Seam_Type();
  Hosei_Applied = 0;
  const std::size_t t = Hosei_Column();
  LSun_Hosei_In = LSun_Hosei[1][t];
  LSun_Hosei_Out = LSun_Hosei[2][t];
  const Family_Shape& rows = Family_Rows_Of(Tenkai_Shape);
  const Size_Correction_Context context{block, &Item_Hosei_Value, &Set_Applied};
  // A shape of no family's row takes the other shapes' correction.
  if (s != 0) (rows.size_correction != nullptr ? rows.size_correction : &Correct_Other)(context);
  if (rows.size_after_correction != nullptr) rows.size_after_correction(context);
  SizeHosei_Get();
}

void SizeHosei_Get() {
  const int s = Seam_Type();
  Hosei_W = Hosei_H = Hosei_L = 0;
  if (s == 0) {
    // A seam that takes no correction: nothing of an earlier item may stay.
    Hosei_PlateW = Hosei_PlateH = 0;
    Hosei_Face = {};
    return;
  }
  const Handed_Corrections handed{&Item_Hosei_Value, Hosei_W,      Hosei_H,   Hosei_L,
                                  Hosei_PlateW,      Hosei_PlateH, Hosei_Face};
  if (const Handed_Corrections_Fn own = Family_Rows_Of(Tenkai_Shape).correction_values) {
    own(handed);
  } else {
    handed.Pair(Section::Other, 0);
  }
}

void Box_Corrections_Handed(const Handed_Corrections& c) { c.Pair(Section::Box, 1); }

void No_Corrections_Handed(const Handed_Corrections&) {}

void No_Size_Correction(const Size_Correction_Context&) {}

void Hosei_AddMin(double a, double b, double& target) {
  target = target + Min_Of(a, b);
  if (target < 0) target = 0;
}

void Koubai_Offset(double& x, double& y, double a, double b) {
  if (x == 0 || y == 0) return;
  const double m = Max_Of(a, b);
  const double theta = Atn_Deg(y, x);
  const double s = Mul_Sin(m, theta);
  const double c = Mul_Cos(m, theta);
  // The chamfer line moved outwards by the larger allowance, cut again by the edges moved by a and b.
  const double t = y / x;
  const double k = -y - c - s * t;
  const double nx = -(k + b) / t - a;
  const double ny = -(t * a + k) - b;
  x = nx;
  y = ny;
}

void Reset_Tenkai_Size_Hosei_State() {
  Hosei_Applied = 0;
  LSun_Hosei_In = LSun_Hosei_Out = 0;
  Hosei_W = Hosei_H = Hosei_L = Hosei_PlateW = Hosei_PlateH = 0;
  Hosei_Face = {};
}

}  // namespace mrx6
