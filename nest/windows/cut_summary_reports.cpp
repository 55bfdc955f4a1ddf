/*
 * Sums cut sheets from D_NCData, lays the results out as paged reports in millimetres, and
 * previews or prints them. A report method opens its recordset, fills a T_BandedReport, and asks
 * Band for vertical space before placing texts; that request is where page breaks happen. Deliver
 * then adds page numbers through Finish and hands the pages to ShowReportPreview or the printer.
 * DrawReportPage renders for both the built-in preview and the printer, so the two share one
 * layout. The chosen date range limits the two summaries and the delete button through
 * BuildDateCondition, which also saves it in D_Condition.
 */
#include "nest/windows/cut_summary_reports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "nest/shell/layout_file.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/window_actions.h"
#include "platform/forms/runtime.h"
#include "platform/process/printers.h"
#include "platform/text/vb_string.h"

namespace nest {

namespace {

// Form positions are in twips, and 15 twips make one pixel at 96 dpi, so 8 pixels become 120.
double SummaryPx(double pixels) { return pixels * 15; }
// 1440 twips per inch divided by 25.4 mm per inch, about 56.69. Report coordinates stay in
// millimetres until ReportPictures sizes its pictures.
constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr const char* kReportFont = "ＭＳ ゴシック";
constexpr vb::Color kSummaryButtonShadow = static_cast<vb::Color>(0x80000010u);
constexpr double kRow = 6;

// Words of the window's texts.
constexpr int32_t kWordNoData = 124;
constexpr int32_t kWordSure = 141;
constexpr int32_t kWordNothingToPrint = 151;
constexpr int32_t kWordAll = 161;
constexpr int32_t kWordDeleteSource = 162;
constexpr int32_t kWordSourceDeleted = 163;
constexpr int32_t kWordStartDate = 166;
constexpr int32_t kWordEndDate = 167;
constexpr int32_t kWordDisabled = 168;
constexpr int32_t kConfirmEmptyReport = 6;

// The dialog keeps a pointer to the report rather than a copy. The modal Show holds this function,
// and with it the caller's report, until the dialog closes.
void DefaultPreview(const T_BandedReport& report) {
  Tfrm集計表プレビュー preview;
  vb::Load(preview);
  preview.ShowReport(report);
  preview.Show(vb::vbModal);
}

std::string PrintedDate() { return RuzaToday(); }

// The title lines every summary starts with: its name, the date condition and the output date.
void SummaryTitle(T_BandedReport& r, const std::string& title, const std::string& start, const std::string& end) {
  // On an empty report this request opens the first page, so the title can be drawn before
  // anything else exists.
  const double y = r.Band(18);
  r.Text(10, y, 190, title, 2, 16, true);
  r.Text(10, y + 10, 20, "条件日付");
  r.Text(32, y + 10, 24, start);
  r.Text(58, y + 10, 4, "~");
  r.Text(64, y + 10, 24, end);
  r.Text(150, y + 10, 15, "出力日");
  r.Text(166, y + 10, 24, PrintedDate());
}

// A totals line: the caption and the two sums under the area columns.
void SumLine(T_BandedReport& r, const char* caption, double x_caption, double sheet, double parts) {
  // Asks for 8 mm in one piece, so a page break moves the rule and the sums together. The text
  // sits 1 mm below the rule.
  const double y = r.Band(kRow + 2);
  r.Rule(y);
  r.Text(x_caption, y + 1, 30, caption);
  r.Text(110, y + 1, 40, ReportNumber(sheet), 1);
  r.Text(160, y + 1, 40, ReportNumber(parts), 1);
}

}  // namespace

// Deliver previews through this replaceable function, and Reset_Cut_Summary_Reports_State puts the
// default back. It must not be left empty, since calling an empty std::function throws.
std::function<void(const T_BandedReport&)> ShowReportPreview = DefaultPreview;

// Two decimals without thousands separators: 0.5 gives "0.50" and 1234.5 gives "1234.50". The
// minimum width of 4 adds no padding to ordinary values, as "0.00" already fills it; columns line
// up through right alignment instead.
std::string ReportNumber(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%4.2f", value);
  return buf;
}

// Opens a page and draws its headers. The callbacks themselves call Band, so in_header_ is set
// around them to keep a header from starting another page and recursing.
void T_BandedReport::NewPage() {
  Pages.emplace_back();
  y_ = kMargin;
  if (in_header_) return;
  in_header_ = true;
  if (PageHeader) PageHeader(*this);
  // Repeats the heading of a group that runs over the page end. While BeginGroup is drawing that
  // heading it is skipped, or the new page would show it twice.
  if (GroupHeader && !starting_group_) GroupHeader(*this);
  in_header_ = false;
}

// Draws the heading of a new group. The values the callback prints must be updated before this
// call, since the callback reads them as it runs.
void T_BandedReport::BeginGroup() {
  if (!GroupHeader) return;
  starting_group_ = true;
  GroupHeader(*this);
  starting_group_ = false;
}

// Reserves a strip of the given height and returns its top edge. The strip is not split: if it
// does not fit above the footer area, it goes to a new page below that page's headers. A strip
// taller than a page still gets just one break and runs past the bottom.
double T_BandedReport::Band(double height) {
  const double bottom = kPaperHeight - kMargin - kFooterHeight;
  if (Pages.empty() || (y_ + height > bottom && !in_header_)) NewPage();
  // Read after the possible NewPage, which resets y_ and lets the headers advance it.
  const double top = y_;
  y_ += height;
  return top;
}

// Writes to the newest page, so a Band call must have opened one. It leaves y_ alone, which lets
// several texts share a strip. Align 1 means right, 2 centred, and other values left.
void T_BandedReport::Text(double x, double y, double width, std::string text, int16_t align, double size, bool bold) {
  ReportItem item;
  item.kind = ReportItem::Text;
  item.x = x;
  item.y = y;
  item.width = width;
  item.text = std::move(text);
  item.align = align;
  item.size = size;
  item.bold = bold;
  Pages.back().items.push_back(std::move(item));
}

void T_BandedReport::Rule(double y) {
  ReportItem item;
  item.kind = ReportItem::Rule;
  item.x = kMargin;
  item.y = y;
  item.width = kPaperWidth - 2 * kMargin;
  Pages.back().items.push_back(item);
}

// Runs last, because "2 / 5" needs the final page count. A report without content gets one page
// first. Each call appends another footer to the pages, so call it once per report.
void T_BandedReport::Finish() {
  if (Pages.empty()) NewPage();
  const std::size_t total = Pages.size();
  for (std::size_t i = 0; i < total; ++i) {
    ReportItem item;
    item.x = kMargin;
    item.y = kPaperHeight - kMargin - 5;
    item.width = kPaperWidth - 2 * kMargin;
    item.text = std::to_string(i + 1) + " / " + std::to_string(total);
    item.align = 2;
    Pages[i].items.push_back(std::move(item));
  }
}

// Gives a page's text as lines from top to bottom, with the items of a line joined by spaces from
// left to right. An invalid page index throws, through at().
std::vector<std::string> T_BandedReport::PageLines(std::size_t page) const {
  std::map<long, std::vector<const ReportItem*>> rows;
  for (const ReportItem& item : Pages.at(page).items) {
    // The key is the height in tenths of a millimetre, so tiny differences do not split a line:
    // 12.31 and 12.34 both become 123. The map's key order then puts the lines from top to bottom.
    if (item.kind == ReportItem::Text && !item.text.empty()) rows[std::lround(item.y * 10)].push_back(&item);
  }
  std::vector<std::string> out;
  for (auto& [y, items] : rows) {
    std::stable_sort(items.begin(), items.end(), [](const ReportItem* a, const ReportItem* b) { return a->x < b->x; });
    std::string line;
    for (const ReportItem* item : items) line += (line.empty() ? "" : " ") + item->text;
    out.push_back(line);
  }
  return out;
}

// Sets the picture's scale to the paper size, so item coordinates in millimetres apply to a
// picture of any size, be it the preview box or a printed page.
void DrawReportPage(const ReportPage& page, vb::Picture& pic) {
  pic.Scale(0, 0, T_BandedReport::kPaperWidth, T_BandedReport::kPaperHeight);
  pic.state.FontName = kReportFont;
  for (const ReportItem& item : page.items) {
    if (item.kind == ReportItem::Rule) {
      pic.Line(item.x, item.y, item.x + item.width, item.y, vb::vbBlack);
      continue;
    }
    // Must come before TextWidth, because the measured width depends on the font size.
    pic.state.FontSize = item.size;
    const double w = pic.TextWidth(item.text);
    double x = item.x;
    // For a box at x 110 with width 40 and a text 12 wide, right alignment starts at 138 and
    // centring at 124.
    if (item.align == 1) x = item.x + item.width - w;
    if (item.align == 2) x = item.x + (item.width - w) / 2;
    pic.CurrentX = x;
    pic.CurrentY = item.y;
    pic.Print(item.text, true);
  }
}

// Draws each page on its own full-size picture. The caller owns the pictures and must keep them
// for as long as it uses pointers to them.
std::vector<std::unique_ptr<vb::Picture>> ReportPictures(const T_BandedReport& report) {
  std::vector<std::unique_ptr<vb::Picture>> out;
  for (const ReportPage& page : report.Pages) {
    auto pic = std::make_unique<vb::Picture>();
    pic->SetPictureSize(T_BandedReport::kPaperWidth * kTwipsPerMm, T_BandedReport::kPaperHeight * kTwipsPerMm);
    DrawReportPage(page, *pic);
    out.push_back(std::move(pic));
  }
  return out;
}

// Lays out the form and wires its events. Menu entries and tool buttons run the same Action
// objects, so a change to an action reaches both. The date boxes react to clicks on their frames,
// which switch the picker inside on or off.
Tfrm集計表::Tfrm集計表() {
  Caption = "集計表";
  // The menu bar takes the top 26 pixels of the inner area; the pages and the buttons stand under it.
  constexpr double menu_bar = 26;
  Width = SummaryPx(704 + 16);
  Height = SummaryPx(532 + 39);
  ScaleWidth = SummaryPx(704);
  ScaleHeight = SummaryPx(532);
  Menu_ファイル.Caption = "ファイル(&Z)";
  Menu_印刷プレビュー.Caption = "印刷プレビュー(&Z)";
  Menu_印刷.Caption = "印刷　　　　　　　(&X)";
  Menu_終了.Caption = "終了　　　　　　　(&Y)";
  Menu_ヘルプ.Caption = "ヘルプ(&Y)";
  Menu_ヘルプ_ヘルプ.Caption = "ヘルプ(&Z)";
  Menu_印刷プレビュー.Action = &Action_PreView;
  Menu_印刷.Action = &Action_Print;
  Menu_終了.Action = &Action_Exit;
  Menu_ヘルプ_ヘルプ.Action = &Action_Help;
  Panel_ToolBar.BorderStyle = 0;
  Panel_ToolBar.Move(SummaryPx(620), SummaryPx(menu_bar + 8), SummaryPx(80), SummaryPx(140));
  ToolButton_印刷.Caption = "印刷";
  ToolButton_印刷.Move(0, 0, SummaryPx(76), SummaryPx(40));
  ToolButton_印刷プレビュー.Caption = "印刷プレビュー";
  ToolButton_印刷プレビュー.Move(0, SummaryPx(44), SummaryPx(76), SummaryPx(40));
  ToolButton_終了.Caption = "終了";
  ToolButton_終了.Move(0, SummaryPx(88), SummaryPx(76), SummaryPx(40));
  PageControl1.Move(SummaryPx(8), SummaryPx(menu_bar + 8), SummaryPx(600), SummaryPx(500 - menu_bar));
  TabSheet_切断.Caption = "切断";
  PageControl1.PageIndex = 0;
  GroupBox_開始日.Caption = "開始日";
  GroupBox_開始日.Move(SummaryPx(12), SummaryPx(12), SummaryPx(160), SummaryPx(56));
  DateTimePicker_SDate.Move(SummaryPx(10), SummaryPx(22), SummaryPx(140), SummaryPx(22));
  GroupBox_終了日.Caption = "終了日";
  GroupBox_終了日.Move(SummaryPx(184), SummaryPx(12), SummaryPx(160), SummaryPx(56));
  DateTimePicker_EDate.Move(SummaryPx(10), SummaryPx(22), SummaryPx(140), SummaryPx(22));
  GroupBox_切断集計表.Caption = "切断集計表";
  GroupBox_切断集計表.Move(SummaryPx(12), SummaryPx(80), SummaryPx(332), SummaryPx(90));
  CheckBox_現場別.Caption = "現場別";
  CheckBox_現場別.Value = vb::vbChecked;
  CheckBox_現場別.Move(SummaryPx(12), SummaryPx(24), SummaryPx(120), SummaryPx(20));
  CheckBox_材料別.Caption = "材料別";
  CheckBox_材料別.Value = vb::vbChecked;
  CheckBox_材料別.Move(SummaryPx(12), SummaryPx(50), SummaryPx(120), SummaryPx(20));
  CheckBox_切断強制完了.Caption = "切断強制完了";
  // Checked but hidden, so RunReports forces completion by default without the user seeing the
  // option.
  CheckBox_切断強制完了.Value = vb::vbChecked;
  CheckBox_切断強制完了.Visible = false;
  CheckBox_切断強制完了.Move(SummaryPx(160), SummaryPx(24), SummaryPx(120), SummaryPx(20));
  GroupBox_切断集計元データの管理.Caption = "切断集計元データの管理";
  GroupBox_切断集計元データの管理.Move(SummaryPx(12), SummaryPx(184), SummaryPx(332), SummaryPx(70));
  Button_切断集計元データの削除.Caption = "切断集計元データの削除";
  Button_切断集計元データの削除.Move(SummaryPx(12), SummaryPx(24), SummaryPx(200), SummaryPx(30));

  AttachLoggedAction(Action_PreView, "印刷プレビュー", [this] { Action_PreViewExecute(); });
  AttachLoggedAction(Action_Print, "印刷", [this] { Action_PrintExecute(); });
  // Exit hides the form and does not unload it; the cleanup in FormDestroy belongs to Unload.
  AttachLoggedAction(Action_Exit, "終了", [this] { Hide(); });
  Action_Help.Caption = "ヘルプ";
  Action_Help.Execute = [] {};
  ToolButton_印刷.Click = [this] { Action_Print.Run(); };
  ToolButton_印刷プレビュー.Click = [this] { Action_PreView.Run(); };
  ToolButton_終了.Click = [this] { Action_Exit.Run(); };
  Button_切断集計元データの削除.Click = [this] { Button_切断集計元データの削除Click(); };
  GroupBox_開始日.Click = [this] { GroupBox_開始日Click(); };
  GroupBox_終了日.Click = [this] { GroupBox_終了日Click(); };
  Load = [this] { FormCreate(); };
  Unload = [this](int16_t&) { FormDestroy(); };
  CanResize = [this](double& width, double& height, bool& resize) { FormCanResize(width, height, resize); };
}

// Prepares the form on load. Both pickers get their date before the toggles, so a limit switched
// on later already holds a usable day.
void Tfrm集計表::FormCreate() {
  TranslateForm(*this);
  Action_Help.Enabled = HelpAvailable;
  DateTimePicker_SDate.Date = RuzaToday();
  DateTimePicker_EDate.Date = RuzaToday();
  // These calls flip whatever state the pickers are in: starting from enabled, they leave both
  // limits off and set the matching colours and tooltips.
  GroupBox_開始日Click();
  GroupBox_終了日Click();
  if (NestDataBase) ConditionTable = NestDataBase->OpenTable("D_Condition");
  LoadDockState(*this);
}

void Tfrm集計表::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  if (ConditionTable != nullptr) ConditionTable->Close();
  // StoreDateCondition and OpenSummary test for null, so clearing the pointer keeps them from
  // using the closed table.
  ConditionTable = nullptr;
  SaveDockState(*this);
}

