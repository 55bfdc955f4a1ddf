#include "mrx6/forms/input_blk_k_f.h"

namespace mrx6 {

Input_Blk_K_F_Form::Input_Blk_K_F_Form() {
  for (vb::TextBox& box : Size) box.Width = 615;
  for (vb::Label& sign : Fugou) sign.Caption = "×";
  // Specification controls.
  static const char* const siel_places[] = {"ﾊｾﾞ", "ｱﾝｸﾞﾙ", "ﾘﾍﾞｯﾄ"};
  for (int16_t k = 0; k < 3; ++k) Chk_Siel[k].Caption = siel_places[k];
  F_Kouhou.Caption = "接合設定";
  F_Choku_Size.Caption = "直管サイズ";
  F_Tankan_Size.Caption = "短管最小Ｌ寸法";
  F_Nobi.Caption = "ﾀﾞｸﾄ伸び設定";
  CB_Out.Caption = "登録";
  CB_ReDel.Caption = "リスト表示・削除";
}

}  // namespace mrx6
