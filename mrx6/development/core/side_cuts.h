// The seam cut kinds of a curved side plate (the outer "Soto" or inner "Uchi" plate of an elbow, variable
// elbow or S-pipe). Each long edge of the plate is one to three pieces (straights and arcs) in the side's
// piece table (Erubo_SotoEdge / Erubo_UchiEdge, core/bend_state.h); before a plate is drawn its routine
// asks the selection once for long edge 1 and once for long edge 2, and the selection writes the cut at
// each piece's start and end into the table and the four plate corners into Soto_Cut / Uchi_Cut
// (core/plate_state.h). A cut between two pieces of one edge is a V notch when the edge runs straight
// across the plate and a slope cut when it leans; a corner where a leaning edge meets a connection end is
// cut along the lean on the side the edge leans away from the corner.
//
// A piece that no rule of its shape covers is left uncut ("カットなし") rather than taking the kinds the
// last plate left in the working strings.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/development/core/bend_state.h"

namespace mrx6 {

struct Size_View;

// The cut kinds of the piece being decided (start and end), and of the plate's four corners: corners 1
// and 2 go to connection end 1, 3 and 4 to connection end 2.
extern std::string TumaR_CutA, TumaR_CutB;
extern std::string TumaR_Cut1, TumaR_Cut2, TumaR_Cut3, TumaR_Cut4;
extern int16_t TumaR_Idx;

// The side's piece table: "Soto" the outer, "Uchi" the inner; none for another side.
Erubo_Edge_Table* TumaR_PieceTable(const std::string& Side);

// Decides the cuts of long edge Edge (1 or 2) of a plate of PieceCount pieces (1-3) on Side by the rule of
// the development shape's curved side plates (its descriptor's curved_side); a shape without one decides
// nothing and leaves every string as it was. A piece count or an edge outside the table is a development
// error.
void TumaR_Cut_Select(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);

// The rules the families' curved side plates name, with the selection's arguments.
void TumaR_Cut_Erubo(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);
void TumaR_Cut_Kahen(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);
void TumaR_Cut_KahenUchiKaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);
void TumaR_Cut_KahenSotoKaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);
void TumaR_Cut_SR(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);
void TumaR_Cut_SUchikaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);
void TumaR_Cut_SRyokaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);
void TumaR_Cut_STaiko(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge);

void Reset_Tenkai_Tuma_Cuts_State();

}  // namespace mrx6
