// DXF_Name_F (DXF名称): the name of the DXF drawing that the transfer form's "DXF転送" writes. 作成 keeps
// the name and runs the transfer form's ネスティング with the DXF request set, so that the hand-over ends
// in DXF_Output in place of starting Ruza; then the form closes. Shown modeless.
#pragma once
#include "platform/forms/forms.h"

namespace mrx6 {

class DXF_Name_F_Form : public vb::Form {
 public:
  DXF_Name_F_Form();

  vb::Label Label1{this, "Label1"};  // DXF名称
  vb::TextBox TB_DXF_Name{this, "TB_DXF_Name"};
  vb::CommandButton CB_DXF_Make{this, "CB_DXF_Make"};  // 作成
  // The note that the file goes into the DXF folder of the program folder.
  vb::ControlArray<vb::Label> Label11{this, "Label11", {1, 2}};

  void Form_Load();
  void CB_DXF_Make_Click();
};

inline auto& DXF_Name_F = vb::DefaultInstance<DXF_Name_F_Form>("DXF_Name_F");

// English captions of the form (UI language "英語" only).
void Lang_DXF_Name_F();

}  // namespace mrx6
