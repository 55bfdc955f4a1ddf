// The take-off form Tovan_F with its procedures: on opening, the chosen jobs' take-off rows built and
// listed, each chosen as its 見積選択 says; the area basis and the square-duct options; 転送 writes the
// take-off file (takeoff_file.h); 戻る stores the options and returns to the job selection.
#pragma once
#include <cstdint>

#include "mrx6/forms/tovan_f.h"

namespace mrx6 {

class Tovan_F_Entry : public Tovan_F_Form {
 public:
  Tovan_F_Entry();

  // Follow the boxes 1㎡以下を1㎡に変更 and 見積項目として追加する: -1 while ticked, 0 otherwise.
  int16_t PB_Tovan_M2 = 0;
  int16_t PB_Tovan_05_10_App = 0;
  // Lines of the list; line i is the i-th row of 拾い転送_Base by 通し番号.
  double Listed_Count = 0;

  void Form_Load();
  // The list from 拾い転送_Base, each line chosen as its row's 見積選択.
  void Make_ListTovan();
  // 見積選択 of every row of 拾い転送_Base from its list line's choice.
  void Select_Data_Save();
  // Called after every change of the choice; it counts nothing (総本数 keeps its design text).
  void Select_Num();

  // 転送: the take-off file TovanData/<name>.txt in the documents folder (takeoff_file.cpp).
  void CB_Send_Click();
  // 拾い転送_㎡別数量 emptied and refilled with the chosen square ducts of 1 ㎡ or less by area class.
  void M2以下抽出_M();

  void OB_M2_Click(int16_t index);
  void CK_M2Up_Click();
  void CK_M2_App_Click();
  void OB_M2_App_Click(int16_t index);
  void CB_CKOnOFF_Click(int16_t index);
  void List_Data_Click();
  void TB_FileName_Click();
  void CB_Exit_Click();
};

// Builds Tovan_F with its procedures.
void Tovan_F_Install();

}  // namespace mrx6
