#include "nest/exchange/handover_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

#include "formats/handover_files.h"
#include "formats/job_schema.h"
#include "nest/exchange/parts_list_services.h"
#include "nest/model/parts_model.h"
#include "nest/shape/geometry.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "platform/db/db_error.h"
#include "platform/db/password_setting.h"
#include "platform/db/schema.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace nest {

bool NoJobRow = false;

namespace {

namespace fs = std::filesystem;

// The pen of a curve's records that only draw it, where other records of the curve are cut (a circle's
// steps, an arc's Arc record): walked by the outline's geometry and the joints, never cut.
constexpr int16_t kDrawnCurvePen = 2183;
// The pen of a piece's rib lines and of the control that opens them.
constexpr int16_t kRibPen = 38;

// Numbers stored as doubles are taken toward zero. A value no Long can hold (not a number, or beyond
// the range: only a damaged file has one) reads as 0, which no field takes for a real count or code.
int32_t Truncated(double v) {
  const double t = std::trunc(v);
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return 0;
  return static_cast<int32_t>(t);
}

// The same for a smaller whole-number field: a value beyond the field reads 0 too, never wrapped into it.
template <class T>
T Truncated_As(double v) {
  const int32_t t = Truncated(v);
  return t < std::numeric_limits<T>::min() || t > std::numeric_limits<T>::max() ? T{0} : static_cast<T>(t);
}

using formats::Handover_File;

// A file of the hand-over folder by its name in the hand-over set.
fs::path HandoverPath(const fs::path& folder, Handover_File file) { return folder / formats::Handover_File_Name(file); }

bool IsCP932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The first `limit` bytes of a CP932 field, never ending in the first half of a double-byte character.
std::string CP932Prefix(std::string_view bytes, std::size_t limit) {
  std::size_t n = std::min(limit, bytes.size());
  std::size_t i = 0;
  while (i < n) {
    if (IsCP932Lead(static_cast<unsigned char>(bytes[i]))) {
      if (i + 2 > n) break;
      i += 2;
    } else {
      ++i;
    }
  }
  return std::string(bytes.substr(0, i));
}

// A 40-byte field of a file: its text up to the first 0 byte, cut to 39 bytes on a character boundary.
void SetFieldBytes(FixedText40& field, std::string_view bytes, std::size_t limit) {
  field.Bytes.fill('\0');
  const std::string_view raw = bytes.substr(0, std::min(bytes.size(), limit));
  const std::string_view text = raw.substr(0, std::min(raw.find('\0'), raw.size()));
  const std::string kept = CP932Prefix(text, std::min<std::size_t>(limit, 39));
  std::memcpy(field.Bytes.data(), kept.data(), kept.size());
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

double NormalizedAngle(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0.0) a += 360.0;
  return a;
}

std::string ReadLogLine(int32_t word, const fs::path& path, int32_t count) {
  char tail[64];
  std::snprintf(tail, sizeof tail, "   %03d", count);
  return GetWords4(word, 5, 2, 10) + " ( " + path.string() + " )" + tail;
}

// The largest coordinate, step, size or angle a hand-over file holds: 100 km, as for a DXF drawing. The
// outlines are summed step by step and their boxes made from the sums, so a number beyond it, or one
// that is no number at all, could only give a part of no size or one no sheet can hold: the file is
// damaged, and the log names the file, the member, the value and why.
constexpr double kMaxHandoverValue = 1e8;

bool WithinHandover(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxHandoverValue; }

// What a number was refused for when it is a number: beyond what a sheet holds, or beyond its field.
enum class Beyond { Sheet, Field };

void LogRefusedNumber(const fs::path& path, const std::string& member, double v, Beyond beyond = Beyond::Sheet) {
  char value[40];
  std::snprintf(value, sizeof value, "%.15g", v);
  const bool number = std::isfinite(v);
  std::string text = path.filename().string() + " : " + member + " = " + value + " : ";
  if (!number) text += WordsSpaced ? "not a number" : "数値ではありません";
  else if (beyond == Beyond::Sheet) text += WordsSpaced ? "beyond 100 km" : "100 km を超えています";
  else text += WordsSpaced ? "beyond its field" : "項目の範囲を超えています";
  LogWarning(text);
}

// A whole-number field of record `record` (counted from 1) as Truncated_As takes it; a value that is
// no number or lies beyond the field reads 0 as there, and the log names the file, the record, the
// member and why.
template <class T>
T Field_As(double v, const fs::path& path, int32_t record, const char* member) {
  const double t = std::trunc(v);
  if (std::isfinite(t) && t >= static_cast<double>(std::numeric_limits<T>::min()) &&
      t <= static_cast<double>(std::numeric_limits<T>::max()))
    return static_cast<T>(t);
  LogRefusedNumber(path, std::to_string(record) + " : " + member, v, Beyond::Field);
  return T{0};
}

// The first number of a stream of doubles that no hand-over holds, logged; true when there is one.
bool RefuseStreamNumber(const fs::path& path, const std::vector<double>& values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (WithinHandover(values[k])) continue;
    LogRefusedNumber(path, (WordsSpaced ? "byte " : "") + std::to_string(k * formats::Double_Bytes + 1) +
                               (WordsSpaced ? "" : " バイト目"),
                     values[k]);
    return true;
  }
  return false;
}

// Operands that follow the code of each element kind.
int32_t OperandCount(int32_t kind) {
  switch (kind) {
    case kGeoLine:
    case kGeoMove:
    case kGeoPierce:
    case kGeoMoveNoCut:
    case kGeoMerged:
      return 2;
    case kGeoArcCCW:
    case kGeoArcCW:
      return 4;
    case kGeoCircle:
    case kGeoPierceCircle:
    case kGeoControl:
    case kGeoControlNoValue:
    case kGeoHeader:
      return 1;
    default:
      return 0;
  }
}

int32_t KindOf(double code) { return Truncated(code) & 0xFF; }
int32_t FlagsOf(double code) { return (Truncated(code) >> 8) & 0xFF; }
double CodeOf(int32_t kind, int32_t flags) { return static_cast<double>(kind | (flags << 8)); }
void AddFlags(double& code, int32_t flags) { code = CodeOf(KindOf(code), FlagsOf(code) | flags); }

bool InCurveRun(int32_t flags) { return (flags & (kGeoCurveFirst | kGeoCurveLast | kGeoCurveMark)) != 0; }

constexpr double kOneDegree = kPi / 180.0;
constexpr double kFiveDegrees = kPi / 36.0;

bool SameDirection(const DPoint& a, const DPoint& b, double limit) {
  return IsAngleNear(GetAngle(a.x, a.y), GetAngle(b.x, b.y), limit);
}

