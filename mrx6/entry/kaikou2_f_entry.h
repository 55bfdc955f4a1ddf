// The opening form with base points and its procedures: Kaikou2_F as the entry form opens it
// (Kaikou_Call), the face buttons and the picture the shape offers, the keyboard flow of a row with its
// shape and base-point rules, the exchange of the ten rows with the opening list, which translates
// between the corner-referenced position the user enters and the centre position the list keeps
// (Kaikou_DataInOut_Ver3), and the deletion of marked rows.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "mrx6/entry/opening_sketch.h"
#include "mrx6/forms/kaikou2_f.h"

namespace mrx6 {

class Kaikou2_F_Entry : public Kaikou2_F_Form, public Opened_For_Item {
 public:
  Kaikou2_F_Entry();

  // Prepares and shows the form for the current shape of the entry form whose block is `entered`; face 1
  // is shown with its openings. True.
  bool Kaikou_Call(const std::shared_ptr<Item_Size>& entered, int16_t unused = 0);
  // Shows the face buttons of the current shape (all others hidden).
  void Kaikou_Num(int16_t unused = 0);
  // The face list of row `row` filled with the face numbers of the current shape.
  void Kaikou_Men(int16_t row);
  // "IN": the rows show the openings of `face` as entered; "OUT": the acceptable rows are written back
  // to `face` as centre positions. Any other mode does nothing.
  void Kaikou_DataInOut_Ver3(const std::string& mode, int16_t face);

  void OB_Men_Click(int16_t Index);
  void CBox_Kei_KeyPress(int16_t Index, int16_t& KeyAscii);
  void CBox_Kei_LostFocus(int16_t Index);
  void CBox_Kijyun_KeyPress(int16_t Index, int16_t& KeyAscii);
  void CBox_Kijyun_LostFocus(int16_t Index);
  void CBox_KaikouKiten_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_X_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Y_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Size1_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Size2_KeyPress(int16_t Index, int16_t& KeyAscii);
  void CB_Del_Ent_Click();
  void CB_Clear_Click();
  void CB_Exit_Click();
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode);
  void Form_Load();

 private:
  // The shape rules of a row, on Enter (`enter`) or on leaving the shape box.
  void Shape_Rules(int16_t k, bool enter);
  // The base-point rules of a row, on Enter or on leaving the base-point box.
  void Base_Rules(int16_t k, bool enter);
  // The origin list of a row: the first word, and the second too when `both`.
  void Fill_Origins(int16_t k, bool both);
  // Back to the entry form: Target_Form, the two mode flags, the entry form enabled, the face stored.
  void Leave();
  // Whether row k holds what the face's list takes: a shape, a base point and every size its boxes ask.
  bool Row_Taken(int16_t k);
  // The rows of the face shown checked before they are written back, whichever way they were typed.
  void Take_Typed_Rows();
};

// The picture of a shape's faces on this form: a file of the home folder's bmp folder, or the number of
// the drawn picture KeiPic that stands for it (-1: a file or nothing).
struct Kaikou2_Picture {
  std::string file;  // empty: no file
  int16_t kei_pic = -1;
};
Kaikou2_Picture Kaikou2_Picture_Of(std::string_view shape);
// The face buttons (1-7) a shape offers on this form, as a bit set (bit i for button i + 1).
uint8_t Kaikou2_Num_Faces(std::string_view shape, const Item_Size& entered);

// Kaikou2_F with its procedures, built and loaded when needed (Kaikou_F_Install builds it).
Kaikou2_F_Entry& Kaikou2_F_E();

}  // namespace mrx6
