// Set_Start_F (各種設定), the menu that opens every specification editor. The main menu shows it and
// disables itself; each editor button disables this menu while its editor is open, and every editor
// enables it again when it closes. 戻る (or the window's close command) hands back to the main menu.
#pragma once
#include <string_view>

#include "platform/forms/form.h"

namespace mrx6 {

class Set_Start_F_Form : public vb::Form {
 public:
  Set_Start_F_Form();

  vb::Frame F_Spec{this, "F_Spec"};  // "仕様設定"
  vb::CommandButton CB_Main{F_Spec, "CB_Main"};
  vb::CommandButton CB_Ita_Thick{F_Spec, "CB_Ita_Thick"};
  vb::CommandButton CB_Kouhou{F_Spec, "CB_Kouhou"};
  vb::CommandButton CB_Ho{F_Spec, "CB_Ho"};
  vb::CommandButton CB_PakSet{F_Spec, "CB_PakSet"};
  vb::CommandButton CB_Angle{F_Spec, "CB_Angle"};
  vb::CommandButton CB_Sonota{F_Spec, "CB_Sonota"};
  vb::Frame Frame5{this, "Frame5"};  // "基本設定"
  vb::CommandButton CB_Slit{Frame5, "CB_Slit"};
  vb::Frame Frame6{this, "Frame6"};  // "㎡掛け率"
  vb::CommandButton CB_Heibei{Frame6, "CB_Heibei"};
  vb::CommandButton CB_Cancel{this, "CB_Cancel"};  // 戻る

  void CB_Cancel_Click();

 private:
  // Disables the menu, shows the editor modeless and runs its start-up method, if it has one.
  void Open_Editor(vb::Form& editor, void (*start)(vb::Form&));
  void Form_Unload(int16_t& Cancel);
};

inline auto& Set_Start_F = vb::DefaultInstance<Set_Start_F_Form>("Set_Start_F");

// The settings menu's English captions, from its load; acts only in English.
void Lang_Set_Start_F();

}  // namespace mrx6
