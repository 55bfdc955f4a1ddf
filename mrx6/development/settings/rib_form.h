// 展開リブ設定_F (リブ設定): from which size ribs are put on, and whether they go over the seams too.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開リブ設定_F_Form : public vb::Form {
 public:
  展開リブ設定_F_Form();

  vb::Label L_Title{this, "L_Title"};  // "リブのサイズ制限とハゼの設定"
  vb::Label L_Size{this, "L_Size"};    // "リブがかかるサイズ"
  vb::TextBox TB_Long{this, "TB_Long"};
  vb::Label L_From{this, "L_From"};    // "～"
  vb::Frame Frame1{this, "Frame1"};    // "リブを掛ける場所"
  vb::ControlArray<vb::OptionButton> OB_Rib{this, "OB_Rib", {vb::Range(0, 1)}};  // 本体のみ, 本体+ハゼ
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // 戻　る

  // "LOAD": the size into the box, "本体+ハゼ" chosen when ribs go over the seams (otherwise it is only
  // cleared). "SAVE": the size as typed and the choice into memory and the table.
  void 展開リブ設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_Long_Click();
};

inline auto& 展開リブ設定_F = vb::DefaultInstance<展開リブ設定_F_Form>("展開リブ設定_F");

}  // namespace mrx6