// Refuses a size below 720 by 570 pixels, that is 10800 by 8550 twips, and otherwise leaves resize
// as it came in.
void Tfrm集計表::FormCanResize(double& width, double& height, bool& resize) const {
  if (width < SummaryPx(720) || height < SummaryPx(570)) resize = false;
}

// The picker's Enabled flag is the only record of whether a limit applies; BuildDateCondition
// reads it. Colours and tooltip just follow it.
void Tfrm集計表::ToggleDateBox(vb::Frame& box, vb::DateTimePicker& picker, int32_t word) {
  picker.Enabled = !picker.Enabled;
  if (!picker.Enabled) {
    box.BackColor = kSummaryButtonShadow;
    box.ForeColor = kSummaryButtonShadow;
    box.ToolTipText = GetWord(word) + GetWord(kWordDisabled);
  } else {
    box.BackColor = vb::vbWhite;
    box.ForeColor = vb::vbWindowText;
    box.ToolTipText = GetWord(word);
  }
}

void Tfrm集計表::GroupBox_開始日Click() { ToggleDateBox(GroupBox_開始日, DateTimePicker_SDate, kWordStartDate); }
void Tfrm集計表::GroupBox_終了日Click() { ToggleDateBox(GroupBox_終了日, DateTimePicker_EDate, kWordEndDate); }

