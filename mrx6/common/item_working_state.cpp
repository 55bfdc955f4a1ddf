/*
 * Keeps the item's working values in one record and exposes its fields under separate names, so a
 * write through a name changes the record itself.
 */
#include "mrx6/common/item_working_state.h"

#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

Item_Working_State Item_Work;

}  // namespace

// These references bind once, at start-up, to fields of the record defined above them.
std::array<std::string, 4>& Tenchi_Names = Item_Work.tenchi_names;
std::array<double, 4>& Tenchi_Values = Item_Work.tenchi_values;
std::array<double, 4>& Tenchi_Top = Item_Work.tenchi_top;
std::array<double, 4>& Tenchi_Bottom = Item_Work.tenchi_bottom;
std::array<int16_t, 3>& Bunkatu_Kouhou = Item_Work.division_joints;
std::array<std::string, 3>& Hokyo_Sizes = Item_Work.division_steel;
std::array<int16_t, 2>& Yoko_Hokyo_Siyo = Item_Work.spec_reinforcement;
std::string& Yoko_Hokyo_Kind = Item_Work.reinforcement_kind;
std::array<bool, 4>& Kuti_Steel_Loaded = Item_Work.loaded_steel;
double& Tate_Hokyo_Loaded_Len = Item_Work.loaded_tate_length;
std::string& Angle_Zai = Item_Work.block_angle_material;

void Item_Work_New() {
  // Assigns into the existing record instead of replacing the object, so the references stay bound
  // and show the fresh values.
  Item_Work = Item_Working_State{};
  // No run of the new item has split its end plates yet.
  Tenkai_TumaIta_Split = 0;
}

void Reset_Item_Working_State() { Item_Work_New(); }

}  // namespace mrx6
