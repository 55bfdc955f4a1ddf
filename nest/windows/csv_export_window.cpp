/*
 * Lists the duct jobs of one or two machine databases, lets the user check jobs and a date range,
 * and writes the checked ones to three CP932 CSV files. Control runs from the folder and date
 * boxes through OpenMachineDataBase, which sets DataBase and MachineMark, to FillJobList for the
 * list or ExportCSVFiles for the files. The list is the selection: its checks are copied into
 * CutFg in the database, and the file writers then select by that flag. The order inside
 * ExportCSVFiles matters, because the done flags it sets exclude rows from the writers' queries.
 * The free functions turn stored dates, numbers and corner data into CSV text.
 */
#include "nest/windows/csv_export_window.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "nest/shell/folder_settings.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/window_actions.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/files/text_file.h"
#include "platform/forms/runtime.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace nest {

namespace fs = std::filesystem;

// The sort order of the job list: 0 leaves the query's order, otherwise the magnitude is the
// column index plus one and a negative sign means descending. The plus one lets column 0 carry a
// sign too. It is a global, so the order outlasts the window.
int32_t CSVExportSortKey = 0;
// Replaceable, so the parts total can go somewhere other than the real clipboard;
// Reset_CSV_Export_Window_State puts this default back.
std::function<void(const std::string&)> SetClipboardText = [](const std::string& text) { vb::Clipboard.SetText(text); };

namespace {

// Gives the local day as yyyy/mm/dd, the form ShortDateText also produces. std::tm counts years
// from 1900 and months from 0, hence the two additions.
std::string CsvLocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char buf[40];  // room for any int the fields could hold, though a real date takes 10
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return buf;
}

// Form measures are in units of 15 to the pixel, so the layout below can be written in pixels.
double CsvPx(double pixels) { return pixels * 15; }

// The system colour of a button's shadow (a switched-off date box).
constexpr vb::Color kButtonShadow = static_cast<vb::Color>(0x80000010u);

// Reads up to width digits from s at p and leaves p on the first character not taken. With width
// 4, "2024-05" gives 2024 and p on the dash. No digit at p returns false with out at 0. The width
// limit also keeps out far from overflowing.
bool CsvReadNumber(std::string_view s, std::size_t& p, int width, int& out) {
  const std::size_t start = p;
  out = 0;
  while (p < s.size() && p - start < static_cast<std::size_t>(width) && s[p] >= '0' && s[p] <= '9') {
    out = out * 10 + (s[p] - '0');
    ++p;
  }
  return p > start;
}

// A stored date: its day and its seconds after midnight; false when the text is no date.
bool ReadStoredDate(std::string_view s, int& y, int& m, int& d, int& seconds) {
  std::size_t p = 0;
  seconds = 0;
  // Either a dash or a slash may separate the parts, so this reads both the stored and the shown
  // form of a date.
  if (!CsvReadNumber(s, p, 4, y) || p >= s.size() || (s[p] != '-' && s[p] != '/')) return false;
  const char sep = s[p++];
  // The second separator must equal the first: "2024-05/01" is not taken as a date.
  if (!CsvReadNumber(s, p, 2, m) || p >= s.size() || s[p] != sep) return false;
  ++p;
  if (!CsvReadNumber(s, p, 2, d)) return false;
  while (p < s.size() && s[p] == ' ') ++p;
  // A date alone is complete, with seconds left at 0. Callers take 0 to mean that there is no time
  // to show, so an explicit midnight reads the same as no time.
  if (p == s.size()) return true;
  int h = 0, n = 0, sec = 0;
  if (!CsvReadNumber(s, p, 2, h) || p >= s.size() || s[p] != ':') return false;
  ++p;
  if (!CsvReadNumber(s, p, 2, n)) return false;
  if (p < s.size() && s[p] == ':') {
    ++p;
    if (!CsvReadNumber(s, p, 2, sec)) return false;
  }
  // Seconds are optional in the text, and whatever follows them is ignored: "12:30:15.5" gives
  // 43200 + 1800 + 15 = 45015.
  seconds = h * 3600 + n * 60 + sec;
  return true;
}

// The columns of D_Ductcam that a line takes (1 to 27) and how each reads.
enum class CsvKind { Text, Date, Single };
// The numbers are field positions in a D_Ductcam row and also the positions in kDuctcamHeader,
// counted from 1. Columns 5, 6, 7, 12 and 13 are its dates, 14 and 15 its two areas. A change to
// the header needs the same change here.
CsvKind DuctcamColumnKind(int column) {
  switch (column) {
    case 5: case 6: case 7: case 12: case 13: return CsvKind::Date;
    case 14: case 15: return CsvKind::Single;
    default: return CsvKind::Text;
  }
}
// D_DuctcamCut's line columns 1 to 13.
CsvKind CutColumnKind(int column) {
  // Positions follow kDuctcamCutHeader: 5 is 切断日 and 8 to 12 are the areas.
  if (column == 5) return CsvKind::Date;
  if (column >= 8 && column <= 12) return CsvKind::Single;
  return CsvKind::Text;
}

// A field as the data access layer shows it: dates in the short date form, Single numbers shortest.
std::string FieldText(db::Field field, CsvKind kind) {
  // Tested before the kinds, so a null number gives an empty field rather than 0.
  if (field.IsNull()) return "";
  switch (kind) {
    case CsvKind::Date: return ShortDateText(field.AsString());
    case CsvKind::Single: return SingleText(field.AsDouble());
    case CsvKind::Text: break;
  }
  return field.AsString();
}

// The names stand in the order of fields 1 to 27 of the row, since WriteDuctcamFile writes those
// fields by index.
constexpr const char* kDuctcamHeader =
    "伝票№,系統名,現場番号,現場名,発注日,納期,積込日,製品番号,材質,板厚,ダクト種類,入力日,切断日,仕上面積,切断面積,"
    "元サイズ(a),元サイズ(b),先サイズ1(a),先サイズ1(b),先サイズ2(a),先サイズ2(b),先サイズ3(a),先サイズ3(b),"
    "仕様工法(元),仕様工法(先1),仕様工法(先2),仕様工法(先3)";
constexpr const char* kDuctcamCutHeader =
    "現場番号,現場名,伝票№,系統名,切断日,材質,板厚,仕上面積,切断面積,延べ面積,延べ面積４幅,延べ面積６幅,仕様工法,";