void Tfrm集計表::Action_PreViewExecute() { RunReports(true); }
void Tfrm集計表::Action_PrintExecute() { RunReports(false); }

// Runs the ticked reports one after the other, site before material. With neither ticked it warns
// and leaves before any data is changed.
void Tfrm集計表::RunReports(bool preview) {
  const bool site = CheckBox_現場別.Value == vb::vbChecked;
  const bool material = CheckBox_材料別.Value == vb::vbChecked;
  if (!site && !material) {
    WarningWordsBox(kWordNothingToPrint, 0, 0, 0, "");
    return;
  }
  // Must precede the reports, as their query takes only rows with CutFg other than 0.
  if (CheckBox_切断強制完了.Value == vb::vbChecked) ForceCutCompletion();
  if (site) PrintSiteReport(preview);
  if (material) PrintMaterialReport(preview);
}

// Builds the SQL for the enabled limits and returns the dates as text, empty for a disabled limit.
// The condition starts with AND, so it must follow an existing WHERE clause. With only the end
// enabled it is " AND 切断終了時間 <= ?" with one parameter; with both disabled it is empty and
// restricts nothing. Calling it also overwrites the stored range.
std::string Tfrm集計表::BuildDateCondition(std::string& start, std::string& end, std::vector<db::Value>& params) {
  start = DateTimePicker_SDate.Enabled ? DateTimePicker_SDate.Date.get() : std::string();
  end = DateTimePicker_EDate.Enabled ? DateTimePicker_EDate.Date.get() : std::string();
  std::string condition;
  if (!start.empty()) {
    condition += " AND 切断終了時間 >= ?";
    // Parameters are matched to the question marks by position, so each is added together with its
    // own piece of SQL.
    params.emplace_back(StoredDay(start));
  }
  if (!end.empty()) {
    condition += " AND 切断終了時間 <= ?";
    params.emplace_back(StoredDay(end));
  }
  StoreDateCondition(start, end);
  return condition;
}

