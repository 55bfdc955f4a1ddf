#include "mrx6/development/core/seam_allowances.h"

#include <cstddef>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

double Toridasi_HazeSiro_T = 0, Toridasi_HazeSiro_Y = 0;
int16_t Maru_SetuCut = 0;

namespace {

// The seam rows of the current shape in its family's descriptor.
const Family_Shape& Seam_Rows() { return Family_Rows_Of(Development_Item().shape); }

// One side (1 S, 2 W) of a seam class's row for the item; 0 outside the table.
double Seam_Cell(int m, int k, int side, int t) {
  if (m < 0 || static_cast<std::size_t>(m) >= HazeSiro_Table.size()) return 0;
  if (k < 0 || static_cast<std::size_t>(k) >= HazeSiro_Table[0].size() || t < 0 || t > 8) return 0;
  return HazeSiro_Table[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)][static_cast<std::size_t>(side)]
                       [static_cast<std::size_t>(t)];
}

double Round_Cell(int side, int row, int t) {
  if (row < 0 || static_cast<std::size_t>(row) >= Maru_HazeSiro[0].size() || t < 0 || t > 8) return 0;
  return Maru_HazeSiro[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)][static_cast<std::size_t>(t)];
}

}  // namespace

int16_t Haze_Kind_No(const std::string& seam) {
  const bool bent = Seam_Rows().bent_seams;
  struct Row {
    std::string_view name;
    int16_t straight, bent;
  };
  const Row rows[] = {{Stored_BP, 1, 2},       {Stored_Pittsburgh, 3, 4}, {Stored_SpotWeld, 5, 5},
                      {Stored_Weld, 6, 6},     {Stored_Seam7, 7, 7},      {Stored_Seam8, 8, 8}};
  for (const Row& r : rows)
    if (seam == r.name) return bent ? r.bent : r.straight;
  return 0;
}

double HazeSiro_Of(int16_t k, int side) { return Seam_Cell(Zai_TenkaiID, k, side, ItaAtsu_Code); }

void HazeSiro_Set_Item() {
  const int m = Zai_TenkaiID;
  const int t = ItaAtsu_Code;
  int16_t k = Haze_Kind_No(Haze_Name);
  HazeSiro_S = Seam_Cell(m, k, 1, t);
  HazeSiro_W = Seam_Cell(m, k, 2, t);
  k = Haze_Kind_No(UchiHaze_Name);
  UchiHazeSiro_S = Seam_Cell(m, k, 1, t);
  UchiHazeSiro_W = Seam_Cell(m, k, 2, t);
  // Box bodies know the button punch, the Pittsburgh seam and spot welding only.
  k = Haze_Kind_No(Haze_Name);
  const int box = k == 1 ? 1 : (k == 3 || k == 4) ? 3 : k == 5 ? 5 : 0;
  BoxHazeSiro_S = Seam_Cell(m, box, 1, t);
  BoxHazeSiro_W = Seam_Cell(m, box, 2, t);
  if (Seam_Rows().duct_seams_on_body) {
    BoxHazeSiro_S = HazeSiro_S;
    BoxHazeSiro_W = HazeSiro_W;
  }
  // Round ducts: rows 2m-1 (joint seam) and 2m (joining seam), then the take-off rows 8+2m-1 (T) and
  // 8+2m (Y) of the single side.
  const int r = m >= 1 && m <= 4 ? 2 * m - 1 : 0;
  HazeSiro_S_Org = Round_Cell(1, r, t);
  HazeSiro_W_Org = Round_Cell(2, r, t);
  UchiHazeSiro_S_Org = Round_Cell(1, r == 0 ? 0 : r + 1, t);
  UchiHazeSiro_W_Org = Round_Cell(2, r == 0 ? 0 : r + 1, t);
  Maru_SetuCut = Maru_Duct.接合部カット;
  const int take_off = m >= 1 && m <= 4 ? 8 + 2 * m - 1 : 0;
  Toridasi_HazeSiro_T = Round_Cell(1, take_off, t);
  Toridasi_HazeSiro_Y = Round_Cell(1, take_off == 0 ? 0 : take_off + 1, t);
  // A shape without a take-off has no take-off seam: the one a branch classified or a load took before
  // this item is not its own, and the round item row stores it.
  const Takeoff_Seam_Fn takeoff = Seam_Rows().takeoff_seam;
  Maru_Haze_TY = takeoff ? takeoff(Toridasi_HazeSiro_T, Toridasi_HazeSiro_Y) : 0;
}

void Reset_Tenkai_Seam_Allowances_State() {
  Toridasi_HazeSiro_T = Toridasi_HazeSiro_Y = 0;
  Maru_SetuCut = 0;
}

void HazeNuki_Lengths(double& UW, double& UOW, double& U, double& UO) {
  HazeNuki_Lengths_Of(Tuma_Set.ハゼ抜きパターン, UW, UOW, U, UO);
}

void HazeNuki_Lengths_Of(int16_t pattern, double& UW, double& UOW, double& U, double& UO) {
  switch (pattern) {
    case 1:
      UW = Tuma_Set.ハゼ抜き長さ_W;
      U = Tuma_Set.ハゼ抜き長さ;
      break;
    case 2:
      UW = Tuma_Set.ハゼ抜き長さ_W;
      UOW = Tuma_Set.ハゼ抜き長さ_重ね回避_W;
      U = Tuma_Set.ハゼ抜き長さ;
      UO = Tuma_Set.ハゼ抜き長さ_重ね回避;
      break;
    default: break;
  }
}

void Tuma_HazeNuki_Lengths(double& UW, double& UOW, double& U, double& UO) {
  Tuma_HazeNuki_Lengths_Of(Tuma_Set.ハゼ抜きパターン, UW, UOW, U, UO);
}

void Tuma_HazeNuki_Lengths_Of(int16_t pattern, double& UW, double& UOW, double& U, double& UO) {
  UW = UOW = U = UO = 0;
  if (TumaHazeSiro_W == 0 || TumaHazeSiro_S == 0) return;
  HazeNuki_Lengths_Of(pattern, UW, UOW, U, UO);
}

}  // namespace mrx6