// The first 13 names are those of kDuctcamHeader; after them come four pairs of material and
// count, one pair for each slot that MakeCornerColumns writes.
constexpr const char* kDuctcamTDCHeader =
    "伝票№,系統名,現場番号,現場名,発注日,納期,積込日,製品番号,材質,板厚,ダクト種類,入力日,切断日,"
    "共板コーナー材質(元),共板コーナー数(元),共板コーナー材質(先1),共板コーナー数(先1),共板コーナー材質(先2),"
    "共板コーナー数(先2),共板コーナー材質(先3),共板コーナー数(先3)";

// Which method of the four fills an end slot of a corner pattern's piece; 0 none, -1 the "なし" joint
// that carries no corner.
struct CornerSlots {
  // A result of GetCornerPattern, 0 to 7.
  int32_t pattern;
  int32_t piece;  // -1 any piece, 2 for pattern 1 meaning 2 or more
  int32_t slot[4];
};
// Kept apart from 0 to record that a joint exists there. In the file both come out as "なし" and
// "0", because neither passes IsCommonPlateCorner.
constexpr int kNoJoint = -1;
// Slot numbers count the methods from 1, so 4 means methods[3], which is field 27. Pattern 5,
// piece 1, for example, has a plain joint at its first slot and the fourth method at its second.
constexpr CornerSlots kCornerSlots[] = {
    {0, -1, {1, 2, 0, 0}},
    {1, 0, {1, 3, 0, 0}},
    {1, 1, {3, 2, 0, 0}},
    {1, 2, {3, 3, 0, 0}},
    {2, -1, {1, 2, 3, 0}},
    {3, -1, {1, 2, 3, 4}},
    {4, 0, {1, 2, 0, 0}},
    {4, 1, {kNoJoint, 3, 0, 0}},
    {5, 0, {1, 2, 0, 0}},
    {5, 1, {kNoJoint, 4, 0, 0}},
    {5, 2, {kNoJoint, 3, 0, 0}},
    {6, 0, {1, 3, 0, 0}},
    {6, 1, {3, 2, 0, 0}},
    {7, 0, {1, 3, 0, 0}},
    {7, 1, {4, 2, 0, 0}},
    {7, 2, {3, 4, 0, 0}},
};

// Returns the first row that fits, or nullptr when the pattern has no row for that piece, as with
// pattern 4 and piece 2. The caller then leaves the slots empty, which the file shows as no
// corner.
const CornerSlots* FindCornerSlots(int32_t pattern, int32_t piece) {
  for (const CornerSlots& row : kCornerSlots) {
    if (row.pattern != pattern) continue;
    if (row.piece == -1 || row.piece == piece) return &row;
    // A three-way piece of pattern 1 takes the far end's method on both slots from the third piece on.
    if (pattern == 1 && row.piece == 2 && piece >= 2) return &row;
  }
  return nullptr;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Tracks the runs of one file's lines: the copies of one item follow each other, header after header.
struct CornerRun {
  // Tells the first line of a file from a run whose DuctID happens to be 0, the initial value of
  // duct_id.
  bool started = false;
  int32_t duct_id = 0;
  // The position of the current line within its run, from 0.
  int32_t run_index = 0;
  // The divisor that turns run_index into a piece number, so it must stay at 1 or more.
  int32_t max_copies = 1;
};

// Builds the eight corner fields of one line. The piece number is not read from the row but
// derived from the line's place among consecutive lines of the same DuctID, so the caller must
// pass the written rows in file order with one CornerRun for the whole file. If a DuctID comes
// back after another one, its count starts again at piece 0.
std::string MakeCornerColumns(T_DataBaseClass& base, db::Recordset& row, CornerRun& run) {
  const int32_t duct_id = row[28].AsInt32(0);
  if (run.started && duct_id == run.duct_id) {
    ++run.run_index;
  } else {
    run.started = true;
    run.duct_id = duct_id;
    run.run_index = 0;
    // Queried once per run, as the highest copy number holds for the whole DuctID.
    DataSet* q = base.GetQuery("SELECT MAX(DuctCnt) FROM D_Ductcam WHERE DuctID = ?");
    q->Open({duct_id});
    run.max_copies = q->Eof() ? 0 : (*q)[0].AsInt32(0);
    q->Close();
    // Missing or zero copy numbers count as one copy, which also keeps the division below from
    // dividing by zero.
    if (run.max_copies < 1) run.max_copies = 1;
  }
  // With 2 copies, run_index 0 to 5 gives pieces 0, 0, 1, 1, 2, 2: the copies of one piece follow
  // each other before the next piece begins.
  const int32_t piece = run.run_index / run.max_copies;

  const std::string kind = row[11].AsString("");
  std::vector<std::string> methods;
  // Fields 24 to 27 are the methods of the near end and far ends 1 to 3. The empty ones are kept
  // so that slot numbers still match positions.
  for (int c = 24; c <= 27; ++c) methods.push_back(row[c].AsString(""));
  // Fields 20 and 22 are the first measures of far ends 2 and 3; zero there means the duct lacks
  // that end.
  const int32_t pattern = GetCornerPattern(kind, row[20].AsInt32(0), row[22].AsInt32(0), methods);

  std::string slot_method[4];
  std::string slot_count[4];
  if (const CornerSlots* slots = FindCornerSlots(pattern, piece)) {
    for (int i = 0; i < 4; ++i) {
      if (slots->slot[i] == kNoJoint) {
        slot_method[i] = "なし";
        slot_count[i] = "0";
      } else if (slots->slot[i] > 0) {
        slot_method[i] = methods[static_cast<std::size_t>(slots->slot[i] - 1)];
        slot_count[i] = "4";
      }
    }
  }
  const std::string material = NormalizeMaterialName(vb::Trim(row[9].AsString("")));
  std::string out;
  for (int i = 0; i < 4; ++i) {
    // A slot that the table fills still counts as a corner only when its method is a common-plate
    // one. Otherwise the material and the count of 4 are replaced by "なし" and "0".
    const bool corner = IsCommonPlateCorner(slot_method[i], kind);
    if (i > 0) out += ",";
    out += "\"" + (corner ? material : std::string("なし")) + "\",\"" + (corner ? slot_count[i] : std::string("0")) + "\"";
  }
  return out;
}

}  // namespace

// The source of today's date for the two pickers, replaceable so that the day can be fixed;
// Reset_CSV_Export_Window_State restores the clock.
std::function<std::string()> RuzaToday = CsvLocalToday;

