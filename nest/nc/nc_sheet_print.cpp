/*
 * Lays out a nested sheet's work instruction on pages held in memory and sends them as one job to
 * each marked printer. PrintOnPrinters picks the printer and calls PrintSheet, which sets the page
 * size, builds the texts as lines and then draws summary, picture and, where chosen, the list.
 * These steps share one cursor, y, which each leaves below what it drew, and they draw on the last
 * entry of Pages. NewPage therefore has to run before them; it also points PrintSink at the new
 * page, so that picture and text land on the same one.
 */
#include "nest/nc/nc_sheet_print.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_record.h"
#include "nest/shell/message_log.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/ui_words.h"
#include "platform/process/printers.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"

namespace nest {

// A pen's number is its place here, counted from 0, so the order is fixed: the fourth row ends
// with pen 11, the fifth begins with pen 12. The columns are colour, width, line style and brush
// style.
const PenTable kPrintPenTable = {{
    {clBlack, 2, psSolid, bsClear},  {clBlack, 3, psSolid, bsClear}, {clBlack, 1, psSolid, bsClear},
    {clBlack, 1, psSolid, bsClear},  {clBlack, 2, psSolid, bsClear}, {clBlack, 1, psSolid, bsClear},
    {clBlack, 1, psDot, bsClear},    {clBlack, 3, psDot, bsClear},   {clBlack, 3, psSolid, bsClear},
    {clBlack, 1, psSolid, bsClear},  {clBlack, 6, psSolid, bsClear}, {clBlack, 1, psDot, bsClear},
    {clBlack, 6, psSolid, bsClear},  {clBlack, 3, psSolid, bsClear}, {clBlack, 1, psSolid, bsClear},
    {clBlack, 2, psSolid, bsClear},  {clBlack, 2, psSolid, bsClear}, {clBlack, 2, psSolid, bsClear},
    {clBlack, 2, psSolid, bsClear},
}};

namespace {

constexpr int16_t kPrintPenMask = 4;
constexpr int32_t kPrintMargin = 200;
// The room the picture leaves below itself for the list's first lines.
constexpr int32_t kPictureRoomBelow = 600;
// In sheet millimetres, unlike the margin and the room below the picture, which are in page units.
constexpr int32_t kMarkPitch = 500;
constexpr double kPrintTwipsPerInch = 1440.0;
constexpr const char* kNCPrintFont = "ＭＳ ゴシック";

// UI words of the printed texts.
constexpr int32_t kWordSite = 30;          // 現場名
constexpr int32_t kWordParts = 32;         // 部品
constexpr int32_t kWordNumber = 33;        // 番号
constexpr int32_t kWordMaterial = 36;      // 材質
constexpr int32_t kWordArea = 39;          // 面積
constexpr int32_t kWordSeam = 41;          // はぜ
constexpr int32_t kWordSize = 49;          // サイズ
constexpr int32_t kWordSheet = 50;         // シート
constexpr int32_t kWordPlate = 51;         // 板
constexpr int32_t kWordYield = 54;         // 歩留り
constexpr int32_t kWordName = 62;          // 名
constexpr int32_t kWordMachineSetting = 83;  // 機械設定
constexpr int32_t kWordCut = 86;           // 切断
constexpr int32_t kWordInstruction = 115;  // 作業指示書
constexpr int32_t kWordDuct = 117;         // ダクト
constexpr int32_t kWordPattern = 118;      // パターン
constexpr int32_t kWordRib = 119;          // リブ
constexpr int32_t kWordRect = 154;         // 矩形
constexpr int32_t kWordCutLength = 190;    // 切断長

// The printed lines are laid out in bytes of the ANSI code page, as a fixed-pitch font shows them: a
// full-width character takes two columns. Short texts are padded with blanks; long ones are kept whole.
std::string PrintPad(const std::string& text, int32_t bytes) {
  // The length is counted in code page bytes: "番号" padded to 10 is 4 bytes and gets 6 blanks.
  const int32_t n = vb::ByteLen(text);
  return n >= bytes ? text : text + std::string(static_cast<std::size_t>(bytes - n), ' ');
}

// Output beyond 255 bytes is cut. The callers here format only numbers and join names on outside,
// so no name is cut in the middle of a character.
std::string PrintFormat(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Without a LogClock the time is all zeros and prints as 1900/01/00 00:00:00.
std::string PrintDateTime() {
  const std::tm t = LogClock ? LogClock() : std::tm{};
  return PrintFormat("%04d/%02d/%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                     t.tm_sec);
}

}  // namespace

T_NCDataPrintClass::T_NCDataPrintClass()
    : PrintStore(std::make_unique<T_ShapeDataClass>()), blank_(std::make_unique<vb::Picture>()) {
  PrintSink = std::make_unique<T_DrawClass>(blank_.get(), PrintStore.get());
  PrintSink->PenMask = kPrintPenMask;
  PrintSink->SetColorTable(&kPrintPenTable);
}

// The sink holds pointers to the store and to a page, so it goes first. Left to the order of the
// members, blank_ and Pages would be destroyed before it.
T_NCDataPrintClass::~T_NCDataPrintClass() {
  PrintSink.reset();
  PrintStore.reset();
}

// A refused copy does not stop the loop, and each copy is laid out afresh by PrintSheet.
// CurrentPrinterIndex and PrinterName stay at the last marked printer tried.
bool T_NCDataPrintClass::PrintOnPrinters(T_DuctSheetDataClass& sheet) {
  bool printed = false;
  for (std::size_t i = 0; i < PrinterChoiceFlags.size() && i < PrinterChoiceNames.size(); ++i) {
    if (PrinterChoiceFlags[i] == 0) continue;
    CurrentPrinterIndex = static_cast<int32_t>(i);
    PrinterName = PrinterChoiceNames[i];
    if (PrintSheet(sheet)) printed = true;
  }
  return printed;
}

void T_NCDataPrintClass::NewPage() {
  auto page = std::make_unique<vb::Picture>();
  // Picture sizes are in twips: at 600 units an inch a unit is 2.4 twips, so a width of 4960
  // becomes 11904.
  const double twips_per_unit = kPrintTwipsPerInch / Page.UnitsPerInch;
  page->SetPictureSize(PageWidth * twips_per_unit, PageHeight * twips_per_unit);
  // The page is drawn in the printer's device units, y downward as on paper.
  page->Scale(0, 0, PageWidth, PageHeight);
  if (Pages.empty()) {
    page->state.FontName = kNCPrintFont;
  } else {
    // The drawing state carries over, so a list that runs onto a new page keeps its font, size and
    // colour.
    page->state = Pages.back()->state;
  }
  Pages.push_back(std::move(page));
  PrintSink->Canvas = Pages.back().get();
}

bool T_NCDataPrintClass::PrintSheet(T_DuctSheetDataClass& sheet) {
  if (sheet.PartsCount == 0) return false;
  Sheet = &sheet;
  PrintSink->ResetView();
  // Loaded before the direction and list choices are read below, so that they follow the machine's
  // present setting.
  sheet.LoadMachineSetting();
  // A job left from before is given up.
  Pages.clear();
  PrintedTo.clear();
  const std::string title = sheet.GetSheetName() + "_" + sheet.NCDataName;
  LogMessage("Printer Name : " + PrinterName);

  TopMargin = LeftMargin = BottomMargin = kPrintMargin;
  const bool portrait = sheet.PrintPortrait != 0;
  PageWidth = portrait ? Page.Width : Page.Height;
  PageHeight = portrait ? Page.Height : Page.Width;
  PrintableWidth = PageWidth - 2 * LeftMargin;
  PrintableHeight = PageHeight - 2 * LeftMargin;
  NewPage();
  x = LeftMargin;
  y = TopMargin;

  // The titles come first: BuildPartsList copies them into its lines, and PrintLines prints them
  // when it starts a page.
  BuildColumnHeader();
  BuildSummary();
  BuildPartsList();
  PrintLines(SummaryLines, false);
  DrawSheetPicture();
  if (sheet.PrintListTogether) {
    PrintLines(PartLines, true);
  } else if (sheet.PrintListSeparate) {
    // A step taller than the page forces a new one. With neither choice set no list is printed;
    // with both, the list stays with the picture.
    NextLine(1000000);
    PrintLines(SummaryLines, false);
    PrintLines(PartLines, true);
  }

  std::vector<const vb::Picture*> pages;
  for (const auto& p : Pages) pages.push_back(p.get());
  try {
    PrintedTo = vb::PrintPages(pages, title, PrinterName);
  } catch (const vb::RuntimeError& e) {
    // After a refusal PrintedTo stays empty and the sheet's Printed mark is left as it was. Other
    // exception types pass on to the caller.
    LogWarning(e.what());
    return false;
  }
  sheet.Printed = 1;
  return true;
}

// The widths 10, 16, 34 and 7 must match the part lines of BuildPartsList: 1 + 3 + 6 for mark and
// number, 16 for the name, 26 + 8 for kind and suffix, 2 + 5 for the rib sign.
void T_NCDataPrintClass::BuildColumnHeader() {
  ColumnHeader = PrintPad(GetWords2(kWordCut, kWordNumber), 10) + PrintPad(GetWords2(kWordParts, kWordName), 16) +
                 PrintPad(GetWords3(kWordDuct, kWordPattern, kWordName), 34) + PrintPad(GetWord(kWordRib), 7) +
                 PrintPad(GetWord(kWordSeam), 7) + "W1  x  H1     W2  x  H2    " + GetWord(kWordArea);
}

void T_NCDataPrintClass::BuildSummary() {
  SummaryLines.clear();
  T_DuctSheetDataClass& s = *Sheet;
  SummaryLines.push_back("＜＜＜＜＜　" + GetWord(kWordInstruction) + "　＞＞＞＞＞　　　　　 " + PrintDateTime());
  SummaryLines.push_back(PrintPad(GetWord(kWordSite), 10) + " : " + s.FirstGenbaName);
  SummaryLines.push_back(PrintPad(GetWord(kWordNumber), 10) + " : " + PrintPad(s.NCDataName, 5) +
                         PrintFormat(" ( %3d )     ", s.FolderNumber) +
                         PrintPad(GetWords2(kWordMachineSetting, kWordNumber), 8) + " : " + s.GetMachineName() +
                         PrintFormat(" ( %2d )", s.PrintWord));
  // The plate's used length; its height is the whole plate's when the yield counts by plate width.
  const int32_t used_length = s.UsedWidth;
  const int32_t used_height = YieldByPlateWidth() ? s.Height : s.UsedHeight;
  SummaryLines.push_back(PrintPad(GetWords2(kWordPlate, kWordSize), 10) + " : " +
                         PrintFormat("%4d x %4d       ", used_length, used_height) +
                         PrintPad(GetWord(kWordMaterial), 12) + " : " + s.GetMaterialThicknessName() + "mm");
  SummaryLines.push_back(PrintPad(GetWord(kWordArea), 10) + " : " + GetWord(kWordSheet) +
                         PrintFormat("%3.2f ㎡     ", used_length * used_height * 0.000001) + GetWord(kWordRect) +
                         PrintFormat(" %3.2f ㎡       ", s.RectArea) + GetWord(kWordParts) +
                         PrintFormat(" %3.2f ㎡       ", s.PartsArea) + GetWord(kWordYield) +
                         PrintFormat(" %3.2f %%   ", s.Yield) + GetWord(kWordCutLength) +
                         PrintFormat(" %3.2f ｍ       ", s.CutLength));
  // The blanks bring the note, that the last cut is not counted, under the cut length of the line
  // above.
  std::string note(90, ' ');
  note += "(最終切除く)";
  SummaryLines.push_back(note);
}

void T_NCDataPrintClass::BuildPartsList() {
  PartLines.clear();
  PartLines.push_back(" ");
  PartLines.push_back(ColumnHeader);
  for (int32_t i = 1; i <= Sheet->PartsCount; ++i) {
    const ShapeRecord p = Sheet->GetParts(i);
    const T_DuctPartsDataClass* d = p ? PartsDataOfHandle(p.U32(kPartData)) : nullptr;
    const T_DuctPartsHeaderDataClass* h = d != nullptr ? d->Header : nullptr;
    std::string line;
    // The mark shows a difference between piece and header: if both are mirrored, or neither is,
    // the column stays blank.
    const bool mirrored = p && p.HasFlag(kPartMirrored);
    line += (h != nullptr && mirrored != (h->Mirror != 0)) ? "/" : " ";
    line += PrintFormat("%3d", i) + "      ";
    // A part without data still gets its numbered line, so that the numbers after it keep to the
    // placing order.
    if (h == nullptr) {
      PartLines.push_back(line);
      continue;
    }
    line += PrintPad(d->GetPartsName(), 16);
    line += PrintPad(d->GetDuctKindName(), 26);
    // Four full-width blanks fill the 8 columns when the suffix is empty.
    line += vb::PadToBytes(d->GetPartsSuffix() + "　　　　", 8);
    line += std::string(h->KindFlag1 != 0 ? "●" : "　") + "     ";
    line += std::string(h->Haze != 0 ? d->GetHazeName() : "　　") + " ";
    line += PrintFormat("%5d x%5d", h->W1, h->H1) + "  " + PrintFormat("%5d x%5d", h->W2, h->H2) + " ";
    line += PrintFormat("%7.2f ㎡", d->GetArea());
    PartLines.push_back(line);
  }
}

void T_NCDataPrintClass::PrintLines(const std::vector<std::string>& list, bool rules) {
  // Set before the loop because the line height measured there depends on the font size.
  Canvas().state.FontSize = 10;
  Canvas().state.ForeColor = vb::vbBlack;
  Canvas().state.DrawWidth = 1;
  int32_t h = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    h = static_cast<int32_t>(std::trunc(Canvas().TextHeight(list[i])));
    // NextLine moves y before the text is drawn, so the first line stands one height below the
    // cursor the caller left.
    if (NextLine(h)) {
      // Every new page of a list starts with the column titles.
      Canvas().CurrentX = LeftMargin;
      Canvas().CurrentY = y;
      Canvas().Print(ColumnHeader);
      NextLine(h);
    }
    Canvas().CurrentX = LeftMargin;
    Canvas().CurrentY = y;
    Canvas().Print(list[i]);
    // The first two entries of a ruled list are the blank line and the titles; from the third on,
    // each gets a rule along its top.
    if (rules && i > 1) Canvas().Line(LeftMargin, y, PrintableWidth, y, vb::vbBlack);
  }
  // Leaves two line heights free below the block; an empty list leaves y alone, as h is still 0.
  y += 2 * h;
}

// On a page 7016 high with lines of 100, y may reach 6816. On a new page y stands at the top
// margin without h added, so the caller draws there directly.
bool T_NCDataPrintClass::NextLine(int32_t h) {
  if (PageHeight >= y + h + BottomMargin) {
    y += h;
    return false;
  }
  NewPage();
  x = LeftMargin;
  y = TopMargin;
  return true;
}

void T_NCDataPrintClass::DrawSheetPicture() {
  T_DuctSheetDataClass& s = *Sheet;
  T_DrawClass& sink = *PrintSink;
  // The store still holds the parts of the copy printed before; without clearing, they would be
  // drawn again.
  PrintStore->Clear();
  PrintStore->CopyAllParts(*s.Store);
  sink.BackgroundColor = clWhite;

  // The picture fills the printable width, unless it would then reach too far down the page; it then
  // fills the height that is left.
  const int32_t w = std::max(1, s.Width), h = s.Height;
  // Example in landscape, with y at 1000: a 3600 x 1830 sheet at the full width of 6616 would be
  // 3363 high, but only 4560 - 1000 - 600 = 2960 is left. The scale becomes 2960 page units for
  // 1830 mm, and the picture is narrower than the page.
  const int32_t full_width_height = h * PrintableWidth / w;
  const int32_t available = PrintableHeight - y - kPictureRoomBelow;
  int32_t a = w, b = PrintableWidth;
  if (full_width_height > available) {
    a = std::max(1, h);
    b = available;
  }
  sink.SetScale(a, b);
  const int32_t picture_height = h * sink.ScaleB / sink.ScaleA;
  sink.SetViewRect(LeftMargin, y, PageWidth - LeftMargin, y + picture_height);
  // The sheet's (0, 0) at the bottom left of the picture, (W, H) at its top right.
  sink.SetOriginRounded(LeftMargin, -y);

  // Part numbers are switched on for this redraw only.
  sink.SetPartsNumberMode(true);
  sink.Redraw();
  sink.SetPartsNumberMode(false);
  sink.ClearPosition();

  DPoint last_cut;
  if (s.GetLastCutPosition(last_cut)) {
    sink.SetPenIndex(kPrintPenLastCut);
    // DrawLineTo takes a step from the point moved to, so an x of 0 gives an upright line over the
    // sheet's height.
    sink.DrawMove({last_cut.x, 0});
    sink.DrawLineTo({0, static_cast<double>(h)});
  }
  sink.SetPenIndex(kPrintPenMarks);
  // The marks count from the machine's origin, so on a machine mirrored in x from the far end.
  if (s.MirrorX) {
    // For a sheet 2400 long the marks stand at 1900, 1400, 900 and 400, against 500 to 2000
    // unmirrored. The sheet's ends get no mark.
    for (int32_t mx = w - kMarkPitch; mx > 0; mx -= kMarkPitch) {
      // Each mark reaches 50 mm past the sheet on both sides: from -50 up by h + 100.
      sink.DrawMove({static_cast<double>(mx), -50});
      sink.DrawLineTo({0, h + 100.0});
    }
  } else {
    for (int32_t mx = kMarkPitch; mx < w; mx += kMarkPitch) {
      sink.DrawMove({static_cast<double>(mx), -50});
      sink.DrawLineTo({0, h + 100.0});
    }
  }
  // The list, if it follows on this page, starts from the picture's lower edge.
  y += picture_height;
}

}  // namespace nest
