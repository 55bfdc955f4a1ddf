#include "nest/windows/part_list_window.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "nest/dxf/dxf_writer.h"
#include "nest/shape/part_table.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_seams.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/ini_file.h"
#include "platform/text/cp932.h"
#include "platform/files/file_error.h"
#include "platform/text/vb_string.h"

namespace nest {

bool PartsNotFit = false;

namespace {

constexpr int32_t kWordFile = 2;      // ファイル
constexpr int32_t kWordNotFound = 3;  // が見つかりませんでした。
constexpr int32_t kWordFolder = 6;    // フォルダー
constexpr int32_t kWordDXF = 81;      // DXF

// The window whose rows follow the parts' counts.
TfrmDuctPartsList* counting_list = nullptr;

void CountChanged(T_DuctPartsDataClass* part) {
  if (counting_list != nullptr) counting_list->RefreshCountText(part);
}

// The part list as the hand-over reader and the other entries of parts below the windows see it.
class WindowPartsListServices : public DuctPartsListServices {
 public:
  explicit WindowPartsListServices(TfrmDuctPartsList& list) : list_(list) {}
  T_DuctPartsHeaderListClass& Headers() override { return list_.Headers; }
  T_DuctPartsListClass& PartsList() override { return list_.PartsList; }
  T_ShapeDataClass& Store() override { return list_.Store; }
  T_DuctPartsDataClass* BeginParts(T_DuctPartsHeaderDataClass* header, int32_t piece_number) override {
    return list_.BeginParts(header, static_cast<uint8_t>(piece_number));
  }
  void EndParts() override { list_.EndParts(); }
  bool CheckCurrentParts() override { return list_.CheckCurrentParts(); }
  void DeleteParts(T_DuctPartsDataClass* part) override { list_.DeleteParts(part); }

 private:
  TfrmDuctPartsList& list_;
};

constexpr const char* kColumns[] = {"種類", "現場", "系統", "部品", "板取", "枚数"};
constexpr int32_t kCountColumn = 5;

// Padded on the right to `width` bytes as the text stands in CP932, as the printed list lines up.
std::string PadBytes(const std::string& text, int32_t width) {
  const int32_t n = vb::ByteLen(text);
  return n >= width ? text : text + std::string(static_cast<std::size_t>(width - n), ' ');
}

std::string TwoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v % 100);
  return buf;
}

}  // namespace

