#include "mrx6/entry/input_f.h"

namespace mrx6 {

Input_F_Form::Input_F_Form() {
  Caption = "形状入力";
  // The boxes' normal width; the slot map widens the angle boxes.
  for (vb::TextBox& box : Size) box.Width = 615;
  static const char* const end_labels[] = {"接合 １", "接合 ２", "接合 ３", "接合 ４"};
  for (int16_t k = 0; k < 4; ++k) {
    CBox_Tenchi[k].Container = &F_Tenchi[k];
    TB_Tenchi[k].Container = &F_Tenchi[k];
    L_SetuNum[k].Caption = end_labels[k];
  }
  static const char* const tenchi_arrows[] = {"←天", "天→", "←地"};
  for (int16_t k = 0; k < 3; ++k) L_Tenchi[k].Caption = tenchi_arrows[k];
  static const char* const radius_legend[] = {"【内R 】", "0　= 内角", "1　= 内直",
                                              "【外R】 ", "0　= 外角", "0　= 内直"};
  for (int16_t k = 0; k < 6; ++k) LB_InfR[k].Caption = radius_legend[k];
  for (int16_t k = 0; k < 6; ++k) Fugou[k].Caption = "×";
  LabelN[26].Caption = "数量";
  LabelN[99].Caption = "N";
  Frame1[1].Caption = "ハゼ";
  Frame1[3].Caption = "リブ";
  F_Haze2.Caption = "内ハゼ";
  F_Setu.Caption = "接続設定";
  CB_Kaikou.Caption = "開口入力";
  // ---- Specification controls.
  static const char* const siel_places[] = {"ﾊｾﾞ", "ｱﾝｸﾞﾙ", "ﾘﾍﾞｯﾄ"};
  for (int16_t k = 0; k < 3; ++k) Chk_Siel[k].Caption = siel_places[k];
  F_Tepp_Size.Caption = "板厚";
  F_Choku_Size.Caption = "直管サイズ";
  // ---- end of specification controls.
  // ---- Wiring list: each entry module attaches its handlers here, one line each.
  Wire_Ends_Options();
  Wire_Registration();
  Wire_Frame();
  // ---- end of wiring list.
}

}  // namespace mrx6
