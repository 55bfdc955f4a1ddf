// What a sketch leaves for registration, the job-specification refresh, the reports and the
// development: the largest sizes, the seam-check length and the developed length of one run
// (Publish_Figure_Outputs), and the values the figures write beside them. Below them, two values the
// figures read whose writers, the opening entry and the report run, are not built yet; the figures are
// their only readers, so they live here.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mrx6 {

// The summary of one run of a sketch, worked out from its sizes before it is published.
struct Figure_Outputs {
  double Max_Size = 0;               // the largest side of the item: MaxSize_List element 0
  std::array<double, 2> Leg_Max{};   // per leg the governing side: Leg_MaxSize elements 0 and 1
  std::optional<int32_t> Haze_Len;   // the seam-check length, when the inner wall gives one
  std::optional<int16_t> Haze_Kind;  // its kind, when the sketch sets one
  std::optional<double> Outer_Length;  // the developed outer length: Item_Length element 0

  // The inner developed length: the seam rule's length of kind 1.
  void Inner_Length(int32_t length) {
    Haze_Len = length;
    Haze_Kind = Inner_Length_Kind;
  }
  static constexpr int16_t Inner_Length_Kind = 1;
};

// Writes the summary where the rest of the system reads it: the largest-size lists are rebuilt, the
// seam-check values and the developed length are written only when the sketch gives them (otherwise
// they stay as the dispatcher set them).
void Publish_Figure_Outputs(const Figure_Outputs& out);
// The two panels of the job's vertical-reinforcement rule, the width faces and the height faces, with
// their governing sizes: TateHo_Count and TateHo_Len, which the job-spec check sizes the bars by.
void Publish_Tate_Hokyo_Sizes(double width, double height);

// ---- Written by the figures.
// The item's sheet area in square metres.
extern float Item_Area;
// A copy of the division-joint count taken after the list is filled.
extern int16_t DivJoint_Count2;
// The length of each division line of the current figure, in drawing order.
extern std::vector<double> Div_Lengths;
// The text of the outer-length label LB_SotoR of the entry form.
extern std::string SotoR_Text;

// ---- Read by the figures: the opening entry sets the first while it draws, the report run the second.
extern std::string Kaikou_Mode;               // "True" while the opening form draws the figure
extern std::array<std::string, 4> Print_Tenchi_Texts;  // printed top/bottom text per end

void Reset_Figure_Outputs_State();

}  // namespace mrx6
