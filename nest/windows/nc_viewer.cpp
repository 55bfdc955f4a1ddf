/*
 * Shows a written NC program and steps through it in a window whose drawing, grid and status boxes
 * are filled by a machine-specific writer. Load hands a path to the NC front, keeps the writer it
 * returns in LoadedWriter and connects that writer to the window's store, sink and edit boxes. The
 * run actions then call the writer until it reports the end, and the restart action makes them
 * available again. FormCreate must have built ViewerStore and ViewerSink before a program is
 * loaded, and FormDestroy drops them again. Painting, panning, zooming and resizing all work on
 * ViewerSink, and LoadedWriter supplies the table size and the axis mirroring.
 */
#include "nest/windows/nc_viewer.h"

#include <cstdio>
#include <filesystem>

#include "nest/draw/draw_class.h"
#include "nest/nc/nc_front.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/dialog_host.h"

namespace nest {

namespace fs = std::filesystem;

NC_Viewer_Seams NC_Viewer;
// Set only by the open action, after the chosen file was found to exist. A remembered program
// loaded by FormShow leaves it as it was.
std::string LastNCDataViewPath;

namespace {

// The grid's header colour and the first column's.
constexpr int32_t kHeaderRowColor = 0xF0FAF0;
constexpr int32_t kFirstColumnColor = 0xFAFAFA;

// The width of 5 pads short numbers with a blank: 0 gives " 0.00", while 3500 gives "3500.00".
std::string CursorNumberText(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.2f", v);
  return text;
}

// The first column of the header grid: rows 1 to 15 named by one or two UI words and a suffix.
struct GridRowName {
  int32_t word1, word2;
  const char* suffix;
};
// Entry 0 belongs to grid row 1, because row 0 is the header. Row 6 takes entry 5, word 50 with
// the suffix W, which shows as シートW. Inserting an entry shifts the names below it away from their
// values.
constexpr GridRowName kGridRows[] = {
    {61, 103, ""}, {61, 33, ""}, {2, 62, ""}, {6, 62, ""}, {104, 0, ""}, {50, 0, "W"}, {50, 0, "H"}, {53, 0, "W"},
    {53, 0, "H"}, {32, 52, ""}, {58, 0, ""}, {105, 106, ""}, {105, 107, ""}, {36, 0, ""}, {37, 0, ""},
};

}  // namespace

// The fraction is cut off, not rounded: 3750 twips give 250 pixels, 100 twips give 6.
int32_t PixelsOf(double twips) { return static_cast<int32_t>(twips / 15.0); }

TfrmNCDataView::TfrmNCDataView() {
  Name = "frmNCDataView";
  Caption = "NCデータ表示";
  // The actions' captions stand padded with full-width blanks, as the menus show them.
  Action_ファイル_開く.Caption = "NCデータ　開く";
  Action_ファイル_閉じる終了.Caption = "閉じる";
  Action_NC実行_１行.Caption = "１行　実行";
  Action_NC実行_１部品.Caption = "１部品　実行";
  Action_NC実行_最後まで.Caption = "最後まで実行";
  Action_NC実行_最初から.Caption = "最初から";
  Action_ヘルプ_ヘルプ.Caption = "ヘルプ";
  Action_ヘルプ_NCDataView.Caption = "NCデータ表示について";
  Menu_ファイル.Caption = "ファイル(&F)";
  Menu_ファイル_開く.Action = &Action_ファイル_開く;
  Menu_ファイル_Separator.Caption = "-";
  Menu_ファイル_閉じる終了.Action = &Action_ファイル_閉じる終了;
  Menu_NC実行.Caption = "NC実行(&R)";
  Menu_NC実行_１行.Action = &Action_NC実行_１行;
  Menu_NC実行_１部品.Action = &Action_NC実行_１部品;
  Menu_NC実行_最後まで.Action = &Action_NC実行_最後まで;
  Menu_NC実行_Separator.Caption = "-";
  Menu_NC実行_最初から.Action = &Action_NC実行_最初から;
  Menu_ヘルプ.Caption = "ヘルプ(&H)";
  Menu_ヘルプ_ヘルプ.Action = &Action_ヘルプ_ヘルプ;
  Menu_ヘルプ_NCDataView.Action = &Action_ヘルプ_NCDataView;
  ToolButton_開く.Action = &Action_ファイル_開く;
  ToolButton_Separator1.Style = vb::tbsSeparator;
  ToolButton_１行.Action = &Action_NC実行_１行;
  ToolButton_１部品.Action = &Action_NC実行_１部品;
  ToolButton_最後まで.Action = &Action_NC実行_最後まで;
  ToolButton_最初から.Action = &Action_NC実行_最初から;
  ToolButton_Separator2.Style = vb::tbsSeparator;
  ToolButton_閉じる.Action = &Action_ファイル_閉じる終了;
  ToolButton_ヘルプ.Action = &Action_ヘルプ_ヘルプ;
  ActionToolBar.ShowCaptions = true;
  Label_現在位置.Caption = "現在位置";
  Label_空走距離.Caption = "空走距離";
  Label_切断距離.Caption = "切断距離";
  Label_マーキング距離.Caption = "マーク距離";
  Label_移動速度.Caption = "移動速度";
  Label_必要板サイズ.Caption = "必要板サイズ";
  Label_切断トーチ.Caption = "切断";
  Label_マーキングトーチ.Caption = "マーク";
  Label_部材方向.Caption = "部材方向";
  // These boxes only display what the writer reports, so the user may not type in them.
  for (vb::TextBox* e : {&Edit_現在位置X, &Edit_現在位置Y, &Edit_空走距離, &Edit_切断距離, &Edit_マーキング距離,
                         &Edit_移動速度, &Edit_必要板サイズX, &Edit_必要板サイズY, &Edit_切断トーチ,
                         &Edit_マーキングトーチ, &Edit_部材方向}) {
    e->Locked = true;
  }
  // Row 0 is the header and FormCreate names rows 1 to 15; rows 16 and 17 get no name there.
  StringGrid.ColCount = 2;
  StringGrid.RowCount = 18;
  PaintBox_Center.BackColor = vb::vbBlack;
  // The program's picture over the header grid at the left, the head's state down the right, the drawing
  // over the program's lines in between, taking what the window's size leaves.
  constexpr double px = 15;
  // Sizes are set in twips, 15 to the pixel, so 250 * px stands for 250 pixels.
  Panel_Left.Align = vb::vbAlignLeft;
  Panel_Left.Width = 250 * px;
  Image_NCDataImage.Align = vb::vbAlignTop;
  Image_NCDataImage.Height = 200 * px;
  StringGrid.Align = vb::vbAlignClient;
  Panel_Right.Align = vb::vbAlignRight;
  Panel_Right.Width = 190 * px;
  Panel_Center.Align = vb::vbAlignClient;
  ListBox.Align = vb::vbAlignBottom;
  ListBox.Height = 160 * px;
  Panel_CenterCenter.Align = vb::vbAlignClient;
  PaintBox_Center.Align = vb::vbAlignClient;
  struct State_Row {
    vb::Label* label;
    vb::TextBox* first;
    vb::TextBox* second;
  };
  const State_Row rows[] = {
      {&Label_現在位置, &Edit_現在位置X, &Edit_現在位置Y}, {&Label_空走距離, &Edit_空走距離, nullptr},
      {&Label_切断距離, &Edit_切断距離, nullptr},         {&Label_マーキング距離, &Edit_マーキング距離, nullptr},
      {&Label_移動速度, &Edit_移動速度, nullptr},         {&Label_必要板サイズ, &Edit_必要板サイズX, &Edit_必要板サイズY},
      {&Label_切断トーチ, &Edit_切断トーチ, nullptr},     {&Label_マーキングトーチ, &Edit_マーキングトーチ, nullptr},
      {&Label_部材方向, &Edit_部材方向, nullptr},
  };
  // Counted in pixels. Each row takes 50: the label is 18 high, the box starts at 20 and is 22
  // high, which leaves 8 before the next label. A pair of boxes 80 wide with a gap of 8 ends at
  // 176, the same right edge as a single box of 168.
  double top = 8;
  for (const State_Row& r : rows) {
    r.label->Move(8 * px, top * px, 170 * px, 18 * px);
    r.first->Move(8 * px, (top + 20) * px, (r.second ? 80 : 168) * px, 22 * px);
    if (r.second) r.second->Move(96 * px, (top + 20) * px, 80 * px, 22 * px);
    top += 50;
  }
  Edit_Focus.Move(0, 0, px, px);  // one pixel: it only takes the focus
  // The panels are added in the order of the kPanel constants: picture path, cursor x, cursor y.
  StatusBar.AddPanel(400 * 15.0);
  StatusBar.AddPanel(80 * 15.0, "0.00");
  StatusBar.AddPanel(80 * 15.0, "0.00");

  // Every action attached here runs through ActionManagerExecute, so the main window can take part
  // in it. The lambda keeps a reference to the action, which holds because the action is a member
  // of this same form.
  const auto attach = [this](vb::Action& action, void (TfrmNCDataView::*handler)()) {
    action.Execute = [this, &action, handler] { ActionManagerExecute(action, [this, handler] { (this->*handler)(); }); };
  };
  attach(Action_ファイル_開く, &TfrmNCDataView::Action_ファイル_開くExecute);
  attach(Action_ファイル_閉じる終了, &TfrmNCDataView::Action_ファイル_閉じる終了Execute);
  attach(Action_NC実行_１行, &TfrmNCDataView::Action_NC実行_１行Execute);
  attach(Action_NC実行_１部品, &TfrmNCDataView::Action_NC実行_１部品Execute);
  attach(Action_NC実行_最後まで, &TfrmNCDataView::Action_NC実行_最後までExecute);
  attach(Action_NC実行_最初から, &TfrmNCDataView::Action_NC実行_最初からExecute);
  Action_ヘルプ_ヘルプ.Execute = [] {};
  Action_ヘルプ_NCDataView.Execute = [] {};

  // The qualification is needed: this class's own Load(path) hides the form's Load event.
  vb::Form::Load = [this] { FormCreate(); };
  Activate = [this] { FormActivate(); };
  // The user may size the window as he likes; the drawing area follows it.
  CanResize = [](double&, double&, bool&) {};
  // The view must have its new size before it is redrawn.
  Resize = [this] {
    Panel_CenterCenterResize();
    PaintBox_CenterPaint();
  };
  Unload = [this](int16_t&) { FormDestroy(); };
  PaintBox_Center.MouseDown = [this](int16_t button, int16_t, double x, double y) { PaintBox_CenterMouseDown(button, x, y); };
  PaintBox_Center.MouseUp = [this](int16_t button, int16_t, double x, double y) { PaintBox_CenterMouseUp(button, x, y); };
  PaintBox_Center.MouseMove = [this](int16_t, int16_t, double x, double y) { PaintBox_CenterMouseMove(x, y); };
  PaintBox_Center.Paint = [this] { PaintBox_CenterPaint(); };
  PaintBox_Center.DblClick = [this] { PaintBox_CenterDblClick(); };
  PaintBox_Center.MouseWheel = [this](int16_t, int32_t delta, double x, double y, bool& handled) {
    FormMouseWheel(delta, x, y, true, handled);
  };
  StringGrid.SelectCell = [this](int32_t col, int32_t row, bool& can_select) { StringGridSelectCell(col, row, can_select); };
}

TfrmNCDataView::~TfrmNCDataView() = default;

// The sheet list's front is asked for on every call, so it is used as soon as the seam is set.
// With no seam, or when the seam returns null, one front is made on first need and kept for later
// loads.
T_NCDataClass& TfrmNCDataView::Front() {
  if (NC_Viewer.NCFront) {
    if (T_NCDataClass* front = NC_Viewer.NCFront()) return *front;
  }
  if (!own_front_) own_front_ = std::make_unique<T_NCDataClass>();
  return *own_front_;
}

// The store is made first because the sink is given a plain pointer to it.
void TfrmNCDataView::FormCreate() {
  ViewerStore = std::make_unique<T_ShapeDataClass>();
  ViewerSink = std::make_unique<T_DrawClass>(&PaintBox_Center, ViewerStore.get());
  ViewerSink->SetViewSize(PixelsOf(PaintBox_Center.Width), PixelsOf(PaintBox_Center.Height));
  // Taken before LoadDockState runs, so they hold the size the form was created with.
  CreatedWidth = Width;
  CreatedHeight = Height;
  TranslateForm(*this);
  LoadDockState(*this);
  LoadControlLayout(StringGrid, Name);
  StringGrid.SetCells(0, 0, GetWord(66));
  StringGrid.SetCells(1, 0, GetWord(67));
  for (int32_t row = 1; row <= 15; ++row) {
    const GridRowName& r = kGridRows[row - 1];
    StringGrid.SetCells(0, row, GetWords2(r.word1, r.word2) + r.suffix);
  }
  // There is nothing to step yet. The restart action is switched apart from the other three
  // because it stays enabled when a program has ended.
  SetRunActions(false);
  Action_NC実行_最初から.Enabled = false;
  const bool help = fs::exists(AppFolder / "Ruza.chm");
  Action_ヘルプ_ヘルプ.Enabled = help;
}

// Called by the show action before the window is shown, once vb::Load has run FormCreate.
void TfrmNCDataView::FormShow() {
  ActionToolBar.Visible = true;
  // The window comes up at the size its layout gives it: the drawing area takes its share of it before
  // the program is drawn.
  Panel_CenterCenterResize();
  std::string path = NC_Viewer.LastNCProgramPath ? NC_Viewer.LastNCProgramPath() : std::string();
  if (path.empty() && MainSetting) path = MainSetting->GetCurrentMachine().GetNCDataFolderName() + "/";
  // The NC data folder is no program: only a remembered program is loaded.
  if (!path.empty() && fs::is_regular_file(fs::path(path))) {
    Load(path);
    Action_NC実行_最初からExecute();
  }
}

void TfrmNCDataView::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  SaveDockState(*this);
  SaveControlLayout(StringGrid, Name);
  // The sink goes before the store it points to. Handlers check ViewerSink and LoadedWriter for
  // null, so a late event finds nothing to draw on.
  ViewerSink.reset();
  ViewerStore.reset();
  LoadedWriter = nullptr;
}

