// The development window as a family's set-up steps see it. The window stands above the families; a
// family's descriptor names functions of its own folder (`Window_Setup`'s fields) that the window's
// set-up calls with itself as this panel and with the sizes of the item developed: the form's controls,
// and the highlights of the option groups a family's frame lights, which the window implements. The steps
// more than one family names stand here.
#pragma once
#include <cstdint>

#include "mrx6/development/core/view.h"
#include "platform/forms/forms.h"

namespace mrx6 {

struct End_Plate_Item;
struct Size_View;

class Purazuma_F_Panel : public Purazuma_F_View {
 public:
  // The box frames' plate-taking groups.
  virtual void BoxKind_Select(int16_t Index) = 0;
  virtual void BoxKind_5_Select(int16_t Index) = 0;
  virtual void BoxKind_BL5_Select(int16_t Index) = 0;
  virtual void BoxKind_BL6_Select(int16_t Index) = 0;
  virtual void BoxKind_K_Select(int16_t Index) = 0;
  virtual void HBoxKind_Select(int16_t Index) = 0;
  virtual void LBoxKind_Select(int16_t Index) = 0;
  virtual void UBoxKind_Select(int16_t Index) = 0;
  // The part buttons, of an item in parts and of a divided BL box.
  virtual void CB_SelectBun_Select(int16_t Index) = 0;
  virtual void CB_SelectBun_BL_Select(int16_t Index) = 0;
  // The square-to-round's plate taking and the option frames' groups.
  virtual void KakuMaru_Select(int16_t Index) = 0;
  virtual void CB_SelectHopper_Haze_Select(int16_t Index) = 0;
  virtual void CB_KiguTan_Ita_Select(int16_t Index) = 0;
  virtual void CB_Gaku_Ita_Select(int16_t Index) = 0;
  virtual void CB_Jingasa_Ita_Select(int16_t Index) = 0;
  virtual void Bunkatu_Select(int16_t code) = 0;
};

// Focus with the whole text selected. A window prepared without being shown (the 3D preparation) gets
// no focus: there is nothing on screen to type into.
void Window_Focus_Select(Purazuma_F_Form& f, vb::TextBox& box);

// The taper elbow's end-plate division, of the taper elbows and the wide-angle elbows: in one piece
// only, in two when end 2 is closed, else the plain one.
int16_t Taper_Elbow_End_Plates(const End_Plate_Item& item);

// The common frame without its joint-cut frame (the two-plate hopper, the drum S pipe, the fixture stubs).
void Frame_Without_Joint_Cut(Purazuma_F_Panel& f, const Size_View& sizes);
// The divided BL boxes' part buttons past the second, one per part.
void BL_Box_Part_Buttons(Purazuma_F_Panel& f, const Size_View& sizes);

// The part buttons, always (the chamber, the boxes in parts, the divided S pipes and wrap).
void Window_Part_Buttons(Purazuma_F_Panel& f, const Size_View& sizes);
// The part buttons with the branch margins (a forked duct's legs, an S90's parts).
void Branch_Margin_Part_Buttons(Purazuma_F_Panel& f, const Size_View& sizes);
// The part buttons when the item has several parts, the first lit (the hoppers, the silencer and variable
// elbows).
void Part_Buttons_When_Several(Purazuma_F_Panel& f, const Size_View& sizes);

// The plain round frame of the seam margins, the focus on the first one shown; without its outer seams
// (the round short pipes' and the breeches piece's) only the inner ones are shown.
void Round_Seam_Frame(Purazuma_F_Panel& f, bool outer_seams);

}  // namespace mrx6
