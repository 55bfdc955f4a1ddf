/*
 * Turns a part, a part record or a sheet into texts and writes them into column 1 of a grid whose
 * column 0 holds the row names. The rows have no keys: entry r of a name table, entry r of the
 * matching values array and the row numbers in FillPlacement and StringGrid_SheetDrawCell must
 * agree. FormCreate names the rows and restores the column widths, which FormDestroy saves. Part
 * data is read straight from its object, while sheet data comes through the functions in
 * Property_Sheet, and shown_sheet_ remembers the last sheet filled in so that an unchanged one is
 * not written again.
 */
#include "nest/windows/property_window.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "nest/model/parts_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ui_words.h"

namespace nest {

// Both functions are empty until installed, so ShowSheet tests each before calling it: an empty
// std::function throws std::bad_function_call.
Property_Sheet_Seams Property_Sheet;

namespace {

// A row name: a fixed text before, up to two UI words and a fixed text after.
struct RowName {
  const char* before;
  // Word numbers for GetWord. 0 means no word, yet NameOf looks it up all the same, so a name such
  // as SX relies on GetWord(0) giving an empty text.
  int32_t w1, w2;
  const char* after;
};

// Entry r names grid row r. ShowParts writes rows 1 to 22, FillPlacement rows 23 to 28. A row put
// in or taken out shifts the numbers in both, in the colour rule for rows 24 and 25, and in
// kPartRowsUsed.
constexpr std::array<RowName, 29> kPartRowNames = {{
    {"", 66, 0, ""},     // heading: 項目
    {"", 30, 0, ""},     // 現場名
    {"", 31, 0, ""},     // 系統名
    {"", 32, 33, ""},    // 部品番号
    {"", 32, 12, ""},    // 部品種類
    {"", 34, 0, ""},     // 板取
    {"", 35, 0, ""},     // 本数
    {"", 36, 0, ""},     // 材質
    {"", 37, 0, ""},     // 板厚
    {"", 152, 0, ""},    // 分割
    {"", 39, 0, ""},     // 面積
    {"", 154, 39, ""},   // 矩形面積
    {"SX", 0, 0, ""},
    {"SY", 0, 0, ""},
    {"ID", 0, 0, ""},
    {"", 41, 0, ""},     // はぜ
    {"W1", 0, 0, ""},
    {"H1", 0, 0, ""},
    {"W2", 0, 0, ""},
    {"H2", 0, 0, ""},
    {"", 40, 0, "１"},   // マーク１
    {"", 40, 0, "２"},   // マーク２
    {"", 4, 0, ""},      // 展開
    {"", 44, 0, ""},     // ミラー
    {"", 46, 0, "X"},
    {"", 46, 0, "Y"},
    {"", 47, 0, ""},     // 角度
    {"", 48, 49, "X"},
    {"", 48, 49, "Y"},
}};

// One entry for each of the kSheetRows rows, 0 to 18, in the order of the values array in
// ShowSheet; the two arrays and kSheetRows have to change together.
constexpr std::array<RowName, 19> kSheetRowNames = {{
    {"", 66, 0, ""},
    {"", 36, 0, ""},        // 材質
    {"", 37, 0, ""},        // 板厚
    {"", 50, 33, ""},       // シート番号
    {"", 32, 52, ""},       // 部品数
    {"W", 0, 0, ""},
    {"H", 0, 0, ""},
    {"", 53, 0, "W"},       // 使用W
    {"", 53, 0, "H"},
    {"", 54, 0, ""},        // 歩留り
    {"", 55, 0, ""},        // NC化
    {"NCData", 33, 0, ""},  // NCData番号
    {"NCData", 56, 33, ""},
    {"", 57, 0, ""},        // 印刷
    {"", 58, 0, ""},        // 最終カット
    {"", 59, 0, ""},        // 原点復帰
    {"", 60, 0, ""},        // 干渉
    {"", 61, 62, ""},       // 機械名
    {"", 190, 0, ""},       // 切断長
}};

// 1440 twips to the inch at 96 pixels to the inch give 15.
constexpr double kTwipsPerPixel = 15;

// Joins the four pieces without a separator: "NCData" with words 56 and 33 becomes NCDataフォルダ番号 in
// the Japanese words.
std::string NameOf(const RowName& n) { return n.before + GetWord(n.w1) + GetWord(n.w2) + n.after; }

// The arguments pass through C varargs, so each must have the very type its conversion expects;
// this is why ShowParts casts DuctID to unsigned for %6u.
template <typename... A>
std::string Fmt(const char* format, A... args) {
  char buf[128];
  // snprintf stays inside the buffer and ends the text with a null, so a longer result is cut to
  // 127 bytes.
  std::snprintf(buf, sizeof buf, format, args...);
  return buf;
}

std::string Mark(bool on) { return on ? "○" : ""; }

// Can be run again on a grid already set up, but puts both columns back to their default widths,
// so saved widths must be restored after it. rows may exceed count: the part grid has 45 rows and
// 29 names, and the rest stay without a name.
void SetupGrid(vb::StringGrid& grid, int32_t rows, double first_width, const RowName* names, std::size_t count) {
  grid.ColCount = 2;
  grid.RowCount = rows;
  grid.FixedCols = 1;
  grid.FixedRows = 1;
  // Widths are pixels, as the layout file keeps them; the grid takes twips.
  grid.SetColWidths(0, first_width * kTwipsPerPixel);
  grid.SetColWidths(1, 100 * kTwipsPerPixel);
  for (std::size_t r = 0; r < count; ++r) grid.SetCells(0, static_cast<int32_t>(r), NameOf(names[r]));
  grid.SetCells(1, 0, GetWord(67));
}

// The present widths go along with the request, so SetupGrid must have run before.
void RestoreWidths(vb::StringGrid& grid, std::string_view section) {
  // The cast drops fractions of a pixel: 1500 twips give 100, and 1510 give 100 too.
  std::vector<int32_t> current = {static_cast<int32_t>(grid.ColWidths(0) / kTwipsPerPixel),
                                  static_cast<int32_t>(grid.ColWidths(1) / kTwipsPerPixel)};
  const std::vector<int32_t> widths = LoadStringGridColumnWidths(section, grid.Name, current);
  for (std::size_t c = 0; c < widths.size(); ++c) grid.SetColWidths(static_cast<int32_t>(c), widths[c] * kTwipsPerPixel);
}

// Saves whole pixels, the unit RestoreWidths multiplies back into twips.
void SaveWidths(vb::StringGrid& grid, std::string_view section) {
  SaveColumnWidths(section, grid.Name + "Column", {static_cast<int32_t>(grid.ColWidths(0) / kTwipsPerPixel),
                                                   static_cast<int32_t>(grid.ColWidths(1) / kTwipsPerPixel)});
}

}  // namespace

TfrmDuctProperty::TfrmDuctProperty() {
  Name = "frmDuctProperty";
  Caption = "属性";
  BorderStyle = vb::vbSizableToolWindow;
  Width = 202 * 15;
  Height = 630 * 15;
  StringGrid_Sheet.Visible = false;
  StringGrid_Parts.Visible = true;
  // Both grids fill the whole client area, one over the other, which is why each Show method hides
  // one before it shows the other.
  StringGrid_Sheet.Align = vb::vbAlignClient;
  StringGrid_Parts.Align = vb::vbAlignClient;
  for (vb::StringGrid* g : {&StringGrid_Sheet, &StringGrid_Parts}) g->DefaultRowHeight = 20 * kTwipsPerPixel;
  // Usable before the main window creates it; FormCreate names the rows again in the language file's words.
  SetupGrid(StringGrid_Parts, kPartRows, 100, kPartRowNames.data(), kPartRowNames.size());
  SetupGrid(StringGrid_Sheet, kSheetRows, 120, kSheetRowNames.data(), kSheetRowNames.size());
  StartDock = [this](vb::DragDockObject& object) { FormStartDock(object); };
  // The two grids share one handler, since only the Shift state matters and not the grid or the
  // position. The lambdas hold this, so the form has to stay at its address.
  for (vb::StringGrid* g : {&StringGrid_Sheet, &StringGrid_Parts}) {
    g->MouseMove = [this](int16_t, int16_t shift, double, double) { StringGrid_PartsMouseMove(shift); };
  }
}

TfrmDuctProperty::~TfrmDuctProperty() {
  // The main window is told while the members of this form still exist. dynamic_cast turns a null
  // NestMainWindow into null, so a form that outlives the main window skips the call.
  if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) main->ForgetDockForm(*this);
}

