// The seam cut-out size dialog of the entry form ("ﾊｾﾞ抜き寸法入力"): one whole number of millimetres,
// stored as the job's first seam cut-out size. The entry form stays disabled while it is open.
#pragma once
#include <cstdint>

#include "platform/forms/form.h"

namespace mrx6 {

class Kiri_Size_F_Form : public vb::Form {
 public:
  Kiri_Size_F_Form();
  vb::TextBox TB_Size{this, "TB_Size"};
  vb::CommandButton CB_OK{this, "CB_OK"};

  void Form_Load();
  // Opens the dialog over the disabled entry form with the whole size selected.
  void initialize();
  // Closes the dialog and gives the entry form back.
  void Dialog_End();
  void TB_Size_KeyPress(int16_t& KeyAscii);
  void CB_OK_Click();
};
inline auto& Kiri_Size_F = vb::DefaultInstance<Kiri_Size_F_Form>("Kiri_Size_F");

}  // namespace mrx6
