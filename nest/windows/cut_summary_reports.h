// The cut summaries of Ruza.mdb: the areas cut per site, material and thickness ("現場別　材料表"), per
// material and thickness ("材料別　材料表"), both for an optional range of cut dates, and the "㎡リスト" of
// one NC folder's sheets made today. The office bills and plans from them. The window also deletes the
// summarised sheet rows of a date range.
//
// The reports are laid out by a small banded report writer: a title, page headers, group headers and
// footers, data rows and totals placed on A4 portrait pages with 10 mm margins and a page footer
// "n / total". The same pages are shown in the preview and printed as a PDF through the printer host.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nest/data/database.h"
#include "platform/forms/actions.h"
#include "platform/forms/forms.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"
#include "platform/picture/picture.h"

namespace nest {

// One thing printed on a report page, in millimetres from the paper's top-left corner.
struct ReportItem {
  enum Kind : uint8_t { Text, Rule };
  Kind kind = Text;
  double x = 0, y = 0;  // text: the left edge of its box and its top; rule: the start
  double width = 0;     // text: the box the text is aligned in; rule: its length
  std::string text;
  int16_t align = 0;    // 0 left, 1 right, 2 centred in the box
  double size = 9;      // points
  bool bold = false;
};
struct ReportPage {
  std::vector<ReportItem> items;
};

// Pages of one report. Bands are placed top-down; a band that does not fit above the page footer starts
// a new page, after the page header (and the repeated group header) of the report.
class T_BandedReport {
 public:
  static constexpr double kPaperWidth = 210, kPaperHeight = 297, kMargin = 10;
  static constexpr double kFooterHeight = 8;

  explicit T_BandedReport(std::string title) : Title(std::move(title)) {}

  std::string Title;
  std::vector<ReportPage> Pages;
  // Bands printed at the top of every page, and after them the header of the group in progress.
  std::function<void(T_BandedReport&)> PageHeader;
  std::function<void(T_BandedReport&)> GroupHeader;

  // Reserves a band of `height` mm: a new page when it does not fit; returns its top.
  double Band(double height);
  void Text(double x, double y, double width, std::string text, int16_t align = 0, double size = 9, bool bold = false);
  void Rule(double y);
  // Prints the group header for a new group; a page it starts shows the header once.
  void BeginGroup();
  // Ends the report: every page gets its footer "[Page] / [TotalPages#]".
  void Finish();
  // Every text of a page, top-down and left to right, one line per band (what a reader of the page sees).
  std::vector<std::string> PageLines(std::size_t page) const;

 private:
  void NewPage();
  double y_ = 0;
  bool in_header_ = false;
  bool starting_group_ = false;
};

// A report page drawn on a picture whose scale is the paper in millimetres.
void DrawReportPage(const ReportPage& page, vb::Picture& pic);
// The pages as pictures the size of A4 paper (for the PDF and the preview).
std::vector<std::unique_ptr<vb::Picture>> ReportPictures(const T_BandedReport& report);

// A number of a summary as the reports print it ("%4.2f").
std::string ReportNumber(double value);

class Tfrm集計表 : public vb::Form {
 public:
  vb::MainMenu MainMenu1{this, "MainMenu1"};
  vb::MenuItem Menu_ファイル{MainMenu1, "Menu_ファイル"};
  vb::MenuItem Menu_印刷プレビュー{Menu_ファイル, "Menu_印刷プレビュー"};
  vb::MenuItem Menu_印刷{Menu_ファイル, "Menu_印刷"};
  vb::MenuItem Menu_終了{Menu_ファイル, "Menu_終了"};
  vb::MenuItem Menu_ヘルプ{MainMenu1, "Menu_ヘルプ"};
  vb::MenuItem Menu_ヘルプ_ヘルプ{Menu_ヘルプ, "Menu_ヘルプ_ヘルプ"};
  vb::Frame Panel_ToolBar{this, "Panel_ToolBar"};
  vb::CommandButton ToolButton_印刷{Panel_ToolBar, "ToolButton_印刷"};
  vb::CommandButton ToolButton_印刷プレビュー{Panel_ToolBar, "ToolButton_印刷プレビュー"};
  vb::CommandButton ToolButton_終了{Panel_ToolBar, "ToolButton_終了"};
  vb::PageControl PageControl1{this, "PageControl1"};
  vb::TabSheet TabSheet_切断{PageControl1, "TabSheet_切断"};
  vb::Frame GroupBox_開始日{TabSheet_切断, "GroupBox_開始日"};
  vb::DateTimePicker DateTimePicker_SDate{GroupBox_開始日, "DateTimePicker_SDate"};
  vb::Frame GroupBox_終了日{TabSheet_切断, "GroupBox_終了日"};
  vb::DateTimePicker DateTimePicker_EDate{GroupBox_終了日, "DateTimePicker_EDate"};
  vb::Frame GroupBox_切断集計表{TabSheet_切断, "GroupBox_切断集計表"};
  vb::CheckBox CheckBox_現場別{GroupBox_切断集計表, "CheckBox_現場別"};
  vb::CheckBox CheckBox_材料別{GroupBox_切断集計表, "CheckBox_材料別"};
  vb::CheckBox CheckBox_切断強制完了{GroupBox_切断集計表, "CheckBox_切断強制完了"};
  vb::Frame GroupBox_切断集計元データの管理{TabSheet_切断, "GroupBox_切断集計元データの管理"};
  vb::CommandButton Button_切断集計元データの削除{GroupBox_切断集計元データの管理, "Button_切断集計元データの削除"};

