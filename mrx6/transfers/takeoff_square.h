// The take-off rows of the square ducts: one 拾い転送_Base row per item of 拾い転送_クエリー that the
// conversion of its shape transfers, with its areas, weights, joint-method class, seam, lining, rib, sizes
// and display flags, and one 拾い転送_共板FG row per 共板FG end.
#pragma once
#include <string>
#include <string_view>

namespace mrx6 {

// Appends the rows of the square ducts of the chosen jobs; Hiroi_RowNo starts again at 1. A row that
// cannot be made is a Takeoff_Build_Error naming the item, the rows before it saved.
void Make_List_Purazuma();

// The weight and material of the item's reinforcement rows whose kind has the transfer name: the sum of
// their weights and the material of the first group (by item, name and material). Without such a row
// kg is 0 and material keeps what the caller put in it.
void HokyoKg_M(double item, double& kg, std::string& material, std::string_view transfer_name);
// The same for the rows of reinforcement kind 1.
void FGKg_M(double item, double& kg, std::string& material);
// The number of opening rows of the item, 0 without any.
double 開口数_M(double item);

}  // namespace mrx6
