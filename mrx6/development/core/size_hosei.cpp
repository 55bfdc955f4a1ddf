#include "mrx6/development/core/size_hosei.h"

#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

double Hosei_Applied = 0;
double LSun_Hosei_In = 0, LSun_Hosei_Out = 0;
double Hosei_W = 0, Hosei_H = 0, Hosei_L = 0, Hosei_PlateW = 0, Hosei_PlateH = 0;
std::array<double, 5> Hosei_Face{};

namespace {

using Section = Hosei_Section;

// The seam type: 1 BP, 2 三井, 0 any other seam (no correction).
int Seam_Type() {
  if (Haze_Name.empty()) return 0;  // no seam chosen: also before the vocabulary is loaded
  if (Haze_Name == Word_BP) return 1;
  if (Haze_Name == Word_Pittsburgh) return 2;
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

double& Slot(int k) { return Tenkai_Size[static_cast<std::size_t>(k)]; }
void Add_To(std::initializer_list<int> slots, double v) {
  for (int k : slots) Slot(k) += v;
}
// Changes only a slot that holds a positive size (a radius or leg of 0 stays 0).
void Add_If_Positive(std::initializer_list<int> slots, double v) {
  for (int k : slots) {
    if (Slot(k) > 0) Slot(k) += v;
  }
}

// The rows of the correction: which slots of which shapes grow by the values of which section. Each
// shape's row is its family's descriptor's (Size_Correction); a shape of no family takes Row::Other.
using Row = Size_Correction;


// Half the correction turned through half an angle: how far a corner point moves along a bent edge.
double Turned(double h, double angle) { return Mul_Tan(h, angle / 2); }

void Correct(int s, Row row) {
  double a = 0, b = 0;
  const auto from = [&](Section sec, int g) {
    a = Hosei_Value(s, sec, g, 1);
    b = Hosei_Value(s, sec, g, 2);
  };
  const auto other = [&] { from(Section::Other, 0); };
  const auto applied = [&] { Hosei_Applied = a; };
  // The other shapes' values on both ends' W (slots 0 and 2) and H (1 and 3), the W value applied.
  const auto both_ends = [&] {
    other();
    Add_To({0, 2}, a);
    Add_To({1, 3}, b);
    applied();
  };
  switch (row) {
    case Row::HBox_U: {
      from(Section::Box, 1);
      const double h = a / 2;
      Add_To({0, 31, 33, 10, 11}, a);
      Slot(32) -= a;
      Add_If_Positive({16, 17}, h);
      Slot(12) += a;
      Slot(1) += b;
      return;
    }
    case Row::HBox_L: {
      from(Section::Box, 1);
      const double h = a / 2;
      Add_To({0, 31, 9, 12}, a);
      Slot(1) += b;
      Add_If_Positive({16}, -h);
      Add_If_Positive({17}, h);
      return;
    }
    case Row::Closing:
      from(Section::Closing, 0);
      Slot(0) += a;
      Slot(1) += b;
      if (Slot(3) != 0) Slot(3) += b;
      return;
    case Row::BL5:
    case Row::BL6:
      from(Section::Box, 3);
      if (row == Row::BL5 && BLBox_Itadori == 1) a = b = 0;
      // The corrected sizes go beside the entered ones: row 1 in 64, 66, 68, row 2 in 65, 67, 69.
      Slot(64) = Slot(0) + a;
      Slot(66) = Slot(1) + a;
      Slot(68) = Slot(12) + a;
      Slot(65) = Slot(0) + b;
      Slot(67) = Slot(1) + b;
      Slot(69) = Slot(12) + b;
      return;
    case Row::BL6_Split:
      from(Section::Box, 3);
      Add_To({0, 12}, a);
      Slot(1) += b;
      return;
    case Row::Cut_Square:
      from(Section::Cut, 0);
      Slot(0) += a;
      Slot(1) += b;
      return;
    case Row::Cut_Round:
      from(Section::Cut, 0);
      Slot(16) += a;
      return;
    case Row::Cut_R:
      from(Section::Cut, 0);
      Slot(0) += a;
      Slot(1) += b;
      for (int k : {31, 32, 33, 34}) Hosei_AddMin(a, b, Slot(k));
      return;
    case Row::Cut_Chamfer:
      from(Section::Cut, 0);
      Slot(0) += a;
      Slot(1) += b;
      Koubai_Offset(Slot(32), Slot(31), a, b);
      Koubai_Offset(Slot(37), Slot(23), a, b);
      Koubai_Offset(Slot(36), Slot(35), a, b);
      Koubai_Offset(Slot(33), Slot(34), a, b);
      return;
    case Row::Harimaki:
      other();
      Add_To({1, 3, 5}, a);
      Add_To({0, 2, 4}, b);
      applied();
      return;
    case Row::Nothing:
      return;
    case Row::Elbow: {
      both_ends();
      const double h = a / 2;
      Add_If_Positive({16}, -h);
      Add_If_Positive({17}, h);
      Add_If_Positive({8, 9}, -h);
      return;
    }
    case Row::Variable_Elbow:
    case Row::S_Split3: {
      both_ends();
      const double h = a / 2;
      if (row == Row::S_Split3 && Part_Count[1] != 1 && Part_Count[1] != 3) return;
      const double d = Turned(h, Slot(38));
      Add_To({31, 32}, -d);
      Add_To({35, 36}, d);
      return;
    }
    case Row::Wide_Elbow: {
      both_ends();
      const double h = a / 2;
      Add_To({12, 13}, -h);
      const double d = Turned(h, Slot(38));
      Add_To({31, 32}, -d);
      Add_To({33, 34}, d);
      return;
    }
    case Row::S_Pipe: {
      both_ends();
      const double h = a / 2;
      Add_If_Positive({16, 18}, -h);
      Add_If_Positive({17, 19}, h);
      return;
    }
    case Row::S90: {
      other();
      const double h = a / 2;
      Add_To({0, 2, 4}, a);
      Slot(13) -= a;
      Add_To({1, 3}, b);
      applied();
      Add_To({8, 9}, -h);
      Add_If_Positive({16, 18}, -h);
      Add_If_Positive({17, 19}, h);
      return;
    }
    case Row::Drain:
    case Row::Drain_Straight: {
      both_ends();
      const double h = a / 2;
      Add_To({8, 9, 10}, -h);
      if (row == Row::Drain_Straight) {
        if (Slot(31) != 0) Slot(31) += h;
      } else {
        Slot(17) += h;
      }
      return;
    }
    case Row::Silencer_Elbow:
    case Row::Silencer_Taper: {
      both_ends();
      const double h = a / 2;
      Add_To({8, 9}, -h);
      Add_If_Positive({33, 34}, Mul_Tan(h, 22.5));
      if (row == Row::Silencer_Taper && (Slot(31) > 0 || Slot(32) > 0)) {
        const double angle = Atn_Deg(Slot(9) - Slot(31), Slot(8) - Slot(32)) / 2;
        Add_If_Positive({31, 32}, -Mul_Tan(h, angle));
      }
      return;
    }
    case Row::Silencer_Pipe:
      both_ends();
      return;
    case Row::Silencer_Box:
      from(Section::Box, 1);
      Add_To({0, 2, 4, 6}, a);
      Slot(1) += b;
      applied();
      return;
    case Row::Slope_Box:
      from(Section::Box, 1);
      Add_To({0, 12, 13}, a);
      Slot(31) += a / 2;
      Slot(1) += b;
      applied();
      return;
    case Row::T_Pipe:
      other();
      Add_To({0, 2, 4}, a);
      Add_To({1, 3, 5}, b);
      Add_To({12, 13}, -a / 2);
      applied();
      return;
    case Row::Cross_Pipe:
      other();
      Add_To({0, 2, 4, 6}, a);
      Add_To({1, 3, 5, 7}, b);
      Add_To({12, 13, 14}, -a / 2);
      applied();
      return;
    case Row::Hopper2:
      from(Section::Hopper, 0);
      if (Hopper2Mai_Pattern == 0) {  // コ型板 W
        Slot(1) += b;
        Slot(3) += a;
      } else if (Hopper2Mai_Pattern == 1) {  // コ型板 S
        Slot(1) += a;
        Slot(3) += b;
      }
      return;
    case Row::Hagoita: {
      from(Section::Box, 1);
      const double h = a / 2;
      Add_To({0, 2}, a);
      if (Slot(28) + Slot(29) == Slot(12)) {
        if (Slot(0) <= Slot(2)) {
          Slot(28) -= h;
          Slot(29) += a;
        } else {
          Slot(28) += h;
        }
        Slot(12) += h;
      } else if (Slot(29) == 0 && Slot(28) >= 0) {  // slot 29 empty: slot 12 alone takes the half
        Slot(12) += h;
      } else if (Slot(29) > 0 && Slot(28) == 0) {
        Slot(29) += h;
        Slot(12) += h;
      }
      Add_To({1, 3}, b);
      return;
    }
    case Row::Deformed_Short:
      other();
      Slot(0) += a;
      Slot(1) += b;
      applied();
      return;
    case Row::Inner_Face:
      from(Section::Straight, 1);
      Add_To({0, 2}, a);
      Add_To({1, 3}, b);
      return;
    case Row::Other: {
      other();
      const double h = a / 2;
      Add_To({0, 2, 4, 6}, a);
      Add_To({1, 3, 5, 7}, b);
      applied();
      Add_If_Positive({16, 18}, -h);
      Add_If_Positive({17, 19}, h);
      return;
    }
  }
}

}  // namespace

void Tenkai_Size_Hosei() {
  const int s = Seam_Type();
  Hosei_Applied = 0;
  const std::size_t t = Hosei_Column();
  LSun_Hosei_In = LSun_Hosei[1][t];
  LSun_Hosei_Out = LSun_Hosei[2][t];
  const Family_Shape& rows = Family_Rows_Of(Tenkai_Shape);
  const Size_Correction_Context context{Tenkai_Size, &Item_Hosei_Value, &Set_Applied};
  if (s != 0) {
    if (rows.size_correction != nullptr) {
      rows.size_correction(context);
    } else {
      Correct(s, rows.size_correction_row);
    }
  }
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
  const auto pair = [&](Section sec, int g) {
    Hosei_W = Hosei_Value(s, sec, g, 1);
    Hosei_H = Hosei_Value(s, sec, g, 2);
  };
  const auto faces = [&](int g) {
    Hosei_Face[1] = Hosei_Value(s, Section::Straight, g, 1);
    Hosei_Face[2] = Hosei_Value(s, Section::Straight, g, 2);
    Hosei_Face[3] = Hosei_Value(s, Section::Straight, g + 1, 1);
    Hosei_Face[4] = Hosei_Value(s, Section::Straight, g + 1, 2);
  };
  const auto plate = [&](Section sec) {
    Hosei_PlateW = Hosei_Value(s, sec, 0, 1);
    Hosei_PlateH = Hosei_Value(s, sec, 0, 2);
  };
  using V = Correction_Values;
  switch (Family_Rows_Of(Tenkai_Shape).correction_values) {
    case V::Straight_Duct: {
      const int p = Teisyaku_Itadori;
      if (p == 0 || p == 1 || p == 5 || p == 6) {
        pair(Section::Straight, 1);
      } else if (p == 2) {
        pair(Section::Straight, 2);
      } else if (p == 3) {
        faces(3);
      } else if (p == 4) {
        faces(5);
      }
      Hosei_L = Hosei_Value(s, Section::Straight, 7, 1);
      return;
    }
    case V::Chamber:
      pair(Section::Straight, 1);
      Hosei_L = Hosei_Value(s, Section::Straight, 7, 1);
      return;
    case V::Box:
      pair(Section::Box, 1);
      return;
    case V::Box5:
      pair(Section::Box, 2);
      return;
    case V::BL_Box:
      pair(Section::Box, 3);
      return;
    case V::Closing_Plate:
      plate(Section::Closing);
      return;
    case V::Cut_Plate:
      plate(Section::Cut);
      return;
    case V::None:
      return;  // no further correction
    case V::Other:
      pair(Section::Other, 0);
      return;
  }
}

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
