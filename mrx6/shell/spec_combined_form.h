// Set_Main_F (仕様設定), the editor of the combined spec sets: each ties a thickness class, a
// joint-method set, a reinforcement set, an angle class and a seam together under one name, by their
// numbers. The contents of those sets are changed in their own editors.
#pragma once
#include "mrx6/shell/spec_set_editors.h"

namespace mrx6 {

class Set_Main_F_Form : public Spec_Set_Editor<Siyo_Main_Type> {
 public:
  Set_Main_F_Form();
  // 0 the first line of explanation, 1 the name box's label, 3 the hint above the list.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {0, 1, 3}};
  vb::Label Label3{this, "Label3"};  // the second and third lines of explanation
  vb::Label Label4{this, "Label4"};
  // The choice lists' labels: 0 "板厚", 3 "ハゼ", 4 "アングル", 7 "補強", 9 "工法".
  vb::ControlArray<vb::Label> LB_K{this, "LB_K", {0, 3, 4, 7, 9}};
  vb::ComboBox CB_Ita_Thick{this, "CB_Ita_Thick"};
  vb::ComboBox CB_Kouhou{this, "CB_Kouhou"};
  vb::ComboBox CB_Ho{this, "CB_Ho"};
  vb::ComboBox CB_Angle{this, "CB_Angle"};
  vb::ComboBox CB_Haze{this, "CB_Haze"};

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
  void English_Captions() override;
};

inline auto& Set_Main_F = vb::DefaultInstance<Set_Main_F_Form>("Set_Main_F");

// The combined-set editor's English captions, run by its load; in Japanese it leaves the design.
void Lang_Set_Main_F();

}  // namespace mrx6
