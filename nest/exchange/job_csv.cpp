/*
 * Turns the handed-over items into a CSV file by looking up each item's rows in four database
 * queries and joining their values into one line. OpenCSVQueries must run first, because ExportCSV
 * reads whatever query pointers the reader holds and closes them at the end. Lines collect in the
 * global CSVLines, are saved to CSVFolder, and then the whole folder is copied to the upload
 * folder. The local files are deleted only after a copy that returned 0, so a failed or cancelled
 * upload loses nothing.
 */
#include "nest/exchange/job_csv.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "nest/data/database.h"
#include "nest/exchange/handover_reader.h"
#include "nest/model/parts_model.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/shell_utilities.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/text_file.h"

namespace nest {

namespace fs = std::filesystem;

Job_CSV_Seams Job_CSV;
// ExportCSV clears this before the header goes in; after a save the lines stay until the next
// export or reset.
std::vector<std::string> CSVLines;
std::function<std::chrono::system_clock::time_point()> CSVClock = std::chrono::system_clock::now;

namespace {

// The items with their job, names, areas and flags; every column named as the receiving system reads it.
constexpr const char* kCSVItemsSQL =
    "SELECT Data_角_単体設定.入力ＩＤ AS 入力ＩＤ, Data_ﾒｲﾝ_設定.物件No AS 現場番号, Spec_現場名.現場名 AS 現場名, "
    "Spec_客先名.客先名 AS 客先名, Spec_発注者名称.名称 AS 発注者名, Spec_系統名.系統名 AS 系統名, "
    "Data_角_単体設定.単品番号1 AS 単品番号1, Data_角_単体設定.単品番号2 AS 単品番号2, "
    "[Spec_形状名(角）].形状名 AS 形状名, Spec_ﾊｾﾞ.[ﾊｾﾞ種類] AS ハゼ, Spec_ﾘﾌﾞ.[ﾘﾌﾞ名称] AS リブ, "
    "Data_角_単体設定.分割数 AS 分割数, Data_角_単体設定.数量 AS 数量, Spec_ﾀﾞｸﾄ材質.材質名 AS 材質, "
    "Spec_板厚.板厚名 AS 板厚, Data_角_㎡数.[㎡数] AS ㎡数, Data_角_㎡数.[ﾌﾟﾗｽﾞﾏ㎡数] AS プラズマ㎡, "
    "Data_角_単体設定.開口ﾌﾗｸﾞ AS 開口, Spec_向き.向き AS 向き, Data_角_単体設定.入力日付 AS 入力日付 "
    "FROM Data_角_単体設定 "
    "INNER JOIN [Spec_形状名(角）] ON [Spec_形状名(角）].形状名ID = Data_角_単体設定.形状名ID "
    "INNER JOIN Data_角_㎡数 ON Data_角_㎡数.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Data_ﾒｲﾝ_設定 ON Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ = Data_角_単体設定.ﾃﾞｰﾀＩＤ "
    "INNER JOIN Spec_客先名 ON Spec_客先名.客先名ＩＤ = Data_ﾒｲﾝ_設定.客先名ＩＤ "
    "INNER JOIN Spec_発注者名称 ON Spec_発注者名称.発注者ＩＤ = Data_ﾒｲﾝ_設定.発注者ＩＤ "
    "INNER JOIN Spec_系統名 ON Spec_系統名.系統ＩＤ = Data_ﾒｲﾝ_設定.系統ＩＤ "
    "INNER JOIN Spec_現場名 ON Spec_現場名.物件名ID = Data_ﾒｲﾝ_設定.物件名ID "
    "INNER JOIN Spec_ﾘﾌﾞ ON Spec_ﾘﾌﾞ.ﾘﾌﾞＩＤ = Data_角_単体設定.ﾘﾌﾞＩＤ "
    "INNER JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.ﾊｾﾞＩＤ = Data_角_単体設定.ﾊｾﾞＩＤ "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_角_単体設定.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ1 "
    "INNER JOIN Spec_向き ON Spec_向き.向きID = Data_角_単体設定.向きID";

// The construction method and flange of each of the four ends.
constexpr const char* kCSVJointsSQL =
    "SELECT Data_角_接続口.入力ＩＤ AS 入力ＩＤ, "
    "m1.工法名 AS 工法（Ｗ1側）, m2.工法名 AS 工法（Ｗ2側）, m3.工法名 AS 工法（Ｗ3側）, m4.工法名 AS 工法（Ｗ4側）, "
    "f1.鋼材ｻｲｽﾞ AS フランジ（Ｗ1側）, f2.鋼材ｻｲｽﾞ AS フランジ（Ｗ2側）, f3.鋼材ｻｲｽﾞ AS フランジ（Ｗ3側）, "
    "f4.鋼材ｻｲｽﾞ AS フランジ（Ｗ4側） "
    "FROM Data_角_接続口 "
    "INNER JOIN Spec_工法 m1 ON m1.工法ＩＤ = Data_角_接続口.[1工法ID] "
    "INNER JOIN Spec_工法 m2 ON m2.工法ＩＤ = Data_角_接続口.[2工法ID] "
    "INNER JOIN Spec_工法 m3 ON m3.工法ＩＤ = Data_角_接続口.[3工法ID] "
    "INNER JOIN Spec_工法 m4 ON m4.工法ＩＤ = Data_角_接続口.[4工法ID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ f1 ON f1.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[1鋼材ｻｲｽﾞID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ f2 ON f2.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[2鋼材ｻｲｽﾞID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ f3 ON f3.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[3鋼材ｻｲｽﾞID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ f4 ON f4.補強鋼材ｻｲｽﾞＩＤ = Data_角_接続口.[4鋼材ｻｲｽﾞID]";

// The key has to stay the first selected column, since the header and the data lines both start at
// column 1.
constexpr const char* kCSVBottomSQL =
    "SELECT 入力ＩＤ, [地板UP（1）], [地板UP（2）], [地板UP（3）], [地板UP（4）] FROM Data_角_天平地平";

// The size columns follow the table's own order, and their headings come from the query, so a
// column added to the table appears in both header and lines. The item key must be the table's
// first column.
constexpr const char* kCSVSizesSQL = "SELECT * FROM Data_角_ｻｲｽﾞ";

constexpr const char* kUploadRetryQuestion = "エラーが発生しました。もう一度、CSV転送を行いますか？";

// The column count comes from the query and the values from the row, so a missing row still fills
// its place: eight value columns without a row give seven commas. A null query gives no text at
// all.
std::string CSVRowText(DataSet* query, DataSet* row) {
  std::string out;
  const int n = query != nullptr ? query->FieldCount() : 0;
  // The first column of every query is the item's key, which the line does not repeat.
  for (int i = 1; i < n; ++i) {
    if (i > 1) out += ",";
    if (row != nullptr) out += CSVField((*row)[i].AsString(""));
  }
  return out;
}

std::string CSVFileStamp() {
  const auto now = CSVClock();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm t{};
  localtime_r(&seconds, &t);
  // The milliseconds are taken from the time since the epoch because std::tm stops at seconds.
  // 09:05:07.042 on 24 December 2026 gives 20261224_090507_042.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char text[40];
  std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d_%03d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(ms));
  return text;
}

}  // namespace

