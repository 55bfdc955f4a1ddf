#include "mrx6/development/core/size_remap.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

namespace remap {

double Top_Offset(int i) { return Tenchi_Top[static_cast<std::size_t>(i)]; }
double Bottom_Offset(int i) { return Tenchi_Bottom[static_cast<std::size_t>(i)]; }
int Remap_Part() { return Part_Count[1]; }

void Turn_End_For_End() {
  using namespace Sym;
  Take({{W1, W2}, {H1, H2}, {W2, W1}, {H2, H1}, {F1, F2}, {F2, F1}});
}

void Offsets_Turned() { Offsets(-Top_Offset(0), -Bottom_Offset(0)); }

}  // namespace remap

void Tenkai_Size_Remap() {
  if (const Size_Remap_Fn remap = Family_Rows_Of(Shape_Name).size_remap) remap();
}

}  // namespace mrx6
