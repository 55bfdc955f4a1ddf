/*
 * Turns the current job's straight ducts into fixed-size binary records and a printed list with a
 * subtotal per group. TLine_Output drives the run: it sizes the global vectors, has
 * TLine_Data_Make convert and check each duct, replaces the data file and then prints. The ducts
 * pass through a work table so that one ORDER BY fixes the order for both the file and the list.
 * TLine_Recs and TLine_Calc run in parallel, one index for one duct, and only the first
 * TLine_Count entries count. The small code functions translate database ids into the codes that
 * the records, the grouping and the length sum use.
 */
#include "mrx6/handover/tline_output.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "mrx6/common/current_job.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/shell/job_header.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/record_bytes.h"
#include "platform/files/text_file.h"
#include "platform/process/printers.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// TLine_Output gives both vectors TLine_Slots entries before a run, and TLine_Data_Make writes
// into them by index without growing them. Called on its own after Reset_TLine_State it would
// write out of bounds.
std::vector<TLine_Rec> TLine_Recs;
std::vector<TLine_Calc_Rec> TLine_Calc;
int16_t TLine_Count = 0;
std::vector<vb::Picture> TLine_Pages;

namespace {

namespace fs = std::filesystem;

constexpr const char* Work_Table = "直管データ_転送";

// The job's standard-length straight ducts (形状名ID 1) with every row the record needs; an item that
// lacks one of them is no duct of the line.
constexpr const char* Straight_Query =
    "SELECT s.ﾃﾞｰﾀＩＤ, g.現場名, s.単品番号1, s.単品番号2, s.形状名ID, s.ﾀﾞｸﾄ材質ＩＤ, c.[1工法ID], c.[2工法ID], s.ﾊｾﾞＩＤ, "
    "s.板厚ＩＤ1, s.数量, z.W1, z.H1, z.L1, t.定尺板取り, m.ﾌﾟﾗｽﾞﾏ㎡数, t.ﾊｾﾞｼﾛ_S, t.ﾊｾﾞｼﾛ_W "
    "FROM Data_角_単体設定 AS s "
    "INNER JOIN Data_角_ｻｲｽﾞ AS z ON z.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Data_角_展開設定 AS t ON t.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Data_角_接続口 AS c ON c.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Data_角_㎡数 AS m ON m.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Data_ﾒｲﾝ_設定 AS h ON h.ﾃﾞｰﾀＩＤ = s.ﾃﾞｰﾀＩＤ "
    "INNER JOIN Spec_現場名 AS g ON g.物件名ID = h.物件名ID "
    "WHERE s.ﾃﾞｰﾀＩＤ = ? AND s.形状名ID = 1 ORDER BY s.入力ＩＤ";

// Indexed by the two joint codes less one. The table is symmetric, so swapping the ends of a duct
// leaves its class unchanged: codes 1 and 3 give class 5 either way round.
constexpr int16_t Class_Of[3][3] = {{1, 3, 5}, {3, 2, 6}, {5, 6, 4}};

constexpr const char* Thickness_Labels[] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t"};
constexpr const char* Seam_Labels[] = {"B.P", "ﾐﾂｲ"};
// In class order 1 to 6, so it must change together with Class_Of: codes 2 and 2 give class 2,
// shown as "F - F".
constexpr const char* Class_Labels[] = {"T - T", "F - F", "F - T", "M - M", "M - T", "M - F"};

// A4 portrait in character cells: 70 lines of 240 twips; a page takes rows up to line 66.
constexpr double Page_Width = 11906, Page_Height = 16838;
constexpr int32_t Last_Line = 66, First_Line_Next_Page = 3;

void Refuse(const std::string& why) {
  vb::MsgBox("直管ラインのデータを作成できません。\r" + why, vb::vbOKOnly + vb::vbExclamation, "直管ラインエラー");
}

std::string Item_Name(const std::string& nbr1, const std::string& nbr2) { return nbr1 + "-" + nbr2; }

// The value as the record's 16-bit field takes it (halves to the even neighbour); false when it does
// not fit.
bool Fits_Int16(double v) {
  if (!std::isfinite(v)) return false;
  // Rounds before comparing, because the rounded value is what gets stored: 32767.4 fits as 32767,
  // while 32767.5 becomes 32768 and is refused.
  const double r = std::nearbyint(v);
  return r >= -32768 && r <= 32767;
}

std::string Thickness_Label(int16_t id) {
  if (id >= 1 && id <= 5) return Thickness_Labels[id - 1];
  // Thicknesses beyond the line's five fixed ones show the master's own name.
  return Data_Con.Scalar("SELECT 板厚名 FROM Spec_板厚 WHERE 板厚ＩＤ = ?", {id}).AsString("");
}

std::string Seam_Label(int16_t seam) { return seam >= 1 && seam <= 2 ? Seam_Labels[seam - 1] : ""; }

std::string Class_Label(double c) {
  const int k = static_cast<int>(c);
  return k >= 1 && k <= 6 ? Class_Labels[k - 1] : "";
}

void New_Page() {
  vb::Picture& page = TLine_Pages.emplace_back();
  page.SetPictureSize(Page_Width, Page_Height);
  page.state.FontName = "MS 明朝";
  page.state.FontSize = 16;
}

// Before a line is printed: past the page's last line the list goes on at the top of a new page.
void Room_For(int32_t& y) {
  if (y <= Last_Line) return;
  New_Page();
  y = First_Line_Next_Page;
}

std::string Subtotal(double length, double area) {
  return "( " + vb::Format(length, "#,###.00 ｍ") + " : " + vb::Format(area, "#,###.00 ㎡") + " )";
}

}  // namespace

