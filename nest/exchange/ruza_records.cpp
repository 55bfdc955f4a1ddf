#include "nest/exchange/ruza_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "nest/data/database.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/parts_list_services.h"
#include "nest/model/parts_model.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ui_words.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_string.h"

namespace nest {

std::unique_ptr<T_YadomeClass> Yadome;
std::function<T_DuctDataClass*()> RecordsHandOverReader;

namespace {

std::tm RecordsLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

// The header slots a run walks.
constexpr int32_t kDuctcamLastHeaderSlot = 500;

// D_Ductcam's columns by position.
enum DuctcamColumn : int {
  kDc伝票NO = 1,
  kDc系統名 = 2,
  kDc現場番号 = 3,
  kDc現場名 = 4,
  kDc納期 = 6,
  kDc製品番号 = 8,
  kDc材質 = 9,
  kDc板厚 = 10,
  kDcダクト種類 = 11,
  kDc入力日 = 12,
  kDc仕上面積 = 14,
  kDc切断面積 = 15,
  kDcサイズ１ = 16,
  kDc工法１ = 24,
  kDcDuctID = 28,
  kDcCutFg = 29,
  kDcEndFg = 30,
  kDcDeleteFg = 31,
  kDcBranchiCnt = 32,
  kDcDuctCnt = 33,
  kDcNestIndex = 34,
  kDcDXFIndex = 35,
  kDcDuctIndex = 36,
};

// The columns of an item's size row that hold the sizes a and b of the origin end and of the far ends.
constexpr int kDuctcamSizeColumns[8] = {1, 2, 4, 5, 7, 8, 10, 11};
// The columns of an item's header row that hold its input date and time.
constexpr int kDuctcamInputDateColumn = 44;
constexpr int kDuctcamInputTimeColumn = 45;

// The construction method of each end of an item, by the method ids of its joint row.
constexpr const char* kDuctcamMethodQuery =
    "SELECT k1.工法名, k2.工法名, k3.工法名, k4.工法名 FROM Data_角_接続口 AS c "
    "INNER JOIN Spec_工法 AS k1 ON c.\"1工法ID\" = k1.工法ＩＤ "
    "INNER JOIN Spec_工法 AS k2 ON c.\"2工法ID\" = k2.工法ＩＤ "
    "INNER JOIN Spec_工法 AS k3 ON c.\"3工法ID\" = k3.工法ＩＤ "
    "INNER JOIN Spec_工法 AS k4 ON c.\"4工法ID\" = k4.工法ＩＤ "
    "WHERE c.入力ＩＤ = ?";

// A value rounded to n decimals, halves to the even neighbour.
double RecordRoundDecimals(double value, int n) {
  const double scale = std::pow(10.0, n);
  return std::nearbyint(value * scale) * std::pow(10.0, -n);
}

// Reads the digits of a number of at most `width` digits at `p`; false when there is none.
bool RecordReadDigits(std::string_view s, std::size_t& p, int width, int& out) {
  const std::size_t start = p;
  out = 0;
  while (p < s.size() && p - start < static_cast<std::size_t>(width) && s[p] >= '0' && s[p] <= '9') {
    out = out * 10 + (s[p] - '0');
    ++p;
  }
  return p > start;
}

// "hh:nn[:ss]" from p; false when it is not there.
bool RecordReadTimeOfDay(std::string_view s, std::size_t& p, int& seconds) {
  int h = 0, m = 0, sec = 0;
  if (!RecordReadDigits(s, p, 2, h) || p >= s.size() || s[p] != ':') return false;
  ++p;
  if (!RecordReadDigits(s, p, 2, m)) return false;
  if (p < s.size() && s[p] == ':') {
    ++p;
    if (!RecordReadDigits(s, p, 2, sec)) return false;
  }
  if (h > 23 || m > 59 || sec > 59) return false;
  seconds = h * 3600 + m * 60 + sec;
  return true;
}

// A date "yyyy-mm-dd" or "yyyy/mm/dd", with an optional time after a blank, as seconds since the epoch.
bool RecordReadDate(std::string_view s, int64_t& at) {
  std::size_t p = 0;
  int y = 0, mo = 0, d = 0;
  if (!RecordReadDigits(s, p, 4, y) || p >= s.size() || (s[p] != '-' && s[p] != '/')) return false;
  const char separator = s[p++];
  if (!RecordReadDigits(s, p, 2, mo) || p >= s.size() || s[p] != separator) return false;
  ++p;
  if (!RecordReadDigits(s, p, 2, d) || mo < 1 || mo > 12 || d < 1 || d > 31) return false;
  int seconds = 0;
  while (p < s.size() && s[p] == ' ') ++p;
  if (p < s.size() && !RecordReadTimeOfDay(s, p, seconds)) return false;
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  at = static_cast<int64_t>(timegm(&t)) + seconds;
  return true;
}

std::tm RecordTimeFromSeconds(int64_t at) {
  const std::time_t t = static_cast<std::time_t>(at);
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

}  // namespace

std::function<std::tm()> RecordsClock = RecordsLocalNow;

std::string RecordDateText(const std::tm& t) {
  char text[80];
  if (t.tm_hour == 0 && t.tm_min == 0 && t.tm_sec == 0) {
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  } else {
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
  }
  return text;
}

std::string SumDateAndTime(const std::string& date, const std::string& time) {
  const std::string d = vb::Trim(date);
  const std::string t = vb::Trim(time);
  if (d.empty() || t.empty()) return "";
  int64_t at = 0;
  if (!RecordReadDate(d, at)) return "";
  // The time column holds a time of day, or a date-time whose time of day counts.
  int64_t time_at = 0;
  std::size_t p = 0;
  int seconds = 0;
  if (RecordReadDate(t, time_at)) {
    seconds = static_cast<int>(((time_at % 86400) + 86400) % 86400);
  } else if (!RecordReadTimeOfDay(t, p, seconds)) {
    return "";
  }
  return RecordDateText(RecordTimeFromSeconds(at + seconds));
}

// ---- counters ----

namespace {

// The largest whole number the rows of Ruza.mdb hold in `column` (every table that has it), 0 when none:
// where a counter itself cannot be read, counting goes on past every number already given out, so that
// no run's rows come to share their numbers with an earlier run's.
int32_t LargestStoredIndex(T_DataBaseClass& database, const std::string& column) {
  double largest = 0;
  for (const db::TableDef& table : RuzaDatabaseTables()) {
    if (table.name == "M_Condition" || !database.TableExists(table.name)) continue;
    bool has = false;
    for (const db::ColumnDef& c : table.columns) has = has || c.name == column;
    if (!has) continue;
    try {
      const db::Value v = database.Connection().Scalar(
          "SELECT MAX(" + db::QuoteIdent(column) + ") FROM " + db::QuoteIdent(table.name) + " WHERE typeof(" +
          db::QuoteIdent(column) + ") IN ('integer', 'real')");
      if (!v.IsNull()) largest = std::max(largest, v.AsDouble());
    } catch (const db::Error& e) {
      LogMessage(e.what());  // a column another program took away: it holds no number given out
    }
  }
  return largest >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(std::floor(largest));
}

}  // namespace

// The counters by their columns' names: a table another program made again may hold them elsewhere.
constexpr const char* kCounterColumns[] = {"DuctIndex", "DXFIndex", "NestIndex"};

void T_YadomeClass::LoadCounters(T_DataBaseClass* database) {
  DuctIndex = DXFIndex = NestIndex = 0;
  if (database == nullptr) return;
  DataSet* table = database->OpenTable("M_Condition");
  if (table == nullptr) return;
  if (!database->IsError() && table->IsOpen() && !table->Eof()) {
    int32_t* counters[] = {&DuctIndex, &DXFIndex, &NestIndex};
    for (int i = 0; i < 3; ++i) {
      const std::string column = kCounterColumns[i];
      std::string fault;
      if (!table->HasField(column)) {
        fault = WordsSpaced ? "The table M_Condition has no column " + column + "."
                            : "表 M_Condition に列 " + column + " がありません。";
      } else {
        const db::Field field = (*table)[column];
        try {
          *counters[i] = field.AsInt32(0);
          continue;
        } catch (const db::Error& e) {
          LogMessage(e.what());
          std::string value;
          try {
            value = field.AsString("");
          } catch (const db::Error&) {
          }
          fault = WordsSpaced ? "The column " + column + " of the table M_Condition holds \"" + value + "\", which is no counter."
                              : "表 M_Condition の列 " + column + " に番号でない値「" + value + "」があります。";
        }
      }
      // A counter that cannot be read: the user is told which, in which file; the rows go on being
      // numbered after the largest number stored, and the close writes the counter anew.
      *counters[i] = LargestStoredIndex(*database, column);
      const std::string text =
          database->FileName().string() + "\n" + fault +
          (WordsSpaced ? " Counting goes on after the largest number stored, " + std::to_string(*counters[i]) + "."
                       : "記録にある最大の番号 " + std::to_string(*counters[i]) + " の次から数えます。");
      LogWarning(text);
      ShowMessageBox(text, GetWord(78), vb::vbOKOnly + vb::vbExclamation);
    }
  }
  if (table->IsOpen()) table->Close();
}

void T_YadomeClass::SaveCounters(T_DataBaseClass* database) {
  if (database == nullptr) return;
  DataSet* table = database->OpenTable("M_Condition");
  if (table == nullptr) return;
  if (database->IsError() || !table->IsOpen()) {
    if (table->IsOpen()) table->Close();
    return;
  }
  // A counter's column lost is made again, at the end of the table, to keep the counter.
  std::vector<const char*> lost;
  for (const char* column : kCounterColumns)
    if (!table->HasField(column)) lost.push_back(column);
  if (!lost.empty()) {
    table->Close();
    for (const char* column : lost) db::AddColumn(database->Connection(), "M_Condition", {column, db::ColumnType::Long});
    table = database->OpenTable("M_Condition");
  }
  if (table == nullptr || !table->IsOpen()) return;
  if (table->Eof()) table->AddNew();
  (*table)[kCounterColumns[0]] = DuctIndex;
  (*table)[kCounterColumns[1]] = DXFIndex;
  (*table)[kCounterColumns[2]] = NestIndex;
  table->Update();
  table->Close();
}

int32_t T_YadomeClass::AddCounter(int32_t a, int32_t b) {
  // The sum as a 32-bit register holds it; past the largest value it continues from 1.
  int32_t sum = static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  if (sum < 0) sum = static_cast<int32_t>(static_cast<uint32_t>(sum) - 2147483647u);
  return sum;
}

int32_t T_YadomeClass::AddDuctIndex(int32_t n) { return DuctIndex = AddCounter(DuctIndex, n); }

int32_t T_YadomeClass::AddNestIndex(int32_t n) { return NestIndex = AddCounter(NestIndex, n); }

// ---- the rows of a run ----

void T_YadomeClass::WriteDuctcamRecords() {
  T_DuctDataClass* reader = RecordsHandOverReader ? RecordsHandOverReader() : nullptr;
  DuctPartsListServices* parts_list = GetDuctPartsListServices();
  if (parts_list == nullptr) {
    // No part list: the run has no rows, but its number is kept all the same.
    T_DuctPartsHeaderListClass none;
    WriteDuctcamRecords(none, reader);
    return;
  }
  WriteDuctcamRecords(parts_list->Headers(), reader);
}

void T_YadomeClass::WriteDuctcamRecords(const T_DuctPartsHeaderListClass& headers, T_DuctDataClass* reader) {
  if (DataBase == nullptr) return;
  db::Connection& con = DataBase->Connection();
  con.BeginTrans();
  DataSet* table = DataBase->OpenTable("D_Ductcam");
  try {
    if (table != nullptr && table->IsOpen() && !DataBase->IsError()) {
      for (int32_t slot = 1; slot <= kDuctcamLastHeaderSlot; ++slot) {
        const T_DuctPartsHeaderDataClass* header = headers.Slots[static_cast<std::size_t>(slot)];
        if (header == nullptr) break;
        for (int32_t copy = 1; copy <= header->Quantity; ++copy) AddDuctcamRecord(*table, *header, copy, reader);
      }
    }
    if (table != nullptr && table->IsOpen()) table->Close();
    SaveCounters(DataBase);
    con.CommitTrans();
  } catch (...) {
    // The rows posted so far stay, and so do the counters that numbered them; the error goes on.
    if (table != nullptr && table->IsOpen()) {
      if (table->EditPending()) table->CancelUpdate();
      table->Close();
    }
    try {
      SaveCounters(DataBase);
      con.CommitTrans();
    } catch (...) {
      con.RollbackTrans();  // the first error is the one that goes on, whatever this one was
    }
    throw;
  }
}

void T_YadomeClass::AddDuctcamRecord(DataSet& table, const T_DuctPartsHeaderDataClass& header, int32_t copy_number,
                                     T_DuctDataClass* reader) {
  const int32_t duct_id = header.DuctID;
  const double division = header.DivisionCount == 0 ? 1.0 : static_cast<double>(header.DivisionCount);
  std::string delivery_date, voucher, site_number;
  if (reader != nullptr) {
    delivery_date = reader->JobDeliveryDate;
    voucher = reader->Job伝票NO;
    site_number = reader->Job物件NO;
  }
  if (duct_id == 0 && header.Area[0] == 0) return;

  const bool job_database = reader != nullptr && reader->GetDataBase() != nullptr;

  // The input date of the item, or now when the job database does not have the item.
  std::string input_date;
  DataSet* item = job_database ? reader->GetKakuTantaiFields(duct_id) : nullptr;
  if (item != nullptr && item->FieldCount() > kDuctcamInputTimeColumn) {
    input_date = SumDateAndTime((*item)[kDuctcamInputDateColumn].AsString(""), (*item)[kDuctcamInputTimeColumn].AsString(""));
  } else {
    input_date = RecordDateText(RecordsClock());
  }

  std::array<int32_t, 8> sizes{};
  DataSet* size_row = job_database ? reader->GetKakuSizeFields(duct_id) : nullptr;
  if (size_row != nullptr) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      if (kDuctcamSizeColumns[i] < size_row->FieldCount()) sizes[i] = (*size_row)[kDuctcamSizeColumns[i]].AsInt32(0);
    }
  }