// Keeps the latest range in the first row of the table, adding a row only when there is none. A
// disabled limit is stored as an empty text. Without an open table nothing is saved.
void Tfrm集計表::StoreDateCondition(const std::string& start, const std::string& end) {
  if (ConditionTable == nullptr) return;
  ConditionTable->MoveFirst();
  if (ConditionTable->Eof()) ConditionTable->AddNew();
  (*ConditionTable)["開始日"] = start;
  (*ConditionTable)["終了日"] = end;
  ConditionTable->Update();
}

// Drops the two date texts; OpenSummary reads them back from the row that BuildDateCondition has
// just written.
std::string Tfrm集計表::GetDateCondition(std::vector<db::Value>& params) {
  std::string start, end;
  return BuildDateCondition(start, end, params);
}

// Changes stored data, for all dates and not only the chosen range. The end time becomes the first
// ten characters of CreateDate. Rows already marked are left as they are, so repeating the call
// affects only sheets added since.
void Tfrm集計表::ForceCutCompletion() {
  // A sheet not yet marked cut counts as cut on the day it was made.
  NestDataBase->ExecSQL("UPDATE D_NCData SET CutFg = -1, 切断終了時間 = substr(CreateDate, 1, 10) WHERE CutFg = 0");
}

// Completes the report and sends it to the preview or the printer. As it calls Finish, a report
// may pass through here once.
void Tfrm集計表::Deliver(T_BandedReport& report, bool preview, const std::string& printer) {
  report.Finish();
  if (preview) {
    ShowReportPreview(report);
    return;
  }
  // Owns the pictures until PrintPages returns; the pages vector below only points into it.
  const std::vector<std::unique_ptr<vb::Picture>> pictures = ReportPictures(report);
  std::vector<const vb::Picture*> pages;
  pages.reserve(pictures.size());
  for (const auto& p : pictures) pages.push_back(p.get());
  vb::PrintPages(pages, report.Title, printer);
}