// Text that is no date comes back unchanged. The time appears only when it is not midnight, with
// the hour unpadded: "2024-05-01 00:00:00" gives "2024/05/01", and "2024-05-01 09:05:00" gives
// "2024/05/01 9:05:00".
std::string ShortDateText(std::string_view stored) {
  int y = 0, m = 0, d = 0, seconds = 0;
  if (!ReadStoredDate(stored, y, m, d, seconds)) return std::string(stored);
  char buf[40];
  if (seconds == 0) {
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d);
  } else {
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", y, m, d, seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  }
  return buf;
}

// Unlike ShortDateText it drops the time and returns an empty string for text that is no date. The
// 16 bytes are enough because the reader takes at most 4, 2 and 2 digits.
std::string ShortDayText(std::string_view stored) {
  int y = 0, m = 0, d = 0, seconds = 0;
  if (!ReadStoredDate(stored, y, m, d, seconds)) return "";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d);
  return buf;
}

// The way back from the shown form to the stored one. Each part is padded to full width, so that
// stored dates compare in time order as plain text: "2024/5/1 9:05" becomes "2024-05-01 09:05:00".
// Text that is no date gives an empty string.
std::string StoredDateText(std::string_view shown) {
  int y = 0, m = 0, d = 0, seconds = 0;
  if (!ReadStoredDate(shown, y, m, d, seconds)) return "";
  char buf[40];
  if (seconds == 0) {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  } else {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  }
  return buf;
}

// Cuts and replaces without parsing, so it relies on the picker's date being padded: "2024/05/01"
// becomes "2024-05-01", while "2024/5/1" would keep its short parts.
std::string StoredDay(std::string_view picker_date) {
  std::string s(picker_date.substr(0, 10));
  std::replace(s.begin(), s.end(), '/', '-');
  return s;
}

std::string SingleText(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7G", value);
  std::string s = buf;
  if (s == "-0") s = "0";
  return s;
}

// Chooses the row group of kCornerSlots from the kind of duct. Elbows depend on how many ends they
// have, the variable elbow on how many methods it names, the other listed kinds on the name alone.
// Pattern 0 is the fallback and puts methods 1 and 2 on the first two slots.
int32_t GetCornerPattern(std::string_view duct_kind, int32_t far2_a, int32_t far3_a,
                         const std::vector<std::string>& methods) {
  const int32_t ends = 2 + (far2_a != 0 ? 1 : 0) + (far3_a != 0 ? 1 : 0);
  int32_t method_count = 0;
  for (const std::string& m : methods) {
    // Only the exact word "なし" is left out; an empty method is counted.
    if (m != "なし") ++method_count;
  }
  // An elbow with two ends needs no splitting and falls to pattern 0; three ends give pattern 4
  // with two pieces, four ends pattern 5 with three.
  if (duct_kind == "エルボ" || duct_kind == "ホッパーＲ") return ends == 3 ? 4 : ends == 4 ? 5 : 0;
  if (duct_kind == "可変エルボ内") return method_count == 3 ? 1 : 0;
  if (duct_kind == "Ｔ管両Ｒ" || duct_kind == "Ｔ管Ｒテーパー" || duct_kind == "Ｔ管テーパーＲ" || duct_kind == "Ｔ管両テーパー")
    return 2;
  if (duct_kind == "クロス管両Ｒ" || duct_kind == "クロス管Ｒテーパー" || duct_kind == "クロス管テーパーＲ" ||
      duct_kind == "クロス管両テーパー")
    return 3;
  if (duct_kind == "Ｓ管２分割") return 6;
  if (duct_kind == "Ｓ管３分割") return 7;
  return 0;
}

// Maps a material name to a short family name by the first word found in it, so the order of the
// tests decides: "亜鉛鋼板" holds both 亜鉛 and 鋼板 and must come out as "亜鉛". A name with none of the
// words, the empty one included, gives "なし".
std::string NormalizeMaterialName(std::string_view material) {
  const std::string m = vb::Trim(material);
  if (Contains(m, "亜鉛")) return "亜鉛";
  if (Contains(m, "ガルバ")) return "ガルバ";
  if (Contains(m, "SUS")) return "ＳＵＳ";
  if (Contains(m, "塩ビ")) return "塩ビ";
  if (Contains(m, "鋼板")) return "鋼板";
  if (Contains(m, "スーパーダイマ")) return "スーパーダイマ";
  if (Contains(m, "SS")) return "SS";
  return "なし";
}

bool IsCommonPlateCorner(std::string_view method, std::string_view duct_kind) {
  return Contains(vb::Trim(method), "共板") && !Contains(duct_kind, "閉止板");
}

