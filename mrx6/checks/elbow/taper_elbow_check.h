// The input check of the taper elbows 内ﾃｰﾊﾟｰｴﾙﾎﾞ, 外ﾃｰﾊﾟｰｴﾙﾎﾞ, 両ﾃｰﾊﾟｰｴﾙﾎﾞ and the bare ﾃｰﾊﾟｰｴﾙﾎﾞ.
#pragma once

namespace mrx6 {

void NumSet_EruTeper();

}  // namespace mrx6