// Joins select, the common filter, the date condition and grouping, in that order, so grouping
// must begin with a space and carry the GROUP BY and ORDER BY. On success the recordset is open on
// its first row and the caller must close it. When no row matches, it is closed here, the result
// is null, and start and end stay untouched.
DataSet* Tfrm集計表::OpenSummary(const std::string& select, const std::string& grouping, std::string& start,
                                 std::string& end) {
  std::vector<db::Value> params;
  const std::string condition = GetDateCondition(params);
  DataSet* q = NestDataBase->GetQuery(select + " FROM D_NCData WHERE CutFg <> 0 AND DeleteFg = 0" + condition + grouping);
  q->Open(params);
  // Works as the test for no data because both callers group: a grouped query without matching
  // rows returns none, whereas a bare SUM would return one row.
  if (q->Eof()) {
    q->Close();
    if (IsConfirmAction(kConfirmEmptyReport)) WarningWordsBox(kWordNoData, 0, 0, 0, "");
    return nullptr;
  }
  start = ConditionTable ? (*ConditionTable)["開始日"].AsString("") : std::string();
  end = ConditionTable ? (*ConditionTable)["終了日"].AsString("") : std::string();
  return q;
}

// Lists material and thickness sums under each site, with a subtotal per site and a grand total.
// It relies on the query's order by site: for rows A, A, B it prints heading A, two rows, a
// subtotal, heading B, one row, a subtotal and the total.
void Tfrm集計表::PrintSiteReport(bool preview) {
  std::string start, end;
  DataSet* q = OpenSummary(
      "SELECT 現場名, MaterialName, ThicknessName, SUM(WarkArea) AS WarkAreaの合計, SUM(PartsCutArea) AS "
      "PartsCutAreaの合計",
      " GROUP BY 現場名, MaterialName, ThicknessName, MaterialIndex ORDER BY 現場名, MaterialIndex, ThicknessName", start,
      end);
  if (q == nullptr) return;
  T_BandedReport report("現場別　材料表");
  // Drawn before GroupHeader is set, so the first page starts with the title alone and later pages
  // open with the site heading.
  SummaryTitle(report, report.Title, start, end);
  std::string site;
  // Captures site by reference, so a repeated heading shows the site being printed at that moment.
  report.GroupHeader = [&site](T_BandedReport& r) {
    const double y = r.Band(14);
    r.Text(10, y, 20, "現場名");
    r.Text(32, y, 150, site);
    r.Text(10, y + 7, 40, "材質");
    r.Text(60, y + 7, 40, "板厚");
    r.Text(110, y + 7, 40, "シート㎡", 1);
    r.Text(160, y + 7, 40, "部品㎡", 1);
    r.Rule(y + 13);
  };
  double group_sheet = 0, group_parts = 0, total_sheet = 0, total_parts = 0;
  bool in_group = false;
  {
    db::RecordsetGuard closing(*q);
    for (; !q->Eof(); q->MoveNext()) {
      const std::string row_site = (*q)[0].AsString("");
      // in_group is needed for the first row: a blank site name equals the initial empty text and
      // would otherwise get no heading.
      if (!in_group || row_site != site) {
        // Comes before site changes, so if the subtotal falls on a new page, the heading there
        // still names the site it belongs to.
        if (in_group) SumLine(report, "小　　計", 60, group_sheet, group_parts);
        site = row_site;
        report.BeginGroup();
        group_sheet = group_parts = 0;
        in_group = true;
      }
      const double sheet = (*q)[3].AsDouble(0), parts = (*q)[4].AsDouble(0);
      const double y = report.Band(kRow);
      report.Text(10, y, 48, (*q)[1].AsString(""));
      report.Text(60, y, 40, (*q)[2].AsString(""));
      report.Text(110, y, 40, ReportNumber(sheet), 1);
      report.Text(160, y, 40, ReportNumber(parts), 1);
      group_sheet += sheet;
      group_parts += parts;
      total_sheet += sheet;
      total_parts += parts;
    }
  }
  SumLine(report, "小　　計", 60, group_sheet, group_parts);
  // The grand total belongs to no site. Without this, a page break before it would repeat the last
  // site's heading.
  report.GroupHeader = nullptr;
  SumLine(report, "合　　計", 10, total_sheet, total_parts);
  Deliver(report, preview, "");
}

