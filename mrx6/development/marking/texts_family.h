// Marking texts of the hopper, paddle, T-pipe, cross-pipe and short-pipe developments. Each builder
// gives the rows of the plates of the current part (marking/texts.h): the top and bottom plates
// with the W×H size text, the side plates with the H×W one, each anchored at the middle of its plate's
// base edge, moved past the plate's offset and seam allowance where the plate starts further in.
//
// The shared anchor rules:
//   T (top and bottom of the hopper group): h/2, plus |S8| when the offset S8 leans toward the narrower end
//     (S0 >= S2 with S8 < 0, or S0 < S2 with S8 > 0).
//   S (side plates of the hoppers): h/2, plus S52 when it is positive, plus HazeSiro_W when S52 is not 0
//     and the straight length S28 reaches the reference straight length.
//   H (side plates of the paddles): as S, but the seam allowance counts whatever S52.
#pragma once
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

double Marking_Rule_T(double h);
double Marking_Rule_S(double h, double ref_straight);
double Marking_Rule_H(double h, double ref_straight);

// Entries 1 and 2, the top and bottom plates, at the anchors passed in.
Marking_Texts TenChi_Texts(double top_x, double top_y, double top_angle, double bottom_x, double bottom_y,
                           double bottom_angle);
// Entries 3 and 4, the left and right plates, both at rule S with h = H.
Marking_Texts Sayu_Texts(double ref_straight);

// "ﾎｯﾊﾟｰ" and "S管_3分割". The straight length of end 2 and the seam kinds are not read.
Marking_Texts Hopper_Texts(double ref_straight1, double straight2, double seam1, double seam2);
// "ﾎｯﾊﾟｰ天地分割": top and bottom in two pieces each. Base widths of the first and second piece at end 1,
// then at end 2 (only those at end 1 are read).
Marking_Texts HopperTenti_Texts(double ref_straight1, double straight2, double seam1, double seam2,
                                double first_e1, double second_e1, double first_e2, double second_e2);
// "ﾎｯﾊﾟｰﾂﾏ分割": the side plates in two pieces each; heights of the first and second side piece at end 1,
// then at end 2.
Marking_Texts HopperTuma_Texts(double ref_straight1, double straight2, double seam1, double seam2,
                               double side_first_e1, double side_second_e1, double side_first_e2,
                               double side_second_e2);
// "ﾎｯﾊﾟｰ縦分割": every plate in two pieces.
Marking_Texts HopperTate_Texts(double ref_straight1, double straight2, double seam1, double seam2,
                               double first_e1, double second_e1, double first_e2, double second_e2,
                               double side_first_e1, double side_second_e1, double side_first_e2,
                               double side_second_e2);
// "勾配_ﾎｯﾊﾟｰ": each plate from its own base width and offset.
Marking_Texts KoubaiHopper_Texts(double top_width, double top_offset, double left_width, double right_width,
                                 double left_offset, double right_offset, double ref_straight);
// "角度ﾎｯﾊﾟｰ": the edge cut kinds of the top, bottom, left and right plates.
Marking_Texts KakudoHopper_Texts(const std::string& cut_top, const std::string& cut_bottom,
                                 const std::string& cut_left, const std::string& cut_right);
// "ﾊｺﾞｲﾀ" and "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ": the wrap plate in 1 piece, 2 joined at a corner, 2 joined at the centre or 3,
// labelled W, W1-W3 behind the part label. Any other division marks the top and bottom only.
Marking_Texts Hagoita_Texts(int16_t division, double extension1, double extension2, double slant,
                            double ref_straight);
// The four T pipes: the edge cut kind of the top and bottom plates.
Marking_Texts TKan_Texts(const std::string& cut_kind);
// "消音短管".
Marking_Texts SyouonTankan_Texts();
// "ﾎｯﾊﾟｰ2枚取り": plate 1 (the W, H, W faces) lettered as the face the cut shows (bottom when cut
// outside face up, top when inside face up), plate 2 as the right plate; a and b the seam allowances of
// the two plates.
Marking_Texts Hopper2Mai_Texts(double a, double b);
// The four cross pipes: the side plates in pieces labelled 左1, 左2, 右1, 右2.
Marking_Texts Cross_Texts();
// "片Rﾊｺﾞｲﾀ" and "半円ﾊｺﾞｲﾀ": the end plate whole (TumaIta_Bunkatu 1) or in two (2).
Marking_Texts KataRHagoita_Texts();
// "S90": every text 10 mm up from the base line.
Marking_Texts S90_Texts();

// The builders the developments call once per part: each stores its rows above (Marking_Texts_Store).
void Making_TenChi(double top_x, double top_y, double top_angle, double bottom_x, double bottom_y,
                   double bottom_angle);
void Making_Sayu(double ref_straight);
void Making_Hopper(double ref_straight1, double straight2, double seam1, double seam2);
void Making_HopperTenti(double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                        double second_e1, double first_e2, double second_e2);
void Making_HopperTuma(double ref_straight1, double straight2, double seam1, double seam2, double side_first_e1,
                       double side_second_e1, double side_first_e2, double side_second_e2);
void Making_HopperTate(double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                       double second_e1, double first_e2, double second_e2, double side_first_e1,
                       double side_second_e1, double side_first_e2, double side_second_e2);
void Making_KoubaiHopper(double top_width, double top_offset, double left_width, double right_width,
                         double left_offset, double right_offset, double ref_straight);
void Making_KakudoHopper(const std::string& cut_top, const std::string& cut_bottom, const std::string& cut_left,
                         const std::string& cut_right);
void Making_Hagoita(int16_t division, double extension1, double extension2, double slant, double ref_straight);
void Making_TKan(const std::string& cut_kind);
void Making_Hopper_2Mai(double unread, double a, double b);
void Making_SyouonTankan();
void Making_Cross();
void Making_KataRHagoita();
void Making_S90();

}  // namespace mrx6
