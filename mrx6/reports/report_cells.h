// Small helpers of the list sheets: the texts of numbers as the sheets write them, and the page cursor
// that every list moves down its sheet.
#pragma once
#include <cstdint>
#include <string>

namespace vb {
class Picture;
}

namespace mrx6 {

// A number in its shortest decimal form, never with an exponent: 200, 212.5, 0.0001.
std::string Plain_Number(double v);
// The address of a cell by row and column number.
std::string Cell_At(int32_t row, int32_t col);
// The picture rendered as a PNG and placed on Report_Sheet with its top-left corner on the cell, from
// memory (no file of its own).
void Place_Picture(const vb::Picture& pic, const std::string& address);

}  // namespace mrx6