int16_t TLine_Method_Code(double method_id) {
  if (method_id == 1) return 1;
  if (method_id == 2) return 2;
  if (method_id == 14) return 3;
  return 0;
}

// Codes outside 1 to 3 give class 0, which also keeps the table index in range. TLine_Data_Make
// replaces unknown codes with 1 before it asks, so its rows carry classes 1 to 6.
int16_t TLine_Method_Class(int16_t s, int16_t e) {
  if (s < 1 || s > 3 || e < 1 || e > 3) return 0;
  return Class_Of[s - 1][e - 1];
}

// The codes are no plain copy of the setting: 1 and 4 change places, while 2 and 3 stay.
int16_t TLine_Itatori_Code(double itatori) {
  if (itatori == 1) return 4;
  if (itatori == 2) return 2;
  if (itatori == 3) return 3;
  if (itatori == 4) return 1;
  return 0;
}

int16_t TLine_Material_Code(double id) {
  constexpr int16_t codes[] = {0, 1, 3, 2, 4, 4, 6, 5, 2, 7};  // by ﾀﾞｸﾄ材質ＩＤ 0-9
  // The whole-number test keeps an id such as 1.5 from being truncated to a valid index. Several
  // ids share a code: 3 and 8 both give 2, 4 and 5 both give 4.
  if (id >= 1 && id <= 9 && id == std::floor(id)) return codes[static_cast<int>(id)];
  return 0;
}

// Takes the line's code, not the 定尺板取り setting. Setting 4 becomes code 1 and so factor 4; setting
// 1 becomes code 4 and so factor 1.
int16_t TLine_Plate_Factor(int16_t code) {
  constexpr int16_t factors[] = {0, 4, 2, 2, 1};
  return code >= 1 && code <= 4 ? factors[code] : 0;
}

std::string TLine_Record_Bytes(const TLine_Rec& r) {
  vb::RecordWriter w;
  // The field order is the file layout: two 40-byte texts, ten 16-bit numbers (20 bytes) and 156
  // bytes of fill make 256. A new field has to come out of the fill.
  w.Text(r.site, 40).Text(r.item, 40);
  for (int16_t v : {r.W, r.H, r.L, r.thickness, r.method_s, r.method_e, r.seam, r.itatori, r.quantity, r.material})
    w.Int16(v);
  w.Fill(156);
  return std::move(w).Take();
}

