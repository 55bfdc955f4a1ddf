#include "mrx6/common/data_copy.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_swap.h"
#include "platform/files/folder_swap.h"
#include "platform/files/paths.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace fs = std::filesystem;

namespace mrx6 {

std::string Copy_Drive;
std::vector<double> Copy_Keep_IDs{0};

namespace {

// The job id column: ﾃﾞｰﾀＩＤ in the square table and the job header, ﾃﾞｰﾀID in the others; one name
// for the database, which matches either width.
constexpr const char* kJobColumn = "ﾃﾞｰﾀＩＤ";

struct JoinedPart {
  const char* table;
  const char* part_key;  // the part table's column that holds the item key
};
struct CopyKind {
  const char* kind;
  const char* item_table;
  const char* item_key;
  std::vector<JoinedPart> parts;
};

// Each kind's part tables in the order they are deleted, then its item table.
const std::vector<CopyKind>& Copy_Kinds() {
  static const std::vector<CopyKind> kinds = {
      {"角入力", "Data_角_単体設定", "入力ＩＤ",
       {{"Data_角_ｻｲｽﾞ", "入力ＩＤ"}, {"Data_角_接続口", "入力ＩＤ"}, {"Data_角_補強", "入力ＩＤ"},
        {"Data_角_天平地平", "入力ＩＤ"}, {"Data_角_㎡数", "入力ＩＤ"}, {"Data_角_消耗品関連", "入力ＩＤ"},
        {"Data_角_開口", "入力ＩＤ"}, {"Data_角_展開設定", "入力ＩＤ"}}},
      {"丸・副入力", "Data_丸副_単体設定", "丸副入力ID",
       {{"Data_丸副_接続口", "丸副入力ID"}, {"Data_丸副_ｻｲｽﾞ", "丸副入力ID"}, {"Data_丸副_ｷｬﾝﾊﾞｽ", "丸副入力ID"},
        {"Data_丸副_ﾌｰﾄﾞ", "丸副入力ID"}, {"Data_丸副_ﾌﾚｷ", "丸副入力ID"}, {"Data_丸副_金網", "丸副入力ID"},
        {"Data_丸副_ﾌﾗﾝｼﾞ類", "丸副入力ID"}, {"Data_丸副_消耗品関連", "入力ID"}, {"Data_丸副_補強", "入力ID"}}},
      {"ﾌﾞﾛｯｸ入力", "Data_ﾌﾞﾛｯｸ_単体設定", "ﾌﾞﾛｯｸ入力ID",
       {{"Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "ﾌﾞﾛｯｸ入力ID"}, {"Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", "ﾌﾞﾛｯｸ入力ID"}}},
      {"Data_ﾒｲﾝ_設定", "", "", {}},
  };
  return kinds;
}

// The kept ids: entry 0 always, then each entry up to the first 0.
std::vector<db::Value> Kept_IDs() {
  std::vector<db::Value> ids{Copy_Keep_IDs.empty() ? 0.0 : Copy_Keep_IDs[0]};
  for (std::size_t i = 1; i < Copy_Keep_IDs.size() && Copy_Keep_IDs[i] != 0; ++i) ids.emplace_back(Copy_Keep_IDs[i]);
  return ids;
}

std::string Placeholders(std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += i == 0 ? "?" : ", ?";
  return out;
}

fs::path Normal(const fs::path& p) {
  fs::path n = fs::weakly_canonical(fs::absolute(p)).lexically_normal();
  if (!n.has_filename() && n.has_parent_path() && n != n.root_path()) n = n.parent_path();
  return n;
}

// True when `inner` is `outer` or lies inside it.
bool Within(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

void Delete_Workbooks(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if ((ext == ".xls" || ext == ".xlsx") && entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
  }
}

// A new empty folder beside `target` (same parent, so that a rename moves it in one step), hidden and
// marked with `purpose`; the parent is made when the target's place does not exist yet.
fs::path Sibling_Folder(const fs::path& target, const char* purpose) {
  const fs::path parent = target.parent_path();
  fs::create_directories(parent);
  const std::string stem = "." + target.filename().string() + "." + purpose;
  for (int n = 0;; ++n) {
    fs::path candidate = parent / (n == 0 ? stem : stem + "-" + std::to_string(n));
    if (!fs::exists(fs::symlink_status(candidate)) && fs::create_directory(candidate)) return candidate;
  }
}

// Puts the whole new copy, flushed to the disk, in the target's place. An old copy changes places with
// the new one in one step and is removed after, so the target's name never stands empty. Where the file
// system cannot exchange, the old copy is moved aside first and removed only once the new one stands in
// its place; when the new one cannot be moved in, the old one goes back, and when even that fails
// `stranded` says where the old copy now is (a kill in between leaves it to Copy_Leftovers_Clear).
void Swap_In(const fs::path& built, const fs::path& target, bool replace_old, std::optional<fs::path>& stranded) {
  vb::Sync_Tree(built);
  const fs::path parent = target.parent_path();
  if (!replace_old) {
    fs::rename(built, target);
    vb::Sync_Folder(parent);
    return;
  }
  std::error_code ec;
  if (vb::Exchange_Folders(built, target)) {
    vb::Sync_Folder(parent);
    fs::remove_all(built, ec);  // the old copy, under the built one's name
    return;
  }
  // Moving the old copy aside and the new one in would leave the target's name empty between the two
  // renames: a kill there loses the target until the next start.
  (void)stranded;
  Copy_Move_Entries_Into(built, target);
}

// The target a hidden folder beside it was made for, and what for: ".<target>.copying" (or "-<n>" after
// it) a copy being built, ".<target>.old" an old copy moved aside; nothing for any other name.
std::optional<std::pair<std::string, bool>> Leftover_Of(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return std::nullopt;
  for (const auto& [purpose, old] : {std::pair<const char*, bool>{".copying", false}, {".old", true}}) {
    std::string rest = name.substr(1);
    const std::size_t dash = rest.find_last_of('-');
    if (dash != std::string::npos && dash + 1 < rest.size() &&
        std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(dash) + 1, rest.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; }))
      rest.erase(dash);
    const std::string end = purpose;
    if (rest.size() > end.size() && rest.ends_with(end)) return std::pair{rest.substr(0, rest.size() - end.size()), old};
  }
  return std::nullopt;
}

void Open_Close(const char* kind) {
  std::string mode = kind;
  DB_OpenClose(mode);
}

// Opens the copy's database, removes the jobs that are not kept and closes it again; Data_Folder
// names the copy meanwhile. Any failure closes the copy and gives Data_Folder back before it goes on.
void Extract_Jobs(const fs::path& copy) {
  const Data_Folder_Lock_Keep keep;  // the data folder stays this run's while its copy is open
  const std::string saved = Data_Folder;
  Data_Folder = copy.string();
  try {
    Open_Close("Open");
    db::Transaction tr(Data_Con);
    for (const char* kind : {"角入力", "丸・副入力", "ﾌﾞﾛｯｸ入力", "Data_ﾒｲﾝ_設定"}) DB_Copy_Delete(kind);
    tr.Commit();
    Open_Close("Close");
  } catch (...) {
    if (Data_Con.IsOpen()) Open_Close("Close");
    Data_Folder = saved;
    throw;
  }
  Data_Folder = saved;
}

}  // namespace

const char* const Bad_Folder_Name_Text =
    "フォルダ名称には「/」「\\」「:」や「..」を使えません。フォルダ名だけを入力してください。";

std::string Input_Error_Title() { return UI_Language == "英語" ? "Input error" : "入力エラー"; }

std::string Folder_Name_Refusal(std::string_view name) {
  const bool english = UI_Language == "英語";
  if (!Plain_Folder_Name(name))
    return english ? "A folder name cannot contain \"/\", \"\\\", \":\" or \"..\". Enter the folder name only."
                   : Bad_Folder_Name_Text;
  if (name.size() > Max_Folder_Name_Bytes) return Name_Too_Long_Text(true);
  return {};
}

std::string Name_Too_Long_Text(bool folder) {
  const std::string bytes = std::to_string(Max_Folder_Name_Bytes), chars = std::to_string(Max_Folder_Name_Bytes / 3);
  if (UI_Language == "英語")
    return std::string(folder ? "The folder name" : "The file name") + " is too long. Use at most " + bytes +
           " bytes (" + chars + " Japanese characters).";
  return std::string(folder ? "フォルダ名称" : "ファイル名称") + "が長すぎます。" + bytes + "バイト（全角" + chars +
         "文字）以内にしてください。";
}

bool Plain_Folder_Name(std::string_view name) {
  if (vb::Trim(name).empty()) return false;
  if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
  });
}

std::optional<fs::path> Copy_Target_Under(const fs::path& base, std::string_view name, const fs::path& current,
                                          std::string_view around_text, std::string* why) {
  auto refuse = [&](std::string_view text) -> std::optional<fs::path> {
    if (why) *why = std::string(text);
    return std::nullopt;
  };
  if (const std::string refusal = Folder_Name_Refusal(name); !refusal.empty()) return refuse(refusal);
  try {
    const fs::path target = Normal(base / fs::path(std::string(name)));
    const fs::path folder = Normal(current);
    if (Within(target, folder) || Within(folder, target)) return refuse(around_text);
    return target;
  } catch (const fs::filesystem_error& e) {
    // A place the file system will not even look at (a path beyond its limits, a folder it may not read).
    return refuse((UI_Language == "英語" ? "The folder cannot be used: " : "このフォルダは使えません。") +
                  e.path1().string());
  }
}

std::optional<fs::path> Copy_Target_Folder(std::string_view name, std::string* why) {
  const fs::path base = Copy_Drive.empty() ? vb::JoinPath(vb::HomeFolder(), {"Data"}) : fs::path(Copy_Drive);
  return Copy_Target_Under(base, name, Data_Folder,
                           "データフォルダ自身、その中、またはそれを含むフォルダにはコピーできません。", why);
}

bool Copy_Replaceable(const fs::path& target, std::string_view db_name) {
  if (!fs::is_directory(fs::symlink_status(target))) return false;
  return fs::is_empty(target) || vb::File_Exists(target / std::string(db_name));
}

void Copy_Move_Entries_Into(const fs::path& from, const fs::path& into) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(from)) entries.push_back(entry.path());
  std::vector<std::string> names;
  for (const fs::path& e : entries) {
    names.push_back(e.filename().string());
    const fs::path there = into / e.filename();
    const fs::file_status mine = fs::symlink_status(e);
    const fs::file_status theirs = fs::symlink_status(there);
    if (fs::is_directory(mine) && fs::is_directory(theirs)) {
      Copy_Move_Entries_Into(e, there);
      continue;
    }
    // A file where a folder comes, or a folder where a file comes, cannot be renamed over: it goes first.
    if (fs::exists(theirs) && fs::is_directory(mine) != fs::is_directory(theirs)) fs::remove_all(there);
    fs::rename(e, there);
  }
  vb::Sync_Folder(into);
  // The new copy stands whole in the old one's place: what only the old copy had is not the copy's.
  std::vector<fs::path> old_only;
  for (const auto& entry : fs::directory_iterator(into))
    if (std::find(names.begin(), names.end(), entry.path().filename().string()) == names.end())
      old_only.push_back(entry.path());
  for (const fs::path& p : old_only) fs::remove_all(p);
  fs::remove(from);
}

