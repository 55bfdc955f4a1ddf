// The elbow development: one piece of a 90-degree rectangular elbow ("ｴﾙﾎﾞ" and its inner, outer and
// double taper kinds, and the 90-degree elbow pieces of the branches and of the divided wrap) into its top
// and bottom plates and its side plates. The driver works out the piece's geometry once into the elbow
// module (core/bend_state.h), develops the top and then the bottom plate with the routine of the
// plate's kind (flat, or dropping with sharp, round, sharp-inner or tapered-inner corners), then the outer
// and inner side plates (the outer one whole or split in two) or, when end 2 is closed, the wrap-around
// side plate, and last has the piece's marking built.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// Develops the current piece. On return RiOut and RoOut are the effective inner and outer radius; LegOut
// is set for the branch pieces whose next piece starts from the elbow's leg B ("２又_R-S", "３又",
// "２又_KR-S", "２又_R-C") and keeps the caller's value otherwise. A plate kind without a development, or
// side-plate profiles a wrap-around strip cannot close, is a development error.
void Tenkai_Erubo(const Size_View& s, double& RiOut, double& RoOut, double& LegOut);

// The piece's connection ends, leg geometry, developed edge lengths, drop angles and rib stations into the
// elbow module, from the development sizes of the piece; the first half of Tenkai_Erubo.
void Erubo_Piece_Geometry(const Size_View& s, double& RiOut, double& RoOut, double& LegOut);

// The plate kind of the plate being built by the shape, the entered radii R1 (slot 16) and R2 (slot 17)
// and the plate's drop: "平ｴﾙﾎﾞ", "落ち両R", "落ち両角", "落ち内角外R", "落ち内ﾃｰﾊﾟｰ外R", "落ち内ﾃｰﾊﾟｰ外角"
// or "落ち両ﾃｰﾊﾟｰ".
std::string Erubo_Plate_Kind(const std::string& shape, double R1, double R2, double drop);

// Registers the elbow development with the development run (core/run.h).
void Register_Tenkai_Erubo();

}  // namespace mrx6
