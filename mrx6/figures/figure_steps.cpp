/*
 * Holds the steps the shape sketches share: finding and reading a size's box, setting the scale,
 * handing sizes back, and showing the sheet area. The box readers switch on Print_Mode, taking
 * stored values on a sheet and box texts on the entry form. The area functions first ask
 * Area_Follows_Sketch; when it says no they leave Item_Area and the label alone, otherwise they
 * write Item_Area before showing it.
 */
#include "mrx6/figures/figure_steps.h"

#include <cstddef>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/figures/figure_outputs.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// The symbol indexes Size_Map unchecked, so it must lie within the table. The box that comes back
// may still be one the shape lacks, which the two readers below test before using it.
int16_t Size_Box(int symbol) { return Size_Map[static_cast<std::size_t>(symbol)]; }

namespace {
// Also keeps Size_Box_Number from indexing Size_Value outside 0 to Size_Last.
bool Printed_Box(int16_t box) { return box >= 0 && box <= Size_Last && box != Spare_Box; }
}  // namespace

bool Size_Box_Filled(int symbol) {
  const int16_t box = Size_Box(symbol);
  if (Print_Mode == vb::Text_True) return Printed_Box(box);
  // Exists has to come first: it stops the lookup of a box that is not there.
  return Input_F->Size.Exists(box) && !Input_F->Size[static_cast<std::size_t>(box)].Text.get().empty();
}

double Size_Box_Number(int symbol) {
  const int16_t box = Size_Box(symbol);
  if (Print_Mode == vb::Text_True) return Printed_Box(box) ? Size_Value[static_cast<std::size_t>(box)] : 0;
  return Input_F->Size.Exists(box) ? vb::Val(Input_F->Size[static_cast<std::size_t>(box)].Text.get()) : 0;
}

float Scale_Base_Of(std::initializer_list<double> sizes) {
  float base = 0;
  // Starting from 0, an empty list or one of negative sizes gives 0; {300, 450.5, 200} gives
  // 450.5.
  for (double size : sizes)
    if (static_cast<float>(size) > base) base = static_cast<float>(size);
  return base;
}

void Figure_Start(float scale_base) {
  Scale_BaseSize = scale_base;
  if (Kaikou_Mode != vb::Text_True && Print_Mode != vb::Text_True) Pic_Clear();
}

Figure_Worked Sizes_Worked(std::span<const int16_t> slots, std::span<const double> values) {
  Figure_Worked worked;
  // Stops at the shorter of the two lists; the array overloads in the header already force equal
  // lengths.
  for (std::size_t i = 0; i < slots.size() && i < values.size(); ++i) worked.Set(slots[i], values[i]);
  return worked;
}

void Print_End_Code(int16_t end, double x, double y, double angle, double distance) {
  // Ends count from 1 and rows from 0, so end 2 reads row 1; an end of 0 would index before the
  // table.
  Print_Text(Print_Setu_Texts[static_cast<std::size_t>(end - 1)][1], x, y, angle, distance);
}

int16_t Division_Joint_Code(std::size_t row) {
  if (row >= Setu_Names.size()) return 0;
  if (Setu_Names[row] == Stored_TFD) return 1;
  if (Setu_Names[row] == Stored_FG) return 2;
  return 0;
}

void Division_Method_Of_End1() {
  if (Setu_Names.empty()) return;
  if (Setu_Names[0] == Stored_TFD || Setu_Names[0] == Stored_Op_TFD) Bunkatu_Kouhou[0] = 1;
  else if (Setu_Names[0] == Stored_FG) Bunkatu_Kouhou[0] = 2;
}

bool Yoko_Hokyo_Wanted() { return Job_Hokyo_Yoko == -1 && Yoko_Hokyo[0] == -1 && Yoko_Hokyo_Need == -1; }

bool Tate_Hokyo_Wanted() { return Job_Hokyo_Tate[0] == -1 && Tate_Hokyo == -1; }

namespace {

float Area_With_Coefficient(double area, int16_t coefficient) {
  // The area is rounded to a Single before the multiplication and the product once more, so
  // dropping either cast can change the last digits. No_Area_Coefficient, being negative, returns
  // the area unscaled.
  const float kept = static_cast<float>(area);
  if (coefficient < 0 || static_cast<std::size_t>(coefficient) >= Heibei_Keisu.size()) return kept;
  return static_cast<float>(static_cast<double>(kept) * Heibei_Keisu[static_cast<std::size_t>(coefficient)]);
}

}  // namespace

bool Area_Follows_Sketch() { return Option_Changed == -1 || Size_Entered == -1 || Figure_Ready == -1; }

bool Show_Figure_Area(double area, int16_t coefficient) {
  if (!Area_Follows_Sketch()) return false;
  Item_Area = Area_With_Coefficient(area, coefficient);
  Show_Area(Item_Area);
  return true;
}

bool Show_Figure_Area(double area, const Area_End_Faces& ends, int16_t coefficient) {
  if (!Area_Follows_Sketch()) return false;
  Input_F_Form& f = *Input_F;
  float total = Area_With_Coefficient(area, coefficient);
  // Faces are in millimetres, hence the division by 1000000 below: a face of 600 by 400 adds 0.24.
  const double W[2] = {ends.W1, ends.W2}, H[2] = {ends.H1, ends.H2};
  // W and H hold two ends, so a larger Setu_Count is cut to 2.
  const int16_t count = Setu_Count < 2 ? Setu_Count : int16_t{2};
  for (int16_t i = 0; i < count; ++i)
    if (f.CK_Mekura[i].Visible && f.CK_Mekura[i].Value == vb::vbChecked)
      total = static_cast<float>(total + W[i] * H[i] / 1000000);
  if (Guru_Flag == -1)
    for (int16_t i = 0; i < count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i)
      if (Setu_Names[static_cast<std::size_t>(i)] == Stored_Close) total = static_cast<float>(total + W[i] * H[i] / 1000000);
  Item_Area = total;
  Show_Area(Item_Area);
  return true;
}

}  // namespace mrx6
