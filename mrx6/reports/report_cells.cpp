/*
 * Turns numbers, cell positions and pictures into what a report sheet takes; placing a picture
 * throws unless Report_Sheet is already set.
 */
#include "mrx6/reports/report_cells.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "mrx6/reports/report_run.h"
#include "mrx6/reports/report_text.h"
#include "platform/picture/picture.h"

namespace mrx6 {

std::string Plain_Number(double v) {
  if (v == 0 || !std::isfinite(v)) return "0";
  // Fixed notation of a double stays below 330 characters even at its extremes, so 400 leaves
  // to_chars room.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string Cell_At(int32_t row, int32_t col) { return Excel_Col(col) + std::to_string(row); }

void Place_Picture(const vb::Picture& pic, const std::string& address) {
  if (!Report_Sheet) throw sheet::Error("no report sheet has been prepared");
  Report_Sheet->AddPngPicture(vb::PngBytes(pic), address);
}

}  // namespace mrx6
