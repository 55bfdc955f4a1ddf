// The generated set of duct plates the nesting benchmark nests (and a test draws): rectangles of 150 to
// 1800 mm by 100 to 900 mm laid down by a fixed rule, five copies of each, so every run nests the same set.
// The header list holds 500 items; the plates past the 500th share the headers of the first ones, so a
// set goes on to the 999 plates the part list holds (4,995 copies) instead of stopping at 2,500.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "nest/model/parts_model.h"
#include "nest/shape/shape_record.h"

namespace nest {

struct PartSet {
  T_DuctPartsHeaderListClass headers;
  T_DuctPartsListClass parts;
  std::vector<std::unique_ptr<RecordBuffer>> records;
  double piece_area = 0;  // mm², the pieces as cut
  double copy_area = 0;   // mm², the copies with their spacing
};

// Plates until the set holds `copies` copies, each part's Remaining the copies it gives.
inline void BuildSet(PartSet& set, int32_t copies) {
  int32_t made = 0;
  for (int32_t i = 0; made < copies; ++i) {
    T_DuctPartsHeaderDataClass* h = set.headers.Add(nullptr);
    if (h == nullptr) {
      if (i < set.headers.Capacity) break;
      h = set.parts.Slots[static_cast<std::size_t>(i % set.headers.Capacity) + 1]->Header;
    } else {
      h->Material = 1;
      h->Thickness = 1;
      h->DuctKindID = 1;
    }
    T_DuctPartsDataClass* p = set.parts.Add(h);
    if (p == nullptr) break;
    p->SetPartsNumber(1);
    p->Width = 150 + (i * 337) % 1650 + 0.4;
    p->Height = 100 + (i * 211) % 800 + 0.7;
    set.records.push_back(std::make_unique<RecordBuffer>(static_cast<std::size_t>(RecordSize(kKindParts))));
    ShapeRecord r = set.records.back()->Record();
    r.SetKind(kKindParts);
    r.SetDouble(kPartMinWidth, std::min(p->Width, p->Height));
    r.SetDouble(kPartMinWidthHeight, std::max(p->Width, p->Height));
    r.SetDouble(kPartMinWidthAngle, p->Width < p->Height ? 0.0 : 90.0);
    p->PartsRecord = r;
    const int32_t n = std::min(5, copies - made);
    p->Remaining = static_cast<uint16_t>(n);
    made += n;
  }
}

}  // namespace nest
