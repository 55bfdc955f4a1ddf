// 展開切幅補正設定_F (切幅補正設定): the cut-width corrections by thickness 0.5-1.6, for ordinary cuts and for
// openings, kept to one decimal below. Plus widens outward over the whole entered size. The stored seventh
// row always repeats the 1.6 row.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開切幅補正設定_F_Form : public vb::Form {
 public:
  展開切幅補正設定_F_Form();

  // 0-5 "通常", 6-11 "開口", by thickness 0.5 ... 1.6.
  vb::ControlArray<vb::TextBox> TB_Kirihaba{this, "TB_Kirihaba", {vb::Range(0, 11)}};
  // Title (0), column heads (1, 2), notes (3-6), rounding note (7), thickness rows (10-15).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 7), vb::Range(10, 15)}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  void 展開切幅サイズ_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_Kirihaba_Click(int16_t Index);
  void TB_Kirihaba_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開切幅補正設定_F = vb::DefaultInstance<展開切幅補正設定_F_Form>("展開切幅補正設定_F");

}  // namespace mrx6
