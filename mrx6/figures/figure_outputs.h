// What the elbow figures leave for registration, the job-specification refresh, the reports and the
// development beyond the pass state of the checks (pass_state.h, included here), and the few entry-form,
// job-specification and report values they read that have no home yet. The figures write the first
// block; the second belongs to the entry form, the job-specification refresh and the report run, and
// stands here until those modules take it over.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_state.h"

namespace mrx6 {

// ---- Written by the figures.
// The two governing sizes for the job's vertical-reinforcement rule, and how many are set.
extern std::array<double, 4> Tate_Hokyo_Sizes;
extern int16_t Tate_Hokyo_SizeCount;
// The item's sheet area in square metres.
extern float Item_Area;
// A copy of the division-joint count taken after the list is filled.
extern int16_t DivJoint_Count2;
// The length of each division line of the current figure, in drawing order.
extern std::vector<double> Div_Lengths;
// The text of the outer-length label LB_SotoR of the entry form.
extern std::string SotoR_Text;

// ---- Read by the figures, owned by the entry form, the job-specification refresh and the reports.
extern std::array<int16_t, 2> Tate_Hokyo_Num;  // vertical reinforcements by width and by height (0-2)
extern int16_t YokoHo_Required;               // -1 when the job's 仕様 asks for 横補強
extern std::string Kaikou_Mode;               // "True" while the opening form draws the figure
extern std::array<std::string, 4> Print_Tenchi_Texts;  // printed top/bottom text per end

void Reset_Figure_Outputs_State();

}  // namespace mrx6
