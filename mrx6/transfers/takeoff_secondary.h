// The take-off rows of the round items and secondary materials: one 拾い転送_Base row per item of
// 拾い転送_副資材 that the conversion of its shape transfers, numbered on from the square rows, with its
// take-off name, sizes, computed quantity, steel weight, angle-frame weights, area and display flags.
#pragma once
#include <string>

#include "platform/db/value.h"

namespace mrx6 {

// Appends the rows of the round and secondary items of the chosen jobs after the square ones. A row
// that cannot be made is a Takeoff_Build_Error naming the item, the rows before it saved.
void Make_List_Fukusizai();

// The lookups of one item (a row they need that is missing is a Takeoff_Build_Error saying which):
// the take-off name and the length of a flexible duct;
void フレキ変換_M(double item, std::string& name, double& length);
// the canvas's take-off name, which may be empty;
db::Value キャンバス変換_M(double item);
// the weight stored with a flange-type item, which may be empty;
db::Value 重量変換_M(double item);
// the angle-frame weight of a wire mesh: the frame weight × pieces for 工法ID 2, else 0;
double FG重量計算_金網_M(double item);
// the angle-frame weight of a canvas given to each end by its joint: FG (joints 2, 5, 9) or mating
// flange (joint 3), 0 for every other joint.
void FG重量計算_キャンバス_M(double item, double& fg1, double& fg2, double& mate1, double& mate2);

void Reset_Takeoff_Secondary_State();

}  // namespace mrx6
