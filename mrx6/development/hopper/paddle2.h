// The ﾊｺﾞｲﾀ end-plate strip (paddle/paddle.h) taken in two pieces.
//
// Joined at the centre: the strip is cut straight across the middle of the crossing part; piece 1 is side
// 1 with the first half of the crossing part, piece 2 the second half with side 2. The cut edges are
// joined by the centre seam, double on piece 1 ("ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ ｾﾝﾀｰ繋ぎ"), single on piece 2 ("ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ
// 繋ぎ"). Piece 2 is drawn from the centre cut (y = 0) up side 2.
//
// Joined at a corner: the strip is cut at the bend between side 1 and the crossing part; piece 1 is side 1
// alone, carrying the joining seam "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ" on its cut edge, piece 2 the crossing part and side 2 in
// one piece, carrying the end-plate seam "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ" on its cut. The seam-free lengths at the joints come
// from the end-plate settings (ハゼ抜きパターン and its lengths).
//
// Both write their two contours into the open part, piece 1 first, each closed by the routine (253), and
// their areas into plates 3 and 4. Openings go to the piece that holds them; an opening of the crossing
// part that the centre cut would split cannot be cut and stops the development.
#pragma once
#include <cstdint>

#include "mrx6/development/hopper/paddle.h"

namespace mrx6 {

struct Size_View;

void TumaIta_Hagoita_2Mai_Center(const Size_View& s, const Hagoita_Args& args);

void TumaIta_Hagoita_2Mai_Corner(const Size_View& s, const Hagoita_Args& args);

// The seam-free lengths at the joints of a strip cut at its bends: HN1 at both ends of the crossing part's
// cut edges, HN2 on its long edges at the cuts, HN1W and HN2W the same on the side pieces. Pattern 1 takes
// the cut edges' lengths, pattern 2 also the long edges'; none when either end-plate seam allowance is 0.
struct Hagoita_Nuki {
  double HN1 = 0, HN2 = 0, HN1W = 0, HN2W = 0;
};
Hagoita_Nuki Hagoita_Nuki_Now();

// Side 1 of the strip alone, cut at the bend to the crossing part (the first piece of the strips cut at
// their bends): its contour with openings, fold and rib lines and its area in plate 3. `cornerJoin`: the
// strip of two pieces, whose downward step edge starts with a slope cut where the three-piece strip cuts
// it square. The caller has prepared the strip (Hagoita_Prepare).
void Hagoita_Side1_Piece(const Size_View& s, const Hagoita_Args& a, const Hagoita_Nuki& hn, bool cornerJoin);

}  // namespace mrx6