void Copy_Leftovers_Clear(const fs::path& parent, std::string_view only) {
  std::error_code ec;
  std::vector<std::pair<fs::path, std::pair<std::string, bool>>> found;
  for (const auto& entry : fs::directory_iterator(parent, ec)) {
    if (!fs::is_directory(entry.symlink_status(ec))) continue;
    const auto leftover = Leftover_Of(entry.path().filename().string());
    if (!leftover || leftover->first.empty() || (!only.empty() && leftover->first != only)) continue;
    found.emplace_back(entry.path(), *leftover);
  }
  for (const auto& [path, leftover] : found) {
    // An old copy moved aside goes back when its target is missing: a copy killed between its two
    // renames leaves the user's folder there, not in hiding. One that cannot go back stays where it is.
    const fs::path target = parent / leftover.first;
    if (leftover.second && !fs::exists(fs::symlink_status(target, ec)) && !fs::is_empty(path, ec)) {
      fs::rename(path, target, ec);
      continue;
    }
    // The rest is never the user's data: a copy not put in place, or an old one already replaced.
    fs::remove_all(path, ec);
  }
}

void Copy_Folder_Whole(const fs::path& source, const fs::path& target, bool replace_old,
                       std::optional<fs::path>& stranded, const std::function<void(const fs::path&)>& prepare) {
  const fs::path building = Sibling_Folder(target, "copying");
  try {
    fs::copy(source, building, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (prepare) prepare(building);
    Swap_In(building, target, replace_old, stranded);
  } catch (...) {
    std::error_code ec;
    fs::remove_all(building, ec);
    throw;
  }
}

void Delete_Rows_Join(std::string_view part_table, std::string_view item_table, std::string_view item_key,
                      std::string_view part_key) {
  const std::vector<db::Value> ids = Kept_IDs();
  const std::string part(part_table), item(item_table);
  if (!db::TableExists(Data_Con, part)) return;  // no such table in this database: nothing to remove
  if (item.empty()) {
    Data_Con.Execute("DELETE FROM " + part + " WHERE " + part + "." + kJobColumn + " NOT IN (" +
                         Placeholders(ids.size()) + ")",
                     ids);
    return;
  }
  Data_Con.Execute("DELETE FROM " + part + " WHERE " + part + "." + std::string(part_key) + " IN (SELECT " + item +
                       "." + std::string(item_key) + " FROM " + item + " WHERE " + item + "." + kJobColumn +
                       " NOT IN (" + Placeholders(ids.size()) + "))",
                   ids);
}

void DB_Copy_Delete(std::string_view kind) {
  for (const CopyKind& k : Copy_Kinds()) {
    if (kind != k.kind) continue;
    const std::string item = *k.item_table ? k.item_table : k.kind;
    for (const JoinedPart& p : k.parts) Delete_Rows_Join(p.table, item, k.item_key, p.part_key);
    Delete_Rows_Join(item, "", "", "");
  }
}

void Copy_Folder_Asked(const fs::path& source, const fs::path& target, std::string_view db_name,
                       std::string_view folder_kind, const std::function<void(const char*)>& open_close,
                       const std::function<void(const fs::path&)>& prepare) {
  Copy_Leftovers_Clear(target.parent_path(), target.filename().string());
  const bool exists = fs::exists(fs::symlink_status(target));
  if (exists) {
    Msg_Show(13);
    if (Msg_Answer != vb::vbYes) {
      Msg_Show(37);
      return;
    }
    if (!Copy_Replaceable(target, db_name)) {
      vb::MsgBox(target.string() + "は" + std::string(folder_kind) + "のフォルダではないため上書きできません。",
                 vb::vbOKOnly | vb::vbExclamation, "ﾃﾞｰﾀ確認");
      return;
    }
  }

  // Nothing is copied while the database is open.
  open_close("Close");
  std::optional<std::string> failure;
  std::optional<fs::path> stranded;
  try {
    Copy_Folder_Whole(source, target, exists, stranded, prepare);
  } catch (const helmcam::Error& e) {
    failure = e.what();
  } catch (const fs::filesystem_error& e) {
    failure = e.what();
  }
  open_close("Open");
  if (!failure) {
    Msg_Show(38);
    return;
  }
  if (UI_Language == "英語") {
    const std::string kept = stranded ? "The earlier copy has been moved to " + stranded->string() + "."
                             : exists ? "The earlier copy is kept as it was."
                                      : "The unfinished copy has been removed.";
    vb::MsgBox("The copy could not be made. " + kept + "\r" + *failure, vb::vbOKOnly | vb::vbCritical, "Copy error");
    return;
  }
  const std::string kept = stranded ? "以前のコピーは" + stranded->string() + "に移してあります。"
                           : exists ? "以前のコピーはそのまま残っています。"
                                    : "作りかけのコピーは削除しました。";
  vb::MsgBox("コピーできませんでした。" + kept + "\r" + *failure, vb::vbOKOnly | vb::vbCritical, "コピーエラー");
}

void DB_Copy(std::string_view name, bool extract) {
  std::string why;
  const std::optional<fs::path> target = Copy_Target_Folder(name, &why);
  if (!target) {
    vb::MsgBox(why, vb::vbOKOnly | vb::vbExclamation, Input_Error_Title());
    return;
  }
  Copy_Folder_Asked(Data_Folder, *target, Data_DBName, "データ", Open_Close, [extract](const fs::path& building) {
    Delete_Workbooks(building);
    if (extract) Extract_Jobs(building);
    // The lock file is the running MRX6's hold on its own folder (and the extract's opening made one for
    // the copy): a copy is a folder nobody holds yet.
    std::error_code ec;
    fs::remove(Data_Folder_Lock_Path(building), ec);
  });
}

void Reset_Data_Copy_State() {
  Copy_Drive.clear();
  Copy_Keep_IDs.assign(1, 0);
}

}  // namespace mrx6