void TfrmNCDataView::FormActivate() { Edit_Focus.SetFocus(); }

// With the main window loaded the handler is passed to it to run; otherwise it runs directly. The
// handled result is not used here.
void TfrmNCDataView::ActionManagerExecute(vb::Action& action, const std::function<void()>& handler) {
  if (frmNestMain.IsLoaded()) {
    bool handled = false;
    frmNestMain->ActionManagerExecute(action, handler, handled);
  } else {
    handler();
  }
}

// Accepts the picture or the program itself. A path that does not exist gives a warning and
// changes nothing in the window.
void TfrmNCDataView::Load(const std::string& path) {
  if (!fs::exists(fs::path(path))) {
    WarningWords(93, 2, 3, 0, path);
    return;
  }
  Loaded = true;
  // A0001 shows A0001.bmp, while A0001.bmp is used as it is.
  const std::string picture = fs::path(path).has_extension() ? path : path + ".bmp";
  StatusBar.SetPanelText(kPanelNCDataFileName, picture);
  Image_NCDataImage.Picture = picture;
  T_NCDataMachineClass* writer = Front().LoadNCFile(path, ListBox);
  // Without a program the window keeps the writer it had.
  if (writer == nullptr) return;
  LoadedWriter = writer;
  // The machine has to be settled before the restart, which draws the table's frame, and before
  // FitZoom reads the table's size.
  if (writer->MachineSetting == nullptr) writer->UseDefaultMachine();
  writer->LoadNCFile(StringGrid);
  // The writer draws into this window's store through its sink, so callers restart the view only
  // after Load has set both.
  writer->ViewerStore = ViewerStore.get();
  writer->ViewerSink = ViewerSink.get();
  // The boxes are matched by position, and the order differs from the window's: the cutting
  // distance 切断距離 comes before the idle travel 空走距離. Swapping two entries would show values under
  // the wrong labels.
  writer->Status.Edits = {&Edit_現在位置X, &Edit_現在位置Y,     &Edit_切断距離,       &Edit_空走距離,
                          &Edit_マーキング距離, &Edit_移動速度, &Edit_必要板サイズX, &Edit_必要板サイズY,
                          &Edit_切断トーチ,   &Edit_マーキングトーチ, &Edit_部材方向};
}

