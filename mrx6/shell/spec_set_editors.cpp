/*
 * Builds the four small spec-set editors on one shared form pattern and carries a set's values
 * between the tables and the controls. Opening a form applies its captions, then List_Refresh
 * fills the name list and choice lists and shows set 1 through Show_Set. A click on a name shows
 * that set. 仕様追加, 仕様名変更 and 修正 write through Commit, which saves at once and restores the old set
 * when the save throws. The base class holds the sequence of steps, and each derived form supplies
 * layout, value check and the mapping between its controls and the set's fields. List position p
 * stands for set p + 1 throughout.
 */
#include "mrx6/shell/spec_set_editors.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_editor_support.h"
#include "mrx6/shell/spec_lists.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// Name list 15 (工法), 9 (ﾊﾟｯｷﾝ) and 10 (ﾊﾟｯｷﾝｻｲｽﾞ): the choice lists show a fixed number of entries,
// blank names included.
constexpr int Kouhou_List = 15, Kouhou_Entries = 2;
// The counts are fixed here instead of being taken from the name list, so they decide which stored
// numbers can be selected. A stored gasket material of 10 lies beyond these 9 entries and is
// carried by Choice_Show instead of being selected.
constexpr int Pak_Zai_List = 9, Pak_Zai_Entries = 9;
constexpr int Pak_Size_List = 10, Pak_Size_Entries = 18;

// The order matters: label i stands beside element i of the 板厚, 低圧 and 高圧 arrays in both forms
// that use it, so a reordering here would mislabel stored values.
constexpr const char* Ita_Labels[] = {"0.5", "0.6", "0.8", "1.0", "1.2"};

using P = Caption_Property;

