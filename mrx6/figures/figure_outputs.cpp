/*
 * Defines the globals that the figures fill and copies one run's summary into lists declared
 * elsewhere. The reset clears only the values defined here, so the published sizes and seam-check
 * values outlast it.
 */
#include "mrx6/figures/figure_outputs.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/check_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

float Item_Area = 0;
int16_t DivJoint_Count2 = 0;
std::vector<double> Div_Lengths;
std::string SotoR_Text;

std::string Kaikou_Mode = vb::Text_False;
std::array<std::string, 4> Print_Tenchi_Texts{};

void Publish_Figure_Outputs(const Figure_Outputs& out) {
  MaxSize_List = {out.Max_Size, 0, 0};
  Leg_MaxSize = {out.Leg_Max[0], out.Leg_Max[1], 0, 0};
  if (out.Haze_Len) Haze_CheckLen = *out.Haze_Len;
  if (out.Haze_Kind) Haze_CheckLenKind = *out.Haze_Kind;
  if (out.Outer_Length) {
    // Grown only when empty, so element 0 exists and any further lengths are kept.
    if (Item_Length.empty()) Item_Length.resize(1);
    Item_Length[0] = *out.Outer_Length;
  }
}

void Publish_Tate_Hokyo_Sizes(double width, double height) {
  TateHo_Count = 2;
  TateHo_Len = {width, height};
}

void Reset_Figure_Outputs_State() {
  Item_Area = 0;
  DivJoint_Count2 = 0;
  Div_Lengths.clear();
  SotoR_Text.clear();
  Kaikou_Mode = vb::Text_False;
  Print_Tenchi_Texts = {};
}

}  // namespace mrx6
