// Small operations on one part record: its flags, pen tests, grab point, saved position and angle, box
// sizes and the whole-number box that the interference rectangles and the overlap tests work on.
#pragma once
#include <cstdint>

#include "nest/shape/shape_data.h"

namespace nest {

void SetPartsSelected(ShapeRecord part, bool flag);
void SetPartsMoving(ShapeRecord part, bool flag);
void SetPartsTurned(ShapeRecord part, bool flag);
void SetPartsInterfering(ShapeRecord part, bool flag);
void SetPartsMirror(ShapeRecord part, bool flag);
void SetPartsPlaced(ShapeRecord part, bool flag);
void SetPartsHidden(ShapeRecord part, bool flag);
void ClearPartsFlags(ShapeRecord part, uint16_t mask);
bool IsPartsSelected(ShapeRecord part);
bool IsPartsMoving(ShapeRecord part);
bool IsPartsTurned(ShapeRecord part);
bool IsPartsInterfering(ShapeRecord part);
bool IsPartsMirror(ShapeRecord part);
bool IsPartsPlaced(ShapeRecord part);
bool IsPartsOutline(ShapeRecord part);
bool HasPenBits(ShapeRecord part, int16_t mask);
bool IsSheetFrame(ShapeRecord part);
bool IsHeaderMirror(ShapeRecord part);
bool IsDuctKind(ShapeRecord part, int32_t kind);
bool IsPartsRectOverlap(ShapeRecord part, const T_InterferenceRectClass::Rect& r);
void SetGrabOffset(ShapeRecord part, const DPoint& point);
void ClearGrabOffset(ShapeRecord part);
void RestoreSavedPosition(ShapeRecord part);
void RestoreSavedAngle(ShapeRecord part);
void SavePositionAndAngle(ShapeRecord part);
// The angle brought back into 0..360 by one step (360 itself stays).
void SetPartsAngle(ShapeRecord part, double angle);
double GetPartsWidth(ShapeRecord part);
double GetPartsHeight(ShapeRecord part);
void SetIntegerBox(ShapeRecord part, T_InterferenceRectClass* rectangles = nullptr);
ShapeRecord InsertLineToInPart(ShapeRecord part, const DPoint& step, uint32_t joint, ShapeRecord after);
void ShowShapeError(ShapeRecord part, int32_t number);
// The data object of a part record (none for the frame, the axes and scratch parts).
T_DuctPartsDataClass* PartsDataOf(ShapeRecord part);
// SaveParts of the part's own store.
int32_t SavePartsOfRecord(ShapeRecord part);
// A double truncated toward zero to a whole number.
int32_t TruncToInt(double v);

}  // namespace nest
