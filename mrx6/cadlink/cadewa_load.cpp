#include "mrx6/cadlink/cadewa_load.h"

#include "mrx6/cadlink/cadewa_read.h"
#include "mrx6/cadlink/link_encoding.h"
#include "mrx6/cadlink/link_table.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"
#include "platform/text/error.h"
#include "platform/text/outside_text.h"

namespace mrx6 {

std::string CADLink_FileName;
std::string CADLink_FileTitle;
std::string CADLink_FileExt;
std::function<void()> CADLink_ShowErrList;

void CADEWA_Load() {
  CADLink_Soft = "CADEWA";
  std::string bytes;
  try {
    bytes = vb::ReadFileBytes(CADLink_FileName);
  } catch (const vb::FileError&) {
    // A file that cannot be read leaves the rows of the last run as they are.
    vb::MsgBox(std::string(CADEWA_Data_Error) + "\r" + CADLink_FileName, vb::vbOKOnly, CADEWA_Data_Error_Title);
    return;
  }
  // The CAM export is Shift_JIS text (or UTF-8, saved again by an editor); read as such, UTF-16 would make
  // one junk member of every line.
  if (const vb::OutsideText text = vb::SniffOutsideText(bytes); !vb::ReadableOutsideText(text)) {
    vb::MsgBox(Link_Outside_Encoding_Message(CADLink_FileName, vb::OutsideEncodingName(text.Encoding)), vb::vbOKOnly,
               CADEWA_Data_Error_Title);
    return;
  }
  LinkBuzai_OpenClose("OPEN");
  if (!BuzaiDB_Open) return;
  LinkBuzai_NextID = 1;
  CADLink_ErrClear();
  KeitouNo_Warned = 0;
  const CADEWA_Result read = CADEWA_Read(bytes, CADEWA_Is_PL3(CADLink_FileExt));
  for (const CADEWA_Member& m : read.members) {
    CADLink_Data_Inf = m.data;
    CADLink_Size_Inf = m.size;
    Fure_Fg = m.fure_fg;
    Fure_Size = m.fure_size;
    Agari_Fg = m.agari_fg;
    Agari_Size = m.agari_size;
    CADEWA_Openings = m.openings;
    LinkBuzai_AddRow();
  }
  for (const std::string& text : read.errors) CADLink_ErrAdd(text);
  if (!read.stop_message.empty()) vb::MsgBox(read.stop_message, vb::vbOKOnly, CADEWA_Data_Error_Title);
  LinkBuzai_OpenClose("CLOSE");
  if (!CADLink_ErrList.empty() && !CADLink_ErrList[0].empty() && CADLink_ShowErrList)
    CADLink_ShowErrList();
  else
    vb::MsgBox("CADデータの転送終了", vb::vbOKOnly, "確認");
}

void Reset_CADEWA_Load_State() {
  CADLink_FileName.clear();
  CADLink_FileTitle.clear();
  CADLink_FileExt.clear();
  CADLink_ShowErrList = nullptr;
}

}  // namespace mrx6
