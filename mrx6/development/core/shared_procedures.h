// The development procedures that more than one family calls, by its rows or from its entries (the
// shared steps of run_steps.h among them). Each stands in the folder of the family that registers it; a
// row or an entry of another family names it by its name here, never by its text, and the catalogue's
// test refuses a row that names a procedure of another family without it. The registered names stay the
// shop's.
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
// The elbow (elbow/): the elbow ends of the divided wrap and the branches' elbow legs.
inline constexpr const char* Elbow = "Tenkai_Erubo";
// The S pipe (s_pipe/) and the R hopper (hopper/): the branches' S-pipe and centre legs.
inline constexpr const char* S_Pipe = "Tenkai_SKan";
inline constexpr const char* R_Hopper = "Tenkai_HopperR";
// The closing plate (plates/): the chamber's plates on its blanked ends.
inline constexpr const char* Closing_Plate = "Tenkai_Heishiban";

inline constexpr std::array<const char*, 11> Procedures{
    Bent_Piece,         U_Piece, Hopper_Piece, Silencer_Elbow, Silencer_Elbow_Pieces, Sloped_Hopper,
    Sloped_Short_Piece, Elbow,   S_Pipe,       R_Hopper,       Closing_Plate};

}  // namespace mrx6::shared_tenkai