TfrmDuctPartsList::TfrmDuctPartsList() {
  Name = "frmDuctPartsList";
  Caption = "ダクト部品リスト";
  BorderStyle = vb::vbSizableToolWindow;
  Width = 265 * 15;
  Height = 630 * 15;
  TabSheet.Caption = "リスト";
  // The list on top, the splitter under it and the preview filling the rest.
  PageControl_List.Align = vb::vbAlignTop;
  PageControl_List.Height = 260 * 15;
  Splitter.Align = vb::vbAlignTop;
  Panel_Draw.Align = vb::vbAlignClient;
  ListView.GridLines = true;
  ListView.FullRowSelect = true;
  ListView.BackColor = vb::vbWhite;
  for (std::size_t i = 0; i < std::size(kColumns); ++i) ListView.AddColumn(kColumns[i], 50 * 15, i == 0 ? 0 : 2);
  count_column_width_ = ListView.Columns()[kCountColumn].Width;
  Splitter.MinSize = 80;
  Panel_Draw.BackColor = vb::vbBlack;
  PaintBox.BackColor = vb::vbBlack;
  PaintBox.Align = vb::vbAlignClient;
  Panel_Dummy.Visible = false;
  PopupMenu_Separator.Caption = "-";
  PageControl_List.PopupMenu = &PopupMenu;
  ListView.PopupMenu = &PopupMenu;
  // The form's own menu: the preview under the list opens it as well.
  Panel_Draw.PopupMenu = &PopupMenu;
  PaintBox.PopupMenu = &PopupMenu;
  PopupMenu.OnPopup = [this] { PopupMenuPopup(); };
  StartDock = [this](vb::DragDockObject& object) { FormStartDock(object); };
  // The list fills its page at whatever size the window is given (its dock's, docked; the user's,
  // floating) and as the splitter under it moves: at the design width it would leave its last columns
  // out of sight in a wider dock.
  Resize = [this] { ArrangeList(); };
  Splitter.Moved = [this] { ArrangeList(); };
  ArrangeList();
  Store.Create();
  PreviewSink = std::make_unique<T_DrawClass>(&PaintBox, &Store);
  Panel_DrawResize();

  ListView.Click = [this] {
    if (ListView.SelectedIndex >= 0) ListViewSelectItem(ListView.SelectedIndex, true);
  };
  ListView.KeyDown = [this](int16_t& key, int16_t) { ListViewKeyDown(key); };
  ListView.MouseDown = [this](int16_t button, int16_t, double, double) { ListViewMouseDown(button); };
  ListView.MouseUp = [this](int16_t, int16_t, double, double) { ListViewMouseUp(); };
  ListView.MouseMove = [this](int16_t, int16_t shift, double, double) { ListViewMouseMove(shift); };
  PaintBox.Paint = [this] { PaintBoxPaint(); };
  ListView.DragOver = [](vb::Control& source, double, double, int16_t, bool& accept) {
    accept = dynamic_cast<vb::PictureBox*>(&source) != nullptr;
  };
  // A part let go over the list needs nothing more here: the sheet window it came from gives its piece
  // back at the end of its drag. The handler makes the list a place where a drop is taken at all.
  ListView.DragDrop = [](vb::Control&, double, double) {};
  ListView.EndDrag = [this](vb::Control* target, double, double) {
    Panel_DummyEndDrag(dynamic_cast<vb::PictureBox*>(target) != nullptr);
  };
  counting_list = this;
  PartsCountChanged = &CountChanged;
  Parts_List.SelectPartOfRecord = [this](ShapeRecord record) { SelectPartOfRecord(record); };
  services_ = std::make_unique<WindowPartsListServices>(*this);
  Install_Duct_Parts_List_Services(services_.get());
}

TfrmDuctPartsList::~TfrmDuctPartsList() {
  if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) main->ForgetDockForm(*this);
  if (GetDuctPartsListServices() == services_.get()) Install_Duct_Parts_List_Services(nullptr);
  if (counting_list == this) {
    counting_list = nullptr;
    PartsCountChanged = nullptr;
    Parts_List.SelectPartOfRecord = nullptr;
  }
  PreviewSink.reset();
}

void TfrmDuctPartsList::FormCreate() {
  Creating = true;
  TranslateForm(*this);
  // A list the user left floating comes back on screen where it was; a docked one shows with its site.
  if (LoadDockState(*this) && !Dock.Docked) Visible = true;
  LoadControlLayout(ListView, Name);
  count_column_width_ = ListView.Columns()[kCountColumn].Width;
  LoadControlLayout(PageControl_List, Name);
  Creating = false;
  Panel_Draw.Align = vb::vbAlignClient;
  ArrangeList();
}

void TfrmDuctPartsList::ArrangeList() {
  // The list fills its page below the tab; the tab bar takes 25 pixels on screen, and a pixel is spared.
  constexpr double kTabHeight = 26 * 15;
  ListView.Move(0, 0, PageControl_List.Width, std::max(0.0, PageControl_List.Height - kTabHeight));
  FitCountColumn();
}