// A TextV record image: position, angle, width and height factors, size 10, the text and its mirror flag.
std::string TextVImage(const DPoint& position, double angle, double width_factor, double height_factor,
                       std::string_view cp932, int32_t length, int16_t mirror) {
  std::string image(static_cast<std::size_t>(RecordSize(kKindTextV)), '\0');
  ShapeRecord r(reinterpret_cast<uint8_t*>(image.data()));
  r.SetDouble(kTextVX, position.x);
  r.SetDouble(kTextVY, position.y);
  r.SetDouble(kTextVAngle, angle);
  r.SetDouble(kTextVWidthFactor, width_factor);
  r.SetDouble(kTextVHeightFactor, height_factor);
  r.SetI16(kTextVSize, 10);
  r.SetI16(kTextVLength, static_cast<int16_t>(length));
  r.SetI16(kTextVMirror, mirror);
  std::memcpy(image.data() + kTextVChars, cp932.data(), std::min<std::size_t>(cp932.size(), kTextBytes));
  return image;
}

// The seven doubles of an Arc record image: centre offset, end offset, radius, start and end angle.
std::string ArcImage(double i, double j, double x, double y, double radius, double start, double end) {
  const double values[7] = {i, j, x, y, radius, start, end};
  return std::string(reinterpret_cast<const char*>(values), sizeof values);
}

bool IsLaserMachine() { return CurrentMachineSetting != nullptr && CurrentMachineSetting->IsLaser(); }

// What is wrong with the job database, as its log line tells it.
enum class DbFault { TableMissing, ColumnMissing, Unreadable };

// A job database the reader cannot take is refused with one error line naming the file, the table, the
// column and what is wrong, in the user's language, then system error 18. The database engine's own
// text, which is English and may hold SQL, goes to the debug list only.
void RefuseDatabase(const fs::path& file, std::string_view table, std::string_view column, DbFault fault,
                    std::string_view engine_text = {}) {
  std::string text = file.string();
  if (!table.empty()) text += " : " + std::string(table);
  if (!column.empty()) text += " : " + std::string(WordsSpaced ? "column " : "列 ") + std::string(column);
  switch (fault) {
    case DbFault::TableMissing: text += WordsSpaced ? " : the table is missing" : " : テーブルがありません"; break;
    case DbFault::ColumnMissing: text += WordsSpaced ? " : the column is missing" : " : 列がありません"; break;
    case DbFault::Unreadable: text += WordsSpaced ? " : cannot be read" : " : 読み込めません"; break;
  }
  ErrorWords(128, 0, 0, 0, text);
  if (!engine_text.empty()) LogMessage(engine_text);
  LogSystemError(18);
}

// The tables of the job database the reader reads and the columns it takes of each, by name: the four
// item tables opened whole, and the job header with its orderer's and customer's names.
struct NeededTable {
  std::string_view table;
  std::vector<std::string_view> columns;
};
const std::vector<NeededTable>& ItemTables() {
  static const std::vector<NeededTable> tables = {
      {"Data_角_単体設定", {"入力ＩＤ", "ﾃﾞｰﾀＩＤ", "ﾊｾﾞＩＤ", "単品番号2", "分割数"}},
      {"Data_角_ｻｲｽﾞ", {"入力ＩＤ"}},
      {"Data_角_天平地平", {"入力ＩＤ"}},
      {"Data_角_㎡数", {"入力ＩＤ", "㎡数", "ﾌﾟﾗｽﾞﾏ㎡数"}},
  };
  return tables;
}
const std::vector<NeededTable>& JobTables() {
  static const std::vector<NeededTable> tables = {
      {"Data_ﾒｲﾝ_設定", {"ﾃﾞｰﾀＩＤ", "発注者ID", "客先名ID", "納期", "伝票番号", "物件No"}},
      {"Spec_発注者名称", {"発注者ID", "名称"}},
      {"Spec_客先名", {"客先名ID", "客先名"}},
  };
  return tables;
}

// The whole of a hand-over file; false, with the file and the cause in the log, when it cannot be read
// (a folder under its name, no permission, a disk error).
bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    LogError(path.string() + (WordsSpaced ? " : is a folder, not a file" : " : ファイルではなくフォルダーです"));
    return false;
  }
  try {
    bytes = vb::ReadFileBytes(path);
    return true;
  } catch (const vb::FileError& e) {
    LogError(path.string() + (WordsSpaced ? " : cannot be read" : " : 読み込めません"));
    LogMessage(e.what());
    return false;
  }
}

}  // namespace

T_DuctDataClass::T_DuctDataClass(DuctPartsListServices* parts_list)
    : PartsList(parts_list != nullptr ? parts_list : GetDuctPartsListServices()) {
  if (PartsList != nullptr) {
    Headers = &PartsList->Headers();
    Store = &PartsList->Store();
  }
}

// The data sets are the pool's, which may be gone by now (the main window frees it): closing the
// database closes those still bound to it, through the pool as it stands, and touches no other.
T_DuctDataClass::~T_DuctDataClass() {
  if (DataBase) DataBase->Close();
}

T_DuctPartsHeaderDataClass* T_DuctDataClass::HeaderAt(int32_t index) const {
  if (Headers == nullptr || index < 1 || index > HeaderCount || index > Headers->Capacity) return nullptr;
  return Headers->Slots[static_cast<std::size_t>(index)];
}

bool T_DuctDataClass::Load(const fs::path& folder) {
  if (folder.empty()) return false;
  HandOverFolder = folder;
  try {
    if (OpenDataBase(folder / formats::DBAddress_File_Name)) return true;
    if (ReadKindFile()) return true;
    if (ReadMarkingFile()) return true;
    if (ReadRibFile()) return true;
    if (ReadReportFile()) return true;
    if (ReadOrderFile()) return true;
    return ReadGeometryFile();
  } catch (const db::Error& e) {
    // Whatever else the job database refuses stops the load as a damaged one, by its file's name.
    RefuseDatabase(DataBase ? DataBase->FileName() : folder / formats::DBAddress_File_Name, "", {},
                   DbFault::Unreadable, e.what());
    return true;
  }
}