// Works in two passes: the first checks each duct, converts its ids to codes and inserts it into
// the work table; the second reads the table back sorted into the global vectors. A refusal
// returns before the commit and before the second pass, so TLine_Count is not touched.
bool TLine_Data_Make() {
  db::Recordset q;
  q.Open(Data_Con, Straight_Query, {Bukken_ID});
  db::Transaction tr(Data_Con);
  Delete_Rows(0, Work_Table, std::string(Work_Table) + ".現場名");
  int32_t rows = 0;
  for (; !q.Eof(); q.MoveNext()) {
    const std::string nbr1 = q["単品番号1"].AsString(""), nbr2 = vb::CStr(q["単品番号2"].AsDouble(0));
    const std::string item = Item_Name(nbr1, nbr2);
    // Counted before the insert, so the second pass cannot run past the TLine_Slots entries of the
    // vectors.
    if (++rows > TLine_Slots) {
      Refuse("直管ラインに送れる定尺は1,001本までです。1,002本目: " + item);
      return false;
    }
    struct Sized {
      const char* column;
      const char* label;
    };
    for (const Sized& f : {Sized{"W1", "W"}, Sized{"H1", "H"}, Sized{"L1", "L"}, Sized{"板厚ＩＤ1", "板厚"},
                           Sized{"数量", "数量"}}) {
      // A null counts as 0 and passes the check, so it reaches the record as 0.
      const double v = q[f.column].AsDouble(0);
      if (!Fits_Int16(v)) {
        Refuse(item + " の" + f.label + " " + vb::CStr(v) + " は直管ラインの範囲(-32,768～32,767)を超えています。");
        return false;
      }
    }
    int16_t s = TLine_Method_Code(q["1工法ID"].AsDouble(0));
    int16_t e = TLine_Method_Code(q["2工法ID"].AsDouble(0));
    if (s == 0 || e == 0) {
      // Shown once per duct even when both ends are unknown; only the unknown end is then
      // replaced.
      vb::MsgBox("工法に共板・ＦＧ・メッツ以外が入っています。共板に変換されます。", vb::vbOKOnly, "工法エラー");
      if (s == 0) s = 1;
      if (e == 0) e = 1;
    }
    double seam = q["ﾊｾﾞＩＤ"].AsDouble(0);
    if (seam != 1 && seam != 2) {
      vb::MsgBox("ハゼにBP・三井以外が入っています。BPに変換されます。", vb::vbOKOnly, "ハゼエラー");
      seam = 1;
    }
    const int16_t itatori = TLine_Itatori_Code(q["定尺板取り"].AsDouble(0));
    if (itatori == 0) {
      // Without a plate-taking the shearing length cannot count the seams of the plates.
      vb::MsgBox(item + " の定尺板取りが1～4以外です。シャーリング長さに板取り分を含めません。", vb::vbOKOnly,
                 "板取りエラー");
    }
    const int16_t material = TLine_Material_Code(q["ﾀﾞｸﾄ材質ＩＤ"].AsDouble(0));
    // The sizes go in as read, not yet rounded. An unknown plate-taking or material is stored as
    // null and comes back as 0 in the second pass; for the material no message is shown.
    Data_Con.Execute(
        "INSERT INTO 直管データ_転送 (現場名, 単品番号1, 単品番号2, W, H, L, 板厚, 工法_S, 工法_E, 工法_分類, ハゼ種類, "
        "板取り, 数量, 材質, ㎡数, ハゼS, ハゼW) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {q["現場名"].AsString(""), nbr1, nbr2, q["W1"].AsDouble(0), q["H1"].AsDouble(0), q["L1"].AsDouble(0),
         q["板厚ＩＤ1"].AsDouble(0), s, e, TLine_Method_Class(s, e), seam,
         itatori == 0 ? db::Value() : db::Value(itatori), q["数量"].AsDouble(0),
         material == 0 ? db::Value() : db::Value(material), q["ﾌﾟﾗｽﾞﾏ㎡数"].AsDouble(0), q["ﾊｾﾞｼﾛ_S"].AsDouble(0),
         q["ﾊｾﾞｼﾛ_W"].AsDouble(0)});
  }
  q.Close();
  tr.Commit();

  db::Recordset t;
  // The first three sort columns are the ones TLine_List_Print groups by. It opens a new group
  // whenever one of them changes, so another order would split a group under repeated headings.
  t.Open(Data_Con, "SELECT * FROM 直管データ_転送 ORDER BY 板厚, ハゼ種類, 工法_分類, 単品番号2");
  TLine_Count = 0;
  for (; !t.Eof(); t.MoveNext()) {
    TLine_Rec& r = TLine_Recs[static_cast<std::size_t>(TLine_Count)];
    r.site = t["現場名"].AsString("");
    r.item = Item_Name(t["単品番号1"].AsString(""), t["単品番号2"].AsString(""));
    // Rounds to the even neighbour as Fits_Int16 does, so a value that passed the check fits here
    // too: 400.5 becomes 400.
    const auto whole = [&t](const char* column) { return vb::CInt(t[column].AsDouble(0)); };
    r.W = whole("W"), r.H = whole("H"), r.L = whole("L"), r.thickness = whole("板厚");
    r.method_s = whole("工法_S"), r.method_e = whole("工法_E"), r.seam = whole("ハゼ種類");
    r.itatori = whole("板取り"), r.quantity = whole("数量"), r.material = whole("材質");
    TLine_Calc_Rec& c = TLine_Calc[static_cast<std::size_t>(TLine_Count)];
    c.haze_s = t["ハゼS"].AsDouble(0), c.haze_w = t["ハゼW"].AsDouble(0), c.area = t["㎡数"].AsDouble(0);
    c.method_class = t["工法_分類"].AsDouble(0);
    ++TLine_Count;
  }
  t.Close();
  return true;
}

