// DataSelectMF_F (副資材データ　修正・削除): the round fittings and secondary-material items of the current
// job, newest first, one line each. 選　択 loads the chosen item back onto InputMF_F for modification, 削
// 除 deletes it with all its rows, 戻　る closes the list. InputMF_F's 修正・削除 button opens it through
// the Make_ListMF hook.
#pragma once
#include <cstdint>
#include <string>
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

}  // namespace mrx6
