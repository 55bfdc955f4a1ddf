// 展開円弧分割設定_F (円周分割設定): the arc division counts by diameter band. Each of the ten bands has
// its count for the arcs of square developments (R分割数) and for the circumference of round ducts
// (丸分割数); both are whole numbers of at least 1, and "修　正" stores nothing while one box is not.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開円弧分割設定_F_Form : public vb::Form {
 public:
  展開円弧分割設定_F_Form();

  // Band k (1-10): R分割数 in box k-1, 丸分割数 in box k+9.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 19)}};
  // The diameter band of each row; not editable.
  vb::ControlArray<vb::Label> L_MaxSize{this, "L_MaxSize", {vb::Range(0, 9)}};
  // 2 the note, 18 "直径", 32 "R分割数", 8 "丸分割数", the others "分割" after each box.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 2, 5, 6, 8, 9, 11, 14, 15, 17, 18, 20, 21, vb::Range(23, 33)}};
  vb::ControlArray<vb::Label> L_Size{this, "L_Size", {6}};  // the title
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // 戻　る

  // "LOAD": the bands and counts into the labels and boxes. "SAVE": every box checked first (a whole
  // number of at least 1, message 85 otherwise); only when all pass are the counts stored and the table
  // saved. Returns false when a box was refused.
  bool 展開円弧分割数設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開円弧分割設定_F = vb::DefaultInstance<展開円弧分割設定_F_Form>("展開円弧分割設定_F");

// English captions of the dialog (UI language "英語" only).
void Lang_展開円弧分割設定_F();

}  // namespace mrx6
