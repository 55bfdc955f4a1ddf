/*
 * Shows the seam check records as fixed-width lines in a list box and prints those lines on
 * landscape pages. Loading the window turns the shared CADLink_CheckList, as far as
 * CADLink_CheckCount, into text through CADLink_CheckLine. Printing takes its lines from the list
 * box, not from the records, so paper and window agree; CADLink_CheckPages draws them into
 * pictures that go to the printer together. The file name at the foot is read from
 * CADLink_FileTitle only at that moment.
 */
#include "mrx6/cadlink/fill/cadlink_ck_f.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/list_heads.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "platform/picture/picture.h"
#include "platform/process/printers.h"

namespace mrx6 {

namespace {

// The lines start at 14 mm and the foot rule lies at 180 mm, which leaves 166 mm for 52 lines,
// about 3.19 mm each. A higher count or a taller font runs into the foot.
constexpr int kLinesPerPage = 52;
// A landscape A4 page in twips (56.7 twips to the millimetre).
constexpr double kTwipsPerMm = 1440 / 25.4;

// The Label1 indices are those of the constructor's headings; 11 to 14 have no row, being S and W
// already.
constexpr Caption_Row kCADLink_CK_F_English[] = {
    Title("CADLink check"),
    Cap("CB_Print", "Print"),
    Cap("CB_Exit", "Close"),
    Cap("Label1", 0, "Item No."),
    Cap("Label1", 1, "Material"),
    Cap("Label1", 2, "Shape"),
    Cap("Label1", 3, "Thickness"),
    Cap("Label1", 4, "Qty"),
    Cap("Label1", 5, "Joint 1"),
    Cap("Label1", 6, "Joint 2"),
    Cap("Label1", 7, "Seam"),
    Cap("Label1", 8, "Inner seam"),
    Cap("Label1", 9, "Name"),
    Cap("Label1", 10, "Name"),
};

// Placed by blanks alone, for the print only: a column widened in CADLink_CheckLine needs its
// blanks changed here too.
std::string Heading() {
  const auto sp = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
  return "  単品番号" + sp(18) + "形状名" + sp(25) + "材質" + sp(8) + "板厚" + sp(7) + "数量" + sp(3) + "工法1" + sp(6) +
         "工法2" + sp(3) + "ハゼ名称" + sp(6) + "S" + sp(5) + "W" + sp(3) + "内ハゼ名称" + sp(5) + "S" + sp(5) + "W";
}

std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text;
}

}  // namespace

// The texts are not in column order: the material is t[12] but stands after the shape. The unit
// joins the thickness before the padding, so 0.8 becomes "0.8t" and then fills 6. Empty texts are
// padded as well, which keeps later columns in place.
std::string CADLink_CheckLine(const CADLink_Check_Rec& r) {
  const auto& t = r.Texts;
  const auto w = [](const std::string& s, int16_t width) { return Fix_Width2(s, width); };
  return "  " + w(t[0], 10) + "\t    " + w(t[1], 5) + "   " + w(t[2], 20) + "\t   " + w(t[12], 6) + "  \t" +
         w(t[5] + "t", 6) + "\t  " + w(std::to_string(r.Num), 4) + "   " + w(t[3], 8) + "   " + w(t[4], 8) + "   " +
         w(t[6], 8) + "   " + w(t[7], 4) + "   " + w(t[8], 4) + "   " + w(t[9], 8) + "   " + w(t[10], 4) + "   " +
         w(t[11], 4);
}

