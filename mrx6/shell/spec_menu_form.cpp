#include "mrx6/shell/spec_menu_form.h"

#include <array>

#include "mrx6/common/form_captions.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/heibei_form.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_editor_support.h"
#include "mrx6/shell/spec_combined_form.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_set_editors.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/teisyaku_form.h"

namespace mrx6 {

namespace {

template <class F>
void Start_Up(vb::Form& editor) {
  static_cast<F&>(editor).initialise();
}

constexpr std::array kSet_Start_F_English{
    Title("Various set"),
    Cap("F_Spec", "Set spec"),
    Cap("CB_Main", "Select spec"),
    Cap("CB_Ita_Thick", "Thickness"),
    Cap("CB_Kouhou", "Method"),
    Cap("CB_Ho", "Reinforcement"),
    Cap("CB_PakSet", "Gasket"),
    Cap("CB_Angle", "Angle"),
    Cap("CB_Sonota", "Others"),
    Cap("Frame5", "Set basic"),
    Cap("CB_Slit", "Select standard"),
    Cap("Frame6", "㎡ Rate"),
    Cap("CB_Heibei", "㎡ coefficient"),
    Cap("CB_Cancel", "Return"),
};

}  // namespace

void Lang_Set_Start_F() { Apply_Captions(*Set_Start_F, kSet_Start_F_English); }

Set_Start_F_Form::Set_Start_F_Form() {
  Caption = "各種設定";
  F_Spec.Caption = "仕様設定";
  CB_Main.Caption = "仕様設定";
  CB_Ita_Thick.Caption = "板厚設定";
  CB_Kouhou.Caption = "工法設定";
  CB_Ho.Caption = "補強設定";
  CB_PakSet.Caption = "ﾊﾟｯｷﾝ設定";
  CB_Angle.Caption = "ｱﾝｸﾞﾙ設定";
  CB_Sonota.Caption = "その他設定";
  Frame5.Caption = "基本設定";
  CB_Slit.Caption = "定尺 設定";
  Frame6.Caption = "㎡掛け率";
  CB_Heibei.Caption = "㎡係数";
  CB_Cancel.Caption = "戻る";

  // Two columns of editor buttons in the 仕様設定 frame, the two single-button frames side by side below it.
  Form_Size(*this, 5280, 4560);
  F_Spec.Move(240, 120, 4800, 2520);
  vb::CommandButton* spec_buttons[] = {&CB_Main, &CB_Ita_Thick, &CB_Kouhou, &CB_Ho, &CB_PakSet, &CB_Angle, &CB_Sonota};
  for (int i = 0; i < 7; ++i) spec_buttons[i]->Move(240 + (i % 2) * 2280, 360 + (i / 2) * 540, 2040, 450);
  Frame5.Move(240, 2760, 2280, 900);
  CB_Slit.Move(120, 330, 2040, 450);
  Frame6.Move(2760, 2760, 2280, 900);
  CB_Heibei.Move(120, 330, 2040, 450);
  CB_Cancel.Move(3600, 3840, 1440, 450);

  CB_Main.Click = [this] { Open_Editor(*Set_Main_F, Start_Up<Set_Main_F_Form>); };
  CB_Ita_Thick.Click = [this] { Open_Editor(*Set_ItaThick_F, Start_Up<Set_ItaThick_F_Form>); };
  CB_Kouhou.Click = [this] { Open_Editor(*Set_Kouhou_F, Start_Up<Set_Kouhou_F_Form>); };
  CB_Ho.Click = [this] { Open_Editor(*Set_Hokyo_F, Start_Up<Set_Hokyo_F_Form>); };
  CB_PakSet.Click = [this] { Open_Editor(*Set_Pak_F, nullptr); };
  CB_Angle.Click = [this] { Open_Editor(*Set_Angle_F, Start_Up<Set_Angle_F_Form>); };
  CB_Sonota.Click = [this] { Open_Editor(*Set_Sonota_F, Start_Up<Set_Sonota_F_Form>); };
  CB_Slit.Click = [this] { Open_Editor(*Set_Slit_F, Start_Up<Set_Slit_F_Form>); };
  CB_Heibei.Click = [this] { Open_Editor(*Set_Heibei_F, Start_Up<Set_Heibei_F_Form>); };
  CB_Cancel.Click = [this] { CB_Cancel_Click(); };
  Load = [] { Lang_Set_Start_F(); };
  Unload = [this](int16_t& Cancel) { Form_Unload(Cancel); };
}

void Set_Start_F_Form::Open_Editor(vb::Form& editor, void (*start)(vb::Form&)) {
  Enabled = false;
  editor.Show();
  if (start) start(editor);
}

void Set_Start_F_Form::CB_Cancel_Click() { vb::Unload(*this); }

// 戻る and the window's close command alike: no box of a closed editor stays referenced, and the main
// menu is usable again.
void Set_Start_F_Form::Form_Unload(int16_t& /*Cancel*/) {
  List_Combo = nullptr;
  if (vb::Form* menu = Start_F.Peek()) menu->Enabled = true;
}

}  // namespace mrx6
