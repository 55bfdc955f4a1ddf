// The input check of the hoods (ﾌｰﾄﾞ箱形, ﾌｰﾄﾞ山形).
#pragma once

namespace mrx6 {

// Registers the checks of ﾌｰﾄﾞ箱形, ﾌｰﾄﾞ山形 under their routing names. The family's installer in the
// development calls it, and a test below the development calls it for the family it drives.
void Register_Hood_Checks();

}  // namespace mrx6
