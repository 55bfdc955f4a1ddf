// The drawing sink: the one object through which Ruza draws a store's parts on a picture (a sheet window,
// a preview, a printed page, the bitmap beside an NC program). It walks a part's chain of records and
// turns each primitive into drawing calls in world units (millimetres, y upward) converted to pixels by
// a zoom level and an origin. MoveTo and LineTo are the two overridable operations: the vector font draws
// only through them, so a sink that overrides them receives texts as pen moves (NC moves, DXF lines).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "nest/draw/vector_font.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_record.h"
#include "platform/geometry/point2.h"
#include "platform/picture/picture.h"

namespace nest {

class T_DuctSheetDataClass;

// Colours as the picture takes them (red in the low byte), under their usual names.
using TColor = vb::Color;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;

// Pen and brush styles in the picture's numbering (DrawStyle and FillStyle).
enum TPenStyle : int32_t { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5 };
enum TBrushStyle : int32_t { bsSolid = 0, bsClear = 1 };
enum TPenMode : int32_t { pmCopy = 0, pmXor = 1 };

// One pen of a pen table: 16 bytes.
struct PenEntry {
  TColor Color;
  int32_t Width;
  int32_t PenStyle;    // TPenStyle in the low byte
  int32_t BrushStyle;  // TBrushStyle in the low byte
};
static_assert(sizeof(PenEntry) == 16);

constexpr int32_t kPenTableEntries = 19;
using PenTable = std::array<PenEntry, kPenTableEntries>;
// Pens the sink itself selects.
constexpr int32_t kPenErase = 0;
constexpr int32_t kPenSelected = 2;
constexpr int32_t kPenMoving = 4;
constexpr int32_t kPenInterfering = 5;
constexpr int32_t kPenRubberBand = 6;
constexpr int32_t kPenCutStart = 15;
constexpr int32_t kPenJointEligible = 16;
constexpr int32_t kPenJointMark = 17;
constexpr int32_t kPenPickPoint = 18;
extern const PenTable kDefaultPenTable;

// Zoom levels: ratio a:b of world units to pixels; level 14 is 1:1, lower levels magnify.
struct ZoomRatio {
  int32_t a, b;
};
constexpr int32_t kZoomLevels = 29;
constexpr int32_t kZoomOneToOne = 14;
extern const std::array<ZoomRatio, kZoomLevels> kZoomTable;

using TPoint = vb::Point2i;

class T_DrawClass {
 public:
  using Handler = int32_t (T_DrawClass::*)(ShapeRecord);

  // A sink without a canvas, store or font: the NC and DXF sinks start from it.
  T_DrawClass();
  // A sink drawing on `canvas` (its scale becomes pixels) the parts of `store`, which learns of the sink.
  T_DrawClass(vb::Picture* canvas, T_ShapeDataClass* store);
  virtual ~T_DrawClass();
  T_DrawClass(const T_DrawClass&) = delete;
  T_DrawClass& operator=(const T_DrawClass&) = delete;

  // The two overridable drawing operations: a move to a point relative to the part position, and a
  // line by a step from the pen position.
  virtual void MoveTo(double x, double y);
  virtual void LineTo(double dx, double dy);

  // View.
  void ResetView();
  void SetScale(int32_t a, int32_t b);
  bool Zoom(int32_t n);
  void SetOrigin(int32_t x, int32_t y);
  void SetOriginRounded(double x, double y);
  bool ZoomAtPoint(int32_t n, TPoint p);
  void SetViewSize(int32_t width, int32_t height);
  void SetViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void SetColorTable(const PenTable* table);
  // A longer table whose first entries are the default pens (the DXF preview adds one pen per layer).
  void SetColorTable(const PenEntry* table, int32_t count);
  static void GetDefaultColorTable(PenTable& out);
  void ScreenToWorld(int32_t x, int32_t y, DPoint& out) const;
  void WorldToScreen(TPoint* out, const DPoint* points, int32_t n) const;
  void ClearCanvas();
  void Redraw();
  void FitZoom(int32_t w, int32_t h);
  void FitAll();
  void FitParts(ShapeRecord part);
  void SetTag(intptr_t value) { Tag = value; }

  // Parts.
  void DrawAllParts();
  void DrawParts(ShapeRecord part);
  void RedrawCurrentParts();
  void DrawPartsSelected(ShapeRecord part);
  void SelectAndRedrawParts(ShapeRecord part);
  void SetCurrentParts(ShapeRecord part);
  int32_t DrawPartsChain(ShapeRecord first, int16_t mask);
  void SetPartsNumberMode(bool on);

  // Primitives, in world units.
  void DrawMove(const DPoint& p);
  void DrawLineTo(const DPoint& step);
  void DrawMoveTo(const DPoint& step);
  void DrawLine(const DPoint& p1, const DPoint& p2);
  void DrawCircleAt(double dx, double dy, double r);
  void DrawArc(ShapeRecord arc);
  void DrawBox(const DPoint& p1, const DPoint& p2);
  void DrawBoxXY(double x1, double y1, double x2, double y2);
  void DrawBoxHere(double w, double h);
  void DrawText(const DPoint& p, const std::string& text, TColor colour);
  void DrawVectorText(ShapeRecord record);
  void DrawPartsVectorText(ShapeRecord record);
  void DrawVectorTextAt(ShapeRecord record, double angle);
  void SetPen(const PenEntry& entry);
  void SetPenColor(TColor colour, int32_t width, TPenStyle style);
  void SetPenIndex(int32_t i);
  void SavePen();
  void RestorePen();
  void SetPenMode(TPenMode mode);
  void ClearPosition() { PartX = PartY = 0; }

