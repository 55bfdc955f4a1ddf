#include "mrx6/figures/figure_outputs.h"

#include "platform/text/vb_string.h"

namespace mrx6 {

std::array<double, 4> Tate_Hokyo_Sizes{};
int16_t Tate_Hokyo_SizeCount = 0;
float Item_Area = 0;
int16_t DivJoint_Count2 = 0;
std::vector<double> Div_Lengths;
std::string SotoR_Text;

std::array<int16_t, 2> Tate_Hokyo_Num{};
int16_t YokoHo_Required = 0;
std::string Kaikou_Mode = vb::Text_False;
std::array<std::string, 4> Print_Tenchi_Texts{};

void Reset_Figure_Outputs_State() {
  Leg_MaxSize = {};
  Tate_Hokyo_Sizes = {};
  Tate_Hokyo_SizeCount = 0;
  Item_Area = 0;
  DivJoint_Count2 = 0;
  Div_Lengths.clear();
  SotoR_Text.clear();
  Tate_Hokyo_Num = {};
  YokoHo_Required = 0;
  Figure_Ready = 0;
  Kaikou_Mode = vb::Text_False;
  Print_Tenchi_Texts = {};
}

}  // namespace mrx6
