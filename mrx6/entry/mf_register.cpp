/*
 * Runs the registration or correction of the item on InputMF_F and puts the form back on the same
 * kind afterwards. DataMF_Save asks for confirmation, snapshots the state the row writers change,
 * resolves the ids, and then calls the writers within one transaction. A failure restores the
 * snapshot, while a commit leads to MF_Kind_Restore, which replays the button clicks that select
 * the kind. The order of the writers matters because later ones use the item id and the frame list
 * left by earlier ones.
 */
#include "mrx6/entry/mf_register.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "mrx6/common/data_schema.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/dataselectmf_f.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/mf_rows.h"
#include "mrx6/entry/mf_weight.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "platform/db/connection.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {

namespace {

// What a registration changes on the form and in the module state before it knows the rows are stored;
// put back when the transaction is rolled back.
struct MF_Snapshot {
  // Both numbers are kept as text. DataMF_Tantai_Save advances the second box before the remaining
  // rows are written, so a later failure has to bring back the number just tried.
  std::string nbr1, nbr2;
  double nyuryoku_id = 0;
  MF_Spec_ID_Set ids;
  std::array<MF_End_ID, 4> ends{};
  std::array<MF_Hokyo_Rec, 3> hokyo{};
  int16_t angle_size = 0;

  void Take() {
    nbr1 = InputMF_F->TB_TanpinNbr1.Text;
    nbr2 = InputMF_F->TB_TanpinNbr2.Text;
    nyuryoku_id = Nyuryoku_ID;
    ids = MF_Spec_IDs;
    ends = MF_End_IDs;
    hokyo = MF_Hokyo_List;
    angle_size = FG_AngleSize_ID;
  }
  void Restore() const {
    InputMF_F->TB_TanpinNbr1.Text = nbr1;
    InputMF_F->TB_TanpinNbr2.Text = nbr2;
    Nyuryoku_ID = nyuryoku_id;
    MF_Spec_IDs = ids;
    MF_End_IDs = ends;
    MF_Hokyo_List = hokyo;
    FG_AngleSize_ID = angle_size;
  }
};

// The item row and the frames are written by position or by name into tables a first build may have
// left in another layout; such a table is refused rather than filled one column off.
void Tables_In_Order() {
  // DataMF_Save calls this before it opens the transaction, so a refusal leaves no row to undo.
  for (std::string_view table : {"Data_丸副_単体設定", "Data_丸副_補強"})
    if (!Table_In_Order(Data_Con, table))
      throw Item_Record_Error(std::string(table) + " の列の並びが古いため登録できません");
}

struct Button_Of {
  std::string_view kind;
  int16_t index;
};
constexpr Button_Of FG_Buttons[] = {
    {"FG_穴有", 0},   {"FG_穴無", 0},   {"共板ﾌﾗﾝｼﾞ", 9},   {"ﾌﾞﾗｹｯﾄ1", 1},    {"ﾌﾞﾗｹｯﾄ2", 1},    {"ﾌﾞﾗｹｯﾄ3", 1},
    {"ﾌﾞﾗｹｯﾄ4", 1},   {"L型", 1},       {"合丸FG_穴有", 3}, {"合丸FG_穴無", 3}, {"ﾌﾚ止め", 4},      {"ｽﾞﾘ止め", 5},
    {"Wｱﾝｸﾞﾙ3分", 6}, {"Wｱﾝｸﾞﾙ4分", 6}, {"ｳﾏ_2本足", 7},    {"ｳﾏ_4本足", 7},    {"ﾀﾞｸﾄ足", 8},
};
constexpr Button_Of Bracket_Buttons[] = {{"ﾌﾞﾗｹｯﾄ1", 0}, {"ﾌﾞﾗｹｯﾄ2", 1}, {"ﾌﾞﾗｹｯﾄ3", 2}, {"ﾌﾞﾗｹｯﾄ4", 4}, {"L型", 3}};

template <std::size_t N>
int16_t Button_Index(const Button_Of (&table)[N], const std::string& kind, int16_t otherwise) {
  // The first match wins. `otherwise` covers kinds the table lacks: 0 for the group button, -1 for
  // the brackets, where 0 is already a real index.
  for (const Button_Of& b : table)
    if (kind == b.kind) return b.index;
  return otherwise;
}

void FG_Restore(InputMF_F_Entry& f, const std::string& kind) {
  f.CB_FG_Click(Button_Index(FG_Buttons, kind, 0));
  if (kind == "FG_穴有" || kind == "合丸FG_穴有") f.OB_Ana[0].Value = true;  // fires its Click
  // For L型 the group button is 1 and the number button 3. ﾌﾞﾗｹｯﾄ1 yields 0 and gets no second
  // click, and a kind that is no bracket yields -1, hence the test for above 0.
  const int16_t bracket = Button_Index(Bracket_Buttons, kind, -1);
  if (bracket > 0) f.CBs_Number_Click(bracket);
  if (kind == "Wｱﾝｸﾞﾙ4分") f.CB_Sukima_Click(1);
  if (kind == "ｳﾏ_4本足") f.CBs_Asi_Click(1);
}

void Hoka_Restore(InputMF_F_Entry& f, const std::string& kind) {
  // A prefix test, so every kind name beginning with ﾌｰﾄﾞ leads to the same button.
  if (kind.rfind("ﾌｰﾄﾞ", 0) == 0) f.CB_FG_Click(21);
  else if (kind == "金網") f.CB_FG_Click(31);
  else if (kind == "ｷｬﾝﾊﾞｽ") f.CB_FG_Click(41);
  else f.CB_FG_Click(0);
}

}  // namespace

