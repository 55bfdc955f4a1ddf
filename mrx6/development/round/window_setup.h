// The round fittings' steps of the development window's set-up (the descriptor's window rows): the round
// frame of the seam margins in round-duct entry.
#pragma once
#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The one-stroke elbow's: the plain frame with the division choice.
void Round_One_Stroke_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
// The round short pipes' and the breeches piece's: the plain frame without its outer seams.
void Round_Inner_Seams_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
// The tee pipes': the inner seams and the tee's own.
void Round_Tee_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
// The branch fittings': the outer and inner seams and the tee's.
void Round_Branch_Frame(Purazuma_F_Panel& f, const Size_View& sizes);
// The flange ring's: none.
void No_Round_Frame(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
