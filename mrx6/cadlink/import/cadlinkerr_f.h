// The CAD-link error list: the members an import run or a reader could not transfer ("不可" entries) and
// those transferred with a changed size ("警告" entries), and the window CADLinkERR_F that lists them.
// The texts themselves stand in CADLink_ErrList (link_table.h), shared with the readers.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

// An entry of the import: the kind text, two blanks, the member's system name, two blanks and its system
// number in its shortest form ("不可　転送不可  Link  3").
std::string CADLink_ErrEntry(const std::string& kind);
// Appends CADLink_ErrEntry(kind) to the error list.
void CADLink_ErrAdd_Member(const std::string& kind);
// The kind text followed by the reason the entry form kept off the screen (Msg_Held), on one line, as the
// readers follow a kind with their own reason ("不可　転送不可 単品番号2が…"); the kind alone when the
// form gave none.
std::string CADLink_With_Reason(const std::string& kind);

// The transfer check of one filled member. `flag` is -1 when a filling family took the member; it is set
// to 0 when the member is not to be registered. A member that no family filled is not transferable.
void CADLink_TransCheck(int16_t& flag);

class CADLinkERR_F_Form : public vb::Form {
 public:
  CADLinkERR_F_Form();

  vb::ListBox L_CADLinkERR{this, "L_CADLinkERR"};
  // 0 what "不可" means; 1 and 2 what "警告" means.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 1, 2}};
  vb::CommandButton CB_OK{this, "CB_OK"};

  void Form_Load();
  void CB_OK_Click();
};

inline auto& CADLinkERR_F = vb::DefaultInstance<CADLinkERR_F_Form>("CADLinkERR_F");

// The English captions of the window.
void Lang_CADLinkERR_F();

}  // namespace mrx6
