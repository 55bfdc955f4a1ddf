// The figures of BL6面ﾎﾞｯｸｽ分離, ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型 and 内共板面指定, as far as the size block goes: each
// stores the sizes its check hands over in their item-size slots, so that registration, the print
// redraw and the development find them. Their sketches are still to come and will replace these
// registrations.
#pragma once

namespace mrx6 {

void Register_Later_Box_Figures();

}  // namespace mrx6
