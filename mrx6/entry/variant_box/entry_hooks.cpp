#include "mrx6/entry/variant_box/entry_hooks.h"

#include <array>
#include <cstddef>

#include "mrx6/common/figure_state.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"

namespace mrx6 {

namespace {

constexpr vb::Color Common_Face_Colour = vb::RGB(255, 255, 0);    // yellow: 共板 face
constexpr vb::Color Inner_Common_Face_Colour = vb::RGB(255, 128, 255);  // pink: 内共 face

// The face frames of 内共板面指定 and their eight buttons from the stored face flags (R1-R4 the left
// faces, R5-R8 the right ones): a flagged face is an inner common plate (内共, pink), any other a common
// plate (共板, yellow). Left buttons read 天, 地, 左, 右; right buttons 天, 地, 右, 左.
void Inner_Common_Face_Buttons(const Recalc_Item& item) {
  Input_F_Form& f = item.form;
  const std::array<double, 70>& s = item.sizes;
  f.F_L_UchitomoMen.Visible = true;
  f.F_L_UchitomoMen.Top = 1620;
  f.F_L_UchitomoMen.Left = 4200;
  f.F_R_UchitomoMen.Visible = true;
  f.F_R_UchitomoMen.Top = 1620;
  f.F_R_UchitomoMen.Left = 9300;
  static constexpr std::size_t Right_Word[] = {0, 1, 3, 2};
  auto set = [](vb::CommandButton& b, double flag, std::size_t word) {
    const bool inner = flag != 0;
    b.BackColor = inner ? Inner_Common_Face_Colour : Common_Face_Colour;
    b.Caption = inner ? UchiTomo_Men_Names[word] : Tomo_Men_Names[word];
  };
  for (int16_t i = 0; i <= 3; ++i) {
    set(f.CB_L_SelectMen[i], s[static_cast<std::size_t>(Sym::R1 + i)], static_cast<std::size_t>(i));
    set(f.CB_R_SelectMen[i], s[static_cast<std::size_t>(Sym::R5 + i)], Right_Word[i]);
  }
}

constexpr Entry_Shape_Hooks kVariant_Box_Entry_Shapes[] = {
    {.name = "内共板面指定", .hooks = {.after_redraw = &Inner_Common_Face_Buttons}},
};

}  // namespace

Entry_Family_Hooks Variant_Box_Entry_Hooks() { return {.stem = "variant_box", .shapes = kVariant_Box_Entry_Shapes}; }

}  // namespace mrx6
