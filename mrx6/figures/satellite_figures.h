// The figures of the BL boxes and the plates, as far as the size block
// goes: each stores the sizes its check hands over into their item-size slots, so that registration and
// the development find them. Their sketches are still to come and will replace these registrations.
#pragma once

namespace mrx6 {

// BL5面ﾎﾞｯｸｽ, BL6面ﾎﾞｯｸｽ, BL6面ﾎﾞｯｸｽ分割; 閉止板FG, 閉止板共板, 切板_角, 切板_丸; the T and cross
// pipes, ｶﾞﾗﾘﾁｬﾝﾊﾞｰ; and 切板_角角, 切板_角直, 切板_角R with their area label.
void Register_Satellite_Figures();

}  // namespace mrx6
