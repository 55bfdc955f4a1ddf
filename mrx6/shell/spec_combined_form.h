// Set_Main_F (仕様設定), the editor of the combined spec sets: each ties a thickness class, a
// joint-method set, a reinforcement set, an angle class and a seam together under one name, by their
// numbers. The contents of those sets are changed in their own editors.
#pragma once
#include "mrx6/shell/spec_set_editors.h"

namespace mrx6 {

class Set_Main_F_Form : public Spec_Set_Editor<Siyo_Main_Type> {
 public:
  Set_Main_F_Form();
  vb::Label L_Ita_Thick{this, "L_Ita_Thick"};  // "板厚"
  vb::ComboBox CB_Ita_Thick{this, "CB_Ita_Thick"};
  vb::Label L_Kouhou{this, "L_Kouhou"};  // "工法"
  vb::ComboBox CB_Kouhou{this, "CB_Kouhou"};
  vb::Label L_Ho{this, "L_Ho"};  // "補強"
  vb::ComboBox CB_Ho{this, "CB_Ho"};
  vb::Label L_Angle{this, "L_Angle"};  // "アングル"
  vb::ComboBox CB_Angle{this, "CB_Angle"};
  vb::Label L_Haze{this, "L_Haze"};  // "ハゼ"
  vb::ComboBox CB_Haze{this, "CB_Haze"};
  vb::ControlArray<vb::Label> L_Note{this, "L_Note", {vb::Range(0, 2)}};

  // Selects the first set, shows it and puts the focus on 修正.
  void initialise() override;

 protected:
  std::array<Siyo_Main_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Main_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Main_LoadSave("SAVE"); }
  void Fill_Choices() override;
  void Clear_Record() override;
  bool Selects_After_Refresh() const override { return false; }
};

inline auto& Set_Main_F = vb::DefaultInstance<Set_Main_F_Form>("Set_Main_F");

}  // namespace mrx6