  std::array<std::string, 4> methods{};
  if (duct_id != 0 && job_database) {
    DataSet* query = reader->GetDataBase()->GetQuery(kDuctcamMethodQuery);
    if (query != nullptr) {
      query->Open({duct_id});
      if (!query->Eof()) {
        for (int i = 0; i < 4; ++i) methods[static_cast<std::size_t>(i)] = (*query)[i].AsString("");
      }
      query->Close();
    }
  }

  table.AddNew();
  table[kDc伝票NO] = voucher;
  table[kDc系統名] = vb::Trim(header.KeitouName.Text());
  table[kDc現場番号] = site_number;
  table[kDc現場名] = vb::Trim(header.GenbaName.Text());
  if (!delivery_date.empty()) {
    int64_t at = 0;
    const std::string trimmed = vb::Trim(delivery_date);
    table[kDc納期] = RecordReadDate(trimmed, at) ? RecordDateText(RecordTimeFromSeconds(at)) : trimmed;
  }
  table[kDc製品番号] = std::to_string(header.DuctPartsNumber);
  table[kDc材質] = header.GetMaterialName();
  table[kDc板厚] = header.GetThicknessName();
  table[kDcダクト種類] = header.GetDuctKindName();
  if (!input_date.empty()) table[kDc入力日] = input_date;
  table[kDc仕上面積] = RecordRoundDecimals(header.ItemArea / division, 3);
  table[kDc切断面積] = RecordRoundDecimals(header.ItemPlasmaArea / division, 2);
  for (int i = 0; i < 8; ++i) table[kDcサイズ１ + i] = sizes[static_cast<std::size_t>(i)];
  for (int i = 0; i < 4; ++i) table[kDc工法１ + i] = methods[static_cast<std::size_t>(i)];
  table[kDcDuctID] = duct_id;
  table[kDcCutFg] = false;
  table[kDcEndFg] = false;
  table[kDcDeleteFg] = false;
  table[kDcBranchiCnt] = static_cast<int32_t>(header.PieceCount);
  table[kDcDuctCnt] = copy_number;
  table[kDcNestIndex] = NestIndex;
  table[kDcDXFIndex] = 0;
  table[kDcDuctIndex] = NextDuctIndex();
  table.Update();
}

