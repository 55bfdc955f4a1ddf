// DataSelectBK_F (ﾌﾞﾛｯｸﾃﾞｰﾀ　削除): the block items of the current job, newest first, one line each. 削除
// deletes the chosen block with its rows and every square item made from it; a block is not loaded back,
// so 選択 does nothing; 戻る closes the list. The block form's リスト表示・削除 button opens it.
#pragma once
#include <cstdint>
#include <vector>

#include "mrx6/forms/dataselectbk_f.h"

namespace mrx6 {

class DataSelectBK_F_Entry : public DataSelectBK_F_Form {
 public:
  DataSelectBK_F_Entry();

  // The ﾌﾞﾛｯｸ入力ID of the block on each line, by line index; as many as there are lines.
  std::vector<double> List_IDs;
  double List_Count = 0;
  // The answer to the last delete question.
  int16_t Del_Answer = 0;

  void Form_Load();
  // Fills the list from the current job and shows the form modeless; message 6 when the job has no block.
  // Every stored block is listed, also one whose name, material or thickness has no master row.
  void Make_ListBK();
  void CB_Load_Click();
  void CB_Del_Click();
  void CB_Exit_Click();
};

// The list form as this class: a RuntimeError when it was built before Block_Records_Install ran.
DataSelectBK_F_Entry& DataSelectBK_F_E();

// The English captions of the block list when UI_Language is "英語"; nothing otherwise.
void Lang_DataSelectBK_F();

}  // namespace mrx6
