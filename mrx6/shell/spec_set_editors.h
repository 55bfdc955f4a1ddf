// Spec-set editors. Every kind of spec set (thickness classes, joint methods, reinforcement,
// gaskets, angle classes, other settings, the combined sets) is edited on a form of the same pattern: a
// list of the set names, a name box, 仕様名変更 / 仕様追加 / 修正 / 戻る, and the value controls of the
// kind. Sets are numbered by their place 1-20, never renumbered or removed; every stored change is
// written to the array and the whole table at once (SAVE).
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "mrx6/common/spec_tables.h"
#include "platform/forms/form.h"

namespace mrx6 {

// The pattern every spec-set editor shares.
class Spec_Editor_Form : public vb::Form {
 public:
  vb::Label L_List{this, "L_List"};
  vb::ListBox LBox_List1{this, "LBox_List1"};
  vb::Label L_NewName{this, "L_NewName"};  // "変更・追加名称"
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
  // `list_line` is the hint above the list of names.
  explicit Spec_Editor_Form(std::string_view caption,
                            std::string_view list_line = "※修正したい仕様名をｸﾘｯｸで選択して下さい");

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
  vb::Label L_Heading{this, "L_Heading"};  // "ﾀﾞｸﾄｻｲｽﾞ"
  vb::ControlArray<vb::Label> L_Ita{this, "L_Ita", {vb::Range(0, 4)}};  // "0.5" .. "1.2"
  vb::ControlArray<vb::TextBox> TB_ItaSize{this, "TB_ItaSize", {vb::Range(0, 4)}};
  vb::ControlArray<vb::Label> L_Note{this, "L_Note", {vb::Range(0, 1)}};
  // Message 25 when no box holds 9999.
  bool Size_Err_Flag();

 protected:
  std::array<Siyo_ItaThick_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_ItaThick_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_ItaThick_LoadSave("SAVE"); }
  bool Value_Error() override { return Size_Err_Flag(); }
  void Clear_Record() override;
};

// 工法設定: the joint method of each plate thickness (high-pressure methods hidden, carried along).
class Set_Kouhou_F_Form : public Spec_Set_Editor<Siyo_Kouhou_Type> {
 public:
  Set_Kouhou_F_Form();
  vb::ControlArray<vb::Label> L_Ita{this, "L_Ita", {vb::Range(0, 4)}};
  vb::ControlArray<vb::ComboBox> CB_Low{this, "CB_Low", {vb::Range(0, 4)}};
  vb::ControlArray<vb::ComboBox> CB_High{this, "CB_High", {vb::Range(0, 4)}};
  vb::Label L_Note{this, "L_Note"};

 protected:
  std::array<Siyo_Kouhou_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Kouhou_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Kouhou_LoadSave("SAVE"); }
  void Fill_Choices() override;
  void Clear_Record() override;
};

// 補強設定: reinforcement limits and spacing (high-pressure values hidden, carried along).
class Set_Hokyo_F_Form : public Spec_Set_Editor<Siyo_Hokyo_Type> {
 public:
  Set_Hokyo_F_Form();
  vb::Frame F_Yoko{this, "F_Yoko"};  // "横補強"
  vb::Label L_Yo_LL{F_Yoko, "L_Yo_LL"};
  vb::TextBox TB_Yo_LL{F_Yoko, "TB_Yo_LL"};
  vb::Label L_Yo_L{F_Yoko, "L_Yo_L"};
  vb::TextBox TB_Yo_L{F_Yoko, "TB_Yo_L"};
  vb::Frame F_Tate{this, "F_Tate"};  // "縦補強"
  vb::ControlArray<vb::Label> L_Ta_LL{F_Tate, "L_Ta_LL", {vb::Range(0, 2)}};
  vb::ControlArray<vb::TextBox> TB_Ta_LL{F_Tate, "TB_Ta_LL", {vb::Range(0, 2)}};
  vb::TextBox TB_Yo_HL{this, "TB_Yo_HL"};
  vb::ControlArray<vb::TextBox> TB_Ta_HL{this, "TB_Ta_HL", {vb::Range(0, 2)}};
  vb::Label L_Note{this, "L_Note"};
  // Message 25 when no 縦補強 box holds 9999, else message 26 when 補強間隔 is below 300.
  bool Size_Err_Flag();

 protected:
  std::array<Siyo_Hokyo_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Hokyo_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Hokyo_LoadSave("SAVE"); }
  bool Value_Error() override { return Size_Err_Flag(); }
  void Clear_Record() override;
};

// ﾊﾟｯｷﾝ設定: gasket material and sizes per joint method.
class Set_Pak_F_Form : public Spec_Set_Editor<Siyo_Pak_Type> {
 public:
  Set_Pak_F_Form();
  vb::Frame F_Tomo{this, "F_Tomo"};  // "共板"
  vb::ComboBox CB_Tomo_Zai{F_Tomo, "CB_Tomo_Zai"};
  vb::ComboBox CB_Tomo_Size{F_Tomo, "CB_Tomo_Size"};
  vb::Frame F_FG{this, "F_FG"};  // "ＦＧ"
  vb::ComboBox CB_FG_Zai{F_FG, "CB_FG_Zai"};
  vb::Frame F_FG_Size{F_FG, "F_FG_Size"};  // "ｻｲｽﾞ"
  vb::ControlArray<vb::Label> L_FG_Size{F_FG_Size, "L_FG_Size", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CB_FG_Size{F_FG_Size, "CB_FG_Size", {vb::Range(0, 3)}};
  vb::Label L_Note{this, "L_Note"};

 protected:
  std::array<Siyo_Pak_Type, Siyo_Set_Count + 1>& Ary() override { return Siyo_Pak_Ary; }
  void Show_Set(int k) override;
  void Store_Set(int k) override;
  void Save() override { Siyo_Pak_LoadSave("SAVE"); }
  void Fill_Choices() override;
  void Clear_Record() override;
};

inline auto& Set_ItaThick_F = vb::DefaultInstance<Set_ItaThick_F_Form>("Set_ItaThick_F");
inline auto& Set_Kouhou_F = vb::DefaultInstance<Set_Kouhou_F_Form>("Set_Kouhou_F");
inline auto& Set_Hokyo_F = vb::DefaultInstance<Set_Hokyo_F_Form>("Set_Hokyo_F");
inline auto& Set_Pak_F = vb::DefaultInstance<Set_Pak_F_Form>("Set_Pak_F");

}  // namespace mrx6