bool T_DuctDataClass::OpenDataBase(const fs::path& db_address_file) {
  if (!fs::exists(db_address_file)) {
    LogSystemError(5);
    return true;
  }
  std::string bytes;
  if (!ReadWholeFile(db_address_file, bytes)) {
    LogSystemError(5);
    return true;
  }
  const std::size_t line_end = bytes.find_first_of("\r\n");
  const std::string first = bytes.substr(0, line_end == std::string::npos ? bytes.size() : line_end);
  // An empty file names no folder at all.
  if (bytes.empty()) {
    LogSystemError(5);
    return true;
  }
  // MRX6 writes the folder in CP932, or in UTF-8 when CP932 cannot hold it.
  std::string folder;
  try {
    folder = IsValidUtf8(first) ? first : vb::FromCP932(first);
  } catch (const vb::RuntimeError&) {
    // Bytes that are neither: no folder can be found by them.
    LogError(db_address_file.string() + (WordsSpaced ? " : the folder is neither UTF-8 nor CP932 text"
                                                     : " : フォルダー名が UTF-8 でも CP932 でもありません"));
    LogSystemError(5);
    return true;
  }
  folder = vb::Trim(folder);
  // The shop's Windows program names the folder by its drive path; it lies under the home folder here,
  // found the way NestPath.dat's folder is.
  const fs::path data_mdb = folder.empty() ? fs::path() : MapStoredFolder(folder) / formats::Job_Db_File_Name;
  if (folder.empty() || !fs::exists(data_mdb)) {
    LogSystemError(6);
    return true;
  }
  DataBase = std::make_unique<T_DataBaseClass>(data_mdb, db::PasswordSetting());
  if (DataBase->IsError()) {
    LogSystemError(6);
    return true;
  }
  // Every table the reader reads, and every column it takes, is looked for before any row is read: a job
  // database that lacks one is refused by name, never read in part.
  db::Connection& con = DataBase->Connection();
  for (const std::vector<NeededTable>* group : {&ItemTables(), &JobTables()}) {
    for (const NeededTable& needed : *group) {
      try {
        if (!db::TableExists(con, needed.table)) {
          RefuseDatabase(data_mdb, needed.table, {}, DbFault::TableMissing);
          return true;
        }
        for (std::string_view column : needed.columns) {
          if (db::ColumnExists(con, needed.table, column)) continue;
          RefuseDatabase(data_mdb, needed.table, column, DbFault::ColumnMissing);
          return true;
        }
      } catch (const db::Error& e) {
        RefuseDatabase(data_mdb, needed.table, {}, DbFault::Unreadable, e.what());
        return true;
      }
    }
  }
  DataSet** slots[] = {&TantaiTable, &SizeTable, &TenchiTable, &AreaTable};
  for (std::size_t k = 0; k < ItemTables().size(); ++k) {
    const std::string_view name = ItemTables()[k].table;
    DataSet* set = DataBase->OpenTable(name);
    if (set == nullptr || DataBase->IsError()) {
      if (set != nullptr) set->Close();
      RefuseDatabase(data_mdb, name, {}, DbFault::Unreadable);
      return true;
    }
    *slots[k] = set;
  }
  LogMessage(GetWords4(4, 5, 2, 10) + " ( " + data_mdb.string() + " )");
  return false;
}

DataSet* T_DuctDataClass::FindByInputID(int32_t input_id, DataSet* table) {
  if (table == nullptr || !table->IsOpen()) return nullptr;
  for (table->MoveFirst(); !table->Eof(); table->MoveNext()) {
    // A row whose key is no number is no item's row.
    if (NumberField(*table, table->TableSetName(), "入力ＩＤ") == input_id) return table;
  }
  return nullptr;
}

double T_DuctDataClass::NumberField(DataSet& row, std::string_view table_name, std::string_view column) {
  try {
    return row[column].AsDouble(0);
  } catch (const db::Error&) {
    // A text where the job database keeps a number: read as 0, and told once per column, naming the
    // file, the table, the column and the text.
    const std::string table(table_name);
    if (LoggedColumns.insert(table + "\n" + std::string(column)).second) {
      const fs::path file = DataBase ? DataBase->FileName() : fs::path(formats::Job_Db_File_Name);
      std::string value;
      try {
        value = row[column].AsString("");
      } catch (const db::Error&) {
      }
      LogWarning(file.string() + " : " + table + " : " + (WordsSpaced ? "column " : "列 ") + std::string(column) +
                 " = '" + value + "' : " + (WordsSpaced ? "not a number, read as 0" : "数値ではありません（0 として読みます）"));
    }
    return 0;
  }
}

bool T_DuctDataClass::ReadKindFile() {
  const fs::path path = HandoverPath(HandOverFolder, Handover_File::種類);
  if (!fs::exists(path)) {
    LogSystemError(7);
    return true;
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    LogSystemError(7);
    return true;
  }
  HeaderCount = 0;
  for (std::size_t at = 0;
       at + formats::Kind_Record_Bytes <= bytes.size() && formats::Double_At(bytes, at) != formats::End_Mark;
       at += formats::Kind_Record_Bytes) {
    T_DuctPartsHeaderDataClass* h = Headers != nullptr ? Headers->Add(this) : nullptr;
    if (h == nullptr) {
      // The part list holds so many plate kinds: the log says so before the error's number.
      const int32_t limit = Headers != nullptr ? Headers->Capacity : 0;
      LogError(path.string() + " : " + std::to_string(HeaderCount + 1) +
               (WordsSpaced ? " : more plate kinds than the " + std::to_string(limit) + " one hand-over may hold"
                            : " : 板の種類が一度に読める " + std::to_string(limit) + " 種類を超えています"));
      LogSystemError(11);
      return true;
    }
    ++HeaderCount;
    namespace kind = formats::kind;
    const formats::Kind_Record r = formats::Kind_Record_Read(bytes, at);
    h->DuctPartsNumber = Field_As<uint16_t>(r[kind::Part_No], path, HeaderCount, "Part_No");
    h->Quantity = Field_As<uint8_t>(r[kind::Quantity], path, HeaderCount, "Quantity");
    h->DuctID = Field_As<int32_t>(r[kind::Input_ID], path, HeaderCount, "Input_ID");
    h->DuctKindID = Field_As<uint8_t>(r[kind::Shape_ID], path, HeaderCount, "Shape_ID");
    h->PlateNumber = Field_As<uint8_t>(r[kind::Part_Index], path, HeaderCount, "Part_Index");
    h->KindFlag1 = Field_As<uint8_t>(r[kind::Rib], path, HeaderCount, "Rib");
    h->Mirror = Field_As<uint8_t>(r[kind::Face], path, HeaderCount, "Face");
    if (DataSet* area = GetKakuAreaFields(h->DuctID); area != nullptr) {
      // The job database is a file from outside too: an area that is no number is none.
      const fs::path db_file = formats::Job_Db_File_Name;
      const std::string row = std::to_string(h->DuctID);
      h->ItemArea = NumberField(*area, "Data_角_㎡数", "㎡数");
      if (!std::isfinite(h->ItemArea)) {
        LogRefusedNumber(db_file, row + " : ㎡数", h->ItemArea);
        h->ItemArea = 0;
      }
      h->ItemPlasmaArea = NumberField(*area, "Data_角_㎡数", "ﾌﾟﾗｽﾞﾏ㎡数");
      if (!std::isfinite(h->ItemPlasmaArea)) {
        LogRefusedNumber(db_file, row + " : ﾌﾟﾗｽﾞﾏ㎡数", h->ItemPlasmaArea);
        h->ItemPlasmaArea = 0;
      }
      h->PieceCount = 0;
      bool area_read = true;
      for (std::size_t k = 0; k < h->Area.size() && k < kind::Areas; ++k) {
        // An area beyond a double is no area: the piece has none, and the log says so.
        const double area = r[kind::Area + k];
        area_read = area_read && std::isfinite(area);
        h->Area[k] = std::isfinite(area) ? area : 0;
        if (h->Area[k] > 0) ++h->PieceCount;
      }
      if (!area_read) {
        char text[64];
        std::snprintf(text, sizeof text, "面積が数値ではありません DuctID = %6d", h->DuctID);
        LogWarning(text);
      }
      h->SetMaterialThicknessID(Field_As<uint8_t>(r[kind::Material], path, HeaderCount, "Material"));
    } else {
      h->ItemArea = h->ItemPlasmaArea = 0;
      h->Area.fill(0);
      h->PieceCount = 0;
      h->SetMaterialThicknessID(11);
      char text[64];
      std::snprintf(text, sizeof text, "面積情報なし DuctID = %6d", h->DuctID);
      LogWarning(text);
    }
  }
  LogMessage(ReadLogLine(12, path, HeaderCount));
  return false;
}

