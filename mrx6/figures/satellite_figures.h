// The figures of the BL boxes, the T and cross pipes and the louvre chamber, as far as the size block
// goes: each stores the sizes its check hands over into their item-size slots, so that registration and
// the development find them. Their sketches are still to come and will replace these registrations.
#pragma once

namespace mrx6 {

// BL5面ﾎﾞｯｸｽ, BL6面ﾎﾞｯｸｽ, BL6面ﾎﾞｯｸｽ分割; the T and cross pipes, ｶﾞﾗﾘﾁｬﾝﾊﾞｰ.
void Register_Satellite_Figures();

}  // namespace mrx6