void TfrmDuctProperty::FormStartDock(vb::DragDockObject& object) { object.Transparent = true; }

void TfrmDuctProperty::StringGrid_PartsMouseMove(int16_t shift) {
  // Tests the Shift bit alone: a move with only Ctrl held still closes the magnifier.
  if ((shift & vb::vbShiftMask) != 0) return;
  if (Ruza_Actions.Windows.CloseMagnifier) Ruza_Actions.Windows.CloseMagnifier();
}

void TfrmDuctProperty::FormCreate() {
  TranslateForm(*this);
  LoadDockState(*this);
  // The order matters: the rows are named after TranslateForm, and the widths are restored last
  // because SetupGrid overwrites them.
  SetupGrid(StringGrid_Parts, kPartRows, 100, kPartRowNames.data(), kPartRowNames.size());
  SetupGrid(StringGrid_Sheet, kSheetRows, 120, kSheetRowNames.data(), kSheetRowNames.size());
  RestoreWidths(StringGrid_Parts, Name);
  RestoreWidths(StringGrid_Sheet, Name);
}

// Both grids save under the form's name as the section; the grid's own name keeps their entries
// apart.
void TfrmDuctProperty::FormDestroy() {
  SaveWidths(StringGrid_Parts, Name);
  SaveWidths(StringGrid_Sheet, Name);
}