void TfrmDuctPartsList::FitCountColumn() {
  // The count ("%2d : %2d") is wider than its heading and was cut to the heading's width. A half-width
  // character is taken as 0.6 of the font's size (digits of the proportional fonts are 0.55 to 0.64), with
  // half a character's room on either side of the text.
  constexpr double kTwipsPerPoint = 20;
  const double em = ListView.FontSize * kTwipsPerPoint;
  double needs = 0;
  for (int32_t row = 0; row < ListView.ItemCount(); ++row)
    needs = std::max(needs, (vb::ByteLen(ListView.CellText(row, kCountColumn)) * 0.6 + 1.0) * em);
  // The list's room beside the other columns, less the vertical scroll bar's 20 pixels and the frame's 4.
  double others = 0;
  for (int32_t i = 0; i < ListView.ColumnCount(); ++i)
    if (i != kCountColumn) others += ListView.Columns()[static_cast<std::size_t>(i)].Width;
  const double spare = ListView.Width - others - 24 * 15;
  const double width = std::max({count_column_width_, needs, spare});
  if (ListView.Columns()[kCountColumn].Width != width) ListView.SetColumnWidth(kCountColumn, width);
}

void TfrmDuctPartsList::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  SaveControlLayout(ListView, Name);
  SaveControlLayout(PageControl_List, Name);
}

bool TfrmDuctPartsList::FormCloseQuery() {
  if (HostDockSite() != nullptr) return false;
  if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) ToggleDockForm(main->DockForms[0]);
  return true;
}

void TfrmDuctPartsList::FormStartDock(vb::DragDockObject& object) { object.Transparent = true; }

void TfrmDuctPartsList::AttachPopupActions(vb::Action& delete_parts, vb::Action& save_stock) {
  PopupMenu_Delete.Action = &delete_parts;
  PopupMenu_StockSave.Action = &save_stock;
}

void TfrmDuctPartsList::PopupMenuPopup() {
  if (vb::Action* del = PopupMenu_Delete.Action.get()) del->Enabled = UpdatePartsActions();
}

T_DuctPartsDataClass* TfrmDuctPartsList::PartOfRow(int32_t row) const {
  return row >= 0 && row < static_cast<int32_t>(rows_.size()) ? rows_[static_cast<std::size_t>(row)] : nullptr;
}

int32_t TfrmDuctPartsList::RowOfPart(const T_DuctPartsDataClass* part) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i] == part) return static_cast<int32_t>(i);
  }
  return -1;
}

void TfrmDuctPartsList::ListViewSelectItem(int32_t row, bool selected) {
  if (!selected) return;
  CurrentParts = PartOfRow(row);
  frmDuctProperty->ShowParts(CurrentParts, false);
  PaintBoxPaint();
}

void TfrmDuctPartsList::ListViewExit() {
  if (ListView.SelCount() == 0 && ListView.SelectedIndex < 0) {
    CurrentParts = nullptr;
    PaintBoxPaint();
  }
}

void TfrmDuctPartsList::ListViewKeyDown(int16_t key) {
  if (key == 46) DeleteSelectedParts(true);
}

vb::Color TfrmDuctPartsList::ListViewCustomDrawItem(int32_t row) const {
  const T_DuctPartsDataClass* part = PartOfRow(row);
  if (part == nullptr) return vb::vbWindowText;
  if (part->Remaining == 0) return kDoneColor;
  if (part->IsOversize()) return kOversizeColor;
  return vb::vbWindowText;
}

void TfrmDuctPartsList::PaintBoxPaint() {
  if (CurrentParts == nullptr || !CurrentParts->PartsRecord) return;
  Panel_DrawResize();
  PreviewSink->ClearCanvas();
  PreviewSink->FitParts(CurrentParts->PartsRecord);
}

void TfrmDuctPartsList::ListViewMouseDown(int16_t button) {
  if (button == vb::vbLeftButton) DragArmed = true;
}

void TfrmDuctPartsList::ListViewMouseUp() { DragArmed = Dragging = false; }

void TfrmDuctPartsList::ListViewMouseMove(int16_t shift) {
  if ((shift & vb::vbShiftMask) != 0) return;
  if (Ruza_Actions.Windows.CloseMagnifier) Ruza_Actions.Windows.CloseMagnifier();
  const bool chosen = ListView.SelectedIndex >= 0 || ListView.SelCount() > 0;
  if (!chosen || !DragArmed || CurrentParts == nullptr || CurrentParts->Remaining == 0) return;
  DragArmed = false;
  Dragging = true;
  PreviewSink->SetTag(reinterpret_cast<intptr_t>(CurrentParts));
  // The part's record is now only being moved: every other flag goes.
  if (CurrentParts->PartsRecord) CurrentParts->PartsRecord.SetFlags(kPartMoving);
  ListViewStartDrag();
  // The window system carries the drag from here to where the button is let go.
  ListView.Drag(vb::vbBeginDrag);
}

