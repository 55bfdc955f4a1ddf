// 展開㎡設定1_F (展開㎡設定): whether a part's sheet area includes its seam strips and its connection
// strips, and whether the development window shows the area per plate. 修　正 saves at once, without a
// question; 戻　る closes without saving.
#pragma once
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開M2設定1_F_Form : public vb::Form {
 public:
  展開M2設定1_F_Form();

  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 1)}};
  vb::Frame Frame1{this, "Frame1"};  // ハゼ㎡
  vb::ControlArray<vb::OptionButton> OB_Haze_M2{Frame1, "OB_Haze_M2", {vb::Range(0, 1)}};  // あり, なし
  vb::Frame Frame2{this, "Frame2"};  // 接続口㎡
  vb::ControlArray<vb::OptionButton> OB_Setu_M2{Frame2, "OB_Setu_M2", {vb::Range(0, 1)}};
  vb::Frame Frame3{this, "Frame3"};
  vb::ControlArray<vb::OptionButton> OB_App_M2{Frame3, "OB_App_M2", {vb::Range(0, 1)}};  // 表示, 非表示
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // "LOAD": the choices from the settings in memory (a value neither -1 nor 0 chooses nothing); "SAVE":
  // the choices into memory and 設定_㎡. Any other mode does nothing.
  void 展開M2設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
};

inline auto& 展開M2設定1_F = vb::DefaultInstance<展開M2設定1_F_Form>("展開㎡設定1_F");

// English captions of the dialog (UI language "英語" only).
void Lang_展開M2設定1_F();

}  // namespace mrx6