// The filter offers pictures, and the front finds the program that belongs to the chosen one. A
// cancelled dialog or a missing file sets ActionDone to false and leaves the loaded program alone.
void TfrmNCDataView::Action_ファイル_開くExecute() {
  const std::string folder = LastNCDataViewPath.empty() ? std::string() : fs::path(LastNCDataViewPath).parent_path().string();
  const std::optional<std::string> chosen = vb::OpenFileDialog("", folder, "", kOpenFilter);
  if (!chosen || !fs::exists(fs::path(*chosen))) {
    ActionDone = false;
    return;
  }
  Load(*chosen);
  Action_NC実行_最初からExecute();
  ActionDone = true;
  LastNCDataViewPath = *chosen;
}

// Hiding does not unload the form, so the store, the sink and the writer stay until Unload runs
// FormDestroy.
void TfrmNCDataView::Action_ファイル_閉じる終了Execute() { Hide(); }

// Leaves the restart action out, so that a program that has ended can still be run again.
void TfrmNCDataView::SetRunActions(bool enabled) {
  Action_NC実行_１行.Enabled = enabled;
  Action_NC実行_１部品.Enabled = enabled;
  Action_NC実行_最後まで.Enabled = enabled;
}

// A step returns true when the program has ended, and the step actions are then disabled. With a
// program of two lines the first step returns false and the second true. Calling through a member
// pointer still reaches the override of the writer's machine type.
void TfrmNCDataView::RunStep(bool (T_NCDataMachineClass::*step)()) {
  if (LoadedWriter == nullptr) return;
  if ((LoadedWriter->*step)()) SetRunActions(false);
}

