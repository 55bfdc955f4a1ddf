// Test fixture of the two round-duct settings dialogs: a new 展開Data.mdb open and loaded as the program's
// start-up loads it, the development library's installer run, and the dialogs reached as a user reaches
// them: the main menu's 展開切断設定, then 丸ダクト設定 on the hub, then 丸ダクトカット設定. Header only, for the
// development library's tests.
#pragma once
#include <string>

#include "mrx6/development/install.h"
#include "mrx6/development_window/install.h"
#include "mrx6/development/settings/maru_cut_settei_f_handlers.h"
#include "mrx6/development/settings/maru_duct_settei_f_handlers.h"
#include "mrx6/development_window/settei_f_handlers.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6::testing {

class Maru_Settei_Test : public Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Tenkai_Settings_Install();
    Development_Window_Install();
    TenkaiDB_LoadAll();
  }

  // Stored values changed in the file: loaded again, as the next start-up would.
  static void Reload() { TenkaiDB_LoadAll(); }

  static 展開丸ダクト設定_F_Form& Open_Duct_Dialog() {
    Start_F->CB_TenkaiInf.UserClick();
    展開設定_F->Command3.UserClick();
    return *展開丸ダクト設定_F;
  }
  static 展開丸カット設定_F_Form& Open_Cut_Dialog() {
    Open_Duct_Dialog().CB_MaruCut_Inf.UserClick();
    return *展開丸カット設定_F;
  }
  // 戻　る, then the dialog opened again from the hub.
  static 展開丸ダクト設定_F_Form& Reopen_Duct_Dialog() {
    展開丸ダクト設定_F->CB_Exit.UserClick();
    展開設定_F->Command3.UserClick();
    return *展開丸ダクト設定_F;
  }
  static 展開丸カット設定_F_Form& Reopen_Cut_Dialog() {
    展開丸カット設定_F->CB_Exit.UserClick();
    展開丸ダクト設定_F->CB_MaruCut_Inf.UserClick();
    return *展開丸カット設定_F;
  }
};

}  // namespace mrx6::testing
