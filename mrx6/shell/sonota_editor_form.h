// Set_Sonota_F (その他設定): edits the other-settings sets of the job database, at most 20 named sets of
// the division limits of elbows and S-pipes, the block settings, the smallest inner R and the 三井 seam
// length; set 1 also carries the steel-plate weight and the FG width correction of the whole program.
// The sets are held in Siyo_Sonota_Ary; 仕様追加, 仕様名変更 and 修正 save all of them at once.
#pragma once
#include <cstdint>

#include "mrx6/shell/spec_set_editors.h"

namespace mrx6 {

class Set_Sonota_F_Form : public Spec_Set_Editor<Siyo_Sonota_Type> {
 public:
  Set_Sonota_F_Form();

  // 1 the hint above the list, 3 "共板" in R曲線長さ, 4 the name box's label.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {1, 3, 4}};
  vb::Frame Frame2{this, "Frame2"};  // "分割条件(ｴﾙﾎﾞ･S管)"
  vb::Frame Frame1{this, "Frame1"};  // "ブロック_角"
  // 2 "ﾀﾞｸﾄの長辺" and 3 "R曲線長さ" in the division frame, 0 "短管最短Ｌ寸法" and 4 "ﾀﾞｸﾄ伸び(㎜/本)" in
  // the block frame, 1 "最低内Ｒ" and 5 "三井ハゼ 変換Ｌ" on the form.
  vb::ControlArray<vb::Frame> Frame3{this, "Frame3", {vb::Range(0, 5)}};
  vb::Frame F_Weight{this, "F_Weight"};        // "鋼板重量"
  vb::Frame F_FGHosei{this, "F_FGHosei"};      // "ＦＧ巾補正"
  // What the values do: Label3 for the division, Label4 for the block, Label5 for the 三井 seam length,
  // Label6 for the smallest inner R.
  vb::Label Label3{Frame2, "Label3"};
  vb::Label Label4{Frame1, "Label4"};
  vb::Label Label5{this, "Label5"};
  vb::Label Label6{this, "Label6"};
  // "項目名" and the double-click hint over the list of set names, "ＦＧ" beside the FG curve length,
  // the FG correction's unit "mm".
  vb::Label L_Koumoku{this, "L_Koumoku"};
  vb::Label L_DblClick{this, "L_DblClick"};
  vb::Label L_FG{Frame3[3], "L_FG"};
  vb::Label L_mm{F_FGHosei, "L_mm"};

  // 0 ﾀﾞｸﾄ長辺, 1 三井ﾊｾﾞ変換L, 2 鋼板重量 and 3 FG補正値 of set 1.
  vb::ControlArray<vb::TextBox> TB_Size{this, "TB_Size", {vb::Range(0, 3)}};
  // 0 共板 and 1 FG R曲長さ (division lengths), 2 ﾌﾞﾛｯｸ 短管L (short-pipe lengths), 3 ﾌﾞﾛｯｸ ﾀﾞｸﾄ伸び
  // (extensions), 4 最低内R (short-pipe lengths).
  vb::ControlArray<vb::ComboBox> CB_Size{this, "CB_Size", {vb::Range(0, 4)}};
  vb::CommandButton CB_Delete{this, "CB_Delete"};  // 削除: a set is never deleted, the button does nothing

  // True, after messages 27 and/or 28, when ﾀﾞｸﾄ長辺 is below 300 or 三井ﾊｾﾞ変換L below 50.
  bool Size_Err_Flag();
  // Clears the current other-settings record and the boxes, and fills the form again.
  void Data_Clear();
  void TB_Size_KeyPress(int16_t Index, int16_t& KeyAscii);

 protected:
  std::array<Siyo_Sonota_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Sonota_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Modify_Set(int k) override;
  // FG_Hosei follows set 1, so a failed SAVE puts it back with the set.
  void Keep(int k) override;
  void Restore(int k) override;
  void Save() override { Siyo_Sonota_LoadSave("SAVE"); }
  void Fill_Choices() override;
  bool Value_Error() override { return Size_Err_Flag(); }
  void Clear_Record() override;
  void English_Captions() override;

 private:
  void Lay_Out();
  double kept_fg_hosei_ = 0;
};

inline auto& Set_Sonota_F = vb::DefaultInstance<Set_Sonota_F_Form>("Set_Sonota_F");

// The other-settings editor's English captions, run first by its load; in Japanese it leaves the design.
void Lang_Set_Sonota_F();

}  // namespace mrx6
