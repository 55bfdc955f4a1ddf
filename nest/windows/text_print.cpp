/*
 * Lays text lines out on pictures the size of the printer's page and hands all pages to the
 * printer host as one document. Print resets the pen and the pages, and PrintLines then writes at
 * `y`, which AdvanceLine moves down or returns to the top margin of a new page. PrintLines needs
 * an open page, so Print has to come first.
 */
#include "nest/windows/text_print.h"

#include <cmath>

#include "platform/process/printers.h"

namespace nest {

namespace {

constexpr int32_t kMargin = 200;
constexpr double kTwipsPerInch = 1440.0;
constexpr const char* kPrintFont = "ＭＳ ゴシック";

}  // namespace

void T_TextPrintClass::NewPage() {
  auto page = std::make_unique<vb::Picture>();
  const double twips_per_unit = kTwipsPerInch / Page.UnitsPerInch;
  page->SetPictureSize(Page.Width * twips_per_unit, Page.Height * twips_per_unit);
  // The page is drawn in the printer's device units, y downward as on paper.
  page->Scale(0, 0, Page.Width, Page.Height);
  page->state.FontName = kPrintFont;
  // Carries the font size and colours over, since PrintLines sets them only once, on its first
  // page.
  if (!Pages.empty()) page->state = Pages.back()->state;
  Pages.push_back(std::move(page));
}

void T_TextPrintClass::Print() {
  TopMargin = LeftMargin = BottomMargin = kMargin;
  y = kMargin;
  right = Page.Width - 2 * kMargin;
  // A document still open from before is given up.
  Pages.clear();
  PrintedTo.clear();
  NewPage();
  Canvas().state.FontName = kPrintFont;
  PrintLines(Lines, false);
  std::vector<const vb::Picture*> pages;
  for (const auto& p : Pages) pages.push_back(p.get());
  PrintedTo = vb::PrintPages(pages, Title);
}

void T_TextPrintClass::PrintLines(const std::vector<std::string>& list, bool ruled) {
  vb::Picture& first = Canvas();
  first.state.FontSize = 12;
  first.state.ForeColor = vb::vbBlack;
  first.state.DrawWidth = 1;
  int32_t h = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    h = static_cast<int32_t>(std::trunc(Canvas().TextHeight(list[i])));
    // On a new page the pen stands at the top margin: the title goes there and the line itself one
    // step lower.
    if (AdvanceLine(h)) {
      Canvas().CurrentX = LeftMargin;
      Canvas().CurrentY = y;
      Canvas().Print(Title);
      AdvanceLine(h);
    }
    Canvas().CurrentX = LeftMargin;
    Canvas().CurrentY = y;
    Canvas().Print(list[i]);
    if (ruled && i > 1) Canvas().Line(LeftMargin, y, right, y, vb::vbBlack);
  }
  y += 2 * h;
}

bool T_TextPrintClass::AdvanceLine(int32_t height) {
  // With height 3000, line height 50 and margin 200, a pen at 2750 still moves to 2800; from 2800
  // a new page starts.
  if (Page.Height >= y + height + BottomMargin) {
    y += height;
    return false;
  }
  NewPage();
  y = TopMargin;
  return true;
}

}  // namespace nest
