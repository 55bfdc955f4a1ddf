// The sheet window: one window of the main window's MDI area per open sheet, a black paint box on which
// the sheet's parts are drawn through a drawing sink. In it the user picks parts, holds and moves them,
// turns them (Shift and the wheel), draws selection rectangles, measures, zooms and pans, drags parts to
// another sheet or back to the part list, and calls up the corner-move pad. A sheet with NC data can only
// be looked at. The magnifier window stands beside it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "nest/draw/draw_class.h"
#include "platform/forms/actions.h"
#include "platform/forms/forms.h"

namespace nest {

class T_DuctSheetDataClass;

// The window's state flags.
constexpr uint32_t kSheetPicked = 0x1;
constexpr uint32_t kSheetHolding = 0x2;
constexpr uint32_t kSheetHeldMoved = 0x4;
constexpr uint32_t kSheetLeftDown = 0x8;
constexpr uint32_t kSheetDragging = 0x10;
constexpr uint32_t kSheetPanning = 0x20;
constexpr uint32_t kSheetRubberBand = 0x40;
constexpr uint32_t kSheetMeasuring = 0x80;
constexpr uint32_t kSheetPopup = 0x100;

class TfrmDuctDrawSheet : public vb::Form {
 public:
  vb::PictureBox PaintBox{this, "PaintBox"};
  vb::PopupMenu PopupMenu{this, "PopupMenu"};
  // The popup menu's items, each running a main-window action ("-": a separator).
  std::vector<std::unique_ptr<vb::MenuItem>> PopupItems;

  // `place`: where the window goes (pixels), or none.
  TfrmDuctDrawSheet(T_DuctSheetDataClass* sheet, const vb::Rect* place);
  ~TfrmDuctDrawSheet() override;

  void FormShow();
  void FormClose();
  void FormResize();
  void PaintBoxPaint();
  void PaintBoxMouseDown(int16_t button, int16_t shift, double x, double y);
  void PaintBoxMouseUp(int16_t button, int16_t shift, double x, double y);
  void PaintBoxMouseMove(int16_t button, int16_t shift, double x, double y);
  void PaintBoxDblClick();
  bool FormMouseWheel(int16_t shift, int32_t delta, double x, double y);
  void PaintBoxDragOver(vb::Control& source, double x, double y, int16_t state, bool& accept);
  void PaintBoxDragDrop(vb::Control& source, double x, double y);
  void PaintBoxEndDrag(vb::Control* target, double x, double y);
  void FormKeyDown(int16_t key, int16_t shift);
  void FormKeyUp(int16_t key, int16_t shift);
  // A press on the caption makes this sheet the current one; a double click there maximises the window.
  void CaptionMouseDown();
  void CaptionDblClick();

  void ShowCornerMovePad();
  void EndCornerMoveMode();
  // Delete: the selected parts go back to the part list, and the sheet is drawn without them.
  void DeleteSelectedParts();
  // Puts held parts back where they were picked; true when something was put back.
  bool CancelHeldMove();
  void ZoomOrTurn(int32_t n, int16_t shift, TPoint point);

  T_DuctSheetDataClass* Sheet = nullptr;
  T_ShapeDataClass* Store = nullptr;
  std::unique_ptr<T_DrawClass> Sink;
  uint32_t State = 0;
  bool CornerMoveMode = false;
  int32_t LastX = 0, LastY = 0;  // the last mouse-down position, pixels
  DPoint MouseWorld, ClickWorld, MouseSheet;
  int32_t MoveCount = 0;

 private:
  void WirePaintBoxMouse();
  void BuildPopupMenu();
  void ClickAt(int16_t button, int16_t shift, bool band_allowed, int32_t x, int32_t y);
  bool Editable() const;
  // The screen cursor in the paint box's pixels.
  TPoint CursorInBox() const;
};

// The magnifier: a black 305 x 305 window with a paint box and an off-screen bitmap as large in pixels
// as the screen is in millimetres. Nothing draws into it.
class TfrmLupe : public vb::Form {
 public:
  vb::PictureBox PaintBox{this, "PaintBox"};
  TfrmLupe();
  vb::Picture Bitmap;
};
inline auto& frmLupe = vb::DefaultInstance<TfrmLupe>("frmLupe");

}  // namespace nest
