// The slope-direction buttons of the sloped shapes: four arrays of arrow buttons ("勾配向き"), the code
// of the pressed button in Koubai_Muki, and the arrow picture of that direction in PBox_Incline.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/entry/input_f_entry.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Arrow picture of each button, by array; the code of a direction is the button's index.
constexpr std::array<std::string_view, 8> kInclineArrows{"矢印＿上",   "矢印＿右上", "矢印＿右", "矢印＿右下",
                                                         "矢印＿下",   "矢印＿左下", "矢印＿左", "矢印＿左上"};
constexpr std::array<std::string_view, 6> kInclineE_Arrows{"矢印＿右上", "矢印＿左下", "矢印＿左上",
                                                           "矢印＿左",   "矢印＿下",   "矢印＿右下"};
constexpr std::array<std::string_view, 6> kInclineER_Arrows{"矢印＿左上", "矢印＿右下", "矢印＿右上",
                                                            "矢印＿右",   "矢印＿下",   "矢印＿左下"};
constexpr std::array<std::string_view, 4> kInclineEkt_Arrows{"矢印＿右上", "矢印＿左上", "矢印＿右", "矢印＿左"};

// The arrow's JPEG, shipped in the bmp/矢印 folder beside the program and used from the home folder's,
// where a shop may put its own. A picture that cannot be found leaves the box empty; the direction is
// taken all the same.
std::string Arrow_File(std::string_view arrow) {
  try {
    return Shipped_File_At_Home(std::filesystem::path("bmp") / "矢印" / (std::string(arrow) + ".jpg")).string();
  } catch (const vb::RuntimeError&) {  // no home folder to find the pictures in
    return {};
  }
}

void Show_Arrow(Input_F_Form& f, std::string_view arrow) { f.Img_Incline.Picture = Arrow_File(arrow); }

template <std::size_t N>
void Arrows_On(vb::ControlArray<vb::CommandButton>& buttons, const std::array<std::string_view, N>& arrows) {
  for (std::size_t k = 0; k < N; ++k) buttons[static_cast<int16_t>(k)].Picture = Arrow_File(arrows[k]);
}

using Highlight = void (Input_F_Entry::*)(int16_t);

template <std::size_t N>
void Press(Input_F_Entry& f, Highlight highlight, const std::array<std::string_view, N>& arrows, int16_t Index) {
  // An index with no button in the array names no direction: nothing changes.
  if (Index < 0 || static_cast<std::size_t>(Index) >= N) return;
  Koubai_Muki = Index;
  Show_Arrow(f, arrows[static_cast<std::size_t>(Index)]);
  // A shape button's own pass and the direction option run the check themselves.
  if (First_Pass != vb::Text_True && f.Incline_Lock == 0) NumSet_Call(f.Sizes());
  (f.*highlight)(Index);
}

}  // namespace

void Input_F_Entry::Slope_Arrows_On_Buttons() {
  Arrows_On(CB_Incline, kInclineArrows);
  Arrows_On(CB_Incline_E, kInclineE_Arrows);
  Arrows_On(CB_Incline_ER, kInclineER_Arrows);
  Arrows_On(CB_Incline_Ekt, kInclineEkt_Arrows);
}

void Input_F_Entry::CB_Incline_Click(int16_t Index) {
  Press(*this, &Input_F_Entry::Select_Button_Inc1, kInclineArrows, Index);
}
void Input_F_Entry::CB_Incline_E_Click(int16_t Index) {
  Press(*this, &Input_F_Entry::Select_Button_Inc2, kInclineE_Arrows, Index);
}
void Input_F_Entry::CB_Incline_ER_Click(int16_t Index) {
  Press(*this, &Input_F_Entry::Select_Button_Inc3, kInclineER_Arrows, Index);
}
void Input_F_Entry::CB_Incline_Ekt_Click(int16_t Index) {
  Press(*this, &Input_F_Entry::Select_Button_Inc4, kInclineEkt_Arrows, Index);
}

}  // namespace mrx6
