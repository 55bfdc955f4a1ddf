// The joint methods each connection end of Input_F offers, by shape. The joint-method combos
// CB_Kuti(0), (3), (6), (9) hold them in a fixed order, because the presets select an end's
// method by its position in that list and the CAD-link import looks the imported text up in it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The joint methods of an end's list (its descriptor row's), in the list's order: the entry form and the
// CAD link's change form offer the same.
std::vector<std::string> Joint_Methods_Of(const Joint_Method_List& list);

// Sorts Shape_Name into its shape group and replaces the lists of the four joint-method combos by the
// group's lists, for the first Setu_Count ends; each filled end's default joint goes to Setu_Names.
// A shape of no group leaves the combos and Setu_Names as they are.
void Kuti_Group_Set();
// Whether Shape_Name has lists by end, which Kuti_Group_Set puts in place of whatever the four joint-method
// combos hold.
bool Kuti_Group_Lists();
// Adds ﾒｯﾂ, ﾐﾐ付共板, ﾊｾﾞ抜き and 差込S / 差込W to the four joint-method combos as their contents and
// the shape allow, whatever Setu_Count is.
void Kuti_Extra_Set();
// Fills the joint-method combo CB_Kuti(Off) with the shape's first list (the straight, short-pipe and
// hopper shapes), sets Setu_Names(K) to 共板 and counts K up; any other shape changes nothing.
void Kuti_List_Set(int16_t Off, int16_t& K);

}  // namespace mrx6
