// The side plates (ツマ板) of T pipes and cross pipes: one flat plate for each corner between two
// neighbouring connection ends, named by its corner code ("LD", "LU", "RD", "RU" on a cross pipe; "LD",
// "LU", "RZ" on a T pipe, "RZ" lying between ends 1 and 2). The T and cross developments work out the
// edges of both long sides of each corner plate into the corner edge tables below and call the plate
// routine once per corner; the plate lies with its long sides along y: long side 1 upwards edge by edge,
// the first connection edge across to the right, long side 2 back down, the second connection edge
// across to the left. The caller closes each contour with 253.
//
// A corner code the family does not know, an edge count the tables cannot hold and a contour that does
// not come back to its start are development errors: a shop cannot cut an open contour.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/development/core/shape3_state.h"

namespace mrx6 {

// The seam-edge tables (Tuma_Seg_LD ... Tuma_Seg_RZ) are filled by the T and cross developments
// (core/shape3_state.h); LD and LU serve both.

// One corner plate of a cross pipe ("LD", "LU", "RD", "RU"): EdgeCnt edges on each long side; the four
// corner cut kinds of the connection edges are taken from the table and handed back; the plate's sheet
// area goes to Plate_Area(AreaIdx).
void TumaIta_Cross(const Size_View& sizes, int16_t EdgeCnt, const std::string& Corner, std::string& CutS2End, std::string& CutS1Sta,
                   std::string& CutS1End, std::string& CutS2Sta, int16_t AreaIdx);
// One corner plate of a T pipe ("LD", "LU", "RZ"): the plates beside the branch ("LD", "LU") fold their
// seams inwards and their connection corners step over the inner allowance.
void TumaIta_TKan(const Size_View& sizes, int16_t EdgeCnt, const std::string& Corner, std::string& CutS2End, std::string& CutS1Sta,
                  std::string& CutS1End, std::string& CutS2Sta, int16_t AreaIdx);

}  // namespace mrx6
