// The take-off rows of the chosen jobs (拾い転送_Base): built at each opening of the take-off form from the
// square ducts (takeoff_square.h), then the round items and secondary materials (takeoff_secondary.h),
// with the readings and roundings both builders share.
//
// The estimate the shop sends its customer is priced from these rows, so a build stands or falls whole:
// a lookup row or a value that a row cannot do without stops it, nothing of it is kept, and the user is
// told which item lacked what.
#pragma once
#include <string>
#include <string_view>

#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/text/error.h"

namespace mrx6 {

// The running number of the rows appended in one build: 1 when the square-duct build starts, 1 more
// after each row; the secondary build goes on from where the square one stopped.
extern double Hiroi_RowNo;

// 通し番号 is the job's place in the choice × 10000 + Hiroi_RowNo, so one build holds at most this many
// rows: one more would give a key of the next job.
inline constexpr double Takeoff_Row_Limit = 9999;

// A take-off row that cannot be made; the text says of which item and what was missing.
class Takeoff_Build_Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// A build that would reach the next job's order keys: refused whole, whatever row it stopped at.
class Takeoff_Too_Many_Rows : public Takeoff_Build_Error {
 public:
  using Takeoff_Build_Error::Takeoff_Build_Error;
};

namespace takeoff {

// Leading and trailing half-width blanks removed; an empty (Null) value stays empty.
db::Value Trimmed(const db::Value& v);
// Exact text equality (case and width count); an empty value equals no text.
bool Is(const db::Value& v, std::string_view text);
// The number the leading numeric part of the value gives (text without one reads 0). An empty value
// cannot be read: a Takeoff_Build_Error naming the column.
double Number(const db::Field& f);
double Number(const db::Value& v, std::string_view column);
// The weights' 0.01 up-rounding, Int(x × 100 + 0.9) / 100.
double Up_Hundredth(double x);
// The square areas' rounding to hundredths, Int(x × 100 + 0.009) / 100.
double Cut_Hundredth(double x);
// The text the flag columns hold: "-1" true, "0" false.
db::Value Flag(bool on);
// A new row of 拾い転送_Base begun with its order key, once the build has room for it: 通し番号 from the
// job's place `order`, then Hiroi_RowNo counted on.
void Begin_Row(db::Recordset& base, double order);
// How a failure names the source row's item: its id (the column given) and its shape name.
std::string Item_Text(db::Recordset& source, std::string_view id_column);

}  // namespace takeoff

// Both builders over the jobs of 拾い転送_選択物件, in one transaction. A row that cannot be made stops the
// build there: the rows saved before it are kept, the user is shown which item lacked what, and the result
// is false. A build of more rows than the order keys hold keeps nothing.
bool Takeoff_Make_Rows();

void Reset_Takeoff_Build_State();

}  // namespace mrx6