// Rounds up: 53 lines give (53 + 51) / 52 = 2 pages. No lines give 0, raised to 1, so an empty
// list still prints its heading and foot.
std::vector<vb::Picture> CADLink_CheckPages(const std::vector<std::string>& lines) {
  const int pages = std::max<int>(1, static_cast<int>((lines.size() + kLinesPerPage - 1) / kLinesPerPage));
  std::vector<vb::Picture> out(static_cast<std::size_t>(pages));
  // Taken once, so a print that runs past midnight bears one date throughout.
  const std::string date = Today();
  for (int p = 0; p < pages; ++p) {
    vb::Picture& page = out[static_cast<std::size_t>(p)];
    page.SetPictureSize(297 * kTwipsPerMm, 210 * kTwipsPerMm);
    // Mode 6 is millimetres: the positions below are in mm, while the page size above is in twips.
    page.SetScaleMode(6);
    // ＭＳ ゴシック is the shop's font; the desktop draws it with its Japanese gothic (IPA Gothic).
    page.state.FontName = "ＭＳ ゴシック";
    const auto at = [&page](double x, double y, const std::string& text) {
      page.CurrentX = x;
      page.CurrentY = y;
      page.Print(text);
    };
    at(0, 8, Heading());
    page.Line(0, 12, 280, 12);
    double y = 14;
    for (std::size_t i = static_cast<std::size_t>(p) * kLinesPerPage;
         i < lines.size() && i < static_cast<std::size_t>(p + 1) * kLinesPerPage; ++i) {
      page.CurrentX = 0;
      page.CurrentY = y;
      page.Print(lines[i]);
      // Print has moved down by the height of the font's line; the next line starts there.
      y = page.CurrentY;
    }
    page.Line(0, 180, 280, 180);
    at(0, 182, date);
    at(140, 182, "Page");
    at(148, 182, std::to_string(p + 1) + "/" + std::to_string(pages));
    at(240, 182, CADLink_FileTitle);
  }
  return out;
}

CADLink_CK_F_Form::CADLink_CK_F_Form() {
  Caption = "CADLinkチェック";
  Move(0, 0, 15600, 8400);
  const char* headings[] = {"単品番号", "材質",         "形状名",         "板厚", "数量", "工法1", "工法2", "ハ　     　ゼ",
                            "内　　ハ　　ゼ", "名称", "名称", "S", "W", "S", "W"};
  const double left[] = {240, 4200, 2040, 5400, 6480, 7320, 8400, 9480, 12120, 9480, 12120, 10800, 11400, 13440, 14040};
  for (int16_t i = 0; i <= 14; ++i) {
    Label1[i].Caption = headings[i];
    // Labels 9 to 14 are the lower row, under the two wide seam headings 7 and 8.
    const bool lower = i >= 9;
    Label1[i].Move(left[i], lower ? 480 : 180, i == 7 || i == 8 ? 2400 : 1000, 255);
  }
  // Each row of headings side by side over the list's columns.
  std::vector<vb::Label*> upper, lower;
  for (int16_t i = 0; i <= 14; ++i) (i >= 9 ? lower : upper).push_back(&Label1[i]);
  Heads_Side_By_Side(upper, 240 + 15000);
  Heads_Side_By_Side(lower, 240 + 15000);
  List_Data.Move(240, 840, 15000, 6300);
  CB_Print.Caption = "印刷";
  CB_Print.Move(11640, 7320, 1680, 495);
  CB_Exit.Caption = "閉じる";
  CB_Exit.Move(13440, 7320, 1680, 495);

  Load = [this] { Form_Load(); };
  CB_Print.Click = [this] { CB_Print_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void Lang_CADLink_CK_F() { Apply_Captions(*CADLink_CK_F, kCADLink_CK_F_English); }

void CADLink_CK_F_Form::Form_Load() {
  Lang_CADLink_CK_F();
  CADLink_List_Make();
}

void CADLink_CK_F_Form::CADLink_List_Make() {
  List_Data.Clear();
  // The shorter of the two bounds holds, so a count beyond the records reads nothing past their
  // end.
  for (std::size_t i = 0; i < CADLink_CheckList.size() && i < static_cast<std::size_t>(CADLink_CheckCount); ++i)
    List_Data.AddItem(CADLink_CheckLine(CADLink_CheckList[i]));
}

void CADLink_CK_F_Form::CB_Print_Click() {
  Msg_Show(93);
  if (Msg_Answer == 2) return;
  const std::vector<vb::Picture> pages = CADLink_CheckPages(List_Data.Items());
  // Only pointers into pages are handed over, so pages must stay alive and unchanged until
  // PrintPages returns.
  std::vector<const vb::Picture*> order;
  order.reserve(pages.size());
  for (const vb::Picture& p : pages) order.push_back(&p);
  vb::PrintPages(order, "CADLinkチェック");
}

void CADLink_CK_F_Form::CB_Exit_Click() { vb::Unload(*this); }

}  // namespace mrx6
