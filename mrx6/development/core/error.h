// The error that ends a development run. A development that would write past a list or a table, divide an
// arc it has no division for, or compute a value that is not a number cannot give a flat pattern a shop may
// cut; the run stops, stores no part of the item and keeps the reason for its caller (the window shows it,
// a silent caller reads it). The reason is a development message of the catalogue (Tenkai_Msg) with its
// values, so the user reads it in the interface's language.
#pragma once
#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/msg_catalogue.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

class Tenkai_Error : public helmcam::Error {
 public:
  // Numbers are inserted as the run time writes them (1500, 2.5), texts as they stand.
  template <class... Values>
  explicit Tenkai_Error(Tenkai_Msg id, const Values&... values)
      : Tenkai_Error(id, std::vector<std::string>{Value_Text(values)...}) {}
  Tenkai_Error(Tenkai_Msg id, std::vector<std::string> values)
      : helmcam::Error(Tenkai_Msg_Text(id, values)), id_(id), values_(std::move(values)) {}

  Tenkai_Msg id() const { return id_; }
  const std::vector<std::string>& values() const { return values_; }

 private:
  static std::string Value_Text(const std::string& v) { return v; }
  static std::string Value_Text(const char* v) { return v; }
  template <std::integral T>
  static std::string Value_Text(T v) { return std::to_string(v); }
  static std::string Value_Text(double v) { return vb::CStr(v); }

  Tenkai_Msg id_;
  std::vector<std::string> values_;
};

}  // namespace mrx6
