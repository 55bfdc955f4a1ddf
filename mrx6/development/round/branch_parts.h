// What the round branch fittings share of the T pipe's construction (tee_pipes.cpp): the start of a
// branch development, the hole walked quarter after quarter, the main pipe's sheet and the branch strip
// cut to the main pipe; and the seam strips of a branch strip as the bend pieces and the H pipe's
// branches finish them (ty_pipes.cpp). Inside the round unit only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "mrx6/development/round/branch_tables.h"
#include "mrx6/development/round/piece_parts.h"

namespace mrx6::maru_tee {

inline constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

Maru_Branch_Values& V();
Maru_Kousa_Tables& Tables();
// The part's kind record (ribbed) and its sizes in the block handed, a frame of its own with empty tables,
// the seam strips' settings, the take-off allowance and the marking-line setting.
void Start(const Size_View& sizes);
bool Marking_Lines();
std::size_t Rows(double n);
// The hole enlargement k of a branch of radius r at P across the main pipe of radius R.
double Enlargement(double k, double r, double R, double P);
// The curve flags of a quarter walked forward (rows 1..n).
double Forward_Flag(std::size_t q, std::size_t i, std::size_t n);
void Hole_Forward(const Maru_Quarters<Ana_Row>& a, std::size_t n);
// The hole of a branch on the far side: the quarters in reverse order, mirrored along the main axis.
void Hole_Mirrored(const Maru_Quarters<Ana_Row>& a, std::size_t n);
// The main pipe's outer contour, L long and G1 round, from its start entry to the figure's end.
void Main_Contour(double L, double G1);
// The seam fold lines along the body Lb long where a strip hangs.
void Main_Ribs(double Lb, double G1);
// The main pipe after its holes: contour, body, fold lines; its sheet area.
double Main_Pipe(double L, double Lb, double G1);
// A branch of girth G in 4n steps of s cut to the main pipe by the tables e; its area.
double Branch_Piece(const Maru_Quarters<Eda_Row>& e, std::size_t n, double G, double s);

}  // namespace mrx6::maru_tee

namespace mrx6::maru_strips {

// The seam strips of a branch strip H high at its seam edges, the single-side strip s1 on the left and the
// double-side strip s2 on the right, their corners finished by the frame's pattern (1 V cut, 2 corner cut).
// A strip of no width is left out.
void Start_Point(double s1);
void Left_Strip(double s1, double H);
void Right_Strip(double s2, double H);
void Left_Closing(double s1);
// The straight free end of a strip G round, from the body's bottom-right corner back to the start.
void Straight_End(double s1, double G);

// A seam allowance below zero folds no strip and leaves the outline open at the strip's corner: refused,
// naming the allowance.
void Allowance_Not_Negative(const char* name, double value);

}  // namespace mrx6::maru_strips
