// Every placement of a nesting run as text, for telling two engines' runs apart byte for byte: each
// delivered sheet with its used size, then each copy on it (slot, piece, copy number, corner, angle,
// mirror), in the order the sheet gives them. The benchmarks write it with --dump=FILE.
#pragma once
#include <cstdio>
#include <string>

#include "nest/model/parts_model.h"
#include "nest/nesting/nesting_engine.h"

namespace nest {

inline void AppendSheetPlacements(std::string& out, T_AntSheetClass& sheet, int32_t index) {
  char line[160];
  std::snprintf(line, sizeof line, "sheet %d used %d x %d, %d copies\n", index, sheet.UsedX, sheet.UsedY,
                sheet.PlacedCount);
  out += line;
  for (T_AntPartsClass* c = sheet.FirstParts(); c != nullptr; c = sheet.NextParts()) {
    std::snprintf(line, sizeof line, "  copy %d piece %d number %d at %d,%d size %d x %d angle %.3f mirror %d\n",
                  c->Slot, c->Parts != nullptr ? c->Parts->PartsNumber : 0, c->CopyNumber, c->X, c->Y, c->W, c->H,
                  c->Angle, c->Mirrored);
    out += line;
  }
}

// Writes `text` to `path` when one is given; false when it could not be written.
inline bool WritePlacementDump(const std::string& path, const std::string& text) {
  if (path.empty()) return true;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace nest
