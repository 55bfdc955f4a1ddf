#include "mrx6/forms/tovan_f.h"

#include "mrx6/common/list_heads.h"
#include "mrx6/forms/select_datamain_f.h"

namespace mrx6 {

Tovan_F_Form::Tovan_F_Form() {
  Caption = "転送データ選択";
  Move(0, 0, 14400, 9000);

  Frame1.Caption = "転送㎡選択";
  Frame1.Move(120, 120, 2295, 855);
  OB_M2[0].Caption = "周長";
  OB_M2[0].Move(120, 360, 855, 255);
  OB_M2[1].Caption = "プラズマ";
  OB_M2[1].Move(1080, 360, 1095, 255);

  CKOnOFF_Lay_Out(Frame2, CB_CKOnOFF, 2520, 120);

  Frame3.Caption = "角ダクト㎡設定";
  Frame3.Move(4680, 120, 2655, 855);
  CK_M2Up.Caption = "1㎡以下を1㎡に変更";
  CK_M2Up.Move(120, 240, 2415, 255);
  Label_M2Up.Caption = "角ダクト㎡のみ適応";
  Label_M2Up.Move(360, 540, 2055, 255);

  Frame4.Caption = "1.0㎡・0.5㎡・0.3㎡以下の本数";
  Frame4.Move(7440, 120, 3135, 855);
  CK_M2_App.Caption = "見積項目として追加する";
  CK_M2_App.Move(120, 240, 2895, 255);
  Label_M2_App.Caption = "角ダクト㎡のみ適応";
  Label_M2_App.Move(360, 540, 2055, 255);

  Frame5.Caption = "㎡以下の本数フレーム";
  Frame5.Move(10680, 120, 2415, 855);
  OB_M2_App[1].Caption = "表示";
  OB_M2_App[1].Move(120, 360, 855, 255);
  OB_M2_App[0].Caption = "非表示";
  OB_M2_App[0].Move(1080, 360, 1095, 255);

  Label_FileName.Caption = "トヴァン転送ファイル名";
  Label_FileName.Move(120, 1080, 2415, 255);
  TB_FileName.Move(120, 1380, 6015, 330);

  Label_List.Caption = "トヴァン転送ファイル選択";
  Label_List.Move(120, 1800, 2655, 255);
  static const char* const headings[] = {"現場名", "系統名", "単品番号", "階", "形状名称", "板厚", "工法 ", "日付", "数量"};
  static const double heading_left[] = {240, 3480, 4680, 6000, 6720, 9840, 10920, 12240, 13200};
  for (int16_t i = 0; i < 9; ++i) {
    Label1[i].Caption = headings[i];
    Label1[i].Move(heading_left[i], 2100, 900, 255);
  }
  List_Data.MultiSelect = 1;
  List_Data.Move(120, 2400, 14040, 5160);
  std::vector<vb::Label*> heads;
  for (int16_t i = 0; i < 9; ++i) heads.push_back(&Label1[i]);
  Heads_Side_By_Side(heads, 120 + 14040);

  Label2.Caption = "総本数";
  Label2.Move(120, 7680, 735, 255);
  L_Num.Caption = "300";
  L_Num.Move(960, 7680, 855, 255);
  Label3.Caption = "本";
  Label3.Move(1920, 7680, 255, 255);
  Label_Note[0].Caption = "チャンバー・ガラリチャンバー・ボックス・消音エルボ以外のダクトは、";
  Label_Note[0].Move(2520, 7680, 7215, 255);
  Label_Note[1].Caption = "角ダクト㎡に登録されます";
  Label_Note[1].Move(2520, 7980, 7215, 255);

  CB_Send.Caption = "転　送";
  CB_Send.Move(10680, 7800, 1575, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(12480, 7800, 1575, 495);
}

}  // namespace mrx6
