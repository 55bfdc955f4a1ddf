// The round branch fittings in branch-joint pattern B: the main plate is rolled with its seam on the
// crown line on the branch side, so an opening that reaches the seam line is cut open into the two seam
// edges; the branch is one wrapped plate whose end is the saddle line, with the joint allowance folded
// over it. The routines below work on the pattern-B state (Maru_M.Maru2, branch_b_state.h) that each
// entry fills at its start, and on the round unit's intersection tables (Maru_M.Kousa).
//
// The opening in the main pipe and the saddle of the branch are the same curve seen from the two pipes:
// if they were not, the joint would leak or the branch be re-cut by hand.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "mrx6/development/round/branch_b_state.h"
#include "mrx6/common/item.h"
#include "mrx6/development/round/branch_tables.h"

namespace mrx6 {

struct Size_View;

// ---- The state, filled by an entry in this order.

// The part set-up (ribbed) of the sizes handed and a clean state: the pattern-B state and the round unit's
// branch tables emptied.
void Maru2_Begin(const Size_View& sizes);
// The part's sizes that the item's shape has.
void Maru2_Copy_Sizes(const Size_View& sizes);
// The division N of the branch (N3 of the second branch of 丸ｸﾛｽ管 and 丸RT管, else 0) and what follows
// from it. A division of no steps is a development error.
void Maru2_Derive(double N, double N3 = 0);
// The three-gore bend of the TY fittings with r2 the branch's radius.
void Maru2_Bend_Fields(double r2);
// The item's seam allowances. A negative strip or allowance would leave rows out of the branch plate and
// open its outline: a development error naming the setting.
void Maru2_Allowances();
// The strip cuts of the round cut settings.
void Maru2_Cut_Copies();
// The opening correction of the TY's inclined branch of radius r: half of Y管開口補正ｻｲｽﾞ, none when the
// widened branch would pass the main pipe's radius.
void Maru2_HoleCorr_TY(double r);
// The reducing TY's seam allowances by R・RTﾊｾﾞ形式 (1 one way round, any other value the other), its R-pipe
// corner cuts by size class and the girth per division of the main pipe.
void Maru2_RTY_Fields();

// ---- The opening on the main plate.

// Decides from the branch offset whether the opening straddles the seam line or lies inside the plate,
// and fills the half lists, their counts and middle rows, the straight seam edges and the opening's start
// point. Reads Ana_Tbl (filled for the widened branch just before) and the offset fields.
void Maru2_KaikouSet();
// The same for the first branch of 丸ｸﾛｽ管, from its copies of the opening quarters (Cross_AnaU).
void Maru2_KaikouSet_Cross();

// ---- The branch plate's cut curve and the joint allowance line.

// The depth tables and cut-curve quarters of a branch of radius r at F2 across a main pipe of radius R,
// at θb to the main axis, F1 long to the crown; and the outer edge of a joint allowance `allowance` wide
// into EdaOfs, its pieces' last rows into count1, count2, count4 and count3 (the fourth piece's to the
// third argument).
void Maru2_BranchCutTable(double R, double r, double F1, double F2, double theta_b, double n, double step,
                          double pitch, double allowance, int16_t& count1, int16_t& count2, int16_t& count3,
                          int16_t& count4);
// The allowance line of the cut-curve quarters `e` (rows 0..n each) at distance h into `ofs`, its pieces'
// last rows into count[1..4] in the pieces' order.
void Maru2_Allowance_Line(const Maru_Quarters<Eda_Row>& e, double h, Maru_Quarters<EdaOfs_Row>& ofs,
                          std::array<int16_t, 5>& count);
// The direction from the y axis of a move (dx, dy) along a saddle line: atan(dx / dy); a level move gives 90°.
double Maru2_Step_Alpha(double dx, double dy);
// The point at distance d from (x0, y0) on the upper side of a step whose direction makes `angle` with
// the y axis.
void Maru2_SlopePoint(double d, double x0, double y0, double angle, double& outX, double& outY);

// The curve flag of row r (1..last) of quarter q of a saddle line or opening walked in the quarters'
// order: three curve runs, Q1, Q2 with Q3, and Q4; a quarter of one row takes its first-row flag where it
// has one.
double Maru2_Quarter_Flag(std::size_t q, std::size_t r, std::size_t last);

// The rows of a quarter of n divisions, n rounded to whole: at least 1, a development error naming the
// plate (`what`) otherwise.
std::size_t Maru2_Rows(double n, const char* what);

// The sheet of a branch plate as a polygon of steps from (0, 0), begun afresh in the module's area steps
// (Maru2_AreaX / Maru2_AreaY); Maru2_Sheet_Area closes it and keeps its area (m²) in Maru2_AreaLen.
void Maru2_Sheet_Begin();
void Maru2_Sheet_Step(double dx, double dy);
double Maru2_Sheet_Area();

// ---- The TY fittings' branch.

// The depth tables and the stub quarters of the TY branch (radius r, axis at F across the main pipe of
// radius R, at θ, the stub L0 long where the quarters start, gore ends cut at q, girth p a division), and
// the saddle line offset by the joint allowance d into TYEdaOfs; the pieces' last rows into cnt1, cnt2,
// cnt4 and cnt3 (the fourth piece's to the third argument).
void Maru2_TYKousaTable(double R, double r, double L0, double F, double theta, double n, double step, double q,
                        double p, double d, int16_t& cnt1, int16_t& cnt2, int16_t& cnt3, int16_t& cnt4);
// The stub plate of the TY fittings with the joint allowance line (_Haze) or on the true saddle line;
// its area into Kind_Now_Area(4).
void Maru2_TYStubPlate_Haze(double pitch, double girth);
void Maru2_TYStubPlate(double pitch, double girth);

// ---- The branch plates: with the joint allowance line (_Haze) or along the true saddle line.

void Maru2_BranchPlate_Haze(double a);
void Maru2_BranchPlate(double a);
void Maru2_CrossPlate1_Haze();
void Maru2_CrossPlate1();
void Maru2_CrossPlate2_Haze();
void Maru2_CrossPlate2();

// ---- The reducing TY's cone (plate 5, area 5) and collar (plate 6, area 6).

void Maru2_RTY_Cone();
void Maru2_RTY_Collar();

// ---- The entries.

// 丸ﾋﾟﾝｷｰ: the saddle pad with the collar's opening (when C1, C2 and C3 are all given) and the collar.
void Tenkai_MaruPinky_B(const Size_View& sizes);
// 丸TY管: the main plate with the opening cut open to both seam edges, the outlet, the middle gore and the
// stub on the saddle line. A stub or outlet that the bend leaves shorter than nothing is a development
// error naming F2, F4 and R1.
void Tenkai_MaruTYKan_B(const Size_View& sizes);
// 丸RTY管: the TY's four plates with the branch W3 and the main plate reaching over the cone by its joint
// allowance, the reducer cone W1 to W2, and the collar W2 when L3 is above 0.
void Tenkai_MaruRTYKan_B(const Size_View& sizes);
// 丸T管 and 丸Y管: the main pipe with the hole cut open into its long edges, or inside, and the branch plate.
void Tenkai_MaruTKan_B(const Size_View& sizes);
void Tenkai_MaruYKan_B(const Size_View& sizes);
// 丸ｸﾛｽ管: the upper hole cut open or inside, the lower hole on the far side, both branch plates.
void Tenkai_MaruCross_B(const Size_View& sizes);
// 丸RT管: the main pipe with the hole cut open or inside and its joint allowance at the reducer end, the
// reducer W1 to W2, the branch plate W3, and the outlet W2 when L3 is above 0.
void Tenkai_MaruRTKan_B(const Size_View& sizes);
void Register_Tenkai_Maru_Tee_B();

void Register_Tenkai_Maru_Branches_B();

}  // namespace mrx6
