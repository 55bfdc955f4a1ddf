// The MRX4 transfer's settings: the hub frm各種設定, the two folder dialogs and the seven dimension
// dialogs, each of one settings file. The transfer library attaches the procedures; here are the
// controls and their places.
#pragma once
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace mrx6 {

class frm各種設定_Form : public vb::Form {
 public:
  frm各種設定_Form();
  vb::CommandButton cmdダクト補正設定{this, "cmdダクト補正設定"};
  vb::CommandButton cmd形状別直寸法設定{this, "cmd形状別直寸法設定"};
  vb::CommandButton cmdツマ板分割設定{this, "cmdツマ板分割設定"};
  vb::CommandButton cmd閉止板フカシ設定{this, "cmd閉止板フカシ設定"};
  vb::CommandButton cmdMRX保存{this, "cmdMRX保存"};
  vb::CommandButton cmd直管短管設定{this, "cmd直管短管設定"};
  vb::CommandButton cmd接続口寸法設定{this, "cmd接続口寸法設定"};
  vb::CommandButton cmd返しシロ設定{this, "cmd返しシロ設定"};
  vb::CommandButton cmdファイル保存{this, "cmdファイル保存"};
  vb::CommandButton cmd戻る{this, "cmd戻る"};
};

// frmファイル保存設定 and frmMRX保存設定: a folder chosen on the drive and folder lists.
class Folder_Settei_Form : public vb::Form {
 public:
  Folder_Settei_Form(const char* caption, bool with_start);
  vb::Label Label1{this, "Label1"};  // 保存場所
  vb::DriveListBox drvDrive1{this, "drvDrive1"};
  vb::DirListBox dirDir1{this, "dirDir1"};
  vb::TextBox txtText1{this, "txtText1"};
  vb::Label Label2{this, "Label2"};
  vb::CheckBox chk起動確認{this, "chk起動確認"};  // frmMRX保存設定 only: hidden in the other
  vb::CommandButton cmd戻る{this, "cmd戻る"};
};
class frmファイル保存設定_Form : public Folder_Settei_Form {
 public:
  frmファイル保存設定_Form() : Folder_Settei_Form("ファイル保存設定", false) {}
};
class frmMRX保存設定_Form : public Folder_Settei_Form {
 public:
  frmMRX保存設定_Form() : Folder_Settei_Form("MRXソフト保存場所", true) {}
};

// A dimension dialog: its boxes txtサイズ(0 ..), the buttons and its static texts in reading order.
class Sunpou_Settei_Form : public vb::Form {
 public:
  Sunpou_Settei_Form(const char* caption, int boxes, std::vector<const char*> texts, int columns);
  const int Box_Count;
  const std::vector<const char*> Texts;
  vb::ControlArray<vb::TextBox> txtサイズ{this, "txtサイズ", {vb::Range(0, Box_Count - 1)}};
  vb::ControlArray<vb::Label> lblText{this, "lblText", {vb::Range(0, static_cast<int>(Texts.size()) - 1)}};
  vb::CheckBox chk切断{this, "chk切断"};  // frm直管短管設定 only: hidden in the others
  vb::CommandButton cmd登録{this, "cmd登録"};
  vb::CommandButton cmd戻る{this, "cmd戻る"};
};

class frmダクト補正設定_Form : public Sunpou_Settei_Form {
 public:
  frmダクト補正設定_Form();
};
class frmツマ板分割設定_Form : public Sunpou_Settei_Form {
 public:
  frmツマ板分割設定_Form();
};
class frm形状別直寸法設定_Form : public Sunpou_Settei_Form {
 public:
  frm形状別直寸法設定_Form();
};
class frm接続口寸法設定_Form : public Sunpou_Settei_Form {
 public:
  frm接続口寸法設定_Form();
};
class frm直管短管設定_Form : public Sunpou_Settei_Form {
 public:
  frm直管短管設定_Form();
};
class frm閉止板フカシ設定_Form : public Sunpou_Settei_Form {
 public:
  frm閉止板フカシ設定_Form();
};
class frm返しシロ設定_Form : public Sunpou_Settei_Form {
 public:
  frm返しシロ設定_Form();
};

inline auto& frm各種設定 = vb::DefaultInstance<frm各種設定_Form>("frm各種設定");
inline auto& frmファイル保存設定 = vb::DefaultInstance<frmファイル保存設定_Form>("frmファイル保存設定");
inline auto& frmMRX保存設定 = vb::DefaultInstance<frmMRX保存設定_Form>("frmMRX保存設定");
inline auto& frmダクト補正設定 = vb::DefaultInstance<frmダクト補正設定_Form>("frmダクト補正設定");
inline auto& frmツマ板分割設定 = vb::DefaultInstance<frmツマ板分割設定_Form>("frmツマ板分割設定");
inline auto& frm形状別直寸法設定 = vb::DefaultInstance<frm形状別直寸法設定_Form>("frm形状別直寸法設定");
inline auto& frm接続口寸法設定 = vb::DefaultInstance<frm接続口寸法設定_Form>("frm接続口寸法設定");
inline auto& frm直管短管設定 = vb::DefaultInstance<frm直管短管設定_Form>("frm直管短管設定");
inline auto& frm閉止板フカシ設定 = vb::DefaultInstance<frm閉止板フカシ設定_Form>("frm閉止板フカシ設定");
inline auto& frm返しシロ設定 = vb::DefaultInstance<frm返しシロ設定_Form>("frm返しシロ設定");

}  // namespace mrx6
