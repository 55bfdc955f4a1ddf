// The hub 展開設定_F with its handlers: each button shows its settings dialog modeless (several may be
// open at once), 戻る unloads the hub and leaves the dialogs open.
#pragma once

#include "mrx6/forms/tenkai_settei_f.h"

namespace mrx6 {

class 展開設定_F_Handlers : public 展開設定_F_Form {
 public:
  展開設定_F_Handlers();

  void Form_Load();
  void CB_Exit_Click();
};

// Has the hub built with its handlers from now on.
void 展開設定_F_Install();

}  // namespace mrx6