void TfrmNCDataView::Action_NC実行_１行Execute() { RunStep(&T_NCDataMachineClass::ExecuteLine); }
void TfrmNCDataView::Action_NC実行_１部品Execute() { RunStep(&T_NCDataMachineClass::ExecuteParts); }
void TfrmNCDataView::Action_NC実行_最後までExecute() { RunStep(&T_NCDataMachineClass::ExecuteToEnd); }

// Also called after each load by FormShow and the open action, which is what first enables the run
// actions.
void TfrmNCDataView::Action_NC実行_最初からExecute() {
  SetRunActions(true);
  Action_NC実行_最初から.Enabled = true;
  if (LoadedWriter) LoadedWriter->RestartView();
}

// The position is where a pan starts from. PaintBox_CenterMouseMove only tests Panning for being
// nonzero.
void TfrmNCDataView::PaintBox_CenterMouseDown(int16_t button, double x, double y) {
  LastMouse = {x, y};
  if (button == vb::vbMiddleButton) Panning = 0x20;
}

void TfrmNCDataView::PaintBox_CenterMouseUp(int16_t button, double x, double y) {
  LastMouse = {x, y};
  if (button == vb::vbMiddleButton) Panning = 0;
}

void TfrmNCDataView::PaintBox_CenterMouseMove(double x, double y) {
  if (!ViewerSink) return;
  if (Panning) {
    ViewerSink->OriginX += x - LastMouse.x;
    // Screen y grows downward and the origin's y upward, hence the reversed difference. Dragging
    // from (100, 100) to (130, 80) adds 30 to OriginX and 20 to OriginY.
    ViewerSink->OriginY += LastMouse.y - y;
    ViewerSink->Redraw();
    // Moved along at each step, so the next move adds only its own distance and not the whole drag
    // again.
    LastMouse = {x, y};
  }
  DPoint world;
  // Converted after the pan, so the readout matches the moved view.
  ViewerSink->ScreenToWorld(static_cast<int32_t>(x), static_cast<int32_t>(y), world);
  // Turns the point into machine coordinates: with x mirrored on a table of 3600, world x 100
  // reads 3500. Without a writer the plain world point is shown.
  if (LoadedWriter) LoadedWriter->MirrorPoint(world, world);
  CursorWorld = world;
  StatusBar.SetPanelText(kPanelCursorX, CursorNumberText(world.x));
  StatusBar.SetPanelText(kPanelCursorY, CursorNumberText(world.y));
}

