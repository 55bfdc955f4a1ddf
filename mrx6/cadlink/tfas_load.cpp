#include "mrx6/cadlink/tfas_load.h"

#include <string>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/link_encoding.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/tfas_read.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"
#include "platform/text/outside_text.h"

namespace mrx6 {

int16_t DAITEC_TanBun = -1;
std::array<double, 3> DAITEC_TanBunSize{0, 1740, 100};

bool Tfas_Read() {
  const Tfas_Division division{DAITEC_TanBun != 0, DAITEC_TanBunSize[1], DAITEC_TanBunSize[2]};
  // A division size that cannot cut is refused before the rows of the last import are emptied.
  if (!Tfas_Division_Valid(division)) {
    vb::MsgBox(Tfas_Division_Error, vb::vbOKOnly, "CADLinkエラー");
    return false;
  }
  std::string bytes;
  try {
    bytes = vb::ReadFileBytes(CADLink_FileName);
  } catch (const vb::FileError&) {
    vb::MsgBox("CADLinkファイルがありません。", vb::vbOKOnly, "CADLinkエラー");
    return false;
  }
  if (const vb::OutsideText text = vb::SniffOutsideText(bytes); !vb::ReadableOutsideText(text)) {
    vb::MsgBox(Link_Outside_Encoding_Message(CADLink_FileName, vb::OutsideEncodingName(text.Encoding)), vb::vbOKOnly,
               "CADLinkエラー");
    return false;
  }
  // The file is read before the rows of the last import are emptied: a file in which no member block
  // could be read (another encoding, no Tfas file) leaves them and says so.
  const Tfas_Result read = Tfas_Parse(bytes, division);
  if (read.rows.empty() && read.errors.empty()) {
    vb::MsgBox(Link_No_Member_Message(CADLink_FileName, "Shift_JIS (CP932) Tfas"), vb::vbOKOnly, "CADLinkエラー");
    return false;
  }
  CADLink_Soft = "DAITEC";
  LinkBuzai_OpenClose("OPEN");
  if (!BuzaiDB_Open) return false;
  LinkBuzai_NextID = 4;
  CADLink_ErrClear();
  KeitouNo_Warned = 0;
  for (const Tfas_Row& r : read.rows) {
    CADLink_Data_Inf = r.data;
    CADLink_Size_Inf = r.size;
    Fure_Fg = {};
    Fure_Size = {};
    Agari_Fg = r.agari_fg;
    Agari_Size = r.agari_size;
    DAITEC_Kaikou = r.openings;
    LinkBuzai_AddRow();
  }
  for (const std::string& text : read.errors) CADLink_ErrAdd(text);
  LinkBuzai_OpenClose("CLOSE");
  if (!CADLink_ErrList.empty() && !CADLink_ErrList[0].empty() && CADLink_ShowErrList)
    CADLink_ShowErrList();
  else
    vb::MsgBox("CADデータの転送終了", vb::vbOKOnly, "確認");
  return true;
}

void Reset_Tfas_Load_State() {
  DAITEC_TanBun = -1;
  DAITEC_TanBunSize = {0, 1740, 100};
}

}  // namespace mrx6