bool TfrmDuctProperty::FormCloseQuery() {
  if (HostDockSite() != nullptr) return false;
  if (NestMainWindow != nullptr) {
    // Entry 2 has to stay this window's place in DockForms, or closing it would toggle another
    // window.
    if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) ToggleDockForm(main->DockForms[2]);
  }
  return true;
}

// Serves both grids. The first rule that fits wins, so cell (0, 0) looks like a heading and not
// like a row name. The colour rule needs no test of which grid it is, as the sheet grid ends at
// row 18. It looks for a minus in the finished text, so "   -12.50" turns red.
PropertyCellLook TfrmDuctProperty::StringGrid_SheetDrawCell(const vb::StringGrid& grid, int32_t col,
                                                            int32_t row) const {
  PropertyCellLook look;
  if (row == 0) {
    look.Back = 0xF0FAF0;
    look.Bold = true;
  } else if (col == 0) {
    look.Back = 0xFAFAFA;
  } else if ((row == 24 || row == 25) && grid.Cells(col, row).find('-') != std::string::npos) {
    look.Fore = vb::vbRed;  // a part lying past the sheet's origin
  }
  return look;
}

// A null part only switches the grids and leaves the texts as they are. Otherwise part->Header
// must be set, as it is dereferenced unchecked. keep_placement is true when FillPlacement has just
// written rows 23 to 28.
void TfrmDuctProperty::ShowParts(T_DuctPartsDataClass* part, bool keep_placement) {
  StringGrid_Sheet.Visible = false;
  StringGrid_Parts.Visible = true;
  if (part == nullptr) return;
  const T_DuctPartsHeaderDataClass& h = *part->Header;
  // The index is the grid row; the empty entry 0 stands in for the heading, which the loop below
  // skips.
  const std::array<std::string, 23> values = {
      "",
      part->GetGenbaName(),
      part->GetKeitouName(),
      Fmt("%d", part->GetDuctPartsNumber()),
      part->GetDuctKindName(),
      part->GetPartsSuffix(),
      part->GetCountText(),
      part->GetMaterialName(),
      h.GetThicknessName(),
      Fmt("%d / %d", h.PlateNumber, h.DivisionCount),
      Fmt("%9.2f", part->GetArea()),
      Fmt("%9.2f", part->GetRectArea()),
      Fmt("%6.0f", part->Width),
      Fmt("%6.0f", part->Height),
      Fmt("%6u", static_cast<unsigned>(h.DuctID)),
      part->GetHazeFullName(),
      Fmt("%6d", h.W1),
      Fmt("%6d", h.H1),
      Fmt("%6d", h.W2),
      Fmt("%6d", h.H2),
      part->GetCutMarkingText1(),
      part->GetCutMarkingText2(),
      GetWord(h.Mirror != 0 ? 42 : 43),
  };
  for (int32_t row = 1; row <= 22; ++row) StringGrid_Parts.SetCells(1, row, values[static_cast<std::size_t>(row)]);
  // A part without a placement must not keep the position, angle and box of the one shown before.
  if (!keep_placement) {
    for (int32_t row = 23; row <= kPartRowsUsed; ++row) StringGrid_Parts.SetCells(1, row, "");
  }
}