// Brings one field to its quoted CSV form. The steps depend on their order: enclosing quotes go
// first, then blanks, so that a quoted or padded "なし" is still recognised and written as an empty
// field.
std::string CsvValue(std::string_view text, bool date_column) {
  std::string v(text);
  if (!v.empty() && v.front() == '"') {
    // A quoted text: the enclosing quotes go and doubled quotes inside become single.
    std::string inner = v.size() >= 2 && v.back() == '"' ? v.substr(1, v.size() - 2) : v.substr(1);
    std::string out;
    for (std::size_t i = 0; i < inner.size(); ++i) {
      out += inner[i];
      // Having copied one quote, the loop steps over its twin, so a doubled quote yields a single
      // one.
      if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    v = out;
  }
  v = vb::Trim(v);
  if (v == "なし") v.clear();
  if (date_column) {
    // The office system takes the day only: the time after the first blank goes, the blank stays.
    const std::size_t blank = v.find(' ');
    // For example "2024/05/01 9:05:00" becomes "2024/05/01 " with its blank; a date without a time
    // has no blank and stays as it is.
    if (blank != std::string::npos) v.resize(blank + 1);
  }
  return "\"" + v + "\"";
}

// Sets up layout, captions and handlers only; no database is touched until the form's Load and
// Activate handlers run.
TfrmCSV出力::TfrmCSV出力() {
  Caption = "CSV出力";
  Width = CsvPx(1003 + 16);
  Height = CsvPx(962 + 39);
  ScaleWidth = CsvPx(1003);
  ScaleHeight = CsvPx(962);
  for (vb::Control* c : {static_cast<vb::Control*>(&ListView_詳細), static_cast<vb::Control*>(&Panel_Right)})
    c->FontName = "Tahoma";
  Label_管理データベース.Caption = "管理データベース";
  Label_管理データベース.Move(CsvPx(8), CsvPx(12), CsvPx(110), CsvPx(16));
  ButtonedEdit_DataBaseName.Locked = true;
  ButtonedEdit_DataBaseName.Move(CsvPx(120), CsvPx(8), CsvPx(700), CsvPx(22));
  PageControl1.Move(CsvPx(8), CsvPx(40), CsvPx(820), CsvPx(910));
  TabSheet_詳細.Caption = "詳細";
  TabSheet_設定.Caption = "設定";
  PageControl1.PageIndex = 0;
  ListView_詳細.Move(CsvPx(4), CsvPx(4), CsvPx(808), CsvPx(870));
  ListView_詳細.Checkboxes = true;
  ListView_詳細.MultiSelect = true;
  ListView_詳細.FullRowSelect = true;
  // The order of these columns is a contract with FillJobList, which fills the sub-items in the
  // same order, and with the kSub constants. Column 0 holds the check box and the sub-items start
  // at column 1, which is why cells are read at kSub... + 1.
  ListView_詳細.AddColumn("対象", CsvPx(50));
  ListView_詳細.AddColumn("納期", CsvPx(100));
  ListView_詳細.AddColumn("現場番号", CsvPx(100));
  ListView_詳細.AddColumn("伝票NO", CsvPx(100));
  ListView_詳細.AddColumn("現場名", CsvPx(160));
  ListView_詳細.AddColumn("出力済", CsvPx(70), 2);
  ListView_詳細.AddColumn("号機", CsvPx(50), 2);
  ListView_詳細.AddColumn("本数", CsvPx(60));
  ListView_詳細.PopupMenu = &PopupMenu_詳細;
  Label_CSV保存先フォルダー.Caption = "CSV保存先フォルダー";
  Label_CSV保存先フォルダー.Move(CsvPx(8), CsvPx(12), CsvPx(300), CsvPx(16));
  ButtonedEdit_CSVSaveFolderName.Move(CsvPx(8), CsvPx(32), CsvPx(600), CsvPx(22));
  ButtonedEdit_CSVSaveFolderName.ToolTipText = "フォルダーを指定する。";
  Label_他のMRXフォルダー.Caption = "CSVを合わせる他のMRXフォルダー";
  Label_他のMRXフォルダー.Move(CsvPx(8), CsvPx(68), CsvPx(300), CsvPx(16));
  ButtonedEdit_OtherNestFolderName.Move(CsvPx(8), CsvPx(88), CsvPx(600), CsvPx(22));
  ButtonedEdit_OtherNestFolderName.ToolTipText = "フォルダーを指定する。";
  Panel_Right.BorderStyle = 0;
  Panel_Right.Move(CsvPx(836), CsvPx(40), CsvPx(160), CsvPx(910));
  Button_CSV出力.Move(CsvPx(8), CsvPx(8), CsvPx(144), CsvPx(32));
  Button_部品数合計.Move(CsvPx(8), CsvPx(48), CsvPx(144), CsvPx(32));
  Button_終了.Move(CsvPx(8), CsvPx(88), CsvPx(144), CsvPx(32));
  SpeedButton_すべてのチェックをはずす.Caption = "すべてのチェックをはずす";
  SpeedButton_すべてのチェックをはずす.Move(CsvPx(8), CsvPx(140), CsvPx(144), CsvPx(28));
  GroupBox_開始日.Caption = "開始日";
  GroupBox_開始日.Move(CsvPx(8), CsvPx(180), CsvPx(144), CsvPx(56));
  DateTimePicker_SDate.Move(CsvPx(8), CsvPx(22), CsvPx(128), CsvPx(22));
  GroupBox_終了日.Caption = "終了日";
  GroupBox_終了日.Move(CsvPx(8), CsvPx(244), CsvPx(144), CsvPx(56));
  DateTimePicker_EDate.Move(CsvPx(8), CsvPx(22), CsvPx(128), CsvPx(22));
  GroupBox_対象データベース.Caption = "対象データベース";
  GroupBox_対象データベース.Move(CsvPx(8), CsvPx(312), CsvPx(144), CsvPx(110));
  CheckBox_Machine1.Caption = "自身";
  CheckBox_Machine1.Move(CsvPx(8), CsvPx(22), CsvPx(120), CsvPx(18));
  CheckBox_Machine2.Caption = "他";
  CheckBox_Machine2.Move(CsvPx(8), CsvPx(44), CsvPx(120), CsvPx(18));
  Button_表示更新.Caption = "表示更新";
  Button_表示更新.Move(CsvPx(8), CsvPx(70), CsvPx(128), CsvPx(28));

  const auto action = AttachLoggedAction;
  action(Action_CSV出力, "CSV出力", [this] { Action_CSV出力Execute(); });
  action(Action_部品数合計, "部品数合計", [this] { Action_部品数合計Execute(); });
  action(Action_終了, "終了", [this] { Action_終了Execute(); });
  action(Action_詳細_選択, "選択", [this] { Action_詳細_選択Execute(); });
  action(Action_詳細_解除, "解除", [this] { Action_詳細_解除Execute(); });
  action(Action_詳細_すべて選択, "すべて選択", [this] { Action_詳細_すべて選択Execute(); });
  action(Action_詳細_すべて解除, "すべて解除", [this] { Action_詳細_すべて解除Execute(); });
  action(Action_開始日抽出, "開始日　抽出", [this] { Action_開始日抽出Execute(); });
  action(Action_終了日抽出, "終了日　抽出", [this] { Action_終了日抽出Execute(); });
  Button_CSV出力.Caption = "CSV出力";
  // The buttons run the actions instead of calling the handlers directly, so they take the same
  // route as the actions attached above.
  Button_CSV出力.Click = [this] { Action_CSV出力.Run(); };
  Button_部品数合計.Caption = "部品数合計";
  Button_部品数合計.Click = [this] { Action_部品数合計.Run(); };
  Button_終了.Caption = "終了";
  Button_終了.Click = [this] { Action_終了.Run(); };

  // Load fills the boxes from the settings, Activate rereads the job list, and Unload stores the
  // folders. 終了 merely hides the window, so the folder boxes are not stored at that point.
  Load = [this] { FormCreate(); };
  Activate = [this] { FormShow(); };
  Unload = [this](int16_t&) { FormDestroy(); };
  GroupBox_開始日.Click = [this] { GroupBox_開始日Click(); };
  GroupBox_終了日.Click = [this] { GroupBox_終了日Click(); };
  ButtonedEdit_CSVSaveFolderName.ButtonClick = [this] { ButtonedEdit_CSVSaveFolderNameRightButtonClick(); };
  ButtonedEdit_OtherNestFolderName.ButtonClick = [this] { ButtonedEdit_OtherNestFolderNameRightButtonClick(); };
  ButtonedEdit_OtherNestFolderName.LostFocus = [this] { ButtonedEdit_OtherNestFolderNameExit(); };
  ButtonedEdit_DataBaseName.ButtonClick = [this] { ButtonedEdit_DataBaseNameRightButtonClick(); };
  CheckBox_Machine1.Click = [this] { CheckBox_Machine1Click(); };
  CheckBox_Machine2.Click = [this] { CheckBox_Machine2Click(); };
  Button_表示更新.Click = [this] { Button_表示更新Click(); };
  SpeedButton_すべてのチェックをはずす.Click = [this] { SpeedButton_すべてのチェックをはずすClick(); };
  ListView_詳細.ColumnClick = [this](int32_t column) { ListView_詳細ColumnClick(column); };
  ListView_詳細.ItemChecking = [this](int32_t index, bool, bool& allow) {
    // An exported job cannot be chosen again by a click; only the bulk actions pass here.
    if (!bulk_ && !ListView_詳細.CellText(index, kSub出力済 + 1).empty()) allow = false;
  };
  ListView_詳細.ItemCheck = [this](int32_t index) { PaintRow(index); };
}

void TfrmCSV出力::FormCreate() {
  TranslateForm(*this);
  ButtonedEdit_DataBaseName.Text = NestDataBase ? NestDataBase->FileName().string() : std::string();
  if (MainSetting) {
    ButtonedEdit_CSVSaveFolderName.Text = MainSetting->GetCSVSaveFolderName();
    ButtonedEdit_OtherNestFolderName.Text = MainSetting->GetOtherNestFolderName();
  }
  DateTimePicker_SDate.Date = RuzaToday();
  DateTimePicker_EDate.Date = RuzaToday();
  // Each call flips its picker and colours the box to match. A picker that starts enabled
  // therefore ends switched off, and its date sets no limit until the user clicks the box.
  GroupBox_開始日Click();
  GroupBox_終了日Click();
}

// Runs at each activation, so the machine boxes return to their defaults and the list is read
// anew. The second machine can be chosen only while a folder is named for it.
void TfrmCSV出力::FormShow() {
  CheckBox_Machine1.Value = vb::vbChecked;
  const bool other = !ButtonedEdit_OtherNestFolderName.Text.get().empty();
  CheckBox_Machine2.Value = other ? vb::vbChecked : vb::vbUnchecked;
  CheckBox_Machine2.Enabled = other;
  Button_表示更新Click();
}

void TfrmCSV出力::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  if (MainSetting) {
    StoreFolderSetting(FolderSettingNamed("CSVSaveFolderName"), MainSetting->Record(), ButtonedEdit_CSVSaveFolderName.Text.get());
    StoreFolderSetting(FolderSettingNamed("OtherNestFolderName"), MainSetting->Record(),
                       ButtonedEdit_OtherNestFolderName.Text.get());
  }
  // This is the window's own connection, opened by OpenMachineDataBase, and not the shared
  // NestDataBase.
  DataBase.reset();
}

