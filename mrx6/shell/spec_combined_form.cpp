/*
 * Edits the combined specification sets, each of which joins a thickness, method, reinforcement,
 * angle and seam choice under one name. The constructor captions, wires and places the controls;
 * Fill_Choices loads the five combos, Show_Set puts a set's stored choices into them and Store_Set
 * writes the combos back into the set. Show_Set and Store_Set must pair the same combo with the
 * same field, or showing a set and storing it unchanged would alter it. The seam list is filled
 * through the shared globals List_Key and List_Combo, the other four straight from the set arrays.
 */
#include "mrx6/shell/spec_combined_form.h"

#include <utility>

#include "mrx6/common/form_captions.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_editor_support.h"
#include "mrx6/shell/spec_lists.h"

namespace mrx6 {

namespace {

// The names of sets 1-20 of an array, up to the first free position.
template <class Set>
void Add_Set_Names(vb::ListControl& box, const std::array<Set, Siyo_Set_Count + 1>& ary) {
  for (int k = 1; k <= Siyo_Set_Count; ++k) {
    const std::string& name = ary[static_cast<std::size_t>(k)].仕様名;
    // Stopping here rather than skipping keeps item i of a cleared box at set i + 1. With names at
    // 1, 2 and 4, only sets 1 and 2 are offered.
    if (name.empty()) break;
    box.AddItem(name);
  }
}

using P = Caption_Property;

// In the order of the form's English caption list; the second line of explanation breaks after its
// first piece.
constexpr Caption_Row kSet_Main_F_English[] = {
    Title("Spec set up"),
    Cap("Label2", 3, "※ Please choose a spec construction method name to correct by click."),
    Cap("Label2", 0, "The combination of each item, such as board thickness, can be changed by one spec."),
    Cap("Label3", "When you make original spec, please add spec or change" "\r" "spec name."),
    Cap("Label4",
        "When changing the contents of each item, such as board thickness, it is to a spec setup of each item."),
    Cap("Label2", 1, "Change / addition name "),
    Cap("CB_ReName", "Change spec name"),
    Cap("CB_New", "Add spec"),
    Cap("LB_K", 0, "Thickness"),
    Cap("LB_K", 9, "Method"),
    Cap("LB_K", 7, "Reinforcement"),
    Cap("LB_K", 4, "Angle"),
    Cap("LB_K", 3, "Seam"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

}  // namespace

// The captions go to the form Set_Main_F refers to, whichever object's English_Captions made the
// call.
void Lang_Set_Main_F() { Apply_Captions(*Set_Main_F, kSet_Main_F_English); }

Set_Main_F_Form::Set_Main_F_Form() : Spec_Set_Editor("仕様設定") {
  Name_Labels(Label2[3], Label2[1], "※修正したい仕様工法名をｸﾘｯｸで選択して下さい");
  LB_K[0].Caption = "板厚";
  LB_K[9].Caption = "工法";
  LB_K[7].Caption = "補強";
  LB_K[4].Caption = "アングル";
  LB_K[3].Caption = "ハゼ";
  Label2[0].Caption = "１つの仕様で板厚等の各項目の組合せを変更できます";
  Label3.Caption = "独自の仕様を作る場合は、仕様追加または名称変更して下さい";
  Label4.Caption = "板厚等の各項目の内容を変更する場合は、各項目の仕様設定へ";
  for (vb::ComboBox* box : {&CB_Ita_Thick, &CB_Kouhou, &CB_Ho, &CB_Angle, &CB_Haze}) {
    box->Click = [this] { CB_Input.SetFocus(); };  // a choice leads on to 修正
    Choice_Wire(*box);
  }

  // The names on the left; on the right the three lines of explanation, then one row per kind of set with
  // its label and choice list. The explanations are long in English and take two lines each.
  constexpr double Width = 5400;
  Form_Size(*this, Values_Left + Width + Margin, Editor_Height);
  Name_Column({{&Label2[3], Two_Lines}}, Label2[1]);
  Label2[0].Move(Values_Left, 120, Width, Two_Lines);
  Label3.Move(Values_Left, 600, Width, Two_Lines);
  Label4.Move(Values_Left, 1080, Width, Two_Lines);
  const std::pair<vb::Label*, vb::ComboBox*> rows[] = {
      {&LB_K[0], &CB_Ita_Thick}, {&LB_K[9], &CB_Kouhou}, {&LB_K[7], &CB_Ho}, {&LB_K[4], &CB_Angle}, {&LB_K[3], &CB_Haze}};
  for (int r = 0; r < 5; ++r) {
    // A label lies 30 below the top of its box; in the fifth row, r = 4, they stand at 3420 and
    // 3390.
    rows[r].first->Move(Values_Left + 240, 1740 + r * 420.0, 1500, Label_Height);
    rows[r].second->Move(Values_Left + 1800, 1710 + r * 420.0, 3600, Box_Height);
  }
  Foot_Buttons(Values_Left + Width, {&CB_Input, &CB_Close});
  Tab_Order(*this, {&LBox_List1, &CB_Ita_Thick, &CB_Kouhou, &CB_Ho, &CB_Angle, &CB_Haze, &CB_Input, &TB_NewName,
                    &CB_New, &CB_ReName, &CB_Close});
}

void Set_Main_F_Form::English_Captions() { Lang_Set_Main_F(); }

void Set_Main_F_Form::initialise() {
  Spec_Set_Editor::initialise();
  // Set after the base has run, so that the focus ends on 修正 wherever the base left it.
  CB_Input.SetFocus();
}

void Set_Main_F_Form::Fill_Choices() {
  // Add_Set_Names only appends, so a refill without this would list the names twice.
  for (vb::ComboBox* box : {&CB_Ita_Thick, &CB_Kouhou, &CB_Ho, &CB_Angle, &CB_Haze}) box->Clear();
  Add_Set_Names(CB_Ita_Thick, Siyo_ItaThick_Ary);
  Add_Set_Names(CB_Kouhou, Siyo_Kouhou_Ary);
  Add_Set_Names(CB_Ho, Siyo_Hokyo_Ary);
  Add_Set_Names(CB_Angle, Siyo_Angle_Ary);
  // NameList_Set takes no arguments: both globals must be set before the call.
  List_Key = "Haze_M.txt";
  List_Combo = &CB_Haze;
  NameList_Set();
}

void Set_Main_F_Form::Show_Set(int k) {
  const Siyo_Main_Type& s = At(k);
  Choice_Show(CB_Ita_Thick, s.板厚ID);
  Choice_Show(CB_Kouhou, s.工法ID);
  Choice_Show(CB_Ho, s.補強ID);
  Choice_Show(CB_Angle, s.ｱﾝｸﾞﾙID);
  Choice_Show(CB_Haze, s.ﾊｾﾞID);
}

// Changes the set in memory only; nothing is saved here.
void Set_Main_F_Form::Store_Set(int k) {
  Siyo_Main_Type& s = At(k);
  s.板厚ID = Choice_Value(CB_Ita_Thick);
  s.工法ID = Choice_Value(CB_Kouhou);
  s.補強ID = Choice_Value(CB_Ho);
  s.ｱﾝｸﾞﾙID = Choice_Value(CB_Angle);
  s.ﾊｾﾞID = Choice_Value(CB_Haze);
}

void Set_Main_F_Form::Clear_Record() {
  Siyo_Rec_Clear();
  // Fill_Choices leaves this global pointing at CB_Haze, a member of this form.
  List_Combo = nullptr;
}

}  // namespace mrx6
