// Select_DataMain (物件一括選択): the jobs of the job database, newest first, optionally only those dated
// within a range, chosen for the take-off transfer or for the job ㎡ summary of the reports. The transfer
// library attaches the procedures; here are the controls and their places.
#pragma once
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace mrx6 {

class Select_DataMain_Form : public vb::Form {
 public:
  Select_DataMain_Form();

  // 日付選択: (0) なし, (1) あり; the range frame and リスト更新.
  vb::Frame Frame1{this, "Frame1"};
  vb::ControlArray<vb::OptionButton> OB_Date{Frame1, "OB_Date", {0, 1}};
  // 日付範囲選択: index 0 the start (開始), 1 the end (終了).
  vb::Frame F_Date{Frame1, "F_Date"};
  vb::ControlArray<vb::ComboBox> CBox_Year{F_Date, "CBox_Year", {0, 1}};
  vb::ControlArray<vb::ComboBox> CBox_Month{F_Date, "CBox_Month", {0, 1}};
  vb::ControlArray<vb::ComboBox> CBox_Day{F_Date, "CBox_Day", {0, 1}};
  // (0) 開始, (1) 終了, then 年, 月, 日 of the start (2-4) and of the end (5-7).
  vb::ControlArray<vb::Label> Label_Date{F_Date, "Label_Date", {vb::Range(0, 7)}};
  vb::CommandButton CB_ReList{Frame1, "CB_ReList"};  // リスト更新
  // 転送データ一括選択: (0) ON, (1) OFF.
  vb::Frame Frame2{this, "Frame2"};
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame2, "CB_CKOnOFF", {0, 1}};
  // 表示㎡選択: (0) 周長, (1) プラズマ; shown for the summary only.
  vb::Frame F_Print_Total{this, "F_Print_Total"};
  vb::ControlArray<vb::OptionButton> OB_M2{F_Print_Total, "OB_M2", {0, 1}};
  // The jobs; any number of them may be chosen.
  vb::ListBox List_Data{this, "List_Data"};
  // (0) the title 物件選択, (1-7) the column headings.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 7)}};
  vb::CommandButton CB_Select{this, "CB_Select"};  // 選　択 (出　力 for the summary)
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // 戻　る
};

// The frame 転送データ一括選択 with its buttons ON (0) and OFF (1) at (left, top), as both take-off forms
// carry it.
void CKOnOFF_Lay_Out(vb::Frame& frame, vb::ControlArray<vb::CommandButton>& buttons, double left, double top);

inline auto& Select_DataMain = vb::DefaultInstance<Select_DataMain_Form>("Select_DataMain");

}  // namespace mrx6