bool T_DuctDataClass::ReadMarkingFile() {
  const fs::path path = HandoverPath(HandOverFolder, Handover_File::ﾏｰｷﾝｸﾞ);
  if (!fs::exists(path)) {
    if (T_DuctPartsHeaderDataClass* h = HeaderAt(1); h != nullptr) {
      h->MarkTextWidth = h->MarkTextHeight = h->PrintTextWidth = h->PrintTextHeight = 1.0;
      h->PrintText.fill({});
      h->CutMarkingText.fill({});
      for (auto& t : h->Turn) t.fill(0);
      h->MarkingPrintSetting = 0;
    }
    return false;
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    LogSystemError(13);
    return true;
  }
  int32_t records = 0;
  for (std::size_t at = 0; at + formats::Marking_Record_Bytes <= bytes.size(); at += formats::Marking_Record_Bytes) {
    const double start = formats::Double_At(bytes, at);
    if (start == formats::End_Mark) break;
    if (start > 255.0 || start < 0.0) {
      LogSystemError(13);
      return true;
    }
    T_DuctPartsHeaderDataClass* h = HeaderAt(records + 1);
    if (h == nullptr) {
      LogSystemError(14);
      return true;
    }
    ++records;
    const formats::Marking_Record record = formats::Marking_Record_Read(bytes, at);
    // Every position, angle and text size of the record is one a sheet can hold.
    {
      std::vector<std::pair<std::string, double>> numbers = {
          {"ﾏｰｷﾝｸﾞ横", record.ﾏｰｷﾝｸﾞ横}, {"ﾏｰｷﾝｸﾞ縦", record.ﾏｰｷﾝｸﾞ縦},
          {"印刷表示横", record.印刷表示横}, {"印刷表示縦", record.印刷表示縦}};
      auto add_entry = [&numbers](const std::string& entry, const formats::Marking_Entry& e) {
        numbers.emplace_back(entry + ".X1", e.X1);
        numbers.emplace_back(entry + ".Y1", e.Y1);
        numbers.emplace_back(entry + ".X2", e.X2);
        numbers.emplace_back(entry + ".Y2", e.Y2);
        numbers.emplace_back(entry + ".Angle", e.Angle);
      };
      for (std::size_t k = 0; k < record.Print.size(); ++k) {
        add_entry("Print(" + std::to_string(k) + ")", record.Print[k]);
        if (k < record.Marking.size()) add_entry("Marking(" + std::to_string(k) + ")", record.Marking[k]);
        numbers.emplace_back("Ref_Point(" + std::to_string(k) + ").X", record.Ref_Point[k][0]);
        numbers.emplace_back("Ref_Point(" + std::to_string(k) + ").Y", record.Ref_Point[k][1]);
      }
      for (const auto& [name, v] : numbers) {
        if (WithinHandover(v)) continue;
        LogRefusedNumber(path, std::to_string(records) + " : " + name, v);
        LogSystemError(13);
        return true;
      }
    }
    auto read_entries = [](const auto& from, std::array<MarkingEntry, 9>& entries) {
      for (std::size_t k = 0; k < entries.size() && k < from.size(); ++k) {
        const formats::Marking_Entry& e = from[k];
        MarkingEntry& m = entries[k];
        const auto len1 = static_cast<uint16_t>(e.Len1), len2 = static_cast<uint16_t>(e.Len2);
        SetFieldBytes(m.Text1, e.Text1, std::min<std::size_t>(2u * len1, formats::Text_Bytes));
        SetFieldBytes(m.Text2, e.Text2, std::min<std::size_t>(2u * len2, formats::Text_Bytes));
        m.X1 = e.X1;
        m.Y1 = e.Y1;
        m.X2 = e.X2;
        m.Y2 = e.Y2;
        m.Angle = NormalizedAngle(e.Angle);
        m.Length1 = len1;
        m.Length2 = len2;
      }
    };
    read_entries(record.Print, h->PrintText);
    read_entries(record.Marking, h->CutMarkingText);
    h->MarkTextWidth = record.ﾏｰｷﾝｸﾞ横;
    h->MarkTextHeight = record.ﾏｰｷﾝｸﾞ縦;
    h->PrintTextWidth = record.印刷表示横;
    h->PrintTextHeight = record.印刷表示縦;
    for (std::size_t k = 0; k < h->Turn.size() && k < record.Ref_Point.size(); ++k) h->Turn[k] = record.Ref_Point[k];
    h->MarkingPrintSetting = record.ﾏｰｷﾝｸﾞ印字設定;
  }
  LogMessage(ReadLogLine(15, path, records));
  return false;
}

bool T_DuctDataClass::ReadRibFile() {
  const fs::path path = HandoverPath(HandOverFolder, Handover_File::ﾘﾌﾞ線);
  RibData.clear();
  if (!fs::exists(path)) return false;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    LogSystemError(15);
    return true;
  }
  RibData = formats::Doubles_Of(bytes);
  if (RefuseStreamNumber(path, RibData)) {
    RibData.clear();
    LogSystemError(15);
    return true;
  }
  LogMessage(GetWords4(16, 5, 2, 10) + " ( " + path.string() + " )");
  return false;
}

bool T_DuctDataClass::ReadJobTexts() {
  JobQuery = DataBase->GetQuery(
      "SELECT Data_ﾒｲﾝ_設定.*, Spec_発注者名称.名称 AS 発注者名称, Spec_客先名.客先名 AS 客先名称 "
      "FROM Data_ﾒｲﾝ_設定 LEFT JOIN Spec_発注者名称 ON Data_ﾒｲﾝ_設定.発注者ID = Spec_発注者名称.発注者ID "
      "LEFT JOIN Spec_客先名 ON Data_ﾒｲﾝ_設定.客先名ID = Spec_客先名.客先名ID WHERE Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ = ?");
  JobDeliveryDate.clear();
  Job伝票NO.clear();
  Job物件NO.clear();
  Job客先名.clear();
  Job発注者.clear();
  if (JobQuery == nullptr) return false;
  try {
    JobQuery->Open({JobID});
  } catch (const db::Error& e) {
    RefuseDatabase(DataBase->FileName(), "Data_ﾒｲﾝ_設定", {}, DbFault::Unreadable, e.what());
    return true;
  }
  if (JobQuery->Eof()) return false;
  // The keys of the orderer's and the customer's names: a text there finds no name, and is told.
  for (const char* key : {"発注者ID", "客先名ID"}) (void)NumberField(*JobQuery, "Data_ﾒｲﾝ_設定", key);
  // The job header's own columns are taken by name: the joined names follow a table whose width differs
  // between data versions, so their positions are no format.
  JobDeliveryDate = (*JobQuery)["納期"].AsString("");
  Job伝票NO = vb::Trim((*JobQuery)["伝票番号"].AsString(""));
  Job物件NO = vb::Trim((*JobQuery)["物件No"].AsString(""));
  Job客先名 = vb::Trim((*JobQuery)["客先名称"].AsString(""));
  Job発注者 = vb::Trim((*JobQuery)["発注者名称"].AsString(""));
  return false;
}