// The picker's Enabled property is itself the switch that GetDateCondition reads; colours and
// tooltip just show it.
void TfrmCSV出力::ToggleDateBox(vb::Frame& box, vb::DateTimePicker& picker, const char* name) {
  picker.Enabled = !picker.Enabled;
  if (!picker.Enabled) {
    box.BackColor = kButtonShadow;
    box.ForeColor = kButtonShadow;
    box.ToolTipText = std::string(name) + "　無効状態！";
  } else {
    box.BackColor = vb::vbButtonFace;
    box.ForeColor = vb::vbWindowText;
    box.ToolTipText = name;
  }
}

void TfrmCSV出力::GroupBox_開始日Click() { ToggleDateBox(GroupBox_開始日, DateTimePicker_SDate, "開始日"); }
void TfrmCSV出力::GroupBox_終了日Click() { ToggleDateBox(GroupBox_終了日, DateTimePicker_EDate, "終了日"); }

void TfrmCSV出力::ButtonedEdit_CSVSaveFolderNameRightButtonClick() {
  const std::string folder = SelectFolder(ButtonedEdit_CSVSaveFolderName.Text.get(), "CSV保存フォルダーの選択");
  if (folder.empty()) return;
  ButtonedEdit_CSVSaveFolderName.Text = folder;
  ButtonedEdit_CSVSaveFolderName.ToolTipText = folder;
}

void TfrmCSV出力::ButtonedEdit_OtherNestFolderNameRightButtonClick() {
  const std::string folder =
      SelectFolder(ButtonedEdit_OtherNestFolderName.Text.get(), "CSVを合わせるMRXフォルダーの選択");
  if (!folder.empty()) {
    ButtonedEdit_OtherNestFolderName.Text = folder;
    ButtonedEdit_OtherNestFolderName.ToolTipText = folder;
  }
  // Called even when no folder was chosen, so the second machine's box always ends up in step with
  // the text.
  ButtonedEdit_OtherNestFolderNameExit();
}

void TfrmCSV出力::ButtonedEdit_OtherNestFolderNameExit() {
  const bool other = !ButtonedEdit_OtherNestFolderName.Text.get().empty();
  CheckBox_Machine2.Enabled = other;
  CheckBox_Machine2.Value = other ? vb::vbChecked : vb::vbUnchecked;
}

void TfrmCSV出力::ButtonedEdit_DataBaseNameRightButtonClick() {
  const fs::path current = ButtonedEdit_DataBaseName.Text.get();
  const std::optional<std::string> chosen =
      vb::OpenFileDialog("", current.parent_path().string(), current.filename().string(), "データベース|*.mdb");
  // A cancelled dialog or a file that does not exist leaves the box alone. A new name changes just
  // the text here and takes effect when OpenMachineDataBase(1) next runs.
  if (!chosen || !fs::exists(*chosen)) return;
  ButtonedEdit_DataBaseName.Text = *chosen;
  ButtonedEdit_DataBaseName.ToolTipText = *chosen;
}

// Together with CheckBox_Machine2Click this keeps at least one machine chosen: with 他 off,
// clearing 自身 sets it again, and clearing 他 switches 自身 on.
void TfrmCSV出力::CheckBox_Machine1Click() {
  if (CheckBox_Machine2.Value != vb::vbChecked) CheckBox_Machine1.Value = vb::vbChecked;
}
void TfrmCSV出力::CheckBox_Machine2Click() {
  if (CheckBox_Machine2.Value != vb::vbChecked) CheckBox_Machine1.Value = vb::vbChecked;
}

