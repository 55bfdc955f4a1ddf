// The curved plates of silencer elbows (消音ｴﾙﾎﾞ内Ｒ, 消音ｴﾙﾎﾞ内角, 消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ): the outer plate "Soto"
// and the inner plate "Uchi". The elbow is lined inside with sound-absorbing material t thick (slot 28), so
// the body of each plate is the duct width plus t on each side; at each end the body steps in to a neck
// 20 wider than the duct on each side, and the neck ends in a flange tab shaped by the end's joint.
//
// In the flat pattern x runs across the plate and y along it. A contour starts at the bottom-left corner
// of the bottom neck, runs up the left side (neck, shoulder, seamed body, shoulder, neck), across the top
// tab, down the right side and across the bottom tab. The top belongs to connection end 2 (width slot 1),
// the bottom to connection end 1 (width slot 3). The seams and bends of the long edges come from the piece
// tables the silencer-elbow development fills just before the call.
//
// A plate whose two end widths differ, whose piece count overruns its table, or whose side is neither
// "Soto" nor "Uchi" would not close or has no body: that is a development error, since a shop cannot cut
// an open contour.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/core/bend_state.h"

namespace mrx6 {

struct Size_View;

// The piece tables of the silencer elbows: element (piece 1-3, long edge 1 or 2) holds dx, dy, length, the
// start and end cut kinds in the order the edge is travelled, and two corner angles (not read by the
// plates). Long edge 1 is drawn upwards from piece 1, long edge 2 downwards from the last piece with its
// dy negated. Erased and refilled by the development for every run.
using Sirent_Piece_Table = Erubo_Edge_Table;
extern Sirent_Piece_Table SirentE_RPiece_Soto, SirentE_RPiece_Uchi;
extern Sirent_Piece_Table SirentBun_RPiece_Soto1, SirentBun_RPiece_Soto2, SirentBun_RPiece_Uchi1,
    SirentBun_RPiece_Uchi2;


// One curved plate of a silencer elbow developed in one piece. Neck2 and Neck1: the neck lengths at the
// top and the bottom; Plain2 and Plain1: the unseamed body runs used instead of t on the inner plate of
// 消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ. The caller ends the contour (253). Area into plate 3 ("Soto"), or 4 ("Uchi", outer plate
// in one) or 5 ("Uchi", outer plate split).
void TumaIta_SirentE(const Size_View& sizes, int16_t PieceCount, double Neck2, double Neck1, double Plain2, double Plain1,
                     const std::string& Side);

// The outer plate in two, joined across at the outer corner: plate 1 the end-1 leg closed by a single
// end-plate seam, plate 2 the end-2 leg closed by a double joining seam. Closes both contours itself; areas
// into plates 3 and 4.
void TumaIta_SirentE_SotoBun(const Size_View& sizes, int16_t PieceCount, double Neck2, double Neck1, double Plain2, double Plain1,
                             const std::string& Side);

// One curved plate of one piece (PieceNo 1 or 2) of a silencer elbow divided in two by flanges: the piece's
// connection end at the bottom, the division flange (connection end 3) across the top. EarOut is set to
// the neck ear, which the caller hands to its marking. The caller ends the contour. Area into plate 3
// ("Soto") or 4 ("Uchi").
void TumaIta_SirentE_Bun(const Size_View& sizes, int16_t PieceCount, double Neck2, double Neck1, double Plain2, double Plain1,
                         const std::string& Side, double PieceNo, double& EarOut);

void Reset_Tenkai_Tuma_Sirent_State();

}  // namespace mrx6
