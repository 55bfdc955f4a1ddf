/*
 * Sets the first look of three forms and swaps in English captions on request. Each constructor
 * gives its controls Japanese captions and places in twips, and no event code is attached here.
 * The caption tables address a control by its name string, plus an index for control arrays, and
 * the Lang_ functions hand a form's default instance and its table to Apply_Captions. Those
 * functions make no language test themselves, unlike Lang_Print_F.
 */
#include "mrx6/forms/mrx4_select_f.h"

#include "mrx6/common/form_captions.h"

namespace mrx6 {

SelectPurazuma_F_Form::SelectPurazuma_F_Form() {
  Caption = "ﾌﾟﾗｽﾞﾏ転送選択";
  Move(0, 0, 7695, 5100);
  Label_Head[0].Caption = "材質名";
  Label_Head[0].Move(240, 120, 1215, 255);
  Label_Head[1].Caption = "板厚";
  Label_Head[1].Move(1800, 120, 855, 255);
  List_Data.Move(120, 420, 3375, 3300);
  // The order is the index order of Label_Note: entries 0 to 3 are stacked by the loop, 4 and 5
  // are placed by hand beside CB_Reset.
  static const char* const notes[] = {"材質を選択して下さい",           "材質毎に転送して下さい",
                                      "MRX転送は、転送最大本数を",      "超える時は、2回で転送",
                                      "原則的に転送は、1ﾃﾞｰﾀで1回です", "一度転送したﾃﾞｰﾀを再度転送できるようにします"};
  // Stops at 4 because the stack must end above the buttons at 1800: the last note, i = 3, stands
  // at 420 + 900 = 1320 and ends at 1575.
  for (int16_t i = 0; i < 4; ++i) {
    Label_Note[i].Caption = notes[i];
    Label_Note[i].Move(3720, 420 + 300.0 * i, 3735, 255);
  }
  CB_Send.Caption = "転送へ";
  CB_Send.Move(3720, 1800, 1695, 495);
  CB_TenkaiInf.Caption = "転送設定";
  CB_TenkaiInf.Move(5520, 1800, 1695, 495);
  CB_Reset.Caption = "転送ﾌﾗｸﾞ復帰";
  CB_Reset.Move(120, 3900, 1695, 495);
  Label_Note[4].Caption = notes[4];
  Label_Note[4].Move(1920, 3900, 3495, 255);
  Label_Note[5].Caption = notes[5];
  Label_Note[5].Move(1920, 4200, 4455, 255);
  CB_Exit.Caption = "戻る";
  CB_Exit.Move(5520, 2460, 1695, 495);
}

SelectCheck_F_Form::SelectCheck_F_Form() {
  Caption = "ﾃﾞｰﾀ復帰選択";
  Move(0, 0, 5295, 4500);
  Label_Head[0].Caption = "材質名";
  Label_Head[0].Move(240, 120, 1215, 255);
  Label_Head[1].Caption = "板厚";
  Label_Head[1].Move(2400, 120, 855, 255);
  List_Data.MultiSelect = 1;
  List_Data.Move(120, 420, 3375, 3300);
  CB_RePair.Caption = "復帰";
  CB_RePair.Move(3720, 420, 1335, 495);
  CB_Exit.Caption = "ｷｬﾝｾﾙ";
  CB_Exit.Move(3720, 1080, 1335, 495);
}

frmMRX変換_Form::frmMRX変換_Form() {
  Caption = "MRX変換";
  Move(0, 0, 4695, 3600);
  cmd変換開始.Caption = "転 送 開 始";
  cmd変換開始.Move(600, 240, 3375, 615);
  cmd戻る.Caption = "戻       る";
  cmd戻る.Move(600, 1020, 3375, 615);
  cmd変換設定.Caption = "転 送 設 定";
  cmd変換設定.Move(600, 1800, 3375, 615);
  Label1.Caption = "ﾀﾞｸﾄｻｲｽﾞ補正やｴﾙﾎﾞ直設定 等　転送条件を設定できます。";
  // The label is 495 high, against 255 for the one-line labels, to give the wrapped text room for
  // a second line.
  Label1.WordWrap = true;
  Label1.Move(240, 2520, 4095, 495);
}

namespace {

// The compiler doesn't check these names against the form: a control renamed in the header needs
// the same new string here.
constexpr Caption_Row kSelectPurazuma_F_English[] = {
    Title("Plasma transfer"),
    Cap("Label_Head", 0, "Material"),
    Cap("Label_Head", 1, "Thickness"),
    Cap("Label_Note", 0, "Choose a material"),
    Cap("Label_Note", 1, "Transfer one material at a time"),
    Cap("Label_Note", 2, "Beyond the largest count,"),
    Cap("Label_Note", 3, "transfer twice"),
    Cap("Label_Note", 4, "Each item is transferred once"),
    Cap("Label_Note", 5, "Lets transferred items be sent again"),
    Cap("CB_Send", "Transfer"),
    Cap("CB_Reset", "Restore"),
    Cap("CB_TenkaiInf", "Settings"),
    Cap("CB_Exit", "Return"),
};
constexpr Caption_Row kSelectCheck_F_English[] = {
    Title("Restore transferred"),
    Cap("Label_Head", 0, "Material"),
    Cap("Label_Head", 1, "Thickness"),
    Cap("CB_RePair", "Restore"),
    Cap("CB_Exit", "Cancel"),
};
constexpr Caption_Row kfrmMRX変換_English[] = {
    Title("MRX transfer"),
    Cap("cmd変換開始", "Start transfer"),
    Cap("cmd戻る", "Return"),
    Cap("cmd変換設定", "Settings"),
    Cap("Label1", "Size corrections, elbow lengths and other transfer settings."),
};

}  // namespace

void Lang_SelectPurazuma_F() { Apply_Captions(*SelectPurazuma_F, kSelectPurazuma_F_English); }
void Lang_SelectCheck_F() { Apply_Captions(*SelectCheck_F, kSelectCheck_F_English); }
void Lang_frmMRX変換() { Apply_Captions(*frmMRX変換, kfrmMRX変換_English); }

}  // namespace mrx6