std::string CSVField(std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
  std::string out = "\"";
  for (char c : value) {
    // An inner quote is written twice, so 5"duct becomes "5""duct" with the outer quotes.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

// Without a database the slots stay as they were. A query that GetQuery does not supply leaves its
// slot null, and the later steps treat that as a group without columns.
void OpenCSVQueries(T_DuctDataClass& reader) {
  T_DataBaseClass* base = reader.GetDataBase();
  if (base == nullptr) return;
  const std::array<const char*, 4> sql = {kCSVItemsSQL, kCSVJointsSQL, kCSVBottomSQL, kCSVSizesSQL};
  for (std::size_t k = 0; k < sql.size(); ++k) {
    reader.CSVQuery[k] = base->GetQuery(sql[k]);
    if (reader.CSVQuery[k] == nullptr) continue;
    try {
      reader.CSVQuery[k]->Open();
    } catch (...) {
      // A refused query leaves none of the four open: the export does not run.
      for (DataSet*& q : reader.CSVQuery) {
        if (q != nullptr) q->Close();
        q = nullptr;
      }
      // Rethrown after the cleanup, so the caller learns of the refusal and can leave out
      // ExportCSV.
      throw;
    }
  }
}

DataSet* FindCSVRow(int32_t input_id, DataSet* query) {
  if (query == nullptr || !query->IsOpen()) return nullptr;
  // The search starts at the first row each time, because items can come back in a later run. The
  // result is the query itself, so the next search on it moves the row: values must be read before
  // that.
  for (query->MoveFirst(); !query->Eof(); query->MoveNext()) {
    if ((*query)["入力ＩＤ"].AsDouble(0) == input_id) return query;
  }
  return nullptr;
}

void MakeCSVHeader(const std::array<DataSet*, 4>& queries) {
  std::string line;
  for (std::size_t k = 0; k < queries.size(); ++k) {
    // The comma between groups is written even when a query is null. AddCSVLine does the same,
    // which keeps headings and values in step.
    if (k > 0) line += ",";
    const int n = queries[k] != nullptr ? queries[k]->FieldCount() : 0;
    for (int i = 1; i < n; ++i) {
      if (i > 1) line += ",";
      line += CSVField(queries[k]->FieldName(i));
    }
  }
  CSVLines.push_back(line);
}

void AddCSVLine(const std::array<DataSet*, 4>& queries, const std::array<DataSet*, 4>& rows) {
  std::string line;
  for (std::size_t k = 0; k < queries.size(); ++k) {
    if (k > 0) line += ",";
    line += CSVRowText(queries[k], rows[k]);
  }
  CSVLines.push_back(line);
}

fs::path SaveCSVFile() {
  fs::path path = CSVFolder / ("CSV_" + CSVFileStamp() + ".csv");
  std::string text;
  // The last line gets its CR LF too.
  for (const std::string& line : CSVLines) text += line + "\r\n";
  vb::WriteTextFile(path, text, vb::TextEncoding::CP932);
  char line[1024];
  std::snprintf(line, sizeof line, "CSV FileOut ( %s )", path.string().c_str());
  LogMessage(line);
  return path;
}

fs::path CSVUploadFolder() {
  // An empty path means that no upload is set up, and ExportCSV then stops after saving.
  if (MainSetting == nullptr) return {};
  return fs::path(MainSetting->GetCurrentMachine().GetAWSCSVSaveFolderName());
}

int32_t UploadCSVFolder() {
  const fs::path upload = CSVUploadFolder();
  // Each round tests the folder and connects if it is not there. After the second connect there is
  // no further test; the copy itself shows whether the folder came up.
  for (int round = 0; round < 2; ++round) {
    std::error_code ec;
    if (fs::is_directory(upload, ec)) break;
    if (Job_CSV.ConnectUploadVPN) Job_CSV.ConnectUploadVPN();
  }
  try {
    std::error_code ec;
    // With ec the constructor reports a folder that cannot be opened by giving an empty listing,
    // so the loop is skipped and the code is returned below. Errors while stepping on throw
    // instead.
    for (const fs::directory_entry& e : fs::directory_iterator(CSVFolder, ec)) {
      if (!e.is_regular_file()) continue;
      // Beside its name in the upload folder, flushed and swapped in: the uploader never takes a part.
      try {
        vb::Copy_File_Whole(e.path(), upload / e.path().filename());
      } catch (const vb::FileError& failed) {
        // The first file that fails ends the upload. EIO stands in for a missing code, because 0
        // would count as success and let the caller empty the CSV folder.
        return failed.Code() != 0 ? failed.Code() : EIO;
      }
    }
    return ec ? ec.value() : 0;
  } catch (const fs::filesystem_error&) {  // an entry that cannot be looked at, or the listing broke off
    LogWarning(CSVFolder.string() + " ( 1 )");
    LogWarning(upload.string() + " ( 1 )");
    return 1;
  }
}

// Call this only after UploadCSVFolder returned 0; before that these may be the only copies.
void ClearCSVFolder() { DeleteFolderFiles(CSVFolder, false); }

void ExportCSV(T_DuctDataClass& reader) {
  CSVLines.clear();
  const std::array<DataSet*, 4> queries = reader.CSVQuery;
  MakeCSVHeader(queries);
  int32_t last = 0;
  // Slots count from 1, and both HeaderCount and Capacity bound the index.
  for (int32_t i = 1; reader.Headers != nullptr && i <= reader.HeaderCount && i <= reader.Headers->Capacity; ++i) {
    const T_DuctPartsHeaderDataClass* h = reader.Headers->Slots[static_cast<std::size_t>(i)];
    // Only a change of item starts a line, so 101, 101, 102, 101 gives three lines. Empty slots
    // are passed over without ending a run, and an id of 0 at the start equals the initial value
    // and gives no line.
    if (h == nullptr || h->DuctID == last) continue;
    std::array<DataSet*, 4> rows{};
    for (std::size_t k = 0; k < queries.size(); ++k) rows[k] = FindCSVRow(h->DuctID, queries[k]);
    AddCSVLine(queries, rows);
    last = h->DuctID;
  }
  SaveCSVFile();
  // The queries are closed before the upload, so none stays open while the retry question waits
  // for an answer.
  for (DataSet*& q : reader.CSVQuery) {
    if (q != nullptr) q->Close();
    q = nullptr;
  }

  if (CSVUploadFolder().empty()) return;
  // OK repeats the whole upload, including files already copied, as often as the user agrees.
  // Cancel leaves the files in the CSV folder.
  for (;;) {
    const int32_t code = UploadCSVFolder();
    if (code == 0) {
      ClearCSVFolder();
      return;
    }
    char detail[16];
    // Eight hex digits hold any 32-bit code, so the text fits; code 2 becomes seven blanks and a
    // 2.
    std::snprintf(detail, sizeof detail, "%8x", static_cast<unsigned>(code));
    if (!AskOkCancelWarning(kUploadRetryQuestion, detail)) return;
  }
}

void Reset_Job_CSV_State() {
  Job_CSV = Job_CSV_Seams{};
  CSVLines.clear();
  CSVClock = std::chrono::system_clock::now;
}

}  // namespace nest
