/*
 * Shows one stored choice, which face of the plate is up when it is cut, as a pair of option
 * buttons and writes it back when the dialog is left. Hanten_Sentaku carries the choice: loading
 * the form turns it into a chosen button, and the exit click turns the button back into a number
 * and saves the table before the form unloads.
 */
#include "mrx6/development/settings/setudan_form.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/other_settings.h"

namespace mrx6 {

namespace {

constexpr Caption_Row k展開切断設定_F_English[] = {
    Title("Plasma Cutting set up"),
    Cap("Label3", 2, "Cutting method mode selection"),
    Cap("OB_Select", 0, "Back surface\r  (cut with duct inside surface faced up)"),
    Cap("OB_Select", 1, "Front surface\r  (cut with duct outside surface faced up)"),
    Cap("CB_Exit", "Return"),
};

}  // namespace

void Lang_展開切断設定_F() { Apply_Captions(*展開切断設定_F, k展開切断設定_F_English); }

展開切断設定_F_Form::展開切断設定_F_Form() {
  Caption = "切断設定";
  Move(0, 0, 5400, 2700);
  Label3[2].Caption = "切断方法のモード選択";
  Label3[2].Move(240, 180, 4800, 300);
  OB_Select[0].Caption = " ウラ面      （ダクト内面を表にして切断）";
  OB_Select[0].Move(360, 600, 4800, 420);
  OB_Select[1].Caption = " オモテ面   （ダクト外面を表にして切断）";
  OB_Select[1].Move(360, 1080, 4800, 420);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(3840, 1680, 1200, 450);

  Load = [this] { Form_Load(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void 展開切断設定_F_Form::展開切設定_Set(const std::string& mode) {
  if (mode == "LOAD") {
    // -1 ウラ面, 0 オモテ面; anything else chooses neither.
    if (Hanten_Sentaku == -1) OB_Select[0].Value = true;
    if (Hanten_Sentaku == 0) OB_Select[1].Value = true;
  } else if (mode == "SAVE") {
    // Button 0 gives -1; otherwise the result is 0, also when neither button is chosen, so a 1 in
    // memory becomes 0 on exit.
    Hanten_Sentaku = OB_Select[0].Value ? -1 : 0;
    TenkaiSet_Setudan("SAVE");
  }
}

void 展開切断設定_F_Form::Form_Load() {
  Lang_展開切断設定_F();
  展開切設定_Set("LOAD");
}

void 展開切断設定_F_Form::CB_Exit_Click() {
  展開切設定_Set("SAVE");
  vb::Unload(*this);
}

}  // namespace mrx6
