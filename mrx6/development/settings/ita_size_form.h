// 展開切断板サイズ_F (切断板サイズ設定): the sheet sizes by material, X and Y per material row. A save
// deletes 板ｻｲｽﾞ.dat in the program folder, so that the next hand-over writes it again from the table.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開切断板サイズ_F_Form : public vb::Form {
 public:
  展開切断板サイズ_F_Form();

  // Material row k (1-7): X in box 2(k-1), Y in box 2(k-1)+1.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 13)}};
  vb::ControlArray<vb::Label> L_Zai{this, "L_Zai", {vb::Range(0, 6)}};  // the material of each row
  vb::Label L_Head{this, "L_Head"};    // blank, above the materials
  vb::Label L_X{this, "L_X"};          // "X軸"
  vb::Label L_Y{this, "L_Y"};          // "Ｙ軸"
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // 戻　る

  // "LOAD": the sizes into the boxes; "SAVE": the boxes' numbers, as typed, into the sizes and the table.
  void 展開切断板サイズ設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開切断板サイズ_F = vb::DefaultInstance<展開切断板サイズ_F_Form>("展開切断板サイズ_F");

}  // namespace mrx6