void TLine_PrintAt(int32_t x, int32_t y, const std::string& text) {
  // The current page is the last in the vector, so New_Page must have run first. It is fetched
  // anew on each call because adding a page can move the earlier ones in memory.
  vb::Picture& page = TLine_Pages.back();
  page.SetScaleMode(4);
  page.CurrentX = x;
  page.CurrentY = y;
  page.Print(text);
}

// Needs at least one record, since the heading takes the site name from the first; TLine_Output
// returns earlier when there is none.
void TLine_List_Print() {
  TLine_Pages.clear();
  New_Page();
  TLine_PrintAt(3, 3, "－＜　シャーリング　リスト　＞－　　");
  TLine_PrintAt(5, 5, "( " + vb::Trim(TLine_Recs[0].site) + " )" + vb::Space(5) + " :   " +
                          vb::Replace(Date_Today(), "-", "/"));
  TLine_PrintAt(7, 7, "  部品番号");
  TLine_PrintAt(28, 7, "A");
  TLine_PrintAt(33, 7, "×");
  TLine_PrintAt(38, 7, "B");
  TLine_PrintAt(49, 7, "長さ");
  TLine_PrintAt(60, 7, "Pno");
  TLine_PrintAt(70, 7, "数量");

  int32_t y = 9;
  // No stored duct has seam 0, so the first one always differs from these start values and opens a
  // heading.
  int16_t thickness = 0, seam = 0;
  double method_class = 0, length = 0, area = 0;
  for (int16_t i = 0; i < TLine_Count; ++i) {
    const TLine_Rec& r = TLine_Recs[static_cast<std::size_t>(i)];
    const TLine_Calc_Rec& c = TLine_Calc[static_cast<std::size_t>(i)];
    if (r.thickness != thickness || r.seam != seam || c.method_class != method_class) {
      // No length has been added before the first group, so no subtotal is printed ahead of the
      // first heading.
      if (length > 0) {
        y += 1;
        Room_For(y);
        TLine_PrintAt(5, y, Subtotal(length, area));
        y += 2;
        length = area = 0;
      }
      thickness = r.thickness, seam = r.seam, method_class = c.method_class;
      Room_For(y);
      TLine_PrintAt(5, y, "[  " + Thickness_Label(thickness) + "  :  " + Seam_Label(seam) + "  :  " +
                              Class_Label(method_class) + "  ]");
      y += 2;
    }
    const double f = TLine_Plate_Factor(r.itatori);
    // Metres of one duct, times the quantity: twice W plus H, then both seam allowances once per
    // plate factor. W 600, H 400, allowances 10 and 20, factor 4 and quantity 2 give (2.0 + 0.04 +
    // 0.08) × 2 = 4.24. L plays no part.
    length += ((r.W / 1000.0 + r.H / 1000.0) * 2 + (c.haze_s / 1000) * f + f * (c.haze_w / 1000)) * r.quantity;
    area += r.quantity * c.area;
    Room_For(y);
    TLine_PrintAt(7, y, vb::Trim(r.item));
    TLine_PrintAt(27, y, std::to_string(r.W));
    TLine_PrintAt(32, y, " × ");
    TLine_PrintAt(37, y, std::to_string(r.H));
    TLine_PrintAt(47, y, " ( " + std::to_string(r.L) + " ) " + vb::Space(5) + std::to_string(r.itatori) + vb::Space(5));
    TLine_PrintAt(67, y, " × ");
    TLine_PrintAt(72, y, std::to_string(r.quantity));
    y += 1;
  }
  // The loop prints a subtotal only when the next group begins, so the last group gets its own
  // here.
  y += 1;
  Room_For(y);
  TLine_PrintAt(5, y, Subtotal(length, area));

  std::vector<const vb::Picture*> pages;
  pages.reserve(TLine_Pages.size());
  // These pointers refer into TLine_Pages, so no page may be added between here and the printing.
  for (const vb::Picture& p : TLine_Pages) pages.push_back(&p);
  vb::PrintPages(pages, "シャーリングリスト");
}

