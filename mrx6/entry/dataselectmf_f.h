// DataSelectMF_F (副資材データ　修正・削除): the round fittings and secondary-material items of the current
// job, newest first, one line each. 選　択 loads the chosen item back onto InputMF_F for modification, 削
// 除 deletes it with all its rows, 戻　る closes the list. InputMF_F's 修正・削除 button opens it through
// the Make_ListMF hook.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/forms/dataselectmf_f.h"

namespace mrx6 {

class DataSelectMF_F_Entry : public DataSelectMF_F_Form {
 public:
  DataSelectMF_F_Entry();

  // The 丸副入力ID of the item on each line, by line index; as many as there are lines.
  std::vector<double> List_IDs;
  double List_Count = 0;
  // The answer to the last delete question.
  int16_t Del_Answer = 0;

  void Form_Load();
  // Fills the list from the current job and shows the form modeless; message 6 when the job has no item.
  void Make_ListMF();
  void CB_Load_Click();
  void CB_Del_Click();
  void CB_Exit_Click();
};

// The list form as this class: a RuntimeError when it was built before MF_Records_Install ran.
DataSelectMF_F_Entry& DataSelectMF_F_E();

// The English captions of the list form when UI_Language is "英語"; nothing otherwise.
void Lang_DataSelectMF_F();

// One list line: item number 1, item number 2, the shape name in 20 single-width cells, the material and
// the thickness (nothing for "なし"), the quantity right-aligned in five characters, the date and time.
struct DataSelectMF_Row {
  std::string nbr1, nbr2, shape, material, thickness, date, time;
  double quantity = 0;
};
std::string DataSelectMF_Line(const DataSelectMF_Row& row);

// Fills an item list from a query of the current job whose columns stand as the lists' (job, id, item
// number 1, item number 2, name, material, thickness, quantity, date, time): one line and one id per
// row, in query order. False when the query gives no row.
bool Item_List_Fill(const char* query, vb::ListBox& list, std::vector<double>& ids, double& count);
// 削除 of an item list: message 6 when no line is chosen; otherwise message 2, its answer kept in `answer`,
// and on OK (1 or Yes 6) the chosen line's item deleted in `mode` (Data_DeleteItem). True when deleted.
bool Item_List_Delete(vb::ListBox& list, const std::vector<double>& ids, std::string_view mode, int16_t& answer);

}  // namespace mrx6
