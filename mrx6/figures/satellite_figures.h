// The figures of the BL boxes, the T and cross pipes and the louvre chamber, as far as the size block
// goes: each stores the sizes its check hands over into their item-size slots, so that registration and
// the development find them. Their sketches are still to come and will replace these registrations.
#pragma once

namespace mrx6 {

// The sketches that store their sizes and show the boxes, by family: BL5面ﾎﾞｯｸｽ, BL6面ﾎﾞｯｸｽ and
// BL6面ﾎﾞｯｸｽ分割; ｶﾞﾗﾘﾁｬﾝﾊﾞｰ (the hoppers' family); the T and cross pipes.
void Register_BL_Box_Figures();
void Register_Garari_Figure();
void Register_Tee_Cross_Figures();

}  // namespace mrx6