void MF_Kind_Restore() {
  InputMF_F_Entry& f = InputMF_F_E();
  // The kind as it was: the group button empties the kind variables.
  const std::string pz = MF_Maru_Name, fg = MF_FG_Name, hoka = MF_Hood_Name, kisei = MF_Kisei_Name;
  if (!pz.empty()) {
    // A negative index is raised to 0, so the click goes to button 0 rather than to a control that
    // does not exist.
    f.CB_Maru_Click(std::max<int16_t>(MF_MaruPz_Index(pz), 0));
  } else if (!fg.empty()) {
    FG_Restore(f, fg);
  } else if (!hoka.empty()) {
    Hoka_Restore(f, hoka);
  } else if (kisei == "ﾌﾚｷ一般" || kisei == "ﾌﾚｷ消音") {
    f.CB_Fureki_Click(kisei == "ﾌﾚｷ一般" ? 0 : 1);
  } else if (!kisei.empty()) {
    f.CB_Maru_Kisei_Click(std::max<int16_t>(MF_Kisei_Index(kisei), 0));
  }
}

namespace mf_records {

void DataMF_Save() {
  InputMF_F_Form& f = *InputMF_F;
  const bool modify = f.CB_Out.Caption.get() == Cap_Syusei;
  if (vb::MsgBox(modify ? "修正しますか?" : "登録しますか?", vb::vbOKCancel, "確認") != vb::vbOK) return;

  MF_Snapshot before;
  before.Take();
  try {
    Tables_In_Order();
    // Ids are resolved ahead of the transaction because the writers below read them from
    // MF_Spec_IDs and MF_End_IDs instead of the combos.
    DataMF_Spec_IDs();
    db::Transaction tr(Data_Con);
    // Has to come first: it leaves the item's id in Nyuryoku_ID, which the writers after it store
    // in their rows. DataMF_Kind_Save must likewise precede DataMF_Hokyo_Save, since the canvas
    // and net writers fill the frame list.
    DataMF_Tantai_Save(modify ? 1 : 0);
    DataMF_Size_Save();
    DataMF_Kind_Save();
    DataMF_Hokyo_Save();
    DataMF_Syoumou_Save();
    tr.Commit();
  } catch (const helmcam::Error& e) {
    // `tr` is local to the try block, so it has already been destroyed, uncommitted, when the form
    // and module state are put back here.
    before.Restore();
    Item_Record_Failed(modify ? "修正" : "登録", e);
    return;
  }
  MF_Kind_Restore();
  f.CB_Out.Caption = Cap_Touroku;
}

}  // namespace mf_records

void MF_Records_Install() {
  DataSelectMF_F.Build_As<DataSelectMF_F_Entry>();
  // Within this namespace the bare name is the form's hook, and the qualified one is the function
  // above. The hook's int16_t argument is neither read nor changed.
  DataMF_Save = [](int16_t&) { mf_records::DataMF_Save(); };
  Make_ListMF = [] { DataSelectMF_F_E().Make_ListMF(); };
}

}  // namespace mrx6
