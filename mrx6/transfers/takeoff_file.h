// The take-off file for the Tovan estimating program: TovanData/<name>.txt in the user's documents
// folder, CP932 text with CR LF, line 1 the name, then one line of 53 comma-separated values per estimate
// item: the running number and fields 1 to 52. Position is meaning, so a value that would shift its line
// (a comma) or that the file cannot hold (no CP932 form) refuses the whole transfer, and the file is
// written whole under a temporary name before it replaces the old one.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/db/value.h"
#include "platform/text/error.h"

namespace mrx6 {

// The estimating program counts its lines in 16 bits.
inline constexpr int32_t Takeoff_Line_Limit = 32767;

// Field 1 to 52 of one estimate line (element 0 unused): nothing, a number or a text.
using Takeoff_Fields = std::array<db::Value, 53>;

// A value the file cannot carry, or a file that cannot be written; the text says which and where.
class Takeoff_File_Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// A number as the file writes it: up to 15 significant digits, shortest form, the exponent form only
// below 0.0001 and from 10^15.
std::string Takeoff_Number_Text(double v);
// The floor word of field 3: "1F" for "-", otherwise the floor followed by "F".
std::string Takeoff_Floor_Word(const db::Value& floor);

// The estimate lines of the file, built and checked in memory: the running number is 1 on the first.
class Takeoff_Lines {
 public:
  explicit Takeoff_Lines(const std::string& name);
  // Writes the line of the fields (section 1 trims each text at both ends) and counts on. `row` names
  // the take-off row the line is made from, for the refusal of a value.
  void Add(const Takeoff_Fields& fields, bool trimmed, const std::string& row);
  int32_t Count() const { return number_ - 1; }
  // The whole file in CP932.
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string Value_Text(const db::Value& v, bool trimmed, int field, const std::string& row) const;
  std::string bytes_;
  int32_t number_ = 1;
};

}  // namespace mrx6
