#include "mrx6/development/marking/texts_family.h"

#include <cmath>
#include <initializer_list>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

namespace {

const std::string Key_WH = "マーキングW×H";
const std::string Key_HW = "マーキングH×W";
const std::string Cut_None = "カットなし";

using L = Plate_Letter;

double Family_Size(std::size_t k) { return Tenkai_Size[k]; }

// A lettered plate's line 2, or the part label with a fixed label behind it.
std::string Letter(L letter, const char* piece = "") { return Plate_Label(letter, piece); }
std::string Fixed(const char* label) { return Item_Label(label); }

Marking_Texts Rows(std::initializer_list<Marking_Text> rows) { return Marking_Texts(rows); }

void Append(Marking_Texts& to, const Marking_Texts& rows) { Marking_Texts_Append(to, rows); }

double Seam_W_If(bool when) { return when ? HazeSiro_W : 0.0; }
double Seam_S_If(bool when) { return when ? HazeSiro_S : 0.0; }
double Positive(double v) { return v > 0 ? v : 0.0; }

}  // namespace

double Marking_Rule_T(double h) {
  const bool leans = (Family_Size(0) >= Family_Size(2) && Family_Size(8) < 0) || (Family_Size(0) < Family_Size(2) && Family_Size(8) > 0);
  return h / 2 + (leans ? std::fabs(Family_Size(8)) : 0.0);
}

double Marking_Rule_S(double h, double ref_straight) {
  const double o = Family_Size(52);
  return h / 2 + Positive(o) + Seam_W_If(o != 0 && Family_Size(28) >= ref_straight);
}

double Marking_Rule_H(double h, double ref_straight) {
  return h / 2 + Positive(Family_Size(52)) + Seam_W_If(Family_Size(28) >= ref_straight);
}

Marking_Texts TenChi_Texts(double top_x, double top_y, double top_angle, double bottom_x, double bottom_y,
                           double bottom_angle) {
  return Rows({{1, Key_WH, Letter(L::天板), top_x, top_y, top_angle},
               {2, Key_WH, Letter(L::地板), bottom_x, bottom_y, bottom_angle}});
}

Marking_Texts Sayu_Texts(double ref_straight) {
  const double x = Marking_Rule_S(Family_Size(1), ref_straight);
  return Rows({{3, Key_HW, Letter(L::左板), x, 0, 0}, {4, Key_HW, Letter(L::右板), x, 0, 0}});
}

Marking_Texts Hopper_Texts(double ref_straight1, double, double, double) {
  const double x = Marking_Rule_T(Family_Size(0));
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  Append(rows, Sayu_Texts(ref_straight1));
  return rows;
}

Marking_Texts HopperTenti_Texts(double ref_straight1, double, double, double, double first_e1, double second_e1,
                                double, double) {
  const double x1 = Marking_Rule_T(first_e1), x2 = second_e1 / 2, side = Marking_Rule_S(Family_Size(1), ref_straight1);
  return Rows({{1, Key_WH, Letter(L::天板, "1"), x1, 0, 0},
               {2, Key_WH, Letter(L::天板, "2"), x2, 0, 0},
               {3, Key_WH, Letter(L::地板, "1"), x1, 0, 0},
               {4, Key_WH, Letter(L::地板, "2"), x2, 0, 0},
               {5, Key_HW, Letter(L::左板), side, 0, 0},
               {6, Key_HW, Letter(L::右板), side, 0, 0}});
}

Marking_Texts HopperTuma_Texts(double ref_straight1, double, double, double, double side_first_e1,
                               double side_second_e1, double, double) {
  const double x = Marking_Rule_T(Family_Size(0));
  const double s1 = Marking_Rule_S(side_first_e1, ref_straight1), s2 = side_second_e1 / 2;
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  Append(rows, Rows({{3, Key_HW, Letter(L::左板, "1"), s1, 0, 0},
                     {4, Key_HW, Letter(L::左板, "2"), s2, 0, 0},
                     {5, Key_HW, Letter(L::右板, "1"), s1, 0, 0},
                     {6, Key_HW, Letter(L::右板, "2"), s2, 0, 0}}));
  return rows;
}