void TfrmNCDataView::FormMouseWheel(int32_t delta, double x, double y, bool over_centre, bool& handled) {
  if (!over_centre || !ViewerSink) return;
  handled = true;
  // Only the sign of delta counts, so a fast turn reported as one event zooms a single step. The
  // view is redrawn only when ZoomAtPoint returns true.
  if (ViewerSink->ZoomAtPoint(delta > 0 ? 1 : (delta < 0 ? -1 : 0), TPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)})) {
    ViewerSink->Redraw();
  }
}

// Row 0 is decided first, so the top left cell gets the header colour and not the first column's.
GridCellStyle TfrmNCDataView::StringGridDrawCell(int32_t col, int32_t row) const {
  GridCellStyle style;
  if (row == 0) {
    style.BrushColor = kHeaderRowColor;
    style.Bold = true;
    style.Centred = true;
    return style;
  }
  style.BrushColor = col == 0 ? kFirstColumnColor : clWhite;
  style.TextLeft = 10;
  style.TextTop = 2;
  return style;
}

// The grid is for reading only: the selection is refused, but the cell's text is still put in the
// tooltip, where a value too long for its column can be read.
void TfrmNCDataView::StringGridSelectCell(int32_t col, int32_t row, bool& can_select) {
  StringGrid.ToolTipText = StringGrid.Cells(col, row);
  can_select = false;
}

