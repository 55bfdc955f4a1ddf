#include "mrx6/forms/dataselectmf_f.h"

namespace mrx6 {

DataSelectMF_F_Form::DataSelectMF_F_Form() {
  Caption = "副資材データ　修正・削除";
  Width = 12000;
  Height = 7200;
  // The headings in the order of the list's columns.
  struct Head {
    int16_t index;
    const char* caption;
    double left;
  };
  static const Head heads[] = {{3, "単品番号1", 120},  {4, "単品番号2", 1200}, {0, "形状名", 2400}, {7, "材質", 5400},
                               {6, "板厚", 6600},      {5, "数量", 7800},      {8, "登録・修正日付", 9000}};
  for (const Head& h : heads) {
    Label1[h.index].Caption = h.caption;
    Label1[h.index].Move(h.left, 120, 1200, 255);
  }
  List_Data.Move(120, 420, 11640, 5400);
  CB_Load.Caption = "選　択";
  CB_Load.Move(6480, 6000, 1695, 495);
  CB_Del.Caption = "削　除";
  CB_Del.Move(8280, 6000, 1695, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(10080, 6000, 1695, 495);
}

}  // namespace mrx6
