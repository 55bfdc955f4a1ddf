// CADLink_CK_F (CADLinkチェック): the seam check list of the last import, one fixed-width line per
// registered member (item numbers, shape, material, thickness, quantity, joints, seams and their
// allowances), printed page by page with the CAD file's name at the foot.
#pragma once
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace vb {
class Picture;
}

namespace mrx6 {

struct CADLink_Check_Rec;
// The list line of one check record.
std::string CADLink_CheckLine(const CADLink_Check_Rec& r);
// The printed pages of the list lines: 52 lines a page, at least one page.
std::vector<vb::Picture> CADLink_CheckPages(const std::vector<std::string>& lines);

class CADLink_CK_F_Form : public vb::Form {
 public:
  CADLink_CK_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  vb::CommandButton CB_Print{this, "CB_Print"};  // 印刷
  vb::CommandButton CB_Exit{this, "CB_Exit"};    // 閉じる
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 14)}};

  void Form_Load();
  void CADLink_List_Make();
  void CB_Print_Click();
  void CB_Exit_Click();
};

inline auto& CADLink_CK_F = vb::DefaultInstance<CADLink_CK_F_Form>("CADLink_CK_F");

// The English captions of the window.
void Lang_CADLink_CK_F();

}  // namespace mrx6
