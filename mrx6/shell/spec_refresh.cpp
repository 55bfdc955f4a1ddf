#include "mrx6/shell/spec_refresh.h"

#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

int16_t Haze_NG = 0;
double TyokuSun_W1 = 0, TyokuSun_W2 = 0, TyokuSun_W3 = 0, TyokuSun_W4 = 0;
std::function<void(const Item&)> Kei_Classify;
std::function<void(const Item&)> Kei_Classify_Ends;

void Siyo_Refresh(const Item_Size& sizes) {
  Haze_NG = 0;
  if (Input_Form_Name == "Input_F")
    Siyo_Apply_Input(sizes);
  else if (Input_Form_Name == "InputMF_F")
    Siyo_Apply_MF();
  else if (Input_Form_Name == "Input_Blk_K_F")
    Siyo_Apply_Blk();
  if (Input_Form_Name.empty() || Input_Form_Name == "Input_F") {
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
    Classify_Entry_Item();
  }
}

Item_Size& Target_Form_Sizes(std::string_view who) {
  if (!Target_Form) throw vb::RuntimeError(std::string(who) + ": no target form");
  Item_Size* sizes = Sizes_Of_Form(*Target_Form);
  if (sizes == nullptr)
    throw vb::RuntimeError(std::string(who) + ": the form " + Target_Form->Name + " holds no size block");
  return *sizes;
}

void Input_Size_Read() {
  Item_Size& sizes = Target_Form_Sizes("Input_Size_Read");
  for (int k = 0; k <= 38; ++k) {
    const int16_t box = Size_Map[static_cast<std::size_t>(k)];
    sizes[static_cast<std::size_t>(k)] = vb::Val(Target_Form->ControlAs<vb::TextBox>("Size", box).Text);
  }
}

double Hokyo_RefLen = 0;
double Yoko_Hokyo_Len = 0;

void Reset_Spec_Refresh_State() {
  Hokyo_RefLen = 0;
  Yoko_Hokyo_Len = 0;
  Haze_NG = 0;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
  Kei_Classify = nullptr;
  Kei_Classify_Ends = nullptr;
}

}  // namespace mrx6
