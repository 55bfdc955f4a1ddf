/*
 * Lists jobs or sheets, narrows them by date and writes the ticked ones to a CSV file. One form
 * class serves both through sheet_: jobs come from Data_Con, sheets from NestDB_Con, which must be
 * open before Make_List or Output runs. Make_List fills List_Data and Line_IDs in parallel,
 * 物件ID_保存 turns the ticks into Select_BukkenIDs, and Output queries those ids and formats the rows
 * by the column list. A column's Data_No is an ordinal in the row read, so the order of the SELECT
 * columns must not change without the column settings.
 */
#include "mrx6/cadlink/csv_select.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <regex>

#include "mrx6/cadlink/csv_forms.h"
#include "mrx6/cadlink/csv_settings.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/job_header.h"
#include "platform/db/password_setting.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

db::Connection NestDB_Con;

namespace {

// One more than 3000 on purpose: Make_List stops reading at 3001 lines, and reaching that number
// is how it knows to show message 3.
constexpr int Max_Lines = 3001;

// Rows with a number address one member of a control array, so OB_Date 0 and 1 are the two date
// options.
constexpr Caption_Row kSelect_English[] = {
    Cap("Label1", "Select"),
    Cap("Frame1", "Select all data"),
    Cap("Frame2", "Date"),
    Cap("OB_Date", 0, "None"),
    Cap("OB_Date", 1, "Range"),
    Cap("F_Date", "Date range"),
    Cap("L_Side", 0, "From"),
    Cap("L_Side", 1, "To"),
    Cap("CB_ReList", "Update list"),
    Cap("CB_Inf", "Settings"),
    Cap("CB_Select", "Select"),
    Cap("CB_Exit", "Return"),
};
constexpr Caption_Row kSelect_CSV_Ita_F_English[] = {Title("CSV job selection")};
constexpr Caption_Row kSelect_CSV_Sheet_F_English[] = {Title("CSV sheet selection")};

// The jobs with every name their header points at, newest first.
constexpr const char* Job_List_Query =
    "SELECT h.ﾃﾞｰﾀＩＤ, h.物件No, g.現場名, h.階, k.系統名, h.日付, c.客先名, s.仕様名, o.名称 "
    "FROM Data_ﾒｲﾝ_設定 AS h "
    "INNER JOIN Spec_現場名 AS g ON g.物件名ID = h.物件名ID "
    "INNER JOIN Spec_系統名 AS k ON k.系統ID = h.系統ＩＤ "
    "INNER JOIN Spec_客先名 AS c ON c.客先名ID = h.客先名ＩＤ "
    "INNER JOIN 仕様_総合設定 AS s ON h.仕様ＩＤ = s.ID "
    "INNER JOIN Spec_発注者名称 AS o ON o.発注者ＩＤ = h.発注者ＩＤ ";

// The closing blank matters, since Make_List appends its WHERE or ORDER BY straight to this text.
constexpr const char* Sheet_List_Query =
    "SELECT ID, FolderNumber, NCDataName, CreateDate, 現場番号, 現場名, MaterialName, ThicknessName, PartsCnt "
    "FROM D_NCData ";

// The item query, ordinals 0-18.
constexpr const char* Item_Query =
    "SELECT s.ﾃﾞｰﾀＩＤ, s.入力ＩＤ, h.物件No, h.伝票番号, g.現場名, c.客先名, o.名称, k.系統名, f.形状名, z.材質名, "
    "p.板厚名, hz.ﾊｾﾞ種類, r.ﾘﾌﾞ名称, s.分割数, s.数量, s.開口ﾌﾗｸﾞ, m.㎡数, m.ﾌﾟﾗｽﾞﾏ㎡数, s.入力日付 "
    "FROM Data_角_単体設定 AS s "
    "INNER JOIN Data_ﾒｲﾝ_設定 AS h ON h.ﾃﾞｰﾀＩＤ = s.ﾃﾞｰﾀＩＤ "
    "INNER JOIN Spec_現場名 AS g ON g.物件名ID = h.物件名ID "
    "INNER JOIN Spec_発注者名称 AS o ON o.発注者ＩＤ = h.発注者ＩＤ "
    "INNER JOIN Spec_客先名 AS c ON c.客先名ID = h.客先名ＩＤ "
    "INNER JOIN Spec_系統名 AS k ON k.系統ID = h.系統ＩＤ "
    "INNER JOIN Spec_ﾘﾌﾞ AS r ON h.ﾘﾌﾞID = r.ﾘﾌﾞＩＤ "
    "INNER JOIN Spec_ﾊｾﾞ AS hz ON hz.ﾊｾﾞID = s.ﾊｾﾞＩＤ "
    "INNER JOIN [Spec_形状名(角）] AS f ON f.形状名ＩＤ = s.形状名ID "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS z ON z.ﾀﾞｸﾄ材質ＩＤ = s.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Spec_板厚 AS p ON p.板厚ＩＤ = s.板厚ＩＤ1 "
    "INNER JOIN Data_角_㎡数 AS m ON s.入力ＩＤ = m.入力ＩＤ "
    "WHERE s.ﾃﾞｰﾀＩＤ = ? ORDER BY s.入力ＩＤ";

// The size query: ordinals 0-11, then every column of Data_角_ｻｲｽﾞ from 12 on.
constexpr const char* Size_Query =
    "SELECT s.ﾃﾞｰﾀＩＤ, s.入力ＩＤ, s.単品番号1, s.単品番号2, k1.工法名, k2.工法名, k3.工法名, k4.工法名, "
    "a1.鋼材ｻｲｽﾞ, a2.鋼材ｻｲｽﾞ, a3.鋼材ｻｲｽﾞ, a4.鋼材ｻｲｽﾞ, z.* "
    "FROM Data_角_単体設定 AS s "
    "INNER JOIN Data_角_ｻｲｽﾞ AS z ON z.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Data_角_接続口 AS e ON e.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Spec_工法 AS k1 ON k1.工法ＩＤ = e.[1工法ID] "
    "INNER JOIN Spec_工法 AS k2 ON k2.工法ＩＤ = e.[2工法ID] "
    "INNER JOIN Spec_工法 AS k3 ON k3.工法ＩＤ = e.[3工法ID] "
    "INNER JOIN Spec_工法 AS k4 ON k4.工法ＩＤ = e.[4工法ID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS a1 ON a1.補強鋼材ｻｲｽﾞＩＤ = e.[1鋼材ｻｲｽﾞID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS a2 ON a2.補強鋼材ｻｲｽﾞＩＤ = e.[2鋼材ｻｲｽﾞID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS a3 ON a3.補強鋼材ｻｲｽﾞＩＤ = e.[3鋼材ｻｲｽﾞID] "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS a4 ON a4.補強鋼材ｻｲｽﾞＩＤ = e.[4鋼材ｻｲｽﾞID] "
    "WHERE s.ﾃﾞｰﾀＩＤ = ? ORDER BY s.入力ＩＤ";

// The sheet query, ordinals 0-16.
constexpr const char* Sheet_Query =
    "SELECT ID, 現場番号, 伝票NO, 現場名, 系統名, FolderNumber, NCDataName, MaterialName, ThicknessName, CutWorkW, "
    "CutWorkH, WarkArea, PartsCnt, PartsCutArea, PartsKukeiArea, 切断長, CreateDate FROM D_NCData WHERE ID = ?";

using Row = std::vector<db::Value>;

// Keeps the values in query order under their ordinals, so a row can still be used after the
// recordset has moved on or closed.
Row Read_Row(db::Recordset& rs) {
  Row r;
  for (int i = 0; i < rs.FieldCount(); ++i) r.push_back(rs[i].Get());
  return r;
}

const db::Value& At(const Row& r, double ordinal) {
  // Static, because the function returns a reference that must outlive the call. An ordinal past
  // the end of the row gives this Null, which Plain turns into an empty field.
  static const db::Value null;
  const auto i = static_cast<std::size_t>(ordinal);
  return ordinal >= 0 && i < r.size() ? r[i] : null;
}

// A stored date ("yyyy-mm-dd", with its time after a blank) in the system's date form: "/" between.
std::string Date_Form(std::string text) {
  // The whole text must match, so text that merely contains a date, or already uses "/", passes
  // unchanged. "2024-03-05 10:20" becomes "2024/03/05 10:20", with the time kept.
  static const std::regex iso(R"(\d{4}-\d{2}-\d{2}( \d{2}:\d{2}(:\d{2})?)?)");
  if (std::regex_match(text, iso)) {
    text[4] = '/';
    text[7] = '/';
  }
  return text;
}

// A value in its plain text form: text as it is (dates in the date form), numbers in plain decimal form,
// Null empty.
std::string Plain(const db::Value& v) {
  switch (v.type()) {
    case db::Value::Type::Null: return "";
    case db::Value::Type::Integer:
    case db::Value::Type::Double: return vb::CStr(v.AsDouble());
    case db::Value::Type::Text: return Date_Form(v.AsString());
  }
  return "";
}

std::string Cut(const std::string& text, int32_t width) { return StrCut_M(text, width); }

// "Y/M/D" typed in the boxes as an ISO date for the query; empty when it is no date.
std::string Iso_Date(const std::string& text) {
  if (!CSV_Date_Valid(text)) return "";
  const std::vector<std::string> p = vb::Split(text, "/");
  char b[16];
  // The check above limits the year to four digits and the month and day to two, so the result is
  // ten characters and fits the buffer. "2024/3/5" gives "2024-03-05"; the zeros are needed for
  // the text to sort and compare as a date.
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", static_cast<int>(vb::Val(p[0])), static_cast<int>(vb::Val(p[1])),
                static_cast<int>(vb::Val(p[2])));
  return b;
}

