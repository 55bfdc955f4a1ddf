// The input check of the plain rectangular elbow ｴﾙﾎﾞ, and the minimum-radius warning the elbow checks
// share.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// One pass of the ｴﾙﾎﾞ check (run by the dispatcher for "ｴﾙﾎﾞ").
void NumSet_Erubo();

// Warns ("Ｒ最低値") when the radius box is the box just entered and the radius is neither 0 nor at
// least the job's minimum R_Min. The value is accepted either way.
void R_Min_Check(const int16_t& box, const double& value);

// The joint text of end k + 1 as the entry form keeps it, empty when the end has none.
const std::string& Setu_Name(int k);

}  // namespace mrx6