// The English captions of the four editors, each in the order of its form's English caption list. 修正
// is set a point smaller so that "Modification" fits its button. A text made of pieces keeps them as
// adjacent literals: the title word, a line break, the five-blank indent of a second line.
constexpr Caption_Row kSet_ItaThick_F_English[] = {
    Title("Thickness classification set up"),
    Cap("Label2", 7, "Please choose a construction method name to correct by click."),
    Cap("Label2", 1, "Change / addition name"),
    Cap("Label2", 0, "Duct size"),
    Cap("Label3", "Thickness standard of a duct can be set up."),
    Cap("Label4", "If a preset value is exceeded, thickness will change."),
    Cap("CB_ReName", "Change spec name"),
    Cap("CB_New", "Add spec"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

// The indexes follow this form's own numbering, where Label2(3) is the hint over the list; on the
// thickness and reinforcement forms the hint is Label2(7).
constexpr Caption_Row kSet_Kouhou_F_English[] = {
    Title("Method" " set up"),
    Cap("Label2", 3, "※ Please choose a spec name to correct by click."),
    Cap("Label2", 1, "Change / addition name"),
    Cap("Label3", "A duct method is set up according to thickness."),
    Cap("CB_ReName", "Change spec name"),
    Cap("CB_New", "Add spec"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

// F_1 takes an index here because this form has two frames of that name.
constexpr Caption_Row kSet_Hokyo_F_English[] = {
    Title("Reinforcement" " set up"),
    Cap("Label2", 7, "※ Please choose a spec name to correct by click."),
    Cap("Label2", 8, "Change / addition name"),
    Cap("F_1", 0, "Horizontal reinforcement"),
    Cap("Label2", 3, "Duct size"),
    Cap("Label2", 1, "Interval"),
    Cap("F_1", 1, "Vertical reinforcement"),
    Cap("Label1", 0, "0"),
    Cap("Label1", 1, "1"),
    Cap("Label1", 2, "2"),
    Cap("Label3", "If a preset value is exceeded," "\r" "     " "reinforcement will enter automatically."),
    Cap("CB_ReName", "Change spec name"),
    Cap("CB_New", "Add spec"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

// F_1 has no index here, being a single frame on this form. The ＦＧ frame and the angle labels have
// no row and so keep the captions given in the constructor.
constexpr Caption_Row kSet_Pak_F_English[] = {
    Title("Gasket set up"),
    Cap("Label2", 3, "※ Please choose a spec name to correct by click."),
    Cap("Label2", 1, "Change / addition name"),
    Cap("Label2", 0, " The size of gasket can be set up according to a construction method."),
    Cap("F_1", "TFD"),
    Cap("Label1", 0, "Material"),
    Cap("Label1", 1, "Size"),
    Cap("Label1", 2, "Material"),
    Cap("Frame1", "Size"),
    Cap("CB_ReName", "Change spec name"),
    Cap("CB_New", "Add spec"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

}  // namespace

// These four functions address the default instance of their form, not the object whose load is
// running, so the captions reach the form that is opened through that instance.
void Lang_Set_ItaThick_F() { Apply_Captions(*Set_ItaThick_F, kSet_ItaThick_F_English); }
void Lang_Set_Kouhou_F() { Apply_Captions(*Set_Kouhou_F, kSet_Kouhou_F_English); }
void Lang_Set_Hokyo_F() { Apply_Captions(*Set_Hokyo_F, kSet_Hokyo_F_English); }
void Lang_Set_Pak_F() { Apply_Captions(*Set_Pak_F, kSet_Pak_F_English); }

// ---- The pattern.

Spec_Editor_Form::Spec_Editor_Form(std::string_view caption) {
  Caption = std::string(caption);
  CB_ReName.Caption = "仕様名変更";
  CB_New.Caption = "仕様追加";
  CB_Input.Caption = "修正";
  CB_Close.Caption = "戻る";
  LBox_List1.Click = [this] { LBox_List1_Click(); };
  CB_New.Click = [this] { CB_New_Click(); };
  CB_ReName.Click = [this] { CB_ReName_Click(); };
  CB_Input.Click = [this] { CB_Input_Click(); };
  CB_Close.Click = [this] { CB_Close_Click(); };
  // The captions and the list wait for Load because both reach virtual functions of the derived
  // form, which cannot be dispatched to while this base constructor is still running.
  Load = [this] {
    English_Captions();
    List_Refresh();
  };
  Unload = [this](int16_t& Cancel) { Form_Unload(Cancel); };
}

void Spec_Editor_Form::Name_Labels(vb::Label& hint, vb::Label& name_label, std::string_view hint_text) {
  hint.Caption = std::string(hint_text);
  name_label.Caption = "変更・追加名称";
}

// Stacks the labels from 120 downwards and gives the list whatever height remains above 3300. With
// one two-line hint the stack ends at 600, so the list starts at 660 and is 2640 high. More or
// taller labels shrink the list, while the name box and the buttons stay where they are.
void Spec_Editor_Form::Name_Column(std::initializer_list<Above_List> above, vb::Label& name_label) {
  double top = 120;
  for (const Above_List& a : above) {
    a.label->Move(Margin, top, Names_Width, a.height);
    top += a.height;
  }
  constexpr double List_Bottom = 3300;
  LBox_List1.Move(Margin, top + 60, Names_Width, List_Bottom - top - 60);
  name_label.Move(Margin, List_Bottom + 120, Names_Width, Label_Height);
  TB_NewName.Move(Margin, List_Bottom + 400, Names_Width, Box_Height);
  constexpr double Name_Button_Width = 1740;
  CB_ReName.Move(Margin, Foot_Top, Name_Button_Width, Button_Height);
  // Set from the right edge of the column: 240 + 3600 - 1740 = 2100, so the two buttons leave a
  // gap of 120 and end level with the list.
  CB_New.Move(Margin + Names_Width - Name_Button_Width, Foot_Top, Name_Button_Width, Button_Height);
}

void Spec_Editor_Form::Foot_Buttons(double right, std::initializer_list<vb::CommandButton*> buttons) {
  constexpr double Width = 1380, Gap = 90;
  // Works back from the right edge; the final + Gap takes off the gap that would follow the last
  // button. Two buttons ending at 8400 start at 8400 - 2 * 1470 + 90 = 5550, the second at 7020,
  // and 7020 + 1380 gives 8400 again.
  double left = right - static_cast<double>(buttons.size()) * (Width + Gap) + Gap;
  for (vb::CommandButton* b : buttons) {
    b->Move(left, Foot_Top, Width, Button_Height);
    left += Width + Gap;
  }
}

// Counts names up to the first empty one, so the named sets must lie without a gap: a set behind
// an empty name is not listed. The limit is tested before the name is read, which keeps the index
// within the array when all the sets are named.
int Spec_Editor_Form::Name_Count() {
  int n = 0;
  while (n < Siyo_Set_Count && !Name_Of(n + 1).empty()) ++n;
  return n;
}

// The choice lists are refilled before a set is shown, since Choice_Select compares the stored
// number with the entry count and would find no match in an empty list. Values typed but not
// stored are replaced by those of set 1 when the form selects after a refresh.
void Spec_Editor_Form::List_Refresh() {
  LBox_List1.Clear();
  const int n = Name_Count();
  for (int k = 1; k <= n; ++k) LBox_List1.AddItem(Name_Of(k));
  Fill_Choices();
  if (Selects_After_Refresh()) initialise();
}

// Showing the set relies on the Click that a changed ListIndex raises. When position 0 is selected
// already there is no change to raise it, so the handler is called directly.
void Spec_Editor_Form::initialise() {
  if (LBox_List1.ListCount() == 0) return;  // a table without a named set shows nothing
  if (LBox_List1.ListIndex == 0)
    LBox_List1_Click();  // already selected: show it again all the same
  else
    LBox_List1.ListIndex = 0;
}

void Spec_Editor_Form::LBox_List1_Click() {
  if (LBox_List1.ListIndex < 0) return;
  Show_Set(LBox_List1.ListIndex + 1);
}

// Adds a set from the values now in the controls, so a new set starts as a copy of what is shown,
// hidden and carried values included. The checks run from name to free place to values, and each
// refusal leaves the arrays and the typed name untouched.
void Spec_Editor_Form::CB_New_Click() {
  if (TB_NewName.Text->empty()) {
    Msg_Show(23);
    return;
  }
  const int n = LBox_List1.ListCount();
  if (n >= Siyo_Set_Count) {
    Msg_Show(24);
    return;
  }
  if (Value_Error()) return;
  // The list holds the sets up to the first empty name, so n + 1 is that first free place; with 3
  // names listed the new set becomes number 4.
  const int k = n + 1;
  // Name and values are changed inside one Commit. If the save throws, the place gets its empty
  // name back and stays out of the list, and the lines below do not run, so the typed name remains
  // in its box.
  Commit(k, [&] {
    Name_Of(k) = TB_NewName.Text;
    Store_Set(k);
  });
  List_Refresh();
  TB_NewName.Text = "";
}

// Changes only the name of the selected set. An empty name is refused, and must be, because
// Name_Count would end the list there and hide the sets behind it.
void Spec_Editor_Form::CB_ReName_Click() {
  if (TB_NewName.Text->empty()) {
    Msg_Show(23);
    return;
  }
  // The position is remembered here because List_Refresh rebuilds the list and loses the
  // selection; the end of the function uses it to return to the renamed set.
  const int16_t p = LBox_List1.ListIndex;
  if (p < 0) {  // no set selected (after an addition on the combined sets): nothing to rename
    TB_NewName.Text = "";
    return;
  }
  Commit(p + 1, [&] { Name_Of(p + 1) = TB_NewName.Text; });
  List_Refresh();
  TB_NewName.Text = "";
  // The refresh may have selected position 0 already. If that is the renamed set, it is shown by a
  // direct call; otherwise the change of ListIndex brings up its values. Edits to the value
  // controls that were not stored with 修正 are overwritten by the stored values either way.
  if (LBox_List1.ListIndex == p)
    LBox_List1_Click();
  else
    LBox_List1.ListIndex = p;
}

// The value check comes before the test for a selection, so a broken rule is reported even when no
// set is selected. The names do not change, so the list needs no refresh and the selection stays.
void Spec_Editor_Form::CB_Input_Click() {
  if (Value_Error()) return;
  const int16_t p = LBox_List1.ListIndex;
  if (p < 0) return;
  Commit(p + 1, [&] { Modify_Set(p + 1); });
}

void Spec_Editor_Form::CB_Close_Click() { vb::Unload(*this); }

// Closing by 戻る or by the window's close command: the kind's edit record cleared, the menu usable
// again.
void Spec_Editor_Form::Form_Unload(int16_t& /*Cancel*/) {
  Clear_Record();
  Settings_Menu_Return();
}

// Stored numbers count from 1 and list positions from 0. In a list of 2 entries, 2 selects
// position 1, while 0 and 3 both clear the choice and return false.
bool Spec_Editor_Form::Choice_Select(vb::ListControl& box, int16_t n) {
  const bool in_list = n >= 1 && n <= box.ListCount();
  box.ListIndex = static_cast<int16_t>(in_list ? n - 1 : -1);
  return in_list;
}

void Spec_Editor_Form::Choice_Fill(vb::ListControl& box, int list, int entries) {
  box.Clear();
  // Blank names are added like the others because the position is the stored number: skipping a
  // blank entry 4 would make entry 5 read back as 4.
  for (int i = 1; i <= entries; ++i) box.AddItem(Siyo_Name_Entry(list, i));
}

void Spec_Editor_Form::Choice_Show(vb::ListControl& box, int16_t n) {
  // The selection is set first and the number carried afterwards. A Click raised by the change of
  // ListIndex runs the wired handler, which erases the carried number, so the reverse order could
  // lose it. A stored method 5 in the list of 2 shows no choice, but is kept in carried_ and
  // returned by Choice_Value.
  if (Choice_Select(box, n) || n == 0)
    carried_.erase(&box);
  else
    carried_[&box] = n;
}

int16_t Spec_Editor_Form::Choice_Value(const vb::ListControl& box) const {
  // A visible selection takes precedence over a carried number. With neither, the result is 0, the
  // stored form of no choice.
  if (box.ListIndex >= 0) return static_cast<int16_t>(box.ListIndex + 1);
  const auto it = carried_.find(&box);
  return it == carried_.end() ? 0 : it->second;
}

// Wraps the handlers the box has at this moment and still calls them after dropping the carried
// number. A handler assigned to Click or Change later would replace the wrapper, so such handlers
// must be set before this call. The box is captured by reference and its address is the key in
// carried_, so it has to live as long as the form.
void Spec_Editor_Form::Choice_Wire(vb::ListControl& box) {
  // A choice or a typed text of the user's own ends the carrying of an out-of-list number.
  auto drop = [this, &box, click = box.Click] {
    carried_.erase(&box);
    if (click) click();
  };
  box.Click = drop;
  auto drop_typed = [this, &box, change = box.Change] {
    carried_.erase(&box);
    if (change) change();
  };
  box.Change = drop_typed;
}

void Spec_Editor_Form::Value_Show(vb::TextBox& box, double v) { box.Text = vb::CStr(v); }

// An empty box or one that starts with no number reads as 0, so clearing a box and storing the set
// writes 0.
double Spec_Editor_Form::Value_Of(const vb::TextBox& box) { return vb::Val(box.Text); }

void Spec_Editor_Form::Enter_To(int16_t& KeyAscii, vb::TextBox& to) {
  if (KeyAscii != vb::vbKeyReturn) return;
  // Zeroing the code consumes the Enter key, so the box being left does not process it as well.
  KeyAscii = 0;
  Focus_Select_All(to);
}

// Leads Enter round the boxes by remainder: of five boxes, index 4 goes to (4 + 1) % 5 = 0. The
// handlers hold a reference to the array, which therefore must outlive them; the callers pass
// members of the form.
void Spec_Editor_Form::Size_Ring_Wire(vb::ControlArray<vb::TextBox>& boxes) {
  for (vb::TextBox& box : boxes) box.MaxLength = 4;
  boxes.Click = [&boxes](int16_t Index) { Select_All(boxes[Index]); };
  boxes.KeyPress = [&boxes](int16_t Index, int16_t& KeyAscii) {
    KeyAscii = Key_Filter(KeyAscii, "0123456789");
    Enter_To(KeyAscii, boxes[static_cast<int16_t>((Index + 1) % boxes.Count())]);
  };
}

// The box may be in any position, as the order of the sizes is not checked. Comparison is by
// value, and with 4 characters per box 9999 is also the largest whole number that can be typed.
bool Spec_Editor_Form::Max_Size_Missing(vb::ControlArray<vb::TextBox>& boxes) {
  for (vb::TextBox& box : boxes)
    if (Value_Of(box) == 9999) return false;
  Msg_Show(25);
  return true;
}

// ---- 板厚区分設定.

Set_ItaThick_F_Form::Set_ItaThick_F_Form() : Spec_Set_Editor("板厚区分設定") {
  Name_Labels(Label2[7], Label2[1]);
  Label2[0].Caption = "ﾀﾞｸﾄｻｲｽﾞ";
  Label3.Caption = "ﾀﾞｸﾄの板厚基準を設定できます";
  Label4.Caption = "設定値を超えると板厚が変わります";
  for (int16_t i = 0; i < 5; ++i) L_Ita[i].Caption = Ita_Labels[i];
  Size_Ring_Wire(TB_ItaSize);

  // The names on the left; on the right what the limits mean, then one row per plate thickness under
  // the heading ﾀﾞｸﾄｻｲｽﾞ.
  Form_Size(*this, Four_Kinds_Width, Editor_Height);
  Name_Column({{&Label2[7], Two_Lines}}, Label2[1]);
  Label3.Move(Values_Left, 120, Values_Width, Two_Lines);
  Label4.Move(Values_Left, 600, Values_Width, Two_Lines);
  Label2[0].Move(Values_Left + 960, 1260, 1500, Label_Height);
  // Rows are 420 apart and the boxes 300 high, so the fifth runs from 3240 to 3540 and stays above
  // the foot buttons at 4140.
  for (int16_t i = 0; i < 5; ++i) {
    L_Ita[i].Move(Values_Left + 240, 1590 + i * 420.0, 600, Label_Height);
    TB_ItaSize[i].Move(Values_Left + 960, 1560 + i * 420.0, 1500, Box_Height);
  }
  Foot_Buttons(Values_Left + Values_Width, {&CB_Input, &CB_Close});
  Tab_Order(*this, {&LBox_List1, &TB_ItaSize[0], &TB_ItaSize[1], &TB_ItaSize[2], &TB_ItaSize[3], &TB_ItaSize[4],
                    &CB_Input, &TB_NewName, &CB_New, &CB_ReName, &CB_Close});
}

bool Set_ItaThick_F_Form::Size_Err_Flag() { return Max_Size_Missing(TB_ItaSize); }

void Set_ItaThick_F_Form::Show_Set(int k) {
  for (int16_t i = 0; i < 5; ++i) Value_Show(TB_ItaSize[i], At(k).板厚[static_cast<std::size_t>(i)]);
}

void Set_ItaThick_F_Form::Store_Set(int k) {
  for (int16_t i = 0; i < 5; ++i) At(k).板厚[static_cast<std::size_t>(i)] = Value_Of(TB_ItaSize[i]);
}

// Besides the edit record, this form also resets List_Combo, which the other three editors do not
// touch.
void Set_ItaThick_F_Form::Clear_Record() {
  ItaThick_Rec_Clear();
  List_Combo = nullptr;
}

void Set_ItaThick_F_Form::English_Captions() { Lang_Set_ItaThick_F(); }

// ---- 工法設定.

Set_Kouhou_F_Form::Set_Kouhou_F_Form() : Spec_Set_Editor("工法設定") {
  Name_Labels(Label2[3], Label2[1]);
  Label3.Caption = "板厚別にﾀﾞｸﾄ工法を設定します。";
  // The hidden high-pressure lists are wired, filled, shown and stored like the visible ones. That
  // is what brings their numbers through an edit unchanged; leaving them out of any of these steps
  // could store 0 in 高圧. Style 2 is the drop-down list that accepts no typed text.
  for (int16_t i = 0; i < 5; ++i) {
    L_Ita[i].Caption = Ita_Labels[i];
    CB_Low[i].Style = 2;
    CB_High[i].Style = 2;
    CB_High[i].Visible = false;
    Choice_Wire(CB_Low[i]);
    Choice_Wire(CB_High[i]);
  }

  // The names on the left; on the right one row per plate thickness with its method. The hidden
  // high-pressure lists lie under the visible ones.
  Form_Size(*this, Four_Kinds_Width, Editor_Height);
  Name_Column({{&Label2[3], Two_Lines}}, Label2[1]);
  Label3.Move(Values_Left, 120, Values_Width, Two_Lines);
  for (int16_t i = 0; i < 5; ++i) {
    L_Ita[i].Move(Values_Left + 240, 1050 + i * 420.0, 600, Label_Height);
    CB_Low[i].Move(Values_Left + 960, 1020 + i * 420.0, 2160, Box_Height);
    CB_High[i].Move(Values_Left + 960, 1020 + i * 420.0, 2160, Box_Height);
  }
  Foot_Buttons(Values_Left + Values_Width, {&CB_Input, &CB_Close});
  Tab_Order(*this, {&LBox_List1, &CB_Low[0], &CB_Low[1], &CB_Low[2], &CB_Low[3], &CB_Low[4], &CB_Input, &TB_NewName,
                    &CB_New, &CB_ReName, &CB_Close});
}

void Set_Kouhou_F_Form::Fill_Choices() {
  for (vb::ComboBox& box : CB_Low) Choice_Fill(box, Kouhou_List, Kouhou_Entries);
  for (vb::ComboBox& box : CB_High) Choice_Fill(box, Kouhou_List, Kouhou_Entries);
}

void Set_Kouhou_F_Form::Show_Set(int k) {
  for (int16_t i = 0; i < 5; ++i) {
    Choice_Show(CB_Low[i], At(k).低圧[static_cast<std::size_t>(i)]);
    Choice_Show(CB_High[i], At(k).高圧[static_cast<std::size_t>(i)]);
  }
}

void Set_Kouhou_F_Form::Store_Set(int k) {
  for (int16_t i = 0; i < 5; ++i) {
    At(k).低圧[static_cast<std::size_t>(i)] = Choice_Value(CB_Low[i]);
    At(k).高圧[static_cast<std::size_t>(i)] = Choice_Value(CB_High[i]);
  }
}

void Set_Kouhou_F_Form::Clear_Record() { Kouhou_Rec_Clear(); }

void Set_Kouhou_F_Form::English_Captions() { Lang_Set_Kouhou_F(); }

// ---- 補強設定.

Set_Hokyo_F_Form::Set_Hokyo_F_Form() : Spec_Set_Editor("補強設定") {
  Name_Labels(Label2[7], Label2[8]);
  F_1[0].Caption = "横補強";
  F_1[1].Caption = "縦補強";
  // Label2 is created on the form as one array, so the two labels that belong in the 横補強 frame are
  // moved into it here. Their coordinates further down are relative to that frame.
  Label2[3].Container = &F_1[0];
  Label2[3].Caption = "ﾀﾞｸﾄｻｲｽﾞ";
  Label2[1].Container = &F_1[0];
  Label2[1].Caption = "補強間隔";
  static const char* const pieces[] = {"0本", "1本", "2本"};
  for (int16_t i = 0; i < 3; ++i) Label1[i].Caption = pieces[i];
  Label3.Caption = "設定値を超えると自動的に補強が入ります";
  TB_Yo_HL.Visible = false;
  for (vb::TextBox& box : TB_Ta_HL) box.Visible = false;
  for (vb::TextBox* box : {&TB_Yo_LL, &TB_Yo_L, &TB_Yo_HL}) box->MaxLength = 4;
  for (vb::TextBox& box : TB_Ta_LL) box.MaxLength = 4;
  for (vb::TextBox& box : TB_Ta_HL) box.MaxLength = 4;
  TB_Yo_LL.Click = [this] { Select_All(TB_Yo_LL); };
  TB_Yo_L.Click = [this] { Select_All(TB_Yo_L); };
  TB_Ta_LL.Click = [this](int16_t Index) { Select_All(TB_Ta_LL[Index]); };
  // Enter runs through both frames as one ring: 横補強 size, spacing, the three 縦補強 rows, then back
  // to the first box. The hidden high-pressure boxes are left out.
  TB_Yo_LL.KeyPress = [this](int16_t& KeyAscii) { Enter_To(KeyAscii, TB_Yo_L); };
  TB_Yo_L.KeyPress = [this](int16_t& KeyAscii) { Enter_To(KeyAscii, TB_Ta_LL[0]); };
  TB_Ta_LL.KeyPress = [this](int16_t Index, int16_t& KeyAscii) {
    Enter_To(KeyAscii, Index < 2 ? TB_Ta_LL[Index + 1] : TB_Yo_LL);
  };

  // The names on the left; on the right what the values mean, the 横補強 frame (duct size and spacing)
  // and the 縦補強 frame (one row per number of reinforcements). The hidden high-pressure boxes lie
  // beside the visible ones.
  Form_Size(*this, Four_Kinds_Width, Editor_Height);
  Name_Column({{&Label2[7], Two_Lines}}, Label2[8]);
  Label3.Move(Values_Left, 120, Values_Width, Two_Lines);
  F_1[0].Move(Values_Left, 720, Values_Width, 1140);
  Label2[3].Move(240, 330, 1500, Label_Height);
  TB_Yo_LL.Move(1860, 300, 1200, Box_Height);
  Label2[1].Move(240, 750, 1500, Label_Height);
  TB_Yo_L.Move(1860, 720, 1200, Box_Height);
  TB_Yo_HL.Move(Values_Left + 3180, 1020, 1020, Box_Height);
  F_1[1].Move(Values_Left, 1980, Values_Width, 1560);
  for (int16_t i = 0; i < 3; ++i) {
    Label1[i].Move(240, 330 + i * 420.0, 1500, Label_Height);
    TB_Ta_LL[i].Move(1860, 300 + i * 420.0, 1200, Box_Height);
    TB_Ta_HL[i].Move(Values_Left + 3180, 2280 + i * 420.0, 1020, Box_Height);
  }
  Foot_Buttons(Values_Left + Values_Width, {&CB_Input, &CB_Close});
  Tab_Order(*this, {&LBox_List1, &TB_Yo_LL, &TB_Yo_L, &TB_Ta_LL[0], &TB_Ta_LL[1], &TB_Ta_LL[2], &CB_Input,
                    &TB_NewName, &CB_New, &CB_ReName, &CB_Close});
}

// Stops at the first broken rule, so one message appears at a time. A spacing of 300 passes and
// 299 does not; an empty spacing box reads as 0 and is refused too. The 横補強 size itself is not
// checked.
bool Set_Hokyo_F_Form::Size_Err_Flag() {
  if (Max_Size_Missing(TB_Ta_LL)) return true;
  if (Value_Of(TB_Yo_L) < 300) {
    Msg_Show(26);
    return true;
  }
  return false;
}

void Set_Hokyo_F_Form::Show_Set(int k) {
  const Siyo_Hokyo_Type& s = At(k);
  Value_Show(TB_Yo_LL, s.横補強_低圧);
  Value_Show(TB_Yo_L, s.横補強_間隔);
  // The hidden boxes are loaded along with the visible ones because Store_Set reads them back;
  // without this, 修正 would write the high-pressure values of whichever set was shown before.
  Value_Show(TB_Yo_HL, s.横補強_高圧);
  for (int16_t i = 0; i < 3; ++i) {
    Value_Show(TB_Ta_LL[i], s.縦補強_低圧[static_cast<std::size_t>(i)]);
    Value_Show(TB_Ta_HL[i], s.縦補強_高圧[static_cast<std::size_t>(i)]);
  }
}

void Set_Hokyo_F_Form::Store_Set(int k) {
  Siyo_Hokyo_Type& s = At(k);
  s.横補強_低圧 = Value_Of(TB_Yo_LL);
  s.横補強_間隔 = Value_Of(TB_Yo_L);
  s.横補強_高圧 = Value_Of(TB_Yo_HL);
  for (int16_t i = 0; i < 3; ++i) {
    s.縦補強_低圧[static_cast<std::size_t>(i)] = Value_Of(TB_Ta_LL[i]);
    s.縦補強_高圧[static_cast<std::size_t>(i)] = Value_Of(TB_Ta_HL[i]);
  }
}

void Set_Hokyo_F_Form::Clear_Record() { Hokyo_Rec_Clear(); }

void Set_Hokyo_F_Form::English_Captions() { Lang_Set_Hokyo_F(); }

// ---- ﾊﾟｯｷﾝ設定.

Set_Pak_F_Form::Set_Pak_F_Form() : Spec_Set_Editor("ﾊﾟｯｷﾝ設定") {
  Name_Labels(Label2[3], Label2[1]);
  Label2[0].Caption = "ﾊﾟｯｷﾝのｻｲｽﾞを工法別に設定できます。";
  F_1.Caption = "共板";
  Label1[0].Caption = "材質";
  Label1[1].Caption = "ｻｲｽﾞ";
  F_FG.Caption = "ＦＧ";
  // Label1 is created inside the 共板 frame, so its third label has to be moved to the ＦＧ frame
  // before it is placed there.
  Label1[2].Container = &F_FG;
  Label1[2].Caption = "材質";
  Frame1.Caption = "ｻｲｽﾞ";
  static const char* const angles[] = {"3*25", "3*30", "3*40", "5*40"};
  for (int16_t i = 0; i < 4; ++i) L_FG_Size[i].Caption = angles[i];
  for (vb::ComboBox* box : {&CB_Tomo_Zai, &CB_Tomo_Size, &CB_FG_Zai}) {
    box->Style = 2;
    Choice_Wire(*box);
  }
  for (vb::ComboBox& box : CB_FG_Size) {
    box.Style = 2;
    Choice_Wire(box);
  }

  // The names on the left; on the right what the form sets, the 共板 frame (material and size) and the
  // ＦＧ frame (material, and the sizes of the four angles two by two in its ｻｲｽﾞ frame).
  Form_Size(*this, Four_Kinds_Width, Editor_Height);
  Name_Column({{&Label2[3], Two_Lines}}, Label2[1]);
  Label2[0].Move(Values_Left, 120, Values_Width, Two_Lines);
  F_1.Move(Values_Left, 660, Values_Width, 1080);
  Label1[0].Move(240, 330, 900, Label_Height);
  CB_Tomo_Zai.Move(1200, 300, 2880, Box_Height);
  Label1[1].Move(240, 690, 900, Label_Height);
  CB_Tomo_Size.Move(1200, 660, 1500, Box_Height);
  F_FG.Move(Values_Left, 1860, Values_Width, 2100);
  Label1[2].Move(240, 330, 900, Label_Height);
  CB_FG_Zai.Move(1200, 300, 2880, Box_Height);
  Frame1.Move(120, 720, 4080, 1200);
  for (int16_t i = 0; i < 4; ++i) {
    // Fills the grid row by row, two angles to a row. For i = 3, across and down are both 1, which
    // puts the label at 2280, 750 and its list at 3000, 720 within the ｻｲｽﾞ frame.
    const int across = i % 2, down = i / 2;
    const double column = across * 2040.0, row = down * 420.0;
    L_FG_Size[i].Move(240 + column, 330 + row, 660, Label_Height);
    CB_FG_Size[i].Move(960 + column, 300 + row, 960, Box_Height);
  }
  Foot_Buttons(Values_Left + Values_Width, {&CB_Input, &CB_Close});
  Tab_Order(*this, {&LBox_List1, &CB_Tomo_Zai, &CB_Tomo_Size, &CB_FG_Zai, &CB_FG_Size[0], &CB_FG_Size[1],
                    &CB_FG_Size[2], &CB_FG_Size[3], &CB_Input, &TB_NewName, &CB_New, &CB_ReName, &CB_Close});
}

// The counts must cover the numbers users are meant to pick. Both material lists share one name
// list and the five size lists share another, so a number means the same in the 共板 and ＦＧ frames.
void Set_Pak_F_Form::Fill_Choices() {
  Choice_Fill(CB_Tomo_Zai, Pak_Zai_List, Pak_Zai_Entries);
  Choice_Fill(CB_Tomo_Size, Pak_Size_List, Pak_Size_Entries);
  Choice_Fill(CB_FG_Zai, Pak_Zai_List, Pak_Zai_Entries);
  for (vb::ComboBox& box : CB_FG_Size) Choice_Fill(box, Pak_Size_List, Pak_Size_Entries);
}

void Set_Pak_F_Form::Show_Set(int k) {
  const Siyo_Pak_Type& s = At(k);
  Choice_Show(CB_Tomo_Zai, s.共板_材質);
  Choice_Show(CB_Tomo_Size, s.共板_ｻｲｽﾞ);
  Choice_Show(CB_FG_Zai, s.FG_材質);
  for (int16_t i = 0; i < 4; ++i) Choice_Show(CB_FG_Size[i], s.FG_ｻｲｽﾞ[static_cast<std::size_t>(i)]);
}

// Goes through Choice_Value instead of reading ListIndex, so a number beyond the list is written
// back as it was unless the user has chosen in that box.
void Set_Pak_F_Form::Store_Set(int k) {
  Siyo_Pak_Type& s = At(k);
  s.共板_材質 = Choice_Value(CB_Tomo_Zai);
  s.共板_ｻｲｽﾞ = Choice_Value(CB_Tomo_Size);
  s.FG_材質 = Choice_Value(CB_FG_Zai);
  for (int16_t i = 0; i < 4; ++i) s.FG_ｻｲｽﾞ[static_cast<std::size_t>(i)] = Choice_Value(CB_FG_Size[i]);
}

void Set_Pak_F_Form::Clear_Record() { Pak_Rec_Clear(); }

void Set_Pak_F_Form::English_Captions() { Lang_Set_Pak_F(); }

}  // namespace mrx6
