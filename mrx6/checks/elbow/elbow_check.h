// The input check of the plain rectangular elbow ｴﾙﾎﾞ.
#pragma once

namespace mrx6 {

// One pass of the ｴﾙﾎﾞ check (run by the dispatcher for "ｴﾙﾎﾞ").
void NumSet_Erubo();

}  // namespace mrx6