// Points DataBase and MachineMark at one machine, 1 being the file in the database box and any
// other number the Ruza.mdb below the other folder. On false, DataBase still holds the earlier
// connection while MachineMark has already changed, so callers must not go on to use them.
bool TfrmCSV出力::OpenMachineDataBase(int32_t machine) {
  fs::path file;
  if (machine == 1) {
    MachineMark = "1";
    file = ButtonedEdit_DataBaseName.Text.get();
  } else {
    MachineMark = "2";
    file = MapStoredFolder(ButtonedEdit_OtherNestFolderName.Text.get()) / "Ruza" / "Ruza.mdb";
  }
  if (file.empty() || !fs::exists(file)) return false;
  // The old connection is dropped before the new one is built; assigning alone would have both
  // open for a moment, perhaps on the same file.
  DataBase.reset();
  DataBase = std::make_unique<T_DataBaseClass>(file, "");
  return true;
}

void TfrmCSV出力::Button_表示更新Click() {
  ListView_詳細.ClearItems();
  // Both machines add to the same list, and the 号機 column tells their rows apart.
  if (CheckBox_Machine1.Value == vb::vbChecked && OpenMachineDataBase(1)) FillJobList();
  if (CheckBox_Machine2.Value == vb::vbChecked && OpenMachineDataBase(2)) FillJobList();
}

void TfrmCSV出力::FillJobList() {
  // Lifts the ItemChecking rule for exported rows while the code itself sets the checks.
  bulk_ = true;
  // SQLite gives the bare 納期 of the row that holds the group's smallest ID: the group's first row.
  DataSet* q = DataBase->GetQuery(
      "SELECT 現場番号, 伝票NO, 現場名, EndFg, 納期, MIN(ID), COUNT(*) FROM D_Ductcam WHERE DeleteFg = 0 "
      "GROUP BY 現場番号, 伝票NO, 現場名, EndFg ORDER BY 5, 1, 2");
  try {
    q->Open();
    for (; !q->Eof(); q->MoveNext()) {
      // EndFg is part of the grouping, so a job with exported and open rows shows as two lines,
      // one marked ■ and one open, each with its own count.
      const bool exported = (*q)[3].AsBool(false);
      const int32_t row = ListView_詳細.AddItem(
          "", {ShortDateText((*q)[4].AsString("")), (*q)[0].AsString(""), vb::Trim((*q)[1].AsString("")),
               vb::Trim((*q)[2].AsString("")), exported ? "■" : "", MachineMark, std::to_string((*q)[6].AsInt32(0))});
      ListView_詳細.SetItemChecked(row, !exported);
      PaintRow(row);
    }
  } catch (...) {
    // Without this, a failed query would leave bulk_ set and the user could then check exported
    // jobs by clicking.
    q->Close();
    bulk_ = false;
    throw;
  }
  q->Close();
  bulk_ = false;
  SortJobList();
}

// A check takes precedence: blue when checked, grey background when exported, plain otherwise.
void TfrmCSV出力::PaintRow(int32_t index) {
  if (ListView_詳細.ItemChecked(index)) {
    ListView_詳細.SetItemColors(index, vb::vbBlue, vb::vbWindowBackground);
  } else if (!ListView_詳細.CellText(index, kSub出力済 + 1).empty()) {
    ListView_詳細.SetItemColors(index, vb::vbBlack, vb::vbButtonFace);
  } else {
    ListView_詳細.SetItemColors(index, vb::vbBlack, vb::vbWindowBackground);
  }
}

// Borrows the selection to reach every row through SetCheckOnSelected, then clears it, so whatever
// the user had selected is lost. Exported jobs stay unchecked.
void TfrmCSV出力::Action_詳細_すべて選択Execute() {
  bulk_ = true;
  for (int32_t i = 0; i < ListView_詳細.ItemCount(); ++i) ListView_詳細.SetItemSelected(i, true);
  SetCheckOnSelected(true);
  for (int32_t i = 0; i < ListView_詳細.ItemCount(); ++i) ListView_詳細.SetItemSelected(i, false);
  bulk_ = false;
}

void TfrmCSV出力::Action_詳細_すべて解除Execute() {
  bulk_ = true;
  for (int32_t i = 0; i < ListView_詳細.ItemCount(); ++i) ListView_詳細.SetItemSelected(i, true);
  SetCheckOnSelected(false);
  for (int32_t i = 0; i < ListView_詳細.ItemCount(); ++i) ListView_詳細.SetItemSelected(i, false);
  bulk_ = false;
}

void TfrmCSV出力::Action_詳細_選択Execute() {
  bulk_ = true;
  SetCheckOnSelected(true);
  bulk_ = false;
}

void TfrmCSV出力::Action_詳細_解除Execute() {
  bulk_ = true;
  SetCheckOnSelected(false);
  bulk_ = false;
}

// Checking skips rows marked as exported, which matters because callers set bulk_ and so switch
// off the rule for clicks. Unchecking applies to each selected row.
void TfrmCSV出力::SetCheckOnSelected(bool check) {
  for (int32_t i : ListView_詳細.SelectedIndexes()) {
    if (check) {
      if (ListView_詳細.CellText(i, kSub出力済 + 1).empty()) ListView_詳細.SetItemChecked(i, true);
    } else {
      ListView_詳細.SetItemChecked(i, false);
    }
  }
}

// Clears the checks directly and leaves the selection alone, unlike Action_詳細_すべて解除Execute.
void TfrmCSV出力::SpeedButton_すべてのチェックをはずすClick() {
  for (int32_t i = 0; i < ListView_詳細.ItemCount(); ++i) ListView_詳細.SetItemChecked(i, false);
}

void TfrmCSV出力::Action_開始日抽出Execute() {
  const int32_t row = ListView_詳細.SelectedIndex;
  if (row < 0) return;
  // The first 10 characters are the day of a shown date, without its time. Setting it does not
  // switch the picker on; a disabled one stays out of the export condition.
  const std::string day = ListView_詳細.CellText(row, kSub納期 + 1).substr(0, 10);
  if (!day.empty()) DateTimePicker_SDate.Date = day;
}

void TfrmCSV出力::Action_終了日抽出Execute() {
  const int32_t row = ListView_詳細.SelectedIndex;
  if (row < 0) return;
  const std::string day = ListView_詳細.CellText(row, kSub納期 + 1).substr(0, 10);
  if (!day.empty()) DateTimePicker_EDate.Date = day;
}

