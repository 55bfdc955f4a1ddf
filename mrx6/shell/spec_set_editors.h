// Spec-set editors. Every kind of spec set (thickness classes, joint methods, reinforcement,
// gaskets, angle classes, other settings, the combined sets) is edited on a form of the same pattern: a
// list of the set names, a name box, 仕様名変更 / 仕様追加 / 修正 / 戻る, and the value controls of the
// kind. Sets are numbered by their place 1-20, never renumbered or removed; every stored change is
// written to the array and the whole table at once (SAVE).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "mrx6/common/spec_tables.h"
#include "platform/forms/form.h"

namespace mrx6 {

// The pattern every spec-set editor shares.
class Spec_Editor_Form : public vb::Form {
 public:
  vb::ListBox LBox_List1{this, "LBox_List1"};
  vb::TextBox TB_NewName{this, "TB_NewName"};
  vb::CommandButton CB_ReName{this, "CB_ReName"};  // 仕様名変更
  vb::CommandButton CB_New{this, "CB_New"};        // 仕様追加
  vb::CommandButton CB_Input{this, "CB_Input"};    // 修正
  vb::CommandButton CB_Close{this, "CB_Close"};    // 戻る

  // Selects the first set of the list and shows it.
  virtual void initialise();

  void LBox_List1_Click();
  void CB_New_Click();
  void CB_ReName_Click();
  void CB_Input_Click();
  void CB_Close_Click();

 protected:
  explicit Spec_Editor_Form(std::string_view caption);

  // The hint above the list of names and the label of the name box; each kind's form numbers these
  // labels its own way.
  static void Name_Labels(vb::Label& hint, vb::Label& name_label,
                          std::string_view hint_text = "※修正したい仕様名をｸﾘｯｸで選択して下さい");

  // The window every set editor shares: the column of set names on the left, the kind's values to its
  // right from Values_Left, the buttons along the foot at Foot_Top (twips).
  static constexpr double Margin = 240, Names_Width = 3600, Values_Left = 4080, Foot_Top = 4140;
  static constexpr double Editor_Height = 4800, Label_Height = 255, Box_Height = 300, Button_Height = 495;
  // The four small editors' value area and window width.
  static constexpr double Values_Width = 4320, Four_Kinds_Width = Values_Left + Values_Width + Margin;
  // Two lines of a label: what the kind's form explains, and the hint over the list, run to two lines in
  // English.
  static constexpr double Two_Lines = 480;
  // A label stacked above the list of set names, with the height it takes.
  struct Above_List {
    vb::Label* label;
    double height;
  };
  // The column of set names: the labels above the list (its hint among them), the list, the name box
  // under its label, and 仕様名変更 beside 仕様追加 at the foot.
  void Name_Column(std::initializer_list<Above_List> above, vb::Label& name_label);
  // Buttons side by side at the foot of the values, the last one ending at `right`.
  static void Foot_Buttons(double right, std::initializer_list<vb::CommandButton*> buttons);
  // The kind's English captions, given first thing on opening.
  virtual void English_Captions() = 0;

  // The name of set k (1-20) of the kind, in the array.
  virtual std::string& Name_Of(int k) = 0;
  // Keeps set k, and puts it back when a SAVE failed, so memory and table stay alike.
  virtual void Keep(int k) = 0;
  virtual void Restore(int k) = 0;
  // Set k into the value controls, and the value controls into set k.
  virtual void Show_Set(int k) = 0;
  virtual void Store_Set(int k) = 0;
  // What 修正 writes into set k: the shown values; a kind with values beyond its sets writes those too.
  virtual void Modify_Set(int k) { Store_Set(k); }
  virtual void Save() = 0;
  // Empties and refills the choice lists of the kind.
  virtual void Fill_Choices() {}
  // The editor's value check: shows the message of the first rule broken and returns true then.
  virtual bool Value_Error() { return false; }
  // The edit record of the kind, cleared when the editor closes.
  virtual void Clear_Record() {}
  // After a rebuild of the list: select and show set 1 (the set editors) or nothing (combined sets).
  virtual bool Selects_After_Refresh() const { return true; }

  // Rebuilds the list of names and the choice lists.
  void List_Refresh();
  int Name_Count();
  // Runs a change of set k and its SAVE; a failing SAVE puts set k back as it was and goes on up.
  template <class Change>
  void Commit(int k, Change change) {
    Keep(k);
    try {
      change();
      Save();
    } catch (...) {
      Restore(k);
      throw;
    }
  }

