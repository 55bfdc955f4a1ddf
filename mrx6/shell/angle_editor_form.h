// Set_Angle_F (ｱﾝｸﾞﾙ設定): edits the angle-class sets of the job database, at most 20 named sets that
// give ducts an angle size by their size, in five size classes (upper limit and angle size of each).
// The sets are held in Siyo_Angle_Ary; 仕様追加, 仕様名変更 and 修正 save all of them at once.
#pragma once
#include <cstdint>

#include "mrx6/shell/spec_set_editors.h"

namespace mrx6 {

class Set_Angle_F_Form : public Spec_Set_Editor<Siyo_Angle_Type> {
 public:
  Set_Angle_F_Form();

  // 0 "ﾀﾞｸﾄｻｲｽﾞ" and 1 "ｱﾝｸﾞﾙｻｲｽﾞ" over the columns, 2 the name box's label, 3 the hint above the list.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 3)}};
  vb::Label Label3{this, "Label3"};  // what the form sets
  vb::Label L_Koumoku{this, "L_Koumoku"};  // "項目名" over the list of set names
  vb::ControlArray<vb::TextBox> TB_ItaSize{this, "TB_ItaSize", {vb::Range(0, 4)}};
  vb::ControlArray<vb::ComboBox> CB_Angle_Size{this, "CB_Angle_Size", {vb::Range(0, 4)}};
  vb::Frame F_Kouatu{this, "F_Kouatu"};  // "低・高圧選択"
  vb::ControlArray<vb::OptionButton> Option1{F_Kouatu, "Option1", {0, 1}};  // 低圧, 高圧
  vb::CommandButton CB_Delete{this, "CB_Delete"};  // 削除: a set is never deleted, the button does nothing

  // True, after message 25, when none of the five size boxes holds 9999.
  bool Size_Err_Flag() { return Max_Size_Missing(TB_ItaSize); }
  // Clears the angle-class edit record, the boxes and the option, and refills the angle-size combos.
  void Data_Clear();

 protected:
  std::array<Siyo_Angle_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Angle_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Angle_LoadSave("SAVE"); }
  void Fill_Choices() override;
  bool Value_Error() override { return Size_Err_Flag(); }
  void Clear_Record() override;
  void English_Captions() override;
};

inline auto& Set_Angle_F = vb::DefaultInstance<Set_Angle_F_Form>("Set_Angle_F");

// The angle-class editor's English captions, run first by its load; in Japanese it leaves the design.
void Lang_Set_Angle_F();

}  // namespace mrx6
