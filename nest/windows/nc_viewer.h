// The NC viewer ("NCデータ表示"): opens a written NC program and steps it as the machine would, line by
// line, part by part or to the end, drawing the head's path and showing its position, distances, speed
// and torches. The window reads no NC code itself: the NC front loads the program and hands it to the
// writer of the program's machine type, and every step is that writer's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "nest/shape/geometry.h"
#include "platform/forms/actions.h"
#include "platform/forms/forms.h"
#include "platform/forms/grids.h"
#include "platform/forms/panels.h"

namespace nest {

class T_DrawClass;
class T_NCDataClass;
class T_NCDataMachineClass;
class T_ShapeDataClass;

// What the viewer asks of the sheet list window, which owns the NC front and remembers the program of
// its last NC output. Until the sheet list points them at itself the viewer uses a front of its own and
// knows no last program.
struct NC_Viewer_Seams {
  std::function<T_NCDataClass*()> NCFront;
  std::function<std::string()> LastNCProgramPath;
};
extern NC_Viewer_Seams NC_Viewer;

// The program shown last, where the open dialog starts.
extern std::string LastNCDataViewPath;

// How a cell of the header grid is painted.
struct GridCellStyle {
  int32_t BrushColor = 0;
  bool Bold = false;
  bool Centred = false;
  double TextLeft = 0, TextTop = 0;  // offsets within the cell, pixels, when not centred
};

class TfrmNCDataView : public vb::Form {
 public:
  vb::MainMenu MainMenu{this, "MainMenu"};
  vb::ToolBar ActionToolBar{this, "ActionToolBar"};
  vb::Action Action_ファイル_開く{this, "Action_ファイル_開く"};
  vb::Action Action_ファイル_閉じる終了{this, "Action_ファイル_閉じる終了"};
  vb::Action Action_NC実行_１行{this, "Action_NC実行_１行"};
  vb::Action Action_NC実行_１部品{this, "Action_NC実行_１部品"};
  vb::Action Action_NC実行_最後まで{this, "Action_NC実行_最後まで"};
  vb::Action Action_NC実行_最初から{this, "Action_NC実行_最初から"};
  vb::Action Action_ヘルプ_ヘルプ{this, "Action_ヘルプ_ヘルプ"};
  vb::Action Action_ヘルプ_NCDataView{this, "Action_ヘルプ_NCDataView"};
  // The menu bar: ファイル (open, close), NC実行 (the four run actions), ヘルプ.
  vb::MenuItem Menu_ファイル{MainMenu, "Menu_ファイル"};
  vb::MenuItem Menu_ファイル_開く{Menu_ファイル, "Menu_ファイル_開く"};
  vb::MenuItem Menu_ファイル_Separator{Menu_ファイル, "Menu_ファイル_Separator"};
  vb::MenuItem Menu_ファイル_閉じる終了{Menu_ファイル, "Menu_ファイル_閉じる終了"};
  vb::MenuItem Menu_NC実行{MainMenu, "Menu_NC実行"};
  vb::MenuItem Menu_NC実行_１行{Menu_NC実行, "Menu_NC実行_１行"};
  vb::MenuItem Menu_NC実行_１部品{Menu_NC実行, "Menu_NC実行_１部品"};
  vb::MenuItem Menu_NC実行_最後まで{Menu_NC実行, "Menu_NC実行_最後まで"};
  vb::MenuItem Menu_NC実行_Separator{Menu_NC実行, "Menu_NC実行_Separator"};
  vb::MenuItem Menu_NC実行_最初から{Menu_NC実行, "Menu_NC実行_最初から"};
  vb::MenuItem Menu_ヘルプ{MainMenu, "Menu_ヘルプ"};
  vb::MenuItem Menu_ヘルプ_ヘルプ{Menu_ヘルプ, "Menu_ヘルプ_ヘルプ"};
  vb::MenuItem Menu_ヘルプ_NCDataView{Menu_ヘルプ, "Menu_ヘルプ_NCDataView"};
  // The tool bar, in its order: open, the four run actions, close, help.
  vb::ToolButton ToolButton_開く{ActionToolBar, "ToolButton_開く"};
  vb::ToolButton ToolButton_Separator1{ActionToolBar, "ToolButton_Separator1"};
  vb::ToolButton ToolButton_１行{ActionToolBar, "ToolButton_１行"};
  vb::ToolButton ToolButton_１部品{ActionToolBar, "ToolButton_１部品"};
  vb::ToolButton ToolButton_最後まで{ActionToolBar, "ToolButton_最後まで"};
  vb::ToolButton ToolButton_最初から{ActionToolBar, "ToolButton_最初から"};
  vb::ToolButton ToolButton_Separator2{ActionToolBar, "ToolButton_Separator2"};
  vb::ToolButton ToolButton_閉じる{ActionToolBar, "ToolButton_閉じる"};
  vb::ToolButton ToolButton_ヘルプ{ActionToolBar, "ToolButton_ヘルプ"};

