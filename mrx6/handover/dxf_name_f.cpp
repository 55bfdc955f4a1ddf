#include "mrx6/handover/dxf_name_f.h"

#include "mrx6/common/data_copy.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/handover/dxf_output.h"
#include "mrx6/handover/select_nest_f.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {

namespace {

constexpr Caption_Row kDXF_Name_F_English[] = {
    Title("DXF file name"),
    Cap("Label1", "File name"),
    Cap("CB_DXF_Make", "Making"),
    // The note the user sees under the name: English too.
    Cap("Label11", 1, "* The DXF file is saved in the folder"),
    Cap("Label11", 2, " \"DXF\" (in the MRX6 folder)."),
};

}  // namespace

DXF_Name_F_Form::DXF_Name_F_Form() {
  Caption = "DXF名称";
  Move(0, 0, 5340, 2715);
  ScaleWidth = 5220;
  ScaleHeight = 2295;

  Label1.Caption = "DXF名称";
  Label1.Move(240, 240, 1215, 255);
  TB_DXF_Name.Move(240, 540, 3135, 375);
  CB_DXF_Make.Caption = "作成";
  CB_DXF_Make.Move(3600, 480, 1335, 495);
  Label11[1].Caption = "※出力したDXFファイルの保存先は";
  Label11[1].Move(240, 1260, 4695, 255);
  Label11[2].Caption = " 「DXF」フォルダ(MRX6フォルダ内)になります。";
  Label11[2].Move(240, 1560, 4695, 255);

  Load = [this] { Form_Load(); };
  CB_DXF_Make.Click = [this] { CB_DXF_Make_Click(); };
}

void Lang_DXF_Name_F() { Apply_Captions(*DXF_Name_F, kDXF_Name_F_English); }

void DXF_Name_F_Form::Form_Load() {
  TB_DXF_Name.Text = "DXFLink";
  Lang_DXF_Name_F();
}

void DXF_Name_F_Form::CB_DXF_Make_Click() {
  // The name becomes a file of the DXF folder: a plain file name only, never a path that leads elsewhere.
  const std::string name = TB_DXF_Name.Text.get();
  if (!DXF_Name_Usable(name)) {
    vb::MsgBox("ファイル名称を入力して下さい。", vb::vbOKOnly, "ファイル名称エラー");
    return;
  }
  // With ".dxf" and the ".part" it is written under first, the name must still fit a file system's name.
  if (name.size() > Max_Folder_Name_Bytes) {
    vb::MsgBox(Name_Too_Long_Text(false), vb::vbOKOnly, "ファイル名称エラー");
    return;
  }
  DXF_FileName = name;
  // The transfer form is reached before the request is set: loading it clears the request.
  SelectNest_F_Form& transfer = *SelectNest_F;
  Nest_DXF_Flag = -1;
  transfer.CB_Send_Click();
  // The request never outlives its run, also when the run stopped at one of its checks.
  Nest_DXF_Flag = 0;
  vb::Unload(*this);
}

}  // namespace mrx6