bool T_DuctDataClass::ReadReportFile() {
  const fs::path path = HandoverPath(HandOverFolder, Handover_File::展開帳票);
  if (!fs::exists(path)) return false;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    LogSystemError(7);
    return true;
  }
  for (int32_t i = 1; i <= HeaderCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * formats::Report_Record_Bytes;
    if (at + formats::Report_Record_Bytes > bytes.size()) break;
    T_DuctPartsHeaderDataClass* h = HeaderAt(i);
    if (h == nullptr) break;
    const formats::Report_Record r = formats::Report_Record_Read(bytes, at);
    SetFieldBytes(h->GenbaName, r.現場名, 39);
    SetFieldBytes(h->KeitouName, r.単品番号1, 39);
    h->W1 = Field_As<uint16_t>(r.W1, path, i, "W1");
    h->W2 = Field_As<uint16_t>(r.W2, path, i, "W2");
    h->H1 = Field_As<uint16_t>(r.H1, path, i, "H1");
    h->H2 = Field_As<uint16_t>(r.H2, path, i, "H2");
    h->NamingKind = Field_As<uint8_t>(r.Ita_Kind, path, i, "Ita_Kind");
    if (DataSet* item = GetKakuTantaiFields(h->DuctID); item != nullptr) {
      NoJobRow = false;
      const fs::path db_file = formats::Job_Db_File_Name;
      h->JobID = Field_As<int32_t>(NumberField(*item, "Data_角_単体設定", "ﾃﾞｰﾀＩＤ"), db_file, h->DuctID, "ﾃﾞｰﾀＩＤ");
      h->Haze = Field_As<uint8_t>(NumberField(*item, "Data_角_単体設定", "ﾊｾﾞＩＤ"), db_file, h->DuctID, "ﾊｾﾞＩＤ");
      h->DuctPartsNumber = Field_As<uint16_t>(NumberField(*item, "Data_角_単体設定", "単品番号2"), db_file, h->DuctID, "単品番号2");
      h->DivisionCount = Field_As<uint8_t>(NumberField(*item, "Data_角_単体設定", "分割数"), db_file, h->DuctID, "分割数");
      if (i == 1) {
        JobID = h->JobID;
        if (ReadJobTexts()) return true;
        JobGenbaName = h->GenbaName.Text();
      }
    } else {
      h->JobID = 0;
      h->Haze = 1;
      h->DuctPartsNumber = 0;
      h->DivisionCount = 0;
      JobDeliveryDate.clear();
      Job伝票NO.clear();
      Job物件NO.clear();
      Job客先名.clear();
      Job発注者.clear();
      NoJobRow = true;
    }
    h->伝票NO.Set(Job伝票NO);
    h->物件NO.Set(Job物件NO);
    h->客先名.Set(Job客先名);
    h->発注者.Set(Job発注者);
  }
  LogMessage(ReadLogLine(13, path, HeaderCount));
  return false;
}

bool T_DuctDataClass::ReadOrderFile() {
  const fs::path path = HandoverPath(HandOverFolder, Handover_File::表示順);
  if (!fs::exists(path) || NoJobRow) return false;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    LogSystemError(12);
    return true;
  }
  const std::vector<double> v = formats::Doubles_Of(bytes);
  int32_t records = 0;
  std::size_t p = 0;
  while (p < v.size()) {
    const double code = v[p];
    if (code == formats::Record_Start_Mark) {
      ++records;
      if (records > 499) {
        LogError(path.string() + (WordsSpaced ? " : more than the 499 records one hand-over may hold"
                                              : " : 一度に読める 499 件を超えています"));
        LogSystemError(11);
        return true;
      }
      if (p + formats::Order_Record_Doubles > v.size()) break;
      if (T_DuctPartsHeaderDataClass* h = records <= HeaderCount ? HeaderAt(records) : nullptr; h != nullptr) {
        std::size_t last = 0;
        for (std::size_t j = 1; j < h->Order.size(); ++j) {
          const double* e = v.data() + p + formats::Order_Entry(static_cast<int>(j));
          PartsOrderEntry& o = h->Order[j];
          o = {};
          if (e[4] == 0) continue;
          for (int m = 0; m < 3; ++m) {
            if (WithinHandover(e[m])) continue;
            LogRefusedNumber(path, std::to_string(records) + " : " + std::to_string(j) + "." + "ABC"[m], e[m]);
            LogSystemError(12);
            return true;
          }
          o.A = e[0];
          o.B = e[1];
          o.C = e[2];
          o.Flag = e[3] != 0 ? 1 : 0;
          o.Present = 1;
          last = j;
        }
        if (h->Order[1].Present != 0) h->Order[1].First = 1;
        if (last != 0) h->Order[last].Last = 1;
      }
      p += formats::order::End;  // on the record's closing 254
    } else if (code == formats::Record_End_Mark) {
      ++p;
    } else if (code == formats::End_Mark) {
      break;
    } else {
      LogSystemError(12);
      return true;
    }
  }
  LogMessage(ReadLogLine(14, path, records));
  return false;
}

bool T_DuctDataClass::ReadGeometryFile() {
  PiecesRead = 0;
  RibPosition = 0;
  const fs::path path = HandoverPath(HandOverFolder, Handover_File::座標);
  if (!fs::exists(path)) {
    LogSystemError(8);
    return true;
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    LogSystemError(8);
    return true;
  }
  std::vector<double> data = formats::Doubles_Of(bytes);
  if (RefuseStreamNumber(path, data)) {
    LogSystemError(10);
    return true;
  }
  if (RewriteGeometry(data)) return true;
  return BuildParts(data);
}

// ---- the rewrite before the parts are built ----

