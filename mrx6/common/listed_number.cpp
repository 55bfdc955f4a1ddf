/*
 * Reads a stored field as a displayable number, giving 0 for Null and for non-numeric text.
 */
#include "mrx6/common/listed_number.h"

#include "platform/text/vb_number.h"

namespace mrx6 {

double Listed_Number(const db::Field& f) {
  const db::Value& v = f.Get();
  if (v.type() == db::Value::Type::Text && !vb::IsNumeric(v.AsString())) return 0;
  return f.AsDouble(0);
}

}  // namespace mrx6