struct Today {
  std::string year, month, day;
};
// Month and day lose their leading zero to match the items of the boxes: "2024-03-05" gives
// "2024", "3" and "5".
Today Today_Texts() {
  const std::string iso = Date_Today();  // yyyy-mm-dd
  return {iso.substr(0, 4), vb::CStr(vb::Val(iso.substr(5, 2))), vb::CStr(vb::Val(iso.substr(8, 2)))};
}

}  // namespace

std::filesystem::path NestDB_Path() { return vb::HomeFolder() / "Ruza" / "Ruza.mdb"; }

// Open closes first, so it can be called again on an open connection. A file that is missing is
// not created, and a failure to open is thrown to the caller. A mode other than the two does
// nothing.
void NestDB_OpenClose(const std::string& mode) {
  if (mode == "Open") {
    NestDB_Con.Close();
    NestDB_Con.Open(NestDB_Path(), db::OpenMode::MustExist, db::PasswordSetting());
  } else if (mode == "Close") {
    NestDB_Con.Close();
  }
}

// Checks the form first and the calendar second: "2024/2/29" is valid, "2023/2/29" is not. The
// pattern caps the number of digits, so the conversions to int cannot overflow. Blanks around the
// date are allowed, and years below 100 are refused.
bool CSV_Date_Valid(const std::string& text) {
  static const std::regex form(R"(\s*(\d{1,4})/(\d{1,2})/(\d{1,2})\s*)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return false;
  const int y = std::stoi(m[1]), mo = std::stoi(m[2]), d = std::stoi(m[3]);
  if (y < 100) return false;
  return std::chrono::year_month_day(std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                     std::chrono::day(static_cast<unsigned>(d)))
      .ok();
}

// Tries the days from 25 upwards until one is no date. For 2023 and 2 it accepts 25 to 28, fails
// at 29 and returns 28. A year or month that makes no date fails at once and gives 0, which
// 日付_Set_D takes as nothing to fill.
int CSV_Last_Day(const std::string& year, const std::string& month) {
  int last = 0;
  for (int d = 25; d <= 31; ++d) {
    if (!CSV_Date_Valid(year + "/" + month + "/" + std::to_string(d))) break;
    last = d;
  }
  return last;
}

CSV_Select_Form::CSV_Select_Form(bool sheet) : sheet_(sheet) {
  Caption = sheet ? "ＣＳＶシート選択" : "ＣＳＶ物件選択";
  Move(0, 0, 12480, 8700);
  ScaleWidth = 12360;
  ScaleHeight = 8280;
  Label1.Caption = "物件選択";
  Label1.Move(120, 60, 1500, 240);
  struct Heading {
    const char* caption;
    double left, width;
  };
  const std::vector<Heading> headings =
      sheet ? std::vector<Heading>{{"物件番号", 120, 1200}, {"現場名", 2040, 1400}, {"板厚", 4560, 700},
                                   {"材質", 5640, 700},      {"ファオルダ", 6840, 2100}, {"番号", 6840, 700},
                                   {"名称", 7920, 700},      {"パーツ数", 9000, 900},  {"日付", 10080, 1200}}
            : std::vector<Heading>{{"物件番号", 120, 1200}, {"現場名", 2040, 1400}, {"客先名", 5040, 1400},
                                   {"発注者", 7200, 1400},   {"日付", 9360, 1200}};
  // The job form has five headings, so labels 5 to 8 are hidden there; the sheet form uses all
  // nine.
  for (std::size_t i = 0; i < 9; ++i) {
    vb::Label& l = L_Head[static_cast<int16_t>(i)];
    if (i >= headings.size()) {
      l.Visible = false;
      continue;
    }
    l.Caption = headings[i].caption;
    // The folder's two columns stand under the common heading.
    // Three rows above the list: the caption, the headings, the folder's two under its own.
    l.Move(headings[i].left, sheet && (i == 5 || i == 6) ? 540 : 300, headings[i].width, 240);
  }
  List_Data.MultiSelect = 1;
  List_Data.Move(120, 780, 12120, 4800);

  Frame1.Caption = "転送データ一括選択";
  Frame1.Move(120, 5700, 3000, 900);
  CB_CKOnOFF[0].Caption = "ON";
  CB_CKOnOFF[0].Move(120, 330, 1200, 420);
  CB_CKOnOFF[1].Caption = "OFF";
  CB_CKOnOFF[1].Move(1560, 330, 1200, 420);

  Frame2.Caption = "日付選択";
  Frame2.Move(3240, 5700, 6000, 2400);
  OB_Date[0].Caption = "なし";
  OB_Date[0].Move(120, 300, 900, 300);
  OB_Date[1].Caption = "あり";
  OB_Date[1].Move(1080, 300, 900, 300);
  CB_ReList.Caption = "リスト更新";
  CB_ReList.Move(4320, 240, 1560, 420);
  F_Date.Caption = "日付範囲選択";
  F_Date.Move(120, 720, 5760, 1560);
  const char* units[] = {"年", "月", "日"};
  for (int16_t side = 0; side < 2; ++side) {
    const double top = 360 + side * 540.0;
    L_Side[side].Caption = side == 0 ? "開始" : "終了";
    L_Side[side].Move(120, top + 60, 600, 255);
    CBox_Year[side].Move(780, top, 1000, 315);
    CBox_Month[side].Move(2220, top, 760, 315);
    CBox_Day[side].Move(3420, top, 760, 315);
    const double unit_left[] = {1800, 3000, 4200};
    // Units are numbered three to a side: the day label of the end date is 1 * 3 + 2, index 5.
    for (int16_t u = 0; u < 3; ++u) {
      L_Unit[static_cast<int16_t>(side * 3 + u)].Caption = units[u];
      L_Unit[static_cast<int16_t>(side * 3 + u)].Move(unit_left[u], top + 60, 360, 255);
    }
  }

  CB_Inf.Caption = "設　定";
  CB_Inf.Move(9480, 5760, 1300, 495);
  CB_Select.Caption = "選　択";
  CB_Select.Move(9480, 6960, 1300, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(10920, 6960, 1300, 495);

  Load = [this] { Form_Load(); };
  OB_Date.Click = [this](int16_t i) { OB_Date_Click(i); };
  CB_ReList.Click = [this] { CB_ReList_Click(); };
  CB_CKOnOFF.Click = [this](int16_t i) { CB_CKOnOFF_Click(i); };
  CB_Select.Click = [this] { CB_Select_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CB_Inf.Click = [this] {
    if (sheet_) {
      CSV_Sheet_Inf->Show(vb::vbModeless);
    } else {
      CSV_Ita_Inf_F->Show(vb::vbModeless);
    }
  };
  // The number of days depends on both year and month, so leaving either box refills the day box
  // of the same side.
  CBox_Year.LostFocus = [this](int16_t side) { 日付_Set_D(side); };
  CBox_Month.LostFocus = [this](int16_t side) { 日付_Set_D(side); };
}

void Lang_Select_CSV_Ita_F() {
  Apply_Captions(*Select_CSV_Ita_F, kSelect_English);
  Apply_Captions(*Select_CSV_Ita_F, kSelect_CSV_Ita_F_English);
}
void Lang_Select_CSV_Sheet_F() {
  Apply_Captions(*Select_CSV_Sheet_F, kSelect_English);
  Apply_Captions(*Select_CSV_Sheet_F, kSelect_CSV_Sheet_F_English);
}

// The date boxes are filled and the filter set to none before the first list is made, so that list
// is unfiltered. The shared Select_BukkenIDs is emptied on both ways out, so no ids from an
// earlier selection remain.
void CSV_Select_Form::Form_Load() {
  if (sheet_) {
    Lang_Select_CSV_Sheet_F();
  } else {
    Lang_Select_CSV_Ita_F();
  }
  日付_Set_Y(0);
  日付_Set_Y(1);
  日付_Set_M(0);
  日付_Set_M(1);
  OB_Date[0].Value = true;
  OB_Date_Click(0);
  // A connection the menu has already opened is used as it is.
  if (sheet_ && !NestDB_Con.IsOpen()) {
    // The CSV menu opens Ruza.mdb and names it when it cannot; a form reached otherwise lists nothing.
    try {
      NestDB_OpenClose("Open");
    } catch (const helmcam::Error&) {
      Select_BukkenIDs.clear();
      return;
    }
  }
  Make_List(0);
  Select_BukkenIDs.clear();
}

void CSV_Select_Form::日付_Set_Y(int16_t side) {
  vb::ComboBox& box = CBox_Year[side];
  box.Clear();
  for (int y = 2012; y <= 2030; ++y) box.AddItem(std::to_string(y));
  box.Text = Today_Texts().year;
  // The day list needs year and month together. While the month box holds no valid month this call
  // adds no days, and the call from 日付_Set_M fills them.
  日付_Set_D(side);
}

void CSV_Select_Form::日付_Set_M(int16_t side) {
  vb::ComboBox& box = CBox_Month[side];
  box.Clear();
  for (int m = 1; m <= 12; ++m) box.AddItem(std::to_string(m));
  box.Text = Today_Texts().month;
  日付_Set_D(side);
}

// Each refill sets the day from today's date, held to the length of the month: on the 31st, with
// February 2023 chosen, the box shows 28.
void CSV_Select_Form::日付_Set_D(int16_t side) {
  vb::ComboBox& box = CBox_Day[side];
  box.Clear();
  const int last = CSV_Last_Day(CBox_Year[side].Text.get(), CBox_Month[side].Text.get());
  if (last == 0) return;
  for (int d = 1; d <= last; ++d) box.AddItem(std::to_string(d));
  const int today = static_cast<int>(vb::Val(Today_Texts().day));
  box.Text = std::to_string(today > last ? last : today);
}

void CSV_Select_Form::OB_Date_Click(int16_t Index) {
  F_Date.Visible = Index == 1;
  // Only remembered here; the list does not change until CB_ReList is pressed.
  Filter_Mode = Index;
}

void CSV_Select_Form::CB_ReList_Click() {
  const auto number = [](vb::ComboBox& b) { return vb::Val(b.Text.get()); };
  const double start[] = {number(CBox_Year[0]), number(CBox_Month[0]), number(CBox_Day[0])};
  const double end[] = {number(CBox_Year[1]), number(CBox_Month[1]), number(CBox_Day[1])};
  // Compares year, then month, then day as numbers. An end of 2024/3/5 against a start of
  // 2024/3/10 is refused, while equal dates pass as a range of one day.
  if (std::lexicographical_compare(std::begin(end), std::end(end), std::begin(start), std::end(start))) {
    vb::MsgBox("開始日と終了日の期間が間違ってます", vb::vbOKOnly, "日付エラー");
    return;
  }
  // Make_List reads these two texts rather than the boxes, so they must be set before it is called
  // with mode 1.
  Start_Text = CBox_Year[0].Text.get() + "/" + CBox_Month[0].Text.get() + "/" + CBox_Day[0].Text.get();
  End_Text = CBox_Year[1].Text.get() + "/" + CBox_Month[1].Text.get() + "/" + CBox_Day[1].Text.get();
  Make_List(Filter_Mode);
}

// Mode 1 limits the list to Start_Text through End_Text; other modes list without a date limit. A
// bad date returns before anything is cleared, so the previous list stays usable.
void CSV_Select_Form::Make_List(int16_t mode) {
  std::string sql = sheet_ ? Sheet_List_Query : Job_List_Query;
  std::vector<db::Value> params;
  if (mode == 1) {
    const std::string from = Iso_Date(Start_Text), to = Iso_Date(End_Text);
    if (from.empty() || to.empty()) {
      vb::MsgBox("開始日と終了日の期間が間違ってます", vb::vbOKOnly, "日付エラー");
      return;
    }
    if (sheet_) {
      // Sheets made at any time of the end day belong to the range.
      sql += "WHERE CreateDate BETWEEN ? AND ? ";
      params = {from + " 00:00:00", to + " 23:59:59"};
    } else {
      sql += "WHERE h.日付 BETWEEN ? AND ? ";
      params = {from, to};
    }
  }
  sql += sheet_ ? "ORDER BY ID DESC" : "ORDER BY h.ﾃﾞｰﾀＩＤ DESC";
  db::Recordset rs;
  // The query is opened before the old list is cleared, so if it throws, List_Data and Line_IDs
  // still match each other.
  rs.Open(sheet_ ? NestDB_Con : Data_Con, sql, params);
  List_Data.Clear();
  Line_IDs.clear();
  // Every pass adds one id and one line, which keeps line i and Line_IDs[i] together; 物件ID_保存
  // relies on that. Skipping a row for one of the two would export the wrong records.
  for (; !rs.Eof() && static_cast<int>(Line_IDs.size()) < Max_Lines; rs.MoveNext()) {
    const std::string tab = "\t" + vb::Space(5);
    std::string line;
    if (sheet_) {
      line = Cut(rs["現場番号"].AsString(""), 15) + "\t" + vb::Space(12) + Cut(vb::Left(rs["現場名"].AsString(""), 12), 30) +
             tab + Cut(rs["ThicknessName"].AsString(""), 6) + tab + Cut(rs["MaterialName"].AsString(""), 8) + tab +
             Cut(Plain(rs["FolderNumber"].Get()), 6) + tab + Cut(rs["NCDataName"].AsString(""), 6) + tab +
             Cut(Plain(rs["PartsCnt"].Get()), 6) + tab + Cut(vb::Left(Date_Form(rs["CreateDate"].AsString("")), 10), 10);
      Line_IDs.push_back(rs["ID"].AsDouble(0));
    } else {
      line = Cut(rs["物件No"].AsString(""), 15) + "\t" + vb::Space(12) + Cut(vb::Left(rs["現場名"].AsString(""), 12), 30) +
             tab + Cut(rs["客先名"].AsString(""), 20) + tab + Cut(rs["名称"].AsString(""), 20) + tab +
             Cut(Date_Form(rs["日付"].AsString("")), 10);
      Line_IDs.push_back(rs["ﾃﾞｰﾀＩＤ"].AsDouble(0));
    }
    List_Data.AddItem(line);
  }
  rs.Close();
  // With no rows there is no line to select, so the method leaves before setting ListIndex.
  if (Line_IDs.empty()) {
    Msg_Show(1);
    return;
  }
  List_Data.ListIndex = 0;
  if (static_cast<int>(Line_IDs.size()) > Max_Lines - 1) Msg_Show(3);
}

// Index 0 is the ON button and ticks every line; the other clears every line. The 16-bit counter
// is enough because Make_List adds at most 3001 lines.
void CSV_Select_Form::CB_CKOnOFF_Click(int16_t Index) {
  for (int16_t i = 0; i < List_Data.ListCount(); ++i) List_Data.SetSelected(i, Index == 0);
}

// Rebuilds the shared selection from the ticks in list order, newest first, which is also the
// order of the records in the file. The flag comes back as -1 when at least one line is ticked,
// otherwise 0.
void CSV_Select_Form::物件ID_保存(int16_t& flag) {
  Select_BukkenIDs.clear();
  for (int16_t i = 0; i < List_Data.ListCount(); ++i)
    if (List_Data.Selected(i)) Select_BukkenIDs.push_back(Line_IDs[static_cast<std::size_t>(i)]);
  flag = Select_BukkenIDs.empty() ? 0 : -1;
}

// Works on Select_BukkenIDs, so 物件ID_保存 must run first. Lines are gathered in memory and written
// at the end; a query that fails on the way leaves the file unwritten, shows the error and returns
// false. Items left out do not count as failure: they are named in a message and the result is
// still true.
bool CSV_Select_Form::Output() {
  // The header and the value lines are made from the same column list, which keeps headings and
  // values in the same order.
  std::vector<std::string> lines = {CSV_Header_Line(sheet_ ? CSV_Sheet_List : CSV_Ita_List)};
  // Items left out of the file, each once: by its number and its id, since pieces of one block share a
  // number and a left-out piece must not stand for the written ones.
  std::vector<std::string> no_sizes, no_names;
  const auto item_name = [](double key, const std::string& nbr1, const std::string& nbr2) {
    return nbr1 + "-" + nbr2 + " (入力ID " + vb::CStr(key) + ")";
  };
  try {
    for (const double id : Select_BukkenIDs) {
      // An id of 0 is what Make_List stores for a Null id, and it ends the output here.
      if (id == 0) break;
      if (sheet_) {
        db::Recordset rs;
        rs.Open(NestDB_Con, Sheet_Query, {id});
        for (; !rs.Eof(); rs.MoveNext()) {
          const Row row = Read_Row(rs);
          lines.push_back(CSV_Value_Line(CSV_Sheet_List, [&row](const CSV_Col_Rec& r) {
            // Ten characters keep the date and drop the time: "2024-03-05 10:20:30" is written as
            // "2024/03/05".
            if (r.Col_Name == "日付") return vb::Left(Date_Form(Plain(At(row, r.Data_No))), 10);
            return Plain(At(row, r.Data_No));
          }));
        }
        continue;
      }
      // Item and size rows are paired by their 入力ＩＤ: an item missing from either is left out and named.
      std::map<double, Row> items, sizes;
      // Holds each item's key once, in the order of the query, and so sets the order of the lines
      // in the file.
      std::vector<double> order;
      db::Recordset rs;
      rs.Open(Data_Con, Item_Query, {id});
      for (; !rs.Eof(); rs.MoveNext()) {
        // An item the joins give twice is written once.
        if (items.emplace(rs[1].AsDouble(0), Read_Row(rs)).second) order.push_back(rs[1].AsDouble(0));
      }
      rs.Close();
      rs.Open(Data_Con, Size_Query, {id});
      // Assigning by key means that if the joins give an item several size rows, the last one read
      // is used; for items the first is kept.
      for (; !rs.Eof(); rs.MoveNext()) sizes[rs[1].AsDouble(0)] = Read_Row(rs);
      rs.Close();
      // An item whose row lacks a name of the lists or its area is missing from the item query; one
      // without its size or end row from the size query. A closing plate registered with its item has no
      // area of its own (its item's area counts it) and is no line of the file: it is not named either.
      const auto part_of_another = [](double key) {
        // A 関連No other than 0 marks a piece that belongs to another item; Null counts as 0.
        return Data_Con.Scalar("SELECT 関連No FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {key}).AsDouble(0) != 0;
      };
      // Looks for keys that have a size row but no item row. The opposite case, an item without a
      // size row, is caught in the loop below.
      for (const auto& [key, size] : sizes)
        if (!items.count(key) && !part_of_another(key))
          no_names.push_back(item_name(key, Plain(At(size, 2)), Plain(At(size, 3))));
      for (const double key : order) {
        const Row& item = items[key];
        const auto s = sizes.find(key);
        if (s == sizes.end()) {
          // The piece numbers normally come from ordinals 2 and 3 of the size row. That row is
          // absent here, so they are read directly from the item's own table.
          const auto text = [key](const char* column) {
            return Plain(Data_Con.Scalar(std::string("SELECT ") + column + " FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {key}));
          };
          no_sizes.push_back(item_name(key, text("単品番号1"), text("単品番号2")));
          continue;
        }
        const Row& size = s->second;
        // Col_Kind picks the row that Data_No indexes: 種類 the item row, サイズ the size row. Other
        // kinds give an empty field, so the later columns keep their place.
        lines.push_back(CSV_Value_Line(CSV_Ita_List, [&](const CSV_Col_Rec& r) -> std::string {
          // The item row holds just a flag for openings, so the number is counted from the
          // openings table. A Null flag stays empty and 0 is written without a query; any other
          // value, such as -1, leads to the count.
          if (r.Col_Kind == "種類" && r.Col_Name == "開口") {
            const db::Value& flag = At(item, r.Data_No);
            if (flag.IsNull()) return "";
            if (flag.AsDouble() == 0) return "0";
            return vb::CStr(Data_Con
                                .Scalar("SELECT Count(開口面) FROM Data_角_開口 WHERE 入力ＩＤ = ?", {key})
                                .AsDouble(0));
          }
          if (r.Col_Kind == "種類") return Plain(At(item, r.Data_No));
          // Ordinals from 12 on fall on the columns of z.*, so 12 is the first column of
          // Data_角_ｻｲｽﾞ. Adding a column before z.* in the query would shift them all.
          if (r.Col_Kind == "サイズ") return Plain(At(size, r.Data_No));
          return "";
        }));
      }
    }
    // Reached when all ids have been read. If every item was left out, the file holds the header
    // line alone.
    CSV_File_Write(sheet_ ? "CSVSheet.csv" : "CSVIta.csv", lines);
  } catch (const helmcam::Error& e) {
    vb::MsgBox(std::string("CSVファイルを出力できませんでした。\r") + e.what(), vb::vbOKOnly + vb::vbCritical,
               "CSV出力エラー");
    return false;
  }
  std::string told;
  // Adds one reason with its items beneath it, and a blank line between two reasons. An empty list
  // adds nothing, so no message appears when nothing was left out.
  const auto tell = [&told](const char* why, const std::vector<std::string>& names) {
    if (names.empty()) return;
    if (!told.empty()) told += "\r\r";
    told += why;
    for (const std::string& n : names) told += "\r" + n;
  };
  tell("次の項目はサイズ・接続口のデータがそろわないため出力しませんでした。", no_sizes);
  tell("次の項目は仕様の名称・㎡数のデータがそろわないため出力しませんでした。", no_names);
  if (!told.empty()) vb::MsgBox(told, vb::vbOKOnly, "CSV出力注意");
  return true;
}

void CSV_Select_Form::CB_Select_Click() {
  int16_t flag = 0;
  物件ID_保存(flag);
  if (flag == 0) {
    vb::MsgBox(sheet_ ? "シート選択を一つ以上して下さい。" : "物件選択を一つ以上して下さい。", vb::vbOKOnly, "選択エラー");
    return;
  }
  // Output has already reported its own failure, so nothing more is said when it returns false.
  // After a warning about items left out, this message still follows.
  if (Output()) vb::MsgBox("CSV出力終了しました。", vb::vbOKOnly, "確認");
}

void CSV_Select_Form::CB_Exit_Click() {
  // Only the sheet form uses the connection to Ruza.mdb; Data_Con is left open for the rest of the
  // program.
  if (sheet_) NestDB_OpenClose("Close");
  vb::Unload(*this);
}

// Closes the sheet connection, so the next sheet form that loads has to open it again.
void Reset_CSV_Select_State() { NestDB_Con.Close(); }

}  // namespace mrx6
