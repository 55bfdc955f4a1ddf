// DataSelectBK_F (ﾌﾞﾛｯｸﾃﾞｰﾀ　削除): the list of the current job's block items, with the column headings
// over it, the note that deleting a block deletes its square items too, and the buttons 選択, 削除 and
// 戻る. The block item records (mrx6/entry) build it as their DataSelectBK_F_Entry, which attaches the
// event procedures; here are the controls and their places.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class DataSelectBK_F_Form : public vb::Form {
 public:
  DataSelectBK_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  vb::CommandButton CB_Load{this, "CB_Load"};  // "選択" (a block is not loaded back)
  vb::CommandButton CB_Del{this, "CB_Del"};    // "削除"
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // "戻る"
  // Column headings 0 and 3-8 (1 and 2 are not used by this list).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, vb::Range(3, 8)}};
  vb::Label Label2{this, "Label2"};
};

inline auto& DataSelectBK_F = vb::DefaultInstance<DataSelectBK_F_Form>("DataSelectBK_F");

}  // namespace mrx6
