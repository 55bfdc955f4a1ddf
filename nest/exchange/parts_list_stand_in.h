// The part list as the part list window keeps it, without the window: for the hand-over reader's tests and
// for the nesting benchmark, which read hand-over files into a list of their own.
#pragma once
#include <cstdint>

#include "nest/exchange/parts_list_services.h"
#include "nest/model/parts_model.h"
#include "nest/shape/shape_data.h"

namespace nest::testing {

// Headers, parts and one store: pieces opened with sub-layer 7 and pen 255 and built with pen 143
// current; `deleted` counts the pieces dropped again.
class PartsListStandIn : public DuctPartsListServices {
 public:
  T_DuctPartsHeaderListClass& Headers() override { return headers; }
  T_DuctPartsListClass& PartsList() override { return parts; }
  T_ShapeDataClass& Store() override { return store; }
  T_DuctPartsDataClass* BeginParts(T_DuctPartsHeaderDataClass* header, int32_t piece_number) override {
    T_DuctPartsDataClass* part = parts.Add(header);
    if (part == nullptr) return nullptr;
    current = part;
    part->SetPartsNumber(static_cast<uint8_t>(piece_number));
    ShapeRecord image = store.NewPartsHeader();
    image.SetSubLayer(7);
    image.SetPen(0xFF);
    image.SetU32(kPartData, PartsDataHandle(part));
    part->PartsRecord = store.BeginParts(image);
    store.CurrentPen = 143;
    return part;
  }
  void EndParts() override {
    store.EndParts();
    if (current == nullptr) return;
    const ShapeRecord r = current->PartsRecord;
    current->Width = r.Double(kPartBoxMaxX) - r.Double(kPartBoxMinX);
    current->Height = r.Double(kPartBoxMaxY) - r.Double(kPartBoxMinY);
  }
  bool CheckCurrentParts() override { return false; }
  void DeleteParts(T_DuctPartsDataClass* part) override {
    ++deleted;
    if (part == current) current = nullptr;
    parts.Remove(part);
  }

  T_DuctPartsHeaderListClass headers;
  T_DuctPartsListClass parts;
  T_ShapeDataClass store;
  T_DuctPartsDataClass* current = nullptr;
  int deleted = 0;
};

}  // namespace nest::testing
