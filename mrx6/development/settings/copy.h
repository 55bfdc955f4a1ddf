// A copy of the whole development-settings folder under a new name, beside the others under TenkaiData of
// the home folder (the database management form's 作成 button, through the hook TenkaiDB_Copy).
#pragma once
#include <string_view>

namespace mrx6 {

// What TenkaiDB_Copy runs. A name that is not a plain folder name, or whose folder would be the current
// settings folder, lie inside it or contain it, is refused with a message and nothing changes. An existing
// folder of that name asks message 13: No shows message 37 and changes nothing; Yes replaces it when it is
// empty or a settings folder (anything else is refused). 展開Data.mdb is closed while the folder is copied
// and opened again afterwards whatever happened; the copy is built beside its place and put there whole,
// so a failure, which is reported, leaves an older copy as it was. Message 38 when done.
void Tenkai_Folder_Copy(std::string_view name);

}  // namespace mrx6
