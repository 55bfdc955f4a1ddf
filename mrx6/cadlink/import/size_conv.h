// The size conversion of a CAD member: the dimension columns of its LINKBUZAI row turned into the
// dimension record Link_Size from which the entry form is filled. Every member passes the common first
// step, then the rules of the family its member code selects, then the common last step. The families
// register their rules by row of the selection from their own files; a row nothing registered runs no
// rules.
//
// The conversion is a function of the member code, the member fields and one row of nullable numbers:
//   SizeConv_Result r = Buzai_SizeConv(member, row, Link_FureDir);
//   if (r.Refused) ...   // a step had no defined value (a 0 divisor, tan 90°, NaN, ±inf): not transferable
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/numeric.h"

namespace db {
class Recordset;
class Value;
}

namespace mrx6 {

// The LINKBUZAI columns the conversion reads, by name.
inline constexpr const char* Link_Conv_Columns[] = {
    "WA", "WB", "WC", "WD", "HA", "HB", "HC", "HD", "La", "Lb", "Lc", "Ld", "Le", "NA", "Nb",
    "NC", "Lx", "Ly", "LX1", "LY1", "LX2", "Ri", "Ro", "ra", "ra1", "RA2", "R1", "R2", "R3", "R4",
    "Db", "Sa", "SB", "SD", "Ta", "TW", "no", "x1", "x2", "y1", "y2", "L1", "L2", "L3", "L4",
};
inline constexpr int Link_Conv_Column_Count = static_cast<int>(std::size(Link_Conv_Columns));

// A stored value as a number: whole and floating numbers as they are, a text only when it is a number
// through and through; Null and any other text give none.
std::optional<double> Link_Number(const db::Value& v);

// The number of a column of the record set's current row; none when the table lacks the column.
std::optional<double> Link_Column(db::Recordset& rs, std::string_view column);
// A 16-bit column of the current row; `fallback` when the column is missing, Null or holds no 16-bit
// number. Each column is read on its own: one bad value never drops another.
int16_t Link_Whole(db::Recordset& rs, std::string_view column, int16_t fallback);

// One row's conversion columns: empty where the column holds no number.
class Link_Row {
 public:
  // The column's value; a name that is not a conversion column is a helmcam::Error naming it.
  std::optional<double> Get(std::string_view column) const;
  void Set(std::string_view column, std::optional<double> value);
  std::optional<double>& At(int index) { return values_.at(static_cast<std::size_t>(index)); }

 private:
  std::array<std::optional<double>, Link_Conv_Column_Count> values_{};
};
// The conversion columns of the record set's current row; a column the table lacks, or a value that is
// no number, reads as empty.
Link_Row Link_Row_Read(db::Recordset& rs);

// A conversion step whose value is not defined (a 0 divisor, the tangent of 90°, NaN, ±inf).
class SizeConv_Undefined : public MathError {
 public:
  using MathError::MathError;
};

// What the rules of one member work on.
struct SizeConv_Work {
  Link_Member_Type Member;  // the member fields with Link_Size
  const Link_Row& Row;
  int16_t FureDir = 0;      // Link_FureDir
  Link_Member_Type Save;    // Link_Save

  Link_Size_Type& S() { return Member.Link_Size; }
  double Code() const { return Member.CADLink_BuzaiCode; }
  // Absolute read: |column| when it is greater than 0; 0, empty or no number leave the member.
  void Abs_Read(std::string_view column, double& member) const;
  // Positive read: the column when it is greater than 0; otherwise the member stays.
  void Pos_Read(std::string_view column, double& member) const;
  // Plain read: the column as it is, sign included; an empty column leaves the member as it was.
  void Plain_Read(std::string_view column, double& member) const;
  // The value itself when it is a finite number; otherwise the step is undefined (SizeConv_Undefined).
  static double Defined(double value);
  static double Div(double a, double b);  // a / b, undefined for b = 0
};

using SizeConv_Rule = void (*)(SizeConv_Work&);
// The rules of row `row` (1-24) of the family selection, and of row `row` (1-7) of the second column
// reading of the 9995 codes. Registering again replaces; a row outside the table is a helmcam::Error.
void SizeConv_Register(int16_t row, SizeConv_Rule rule);
void SizeConv2_Register(int16_t row, SizeConv_Rule rule);
// What is registered for a row, empty for nothing.
SizeConv_Rule SizeConv_Registered(int16_t row);
// Registers the rules of every family of the conversion; called once at start-up.
void SizeConv_Install();
// The row of the family selection that holds the code, 0 for none; the same for the second reading.
int16_t SizeConv_Row_Of(double code);
int16_t SizeConv2_Row_Of(double code);

struct SizeConv_Result {
  Link_Member_Type Member;  // with the converted Link_Size and the member code after the conversion
  int16_t Link_FureDir = 0;
  Link_Member_Type Link_Save;
  bool Refused = false;     // a step had no defined value: the member is not transferable
};
// The whole conversion of one member.
SizeConv_Result Buzai_SizeConv(const Link_Member_Type& member, const Link_Row& row, int16_t fure_dir);
// The second column reading of the 9995 codes: the rules of the code's row; no row leaves the record.
void Buzai_SizeConv2(SizeConv_Work& w, double code);
// The common last step: the branch radius reduction by code group, then T3 and T4.
void Buzai_SizeConv_Last(Link_Size_Type& s, double code);

// The conversion of the member being imported, on the current row of the run's record set: Link_Member,
// Link_FureDir and Link_Save take the result. False when the member was refused (Link_Member then keeps
// what the run read).
bool Buzai_SizeConv(db::Recordset& rs);

}  // namespace mrx6