void TLine_Output() {
  TLine_Recs.assign(TLine_Slots, TLine_Rec{});
  TLine_Calc.assign(TLine_Slots, TLine_Calc_Rec{});
  TLine_Count = 0;
  const fs::path file = vb::HomeFolder() / "直管.dat";
  try {
    // Every duct is checked before the old file goes; the new one is written beside it, flushed and
    // swapped in, so a kill or a full disk leaves the old file whole.
    if (!TLine_Data_Make()) return;
    std::string bytes;
    for (int16_t i = 0; i < TLine_Count; ++i) bytes += TLine_Record_Bytes(TLine_Recs[static_cast<std::size_t>(i)]);
    // Written before the count is looked at, so a job without ducts replaces the file with an
    // empty one and stale ducts do not stay behind.
    vb::Write_File_Whole(file, bytes);
  } catch (const helmcam::Error& e) {
    Refuse(Msg_Error_Text(e));
    return;
  }
  if (TLine_Count == 0) {
    vb::MsgBox("定尺のデータがありません。", vb::vbOKOnly, "確認");
    return;
  }
  vb::MsgBox("直管ラインのデータを作成しました。", vb::vbOKOnly, "確認");
  // Printing has its own try block because the file is already in place: a printer error is only
  // reported and does not undo the data.
  try {
    TLine_List_Print();
  } catch (const helmcam::Error& e) {
    vb::MsgBox(e.what(), vb::vbOKOnly, "印刷");
  }
}

void Reset_TLine_State() {
  TLine_Recs.clear();
  TLine_Calc.clear();
  TLine_Count = 0;
  TLine_Pages.clear();
}

}  // namespace mrx6