  // A choice list shows stored number n (position n - 1); 0 shows no choice. A number beyond the list
  // shows no choice either, and is carried so that storing the set again writes it back unchanged
  // until the user chooses in that list.
  void Choice_Show(vb::ListControl& box, int16_t n);
  int16_t Choice_Value(const vb::ListControl& box) const;
  void Choice_Wire(vb::ListControl& box);
  // Position n - 1 selected, or no choice for 0 or a number beyond the list (nothing carried); true when
  // n lies in the list.
  static bool Choice_Select(vb::ListControl& box, int16_t n);
  // The box emptied and given entries 1 to `entries` of name list `list`, blank names included.
  static void Choice_Fill(vb::ListControl& box, int list, int entries);
  // A value box shows its number as its shortest decimal text; its text reads as its leading number.
  static void Value_Show(vb::TextBox& box, double v);
  static double Value_Of(const vb::TextBox& box);
  // Enter in `from` moves the focus to `to` with its text selected.
  static void Enter_To(int16_t& KeyAscii, vb::TextBox& to);
  // Duct-size boxes: at most 4 digits each, a click selects the text, Enter goes on to the next box
  // and from the last back to the first.
  static void Size_Ring_Wire(vb::ControlArray<vb::TextBox>& boxes);
  // The duct-size limits need one box at the largest size, 9999: message 25 and true when none holds it.
  static bool Max_Size_Missing(vb::ControlArray<vb::TextBox>& boxes);

 private:
  void Form_Unload(int16_t& Cancel);
  std::map<const vb::ListControl*, int16_t> carried_;
};

// A spec-set editor over one array of sets.
template <class Set>
class Spec_Set_Editor : public Spec_Editor_Form {
 protected:
  using Spec_Editor_Form::Spec_Editor_Form;
  virtual std::array<Set, Siyo_Set_Count + 1>& Ary() = 0;
  std::string& Name_Of(int k) override { return Ary()[static_cast<std::size_t>(k)].仕様名; }
  void Keep(int k) override { kept_ = Ary()[static_cast<std::size_t>(k)]; }
  void Restore(int k) override { Ary()[static_cast<std::size_t>(k)] = kept_; }
  Set& At(int k) { return Ary()[static_cast<std::size_t>(k)]; }

 private:
  Set kept_{};
};

// 板厚区分設定: the duct-size limit of each plate thickness.
class Set_ItaThick_F_Form : public Spec_Set_Editor<Siyo_ItaThick_Type> {
 public:
  Set_ItaThick_F_Form();
  // 0 "ﾀﾞｸﾄｻｲｽﾞ" over the boxes, 1 the name box's label, 7 the hint above the list.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {0, 1, 7}};
  vb::ControlArray<vb::Label> L_Ita{this, "L_Ita", {vb::Range(0, 4)}};  // "0.5" .. "1.2"
  vb::ControlArray<vb::TextBox> TB_ItaSize{this, "TB_ItaSize", {vb::Range(0, 4)}};
  vb::Label Label3{this, "Label3"};  // what the limits mean
  vb::Label Label4{this, "Label4"};
  // Message 25 when no box holds 9999.
  bool Size_Err_Flag();

 protected:
  std::array<Siyo_ItaThick_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_ItaThick_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_ItaThick_LoadSave("SAVE"); }
  bool Value_Error() override { return Size_Err_Flag(); }
  void Clear_Record() override;
  void English_Captions() override;
};

// 工法設定: the joint method of each plate thickness (high-pressure methods hidden, carried along).
class Set_Kouhou_F_Form : public Spec_Set_Editor<Siyo_Kouhou_Type> {
 public:
  Set_Kouhou_F_Form();
  vb::ControlArray<vb::Label> Label2{this, "Label2", {1, 3}};  // 1 the name box's label, 3 the list hint
  vb::ControlArray<vb::Label> L_Ita{this, "L_Ita", {vb::Range(0, 4)}};
  vb::ControlArray<vb::ComboBox> CB_Low{this, "CB_Low", {vb::Range(0, 4)}};
  vb::ControlArray<vb::ComboBox> CB_High{this, "CB_High", {vb::Range(0, 4)}};
  vb::Label Label3{this, "Label3"};

