// A cheek plate of a square-section 90° elbow, built through the store's operations as it is cut: one
// closed contour of a straight end, the outer arc (heel), the other straight end and the inner arc
// (throat) back to the start, the arcs as line steps; joint-eligible marks and micro-joints placed by the
// store's joint walks with the machine defaults; and a marking text in the stroke font between the arcs.
#pragma once
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_record.h"

namespace nest::testing {

struct ElbowCheek {
  static constexpr double kThroatRadius = 100;
  static constexpr double kHeelRadius = 450;
  // Arcs in 5° steps, as the DXF reader divides them.
  static constexpr int32_t kArcDivision = 72;
  // Cut geometry that is also drawn and picked; the text is drawn and checked against the marking area.
  static constexpr int16_t kContourPen = 0x8A;
  static constexpr int16_t kTextPen = 0x12;
  static constexpr const char* kText = "エルボ　頬板";

  ShapeRecord part;
  ShapeRecord move;  // the contour's start: the throat end of the first straight end
};

// The arc centre is the part's origin; the part lies in the first quadrant around it.
inline ElbowCheek BuildElbowCheek(T_ShapeDataClass& store, DPoint position) {
  using C = ElbowCheek;
  ElbowCheek cheek;
  ShapeRecord header = store.NewPartsHeader();
  header.SetPen(C::kContourPen);
  header.SetDouble(kPartX, position.x);
  header.SetDouble(kPartY, position.y);
  store.CurrentPen = C::kContourPen;
  cheek.part = store.BeginParts(header);
  store.AddPen(10);
  cheek.move = store.AddMove({C::kThroatRadius, 0}, 0);
  store.AddLineTo({C::kHeelRadius - C::kThroatRadius, 0}, kJointCutLine);
  store.AddArcAsLines({0, 0}, C::kHeelRadius, 0, 90, kJointCutLine, false, C::kArcDivision, false);
  store.AddLineTo({0, C::kThroatRadius - C::kHeelRadius}, kJointCutLine);
  store.AddArcAsLines({0, 0}, C::kThroatRadius, 90, 0, kJointCutLine, true, C::kArcDivision, false);
  store.CurrentPen = C::kTextPen;
  store.AddPen(14);
  store.AddTextV({150, 250}, 1.5, 1.5, 16, 0, C::kText);
  store.EndParts();

  store.CurrentParts = cheek.part;
  store.CollectCutSegments();
  store.SetJointMarks();
  store.SplitForJoints();
  store.PlaceJointsByPitch();
  return cheek;
}

}  // namespace nest::testing
