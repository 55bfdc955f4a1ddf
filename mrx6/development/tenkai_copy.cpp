/*
 * Copies the open settings folder whole to a named folder under TenkaiData in the home folder. The
 * target is checked first, then the user confirms an overwrite, and only then is the database
 * closed, the folder copied and the database opened again. Every refusal returns before the close,
 * so it leaves the connection alone.
 */
#include "mrx6/development/tenkai_copy.h"

#include <filesystem>
#include <optional>
#include <string>

#include "mrx6/common/data_copy.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/tenkai_store.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/text/error.h"

namespace mrx6 {

namespace fs = std::filesystem;

namespace {

// The hook takes its mode by non-const reference, so the literal needs a named string.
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
    vb::MsgBox(why, vb::vbOKOnly | vb::vbExclamation, "入力エラー");
    return;
  }
  // symlink_status does not follow links, so even a dangling link at the target counts as
  // existing.
  const bool exists = fs::exists(fs::symlink_status(*target));
  if (exists) {
    Msg_Show(13);
    if (Msg_Answer != vb::vbYes) {
      Msg_Show(37);
      return;
    }
    if (!Copy_Replaceable(*target, Tenkai_DBName)) {
      vb::MsgBox(target->string() + "は展開設定のフォルダではないため上書きできません。",
                 vb::vbOKOnly | vb::vbExclamation, "ﾃﾞｰﾀ確認");
      return;
    }
  }

  // Nothing is copied while 展開Data.mdb is open.
  Open_Close("Close");
  std::optional<std::string> failure;
  std::optional<fs::path> stranded;
  // Both error kinds are kept as text, so the database is opened again before the user is told.
  try {
    Copy_Folder_Whole(Tenkai_Folder, *target, exists, stranded);
  } catch (const helmcam::Error& e) {
    failure = e.what();
  } catch (const fs::filesystem_error& e) {
    failure = e.what();
  }
  Open_Close("Open");
  if (!failure) {
    Msg_Show(38);
    return;
  }
  const std::string kept = stranded ? "以前のコピーは" + stranded->string() + "に移してあります。"
                           : exists ? "以前のコピーはそのまま残っています。"
                                    : "作りかけのコピーは削除しました。";
  vb::MsgBox("コピーできませんでした。" + kept + "\r" + *failure, vb::vbOKOnly | vb::vbCritical, "コピーエラー");
}

}  // namespace mrx6