Marking_Texts HopperTate_Texts(double ref_straight1, double, double, double, double first_e1, double second_e1,
                               double, double, double side_first_e1, double side_second_e1, double, double) {
  const double x1 = Marking_Rule_T(first_e1), x2 = second_e1 / 2;
  const double s1 = Marking_Rule_S(side_first_e1, ref_straight1), s2 = side_second_e1 / 2;
  return Rows({{1, Key_WH, Letter(L::天板, "1"), x1, 0, 0},
               {2, Key_WH, Letter(L::天板, "2"), x2, 0, 0},
               {3, Key_WH, Letter(L::地板, "1"), x1, 0, 0},
               {4, Key_WH, Letter(L::地板, "2"), x2, 0, 0},
               {5, Key_HW, Letter(L::左板, "1"), s1, 0, 0},
               {6, Key_HW, Letter(L::左板, "2"), s2, 0, 0},
               {7, Key_HW, Letter(L::右板, "1"), s1, 0, 0},
               {8, Key_HW, Letter(L::右板, "2"), s2, 0, 0}});
}

Marking_Texts KoubaiHopper_Texts(double top_width, double top_offset, double left_width, double right_width,
                                 double left_offset, double right_offset, double ref_straight) {
  const double top = top_width / 2 + (top_offset < 0 ? std::fabs(top_offset) : 0.0);
  const double bottom = Family_Size(0) / 2 + (Family_Size(8) < 0 ? std::fabs(Family_Size(8)) : 0.0);
  const bool reaches = Family_Size(28) >= ref_straight;
  // A side plate starts past its offset when the offset is negative; with no offset the left plate keeps
  // its seam allowance and the right one has none.
  auto side = [&](double g, double b, double at_zero) {
    if (g < 0) return std::fabs(g) + b / 2 + Seam_W_If(reaches);
    if (g > 0) return b / 2 + Seam_W_If(reaches);
    return b / 2 + at_zero;
  };
  Marking_Texts rows = TenChi_Texts(top, 0, 0, bottom, 0, 0);
  Append(rows, Rows({{3, Key_HW, Letter(L::左板), side(left_offset, left_width, HazeSiro_W), 0, 0},
                     {4, Key_HW, Letter(L::右板), side(right_offset, right_width, 0.0), 0, 0}}));
  return rows;
}

Marking_Texts KakudoHopper_Texts(const std::string& cut_top, const std::string&, const std::string& cut_left,
                                 const std::string&) {
  // The top and left plates start past their offset, or past the seam when there is none and their
  // corner is not cut; the bottom and right plates only past a negative offset.
  auto leading = [](double off, double h, double seam, const std::string& cut) {
    if (off > 0) return h / 2;
    if (off < 0) return std::fabs(off) + h / 2;
    return h / 2 + (cut == Cut_None ? seam : 0.0);
  };
  auto trailing = [](double off, double h) { return off < 0 ? std::fabs(off) + h / 2 : h / 2; };
  const double W = Family_Size(0), H = Family_Size(1);
  Marking_Texts rows =
      TenChi_Texts(leading(Family_Size(8), W, HazeSiro_S, cut_top), 0, 0, trailing(Family_Size(8), W), 0, 0);
  Append(rows, Rows({{3, Key_HW, Letter(L::左板), leading(Family_Size(31), H, HazeSiro_W, cut_left), 0, 0},
                     {4, Key_HW, Letter(L::右板), trailing(Family_Size(31), H), 0, 0}}));
  return rows;
}

Marking_Texts Hagoita_Texts(int16_t division, double extension1, double extension2, double slant,
                            double ref_straight) {
  const double x = Marking_Rule_T(Family_Size(0));
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  const double first = Marking_Rule_H(Family_Size(1), ref_straight);
  // The last wrap piece is marked 100 mm short of the far end of the run it starts on.
  const double side = Family_Size(1) / 2 + Positive(Family_Size(52));
  const double run = extension1 + extension2 + slant - 100;
  switch (division) {
    case 1: Append(rows, Rows({{3, Key_HW, Fixed(" W"), first, 0, 0}})); break;
    case 2:
    case 3: {
      const double start = division == 2 ? Family_Size(2) : Family_Size(2) / 2;
      Append(rows, Rows({{3, Key_HW, Fixed(" W1"), first, 0, 0}, {4, Key_HW, Fixed(" W2"), side, start + run, 0}}));
      break;
    }
    case 4:
      Append(rows, Rows({{3, Key_HW, Fixed(" W1"), first, 0, 0},
                         {4, Key_HW, Fixed(" W2"), Family_Size(3) / 2, 0, 0},
                         {5, Key_HW, Fixed(" W3"), side, run, 0}}));
      break;
    default: break;
  }
  return rows;
}