void TfrmDuctPartsList::ListViewStartDrag() {
  // The sheet window finds the dragged part in the store the drag's source names.
  const std::string store = std::to_string(Store.Handle());
  Panel_Dummy.Tag = store;
  ListView.Tag = store;
}

void TfrmDuctPartsList::Panel_DummyEndDrag(bool dropped_on_sheet) {
  Dragging = false;
  // The list's record went along with the drag over the sheet: it goes back where it stood, unflagged.
  PreviewSink->EndMoveParts(true);
  if (CurrentParts != nullptr && dropped_on_sheet) CurrentParts->PlaceOnSheet();
}

void TfrmDuctPartsList::Panel_DrawResize() {
  if (Creating) return;
  // The preview's view follows the paint box, in pixels.
  PreviewSink->SetViewSize(static_cast<int32_t>(PaintBox.Width / 15), static_cast<int32_t>(PaintBox.Height / 15));
}

bool TfrmDuctPartsList::SplitterCanResize(double& new_size) const {
  if (new_size <= Splitter.MinSize) {
    new_size = Splitter.MinSize;
    return false;
  }
  return true;
}

T_DuctPartsDataClass* TfrmDuctPartsList::BeginParts(T_DuctPartsHeaderDataClass* header, uint8_t piece) {
  T_DuctPartsDataClass* part = PartsList.Add(header);
  if (part == nullptr) return nullptr;
  CurrentParts = part;
  part->SetPartsNumber(piece);
  ShapeRecord tmpl = Store.NewPartsHeader();
  tmpl.SetSubLayer(7);
  tmpl.SetPen(0xFF);
  const ShapeRecord record = Store.BeginParts(tmpl);
  part->PartsRecord = record;
  if (record) record.SetU32(kPartData, PartsDataHandle(part));
  Store.CurrentPen = kPenMaskPartBox;
  AddPartRow(part);
  return part;
}

void TfrmDuctPartsList::EndParts() {
  Store.EndParts();
  if (CurrentParts == nullptr || !CurrentParts->PartsRecord) return;
  const ShapeRecord r = CurrentParts->PartsRecord;
  CurrentParts->Width = r.Double(kPartBoxMaxX) - r.Double(kPartBoxMinX);
  CurrentParts->Height = r.Double(kPartBoxMaxY) - r.Double(kPartBoxMinY);
}

bool TfrmDuctPartsList::CheckCurrentParts() { return ShapeCheck.CheckShape(Store.CurrentParts); }

void TfrmDuctPartsList::UpdateRow(int32_t row) {
  const T_DuctPartsDataClass* part = PartOfRow(row);
  if (part == nullptr) return;
  ListView.SetCellText(row, 0, vb::Left(part->GetMaterialName(), 1) + part->Header->GetThicknessName());
  ListView.SetCellText(row, 1, part->GetGenbaName());
  ListView.SetCellText(row, 2, part->GetKeitouName());
  ListView.SetCellText(row, 3, std::to_string(part->GetDuctPartsNumber()));
  ListView.SetCellText(row, 4, part->GetPartsSuffix());
  ListView.SetCellText(row, kCountColumn, part->GetCountText());
  ListView.SetItemColors(row, ListViewCustomDrawItem(row), vb::vbWhite);
  FitCountColumn();
}

void TfrmDuctPartsList::AddPartRow(T_DuctPartsDataClass* part) {
  const int32_t row = ListView.AddItem("", {"", "", "", "", ""});
  rows_.insert(rows_.begin() + row, part);
  UpdateRow(row);
}

