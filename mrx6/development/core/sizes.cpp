#include "mrx6/development/core/sizes.h"

#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int16_t Sizes_True = -1;

// The shapes whose development reads remapped sizes even in a run that did not ask for the remap.
bool Remapped_Always(const std::string& shape) {
  const Family_Shape* row = Family_Shape_Of(shape);
  return row != nullptr && row->remap_always;
}

void Report_Sizes(std::array<double, 70>& block) {
  const Family_Shape* row = Family_Shape_Of(Development_Item().shape);
  const Size_View s(block);
  const Part_Report_Sizes sizes =
      row != nullptr && row->size_report != nullptr ? row->size_report(s) : Part_Report_Sizes{s.W1, s.W2, s.H1, s.H2};
  Report_Now.W1 = sizes.W1;
  Report_Now.W2 = sizes.W2;
  Report_Now.H1 = sizes.H1;
  Report_Now.H2 = sizes.H2;
}

void Unit_Copies(const std::array<double, 70>& block, Size_Copies& copies) {
  const auto slot = [&block](int k) { return block[static_cast<std::size_t>(k)]; };
  std::array<double, 70>& cm = copies.CM_Block;
  std::array<double, 70>& m = copies.M_Block;
  for (int k : {0, 1, 2, 3, 4, 5, 12, 13, 16}) cm[static_cast<std::size_t>(k)] = slot(k) / 10;
  // A diameter the marking reads as entered.
  const Family_Shape* row = Family_Shape_Of(Development_Item().shape);
  if (row != nullptr && row->r1_as_entered) cm[16] = slot(16);

  const auto metres = [&slot, &m](int from, int to) {
    for (int k = from; k <= to; ++k) m[static_cast<std::size_t>(k)] = slot(k) / 1000;
  };
  const auto as_is = [&slot, &m](int from, int to) {
    for (int k = from; k <= to; ++k) m[static_cast<std::size_t>(k)] = slot(k);
  };
  metres(0, 25);
  metres(28, 37);
  metres(40, 40);
  metres(49, 51);
  as_is(38, 38);  // angles and counts are not lengths
  as_is(41, 48);
}

}  // namespace

void Tenkai_Size_Set(const Item& item, std::array<double, 70>& block, Size_Copies& copies) {
  block = item.sizes;
  block[Size_Slot::Tenchi_Top] = Tenchi_Top[0];
  block[Size_Slot::Tenchi_Bottom] = Tenchi_Bottom[0];
  if (Part_Count[0] > 1) Remap_Flag = Sizes_True;
  if (Remap_Flag == Sizes_True) Tenkai_Size_Remap(item.sizes, block);
  // These shapes are remapped again even when the run's remap already ran (the straight family then
  // takes the flange margins off twice, as the developments of those shapes expect).
  if (Remapped_Always(Tenkai_Shape)) Tenkai_Size_Remap(item.sizes, block);
  Report_Sizes(block);
  // The marking and the sheet area count the sizes as remapped, before any correction.
  Unit_Copies(block, copies);
  Tenkai_Size_Hosei(block);
}

void Tenkai_Size_Set(const Item& item, std::array<double, 70>& block) {
  Size_Copies dropped;
  Tenkai_Size_Set(item, block, dropped);
}

void Setu_Info_Get(const Item& item) {
  for (int16_t end = 1; end <= 4; ++end) {
    const Item_End& e = item.ends[static_cast<std::size_t>(end - 1)];
    Tenkai_Setu_Names[static_cast<std::size_t>(end)] = e.joint;
  }
  Rib_Ari = item.rib == "無" || item.rib == "Nothing" ? 0 : Sizes_True;
  Item_Suryo = item.quantity;
  for (int16_t i = 0; i <= 2; ++i)
    Tenkai_ItaAtsu[static_cast<std::size_t>(i + 1)] = item.thicknesses[static_cast<std::size_t>(i)];
  Haze_Name = item.seam;
  UchiHaze_Name = item.inner_seam;
}

}  // namespace mrx6
