/*
 * Shows the current job's block items and deletes the chosen one, leaving the work it shares with
 * the other item list to Item_List_Fill and Item_List_Delete. Make_ListBK fills List_Data and
 * List_IDs together, so the index of a line also finds the id of its block. A confirmed delete
 * runs Make_ListBK again, which brings both back in step with the tables.
 */
#include "mrx6/entry/dataselectbk_f.h"

#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/entry/dataselectmf_f.h"
#include "platform/text/error.h"

namespace mrx6 {

namespace {

// Outer joins: a block whose name, material or thickness row is missing (an empty combo stores 0) is
// still listed, so that it can be deleted with its items.
constexpr const char* List_Query =
    "SELECT Data_ﾌﾞﾛｯｸ_単体設定.ﾃﾞｰﾀID, Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ入力ID, Data_ﾌﾞﾛｯｸ_単体設定.単品No1, "
    "Data_ﾌﾞﾛｯｸ_単体設定.単品No2, [Spec_形状名（ﾌﾞﾛｯｸ）].ﾌﾞﾛｯｸ名称, Spec_ﾀﾞｸﾄ材質.材質名, Spec_板厚.板厚名, "
    "Data_ﾌﾞﾛｯｸ_単体設定.数量, Data_ﾌﾞﾛｯｸ_単体設定.入力日付, Data_ﾌﾞﾛｯｸ_単体設定.入力時間 "
    "FROM ((Data_ﾌﾞﾛｯｸ_単体設定 LEFT JOIN [Spec_形状名（ﾌﾞﾛｯｸ）] ON [Spec_形状名（ﾌﾞﾛｯｸ）].ﾌﾞﾛｯｸ名ID = "
    "Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ名ID) LEFT JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_ﾌﾞﾛｯｸ_単体設定.材質ID) "
    "LEFT JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_ﾌﾞﾛｯｸ_単体設定.板厚ID "
    "WHERE Data_ブロック_単体設定.データID = ? ORDER BY Data_ﾌﾞﾛｯｸ_単体設定.ﾌﾞﾛｯｸ入力ID DESC";

constexpr Caption_Row kDataSelectBK_F_English[] = {
    Title("Block Data Delete"),
    Cap("Label1", 3, "Item No.1"),
    Cap("Label1", 4, "Item No.2"),
    Cap("Label1", 0, "Name Of Shape"),
    Cap("Label1", 5, "Quantity"),
    Cap("Label1", 6, "Thickness"),
    Cap("Label1", 7, "Material"),
    Cap("Label1", 8, "Entry / Change Date"),
    Cap("CB_Del", "Delete"),
    Cap("CB_Exit", "Return"),
};

}  // namespace

DataSelectBK_F_Entry::DataSelectBK_F_Entry() {
  Load = [this] { Form_Load(); };
  CB_Load.Click = [this] { CB_Load_Click(); };
  CB_Del.Click = [this] { CB_Del_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void DataSelectBK_F_Entry::Form_Load() { Apply_Captions(*this, kDataSelectBK_F_English); }

void DataSelectBK_F_Entry::Make_ListBK() {
  // The fill has already cleared the list when message 6 appears, and Show is skipped: a hidden
  // form stays hidden, and a form whose last block was just deleted stays open without lines.
  if (!Item_List_Fill(List_Query, List_Data, List_IDs, List_Count)) {
    Msg_Show(6);
    return;
  }
  List_Data.ListIndex = 0;
  Show();
}

// A stored block is never taken back for modification.
void DataSelectBK_F_Entry::CB_Load_Click() {}

void DataSelectBK_F_Entry::CB_Del_Click() {
  // False covers both no chosen line and a refused question; nothing was deleted then, so the list
  // and its selection stay as they are.
  if (Item_List_Delete(List_Data, List_IDs, Kind_Block, Del_Answer)) Make_ListBK();
}

void DataSelectBK_F_Entry::CB_Exit_Click() { vb::Unload(*this); }

DataSelectBK_F_Entry& DataSelectBK_F_E() {
  // The cast works on a pointer, so a form of the plain base class gives null and then the
  // RuntimeError below, not std::bad_cast.
  auto* form = dynamic_cast<DataSelectBK_F_Entry*>(&*DataSelectBK_F);
  if (!form) throw vb::RuntimeError("DataSelectBK_F was built before Block_Records_Install ran: it has no procedures");
  return *form;
}

void Lang_DataSelectBK_F() { Apply_Captions(*DataSelectBK_F, kDataSelectBK_F_English); }

}  // namespace mrx6
