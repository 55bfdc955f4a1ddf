// 展開切断設定_F (切断設定): which face of the plate is up when it is cut. Leaving the dialog saves the
// choice.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開切断設定_F_Form : public vb::Form {
 public:
  展開切断設定_F_Form();

  vb::ControlArray<vb::Label> Label3{this, "Label3", {2}};  // "切断方法のモード選択"
  // 0 ウラ面 (the duct's inner face up), 1 オモテ面.
  vb::ControlArray<vb::OptionButton> OB_Select{this, "OB_Select", {vb::Range(0, 1)}};
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // 戻　る: saves, then closes

  // "LOAD": the stored face chosen; "SAVE": the chosen face into memory and the table.
  void 展開切設定_Set(const std::string& mode);

  void Form_Load();
  void CB_Exit_Click();
};

inline auto& 展開切断設定_F = vb::DefaultInstance<展開切断設定_F_Form>("展開切断設定_F");

// English captions of the dialog (UI language "英語" only).
void Lang_展開切断設定_F();

}  // namespace mrx6
