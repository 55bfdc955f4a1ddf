#include "mrx6/development/core/heibei.h"

#include <cmath>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

std::array<double, 9> Heibei_Haze{};
std::array<double, 9> Heibei_Setu{};
int16_t Heibei_Index = 0;
int16_t Heibei_Open = 0;

namespace {

constexpr int16_t Heibei_Plates = 8;

double& Heibei_Plate(int k) { return Kind_Now[8 + static_cast<std::size_t>(k)]; }

// Plates 1, 2, ... get the areas given; the others keep what the part set-up left.
void Heibei_Plates_Set(std::initializer_list<double> areas) {
  int k = 1;
  for (double a : areas) Heibei_Plate(k++) = a;
}

// The plate length of a straight piece: the duct length with the flange margins of both ends.
double Heibei_Le(const Size_View& m) { return m.L1 + (FG_Siro[1].FG_W + FG_Siro[2].FG_W) / 1000; }

}  // namespace

void Heibei_Add(double Length, double Width, double Angle, const std::string& Kind) {
  if (Heibei_Open == 0) {
    if (Heibei_Index >= Heibei_Plates) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "Heibei_Plates 8");
    }
    Heibei_Open = -1;
    Heibei_Index += 1;
  }
  double a = 0;
  if (Angle == 0) {
    a = (Length / 1000) * (Width / 1000);
  } else if (Angle > 0) {
    const double r1 = Length / 1000;
    const double r2 = Width / 1000;
    a = Div_Checked(std::abs(PI * r1 * r1 - PI * r2 * r2), Div_Checked(360, Angle));
  }
  const auto i = static_cast<std::size_t>(Heibei_Index);
  if (Kind == "ハゼ") {
    Heibei_Haze[i] += a;
  } else if (Kind == "接続口") {
    Heibei_Setu[i] += a;
  }
}

void Heibei_PartTotal() {
  for (int k = 1; k <= Heibei_Plates; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (ハゼM2 == -1) Heibei_Plate(k) += Heibei_Haze[i];
    if (接続口M2 == -1) Heibei_Plate(k) += Heibei_Setu[i];
    Heibei_Plate(k) = Round_Off(Heibei_Plate(k), -2);
  }
}

void Heibei_Entries_Clear() {
  Heibei_Haze = {};
  Heibei_Setu = {};
  Heibei_Index = 0;
  Heibei_Open = 0;
}

void Heibei_Tyokkan(const Size_View& m) {
  const double w = m.W1, h = m.H1, le = Heibei_Le(m);
  switch (Teisyaku_Itadori) {
    case 0:
    case 1: Heibei_Plates_Set({w * le, w * le, h * le, h * le}); break;
    case 2: Heibei_Plates_Set({(w + h) * le, (w + h) * le}); break;
    case 3: Heibei_Plates_Set({(w + 2 * h) * le, w * le}); break;
    case 4: Heibei_Plates_Set({2 * (w + h) * le}); break;
    default: break;
  }
}

void Heibei_Tyokkan_Guru(const Size_View& m, int16_t Mode, double Length) {
  // The end plates are measured by their own length; the sides by the bare duct length.
  const double w = m.W1, h = m.H1, l = m.L1, e = Length / 1000;
  if (Mode == 3) {
    Heibei_Plates_Set({w * l, w * l, h * e});
  } else if (Mode == 4) {
    Heibei_Plates_Set({w * l, w * l, h * e, h * e});
  }
}

void Heibei_Heishiban(const Size_View& m) {
  const double w = m.W1, h = m.H1;
  Heibei_Plate(1) = w * h;
  // The blanked ends of a straight piece are closed with plain plates: only a closing-plate item has its
  // margins counted.
  if (const Plate_Area_Fn area = Family_Rows_Of(Development_Item().shape).plate_area) area(m, Heibei_Plate(1));
}

void Heibei_KiriIta(const Size_View& m, const std::string& Name) {
  if (const Plate_Area_Fn area = Family_Rows_Of(Name).plate_area) area(m, Heibei_Plate(1));
}

void Heibei_5Box(const Size_View& m, int16_t Pattern) {
  const double w = m.W1, h = m.H1, l = m.L1;
  switch (Pattern) {
    case 1:
    case 2: Heibei_Plates_Set({w * l, 2 * (w + l) * h}); break;
    case 3:
    case 4: Heibei_Plates_Set({w * l, (w + l) * h, (w + l) * h}); break;
    case 5: Heibei_Plates_Set({w * (l + 2 * h), l * h, l * h}); break;
    case 6: Heibei_Plates_Set({w * l, l * h, l * h, w * h, w * h}); break;
    default: break;
  }
}