bool T_DuctDataClass::RewriteGeometry(std::vector<double>& d) {
  DPoint contour_start, current;
  // The first line of the contour, or one of these while it has none.
  constexpr std::ptrdiff_t kNoLineYet = -1, kArcFirst = -2;
  std::ptrdiff_t first_line = kNoLineYet, prev_line = -1, move_at = -1;
  int32_t prev_kind = 0;
  bool pierce_pending = false, piece_open = false;
  int32_t mark = 0;
  const std::size_t n = d.size();
  auto step_of = [&](std::ptrdiff_t at) { return DPoint{d[at + 1], d[at + 2]}; };
  auto set_step = [&](std::ptrdiff_t at, const DPoint& s) {
    d[at + 1] = s.x;
    d[at + 2] = s.y;
  };
  std::size_t i = 0;
  while (i < n) {
    const int32_t kind = KindOf(d[i]);
    const std::size_t next = i + 1 + static_cast<std::size_t>(OperandCount(kind));
    if (next > n) {
      LogSystemError(10);
      return true;
    }
    const auto at = static_cast<std::ptrdiff_t>(i);
    switch (kind) {
      case kGeoMove:
      case kGeoPierce: {
        if (next + 1 < n && d[next] == 6.0) d[i + 1] -= d[next + 1];
        current = {d[i + 1], d[i + 2]};
        if (kind == kGeoMove) {
          contour_start = current;
          first_line = kNoLineYet;
          move_at = at;
          pierce_pending = false;
        } else {
          pierce_pending = true;
        }
        mark = 0;
        break;
      }
      case kGeoLine: {
        int32_t flags = FlagsOf(d[i]);
        if ((flags & kGeoCurveFirst) != 0) mark = kGeoCurveMark;
        if ((flags & kGeoCurveLast) != 0) mark = 0;
        if (first_line == kNoLineYet) {
          first_line = at;
          contour_start = current;
        }
        flags |= mark;
        d[i] = CodeOf(kGeoLine, flags);
        DPoint step = step_of(at);
        current = {current.x + step.x, current.y + step.y};
        if (prev_kind == kGeoLine && prev_line >= 0) {
          const int32_t prev_flags = FlagsOf(d[prev_line]);
          const DPoint prev_step = step_of(prev_line);
          if (SameDirection(step, prev_step, kOneDegree) && !InCurveRun(prev_flags) && !InCurveRun(flags)) {
            d[prev_line] = CodeOf(kGeoMerged, prev_flags);
            flags |= prev_flags;
            d[i] = CodeOf(kGeoLine, flags);
            step = {step.x + prev_step.x, step.y + prev_step.y};
            set_step(at, step);
            if (first_line == prev_line) first_line = at;
          } else if (SameDirection(step, prev_step, kFiveDegrees)) {
            if ((flags & kGeoCurveFirst) != 0) {
              AddFlags(d[prev_line], kGeoCurveMark | kGeoSeamPart);
            } else if ((prev_flags & kGeoCurveLast) != 0) {
              AddFlags(d[prev_line], kGeoCurveMark);
            }
          }
        }
        if (!pierce_pending) {
          if (IsNearE9(current.x, contour_start.x) && IsNearE9(current.y, contour_start.y)) {
            if (first_line >= 0 && first_line != at) {
              const int32_t first_flags = FlagsOf(d[first_line]);
              const DPoint first_step = step_of(first_line);
              if (SameDirection(step, first_step, kOneDegree) && !InCurveRun(first_flags) && !InCurveRun(flags)) {
                // The contour began in the middle of an edge: its two halves become one line.
                d[first_line] = CodeOf(kGeoMerged, first_flags);
                flags |= first_flags;
                d[i] = CodeOf(kGeoLine, flags);
                step = {step.x + first_step.x, step.y + first_step.y};
                set_step(at, step);
                if (move_at >= 0) {
                  d[move_at + 1] += first_step.x;
                  d[move_at + 2] += first_step.y;
                }
                contour_start = {contour_start.x + first_step.x, contour_start.y + first_step.y};
                current = contour_start;
                first_line = at;
              } else if (SameDirection(step, first_step, kFiveDegrees) &&
                         ((first_flags & kGeoCurveFirst) != 0 || (flags & kGeoCurveLast) != 0)) {
                AddFlags(d[i], kGeoCurveMark);
              }
            }
          } else if (next < n && KindOf(d[next]) == kGeoPieceEnd) {
            const DPoint gap{current.x - contour_start.x, current.y - contour_start.y};
            step = {step.x - gap.x, step.y - gap.y};
            set_step(at, step);
            current = contour_start;
            char text[96];
            std::snprintf(text, sizeof text, "座標差 x = %0.6f , y = %0.6f", gap.x, gap.y);
            LogMessage(text);
          }
        }
        prev_line = at;
        break;
      }
      case kGeoCircle:
        if (prev_kind == kGeoPierce) d[i] = 7.0;
        break;
      case kGeoControl: {
        const int32_t flags = FlagsOf(d[i]);
        if (prev_kind == kGeoMove && move_at == at - 3) {
          // The control goes before its move.
          const double move[3] = {d[i - 3], d[i - 2], d[i - 1]};
          const double control[2] = {d[i], d[i + 1]};
          d[i - 3] = control[0];
          d[i - 2] = control[1];
          d[i - 1] = move[0];
          d[i] = move[1];
          d[i + 1] = move[2];
          move_at = at - 1;
          if (next < n && KindOf(d[next]) == kGeoLine) {
            AddFlags(d[next], kGeoSeamEdge);
            d[i - 3] = 10.0;
          }
          i = next;
          prev_kind = kGeoMove;
          continue;
        }
        if ((flags & kGeoSeamEdge) != 0 && next < n) AddFlags(d[next], kGeoSeamEdge);
        break;
      }
      case kGeoArcCCW:
      case kGeoArcCW:
        // The arc moves the pen by its end offset, so a contour that holds arcs still closes. A contour
        // that begins with an arc starts where the arc begins, and has no first line to join its last.
        if (first_line == kNoLineYet) first_line = kArcFirst;
        current = {current.x + d[i + 1], current.y + d[i + 2]};
        break;
      case kGeoMoveNoCut:
      case kGeoControlNoValue:
      case kGeoHeader:
      case kGeoSeparator:
        break;
      case kGeoPieceStart:
        if (piece_open) {
          LogSystemError(10);
          return true;
        }
        piece_open = true;
        first_line = kNoLineYet;
        pierce_pending = false;
        mark = 0;
        break;
      case kGeoPieceEnd:
        piece_open = false;
        break;
      case kGeoDataEnd:
        return false;
      default:
        LogSystemError(10);
        return true;
    }
    prev_kind = kind;
    i = next;
  }
  return false;
}

// ---- the parts ----

void T_DuctDataClass::SetLeadInFromCircle(double r) {
  double single_line_circle = 50.0, single_line_length = 2.5;
  if (CurrentMachineSetting != nullptr) {
    single_line_circle = CurrentMachineSetting->Record().Double(machine_offset::PiercingLineCircle);
    single_line_length = CurrentMachineSetting->Record().Double(machine_offset::PiercingLineLength);
  }
  if (single_line_circle >= 2.0 * r) {
    LeadInLong = 0.0;
    LeadInShort = single_line_length;
  } else {
    LeadInLong = std::min(0.1 * r, 4.3);
    LeadInShort = std::min(0.06 * r, 2.5);
  }
}