// Lists thickness sums under each material. Rows arrive in MaterialIndex order, and a change of
// material name closes the subtotal and starts the next block.
void Tfrm集計表::PrintMaterialReport(bool preview) {
  std::string start, end;
  DataSet* q = OpenSummary(
      "SELECT MaterialName, ThicknessName, SUM(WarkArea) AS WarkAreaの合計, SUM(PartsCutArea) AS PartsCutAreaの合計",
      " GROUP BY MaterialIndex, MaterialName, ThicknessName ORDER BY MaterialIndex, ThicknessName", start, end);
  if (q == nullptr) return;
  T_BandedReport report("材料別　材料表");
  // Set as the page header, so the title lines open each page of this report.
  report.PageHeader = [&](T_BandedReport& r) { SummaryTitle(r, r.Title, start, end); };
  std::string material;
  bool in_group = false;
  double group_sheet = 0, group_parts = 0, total_sheet = 0, total_parts = 0;
  // Called directly instead of through GroupHeader, so a page break repeats the title but not the
  // material heading.
  const auto group_header = [&material](T_BandedReport& r) {
    const double y = r.Band(16);
    r.Text(10, y, 20, "材質", 0, 11, true);
    r.Text(32, y, 100, material, 0, 11, true);
    r.Text(60, y + 8, 40, "板厚");
    r.Text(110, y + 8, 40, "シート㎡", 1);
    r.Text(160, y + 8, 40, "部品㎡", 1);
    r.Rule(y + 14);
  };
  {
    db::RecordsetGuard closing(*q);
    for (; !q->Eof(); q->MoveNext()) {
      const std::string row_material = (*q)[0].AsString("");
      if (!in_group || row_material != material) {
        if (in_group) SumLine(report, "小　　計", 60, group_sheet, group_parts);
        material = row_material;
        group_header(report);
        group_sheet = group_parts = 0;
        in_group = true;
      }
      const double sheet = (*q)[2].AsDouble(0), parts = (*q)[3].AsDouble(0);
      const double y = report.Band(kRow);
      report.Text(60, y, 40, (*q)[1].AsString(""));
      report.Text(110, y, 40, ReportNumber(sheet), 1);
      report.Text(160, y, 40, ReportNumber(parts), 1);
      group_sheet += sheet;
      group_parts += parts;
      total_sheet += sheet;
      total_parts += parts;
    }
  }
  SumLine(report, "小　　計", 60, group_sheet, group_parts);
  SumLine(report, "合　　計", 10, total_sheet, total_parts);
  Deliver(report, preview, "");
}

