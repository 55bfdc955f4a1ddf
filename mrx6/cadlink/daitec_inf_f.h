// DAITEC_Inf_F (CADLink 設定): the Tfas import's short-pipe division, chosen just before the run. The
// settings live only while the program runs; opening the window sets them back to ON, 1740 and 100.
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace mrx6 {

class DAITEC_Inf_F_Form : public vb::Form {
 public:
  DAITEC_Inf_F_Form();

  vb::Frame Frame1{this, "Frame1"};  // "短管分割"
  vb::ControlArray<vb::OptionButton> OB_TanBun{Frame1, "OB_TanBun", {0, 1}};
  vb::ControlArray<vb::Label> L_App{this, "L_App", {0, 1}};
  vb::ControlArray<vb::TextBox> TB_Size{this, "TB_Size", {0, 1}};  // division size, minimum size
  vb::CommandButton CB_DataMade{this, "CB_DataMade"};            // 転送開始

  void Form_Load();
  void OB_TanBun_Click(int16_t Index);
  void CB_DataMade_Click();
};

inline auto& DAITEC_Inf_F = vb::DefaultInstance<DAITEC_Inf_F_Form>("DAITEC_Inf_F");

// The English captions of the window.
void Lang_DAITEC_Inf_F();

}  // namespace mrx6