Marking_Texts TKan_Texts(const std::string& cut_kind) {
  const double top = Family_Size(0) / 2 + Family_Size(8) + Seam_S_If(cut_kind == Cut_None);
  const double d1 = Family_Size(12) - Family_Size(31), d2 = Family_Size(13) - Family_Size(32);
  return Rows({{1, Key_WH, Letter(L::天板), top, 0, 0},
               {2, Key_WH, Letter(L::地板), top, 0, 0},
               {3, Key_HW, Letter(L::左板, "1"), Family_Size(1) / 2 + Seam_W_If(d1 > 0 || Family_Size(16) >= 0), 0, 0},
               {4, Key_HW, Letter(L::左板, "2"), Family_Size(5) / 2 + Seam_W_If(d2 > 0 || Family_Size(17) >= 0), 0, 0},
               {5, Key_HW, Letter(L::右板), Family_Size(1) / 2 + Seam_W_If(Family_Size(28) > 0 || (Family_Size(10) == 0 && Family_Size(11) == 0)), 0, 0}});
}

Marking_Texts Hopper2Mai_Texts(double a, double b) {
  Marking_Texts rows;
  // Plate 1 is marked on its second W face, past the seam allowance where a straight run carries it.
  const double x1 = Family_Size(1) + Family_Size(0) + Family_Size(0) / 2 + (Family_Size(28) > 0 ? a : 0.0);
  if (Hanten_Sentaku == -1) {
    rows = Rows({{1, Key_WH, Letter(L::地板), x1, 0, 0}});
  } else if (Hanten_Sentaku == 0) {
    rows = Rows({{1, Key_WH, Letter(L::天板), x1, 0, 0}});
  }
  Append(rows, Rows({{2, Key_HW, Letter(L::右板), Family_Size(1) / 2 + b, 0, 0}}));
  return rows;
}

Marking_Texts SyouonTankan_Texts() {
  const double tb = Family_Size(0) / 2 + Family_Size(28), lr = Family_Size(1) / 2 + Family_Size(28);
  return Rows({{1, Key_WH, Letter(L::天板), tb, 0, 0},
               {2, Key_WH, Letter(L::地板), tb, 0, 0},
               {3, Key_HW, Letter(L::左板), lr, 0, 0},
               {4, Key_HW, Letter(L::右板), lr, 0, 0}});
}

Marking_Texts Cross_Texts() {
  const double x = Family_Size(0) / 2 + Family_Size(8) + Seam_S_If(Family_Size(12) > Family_Size(31) || Family_Size(12) > Family_Size(16));
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  // The first left piece is marked below its base line, in the straight run of end 1.
  Append(rows, Rows({{3, Key_HW, Fixed(" 左1"), Family_Size(1) / 2 + HazeSiro_W, -TyokuSun_W1, 0},
                     {4, Key_HW, Fixed(" 左2"), Family_Size(3) / 2 + HazeSiro_W, 0, 0},
                     {5, Key_HW, Fixed(" 右1"), Family_Size(1) / 2 + HazeSiro_W, 0, 0},
                     {6, Key_HW, Fixed(" 右2"), Family_Size(5) / 2 + HazeSiro_W, 0, 0}}));
  return rows;
}

