/*
 * Shows the current job's items in a list, from which one can be loaded back into the entry form
 * or deleted, and holds the fill, line layout and delete steps that the block list uses too.
 * Item_List_Fill runs the caller's query and builds the list lines and the id vector side by side;
 * the click handlers then turn ListIndex into an item id through that vector. The list must
 * therefore be filled again after each delete, or the indexes would no longer match the stored
 * items.
 */
#include "mrx6/entry/dataselectmf_f.h"

#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/mf_load.h"
#include "platform/db/recordset.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// Item_List_Fill reads these columns by position, 1 for the id up to 9 for the time, so their
// order must not change. The inner joins leave out an item whose shape, thickness or material has
// no master row.
constexpr const char* List_Query =
    "SELECT Data_丸副_単体設定.ﾃﾞｰﾀID, Data_丸副_単体設定.丸副入力ID, Data_丸副_単体設定.単品No1, "
    "Data_丸副_単体設定.単品No2, [Spec_形状名（丸副）].形状名, Spec_ﾀﾞｸﾄ材質.材質名, Spec_板厚.板厚名, "
    "Data_丸副_単体設定.数量, Data_丸副_単体設定.入力日付, Data_丸副_単体設定.入力時間 "
    "FROM ((Data_丸副_単体設定 INNER JOIN [Spec_形状名（丸副）] ON [Spec_形状名（丸副）].形状名ＩＤ = "
    "Data_丸副_単体設定.丸副名ID) INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_丸副_単体設定.鉄板寸度) "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_丸副_単体設定.鉄板材質 "
    "WHERE Data_丸副_単体設定.データID = ? ORDER BY Data_丸副_単体設定.丸副入力ID DESC";

constexpr Caption_Row kDataSelectMF_F_English[] = {
    Title("Sub Parts Data Change / Delete"),
    Cap("Label1", 3, "Item No.1"),
    Cap("Label1", 4, "Item No.2"),
    Cap("Label1", 0, "Name Of Shape"),
    Cap("Label1", 5, "Quantity"),
    Cap("Label1", 6, "Thickness"),
    Cap("Label1", 7, "Material"),
    Cap("Label1", 8, "Entry / Change Date"),
    Cap("CB_Del", "Delete"),
    Cap("CB_Load", "Select"),
    Cap("CB_Exit", "Return"),
};

}  // namespace

// Six tabs part the seven columns, and the blanks beside them are padding within a column. A
// thickness of 0.5 is shown as "0.5t", while "なし" gives an empty column without the "t".
std::string DataSelectMF_Line(const DataSelectMF_Row& row) {
  const std::string material = row.material == "なし" ? "" : row.material;
  const std::string thickness = row.thickness == "なし" ? "" : row.thickness + "t";
  // The shape in 20 single-width cells; a double-byte character the cut would split becomes a blank.
  return row.nbr1 + "\t" + "   " + row.nbr2 + "\t" + std::string(10, ' ') + Fix_Width(row.shape, 20) + "\t" + " " +
         material + "\t" + std::string(5, ' ') + thickness + "\t" + "   " + Number_Text(row.quantity) + "\t" +
         std::string(4, ' ') + row.date + "  " + row.time;
}

DataSelectMF_F_Entry::DataSelectMF_F_Entry() {
  Load = [this] { Form_Load(); };
  CB_Load.Click = [this] { CB_Load_Click(); };
  CB_Del.Click = [this] { CB_Del_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void DataSelectMF_F_Entry::Form_Load() { Apply_Captions(*this, kDataSelectMF_F_English); }

bool Item_List_Fill(const char* query, vb::ListBox& list, std::vector<double>& ids, double& count) {
  db::Recordset rs;
  rs.Open(Data_Con, query, {Bukken_ID});
  count = 0;
  // Both containers are emptied before the first row is read, so a refill replaces the earlier
  // lines and a query without rows leaves no old ids behind.
  list.Clear();
  ids.clear();
  for (; !rs.Eof(); rs.MoveNext()) {
    DataSelectMF_Row row;
    row.nbr1 = rs[2].AsString("");
    row.nbr2 = rs[3].AsString("");
    row.shape = rs[4].AsString("");
    row.material = rs[5].AsString("");
    row.thickness = rs[6].AsString("");
    row.quantity = rs[7].AsDouble(0);
    row.date = rs[8].AsString("");
    row.time = rs[9].AsString("");
    list.AddItem(DataSelectMF_Line(row));
    ids.push_back(rs[1].AsDouble());
    count += 1;
  }
  rs.Close();
  return list.ListCount() > 0;
}

void DataSelectMF_F_Entry::Make_ListMF() {
  if (!Item_List_Fill(List_Query, List_Data, List_IDs, List_Count)) {
    Msg_Show(6);
    return;
  }
  List_Data.ListIndex = 0;
  Show();
}

void DataSelectMF_F_Entry::CB_Load_Click() {
  const int16_t line = List_Data.ListIndex;
  if (line < 0 || line >= static_cast<int16_t>(List_IDs.size())) {
    Msg_Show(6);
    return;
  }
  Nyuryoku_ID = List_IDs[static_cast<std::size_t>(line)];
  // A refused item leaves the list open beside the unchanged entry form.
  if (DataMF_Load(Nyuryoku_ID)) vb::Unload(*this);
}

bool Item_List_Delete(vb::ListBox& list, const std::vector<double>& ids, std::string_view mode, int16_t& answer) {
  const int16_t line = list.ListIndex;
  if (line < 0 || line >= static_cast<int16_t>(ids.size())) {
    Msg_Show(6);
    return false;
  }
  Msg_Show(2);
  // The answer is copied out of the shared Msg_Answer at once, so the caller keeps it after a
  // later message. When no line was chosen, the caller's earlier answer stays.
  answer = Msg_Answer;
  if (answer != 1 && answer != 6) return false;
  Data_DeleteItem(ids[static_cast<std::size_t>(line)], mode);
  return true;
}

void DataSelectMF_F_Entry::CB_Del_Click() {
  if (Item_List_Delete(List_Data, List_IDs, Kind_MaruFuku, Del_Answer)) Make_ListMF();
}

void DataSelectMF_F_Entry::CB_Exit_Click() { vb::Unload(*this); }

DataSelectMF_F_Entry& DataSelectMF_F_E() {
  auto* form = dynamic_cast<DataSelectMF_F_Entry*>(&*DataSelectMF_F);
  if (!form) throw vb::RuntimeError("DataSelectMF_F was built before MF_Records_Install ran: it has no procedures");
  return *form;
}

// The captions need only the base form, so unlike DataSelectMF_F_E this does not throw when the
// form was built without its procedures.
void Lang_DataSelectMF_F() { Apply_Captions(*DataSelectMF_F, kDataSelectMF_F_English); }

}  // namespace mrx6
