#include "mrx6/forms/inputmf_f.h"

namespace mrx6 {

InputMF_F_Form::InputMF_F_Form() {
  for (vb::TextBox& box : Size) box.Width = 615;
  for (vb::Label& sign : Fugou) sign.Caption = "×";
  // Specification controls.
  F_Angle.Caption = "ｱﾝｸﾞﾙ";
  F_Kisei.Caption = "丸-接続設定";
}

}  // namespace mrx6
