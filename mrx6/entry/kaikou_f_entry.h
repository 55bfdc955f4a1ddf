// The opening form with its procedures: Kaikou_F as the entry form opens it (Kaikou_Call), the face
// buttons the shape offers (Kaikou_Num), the transfer of its ten rows to and from the opening list
// (Kaikou_DataInOut_Ver2) and the handlers of its rows and buttons.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "mrx6/entry/opening_sketch.h"
#include "mrx6/forms/kaikou_f.h"

namespace mrx6 {

class Kaikou_F_Entry : public Kaikou_F_Form, public Opened_For_Item {
 public:
  Kaikou_F_Entry();

  // Prepares and shows the form for the current shape of the entry form whose block is `entered`; face 1
  // is shown with its openings. True.
  bool Kaikou_Call(const std::shared_ptr<Item_Size>& entered, int16_t unused = 0);
  // Shows the face buttons of the current shape (all others hidden).
  void Kaikou_Num(int16_t unused = 0);
  // "IN": the rows show the openings of `face`; "OUT": the complete rows are written back to `face`.
  void Kaikou_DataInOut_Ver2(const std::string& mode, int16_t face);

  void OB_Men_Click(int16_t Index);
  void CBox_Kei_KeyPress(int16_t Index, int16_t& KeyAscii);
  void CBox_Kei_LostFocus(int16_t Index);
  void TB_X_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Y_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Size1_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Size2_KeyPress(int16_t Index, int16_t& KeyAscii);
  void CB_Clear_Click();
  void CB_Exit_Click();
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode);
  void Form_Load();

 private:
  // The H box of a row shows for a square opening, hides for a round one.
  void Size2_By_Shape(int16_t k);
  void Check_And_Next(int16_t k);
  // The rows of the face shown checked before they are written back, whichever way they were typed.
  void Take_Typed_Rows();
  // Back to the entry form: Target_Form, the two mode flags, the rows of the face shown written back.
  void Leave();
};

// The picture of a shape's faces in the home folder's bmp folder, copied there from the shipped pictures
// the first time; empty for a shape without one, or when there is none to copy.
std::filesystem::path Kaikou_Picture_Path(std::string_view shape);
// The face buttons (1-7) a shape offers, as a bit set (bit i for button i + 1), from the current item
// (its entered sizes `entered`).
uint8_t Kaikou_Num_Faces(std::string_view shape, const Item_Size& entered);

// The face buttons (bit i for button i + 1) a shape's descriptor row offers on the opening forms: those
// it always offers and those its rule adds for the current item, of the entered sizes `entered`; none for
// a shape no family holds.
uint8_t Kaikou_Faces_Of(std::string_view shape, const Item_Size& entered);

// From start-up on, Kaikou_F is built as Kaikou_F_Entry and Kaikou2_F as Kaikou2_F_Entry, and the entry
// form's 開口入力 opens through Kaikou_Call the one chosen at start-up. Again does no harm.
void Kaikou_F_Install();

// Kaikou_F with its procedures, built and loaded when needed.
Kaikou_F_Entry& Kaikou_F_E();

}  // namespace mrx6