 protected:
  std::array<Siyo_Kouhou_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Kouhou_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Kouhou_LoadSave("SAVE"); }
  void Fill_Choices() override;
  void Clear_Record() override;
  void English_Captions() override;
};

// 補強設定: reinforcement limits and spacing (high-pressure values hidden, carried along).
class Set_Hokyo_F_Form : public Spec_Set_Editor<Siyo_Hokyo_Type> {
 public:
  Set_Hokyo_F_Form();
  vb::ControlArray<vb::Frame> F_1{this, "F_1", {0, 1}};  // 0 "横補強", 1 "縦補強"
  // 1 "補強間隔" and 3 "ﾀﾞｸﾄｻｲｽﾞ" in 横補強; 7 the list hint and 8 the name box's label on the form.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {1, 3, 7, 8}};
  vb::TextBox TB_Yo_LL{F_1[0], "TB_Yo_LL"};
  vb::TextBox TB_Yo_L{F_1[0], "TB_Yo_L"};
  vb::ControlArray<vb::Label> Label1{F_1[1], "Label1", {vb::Range(0, 2)}};  // "0本", "1本", "2本"
  vb::ControlArray<vb::TextBox> TB_Ta_LL{F_1[1], "TB_Ta_LL", {vb::Range(0, 2)}};
  vb::TextBox TB_Yo_HL{this, "TB_Yo_HL"};
  vb::ControlArray<vb::TextBox> TB_Ta_HL{this, "TB_Ta_HL", {vb::Range(0, 2)}};
  vb::Label Label3{this, "Label3"};
  // Message 25 when no 縦補強 box holds 9999, else message 26 when 補強間隔 is below 300.
  bool Size_Err_Flag();

 protected:
  std::array<Siyo_Hokyo_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Hokyo_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Hokyo_LoadSave("SAVE"); }
  bool Value_Error() override { return Size_Err_Flag(); }
  void Clear_Record() override;
  void English_Captions() override;
};

// ﾊﾟｯｷﾝ設定: gasket material and sizes per joint method.
class Set_Pak_F_Form : public Spec_Set_Editor<Siyo_Pak_Type> {
 public:
  Set_Pak_F_Form();
  // 0 what the form sets, 1 the name box's label, 3 the list hint.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {0, 1, 3}};
  vb::Frame F_1{this, "F_1"};  // "共板"
  // 0 "材質" and 1 "ｻｲｽﾞ" in 共板, 2 "材質" in ＦＧ.
  vb::ControlArray<vb::Label> Label1{F_1, "Label1", {vb::Range(0, 2)}};
  vb::ComboBox CB_Tomo_Zai{F_1, "CB_Tomo_Zai"};
  vb::ComboBox CB_Tomo_Size{F_1, "CB_Tomo_Size"};
  vb::Frame F_FG{this, "F_FG"};  // "ＦＧ"
  vb::ComboBox CB_FG_Zai{F_FG, "CB_FG_Zai"};
  vb::Frame Frame1{F_FG, "Frame1"};  // "ｻｲｽﾞ"
  vb::ControlArray<vb::Label> L_FG_Size{Frame1, "L_FG_Size", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CB_FG_Size{Frame1, "CB_FG_Size", {vb::Range(0, 3)}};

 protected:
  std::array<Siyo_Pak_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Pak_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Pak_LoadSave("SAVE"); }
  void Fill_Choices() override;
  void Clear_Record() override;
  void English_Captions() override;
};

inline auto& Set_ItaThick_F = vb::DefaultInstance<Set_ItaThick_F_Form>("Set_ItaThick_F");
inline auto& Set_Kouhou_F = vb::DefaultInstance<Set_Kouhou_F_Form>("Set_Kouhou_F");
inline auto& Set_Hokyo_F = vb::DefaultInstance<Set_Hokyo_F_Form>("Set_Hokyo_F");
inline auto& Set_Pak_F = vb::DefaultInstance<Set_Pak_F_Form>("Set_Pak_F");

// The editors' English captions, run by each editor's load; in Japanese they leave the design.
void Lang_Set_ItaThick_F();
void Lang_Set_Kouhou_F();
void Lang_Set_Hokyo_F();
void Lang_Set_Pak_F();

}  // namespace mrx6
