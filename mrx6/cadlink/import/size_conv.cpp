#include "mrx6/cadlink/import/size_conv.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <span>
#include <variant>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/text/error.h"

namespace mrx6 {

namespace {

int Column_Index(std::string_view column) {
  for (int i = 0; i < Link_Conv_Column_Count; ++i)
    if (column == Link_Conv_Columns[i]) return i;
  throw helmcam::Error("No conversion column " + std::string(column));
}

}  // namespace

std::optional<double> Link_Number(const db::Value& v) {
  const auto& raw = v.raw();
  if (const auto* i = std::get_if<int64_t>(&raw)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&raw)) return *d;
  if (const auto* s = std::get_if<std::string>(&raw)) {
    if (s->empty()) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(s->c_str(), &end);
    if (end == s->c_str() || *end != '\0') return std::nullopt;
    return d;
  }
  return std::nullopt;
}

namespace {

// The family selection: the member codes of each row, in the order of the rows. No code is in two rows.
struct Family_Row {
  std::array<double, 14> codes;
};
constexpr Family_Row kFamilies[] = {
    {{30001, 30010, 30002, 30003, 70006}},
    {{10011, 10012, 10004, 10005, 10006, 10008, 10010101, 10010301, 10010501, 10010601, 10010901, 10011101}},
    {{10001, 10002, 10009, 10100, 10101, 10103}},
    {{80001, 60111}},
    {{20001, 20015}},
    {{20011}},
    {{20003}},
    {{20002}},
    {{10007, 10013}},
    {{50004, 50015}},
    {{50018, 50017}},
    {{70001}},
    {{40005, 40006, 40007}},
    {{70002}},
    {{50002, 50401, 50012, 50001, 50100}},
    {{50011, 50111, 50016, 50402}},
    {{40001, 40004, 40011}},
    {{50301, 50302, 50303, 50304, 111001, 111002, 111003}},
    {{10099, 40101, 10020101, 10020301, 10070501, 10010701, 10011301}},
    {{271201, 10040301, 10040201, 10040401, 10050501, 10050701, 10050601, 10070101, 10080101, 10050101}},
    {{10010102, 10010302, 10010502, 10010602, 10010902, 10011102, 99910001, 99950210}},
    {{10050201, 10050301, 10050302, 10050202, 10055101, 99950701, 99950702, 99950703}},
    {{10020201, 99910101, 99910102, 99910103, 99950301, 99950302}},
    {{99910201, 99910301, 99910302, 99910304, 99910303, 99950101, 99950103, 99950401, 99950501, 99950502, 99950503,
      99950505, 99950506, 99950507}},
};
// The second column reading of the 9995 codes, row by row.
constexpr Family_Row kSecondReading[] = {
    {{99950210}},
    {{99950301}},
    {{99950302}},
    {{99950401}},
    {{99950501, 99950502, 99950503, 99950505, 99950506, 99950507}},
    {{99950701}},
    {{99950702, 99950703}},
};

std::array<SizeConv_Rule, std::size(kFamilies) + 1> Family_Rules{};
std::array<SizeConv_Rule, std::size(kSecondReading) + 1> Second_Rules{};

int16_t Row_Of(std::span<const Family_Row> rows, double code) {
  if (code == 0) return 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (double c : rows[r].codes)
      if (c == code) return static_cast<int16_t>(r + 1);
  return 0;
}

template <typename Rules>
void Register(Rules& rules, int16_t row, SizeConv_Rule rule) {
  if (row < 1 || row >= static_cast<int16_t>(rules.size()))
    throw helmcam::Error("No row " + std::to_string(row) + " in the conversion's selection");
  rules[static_cast<std::size_t>(row)] = rule;
}

// The branch members whose large inner radius the last step lowers by 50, and those it leaves.
constexpr double kReduced[] = {50002, 50012, 50001, 50011, 50016, 10050101, 10050201, 10050202, 10050301, 10050302};
constexpr double kKept[] = {50100, 50111, 50401, 99950701, 99950702, 99950703};

bool All_Finite(const Link_Member_Type& m) {
  for (int k = 0; k < Link_Size_Count; ++k)
    if (!std::isfinite(Link_Size_At(m.Link_Size, k))) return false;
  for (double v : {m.CADLink_BuzaiCode, m.Buzai_Agari_Size1, m.Buzai_Agari_Size2, m.Buzai_Agari_Size3})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

std::optional<double> Link_Row::Get(std::string_view column) const {
  return values_[static_cast<std::size_t>(Column_Index(column))];
}

void Link_Row::Set(std::string_view column, std::optional<double> value) {
  values_[static_cast<std::size_t>(Column_Index(column))] = value;
}

std::optional<double> Link_Column(db::Recordset& rs, std::string_view column) {
  if (!rs.HasField(column)) return std::nullopt;
  return Link_Number(rs[column].Get());
}

int16_t Link_Whole(db::Recordset& rs, std::string_view column, int16_t fallback) {
  if (!rs.HasField(column)) return fallback;
  const db::Field f = rs[column];
  if (f.IsNull()) return fallback;
  try {
    return f.AsInt16();
  } catch (const db::Error&) {
    return fallback;
  }
}

Link_Row Link_Row_Read(db::Recordset& rs) {
  Link_Row row;
  for (int i = 0; i < Link_Conv_Column_Count; ++i)
    if (rs.HasField(Link_Conv_Columns[i])) row.At(i) = Link_Number(rs[Link_Conv_Columns[i]].Get());
  return row;
}

void SizeConv_Work::Abs_Read(std::string_view column, double& member) const {
  const std::optional<double> v = Row.Get(column);
  if (v && std::fabs(*v) > 0) member = std::fabs(*v);
}

void SizeConv_Work::Pos_Read(std::string_view column, double& member) const {
  const std::optional<double> v = Row.Get(column);
  if (v && *v > 0) member = *v;
}

void SizeConv_Work::Plain_Read(std::string_view column, double& member) const {
  if (const std::optional<double> v = Row.Get(column)) member = *v;
}

double SizeConv_Work::Defined(double value) {
  if (!std::isfinite(value)) throw SizeConv_Undefined("The conversion gives no defined value");
  return value;
}

double SizeConv_Work::Div(double a, double b) {
  if (b == 0) throw SizeConv_Undefined("The conversion divides by 0");
  return Defined(a / b);
}

void SizeConv_Register(int16_t row, SizeConv_Rule rule) { Register(Family_Rules, row, rule); }
void SizeConv2_Register(int16_t row, SizeConv_Rule rule) { Register(Second_Rules, row, rule); }
SizeConv_Rule SizeConv_Registered(int16_t row) {
  return row >= 1 && row < static_cast<int16_t>(Family_Rules.size()) ? Family_Rules[static_cast<std::size_t>(row)] : nullptr;
}
// Row 1 (straight ducts and hoppers) keeps the first step's values: it has no rules to register.
void SizeConv_Install() {
  Plain_Conv_Install();
  Elbow_Conv_Install();
  SPipe_Conv_Install();
  Branch_Conv_Install();
  Tee_Conv_Install();
}
int16_t SizeConv_Row_Of(double code) { return Row_Of(kFamilies, code); }
int16_t SizeConv2_Row_Of(double code) { return Row_Of(kSecondReading, code); }

void Buzai_SizeConv2(SizeConv_Work& w, double code) {
  const int16_t row = SizeConv2_Row_Of(code);
  if (row > 0 && Second_Rules[static_cast<std::size_t>(row)]) Second_Rules[static_cast<std::size_t>(row)](w);
}

void Buzai_SizeConv_Last(Link_Size_Type& s, double code) {
  if (Code_In(kReduced, code)) {
    if (s.Ri > 150) s.Ri -= 50;
  } else if (Code_In(kKept, code)) {
  } else if (code == 40004) {
    if (s.Ri > 150) {
      s.Ri -= 50;
      s.R3 = s.SB + s.Ri;
    }
  }
  s.T3 = s.Ri;
  s.T4 = s.Ro;
}

SizeConv_Result Buzai_SizeConv(const Link_Member_Type& member, const Link_Row& row, int16_t fure_dir) {
  SizeConv_Work w{member, row, fure_dir, {}};
  Link_Size_Type& s = w.S();
  Link_Member_Type& m = w.Member;
  try {
    // The first step, every member.
    for (auto [column, field] : {std::pair{"WA", &s.WA}, {"WB", &s.WB}, {"WC", &s.WC}, {"WD", &s.WD}, {"HA", &s.HA},
                                 {"HB", &s.HB}, {"HC", &s.HC}, {"HD", &s.HD}, {"La", &s.La}, {"Lb", &s.Lb},
                                 {"Lc", &s.Lc}, {"Ld", &s.Ld}, {"NA", &s.NA}, {"Nb", &s.Nb}})
      w.Abs_Read(column, *field);
    w.Pos_Read("Lx", s.Lx);
    w.Pos_Read("Ly", s.Ly);
    w.Abs_Read("Ri", s.Ri);
    w.Abs_Read("Ro", s.Ro);
    w.Abs_Read("ra", s.ra);
    // Rise sizes of the ends that rise by the height difference.
    if (m.Buzai_Agari_Fg1 == 3) m.Buzai_Agari_Size1 = std::fabs(s.HA - s.HB);
    if (m.Buzai_Agari_Fg2 == 3) m.Buzai_Agari_Size2 = std::fabs(s.HA - s.HC);
    if (m.Buzai_Agari_Fg3 == 3) m.Buzai_Agari_Size3 = std::fabs(s.HA - s.HD);
    // A variable elbow of exactly 90° is an ordinary elbow with its legs measured from the bend's centre.
    if ((m.CADLink_BuzaiCode == 10001 || m.CADLink_BuzaiCode == 10002) && s.ra == 90) {
      m.CADLink_BuzaiCode = 10011;
      s.Lx = s.Ri + s.La;
      s.Ly = s.Ri + s.Lb;
    }
    const double code = m.CADLink_BuzaiCode;
    if (SizeConv2_Row_Of(code) > 0) {
      Buzai_SizeConv2(w, code);
    } else if (const int16_t r = SizeConv_Row_Of(code); r > 0 && Family_Rules[static_cast<std::size_t>(r)]) {
      Family_Rules[static_cast<std::size_t>(r)](w);
    }
    Buzai_SizeConv_Last(s, w.Code());
  } catch (const MathError&) {
    return {member, fure_dir, {}, true};
  } catch (const vb::RuntimeError&) {
    // A rule's whole-number conversion that overflowed: the member's sizes are not defined either.
    return {member, fure_dir, {}, true};
  }
  if (!All_Finite(m)) return {member, fure_dir, {}, true};
  return {m, w.FureDir, w.Save, false};
}

bool Buzai_SizeConv(db::Recordset& rs) {
  SizeConv_Result r = Buzai_SizeConv(Link_Member, Link_Row_Read(rs), Link_FureDir);
  if (r.Refused) return false;
  Link_Member = r.Member;
  Link_FureDir = r.Link_FureDir;
  Link_Save = r.Link_Save;
  return true;
}

}  // namespace mrx6