// The view size is set before FitZoom, which fits the table into it. Nothing is redrawn here; the
// resize and double-click handlers do that afterwards.
void TfrmNCDataView::Panel_CenterCenterResize() {
  if (!ViewerSink) return;
  // The drawing area's picture and view follow the paint box as the window lays it out, in pixels.
  PaintBox_Center.SetPictureSize(PaintBox_Center.Width, PaintBox_Center.Height);
  ViewerSink->SetViewSize(PixelsOf(PaintBox_Center.Width), PixelsOf(PaintBox_Center.Height));
  if (LoadedWriter) ViewerSink->FitZoom(LoadedWriter->TableWidth, LoadedWriter->TableHeight);
}

void TfrmNCDataView::PaintBox_CenterPaint() {
  if (ViewerSink) ViewerSink->Redraw();
}

// Fits the whole table into the view again after the user has zoomed or panned.
void TfrmNCDataView::PaintBox_CenterDblClick() {
  Panel_CenterCenterResize();
  PaintBox_CenterPaint();
}

// The order matters: vb::Load creates the store and the sink, FormShow loads the remembered
// program into them, and the modal Show comes last because it holds the caller until the window
// closes.
void Install_NC_Viewer() {
  Ruza_Actions.Windows.ShowNCDataView = [] {
    vb::Load(*frmNCDataView);
    frmNCDataView->FormShow();
    frmNCDataView->Show(vb::vbModal);
  };
}

// Dropping the seams also drops whatever their functions captured, so a front that no longer
// exists is not asked for. The form itself is not touched.
void Reset_NC_Viewer_State() {
  NC_Viewer = NC_Viewer_Seams{};
  LastNCDataViewPath.clear();
}

}  // namespace nest
