// The five-face box "5面ﾎﾞｯｸｽ": a box open on one side, a top plate W × L (face 1) and four sides of
// height H (faces 2 and 3 of length L, 4 and 5 of length W) whose free edges form the open edge; the top
// may carry a round opening. The sides are taken as the six-face box's are, with one long side of each
// body plate the open edge, cut out at every fold by the open-edge size; one taking folds the top and
// the two W sides from one plate.
#pragma once
#include <span>
#include <string>

#include "mrx6/development/core/body_plates.h"

namespace mrx6 {

struct Size_View;

// Develops the five-face box into the open part.
void Tenkai_5Box(const Size_View& s);

// A side plate of several faces, as Tenkai_6Box_Body, with the first long side the open edge: a
// cut-out of depth a at every fold, and a left unseamed at its corners of the two ends.
void Tenkai_5Box_Body(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double a,
                      std::span<const int16_t> flags, const std::string& join);

// A side plate of one face (the first length): the open edge a plain line.
void Tenkai_5Box_Side(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double a,
                      std::span<const int16_t> flags);

// Registers the five-face box with the development run (core/run.h).
void Register_Tenkai_Box5();

}  // namespace mrx6