// Adds up 本数 over the checked rows of both machines. The message carries the sentence, the
// clipboard the bare number.
void TfrmCSV出力::Action_部品数合計Execute() {
  int32_t sum = 0;
  for (int32_t i = 0; i < ListView_詳細.ItemCount(); ++i) {
    if (ListView_詳細.ItemChecked(i)) sum += StrToIntDef0(ListView_詳細.CellText(i, kSub本数 + 1));
  }
  char text[128];
  std::snprintf(text, sizeof text, "選択されている項目の部品合計数は、 %d  です。", sum);
  InfoBox(text, "");
  SetClipboardText(std::to_string(sum));
}

void TfrmCSV出力::Action_終了Execute() { Hide(); }

void TfrmCSV出力::ListView_詳細ColumnClick(int32_t column) {
  if (column < 0 || column > 6) return;
  // Clicking 納期, column 1, gives 2, then -2, then 2 again; a different column starts ascending.
  // Column 7, 本数, is turned away above: compared as text, "10" would come before "9".
  CSVExportSortKey = CSVExportSortKey == column + 1 ? -CSVExportSortKey : column + 1;
  SortJobList();
}

// Sorts a copy of the rows and rebuilds the list from it. The stable sort keeps rows with equal
// keys in their previous order, so sorting by one column and then another nests the two.
void TfrmCSV出力::SortJobList() {
  const int32_t key = CSVExportSortKey;
  if (key == 0) return;
  std::vector<vb::ListItem> items = ListView_詳細.Items();
  const int32_t k = key < 0 ? -key : key;
  std::stable_sort(items.begin(), items.end(), [k, key](const vb::ListItem& a, const vb::ListItem& b) {
    int c = 0;
    if (k == 1) {
      c = static_cast<int>(a.Checked) - static_cast<int>(b.Checked);
    } else {
      // Key 2 is column 1, which is sub-item 0. A row lacking the sub-item compares as empty text.
      const std::size_t sub = static_cast<std::size_t>(k - 2);
      const std::string& x = sub < a.SubItems.size() ? a.SubItems[sub] : std::string();
      const std::string& y = sub < b.SubItems.size() ? b.SubItems[sub] : std::string();
      c = x.compare(y);
    }
    // Flipping the comparison, not the result of the test, leaves equal rows equal, as the sort
    // requires of its ordering.
    if (key < 0) c = -c;
    return c < 0;
  });
  // The rebuild puts back stored checks, so the rule against checking exported rows is lifted here
  // as well.
  bulk_ = true;
  ListView_詳細.ClearItems();
  for (const vb::ListItem& item : items) {
    const int32_t row = ListView_詳細.AddItem(item.Text, item.SubItems);
    ListView_詳細.SetItemChecked(row, item.Checked);
    PaintRow(row);
  }
  bulk_ = false;
}

// Returns a bracketed condition and appends its values to params, start before end, in the order
// of the question marks. Callers must therefore pass a list holding just the values that come
// earlier in their statement. With both pickers off, the condition still demands a date that is
// neither null nor empty.
std::string TfrmCSV出力::GetDateCondition(std::string_view column, std::vector<db::Value>& params) const {
  const std::string c(column);
  const bool start = DateTimePicker_SDate.Enabled;
  const bool end = DateTimePicker_EDate.Enabled;
  if (start) params.emplace_back(StoredDay(DateTimePicker_SDate.Date.get()));
  if (end) params.emplace_back(StoredDay(DateTimePicker_EDate.Date.get()));
  if (start && end) return "(" + c + " >= ? AND " + c + " <= ?)";
  if (start) return "(" + c + " >= ?)";
  if (end) return "(" + c + " <= ?)";
  return "(" + c + " IS NOT NULL AND " + c + " <> '')";
}

void TfrmCSV出力::Action_CSV出力Execute() {
  // Stored first because CsvFolder takes the folder from the setting and not from the box.
  if (MainSetting) MainSetting->SetCSVSaveFolderName(ButtonedEdit_CSVSaveFolderName.Text.get());
  bool wrote = false;
  const bool other = CheckBox_Machine2.Value == vb::vbChecked;
  if (CheckBox_Machine1.Value == vb::vbChecked && OpenMachineDataBase(1)) {
    // With both machines the calls are (false, false) and (true, true): the first starts new files
    // silently, the second appends and reports. With one machine alone, that machine starts the
    // files and reports.
    ExportCSVFiles(false, !other);
    wrote = true;
  }
  // wrote is still false when machine 1 was not exported, so old files are replaced rather than
  // extended.
  if (other && OpenMachineDataBase(2)) ExportCSVFiles(wrote, true);
  // The export has set EndFg, so the list must be reread to show the jobs as done.
  Button_表示更新Click();
}

fs::path TfrmCSV出力::CsvFolder() const {
  const std::string folder = MainSetting ? MainSetting->GetCSVSaveFolderName() : std::string();
  return folder.empty() ? AppFolder : MapStoredFolder(folder);
}

// Gives the lines to which a writer adds its own: the existing file when appending, otherwise the
// header alone. Appending to a file that does not exist also starts with the header.
std::vector<std::string> TfrmCSV出力::StartLines(const fs::path& file, bool append, const char* header) const {
  std::vector<std::string> lines;
  if (append && fs::exists(file)) {
    lines = vb::Split(vb::ReadTextFile(file, vb::TextEncoding::CP932), "\r\n");
    // The line break at the end of the file leaves an empty last piece after the split; kept, it
    // would become a blank line between the two machines' rows.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
  } else {
    lines.emplace_back(header);
  }
  return lines;
}

// Writes the whole file anew each time; appending happens in memory, through StartLines.
void TfrmCSV出力::SaveCsv(const fs::path& file, const std::vector<std::string>& lines, bool report) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  vb::WriteTextFile(file, text, vb::TextEncoding::CP932);
  if (report) InfoWords(130, 2, 131, 0, file.string());
}

