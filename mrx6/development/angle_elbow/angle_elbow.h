// The angle-elbow development: one bent piece of an angle elbow into its four plates in the current part.
// The variable elbows ("可変ｴﾙﾎﾞ" and its kinds by radius, inner legs, centre legs, height or diagonal)
// come here whole or piece by piece, and so do the bent pieces of the divided elbow, the divided S pipes,
// the divided wrap and the branch legs below 90 degrees; each arrives with its development sizes remapped
// into one elbow with two connection ends.
//
// The driver picks the piece's two connection ends, works out its plan (legs, tangents, radii, straights,
// arcs, the developed lengths of both sides and their slopes under a drop; SKan_M, core/double_bend_state.h),
// places the ribs (angle_elbow/ribs.h), develops the top and the bottom plate by its kind (the flat plate,
// angle_elbow/flat.h), the outer and the inner side plate (angle_elbow/sides.h), marks the piece, and
// under the 3D command hands the plan to the mesh builder (angle_elbow/mesh.h).
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// Develops the current piece; on return in_r, out_r and out_str1 hold the inner and the outer radius
// used and the outer straight at end 1. Sizes that give no closed plate are development errors.
void Tenkai_KahenErubo(const Size_View& s, double& in_r, double& out_r, double& out_str1);

// The steps of the driver, each on the piece's development sizes and SKan_M.
// The piece's connection ends and their straight lengths, by the item's shape and the piece number.
void Kakudo_Piece_Ends();
// Legs, added straights, tangents, radii, straights, lengths, projections and the four slopes.
void Kakudo_Plan(const Size_View& s);
// The kind of the top or bottom plate by the entered radii and that plate's drop: "平角度ｴﾙﾎﾞ",
// "落ち両R角度ｴﾙﾎﾞ", "落ち内直外R角度ｴﾙﾎﾞ", or empty where the radii and the drop give no plate.
std::string Kakudo_Plate_Kind(const Size_View& s, double drop);

// Registers the development with the development run (core/run.h).
void Register_Tenkai_KahenErubo();

}  // namespace mrx6