void T_DuctDataClass::AddPieceMarking(T_DuctPartsHeaderDataClass* h, int32_t piece) {
  Store->AddControlCurrentPen(4, 0, 0);
  if (piece >= 0 && piece < static_cast<int32_t>(h->CutMarkingText.size())) {
    const auto k = static_cast<std::size_t>(piece);
    auto bytes_of = [](const FixedText40& t, int32_t length) {
      return std::string(t.Bytes.data(), std::min<std::size_t>(2u * static_cast<std::size_t>(length), 39));
    };
    const MarkingEntry& cut = h->CutMarkingText[k];
    if (cut.Length1 != 0) {
      Store->CurrentPen = 18;
      Store->AddTextVRecord(TextVImage({cut.X1, cut.Y1}, cut.Angle, h->MarkTextWidth, h->MarkTextHeight,
                                       bytes_of(cut.Text1, cut.Length1), cut.Length1, 0));
    }
    if (cut.Length2 != 0) {
      Store->CurrentPen = 1042;
      std::string text = bytes_of(cut.Text2, cut.Length2);
      int32_t length = cut.Length2;
      int16_t mirror = 0;
      if (h->Mirror != 0) {
        // A mirrored plate says so after its second line.
        text = CP932Prefix(text + vb::ToCP932("　／"), kTextBytes);
        length += 2;
        mirror = 1;
      }
      Store->AddTextVRecord(
          TextVImage({cut.X2, cut.Y2}, cut.Angle, h->MarkTextWidth, h->MarkTextHeight, text, length, mirror));
    }
    const MarkingEntry& print = h->PrintText[k];
    Store->CurrentPen = 4;
    if (print.Length1 != 0) {
      Store->AddTextVRecord(TextVImage({print.X1, print.Y1}, print.Angle, h->PrintTextWidth, h->PrintTextHeight,
                                       bytes_of(print.Text1, print.Length1), print.Length1, 0));
    }
    if (print.Length2 != 0) {
      Store->AddTextVRecord(TextVImage({print.X2, print.Y2}, print.Angle, h->PrintTextWidth, h->PrintTextHeight,
                                       bytes_of(print.Text2, print.Length2), print.Length2, 0));
    }
    // The cut-order label: the drawing puts the piece's cut-order number in place of "９８７".
    const double label_offset =
        CurrentMachineSetting != nullptr ? CurrentMachineSetting->Record().U16(machine_offset::CutOrderNumberY) : 20;
    Store->CurrentPen = 516;
    Store->AddTextVRecord(TextVImage({print.X2, h->PrintTextHeight * 16 + print.Y2 + label_offset}, print.Angle, 3.0,
                                     3.0, vb::ToCP932("９８７"), 3, 0));
  }
  Store->AddControlCurrentPen(8, 0, 143);
}

bool T_DuctDataClass::AddPieceRibs() {
  if (RibData.empty()) return false;
  Store->CurrentPen = kRibPen;
  bool first = true;
  DPoint point;
  auto pos = static_cast<std::size_t>(RibPosition);
  while (pos < RibData.size()) {
    const int32_t code = Truncated(RibData[pos]);
    auto operand = [&](std::size_t k) { return pos + k < RibData.size() ? RibData[pos + k] : 0.0; };
    switch (code) {
      case 4:
        if (first) {
          Store->AddPen(7);
          point = {operand(1), operand(2)};
          first = false;
        } else {
          point = {point.x + operand(1), point.y + operand(2)};
        }
        Store->AddMove(point, 8);
        pos += 3;
        break;
      case 10:
      case 20:
      case 30:
        point = {point.x + operand(1), point.y + operand(2)};
        Store->AddLineTo({operand(1), operand(2)}, 8);
        pos += 3;
        break;
      case 98:
        pos += 2;
        break;
      case 99:
      case 254:
        pos += 1;
        break;
      case 253:
        RibPosition = static_cast<int32_t>(pos + 1);
        return false;
      case 0:
      case 255:
        RibPosition = static_cast<int32_t>(pos);
        return false;
      default:
        LogSystemError(15);
        return true;
    }
  }
  RibPosition = static_cast<int32_t>(pos);
  return false;
}