// Needs a record that is not empty, which ShowPartRecord checks. Row 23 is the mirroring of this
// placed record, while row 22 comes from the part's header. The last two rows are the extent of
// the record's box: from 0 to 100 in X gives 100.00.
void TfrmDuctProperty::FillPlacement(ShapeRecord r) {
  StringGrid_Parts.SetCells(1, 23, IsPartsMirror(r) ? GetWord(45) : "");
  StringGrid_Parts.SetCells(1, 24, Fmt("%9.2f", r.Double(kPartX)));
  StringGrid_Parts.SetCells(1, 25, Fmt("%9.2f", r.Double(kPartY)));
  StringGrid_Parts.SetCells(1, 26, Fmt("%9.2f", r.Double(kPartAngle)));
  StringGrid_Parts.SetCells(1, 27, Fmt("%9.2f", r.Double(kPartBoxMaxX) - r.Double(kPartBoxMinX)));
  StringGrid_Parts.SetCells(1, 28, Fmt("%9.2f", r.Double(kPartBoxMaxY) - r.Double(kPartBoxMinY)));
}

void TfrmDuctProperty::ShowPartRecord(ShapeRecord record) {
  StringGrid_Sheet.Visible = false;
  StringGrid_Parts.Visible = true;
  if (!record) {
    ClearParts();
    return;
  }
  FillPlacement(record);
  if (T_DuctPartsDataClass* part = PartsDataOf(record)) ShowParts(part, true);
}

// The sheet pointer is compared and handed on but not dereferenced here, and it is not owned.
void TfrmDuctProperty::ShowSheet(T_DuctSheetDataClass* sheet) {
  if (sheet == nullptr) {
    ClearSheet();
    return;
  }
  StringGrid_Parts.Visible = false;
  StringGrid_Sheet.Visible = true;
  if (!Property_Sheet.Values) return;
  const SheetGridValues v = Property_Sheet.Values(sheet);
  // Values is asked on every call because NeedsSave comes with it; the same sheet without that
  // mark keeps its rows.
  if (sheet == shown_sheet_ && !v.NeedsSave) return;
  // v is a copy, so clearing the mark in the model does not change what is written below.
  if (Property_Sheet.ClearNeedsSave) Property_Sheet.ClearNeedsSave(sheet);
  shown_sheet_ = sheet;
  // Same order as kSheetRowNames. Yield is already in percent, so 81.25 is printed without
  // scaling. A sort or folder number of 0 means none and leaves its cell empty.
  const std::array<std::string, 19> values = {
      "",
      v.MaterialName,
      v.ThicknessName,
      Fmt("%i", v.SheetNumber),
      Fmt("%i", v.PartsCount),
      Fmt("%4d", v.Width),
      Fmt("%4d", v.Height),
      Fmt("%4d", v.UsedWidth),
      Fmt("%4d", v.UsedHeight),
      Fmt("%4.1f%%", v.Yield),
      Mark(v.NCMade),
      v.SortNumber != 0 ? Fmt("%6d", v.SortNumber) : "",
      v.FolderNumber != 0 ? Fmt("%6d", v.FolderNumber) : "",
      Mark(v.Printed),
      Mark(v.LastCut),
      Mark(v.ZeroReturn),
      Mark(v.Interfering),
      v.MachineName,
      // The cut length is metres of cut, not a share: it reads as the NC sheet prints it, and stays empty
      // until the sheet has its NC data, as the NC numbers do.
      v.CutLength != 0 ? Fmt("%3.2f ｍ", v.CutLength) : "",
  };
  for (int32_t row = 1; row < kSheetRows; ++row) StringGrid_Sheet.SetCells(1, row, values[static_cast<std::size_t>(row)]);
}

// Empties the value column only; the names and the heading in row 0 stay.
void TfrmDuctProperty::ClearParts() {
  for (int32_t row = 1; row <= kPartRowsUsed; ++row) StringGrid_Parts.SetCells(1, row, "");
}

void TfrmDuctProperty::ClearSheet() {
  for (int32_t row = 1; row < kSheetRows; ++row) StringGrid_Sheet.SetCells(1, row, "");
}

// Drops the installed functions with all they captured; until new ones are set, ShowSheet switches
// the grids but fills nothing.
void Reset_Property_Window_State() { Property_Sheet = {}; }

}  // namespace nest