// Writes Ductcam.csv with fields 1 to 27, or with corners DuctcamTDC.csv with fields 1 to 13 and
// the corner columns. Both take rows with CutFg set and EndFg clear, so both must be written
// before ExportCSVFiles sets EndFg.
void TfrmCSV出力::WriteDuctcamFile(bool append, bool report, bool corners) {
  std::vector<db::Value> params;
  const std::string condition = GetDateCondition("切断日", params);
  DataSet* q = DataBase->GetQuery("SELECT * FROM D_Ductcam WHERE CutFg <> 0 AND DeleteFg = 0 AND EndFg = 0 AND " +
                                  condition + " ORDER BY 切断日, DuctIndex");
  q->Open(params);
  if (MainSetting) MainSetting->CheckCSVSaveFolder();
  const fs::path file = CsvFolder() / (corners ? "DuctcamTDC.csv" : "Ductcam.csv");
  std::vector<std::string> lines = StartLines(file, append, corners ? kDuctcamTDCHeader : kDuctcamHeader);
  // One for the whole file, since it carries the piece count from line to line.
  CornerRun run;
  {
    db::RecordsetGuard closing(*q);
    for (; !q->Eof(); q->MoveNext()) {
      // Skipped rows never reach MakeCornerColumns, so they do not advance the piece count.
      if ((*q)[13].AsString("").empty() || !(*q)[29].AsBool(false)) continue;
      std::string line;
      const int last = corners ? 13 : 27;
      for (int c = 1; c <= last; ++c) {
        const CsvKind kind = DuctcamColumnKind(c);
        line += CsvValue(FieldText((*q)[c], kind), c == 12 || c == 13);
        // With corners, field 13 needs its comma too, because the corner columns follow on the
        // same line.
        if (corners || c < last) line += ",";
      }
      if (corners) line += MakeCornerColumns(*DataBase, *q, run);
      lines.push_back(line);
    }
  }
  SaveCsv(file, lines, report);
}

// D_DuctcamCut is a work table, emptied and refilled at each export with one row per job, material
// and thickness, the areas summed from D_NCData. The lines are then read from it.
void TfrmCSV出力::WriteDuctcamCutFile(bool append, bool report) {
  DataBase->DeleteAllRows("D_DuctcamCut");
  std::vector<db::Value> params;
  const std::string condition = GetDateCondition("切断終了時間", params);
  // 切断日 is the group's first 切断終了時間: the bare column of the row with the smallest ID.
  DataBase->ExecSQL(
      "INSERT INTO D_DuctcamCut (現場番号, 現場名, 系統名, 伝票NO, 切断日, 材質, 板厚, 延べ面積, 切断面積) "
      "SELECT 現場番号, 現場名, 系統名, 伝票NO, 切断終了時間, MaterialName, ThicknessName, "
      "CAST(SUM(WarkArea) AS REAL), CAST(SUM(PartsCutArea) AS REAL) FROM ("
      "SELECT * FROM D_NCData WHERE CSVEndFG = 0 AND CutFg <> 0 AND DeleteFg = 0 AND " + condition +
          " ORDER BY ID) GROUP BY 現場番号, 現場名, 系統名, 伝票NO, MaterialName, ThicknessName",
      params);
  const fs::path file = CsvFolder() / "DuctcamCut.csv";
  std::vector<std::string> lines = StartLines(file, append, kDuctcamCutHeader);
  DataSet* q = DataBase->GetQuery("SELECT * FROM D_DuctcamCut ORDER BY ID");
  q->Open();
  {
    db::RecordsetGuard closing(*q);
    for (; !q->Eof(); q->MoveNext()) {
      if ((*q)[4].AsString("").empty()) continue;
      std::string line;
      for (int c = 1; c <= 13; ++c) {
        line += CsvValue(FieldText((*q)[c], CutColumnKind(c)), c == 5);
        if (c < 13) line += ",";
      }
      lines.push_back(line);
    }
  }
  SaveCsv(file, lines, report);
}

// Exports the checked jobs of the machine that OpenMachineDataBase opened last. Dates are prepared
// first, then the selection flags, then the files, with each done flag set only after the writers
// that filter on it.
void TfrmCSV出力::ExportCSVFiles(bool append, bool report) {
  T_DataBaseClass& base = *DataBase;
  // The delivery date is copied over the cutting date in each row, so the date range the user
  // picks acts on 納期, the date the list shows.
  base.ExecSQL("UPDATE D_Ductcam SET 切断日 = 納期");
  // The cutting data gets the delivery date of its job's row with the lowest ID; rows without a
  // matching job keep the time they have.
  base.ExecSQL(
      "UPDATE D_NCData SET 切断終了時間 = (SELECT d.納期 FROM D_Ductcam AS d WHERE d.現場番号 = D_NCData.現場番号 "
      "AND d.伝票NO = D_NCData.伝票NO ORDER BY d.ID LIMIT 1) WHERE EXISTS (SELECT 1 FROM D_Ductcam AS d "
      "WHERE d.現場番号 = D_NCData.現場番号 AND d.伝票NO = D_NCData.伝票NO)");
  for (const char* table : {"D_Ductcam", "D_NCData"}) {
    // CutFg serves as the selection mark, so marks from an earlier export must go before the
    // checked jobs are set.
    base.ExecSQL(std::string("UPDATE ") + table + " SET CutFg = 0");
    for (int32_t i = 0; i < ListView_詳細.ItemCount(); ++i) {
      // The list may hold both machines' jobs; those of the other machine must not be marked in
      // this database.
      if (!ListView_詳細.ItemChecked(i) || ListView_詳細.CellText(i, kSub号機 + 1) != MachineMark) continue;
      // The list shows a null job number or slip number as empty text, so null is turned into ''
      // here to match it.
      base.ExecSQL(std::string("UPDATE ") + table +
                       " SET CutFg = -1 WHERE IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ?",
                   {ListView_詳細.CellText(i, kSub現場番号 + 1), ListView_詳細.CellText(i, kSub伝票NO + 1)});
    }
  }
  WriteDuctcamFile(append, report, false);
  WriteDuctcamCutFile(append, report);
  {
    std::vector<db::Value> params;
    const std::string condition = GetDateCondition("切断終了時間", params);
    // Placed after WriteDuctcamCutFile, which takes only rows whose CSVEndFG is 0; set earlier, it
    // would leave that file without rows.
    base.ExecSQL("UPDATE D_NCData SET CSVEndFG = -1 WHERE CutFg <> 0 AND " + condition, params);
  }
  WriteDuctcamFile(append, report, true);
  // A fresh list, because GetDateCondition appends to what it is given.
  std::vector<db::Value> params;
  const std::string condition = GetDateCondition("切断日", params);
  // Last, after both D_Ductcam files. From here on the jobs show ■ in the list and are left out of
  // later exports.
  base.ExecSQL("UPDATE D_Ductcam SET EndFg = -1 WHERE CutFg <> 0 AND " + condition, params);
}

// Puts the globals back to their starting values as well as unloading the form, since the sort
// order and the two replaceable functions live outside it.
void Reset_CSV_Export_Window_State() {
  CSVExportSortKey = 0;
  SetClipboardText = [](const std::string& text) { vb::Clipboard.SetText(text); };
  RuzaToday = CsvLocalToday;
  vb::Unload(frmCSV出力);
}

}  // namespace nest