void TfrmDuctPartsList::RemovePartRow(T_DuctPartsDataClass* part) {
  const int32_t row = RowOfPart(part);
  if (row < 0) return;
  ListView.RemoveItem(row);
  rows_.erase(rows_.begin() + row);
}

void TfrmDuctPartsList::RefreshCountText(T_DuctPartsDataClass* part) {
  const int32_t row = RowOfPart(part);
  if (row >= 0) UpdateRow(row);
}

void TfrmDuctPartsList::SelectPartOfRecord(ShapeRecord record) {
  if (record) {
    const int32_t row = RowOfPart(PartsDataOf(record));
    if (row >= 0) {
      ListView.SetItemSelected(row, true);
      ListView.SelectedIndex = row;
    }
  } else {
    for (int32_t row = 0; row < ListView.ItemCount(); ++row) ListView.SetItemSelected(row, false);
    ListView.SelectedIndex = -1;
  }
  frmDuctProperty->ShowPartRecord(record);
}

void TfrmDuctPartsList::DeleteParts(T_DuctPartsDataClass* part) {
  RemovePartRow(part);
  if (CurrentParts == part) CurrentParts = nullptr;
  PartsList.Remove(part);
  CurrentParts = nullptr;
  frmDuctProperty->ClearParts();
  PreviewSink->ResetView();
  PreviewSink->ClearCanvas();
}

void TfrmDuctPartsList::DeleteSelectedParts(bool ask) {
  std::vector<T_DuctPartsDataClass*> chosen;
  for (int32_t row : ListView.SelectedIndexes()) chosen.push_back(PartOfRow(row));
  if (chosen.empty() && ListView.SelectedIndex >= 0) chosen.push_back(PartOfRow(ListView.SelectedIndex));
  for (T_DuctPartsDataClass* part : chosen) {
    if (part == nullptr) continue;
    const std::string key = part->GetPartsKey();
    if (part->IsOnSheet()) {
      if (ask) WarningWords(110, 32, 111, 0, key);
    } else if (!ask || AskWordsWarning(110, 32, 71, 0, key)) {
      DeleteParts(part);
      WarningWords(110, 32, 65, 0, key);
    }
  }
}

void TfrmDuctPartsList::DeleteUnusedParts() {
  if (!AskWordsWarning(110, 32, 71, 0, "")) return;
  // Deleting a row moves the ones after it up: passes repeat until one deletes nothing.
  for (bool deleted = true; deleted;) {
    deleted = false;
    for (int32_t row = 0; row < static_cast<int32_t>(rows_.size()); ++row) {
      T_DuctPartsDataClass* part = rows_[static_cast<std::size_t>(row)];
      if (part->IsOnSheet()) continue;
      const std::string key = part->GetPartsKey();
      DeleteParts(part);
      WarningWords(110, 32, 65, 0, key);
      deleted = true;
    }
  }
}

bool TfrmDuctPartsList::OutputDXFParts() {
  const std::filesystem::path header = NestFolder / "DXFHeader.txt";
  T_DXFOutClass& writer = GetDXFWriter();
  try {
    writer.BeginFile(header);
  } catch (const vb::FileError&) {
    WarningWordsBox(kWordDXF, kWordFile, kWordNotFound, 0, header.string());
    return false;
  }
  std::vector<int32_t> rows = ListView.SelectedIndexes();
  if (rows.empty() && ListView.SelectedIndex >= 0) rows.push_back(ListView.SelectedIndex);
  std::sort(rows.begin(), rows.end());
  for (int32_t row : rows) {
    T_DuctPartsDataClass* part = PartOfRow(row);
    if (part == nullptr) continue;
    CurrentParts = part;
    writer.WritePartsCopies(part->PartsRecord);
  }
  if (writer.SaveDefault()) return true;
  // Without the DXF folder nothing was saved: the user is told where it should have gone.
  WarningWordsBox(kWordDXF, kWordFolder, kWordNotFound, 0, MainSetting->GetDXFFolderName());
  return false;
}

