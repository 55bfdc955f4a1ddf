/*
 * Turns text lines into drawn pages and hands them to the printer host as one document. Layout
 * drops the earlier pages, opens a first one and runs PrintLines, which cuts lines with FitCount
 * and asks NextLine for room before drawing each piece. The steps work on the last entry of Pages,
 * so a page must exist before text is measured or drawn.
 */
#include "setup/license_print.h"

#include <cmath>

#include "platform/process/printers.h"
#include "platform/text/vb_string.h"

namespace setup {

namespace {

// The Japanese fixed-pitch font the package depends on (fonts-ipafont-gothic).
constexpr const char* kPrintFont = "IPAGothic";
constexpr double kTwipsPerInch = 1440.0;

}  // namespace

void T_TextPrintClass::NewPage() {
  auto page = std::make_unique<vb::Picture>();
  // 1440 / 600 = 2.4 twips a unit, so 4960 units across become 11904 twips.
  const double twips_per_unit = kTwipsPerInch / UnitsPerInch;
  page->SetPictureSize(PageWidth * twips_per_unit, PageHeight * twips_per_unit);
  page->Scale(0, 0, PageWidth, PageHeight);  // device units, y downward as on paper
  // PrintLines sets size and colour once, on its starting page; this copy carries them to later
  // pages.
  if (!Pages.empty()) page->state = Pages.back()->state;
  page->state.FontName = kPrintFont;
  Pages.push_back(std::move(page));
  PosX = MarginLeft;
  PosY = MarginTop;
}

void T_TextPrintClass::Layout() {
  Pages.clear();
  PrintedTo.clear();
  PrintWidth = PageWidth - MarginLeft - MarginRight;
  PrintHeight = PageHeight - MarginTop - MarginBottom;
  NewPage();
  PrintLines(Lines);
}

void T_TextPrintClass::Print() {
  Layout();
  std::vector<const vb::Picture*> pages;
  for (const auto& p : Pages) pages.push_back(p.get());
  PrintedTo = vb::PrintPages(pages, Document_Name(), Printer);
}

void T_TextPrintClass::PrintLines(const std::vector<std::string>& lines) {
  Canvas().state.FontSize = 12;
  Canvas().state.ForeColor = vb::vbBlack;
  Canvas().state.DrawWidth = 1;
  int32_t h = 0;
  for (const std::string& line : lines) {
    std::string rest = line;
    do {
      std::string piece = " ";  // an empty line takes the height of a space
      if (!rest.empty()) {
        const int32_t c = FitCount(rest);
        piece = vb::Left(rest, c);
        rest = vb::Mid(rest, c + 1);
      }
      h = static_cast<int32_t>(std::lround(Canvas().TextHeight(piece)));
      if (NextLine(h)) {
        Canvas().CurrentX = MarginLeft;
        Canvas().CurrentY = PosY;
        Canvas().Print(Title);
        // Steps below the title, which would otherwise be overprinted by the piece.
        NextLine(h);
      }
      Canvas().CurrentX = MarginLeft;
      Canvas().CurrentY = PosY;
      Canvas().Print(piece);
    } while (!rest.empty());
  }
  PosY += 2 * h;
}

int32_t T_TextPrintClass::FitCount(const std::string& text) const {
  const vb::Picture& canvas = *Pages.back();
  const double width = PageWidth - MarginLeft - MarginRight;
  const int32_t length = static_cast<int32_t>(vb::Len(text));
  // Starting at 1 lets the loop in PrintLines end even where one character is wider than the page.
  int32_t k = 1;
  while (k < length && canvas.TextWidth(vb::Left(text, k + 1)) <= width) ++k;
  return k;
}

bool T_TextPrintClass::NextLine(int32_t h) {
  // With 120-unit lines, PosY 6680 still has room (6680 + 120 + 200 = 7000), while 6800 starts a
  // new page.
  if (PosY + h + MarginBottom <= PageHeight) {
    PosY += h;
    return false;
  }
  NewPage();
  return true;
}

}  // namespace setup
