// The print forms: Print_F (square, round and secondary items, and the report menu) and PrintBK_F (block
// items). A report run draws each item's sketch on the form's picture Pic1; the report menu fills in the
// rest of Print_F.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class Print_F_Form : public vb::Form {
 public:
  Print_F_Form();
  vb::PictureBox Pic1{this, "Pic1"};
};

class PrintBK_F_Form : public vb::Form {
 public:
  PrintBK_F_Form();
  vb::PictureBox Pic1{this, "Pic1"};
};

inline auto& Print_F = vb::DefaultInstance<Print_F_Form>("Print_F");
inline auto& PrintBK_F = vb::DefaultInstance<PrintBK_F_Form>("PrintBK_F");

}  // namespace mrx6
