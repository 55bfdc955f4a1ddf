/*
 * Refuses a name whose folder would clash with the open settings folder before anything is closed
 * or copied, and leaves the question about an existing folder and the copying itself to
 * Copy_Folder_Asked.
 */
#include "mrx6/development/settings/copy.h"

#include <filesystem>
#include <optional>
#include <string>

#include "mrx6/common/data_copy.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/tenkai_store.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"

namespace mrx6 {

namespace fs = std::filesystem;

namespace {

void Open_Close(const char* word) {
  std::string mode = word;
  TenkaiDB_Open(mode);
}

}  // namespace

void Tenkai_Folder_Copy(std::string_view name) {
  std::string why;
  const std::optional<fs::path> target =
      Copy_Target_Under(vb::JoinPath(vb::HomeFolder(), {"TenkaiData"}), name, Tenkai_Folder,
                        "展開設定のフォルダ自身、その中、またはそれを含むフォルダにはコピーできません。", &why);
  if (!target) {
    vb::MsgBox(why, vb::vbOKOnly | vb::vbExclamation, Input_Error_Title());
    return;
  }
  // Tenkai_Folder is not changed here, so the reopening brings back the settings in use, not the
  // copy.
  Copy_Folder_Asked(Tenkai_Folder, *target, Tenkai_DBName, "展開設定", Open_Close);
}

}  // namespace mrx6
