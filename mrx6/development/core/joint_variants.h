// The joint variants of a connection edge: each writes the moves of one edge into Setu_Work, in the
// edge's frame (core/connection_cuts.h), for the joint method of its end. The formed flanges (共板, the
// ear-tabbed 共板 and every method without its own form) compose the edge from the side patterns; the
// inner flange, the inner common plate, the butt joints with the V-notch row of the KD joints, the
// seamless end and the socket ends write every move themselves. Every variant ends the list with 254.
//
// Arguments: the end number (0-4), the cut kinds at the start and end corner, the corner angles in
// degrees, and the allowances the corners step over.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// The connection part between the two sides of an edge: the port cut at both corners or, with a port at
// one corner, over half the width; else the ear slope where `ears`, the plain step otherwise.
void Port_Part(const std::string& cut1, const std::string& cut2, double w, double d, bool ears);

// The ear setting (Mimi_Set) of the seam row the edge ended on (Setu_HazeNo); a row outside the table is an
// internal error.
int16_t Mimi_Setting();

// A seam-cut corner of an eared edge: the angled side where the cut line meets the seam slope inside the
// allowance and the corner is steep enough, else the stepped side at the height `tab_h`; `flag` is left as
// the cut check set it.
void Ear_Seam_Side(const std::string& side, int16_t c, double siro, double angle, const std::string& cut,
                   double tab_h, int16_t& flag);

// The inner common plate drawn by Setu_Var_InTFD is the item's Naikyou_Work (core/joint_margins.h).

// 共板: flange from the straight length.
void Setu_Var_TFD(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                  double siro1, double siro2);
// Every method without its own variant (FG, 共板FG, 相FG, 切放, ｸﾞﾙ巻き, ﾒｯﾂ, 内曲げ, 外曲げ, 内ﾋｮｯﾄｺ ...).
void Setu_Var_Std(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                  double siro1, double siro2);
// ﾐﾐ付共板: ears on the single-seam side only.
void Setu_Var_Mimi(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                   double siro1, double siro2, int16_t haze_no);
// 内FG: the inner flange steps over the allowance of the seam at each uncut corner, siro1 at the start and
// siro2 at the end.
void Setu_Var_InFG(int end, const std::string& cut1, const std::string& cut2, double siro1, double siro2);
// 内共板, by the item's inner common plate pattern 1 or 2; any other pattern writes no moves.
void Setu_Var_InTFD(double length, const std::string& cut1, const std::string& cut2);
// ﾄﾞﾝ付共板, ﾄﾞﾝ付FG, KD共板, KDFG on shapes other than the straight ducts.
void Setu_Var_Don(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                  double length, double siro1, double siro2, const std::string& joint);
// The same methods on straight ducts, from the end's flange margin fg and return margin kaesi.
void Setu_Var_DonDuct(double fg, double kaesi, double length, const std::string& cut1, const std::string& cut2,
                      const std::string& joint);
// ﾊｾﾞ抜き (and 差込S, 差込W of the inner-seam edges).
void Setu_Var_NoSeam(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t haze_no, const std::string& joint, double length);
// 差込S, 差込W: the seamless end's moves without ears and port cuts.
void Setu_Var_Insert(int end, const std::string& cut1, const std::string& cut2, double angle1, double angle2,
                     double siro1, double siro2, int16_t haze_no, const std::string& joint, double length);

// The V notches of a KD flange over a run of `length`: notch count n and end piece e. A run too short for
// half a pitch gives n = 0 and e = length.
void Kizami_Layout(double length, int32_t& count, double& end_piece);
// The notched run: n - 1 notches of the notch width and `depth` at the notch pitch between two end pieces;
// a single run for n = 1, and for a run too short for any notch one straight run over what is left.
void Kizami_Moves(int32_t count, double end_piece, double depth, const std::string& cut1,
                  const std::string& cut2);

}  // namespace mrx6
