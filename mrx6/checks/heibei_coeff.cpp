/*
 * Turns a shape and its plate thicknesses into one sheet-area factor per leg. Shape_KindCode gets
 * each leg's row from Heibei_Family and its column from Heibei_Column, then copies that cell of
 * Siyo_Heibei_Ary into the shared Heibei_Keisu. Shape_Name, the combos and the pass state must be
 * set before it runs.
 */
#include "mrx6/checks/heibei_coeff.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

std::array<float, 3> Heibei_Keisu{1, 1, 1};

std::array<int, 3> Heibei_Family(std::string_view shape_name) {
  // The legs' rows are the shape's descriptor row; a shape no family holds takes the straight ducts' row.
  const Family_Shape* row = Family_Shape_Of(shape_name);
  if (!row) return {0, 0, 0};
  return {row->area_coefficient[0], row->area_coefficient[1], row->area_coefficient[2]};
}

// The text must match exactly: "1" or an empty text falls to column 5, not to the column of "1.0".
int Heibei_Column(std::string_view text) {
  if (text == "0" || text == "0.5") return 0;
  if (text == "0.6") return 1;
  if (text == "0.8") return 2;
  if (text == "1.0") return 3;
  if (text == "1.2") return 4;
  return 5;
}

int Heibei_Column(double thickness) {
  if (thickness == 0 || thickness == 0.5) return 0;
  if (thickness == 0.6) return 1;
  if (thickness == 0.8) return 2;
  if (thickness == 1.0) return 3;
  if (thickness == 1.2) return 4;
  return 5;
}

void Shape_KindCode() {
  // Without this reset, a leg that finds no thickness below would keep the previous item's factor.
  Heibei_Keisu = {1, 1, 1};
  const std::array<int, 3> family = Heibei_Family(Shape_Name);
  auto& form = *Input_F;
  for (int16_t i = 0; i < 3; ++i) {
    const auto& row = Siyo_Heibei_Ary[static_cast<std::size_t>(family[static_cast<std::size_t>(i)]) + 1];
    int column = -1;
    // A visible combo wins even on a completing pass; family 1 with "0.8" reads row 2, column 2.
    if (form.CB_Tepp_Size[i].Visible) {
      column = Heibei_Column(std::string(form.CB_Tepp_Size[i].Text));
    } else if (Size_Entered == -1) {
      column = Heibei_Column(Buzai_Thickness);
    }
    if (column >= 0) {
      Heibei_Keisu[static_cast<std::size_t>(i)] = static_cast<float>(row.係数[static_cast<std::size_t>(column)]);
    }
  }
}

void Reset_Heibei_State() { Heibei_Keisu = {1, 1, 1}; }

}  // namespace mrx6
