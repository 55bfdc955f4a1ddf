// The input checks of the straight pieces, the five- and six-face boxes, the BL boxes, the divided BL
// box, the flat plates, the T and cross pipes, the louvre chamber and the T- and mountain-shaped boxes. Each keeps its sizes in the remembered block Sumi_Size, reads on a later pass
// only the first of its symbols whose box was entered, and ends with its shape's figure.
#pragma once
#include <cstdint>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// 定尺, 短管, 勾配_直管, 勾配_短管, ﾁｬﾝﾊﾞｰ.
void NumSet_Tyoku();
// 6面ﾎﾞｯｸｽ, 5面ﾎﾞｯｸｽ.
void NumSet_Box();
// BL5面ﾎﾞｯｸｽ, BL6面ﾎﾞｯｸｽ.
void NumSet_BLBox();
// BL6面ﾎﾞｯｸｽ分割; a refused size goes back into its box from the item's block `sizes`, as the pass before
// left it.
void NumSet_BLBox_Bun(Item_Size& sizes);
// 閉止板FG, 閉止板共板, 切板_角, 切板_丸, 切板_角角, 切板_角直, 切板_角R; the sizes it keeps are set into the
// item's block `sizes`.
void NumSet_KiriIta(Item_Size& sizes);

// T管 and its kinds 両R, Rﾃｰﾊﾟｰ, ﾃｰﾊﾟｰR, 両ﾃｰﾊﾟｰ; the sizes it keeps are set into the item's block `sizes`.
void NumSet_TKan(Item_Size& sizes);
// ｸﾛｽ管 and its kinds 両R, Rﾃｰﾊﾟｰ, ﾃｰﾊﾟｰR, 両ﾃｰﾊﾟｰ, the same.
void NumSet_Cross(Item_Size& sizes);
// ｶﾞﾗﾘﾁｬﾝﾊﾞｰ, the louvre chamber.
void NumSet_Garari();
// 変形ﾎﾞｯｸｽ_T and 変形ﾎﾞｯｸｽ_山; a refused F1 goes back into its box from the item's block `sizes`.
void NumSet_HBox_T(Item_Size& sizes);

// The division count the divided BL box saw at the end of its last run (3 after its first pass): a
// change makes the next run divide the length again.
extern int16_t BL6Bun_PrevCount;

void Reset_Satellite_Checks_State();

}  // namespace mrx6