Marking_Texts KataRHagoita_Texts() {
  const double tb = Family_Size(0) / 2 + HazeSiro_S, left = Family_Size(1) / 2 + HazeSiro_W;
  Marking_Texts rows = Rows({{1, Key_WH, Letter(L::天板), tb, 0, 0}, {2, Key_WH, Letter(L::地板), tb, 0, 0}});
  if (TumaIta_Bunkatu == 1) {
    Append(rows, Rows({{3, Key_HW, Letter(L::左板), left, 0, 0}}));
  } else if (TumaIta_Bunkatu == 2) {
    Append(rows, Rows({{3, Key_HW, Letter(L::左板, "1"), left, 0, 0},
                       {4, Key_HW, Letter(L::左板, "2"), Family_Size(1) / 2, 0, 0}}));
  }
  return rows;
}

Marking_Texts S90_Texts() {
  const double side = Family_Size(1) / 2 + Seam_W_If(Family_Size(52) == 0);
  return Rows({{1, Key_WH, Letter(L::天板), Family_Size(0) / 2 + Seam_S_If(Family_Size(52) == 0), 10, 0},
               {2, Key_WH, Letter(L::地板), Family_Size(0) / 2 + Seam_S_If(Family_Size(53) == 0), 10, 0},
               {3, Key_HW, Letter(L::左板), side, 10, 0},
               {4, Key_HW, Letter(L::右板), side, 10, 0}});
}

void Making_TenChi(double top_x, double top_y, double top_angle, double bottom_x, double bottom_y,
                   double bottom_angle) {
  Marking_Texts_Store(TenChi_Texts(top_x, top_y, top_angle, bottom_x, bottom_y, bottom_angle));
}
void Making_Sayu(double ref_straight) { Marking_Texts_Store(Sayu_Texts(ref_straight)); }
void Making_Hopper(double ref_straight1, double straight2, double seam1, double seam2) {
  Marking_Texts_Store(Hopper_Texts(ref_straight1, straight2, seam1, seam2));
}
void Making_HopperTenti(double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                        double second_e1, double first_e2, double second_e2) {
  Marking_Texts_Store(
      HopperTenti_Texts(ref_straight1, straight2, seam1, seam2, first_e1, second_e1, first_e2, second_e2));
}
void Making_HopperTuma(double ref_straight1, double straight2, double seam1, double seam2, double side_first_e1,
                       double side_second_e1, double side_first_e2, double side_second_e2) {
  Marking_Texts_Store(HopperTuma_Texts(ref_straight1, straight2, seam1, seam2, side_first_e1, side_second_e1,
                                       side_first_e2, side_second_e2));
}
void Making_HopperTate(double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                       double second_e1, double first_e2, double second_e2, double side_first_e1,
                       double side_second_e1, double side_first_e2, double side_second_e2) {
  Marking_Texts_Store(HopperTate_Texts(ref_straight1, straight2, seam1, seam2, first_e1, second_e1, first_e2,
                                       second_e2, side_first_e1, side_second_e1, side_first_e2, side_second_e2));
}
void Making_KoubaiHopper(double top_width, double top_offset, double left_width, double right_width,
                         double left_offset, double right_offset, double ref_straight) {
  Marking_Texts_Store(KoubaiHopper_Texts(top_width, top_offset, left_width, right_width, left_offset, right_offset,
                                         ref_straight));
}
void Making_KakudoHopper(const std::string& cut_top, const std::string& cut_bottom, const std::string& cut_left,
                         const std::string& cut_right) {
  Marking_Texts_Store(KakudoHopper_Texts(cut_top, cut_bottom, cut_left, cut_right));
}
void Making_Hagoita(int16_t division, double extension1, double extension2, double slant, double ref_straight) {
  Marking_Texts_Store(Hagoita_Texts(division, extension1, extension2, slant, ref_straight));
}
void Making_TKan(const std::string& cut_kind) { Marking_Texts_Store(TKan_Texts(cut_kind)); }
void Making_Hopper_2Mai(double, double a, double b) { Marking_Texts_Store(Hopper2Mai_Texts(a, b)); }
void Making_SyouonTankan() { Marking_Texts_Store(SyouonTankan_Texts()); }
void Making_Cross() { Marking_Texts_Store(Cross_Texts()); }
void Making_KataRHagoita() { Marking_Texts_Store(KataRHagoita_Texts()); }
void Making_S90() { Marking_Texts_Store(S90_Texts()); }

}  // namespace mrx6
