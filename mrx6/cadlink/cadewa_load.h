// The CADEWA reader's run: the chosen link file read into LINKBUZAI, the untransferable members into the
// error list, and the end of the run shown to the user.
#pragma once
#include <functional>
#include <string>

namespace mrx6 {

// The link file the source window chose: full path, name, and the last three characters of the name.
extern std::string CADLink_FileName;
extern std::string CADLink_FileTitle;
extern std::string CADLink_FileExt;

// Shows the error list window (CADLinkERR_F) modeless; the import's side points it. Left empty, the
// texts stay in CADLink_ErrList and the run ends with its message.
extern std::function<void()> CADLink_ShowErrList;

// One run over CADLink_FileName.
void CADEWA_Load();

void Reset_CADEWA_Load_State();

}  // namespace mrx6
