// The input check of the lined (silencer) elbows 消音ｴﾙﾎﾞ内Ｒ, 消音ｴﾙﾎﾞ内角 and 消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ.
#pragma once
#include <string_view>

namespace mrx6 {

void NumSet_SirentE();

// The angle size of a steel-size text: the whole number its last two characters make, 0 when they
// make none.
int Angle_Size_Of(std::string_view steel_size);

}  // namespace mrx6