bool TfrmDuctPartsList::UpdatePartsActions() { return ListView.SelectedIndex >= 0 || ListView.SelCount() > 0; }

int32_t TfrmDuctPartsList::AddGroupToNesting(T_AutoNestingClass& engine, int32_t material, int32_t thickness) {
  PartsNotFit = false;
  int32_t count = 0;
  // Every piece this call loaded, so that a run out of copy slots can give them all back.
  std::vector<T_DuctPartsDataClass*> loaded;
  int32_t seen = 0;
  for (int32_t slot = 1; slot <= PartsList.Capacity && seen < PartsList.PartsCount; ++slot) {
    T_DuctPartsDataClass* part = PartsList.Slots[static_cast<std::size_t>(slot)];
    if (part == nullptr) continue;
    ++seen;
    if (part->IsOversize()) continue;
    while (part->IsPlaceable(material, thickness)) {
      if (!engine.FitsSheet(*part)) {
        WarningWords(123, 0, 0, 0, part->GetPartsKey());
        PartsNotFit = true;
        break;
      }
      part->CopyNumber = static_cast<int16_t>(part->Placed + 1);
      if (engine.AddParts(part)) {
        // No copy slot left: nothing of this group is nested, and every piece counted goes back.
        engine.ResetParts();
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) (*it)->ReturnFromSheet();
        return 0;
      }
      part->PlaceOnSheet();
      loaded.push_back(part);
      ++count;
    }
  }
  return count;
}

bool TfrmDuctPartsList::AllPartsPlaced() const {
  for (const T_DuctPartsDataClass* part : PartsList.Slots) {
    if (part != nullptr && part->Remaining > 0) return false;
  }
  return true;
}

bool TfrmDuctPartsList::CheckPartsSize() {
  bool marked = false;
  T_MachineSettingClass& machine = MainSetting->GetCurrentMachine();
  for (int32_t slot = 1; slot <= 998; ++slot) {
    T_DuctPartsDataClass* part = PartsList.Slots[static_cast<std::size_t>(slot)];
    if (part == nullptr || part->Header->Oversize != 0) continue;
    PartFitSize size;
    size.Material = part->Header->Material;
    size.Thickness = part->Header->Thickness;
    size.Width = part->Width;
    size.Height = part->Height;
    // The narrowest-width box; a part whose narrowest width was never worked out has its plain box.
    size.ShapeMaxX = part->Width;
    size.ShapeMaxY = part->Height;
    if (const ShapeRecord r = part->PartsRecord; r && r.Double(kPartMinWidth) > 0 && r.Double(kPartMinWidthHeight) > 0) {
      size.ShapeMaxX = r.Double(kPartMinWidth);
      size.ShapeMaxY = r.Double(kPartMinWidthHeight);
    }
    if (!machine.IsPartFitSheet(size)) {
      part->Header->Oversize = 1;
      marked = true;
    }
  }
  if (!marked) return false;
  return AskWarning(GetWords2(181, 178), "", vb::vbYesNo);
}

