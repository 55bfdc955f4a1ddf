// DataSelect_F (角ﾀﾞｸﾄ　修正・削除): the square items of the current job, newest first, one fixed-width
// line each, with their count and the total of their quantities. 選　択 loads the chosen item back onto
// the entry form for modification, 削　除 deletes it with all its rows and closing plates, 戻　る closes
// the list. The entry form's 修正・削除 button opens it through the DataSelect_Make_List hook.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mrx6/common/figure_state.h"  // Item_Size
#include "platform/forms/form.h"

namespace mrx6 {

class DataSelect_F_Form : public vb::Form {
 public:
  DataSelect_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  vb::CommandButton CB_Load{this, "CB_Load"};  // "選　択"
  vb::CommandButton CB_Del{this, "CB_Del"};    // "削　除"
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // "戻　る"
  // Column heads 0-8, the total captions 0-2, and the two totals: items listed, quantity.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 8)}};
  vb::ControlArray<vb::Label> L_TotalNum{this, "L_TotalNum", {vb::Range(0, 2)}};
  vb::ControlArray<vb::Label> L_Num{this, "L_Num", {0, 1}};

  // The size block of the entry form that opened the list, which a chosen item is loaded into.
  std::shared_ptr<Item_Size> Entry_Sizes;
  // The 入力ＩＤ of the item on each line, by line index; as many as there are lines.
  std::vector<double> List_IDs;
  double List_Count = 0;

  void Form_Load();
  // Fills the list from the current job and shows the form modeless; message 6 when the job has no
  // listed item. A list the file cannot give is told by what the file lacks.
  void Make_List();
  void CB_Load_Click();
  void CB_Del_Click();
  void CB_Exit_Click();

 private:
  // Make_List's reading; a db::Error when the file cannot give the list.
  void Make_Rows();
};

inline auto& DataSelect_F = vb::DefaultInstance<DataSelect_F_Form>("DataSelect_F");

// The English captions of the list form when UI_Language is "英語"; nothing otherwise.
void Lang_DataSelect_F();

// A number of the item lists: thousands separators, no decimals, right-aligned in five characters. A
// longer number is shown whole: cutting its leading digits would show another quantity.
std::string Number_Text(double v);

// The list's SQL for the current UI language and job.
std::string DataSelect_Query(double job_id);
// One list line from the row values (the number texts right-aligned in five characters, longer ones
// whole).
struct DataSelect_Row {
  std::string nbr1, nbr2, shape, thickness, material, date, time;
  double w1 = 0, h1 = 0, r1 = 0, quantity = 0;
};
std::string DataSelect_Line(const DataSelect_Row& row);

// Points the entry form's DataSelect_Make_List hook at the list form.
void Item_List_Install();

}  // namespace mrx6