int32_t T_YadomeClass::DeleteRunRows(const char* table, int32_t n) {
  if (DataBase == nullptr) return 0;
  return DataBase->ExecSQL(std::string("DELETE FROM ") + table + " WHERE NestIndex = ?", {n});
}

int32_t T_YadomeClass::DeleteDuctcamRows(int32_t n) { return DeleteRunRows("D_Ductcam", n); }
int32_t T_YadomeClass::DeleteDuctcamPartsRows(int32_t n) { return DeleteRunRows("D_DuctcamParts", n); }
int32_t T_YadomeClass::DeleteNCDataRows(int32_t n) { return DeleteRunRows("D_NCData", n); }

void DeleteCurrentNestRecords() {
  if (!Yadome || Yadome->DataBase == nullptr) return;
  db::Transaction transaction(Yadome->DataBase->Connection());
  Yadome->DeleteCurrentDuctcamRows();
  Yadome->DeleteCurrentDuctcamPartsRows();
  Yadome->DeleteCurrentNCDataRows();
  transaction.Commit();
}

void Install_Ruza_Records() {
  Ruza_Seams.Load_Yadome = [] {
    Yadome = std::make_unique<T_YadomeClass>(NestDataBase.get());
    Yadome->Load();
  };
  Ruza_Seams.Save_Yadome = [] {
    if (!Yadome) return;
    Yadome->Save();
    // Ruza.mdb closes with the main window: the counters go with it.
    Yadome.reset();
  };
}

void Reset_Ruza_Records_State() {
  Yadome.reset();
  RecordsHandOverReader = nullptr;
  RecordsClock = RecordsLocalNow;
}

}  // namespace nest