void TfrmDuctPartsList::PrintPartsList() {
  if (Headers.HeaderCount == 0) return;
  PartsListPrint = std::make_unique<T_TextPrintClass>();
  T_TextPrintClass& print = *PartsListPrint;
  const std::tm t = LogClock();
  const int year = t.tm_year + 1900;
  print.Title = GetWord(123) + "_" + TwoDigits(year) + TwoDigits(t.tm_mon + 1) + TwoDigits(t.tm_mday) + "_" +
                TwoDigits(t.tm_hour) + TwoDigits(t.tm_min) + TwoDigits(t.tm_sec);
  char date[64];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d %d:%02d:%02d", year, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                t.tm_sec);
  print.Lines.clear();
  print.Lines.push_back("＜＜＜＜＜　" + GetWord(123) + "　＞＞＞＞＞　　　　　 " + date);
  print.Lines.push_back(" ");
  print.Lines.push_back(" ");
  const T_DuctPartsHeaderDataClass* first = Headers.Slots[1];
  print.Lines.push_back("  " + PadBytes(GetWord(30), 12) + " : " + (first != nullptr ? first->GenbaName.Text() : ""));
  print.Lines.push_back(" ");
  print.Lines.push_back(" ");
  print.Lines.push_back("  " + PadBytes(GetWord(31), 36) + "  " + GetWord(32));
  std::string rule;
  for (int i = 0; i < 48; ++i) rule += "━";
  print.Lines.push_back(rule);
  bool any = false;
  for (int32_t slot = 1; slot <= Headers.HeaderCount && slot <= Headers.Capacity; ++slot) {
    const T_DuctPartsHeaderDataClass* h = Headers.Slots[static_cast<std::size_t>(slot)];
    if (h == nullptr || h->Oversize == 0) continue;
    char number[16];
    std::snprintf(number, sizeof number, "%4d : ", h->DuctPartsNumber);
    print.Lines.push_back("  " + h->KeitouName.Text() + number + h->GetDuctKindName());
    any = true;
  }
  if (any) print.Print();
}

void TfrmDuctPartsList::SaveStockParts() {
  const std::filesystem::path folder = std::filesystem::u8path(MainSetting->GetStockDataFolderName());
  std::vector<T_DuctPartsDataClass*> chosen;
  for (int32_t row : ListView.SelectedIndexes()) chosen.push_back(PartOfRow(row));
  if (chosen.empty() && ListView.SelectedIndex >= 0) chosen.push_back(PartOfRow(ListView.SelectedIndex));
  for (T_DuctPartsDataClass* part : chosen) {
    if (part == nullptr) continue;
    CurrentParts = part;
    const std::filesystem::path path = part->GetStockFileName(folder);
    part->SaveToStockFile(path);
    const std::string text = "ストック部品に保存しました。";
    InfoBox(text, path.string());
    LogMessageDetail(text, path.string());
  }
}

T_DuctPartsDataClass* TfrmDuctPartsList::LoadStockPart(const std::filesystem::path& path, uint16_t count) {
  // A full list would leave a header without its part, or a part that was never made.
  if (Headers.HeaderCount >= Headers.Capacity || PartsList.PartsCount >= PartsList.Capacity) {
    WarningDetail("ストック部品を読み出せません。", path.string());
    return nullptr;
  }
  T_DuctPartsDataClass* part = LoadStockParts(path, Store, Headers, PartsList);
  if (part == nullptr) return nullptr;
  part->Remaining = count;
  CurrentParts = part;
  AddPartRow(part);
  return part;
}

void Install_Parts_List_Window() {
  Ruza_Actions.PartsList.DeleteSelectedParts = [] { frmDuctPartsList->DeleteSelectedParts(true); };
  Ruza_Actions.PartsList.UpdatePartsActions = [] { return frmDuctPartsList->UpdatePartsActions(); };
  Ruza_Actions.PartsList.SaveStockParts = [] { frmDuctPartsList->SaveStockParts(); };
  Ruza_Actions.PartsList.OutputDXFParts = [] { frmDuctPartsList->OutputDXFParts(); };
  Ruza_Seams.Check_Parts_Size = [] {
    if (frmDuctPartsList->CheckPartsSize()) frmDuctPartsList->PrintPartsList();
  };
  auto previous = Ruza_Seams.Create_Dock_Forms;
  Ruza_Seams.Create_Dock_Forms = [previous](TfrmNestMain& main) {
    if (previous) previous(main);
    frmDuctPartsList->FormCreate();
    frmDuctPartsList->AttachPopupActions(main.ActionOf("Action_リスト_部品削除"), main.ActionOf("Action_部品_ストック保存"));
    main.SetDockForm(0, *frmDuctPartsList);
    frmDuctProperty->FormCreate();
    main.SetDockForm(2, *frmDuctProperty);
  };
}

void Reset_Part_List_Window_State() {
  PartsNotFit = false;
  counting_list = nullptr;
}

}  // namespace nest
