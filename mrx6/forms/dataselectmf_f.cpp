/*
 * Places the controls of an item list window in one routine that two windows call. It sets no
 * button captions, so each constructor supplies its own after the call.
 */
#include "mrx6/forms/dataselectmf_f.h"

#include "mrx6/common/list_heads.h"

namespace mrx6 {

void Item_List_Lay_Out(vb::ControlArray<vb::Label>& headings, vb::ListBox& list, vb::CommandButton& load,
                       vb::CommandButton& del, vb::CommandButton& exit) {
  struct Head {
    int16_t index;
    const char* caption;
    double left;
  };
  // Rows run left to right by position while index picks the Label1 element, so 形状名 at 2400 is
  // heading 0, the third column.
  static const Head heads[] = {{3, "単品番号1", 120},  {4, "単品番号2", 1200}, {0, "形状名", 2400}, {7, "材質", 5400},
                               {6, "板厚", 6600},      {5, "数量", 7800},      {8, "登録・修正日付", 9000}};
  for (const Head& h : heads) {
    headings[h.index].Caption = h.caption;
    headings[h.index].Move(h.left, 120, 1200, 255);
  }
  list.Move(120, 420, 11640, 5400);
  // Collected in table order, hence left to right; the limit passed with them is the list's right
  // edge, 120 + 11640 = 11760.
  std::vector<vb::Label*> side_by_side;
  for (const Head& h : heads) side_by_side.push_back(&headings[h.index]);
  Heads_Side_By_Side(side_by_side, 120 + 11640);
  load.Move(6480, 6000, 1695, 495);
  del.Move(8280, 6000, 1695, 495);
  exit.Move(10080, 6000, 1695, 495);
}

DataSelectMF_F_Form::DataSelectMF_F_Form() {
  Caption = "副資材データ　修正・削除";
  Width = 12000;
  Height = 7200;
  Item_List_Lay_Out(Label1, List_Data, CB_Load, CB_Del, CB_Exit);
  CB_Load.Caption = "選　択";
  CB_Del.Caption = "削　除";
  CB_Exit.Caption = "戻　る";
}

}  // namespace mrx6