bool T_DuctDataClass::BuildParts(const std::vector<double>& d) {
  if (PartsList == nullptr || Store == nullptr) return true;
  const bool laser = IsLaserMachine();
  T_DuctPartsHeaderDataClass* header = nullptr;
  int32_t piece = 0;
  bool pierce_open = false;
  int32_t side = 0;
  int32_t prev_kind = 0;
  int32_t pending = 0;
  T_DuctPartsDataClass* open_part = nullptr;

  // A part whose piece did not reach its end leaves the list again.
  auto fail = [&](int32_t code) {
    if (code != 0) LogSystemError(code);
    if (open_part != nullptr) {
      Store->EndParts();
      ShapeRecord record = Store->CurrentParts;
      if (record) {
        Store->DeselectAll();
        record.SetFlag(kPartSelected, true);
        Store->RemoveSelected(false);
      }
      PartsList->DeleteParts(open_part);
      open_part = nullptr;
    }
    return true;
  };
  auto close_lead_in = [&]() {
    switch (side) {
      case 1: Store->AddLineTo({LeadInLong, -LeadInShort}, 0xC00); break;
      case 2: Store->AddLineTo({-LeadInShort, -LeadInLong}, 0xC00); break;
      case 3: Store->AddLineTo({-LeadInLong, LeadInShort}, 0xC00); break;
      case 4: Store->AddLineTo({LeadInShort, LeadInLong}, 0xC00); break;
      default: break;
    }
    side = 0;
  };
  // The steps of a clockwise or counter-clockwise arc from the current point as lines, then the arc.
  // `every_step` keeps the first step of a clockwise arc on a laser machine too.
  auto add_arc_steps = [&](double x, double y, double ci, double cj, bool clockwise, uint32_t joint,
                           bool every_step = false) {
    ArcRecord arc;
    SetArcFromCenterOffset(arc, ci, cj, x, y);
    SetArcSweep(arc, clockwise);
    SetArcDivision(arc, 0.5);
    const int32_t points = clockwise ? ArcPointsCW(arc) : ArcPointsCCW(arc);
    if (clockwise) Store->AddControlCurrentPen(512, static_cast<int16_t>(points), Truncated_As<int16_t>(arc.radius));
    for (int32_t k = 1; k < points; ++k) {
      if (clockwise && laser && k == 1 && !every_step) continue;
      const DPoint a = GetArcPoint(k - 1), b = GetArcPoint(k);
      uint32_t jw = joint | 0x40;
      if (!clockwise && laser && k == 1) jw |= 0x4000;
      Store->AddLineTo({b.x - a.x, b.y - a.y}, jw);
    }
    return arc;
  };

  std::size_t i = 0;
  while (i < d.size()) {
    const int32_t kind = KindOf(d[i]);
    const std::size_t next = i + 1 + static_cast<std::size_t>(OperandCount(kind));
    if (next > d.size()) return fail(10);
    int32_t flags = FlagsOf(d[i]) | pending;
    pending = 0;
    uint32_t joint = 0;
    if (!pierce_open) {
      if ((flags & kGeoFlagNext) != 0) pending = kGeoSeamEdge;
      if ((flags & kGeoSeamEdge) != 0) joint |= 0x2 | (side != 0 ? 0x4u : 0u);
    }
    if ((flags & kGeoCurveMark) != 0) joint |= 0x1;
    if ((flags & kGeoSeamPart) != 0) joint |= 0x80000;
    const double* op = d.data() + i + 1;
    switch (kind) {
      case kGeoHeader: {
        const int32_t n = Truncated(op[0]);
        header = HeaderAt(n);
        // A piece may only follow a plate that 種類.dat made.
        if (header == nullptr) return fail(10);
        piece = 0;
        break;
      }
      case kGeoPieceStart: {
        pierce_open = false;
        side = 0;
        if (header == nullptr) return fail(10);
        if (++PiecesRead > kMaxHandOverPieces) return fail(9);
        ++piece;
        open_part = PartsList->BeginParts(header, piece);
        if (open_part == nullptr) return fail(22);
        CurrentDuctKind = header->DuctKindID;
        Store->AddControlCurrentPen(1, 0, 0);
        Store->AddPen(1);
        break;
      }
      case kGeoLine:
        Store->AddLineTo({op[0], op[1]}, joint);
        break;
      case kGeoArcCCW:
      case kGeoArcCW: {
        // A curve is cut once, along its steps as MRX6's own curves are; its Arc record only draws it (cut
        // as well, it would be cut again from where its steps end). A laser machine keeps every step too,
        // or the outline after the curve would not close.
        const bool clockwise = kind == kGeoArcCW;
        const ArcRecord arc = add_arc_steps(op[0], op[1], op[2], op[3], clockwise, joint, true);
        const int16_t pen = Store->CurrentPen;
        Store->CurrentPen = kDrawnCurvePen;
        Store->AddArcData(ArcImage(op[2], op[3], op[0], op[1], arc.radius, arc.start, arc.end), joint | 0x40);
        Store->CurrentPen = pen;
        break;
      }
      case kGeoMove:
        pierce_open = false;
        close_lead_in();
        if (next + 1 < d.size() && d[next] == 6.0) {
          SetLeadInFromCircle(d[next + 1]);
          Store->AddMove({op[0] - LeadInShort, op[1] - LeadInLong}, 0);
          Store->AddLineTo({LeadInShort, LeadInLong}, 0x402);
          side = 8;
        } else {
          Store->AddMove({op[0], op[1]}, joint);
        }
        break;
      case kGeoPierce: {
        close_lead_in();
        LeadInLong = 4.3;
        LeadInShort = 2.5;
        int32_t s = 0;
        const int32_t next_kind = next < d.size() ? KindOf(d[next]) : 0;
        if (next_kind == kGeoCircle || next_kind == kGeoPierceCircle) {
          SetLeadInFromCircle(d[next + 1]);
          s = 4;
        } else if (next_kind == kGeoLine && (FlagsOf(d[next]) & kGeoCurveFirst) != 0) {
          s = CurrentDuctKind == 147 ? 3 : 4;
        } else {
          // The side that keeps the lead-in inside the corner the next two lines turn around.
          std::array<DPoint, 2> steps{};
          std::size_t found = 0;
          for (std::size_t j = next; j < d.size() && found < 2;) {
            const int32_t k = KindOf(d[j]);
            if (k == kGeoLine && j + 2 < d.size()) steps[found++] = {d[j + 1], d[j + 2]};
            else if (k != kGeoMerged) break;
            j += 1 + static_cast<std::size_t>(OperandCount(k));
          }
          if (steps[0].x > 0 && steps[1].y < 0) s = 1;
          if (steps[0].y < 0 && steps[1].x < 0) s = 2;
          if (steps[0].x < 0 && steps[1].y > 0) s = 3;
          if (steps[0].y > 0 && steps[1].x > 0) s = 4;
        }
        DPoint offset{0, 0};
        switch (s) {
          case 1: offset = {-LeadInLong, -LeadInShort}; break;
          case 2: offset = {-LeadInShort, LeadInLong}; break;
          case 3: offset = {LeadInLong, LeadInShort}; break;
          case 4: offset = {LeadInShort, -LeadInLong}; break;
          default: break;
        }
        Store->AddMove({op[0] + offset.x, op[1] + offset.y}, 0x800);
        if (s != 0) Store->AddLineTo({-offset.x, -offset.y}, 0xC02);
        pierce_open = true;
        side = s;
        break;
      }
      case kGeoCircle:
      case kGeoPierceCircle: {
        const double r = op[0];
        const int16_t saved_pen = Store->CurrentPen;
        Store->CurrentPen = kDrawnCurvePen;
        const uint32_t line_joint = (joint & ~0x400u) | 0x40;
        add_arc_steps(2 * r, 0, r, 0, true, line_joint);
        add_arc_steps(-2 * r, 0, -r, 0, true, line_joint);
        Store->CurrentPen = 8;
        const uint32_t cut_joint = joint & ~0x440u;
        if (laser) {
          Store->AddArcData(ArcImage(r, 0, 2 * r, 0, r, 0, 180), cut_joint);
          Store->AddArcData(ArcImage(-r, 0, -2 * r, 0, r, 180, 360), cut_joint | 0x4000);
        } else {
          Store->AddCircle(r, 0, r, cut_joint);
        }
        Store->CurrentPen = saved_pen;
        if (prev_kind == kGeoMove && side == 8) {
          Store->AddLineTo({-LeadInShort, LeadInLong}, 0x400);
          side = 0;
        }
        break;
      }
      case kGeoMoveNoCut:
        pierce_open = false;
        close_lead_in();
        Store->AddMove({op[0], op[1]}, 0x800);
        Store->AddLineTo({0, 0}, 0x400);
        break;
      case kGeoControl:
        Store->AddControlCurrentPen(256, Truncated_As<int16_t>(op[0]), 0);
        break;
      case kGeoControlNoValue:
        Store->AddControlCurrentPen(256, 0, 0);
        break;
      case kGeoMerged:
        pending = flags;
        break;
      case kGeoPieceEnd: {
        side = 0;
        if (open_part == nullptr) return fail(10);
        Store->AddControlCurrentPen(2, 0, 0);
        Store->AddControlCurrentPen(64, 0, 0);
        AddPieceMarking(header, piece);
        // The rib section's opening control carries the rib pen: a walk that marks the ribs meets it and
        // knows what follows (the DXF machine colours the lines by it), not the pen the last text left.
        Store->CurrentPen = kRibPen;
        Store->AddControlCurrentPen(16, 0, 32);
        if (AddPieceRibs()) return fail(0);
        Store->AddControlCurrentPen(32, 0, 32);
        Store->AddControlCurrentPen(128, 0, 143);
        PartsList->EndParts();
        open_part = nullptr;
        PartsList->CheckCurrentParts();
        Store->FindMinRectAngle();
        Store->RestoreCurrentParts();
        Store->CollectCutSegments();
        // A laser pierces where the joint marks say.
        if (laser) Store->SetJointMarks();
        break;
      }
      case kGeoSeparator:
        break;
      case kGeoDataEnd:
        return open_part != nullptr ? fail(10) : false;
      default:
        return fail(10);
    }
    prev_kind = kind;
    i = next;
  }
  return open_part != nullptr ? fail(10) : false;
}

void Reset_Handover_Reader_State() { NoJobRow = false; }

}  // namespace nest
