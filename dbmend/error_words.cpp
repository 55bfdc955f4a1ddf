#include "dbmend/error_words.h"

#include "platform/db/db_error.h"
#include "platform/files/error_log.h"

namespace dbmend {

namespace fs = std::filesystem;

namespace {

// What a statement or a read of the file met that the file lacks or holds wrongly, as the user reads it;
// empty when the error says nothing of the kind.
std::string What_The_File_Lacks(const db::Error& e, const std::string& name) {
  const db::Lack lack = db::What_Is_Lacking(e);
  switch (lack.kind) {
    case db::Lack::Kind::Table: return name + " に表 " + lack.name + " がありません。";
    case db::Lack::Kind::Column: return name + " に列 " + lack.name + " がありません。";
    case db::Lack::Kind::Not_A_Number:
      return lack.name.empty() ? name + " に数値でない値があります。" : name + " の列 " + lack.name + " に数値でない値があります。";
    case db::Lack::Kind::None: break;
  }
  return {};
}

}  // namespace

std::string Error_Words(const helmcam::Error& e, const fs::path& file) {
  const auto* database = dynamic_cast<const db::Error*>(&e);
  if (database == nullptr) return e.what();
  vb::Error_Log_Write("Dbmend", e.what());
  const fs::path named = database->File().empty() ? file : database->File();
  const std::string name = named.string();
  switch (db::Error_Cause(*database, named)) {
    case db::Cause::Folder_Missing: return "フォルダ " + named.parent_path().string() + " がありません。";
    case db::Cause::File_Missing: return "ファイル " + name + " がありません。";
    case db::Cause::Read_Only: return name + " は読み取り専用のため書き込めません。";
    case db::Cause::Disk_Full: return "ディスクに空きがないため " + name + " に書き込めません。";
    case db::Cause::In_Use: return name + " は他のプログラムが使用中です。";
    case db::Cause::Damaged: return name + " は壊れているか、データベースではありません。";
    case db::Cause::Moved: return name + " は開いている間に削除・移動されたか、置き換えられました。";
    case db::Cause::Other: break;
  }
  if (const std::string lacks = What_The_File_Lacks(*database, name); !lacks.empty()) return lacks;
  // A refusal of the update's own, neither the engine's nor of a file, says what it refuses in its words.
  if (database->Code() == 0 && database->File().empty()) return e.what();
  return name + " を読み書きできません。";
}

}  // namespace dbmend
