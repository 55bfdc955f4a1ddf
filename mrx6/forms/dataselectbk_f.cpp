/*
 * Sets up the block list window: the shared Item_List_Lay_Out places the list, headings and
 * buttons, leaving the note and the captions to the constructor.
 */
#include "mrx6/forms/dataselectbk_f.h"

#include "mrx6/forms/dataselectmf_f.h"

namespace mrx6 {

DataSelectBK_F_Form::DataSelectBK_F_Form() {
  Caption = "ﾌﾞﾛｯｸﾃﾞｰﾀ　削除";
  Width = 12000;
  Height = 7200;
  Item_List_Lay_Out(Label1, List_Data, CB_Load, CB_Del, CB_Exit);
  Label2.Caption = "ﾌﾞﾛｯｸﾃﾞｰﾀ削除で単体ﾃﾞｰﾀも削除されます。";
  Label2.Move(120, 6060, 6120, 255);
  CB_Load.Caption = "選択";
  CB_Del.Caption = "削除";
  CB_Exit.Caption = "戻る";
}

}  // namespace mrx6
