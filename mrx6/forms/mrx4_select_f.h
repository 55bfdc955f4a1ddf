// The MRX4 transfer's front forms: SelectPurazuma_F (ﾌﾟﾗｽﾞﾏ転送選択) lists the transfer groups of the job,
// SelectCheck_F (ﾃﾞｰﾀ復帰選択) the groups already transferred, frmMRX変換 (MRX変換) runs the transfer of the
// chosen group. The transfer library attaches the procedures; here are the controls and their places.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace mrx6 {

class SelectPurazuma_F_Form : public vb::Form {
 public:
  SelectPurazuma_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  vb::CommandButton CB_Send{this, "CB_Send"};          // 転送へ
  vb::CommandButton CB_Reset{this, "CB_Reset"};        // 転送ﾌﾗｸﾞ復帰
  vb::CommandButton CB_TenkaiInf{this, "CB_TenkaiInf"};  // 転送設定
  vb::CommandButton CB_Exit{this, "CB_Exit"};          // 戻る
  // Column heads 材質名, 板厚; the four notes right of the list; the two notes beside the reset button.
  vb::ControlArray<vb::Label> Label_Head{this, "Label_Head", {0, 1}};
  vb::ControlArray<vb::Label> Label_Note{this, "Label_Note", {vb::Range(0, 5)}};
};

class SelectCheck_F_Form : public vb::Form {
 public:
  SelectCheck_F_Form();

  vb::ListBox List_Data{this, "List_Data"};  // several lines can be marked
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 復帰
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // ｷｬﾝｾﾙ
  vb::ControlArray<vb::Label> Label_Head{this, "Label_Head", {0, 1}};
};

class frmMRX変換_Form : public vb::Form {
 public:
  frmMRX変換_Form();

  vb::CommandButton cmd変換開始{this, "cmd変換開始"};
  vb::CommandButton cmd戻る{this, "cmd戻る"};
  vb::CommandButton cmd変換設定{this, "cmd変換設定"};
  vb::Label Label1{this, "Label1"};
};

inline auto& SelectPurazuma_F = vb::DefaultInstance<SelectPurazuma_F_Form>("SelectPurazuma_F");
inline auto& SelectCheck_F = vb::DefaultInstance<SelectCheck_F_Form>("SelectCheck_F");
inline auto& frmMRX変換 = vb::DefaultInstance<frmMRX変換_Form>("frmMRX変換");

// The English captions of the three forms when the user interface is English.
void Lang_SelectPurazuma_F();
void Lang_SelectCheck_F();
void Lang_frmMRX変換();

}  // namespace mrx6
