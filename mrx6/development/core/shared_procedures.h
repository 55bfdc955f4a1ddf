// The development procedures that the rows of more than one family call. Each stands in the folder of the
// family that registers it; a row of another family names it by its name here, never by its text, and the
// catalogue's test refuses a row that names a procedure of another family without it. The registered
// names stay the shop's.
#pragma once
#include <array>

namespace mrx6::shared_tenkai {

// The variable elbow's bent piece (angle_elbow/): the variable elbows, the divided elbow's pieces and
// the ends of the divided wrap and S pipes.
inline constexpr const char* Bent_Piece = "Tenkai_KahenErubo";
// The U pipe (u_pipe/): the middle part of the divided wrap.
inline constexpr const char* U_Piece = "Tenkai_UjiKan";
// The hopper (hopper/): the middle part of the S pipe in three.
inline constexpr const char* Hopper_Piece = "Tenkai_Hopper";
// The silencer elbow, whole and in its two pieces (silencer_elbow/), for the elbow family's rows.
inline constexpr const char* Silencer_Elbow = "Tenkai_SirentE";
inline constexpr const char* Silencer_Elbow_Pieces = "Tenkai_SirentE_Bun";
// The sloped hopper (drain_slope/), for the hopper family's row.
inline constexpr const char* Sloped_Hopper = "Tenkai_KoubaiHopper";
// The sloped short piece (sloped_pipe/), for the straight family's row.
inline constexpr const char* Sloped_Short_Piece = "Tenkai_KoubaiTankan";

inline constexpr std::array<const char*, 7> Procedures{Bent_Piece,     U_Piece,       Hopper_Piece,
                                                       Silencer_Elbow, Silencer_Elbow_Pieces, Sloped_Hopper,
                                                       Sloped_Short_Piece};

}  // namespace mrx6::shared_tenkai