// Lists the sheets of one folder that were created today, one line per sheet, with subtotals per
// material and thickness. It marks uncut sheets as cut first, whatever the hidden check box says,
// and does not use the form's date range.
void Tfrm集計表::PrintCutSheet(int32_t folder_number, bool preview) {
  ForceCutCompletion();
  DataSet* q = NestDataBase->GetQuery(
      "SELECT FolderNumber, NCDataName, MaterialName, ThicknessName, CutWorkW, CutWorkH, WarkArea, PartsCutArea, 現場名, "
      "PartsKukeiArea, 切断長 FROM D_NCData WHERE FolderNumber = ? AND substr(CreateDate, 1, 10) = ? "
      "ORDER BY FolderNumber, MaterialIndex, ThicknessName, NCDataSortNo, 切断長");
  q->Open({folder_number, StoredDay(RuzaToday())});
  if (q->Eof()) {
    // Closed by hand on the early exits, because the guard that closes the recordset is created
    // only further down.
    q->Close();
    if (IsConfirmAction(kConfirmEmptyReport)) AskWordsQuestion(kWordNoData, 0, 0, 0, "");
    return;
  }
  std::string printer;
  if (!preview) {
    const std::vector<std::string> printers = vb::Printers().Printers();
    // The index is checked against the current printer list before use. Outside it, nothing is
    // printed and no message appears. A preview skips this and needs no printer.
    if (CurrentPrinterIndex < 0 || CurrentPrinterIndex >= static_cast<int32_t>(printers.size())) {
      q->Close();
      return;
    }
    printer = printers[static_cast<std::size_t>(CurrentPrinterIndex)];
  }
  T_BandedReport report("㎡リスト");
  std::string site;
  // Columns: left edge and width of each box.
  struct Col {
    double x, w;
    int16_t align;
  };
  // Headings, rows and sums all take their positions from this table, so they stay aligned when a
  // column moves. The first box runs from 10 to 26 and the next starts at 28.
  static constexpr Col kCols[10] = {{10, 16, 1}, {28, 18, 0}, {47, 18, 0}, {66, 12, 2}, {78, 14, 1},
                                    {92, 14, 1}, {106, 22, 1}, {128, 22, 1}, {150, 22, 1}, {172, 28, 1}};
  report.PageHeader = [&site](T_BandedReport& r) {
    const double y = r.Band(30);
    r.Text(10, y, 100, "㎡リスト　", 0, 16, true);
    r.Text(150, y, 15, "出力日");
    r.Text(166, y, 24, PrintedDate());
    r.Text(10, y + 10, 20, "現場名");
    r.Text(32, y + 10, 150, site);
    const char* titles[10] = {"フォルダー番号", "シート名", "材質", "板厚", "Ｘ", "Ｙ", "シート㎡", "矩形㎡", "部品㎡", "切断長m"};
    for (int i = 0; i < 10; ++i) r.Text(kCols[i].x, y + 18, kCols[i].w, titles[i], kCols[i].align, 7);
    r.Text(kCols[9].x, y + 23, kCols[9].w, "(最終切除く)", 1, 7);
    r.Rule(y + 29);
  };
  struct Sums {
    double sheet = 0, kukei = 0, parts = 0, length = 0;
  } group, total;
  // Fills only columns 6 to 9, the ones that are summed, so each sum stands under its figures.
  const auto sum_line = [&](const char* caption, const Sums& s) {
    const double y = report.Band(kRow + 2);
    report.Rule(y);
    report.Text(kCols[1].x, y + 1, 30, caption);
    report.Text(kCols[6].x, y + 1, kCols[6].w, ReportNumber(s.sheet), 1);
    report.Text(kCols[7].x, y + 1, kCols[7].w, ReportNumber(s.kukei), 1);
    report.Text(kCols[8].x, y + 1, kCols[8].w, ReportNumber(s.parts), 1);
    report.Text(kCols[9].x, y + 1, kCols[9].w, ReportNumber(s.length), 1);
  };
  std::string material, thickness;
  bool in_group = false;
  {
    db::RecordsetGuard closing(*q);
    for (; !q->Eof(); q->MoveNext()) {
      // Set before this row asks for any space, because the first Band call opens the page whose
      // header prints the site.
      site = (*q)[8].AsString("");
      const std::string row_material = (*q)[2].AsString(""), row_thickness = (*q)[3].AsString("");
      // Either value changing ends the group: the same thickness in another material starts a new
      // subtotal. in_group prevents an empty subtotal before the first row.
      if (in_group && (row_material != material || row_thickness != thickness)) {
        sum_line("小　　計", group);
        group = {};
      }
      material = row_material;
      thickness = row_thickness;
      in_group = true;
      const double sheet = (*q)[6].AsDouble(0), parts = (*q)[7].AsDouble(0);
      const double kukei = (*q)[9].AsDouble(0), length = (*q)[10].AsDouble(0);
      // Print order differs from query order: query column 9 is printed before column 7, to match
      // the heading titles.
      const std::string cells[10] = {(*q)[0].AsString(""), (*q)[1].AsString(""), row_material, row_thickness,
                                     (*q)[4].AsString(""), (*q)[5].AsString(""), ReportNumber(sheet),
                                     ReportNumber(kukei), ReportNumber(parts), ReportNumber(length)};
      const double y = report.Band(kRow);
      for (int i = 0; i < 10; ++i) report.Text(kCols[i].x, y, kCols[i].w, cells[i], kCols[i].align, 8);
      // Adds the row to both sums at once; only group is reset between groups.
      for (Sums* s : {&group, &total}) {
        s->sheet += sheet;
        s->kukei += kukei;
        s->parts += parts;
        s->length += length;
      }
    }
  }
  sum_line("小　　計", group);
  sum_line("合　　計", total);
  Deliver(report, preview, printer);
}

