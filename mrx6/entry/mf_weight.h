// The steel weight of one flange-type item (flanges, brackets, stops, W angles, stands, duct legs) of the
// secondary-material form, from its typed sizes, its angle size and the job's plate weight: the form shows
// it beside the sketch, the registration stores it with the item.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// The 補強鋼材ｻｲｽﾞID of the angle size chosen on InputMF_F, 0 when that combo is empty; set by FG_Kg.
extern int16_t FG_AngleSize_ID;

// Kilograms of steel of one item of the kind, the sizes read from InputMF_F's boxes through the slot
// map (W1, H1, W2, L1, L2 in mm), with the width and weight per metre of angle size FG_AngleSize_ID, the
// flange correction FG_Hosei and 鋼板重量 of the first other-settings row; any other kind weighs 0. A
// kind weighed by its angle whose angle size is not chosen or has no row in Spec_補強_ｻｲｽﾞ is an
// Item_Record_Error naming the size: the weight would miss its steel.
double FG_Kg_Calc(const std::string& kind);

// The number in the size box of InputMF_F that holds slot k (Size_Map), 0 for an empty box and for a
// symbol the kind does not use.
double MF_Slot_Value(int k);

void Reset_MF_Weight_State();

}  // namespace mrx6