void Heibei_6Box(const Size_View& m, int16_t Pattern) {
  const double w = m.W1, h = m.H1, l = m.L1;
  switch (Pattern) {
    case 1:
    case 2: Heibei_Plates_Set({w * l, w * l, 2 * (w + l) * h}); break;
    case 3:
    case 4: Heibei_Plates_Set({w * l, w * l, (w + l) * h, (w + l) * h}); break;
    case 5: Heibei_Plates_Set({w * l, w * l, l * h, l * h, w * h, w * h}); break;
    default: break;
  }
}

void Heibei_BL5Box(const Size_View& m, int16_t Pattern) {
  const double w = m.W1, h = m.H1, l = m.L1;
  switch (Pattern) {
    case 1:
    case 2: Heibei_Plates_Set({w * (l + 2 * h), l * h, l * h}); break;
    case 3: Heibei_Plates_Set({l * (w + 2 * h), w * h, w * h}); break;
    case 4:
    case 5: Heibei_Plates_Set({w * l, w * h, w * h, l * h, l * h}); break;
    default: break;
  }
}

void Heibei_HBoxT(const Size_View& m, int16_t Mode) {
  const double w = m.W1, h = m.H1, l = m.L1;
  // The end plate is the base-and-stem rectangle less the two rectangles above the shoulders: each shoulder's
  // width (slot 33 start side, slot 31 far side) times the stem's rise over it (slot 9, slot 8). Taking the stem
  // width (slot 32) for the start-side shoulder would under-order the sheet whenever the two differ.
  const double face = w * l - m[8] * m[31] - m[9] * m[33];
  Heibei_Plates_Set({face, face});
  if (Mode == 1) {
    Heibei_Plate(3) = 2 * (w + l) * h;
  } else if (Mode == 2) {
    Heibei_Plate(3) = (m[8] + m[31] + m[32] + m[9] + m[33]) * h;
    Heibei_Plate(4) = (m[28] + m[29] + l) * h;
  }
}

void Heibei_KoubaiTankan(const Size_View& m) {
  const double w = m.W1, le = Heibei_Le(m);
  Heibei_Plates_Set({Sqrt_Checked(w * w + m[40] * m[40]) * le, w * le, m.H1 * le, m.H2 * le});
}

namespace {

// The item developed as the registration develops it, as the development button does: the first box
// division, and each end blanked or not with its joint. What stopped the run is left in Tenkai_Error_Text
// and Tenkai_Error_Id.
void Registration_Run(const Item& item) {
  if (&item != &Development_Item()) Development_Item_Set(item);
  Tenkai_Bun_No = 1;
  Mekura_Ends_Set(item);
  Tenkai_Error_Text.clear();
  Tenkai_Error_Id.reset();
  try {
    int16_t mode = 0;
    Tenkai_Call(mode);
  } catch (const Tenkai_Error& e) {
    Tenkai_Error_Text = e.what();
    Tenkai_Error_Id = e.id();
  }
}

}  // namespace

bool Tenkai_Limit(Tenkai_Msg id) {
  switch (id) {
    case Tenkai_Msg::List_Full:
    case Tenkai_Msg::Ribs_Max:
    case Tenkai_Msg::Kakudo_Drop_Too_Long:
    case Tenkai_Msg::Kakudo_Drop_Points_Full:
    // The drop elbow's outer edge finds no even count of arc points within its point tables: a straight
    // tens of times its arc leaves the arc less than two pitches.
    case Tenkai_Msg::Drop_Arc_Division:
    case Tenkai_Msg::Side_Edges_Max:
    case Tenkai_Msg::Marking_Plate_Beyond:
      return true;
    default:
      return false;
  }
}

std::string Tenkai_Not_Laid_Item(const Item& item) {
  // The run is the registration's own; what the development button's division was is its own again after.
  const int16_t division = Tenkai_Bun_No;
  Registration_Run(item);
  Tenkai_Bun_No = division;
  if (!Tenkai_Error_Id || !Tenkai_Limit(*Tenkai_Error_Id)) return {};
  return Tenkai_Error_Text;
}

void Heibei_Calc_Item(const Item& item) {
  Plasma_Heibei = 0;
  Plasma_Heibei_NG = 0;
  Registration_Run(item);
  if (!Tenkai_Error_Text.empty()) {
    // The run stored no part of the item: the registration goes on, without a plasma area, and the user
    // learns why the item has none.
    Plasma_Heibei_NG = -1;
    Msg_Text1 = Tenkai_Error_Text;
    Msg_Show(101);
    return;
  }
  const int parts = std::min<int>(Part_Count[0], Tenkai_Part_Slots - 1);
  double total = 0;
  for (int p = 1; p <= parts; ++p) {
    for (int k = 1; k <= Heibei_Plates; ++k)
      total += Item_Kind[static_cast<std::size_t>(p)][8 + static_cast<std::size_t>(k)];
  }
  Plasma_Heibei = total;
}

void Reset_Tenkai_Heibei_State() {
  Heibei_Entries_Clear();
}

}  // namespace mrx6