  // Handlers of the default table.
  int32_t DrawPartsRecord(ShapeRecord r);
  int32_t DrawEndRecord(ShapeRecord r);
  int32_t DrawPointerRecord(ShapeRecord r);
  int32_t DrawMoveRecord(ShapeRecord r);
  int32_t DrawMoveToRecord(ShapeRecord r);
  int32_t DrawLineRecord(ShapeRecord r);
  int32_t DrawLineToRecord(ShapeRecord r);
  int32_t DrawCircleRecord(ShapeRecord r);
  int32_t DrawCircleHereRecord(ShapeRecord r);
  int32_t DrawArcRecord(ShapeRecord r);
  int32_t DrawBoxRecord(ShapeRecord r);
  int32_t DrawBoxHereRecord(ShapeRecord r);
  int32_t DrawTextRecord(ShapeRecord r);
  int32_t DrawTextVRecord(ShapeRecord r);
  int32_t DrawTextVNumberRecord(ShapeRecord r);
  int32_t DrawPenRecord(ShapeRecord r);

  // The sheet window's operations: the rubber band, parts dragged in from another window and dropped,
  // moving the selected parts, picking, snapping, micro-joints and measuring (draw_interaction.cpp).
  void BeginRubberBand(const DPoint& point);
  void DragRubberBand(const DPoint& point);
  void EndRubberBand();
  void GetRubberBand(DPoint& a, DPoint& b) const;
  void DragMoveParts(int32_t x, int32_t y);
  void EndDragMove();
  int32_t DropMovingParts();
  void EndMoveParts(bool restore);
  void MoveSelectedPartsTo(const DPoint& point);
  void DeselectParts(bool redraw);
  void RedrawSelectedParts();
  void BeginMoveSelected();
  void UpdateSelectedBounds(bool redraw);
  void MakeMarkerParts(const DPoint& point);
  ShapeRecord FindPartsAt(const DPoint& point, int32_t option = 0);
  void DrawPartsBox(ShapeRecord part);
  bool ToggleJointAt(const DPoint& point);
  void SnapCursor(DPoint& point);
  void DrawMeasure(int32_t x, int32_t y);

  // State, in the order the class has always kept its members.
  int32_t ZoomLevel = kZoomOneToOne;
  std::array<Handler, 16> Handlers{};  // entry i for kind i + 1
  ShapeRecord CurrentRecord;
  bool PenLock = false;
  bool DragDrawn = false;
  vb::Picture* Canvas = nullptr;
  int32_t ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;
  TColor BackgroundColor = clBlack;
  int32_t ScaleA = 1, ScaleB = 1;
  int32_t ViewLeft = 0, ViewTop = 0, ViewRight = 0, ViewBottom = 0, ViewWidth = 0, ViewHeight = 0;
  int16_t PenMask = 0;
  double WorldPerPixel = 1, PixelsPerUnit = 1;
  double PartX = 0, PartY = 0;
  double OriginX = 0, OriginY = 0;
  double PenX = 0, PenY = 0;
  intptr_t Tag = 0;
  ShapeRecord CurrentParts;
  std::unique_ptr<T_VectorFontClass> VectorFont;
  T_ShapeDataClass* Store = nullptr;
  T_ShapeDataClass* DragSource = nullptr;
  const PenEntry* Pens = kDefaultPenTable.data();
  int32_t PenCount = kPenTableEntries;
  PenEntry SavedPen{clWhite, 1, psSolid, bsClear};
  T_DuctSheetDataClass* Sheet = nullptr;
  // The marker part of picking (a Parts record, a Box and an End), in a store of its own.
  std::unique_ptr<T_ShapeDataClass> ScratchStore;
  ShapeRecord ScratchParts;
  // The rubber band: two world points, active and drawn.
  DPoint RubberA, RubberB;
  bool RubberActive = false;
  bool RubberDrawn = false;

  static const std::array<Handler, 16> kDefaultHandlers;

 private:
  // The canvas: a pen position in pixels, and the pen of the figures drawn.
  void CanvasMoveTo(const TPoint& p);
  void CanvasLineTo(const TPoint& p);
  void CanvasCircle(double wx, double wy, double r);
  TPoint ToScreen(double x, double y) const;
  void JointMarker(double radius, int32_t pen);
  PenEntry pen_{clWhite, 1, psSolid, bsClear};
  TPenMode mode_ = pmCopy;
  TPoint canvas_pen_;
};

// The micro-joint display switch: joint marks and cut-line starts are drawn while it is on.
bool MicroJointDisplay();

void Register_Draw_Services();
void Reset_Draw_Class_State();

}  // namespace nest
