#include "nest/windows/sheet_window.h"

#include <cmath>
#include <cstdlib>

#include "nest/draw/screen_cursor.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/corner_move_pad.h"
#include "nest/windows/sheet_list_seams.h"
#include "platform/forms/list_view.h"

namespace nest {

namespace {

constexpr double kSheetTwipsPerPixel = 15;
constexpr int16_t kKeyShiftCode = 16;
// The main window's switches that change what a click does; the main settings keep their states.
constexpr std::size_t kShapeInfoSwitch = main_offset::ShapeInfoChecked;
constexpr std::size_t kJointEditSwitch = main_offset::MicroJointEditChecked;
// "シートをダブルクリックした時に表示倍率を調整する。"
constexpr std::size_t kFitOnDoubleClick = 4267;

// The popup menu of a sheet, in order; null is a separator.
constexpr const char* kPopupActions[] = {
    "Action_部品_ミラー",   "Action_部品_ミラー解除", "Action_部品削除",         "Action_図形情報",
    nullptr,                "Action_シート_閉じる",   nullptr,                   "Action_自動ネスティング",
    nullptr,                "Action_NCデータ作成",    nullptr,                   "Action_干渉チェック",
    "Action_干渉チェック解除", nullptr,              "Action_ミクロジョイント_編集チェック",
    "Action_ミクロジョイント_表示チェック",
};

bool MainSwitch(std::size_t offset) { return MainSetting != nullptr && MainSetting->Record().Flag(offset); }

int32_t Pixels(double twips) { return static_cast<int32_t>(twips / kSheetTwipsPerPixel); }

}  // namespace

TfrmDuctDrawSheet::TfrmDuctDrawSheet(T_DuctSheetDataClass* sheet, const vb::Rect* place)
    : Sheet(sheet), Store(sheet->Store.get()) {
  Caption = sheet->GetSheetName();
  MDIChild = true;
  BackColor = vb::vbBlack;
  KeyPreview = true;
  PaintBox.Align = vb::vbAlignClient;
  PaintBox.BackColor = vb::vbBlack;
  PaintBox.BorderStyle = 0;
  PaintBox.Tag = std::to_string(Store->Handle());
  if (place != nullptr) Move(place->Left * kSheetTwipsPerPixel, place->Top * kSheetTwipsPerPixel,
                             place->Width * kSheetTwipsPerPixel, place->Height * kSheetTwipsPerPixel);
  PaintBox.Move(0, 0, Width.get(), Height.get());
  PaintBox.SetPictureSize(PaintBox.Width.get(), PaintBox.Height.get());
  Sink = std::make_unique<T_DrawClass>(&PaintBox, Store);
  Sink->Sheet = sheet;
  sheet->Window = this;
  if (Store->HasNoFrame()) Store->AddSheetFrame(sheet->Width, sheet->Height);
  Sink->SetViewSize(Pixels(PaintBox.Width.get()), Pixels(PaintBox.Height.get()));
  Sink->FitZoom(sheet->Width, sheet->Height);

  BuildPopupMenu();
  WirePaintBoxMouse();
  PaintBox.Paint = [this] { PaintBoxPaint(); };
  PaintBox.DblClick = [this] { PaintBoxDblClick(); };
  PaintBox.Click = [this] { PaintBox.SetFocus(); };
  PaintBox.DragOver = [this](vb::Control& s, double x, double y, int16_t st, bool& accept) {
    PaintBoxDragOver(s, x, y, st, accept);
  };
  PaintBox.DragDrop = [this](vb::Control& s, double x, double y) { PaintBoxDragDrop(s, x, y); };
  PaintBox.EndDrag = [this](vb::Control* t, double x, double y) { PaintBoxEndDrag(t, x, y); };
  MouseWheel = [this](int16_t shift, int32_t delta, double x, double y, bool& handled) {
    handled = FormMouseWheel(shift, delta, x, y);
  };
  KeyDown = [this](int16_t& key, int16_t shift) { FormKeyDown(key, shift); };
  KeyUp = [this](int16_t& key, int16_t shift) { FormKeyUp(key, shift); };
  Resize = [this] { FormResize(); };
  Unload = [this](int16_t&) { FormClose(); };
}

TfrmDuctDrawSheet::~TfrmDuctDrawSheet() {
  if (Sheet != nullptr && Sheet->Window == this) Sheet->Window = nullptr;
}

void TfrmDuctDrawSheet::WirePaintBoxMouse() {
  PaintBox.MouseDown = [this](int16_t b, int16_t s, double x, double y) { PaintBoxMouseDown(b, s, x, y); };
  PaintBox.MouseMove = [this](int16_t b, int16_t s, double x, double y) { PaintBoxMouseMove(b, s, x, y); };
  PaintBox.MouseUp = [this](int16_t b, int16_t s, double x, double y) { PaintBoxMouseUp(b, s, x, y); };
}

void TfrmDuctDrawSheet::BuildPopupMenu() {
  int32_t n = 0;
  for (const char* action : kPopupActions) {
    PopupItems.push_back(std::make_unique<vb::MenuItem>(PopupMenu, "PopupMenu_" + std::to_string(n++)));
    if (action == nullptr) {
      PopupItems.back()->Caption = "-";
    } else if (frmNestMain.IsLoaded()) {
      PopupItems.back()->Action = &frmNestMain->ActionOf(action);
    } else {
      PopupItems.back()->Caption = action;  // without a main window (tests) the item names its action
    }
  }
}

bool TfrmDuctDrawSheet::Editable() const { return Sheet != nullptr && Sheet->IsEditable(); }

TPoint TfrmDuctDrawSheet::CursorInBox() const {
  const ScreenPoint c = GetCursorPos();
  // On screen the paint box stands inside the main window's MDI area, under the frame's caption: only the
  // window system knows where.
  if (const auto origin = ScreenOriginOf(PaintBox)) return {c.x - origin->x, c.y - origin->y};
  return {c.x - Pixels(Left.get() + PaintBox.Left.get()), c.y - Pixels(Top.get() + PaintBox.Top.get())};
}

void TfrmDuctDrawSheet::FormShow() { CornerMoveMode = false; }

void TfrmDuctDrawSheet::FormClose() {
  if (Sheet == nullptr) return;
  if (Sheet_List.SheetWindowClosed) {
    Sheet_List.SheetWindowClosed(Sheet);
  } else if (Sheet->PartsCount != 0) {
    Sheet->AfterEdit();
  }
  Sheet->Window = nullptr;
}

void TfrmDuctDrawSheet::FormResize() {
  PaintBox.SetPictureSize(PaintBox.Width.get(), PaintBox.Height.get());
  Sink->SetViewSize(Pixels(PaintBox.Width.get()), Pixels(PaintBox.Height.get()));
  Sink->FitZoom(Sheet->Width, Sheet->Height);
  // The picture holds the drawing at the scale it was made: fitted anew, the sheet is drawn anew at once.
  Sink->Redraw();
}

void TfrmDuctDrawSheet::PaintBoxPaint() { Sink->DrawAllParts(); }

void TfrmDuctDrawSheet::PaintBoxDblClick() {
  if (!MainSwitch(kFitOnDoubleClick)) return;
  Sink->FitZoom(Sheet->Width, Sheet->Height);
  Sink->Redraw();
}

void TfrmDuctDrawSheet::CaptionMouseDown() {
  if (Sheet_List.SelectSheet) Sheet_List.SelectSheet(Sheet);
}

// Window state 2: maximised.
void TfrmDuctDrawSheet::CaptionDblClick() { WindowState = 2; }

// --- Clicks ---

void TfrmDuctDrawSheet::ClickAt(int16_t button, int16_t shift, bool band_allowed, int32_t x, int32_t y) {
  DPoint world;
  Sink->ScreenToWorld(x, y, world);
  ClickWorld = world;
  if (MainSwitch(kJointEditSwitch)) {
    Sink->ToggleJointAt(world);
    return;
  }
  Sheet->EnsureBoxes();
  const ShapeRecord part = Sink->FindPartsAt(world);
  const bool ctrl = (shift & vb::vbCtrlMask) != 0;
  const bool alt = (shift & vb::vbAltMask) != 0;
  if (!part) {
    State &= ~kSheetPicked;
    if (button != vb::vbLeftButton) return;
    if (band_allowed) {
      Sink->BeginRubberBand(world);
      State |= kSheetRubberBand;
    }
    if (!ctrl) {
      Sink->UpdateSelectedBounds(false);
      Sink->DeselectParts(true);
    }
    return;
  }
  if ((shift & vb::vbShiftMask) != 0 && alt) {
    Sink->DrawPartsBox(part);
    return;
  }
  if (MainSwitch(kShapeInfoSwitch) || alt) {
    if (button == vb::vbLeftButton) {
      Sink->DrawMeasure(x, y);
      State |= kSheetMeasuring;
    }
    return;
  }
  if (IsPartsSelected(part)) {
    if (ctrl) {
      Sink->DrawParts(part);  // erases the XOR picture of the selected part
      SetPartsSelected(part, false);
      Sink->DrawParts(part);
      return;
    }
    Sink->SnapCursor(world);
    ClickWorld = world;
    Store->SetGrabPoint(world);
    // The held parts go on in XOR from here, each move erasing the picture of the one before. Their first
    // picture as picked was drawn over the sheet with smoothed edges, which an XOR does not take away: the
    // sheet is drawn anew, the held parts in XOR alone, so that moving them leaves nothing behind.
    Sink->Redraw();
    State |= kSheetHolding;
    State &= ~kSheetPicked;
    Sheet->Changed = 1;
    return;
  }
  if (!ctrl) Sink->DeselectParts(true);
  Sink->SelectAndRedrawParts(part);
  if (ctrl) return;
  State |= kSheetPicked;
  if (Parts_List.SelectPartOfRecord) Parts_List.SelectPartOfRecord(part);
}

void TfrmDuctDrawSheet::PaintBoxMouseDown(int16_t button, int16_t shift, double x, double y) {
  if (CornerMoveMode) return;
  if (Sheet_List.SelectSheet) Sheet_List.SelectSheet(Sheet);
  LastX = static_cast<int32_t>(x);
  LastY = static_cast<int32_t>(y);
  if (button == vb::vbMiddleButton) {
    State |= kSheetPanning;
    return;
  }
  // A sheet with NC data is only looked at.
  if (!Editable()) return;
  if (button == vb::vbRightButton) {
    if (State & kSheetHolding) {
      CancelHeldMove();
    } else if (State & kSheetRubberBand) {
      Sink->EndRubberBand();
      State &= ~kSheetRubberBand;
    } else {
      if ((State & kSheetPicked) == 0) ClickAt(button, shift, true, LastX, LastY);
      PopupMenu.Popup(x * kSheetTwipsPerPixel, y * kSheetTwipsPerPixel, &PaintBox);
      State |= kSheetPopup;
    }
    return;
  }
  if (button != vb::vbLeftButton) return;
  if (State & kSheetHolding) {
    Store->CommitSelected();
    Sink->DeselectParts(true);
    State &= ~(kSheetHolding | kSheetHeldMoved);
  } else {
    ClickAt(button, shift, (shift & vb::vbCtrlMask) == 0, LastX, LastY);
  }
  State |= kSheetLeftDown;
  State &= ~kSheetPanning;
}

void TfrmDuctDrawSheet::PaintBoxMouseUp(int16_t button, int16_t, double, double) {
  if (CornerMoveMode) return;
  if (button == vb::vbMiddleButton) {
    State &= ~kSheetPanning;
    return;
  }
  if (button != vb::vbLeftButton) return;
  if (State & kSheetMeasuring) {
    Sink->Redraw();
    State &= ~kSheetMeasuring;
  }
  if (State & kSheetDragging) State &= ~kSheetHolding;
  State &= ~(kSheetLeftDown | kSheetDragging);
  MoveCount = 0;
  if (State & kSheetRubberBand) {
    Sink->EndRubberBand();
    const int32_t n = Store->SelectInRubberBand(true);
    State &= ~kSheetRubberBand;
    if (n > 0) State |= kSheetPicked;
  }
}

void TfrmDuctDrawSheet::PaintBoxMouseMove(int16_t, int16_t, double x, double y) {
  const int32_t px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
  Sink->ScreenToWorld(px, py, MouseWorld);
  MouseSheet = {Sheet->MirrorX ? Sheet->Width - MouseWorld.x : MouseWorld.x,
                Sheet->MirrorY ? Sheet->Height - MouseWorld.y : MouseWorld.y};
  if (frmNestMain.IsLoaded()) frmNestMain->ShowCursorPosition(MouseSheet.x, MouseSheet.y);
  if (State & kSheetLeftDown) {
    ++MoveCount;
    if (MoveCount > 3 && (State & kSheetDragging) == 0 && (State & kSheetHolding) != 0) {
      State |= kSheetDragging;
      Sink->BeginMoveSelected();
      // The drag itself is the window system's from here on: the paint box is dragged at once, so the
      // held parts can be let go on this sheet, another sheet or the part list.
      PaintBox.Drag(vb::vbBeginDrag);
      return;
    }
  }
  if (State & kSheetHolding) {
    if (State & kSheetHeldMoved) {
      Sink->MoveSelectedPartsTo(MouseWorld);
    } else if ((std::abs(MouseWorld.x - ClickWorld.x) + std::abs(MouseWorld.y - ClickWorld.y)) * Sink->WorldPerPixel >
               1.0) {
      State |= kSheetHeldMoved;
    }
  } else if (State & kSheetRubberBand) {
    Sink->DragRubberBand(MouseWorld);
  }
  if (State & kSheetPanning) {
    Sink->OriginX += px - LastX;
    Sink->OriginY += LastY - py;
    Sink->Redraw();
    LastX = px;
    LastY = py;
  }
}

// --- Zoom and turn ---

void TfrmDuctDrawSheet::ZoomOrTurn(int32_t n, int16_t shift, TPoint point) {
  if ((State & kSheetHolding) && (shift & vb::vbShiftMask) != 0 && Editable()) {
    const double step = (shift & vb::vbCtrlMask) != 0 ? 1.0 : 10.0;
    DPoint about;
    Sink->ScreenToWorld(point.x, point.y, about);
    Store->RotateSelected(n * step, about);
    return;
  }
  if (Sink->ZoomAtPoint(n, point)) Sink->Redraw();
}

bool TfrmDuctDrawSheet::FormMouseWheel(int16_t shift, int32_t delta, double x, double y) {
  if (x < 0 || y < 0 || x > Pixels(Width.get()) || y > Pixels(Height.get())) return false;
  if (State & kSheetDragging) return true;
  const int32_t n = delta > 0 ? 1 : delta < 0 ? -1 : 0;
  ZoomOrTurn(n, shift, {static_cast<int32_t>(x), static_cast<int32_t>(y)});
  return true;
}

void TfrmDuctDrawSheet::DeleteSelectedParts() {
  if (!Editable()) return;
  Sheet->DeleteSelectedParts();
  // The removal erases the parts by drawing them once more in XOR; what was drawn over them since (a
  // mirror, a pop-up menu) would stay behind, so the sheet is drawn anew as it now stands.
  Sink->Redraw();
}

bool TfrmDuctDrawSheet::CancelHeldMove() {
  if ((State & (kSheetPicked | kSheetHolding)) == 0) return false;
  Sink->RedrawSelectedParts();
  Store->RollbackSelected();
  Sink->DeselectParts(true);
  State &= ~(kSheetPicked | kSheetHolding | kSheetHeldMoved);
  return true;
}

// --- Drag and drop between windows ---

void TfrmDuctDrawSheet::PaintBoxDragOver(vb::Control& source, double x, double y, int16_t state, bool& accept) {
  const bool known = dynamic_cast<vb::PictureBox*>(&source) != nullptr || dynamic_cast<vb::ListView*>(&source) != nullptr;
  accept = known && Editable();
  if (!accept) return;
  if (state == vb::vbEnter) {
    Sink->DragSource = ShapeStoreOfHandle(static_cast<uint32_t>(std::strtoul(source.Tag.get().c_str(), nullptr, 10)));
  } else if (state == vb::vbLeave) {
    Sink->EndDragMove();
  } else if (x >= 0 && y >= 0 && x <= Pixels(PaintBox.Width.get()) && y <= Pixels(PaintBox.Height.get())) {
    Sink->DragMoveParts(static_cast<int32_t>(x), static_cast<int32_t>(y));
  }
}

void TfrmDuctDrawSheet::PaintBoxDragDrop(vb::Control& source, double, double) {
  // The drag ends here without leaving the window: its outline goes first, so that the next drag over
  // this window starts from a clean picture and does not take a stale outline for its own.
  Sink->EndDragMove();
  if (&source != &PaintBox) Sink->DropMovingParts();
  Sink->EndMoveParts(true);
  Sink->Redraw();
  PaintBox.SetFocus();
  Sheet->Changed = 1;
}

void TfrmDuctDrawSheet::PaintBoxEndDrag(vb::Control* target, double, double) {
  const bool to_list = dynamic_cast<vb::ListView*>(target) != nullptr;
  int32_t removed = 0;
  if (to_list || dynamic_cast<vb::PictureBox*>(target) != nullptr) removed = -Store->RemoveMovingParts(to_list);
  Sink->EndMoveParts(true);
  Sink->Redraw();
  PaintBox.SetFocus();
  Sheet->Changed = 1;
  // The parts that went to another sheet or back to the part list are off this sheet's row at once.
  if (removed > 0) Sheet->UpdateShownValues();
}

// --- Keys and the corner-move pad ---

void TfrmDuctDrawSheet::FormKeyDown(int16_t key, int16_t shift) {
  TPoint cursor = CursorInBox();
  switch (key) {
    case vb::vbKeyReturn:
      if (State & kSheetHolding) {
        PaintBoxMouseDown(vb::vbLeftButton, 0, cursor.x, cursor.y);
        PaintBoxMouseUp(vb::vbLeftButton, 0, cursor.x, cursor.y);
      }
      return;
    case kKeyShiftCode: {
      const bool inside = cursor.x >= 0 && cursor.y >= 0 && cursor.x < Pixels(Width.get()) && cursor.y < Pixels(Height.get());
      if (inside && (State & kSheetPicked) && !frmCornerMove->Visible && !frmCornerMove->IsActiveMark() &&
          (shift & vb::vbCtrlMask) == 0) {
        ShowCornerMovePad();
      }
      return;
    }
    case vb::vbKeyEscape:
      CancelHeldMove();
      return;
    case vb::vbKeyPageUp:
      ZoomOrTurn(-1, shift, cursor);
      return;
    case vb::vbKeyPageDown:
      ZoomOrTurn(+1, shift, cursor);
      return;
    case vb::vbKeyDelete:
      DeleteSelectedParts();
      return;
    case vb::vbKeyLeft: --cursor.x; break;
    case vb::vbKeyUp: --cursor.y; break;
    case vb::vbKeyRight: ++cursor.x; break;
    case vb::vbKeyDown: ++cursor.y; break;
    default: return;
  }
  // An arrow key moves the cursor one pixel; held parts follow it pixel by pixel.
  const ScreenPoint c = GetCursorPos();
  const TPoint before = CursorInBox();
  SetCursorPos({c.x + cursor.x - before.x, c.y + cursor.y - before.y});
  if (State & kSheetHolding) PaintBoxMouseMove(0, shift, cursor.x, cursor.y);
}

void TfrmDuctDrawSheet::FormKeyUp(int16_t key, int16_t) {
  if (key != kKeyShiftCode) return;
  frmCornerMove->Close();
  frmCornerMove->Tag = "0";
}

void TfrmDuctDrawSheet::ShowCornerMovePad() {
  TfrmCornerMove& pad = *frmCornerMove;
  if (!pad.IsLoaded()) vb::Load(pad);
  const ScreenPoint c = GetCursorPos();
  pad.Move(c.x * kSheetTwipsPerPixel - pad.Width.get() / 2, c.y * kSheetTwipsPerPixel - pad.Height.get() / 2);
  pad.Tag = "1";
  pad.SheetWindow = this;
  pad.EndCornerMoveMode = [this] { EndCornerMoveMode(); };
  PaintBox.MouseMove = [&pad](int16_t, int16_t, double, double) { pad.TrackCursor(); };
  PaintBox.MouseDown = [&pad](int16_t b, int16_t s, double x, double y) { pad.ClickAtCursor(b, s, x, y); };
  Sheet->PrepareDrawing();
  CornerMoveMode = true;
  pad.Show();
}

void TfrmDuctDrawSheet::EndCornerMoveMode() {
  WirePaintBoxMouse();
  CornerMoveMode = false;
}

// --- The magnifier ---

TfrmLupe::TfrmLupe() {
  Caption = "老眼鏡";
  BorderStyle = vb::vbFixedSingle;
  BackColor = vb::vbBlack;
  Width = 305 * kSheetTwipsPerPixel;
  Height = 305 * kSheetTwipsPerPixel;
  PaintBox.Align = vb::vbAlignClient;
  PaintBox.BackColor = vb::vbBlack;
  // The screen's size in millimetres taken as pixels; a common desktop screen stands for it here.
  Bitmap.SetPictureSize(477 * kSheetTwipsPerPixel, 268 * kSheetTwipsPerPixel);
  Bitmap.BackColor = vb::vbBlack;
  Activate = [this] { CentreOnMainWindow(*this); };
}

}  // namespace nest