// Asks for confirmation, then deletes cut sheets in the chosen range. Prompt and SQL come from the
// same BuildDateCondition call, so the range shown is the range deleted. Cancelling keeps the
// rows, but the range has already been stored.
void Tfrm集計表::Button_切断集計元データの削除Click() {
  std::string start, end;
  std::vector<db::Value> params;
  const std::string condition = BuildDateCondition(start, end, params);
  std::string range;
  if (!start.empty() && !end.empty()) {
    range = start + "　～　" + end;
  } else if (!start.empty()) {
    range = start + "　～　";
  } else if (!end.empty()) {
    range = "　～　" + end;
  } else {
    // With both limits off the condition is empty, and the statement removes all rows whose CutFg
    // is not 0.
    range = GetWord(kWordAll);
  }
  if (!AskOkCancelWarning(range + GetWord(kWordDeleteSource) + GetWord(kWordSure), "")) return;
  NestDataBase->ExecSQL("DELETE FROM D_NCData WHERE CutFg <> 0" + condition, params);
  WarningWordsBox(kWordSourceDeleted, 0, 0, 0, "");
}

Tfrm集計表プレビュー::Tfrm集計表プレビュー() {
  Caption = "集計表　プレビュー";
  Width = SummaryPx(640);
  Height = SummaryPx(900);
  ScaleWidth = SummaryPx(624);
  ScaleHeight = SummaryPx(861);
  PictureBox_Page.Move(SummaryPx(8), SummaryPx(44), SummaryPx(600), SummaryPx(848));
  PictureBox_Page.BackColor = vb::vbWhite;
  Button_前.Caption = "前";
  Button_前.Move(SummaryPx(8), SummaryPx(8), SummaryPx(60), SummaryPx(28));
  Button_次.Caption = "次";
  Button_次.Move(SummaryPx(72), SummaryPx(8), SummaryPx(60), SummaryPx(28));
  Label_Page.Move(SummaryPx(144), SummaryPx(14), SummaryPx(120), SummaryPx(18));
  Button_閉じる.Caption = "閉じる";
  Button_閉じる.Move(SummaryPx(520), SummaryPx(8), SummaryPx(88), SummaryPx(28));
  Button_前.Click = [this] { ShowPage(PageIndex - 1); };
  Button_次.Click = [this] { ShowPage(PageIndex + 1); };
  Button_閉じる.Click = [this] { Hide(); };
}

// Stores only the address of the report, which must outlive the paging done through the buttons.
void Tfrm集計表プレビュー::ShowReport(const T_BandedReport& report) {
  // Every report's preview carries the summary icon.
  Icon = "Icon_Sigma";
  Report = &report;
  Caption = report.Title;
  ShowPage(0);
}

// Limits the index to existing pages: with three pages, 3 becomes 2 and -1 becomes 0. The buttons
// can therefore pass PageIndex plus or minus one unchecked. An absent or empty report leaves the
// window as it is.
void Tfrm集計表プレビュー::ShowPage(int32_t index) {
  if (Report == nullptr || Report->Pages.empty()) return;
  PageIndex = std::clamp(index, 0, static_cast<int32_t>(Report->Pages.size()) - 1);
  // Clears the previous page, since DrawReportPage only adds to the picture.
  PictureBox_Page.Cls();
  DrawReportPage(Report->Pages[static_cast<std::size_t>(PageIndex)], PictureBox_Page);
  Label_Page.Caption = std::to_string(PageIndex + 1) + " / " + std::to_string(Report->Pages.size());
  Button_前.Enabled = PageIndex > 0;
  Button_次.Enabled = PageIndex + 1 < static_cast<int32_t>(Report->Pages.size());
}

// Undoes a replaced preview function and unloads the shared form, so the next use starts from a
// fresh load.
void Reset_Cut_Summary_Reports_State() {
  ShowReportPreview = DefaultPreview;
  vb::Unload(frm集計表);
}

}  // namespace nest