  vb::Action Action_PreView{this, "Action_PreView"};
  vb::Action Action_Print{this, "Action_Print"};
  vb::Action Action_Exit{this, "Action_Exit"};
  vb::Action Action_Help{this, "Action_Help"};

  Tfrm集計表();

  void FormCreate();
  void FormDestroy();
  // Refuses a size below 720 x 570 pixels.
  void FormCanResize(double& width, double& height, bool& resize) const;
  void GroupBox_開始日Click();
  void GroupBox_終了日Click();
  void Action_PreViewExecute();
  void Action_PrintExecute();
  void Button_切断集計元データの削除Click();

  // The date condition on 切断終了時間 of the pickers, its values appended to `params`; stores the
  // two texts in D_Condition.
  std::string BuildDateCondition(std::string& start, std::string& end, std::vector<db::Value>& params);
  void StoreDateCondition(const std::string& start, const std::string& end);
  std::string GetDateCondition(std::vector<db::Value>& params);
  void ForceCutCompletion();
  void PrintSiteReport(bool preview);
  void PrintMaterialReport(bool preview);
  void PrintCutSheet(int32_t folder_number, bool preview);

  DataSet* ConditionTable = nullptr;

 private:
  void RunReports(bool preview);
  void ToggleDateBox(vb::Frame& box, vb::DateTimePicker& picker, int32_t word);
  void Deliver(T_BandedReport& report, bool preview, const std::string& printer);
  // A summary of the cut sheets of the dates asked for: `select` from them, then `grouping`, open; none
  // when no sheet falls in the range, the user told so when that confirmation is on. `start` and `end`
  // take the range as D_Condition keeps it, for the report's title.
  DataSet* OpenSummary(const std::string& select, const std::string& grouping, std::string& start, std::string& end);
};
inline auto& frm集計表 = vb::DefaultInstance<Tfrm集計表>("frm集計表");

// Shows a report's pages for a person to look at before printing (the preview window by default).
extern std::function<void(const T_BandedReport&)> ShowReportPreview;

// The preview window of the reports: one page at a time, with the page number and paging buttons.
class Tfrm集計表プレビュー : public vb::Form {
 public:
  vb::PictureBox PictureBox_Page{this, "PictureBox_Page"};
  vb::CommandButton Button_前{this, "Button_前"};
  vb::CommandButton Button_次{this, "Button_次"};
  vb::Label Label_Page{this, "Label_Page"};
  vb::CommandButton Button_閉じる{this, "Button_閉じる"};

  Tfrm集計表プレビュー();
  void ShowReport(const T_BandedReport& report);
  void ShowPage(int32_t index);

  const T_BandedReport* Report = nullptr;
  int32_t PageIndex = 0;
};

void Reset_Cut_Summary_Reports_State();

}  // namespace nest
