#include "mrx6/checks/check_options.h"

#include <array>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Division_To_First() {
  auto& form = *Input_F;
  if (form.CB_Bunkatu.ListCount() > 0 && form.CB_Bunkatu.ListIndex != 0) {
    form.CB_Bunkatu.ListIndex = 0;
  } else {
    Bunkatu_Su[0] = 1;
  }
}

int16_t Division_Count(const std::string& word) {
  const std::array<std::string_view, 6> names{Stored_Div_None, Stored_Div2, Stored_Div3,
                                               Stored_Div4,     Stored_Div5, Stored_Div6};
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (word == names[k]) return static_cast<int16_t>(k + 1);
  }
  return 0;
}

void Side_Reinforcement_Taken(Item_Size& sizes) {
  auto& f = *Input_F;
  Yoko_Hokyo[0] = -1;
  if (YokoHo_Enable == -1) {
    f.CB_Yoko_Ho.Visible = true;
    f.LB_Yoko_Ho.Visible = true;
  }
  if (Size_Entered == 0) NumSet_Call(sizes);
}

void Guide_Vanes_Taken(Item_Size& sizes) {
  Guide_Ari = -1;
  if (Size_Entered == 0) NumSet_Call(sizes);
}

void Guide_Vanes_Dropped(Item_Size& sizes) {
  Guide_Ari = 0;
  Guide_Len = 0;
  if (Size_Entered == 0) NumSet_Call(sizes);
}

void Side_Reinforcement_Dropped(Item_Size& sizes) {
  auto& f = *Input_F;
  Yoko_Hokyo[0] = 0;
  Yoko_Hokyo_Su = 0;
  Yoko_Hokyo_List.clear();
  f.CB_Yoko_Ho.Visible = false;
  f.LB_Yoko_Ho.Visible = false;
  if (First_Pass != vb::Text_True && Size_Entered == 0) NumSet_Call(sizes);
}

void Division_Chosen(Item_Size& sizes, const std::function<void()>& reinforcement_off) {
  auto& f = *Input_F;
  const auto text_of = [](const vb::EditControl& c) -> std::string { return c.Text; };
  if (const int16_t n = Division_Count(Stored_Name(f.CB_Bunkatu)); n > 0) Bunkatu_Su[0] = n;
  const int16_t count = Bunkatu_Su[0];
  // Undivided pieces share the bend evenly until the angles are typed.
  const std::string even = vb::CStr(90.0 / (count > 0 ? count : 1));
  f.TB_BunSita[0].Text = even;
  f.TB_BunSita[1].Text = even;
  Div_Angle_List = {vb::Val(text_of(f.TB_BunSita[0])), vb::Val(text_of(f.TB_BunSita[1]))};
  const Division_Options rule = Family_Rows_Of(Shape_Name).division_options;
  if (rule.reinforcement_while_undivided) {
    if (count < 2) {
      f.F_Yoko_Ho.Visible = true;
    } else {
      if (rule.reinforcement_off_when_divided) {
        if (reinforcement_off)
          reinforcement_off();
        else
          Side_Reinforcement_Dropped(sizes);
        // Dropping the reinforcement runs the item's check, which may refuse the division and choose the
        // first entry again: that choice has been taken in full, and this one no longer stands. Carried on,
        // it gave the undivided item the inner joint rows of the refused division, stored with it.
        if (Bunkatu_Su[0] != count) return;
      }
      f.F_Yoko_Ho.Visible = false;
      Yoko_Hokyo[0] = 0;
    }
  }
  // The shape as the reinforcement's option left it: its check may have run again.
  if (Family_Rows_Of(Shape_Name).division_options.angles) {
    const double r2 = Figure_Item(sizes)[Sym::R2];
    if (count < 2 || r2 == 0) {
      f.F_BunSita.Visible = false;
    } else if (r2 > 0) {
      f.F_BunSita.Visible = true;
    }
  }
  if (count > 1) Bunkatu_Kuti_Set(-1, sizes);
  if (count == 1) Bunkatu_Kuti_Set(0, sizes);
  for (int16_t k = 0; k <= 5; ++k) f.L_Num[k].Visible = false;
  Option_Changed = -1;
  NumSet_Call(sizes);
}

}  // namespace mrx6