  vb::Panel Panel_Left{this, "Panel_Left"};
  vb::Image Image_NCDataImage{Panel_Left, "Image_NCDataImage"};
  vb::StringGrid StringGrid{Panel_Left, "StringGrid"};
  vb::Panel Panel_Center{this, "Panel_Center"};
  vb::Panel Panel_CenterCenter{Panel_Center, "Panel_CenterCenter"};
  vb::PictureBox PaintBox_Center{Panel_CenterCenter, "PaintBox_Center"};
  vb::ListBox ListBox{Panel_Center, "ListBox"};
  vb::Panel Panel_Right{this, "Panel_Right"};
  vb::Label Label_現在位置{Panel_Right, "Label_現在位置"};
  vb::TextBox Edit_現在位置X{Panel_Right, "Edit_現在位置X"};
  vb::TextBox Edit_現在位置Y{Panel_Right, "Edit_現在位置Y"};
  vb::Label Label_空走距離{Panel_Right, "Label_空走距離"};
  vb::TextBox Edit_空走距離{Panel_Right, "Edit_空走距離"};
  vb::Label Label_切断距離{Panel_Right, "Label_切断距離"};
  vb::TextBox Edit_切断距離{Panel_Right, "Edit_切断距離"};
  vb::Label Label_マーキング距離{Panel_Right, "Label_マーキング距離"};
  vb::TextBox Edit_マーキング距離{Panel_Right, "Edit_マーキング距離"};
  vb::Label Label_移動速度{Panel_Right, "Label_移動速度"};
  vb::TextBox Edit_移動速度{Panel_Right, "Edit_移動速度"};
  vb::Label Label_必要板サイズ{Panel_Right, "Label_必要板サイズ"};
  vb::TextBox Edit_必要板サイズX{Panel_Right, "Edit_必要板サイズX"};
  vb::TextBox Edit_必要板サイズY{Panel_Right, "Edit_必要板サイズY"};
  vb::Label Label_切断トーチ{Panel_Right, "Label_切断トーチ"};
  vb::TextBox Edit_切断トーチ{Panel_Right, "Edit_切断トーチ"};
  vb::Label Label_マーキングトーチ{Panel_Right, "Label_マーキングトーチ"};
  vb::TextBox Edit_マーキングトーチ{Panel_Right, "Edit_マーキングトーチ"};
  vb::Label Label_部材方向{Panel_Right, "Label_部材方向"};
  vb::TextBox Edit_部材方向{Panel_Right, "Edit_部材方向"};
  vb::StatusBar StatusBar{this, "StatusBar"};
  vb::TextBox Edit_Focus{this, "Edit_Focus"};

  // The status bar's panels: the program's picture path and the cursor position.
  static constexpr int32_t kPanelNCDataFileName = 0;
  static constexpr int32_t kPanelCursorX = 1;
  static constexpr int32_t kPanelCursorY = 2;
  // The open dialog's filter.
  static constexpr const char* kOpenFilter = "Bmp|*.bmp";

  TfrmNCDataView();
  ~TfrmNCDataView() override;

  void FormCreate();
  void FormShow();
  void FormDestroy();
  void FormActivate();
  void ActionManagerExecute(vb::Action& action, const std::function<void()>& handler);
  void Action_ファイル_開くExecute();
  void Action_ファイル_閉じる終了Execute();
  void Action_NC実行_１行Execute();
  void Action_NC実行_１部品Execute();
  void Action_NC実行_最後までExecute();
  void Action_NC実行_最初からExecute();
  void PaintBox_CenterMouseDown(int16_t button, double x, double y);
  void PaintBox_CenterMouseUp(int16_t button, double x, double y);
  void PaintBox_CenterMouseMove(double x, double y);
  void FormMouseWheel(int32_t delta, double x, double y, bool over_centre, bool& handled);
  GridCellStyle StringGridDrawCell(int32_t col, int32_t row) const;
  void StringGridSelectCell(int32_t col, int32_t row, bool& can_select);
  void Panel_CenterCenterResize();
  void PaintBox_CenterPaint();
  void PaintBox_CenterDblClick();

  // Loads the program of a picture (or other companion) path.
  void Load(const std::string& path);

  std::unique_ptr<T_ShapeDataClass> ViewerStore;
  std::unique_ptr<T_DrawClass> ViewerSink;
  T_NCDataMachineClass* LoadedWriter = nullptr;
  bool Loaded = false;
  double CreatedWidth = 0, CreatedHeight = 0;
  DPoint LastMouse;
  DPoint CursorWorld;
  uint8_t Panning = 0;

 private:
  T_NCDataClass& Front();
  void RunStep(bool (T_NCDataMachineClass::*step)());
  void SetRunActions(bool enabled);
  std::unique_ptr<T_NCDataClass> own_front_;
};
inline auto& frmNCDataView = vb::DefaultInstance<TfrmNCDataView>("frmNCDataView");

// The main window's "NCデータ表示" shows the viewer modally.
void Install_NC_Viewer();

// The pixel size of a control (its twips / 15).
int32_t PixelsOf(double twips);

void Reset_NC_Viewer_State();

}  // namespace nest
