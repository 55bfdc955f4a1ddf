#include "mrx6/cadlink/tfas_read.h"
#include "mrx6/cadlink/link_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "mrx6/common/numeric.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/outside_text.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int Block_Lines = 38;
constexpr int Max_Openings = 10;
// A straight duct longer than this many pieces is no duct of a real run; it is refused rather than cut.
constexpr double Max_Pieces = 10000;
// The whole numbers a double counts on by one without skipping: 2^53 either side of zero. A cut duct's
// pieces take the numbers after its own, so a member number outside them names no base to count from.
constexpr double Countable = 9007199254740992.0;

constexpr std::pair<int, double> Code_Table[] = {
    {1001, 10010101}, {1002, 10010101}, {1003, 10010301}, {1004, 10010301}, {1005, 10010501}, {1006, 10010601},
    {1007, 10010701}, {1009, 10010901}, {1010, 10010901}, {1011, 10011101}, {1052, 10011301}, {2001, 10020101},
    {2003, 10020101}, {2002, 10020201}, {7001, 10070101}, {7002, 70002},    {7003, 70003},    {7006, 70006},
    {3001, 30001},    {3002, 30002},    {4001, 40001},    {5001, 10050101}, {5002, 10050201}, {5004, 50004},
    {5005, 10050501}, {5006, 10050601}, {5007, 10050701}, {5051, 10055101}, {5052, 10050301}, {5053, 10050302},
    {8001, 10080101}};

// The leading number of a text; a number too large for a double is no number (NaN), which the member's
// check of its values refuses rather than reading it as some other length.
double Lead(std::string_view text) {
  try {
    const double v = vb::Val(text);
    return std::isfinite(v) ? v : std::nan("");
  } catch (const helmcam::Error&) {
    return std::nan("");  // Val's overflow
  }
}

// A line of Japanese text in the file's encoding; false (and empty text) for bytes that are no CP932.
bool Text_Of(std::string_view line, vb::OutsideEncoding encoding, std::string& out) {
  try {
    out = vb::OutsideToUtf8(line, encoding);
    return true;
  } catch (const helmcam::Error&) {
    out.clear();
    return false;
  }
}

Tfas_Point Offset(const Tfas_Point& p, const Tfas_Point& e) {
  if (e[0] == 0 && e[1] == 0 && e[2] == 0) return {0, 0, 0};
  return {p[0] - e[0], p[1] - e[1], p[2] - e[2]};
}

bool Is_Elbow(double code) {
  for (double c : {10010101.0, 10010301.0, 10010501.0, 10010601.0, 10010901.0, 10011101.0})
    if (code == c) return true;
  return false;
}

bool All_Finite(const Tfas_Row& r) {
  if (!Link_Size_Finite(r.size)) return false;
  for (int i = 1; i <= 3; ++i)
    if (!std::isfinite(r.agari_size[i])) return false;
  for (const LinkOpening& o : r.openings)
    if (!Link_Opening_Finite(o)) return false;
  return true;
}

}  // namespace

bool Tfas_Division_Valid(const Tfas_Division& d) { return !d.on || (std::isfinite(d.size) && std::nearbyint(d.size) > 0); }

double Tfas_CodeMap(double type_code) {
  for (const auto& [type, code] : Code_Table)
    if (type_code == type) return code;
  return type_code > 11000 ? 999999 : 0;
}

namespace {

struct Size_Key {
  const char* name;
  double CADLink_Size_Rec::*field;
};
constexpr Size_Key Size_Keys[] = {
    {"WA", &CADLink_Size_Rec::WA},  {"WB", &CADLink_Size_Rec::WB},  {"WC", &CADLink_Size_Rec::WC},
    {"WD", &CADLink_Size_Rec::WD},  {"HA", &CADLink_Size_Rec::HA},  {"HB", &CADLink_Size_Rec::HB},
    {"HC", &CADLink_Size_Rec::HC},  {"HD", &CADLink_Size_Rec::HD},  {"LA", &CADLink_Size_Rec::Ly},
    {"LB", &CADLink_Size_Rec::Lx},  {"ZA", &CADLink_Size_Rec::Lx},  {"RA", &CADLink_Size_Rec::ra},
    {"RB", &CADLink_Size_Rec::ra},  {"NA", &CADLink_Size_Rec::NA},  {"NB", &CADLink_Size_Rec::Nb},
    {"TW", &CADLink_Size_Rec::TW},  {"SB", &CADLink_Size_Rec::SB},  {"SD", &CADLink_Size_Rec::SD},
    {"LXD", &CADLink_Size_Rec::L1}, {"LX", &CADLink_Size_Rec::L2},  {"LXB", &CADLink_Size_Rec::L3},
    {"RI", &CADLink_Size_Rec::Ri},  {"RIA", &CADLink_Size_Rec::Ri}, {"RID", &CADLink_Size_Rec::Ri},
    {"DB", &CADLink_Size_Rec::Ri},  {"RIB", &CADLink_Size_Rec::Ro}};

}  // namespace

std::vector<std::string_view> Tfas_Key_Names() {
  std::vector<std::string_view> names;
  for (const Size_Key& k : Size_Keys) names.emplace_back(k.name);
  names.insert(names.end(), {"NC", "RC"});
  return names;
}

std::vector<int> Tfas_Type_Codes() {
  std::vector<int> types;
  for (const auto& [type, code] : Code_Table) types.push_back(type);
  return types;
}

void Tfas_KeyValue(Tfas_Member& m, std::string_view line) {
  const size_t eq = line.find('=');
  const std::string_view key = line.substr(0, eq);
  const double v = eq == std::string_view::npos ? 0 : Lead(line.substr(eq + 1));
  CADLink_Size_Rec& s = m.row.size;
  if (key == "NC") {
    m.NC = v;
    return;
  }
  if (key == "RC") {
    m.RC = v;
    return;
  }
  for (const Size_Key& k : Size_Keys)
    if (key == k.name) {
      s.*k.field = v;
      return;
    }
}

bool Tfas_PointRead(std::string_view line, Tfas_Point& point) {
  point = {0, 0, 0};
  if (line == "0") return true;
  const std::vector<std::string> f = vb::Split(line, ",");
  if (f.size() != 3) return false;
  Tfas_Point p{};
  for (int i = 0; i < 3; ++i) {
    if (!vb::IsNumeric(f[i])) return false;
    p[i] = Lead(f[i]);
    if (!std::isfinite(p[i])) return false;
  }
  point = p;
  return true;
}

void Tfas_Rise(Tfas_Member& m, const std::array<Tfas_Point, 3>& d) {
  Tfas_Row& r = m.row;
  for (int i = 1; i <= 3; ++i) r.agari_fg[i] = r.agari_size[i] = 0;
  if (d[0][0] == 0 && d[0][1] == 0) return;
  const double H[3] = {r.size.HB, r.size.HC, r.size.HD};
  for (int k = 0; k < 3; ++k) {
    const Tfas_Point& dk = d[k];
    if (dk[0] == 0 && dk[1] == 0 && dk[2] == 0) continue;
    const int i = k + 1;
    const double v = std::abs(r.size.HA - H[k]) - std::abs(2 * dk[2]);
    if (dk[2] == 0) {
      r.agari_fg[i] = 3;
    } else if (dk[2] < 0) {
      r.agari_fg[i] = 1;
      r.agari_size[i] = v;
    } else {
      r.agari_fg[i] = 2;
      r.agari_size[i] = v;
    }
  }
}

bool AngleElbow_Solve(const std::string& mode, double angle, double c, double d, double& L1, double& L2, double& r,
                      double& s) {
  if (mode != "角度エルボ 芯") return false;
  const double cs = Cos_Deg(angle);
  const double tn = Sin_Deg(angle) / cs;
  if (cs == 0 || tn == 0 || !std::isfinite(tn)) return false;
  const double X1 = (r + s / cs) / tn - c / 2;
  const double X2 = (s + r / cs) / tn - d / 2;
  L1 = (X2 / cs - X1) / tn;
  L2 = (X1 / cs - X2) / tn;
  r = ((d / 2 + X2) / cs - (c / 2 + X1)) / tn;
  s = ((c / 2 + X1) / cs - (d / 2 + X2)) / tn;
  return true;
}

std::string Tfas_Geometry(Tfas_Member& m) {
  CADLink_Size_Rec& s = m.row.size;
  double& code = m.row.data.Buzai_Code;
  const Tfas_Point D2 = Offset(m.P, m.E2), D3 = Offset(m.P, m.E3), D4 = Offset(m.P, m.E4);
  const Tfas_Point& V1 = m.V1;
  const Tfas_Point& V2 = m.V2;
  std::string reason;
  auto refuse = [&](const char* why) {
    code = 0;
    reason = why;
  };

  // 1. Axis lengths.
  if (V1[0] != 0 && V1[1] != 0) {
    s.La = std::hypot(D2[0], D2[1]);
    s.Lb = std::hypot(D3[0], D3[1]);
    s.Lc = std::hypot(D4[0], D4[1]);
  } else {
    for (int a = 0; a < 3; ++a)
      if (V1[a] != 0) {
        s.La = std::abs(D2[a]);
        s.Lb = std::abs(D3[a]);
        s.Lc = std::abs(D4[a]);
        break;
      }
  }
  // 2. Rises.
  Tfas_Rise(m, {D2, D3, D4});

  // The angled branches, solved by the elbow solver; an angle it cannot take leaves the member refused.
  auto branch = [&](double A, double c, double d, double half, const Tfas_Point& Dk, double y_width, double& La_,
                    double& Lb_) {
    if (A == 90) {
      La_ = std::abs(Dk[1]) - y_width / 2;
      Lb_ = std::abs(Dk[0]) - s.WA / 2;
      return true;
    }
    // Sizes so large that the run's lengths overflow solve nothing either.
    try {
      const double q = std::abs(Dk[0]) - (s.WA / 2 - half / 2);
      double r = std::abs(Dk[1]) - Div_Tan(q, A);
      double ss = Div_Sin(q, A);
      return AngleElbow_Solve("角度エルボ 芯", A, c, d, La_, Lb_, r, ss);
    } catch (const MathError&) {
      return false;
    }
  };

  // 3. By member code.
  const double c0 = code;
  if (c0 == 30002 || c0 == 70006) {
    const double t = std::abs(s.WA - s.WB) / 2;
    s.Lx = V2[0] == 0 ? t - V2[1] * D2[1] : t - D2[0] * V2[0];
    s.Ly = std::abs(s.WA - s.WB) - s.Lx;
  } else if (c0 == 10020101) {
    if (V2[0] == -1) s.Lx = D2[0] - s.WA / 2;
    else if (V2[0] == 1) s.Lx = std::abs(D2[0]);
    else if (V2[0] == 0) s.Lx = V1[0] == 0 ? std::abs(D2[2]) : std::abs(D2[2]) - s.WA / 2;
  } else if (c0 == 10020201) {
    s.La = s.Ly;
    s.Lb = m.NC;
    m.NC = 0;
    s.Lc = std::abs(D2[0]) - s.La - s.Lb;
    s.Ly = s.Lx + D2[1];
  } else if (c0 == 10070101) {
    s.Lb = s.Lx;
    s.Lx = (s.WB - s.WA) / 2 - D2[0];
    s.Ly = (s.WB - s.WA) / 2 + D2[0];
  } else if (c0 == 50004) {
    s.Lx = D3[1] - s.WB / 2;
    s.Ly = D2[1] - s.WC / 2;
    s.y1 = std::abs(D3[0]) - s.WA / 2;
    s.y2 = std::abs(D2[0]) - s.WA / 2;
  } else if (c0 == 10050501 || c0 == 10050601 || c0 == 10050701) {
    s.Lx = std::abs(D2[1]) - s.WA / 2;
    s.Ly = s.Lx - (s.WA - s.WC);
    s.y2 = std::abs(D2[0]) - s.WB / 2;
    s.y1 = std::abs(D3[0]) - s.WB - s.y2;
  } else if (c0 == 10050101) {
    if (!branch(s.ra, s.SB, s.WB, s.SB, D2, s.WB, s.L1, s.L2)) {
      refuse(Tfas_Data_Error);
    } else {
      s.La = std::abs(D3[1]);
      s.Ly = 2 * (std::abs(D3[0]) - s.SB / 2);
      s.Lx = s.WC - s.Ly - (s.WA - s.SB);
    }
  } else if (c0 == 10050201) {
    const double v = s.WA - s.SB;
    if (!branch(s.ra, s.SB, s.WB, s.SB, D2, s.WB, s.L1, s.L2) || !branch(m.RC, v, s.WC, v, D3, s.WC, s.L3, s.L4)) {
      refuse(Tfas_Data_Error);
    } else {
      code = 10050202;
      s.ra1 = s.ra;
      s.RA2 = m.RC;
    }
  } else if (c0 == 10055101) {
    std::swap(s.La, s.Lb);
    s.Lc = 0;
    s.Lx = s.WA / 2 - (s.WC / 2 + std::abs(D3[0]));
    s.Ly = s.WB / 2 + std::abs(D2[0]) - s.WA / 2;
  } else if (c0 == 10050301 || c0 == 10050302) {
    if (c0 == 10050301) {
      s.L2 = std::abs(D2[0]) - s.WA / 2;
      s.L1 = std::abs(D2[1]) - s.WB / 2;
      s.L4 = D3[2];
      s.L3 = std::abs(D3[1]) - s.HA / 2;
    } else {
      s.L2 = D2[2];
      s.L1 = std::abs(D2[1]) - s.HA / 2;
      s.L4 = std::abs(D3[0]) - s.WA / 2;
      s.L3 = std::abs(D3[1]) - s.WB / 2;
    }
    if (s.ra == 0) s.ra = 90;
    if (m.RC == 0) m.RC = 90;
    if (s.ra != 90 || m.RC != 90) refuse(" 二又分岐(エルボ片立て) 角度エラー");
    s.ra1 = s.ra;
    s.RA2 = m.RC;
  }

  // 4. By the member code as it now stands.
  if (Is_Elbow(code)) {
    if (s.ra != 90) {
      code += 1;  // the variable-angle variant: last digit 2
    } else {
      s.Lx -= s.WA / 2;
      s.Ly -= s.WB / 2;
      if (s.Ri == 0) s.Ri = Min_Of(s.Lx, s.Ly);
    }
  } else if (code == 70006) {
    code = 30002;
  } else if (code == 10010701 || code == 10011301) {
    s.Lx -= s.WA / 2;
    s.Ly -= s.WB / 2;
    if (s.ra != 90) refuse(" 消音エルボ 角度エラー");
    else if (s.HA != s.HB) refuse(" 消音エルボ Hサイズ異径エラー");
  } else if (code == 10080101) {
    s.Lx = s.WA - s.Ri - D2[0];
    s.Ly = s.HA / 2 - std::abs(D2[1]);
  } else if (code == 70002) {
    s.La = s.Ly;
    s.Ly = 0;
  } else if (code == 70003) {
    s.La = s.Lx;
    s.Lx = 0;
  } else if (code == 40001) {
    s.x1 = std::abs(D2[0]) - s.WA / 2;
    s.y1 = std::abs(D2[1]) - s.WB / 2;
    s.x2 = std::abs(D4[0]) - s.WA / 2;
    s.y2 = std::abs(D4[1]) - s.WD / 2;
    s.La = s.Lb;
    s.Lb = 0;
    s.Lc = 0;
    s.Ta = std::abs(D3[0]) / 2 + (s.WA / 2 - ((s.WA - s.SD - s.SB) / 2 + s.SD));
  }
  // 5. Only the silencer elbows keep their straight ends.
  if (code != 10010701 && code != 10011301) s.NA = s.Nb = 0;
  // Points far out of any building give no lengths a duct could have.
  if (reason.empty() && !All_Finite(m.row)) refuse(Tfas_Data_Error);
  return reason;
}

LinkOpening Tfas_Opening(std::string_view op, const CADLink_Size_Rec& size) {
  const std::vector<std::string> parts = vb::Split(op, ",");
  double f[10] = {};
  for (size_t i = 0; i < 10 && i < parts.size(); ++i) f[i] = Lead(parts[i]);
  LinkOpening o;
  if (f[6] == 1) o.Face = 0;
  else if (f[6] == -1) o.Face = 5;
  else if (f[5] == 1) o.Face = 4;
  else if (f[5] == -1) o.Face = 1;
  else o.Face = 0;
  if (f[0] == 0) o.Kind = "2";
  else if (f[0] == 1) o.Kind = "1";
  const bool across_width = o.Face == 0 || o.Face == 5;
  const double W = across_width ? size.WA : size.HA;
  const double offset = across_width ? f[2] : f[3];
  o.X = f[1];
  o.Y = W / 2 + offset;
  o.X2 = size.La - f[1];
  o.Y2 = W - o.Y;
  o.Size1 = f[8];
  o.Size2 = o.Kind == "2" ? f[9] : 0;
  return o;
}

std::vector<Tfas_Row> Tfas_Divide(const Tfas_Row& member, const Tfas_Division& division) {
  const double L = member.size.La, D = division.size, M = division.minimum;
  const double pieces = vb::Int(L / D);
  if (!(pieces <= Max_Pieces)) return {};
  Tfas_Row piece = member;
  if (pieces == 0) {
    piece.data.Buzai_Code = 30001;
    piece.size.La = std::nearbyint(L);
    return {piece};
  }
  int n = static_cast<int>(pieces);
  double r = std::fmod(std::nearbyint(L), std::nearbyint(D));
  if (M > r) {
    n -= 1;
    r += D;
  }
  // Pieces carry no openings; a duct that stays whole once its short remainder is joined keeps them.
  if (n > 0) piece.openings = {};
  std::vector<Tfas_Row> rows;
  rows.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
  piece.data.Buzai_Code = 30010;
  piece.size.La = D;
  for (int i = 0; i < n; ++i) rows.push_back(piece);
  piece.data.Buzai_Code = 30001;
  piece.size.La = r;
  rows.push_back(piece);
  return rows;
}

namespace {

// Each piece of a cut duct is an item of its own, so it needs a number of its own: the first piece keeps
// the duct's, each further one takes the next number that no member of the file under the same system
// name uses and no piece took before it (SA-7 cut in three beside an SA-8 gives SA-7, SA-9, SA-10).
void Tfas_Number_Pieces(std::vector<Tfas_Row>& rows, const std::vector<bool>& later_piece) {
  // Only whole numbers go into the set: a NaN compares neither below nor above any number, so the set would
  // take it for every number and each piece would count on for ever.
  std::set<std::pair<std::string, double>> used;
  for (size_t i = 0; i < rows.size(); ++i) {
    const double number = Lead(rows[i].data.Kei_Str2);
    if (!later_piece[i] && std::isfinite(number)) used.emplace(rows[i].data.Kei_Str1, number);
  }
  double last = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    CADLink_Data_Rec& d = rows[i].data;
    if (!later_piece[i]) {
      last = Lead(d.Kei_Str2);
      continue;
    }
    double n = std::floor(last) + 1;
    // Beyond 2^53 on either side (or no number at all) a double has no next whole number: counting on would
    // never end. Such a piece keeps the number its file gave it.
    if (!(std::abs(n) < Countable)) continue;
    while (used.count({d.Kei_Str1, n}) != 0 && n < Countable) n += 1;
    used.emplace(d.Kei_Str1, n);
    d.Kei_Str2 = vb::CStr(n);
    last = n;
  }
}

}  // namespace

Tfas_Result Tfas_Parse(std::string_view bytes, const Tfas_Division& division) {
  Tfas_Result out;
  // Shift_JIS as the CAM writes it, or UTF-8 as an editor may have saved it; no member of another encoding.
  const vb::OutsideText file = vb::SniffOutsideText(bytes);
  if (!vb::ReadableOutsideText(file)) return out;
  std::vector<bool> later_piece;  // by row: a piece after the first of a cut duct
  const std::vector<std::string_view> lines = Link_File_Lines(file.Body);
  double auto_number = 1;
  auto line_at = [&](size_t i) -> std::string_view { return i < lines.size() ? lines[i] : std::string_view(); };
  for (size_t first = 1; first < lines.size(); first += Block_Lines) {
    // Every member starts from a blank record: nothing of the member before carries into its row.
    Tfas_Member m;
    m.row.data.Num = 1;
    m.row.data.Thick[1] = 9999;
    auto L = [&](int n) { return line_at(first + n - 1); };
    const bool whole = first + Block_Lines <= lines.size();
    const bool kind_d = !L(1).empty() && L(1)[0] == 'D';
    const double type = Lead(L(5)) * 1000 + Lead(L(6));
    double code = Tfas_CodeMap(type);
    if (!kind_d || (code == 999999 && (whole || first + 6 <= lines.size()))) continue;
    bool bad = !whole;
    std::string name, number;
    bad = !Text_Of(L(3), file.Encoding, name) || bad;
    bad = !Text_Of(L(25), file.Encoding, number) || bad;
    if (name.empty()) name = "T";
    if (number.empty()) number = vb::CStr(auto_number++);
    // A member number beyond a double ("1e309") or beyond the whole numbers a double counts ("-1e16")
    // names no member a numbering can count on from.
    if (!(std::abs(Lead(number)) < Countable)) bad = true;
    m.row.data.Kei_Str1 = name;
    m.row.data.Kei_Str2 = number;
    std::vector<std::string_view> ops;
    for (int n = 7; n <= 24; ++n) {
      const std::string_view line = L(n);
      if (line == "0") continue;
      const size_t eq = line.find('=');
      if (eq != std::string_view::npos && line.substr(0, eq) == "OP") {
        ops.push_back(line.substr(eq + 1));
        continue;
      }
      Tfas_KeyValue(m, line);
    }
    if (ops.size() > static_cast<size_t>(Max_Openings)) bad = true;
    Tfas_Point* points[] = {&m.P, nullptr, &m.E2, &m.E3, &m.E4, &m.V1, &m.V2};
    for (int n = 27; n <= 33; ++n) {
      Tfas_Point ignored{};
      if (!Tfas_PointRead(L(n), points[n - 27] ? *points[n - 27] : ignored)) bad = true;
    }
    if (L(36) != "0") {
      m.row.data.Shape_FgA[1] = 9999;
      for (int i = 1; i <= 3; ++i) m.row.data.Shape_FgB[i] = 9999;
    }
    m.row.data.Buzai_Code = code;
    std::string reason;
    if (bad) {
      m.row.data.Buzai_Code = 0;
      reason = Tfas_Data_Error;
    } else if (code > 0) {
      reason = Tfas_Geometry(m);
      for (size_t i = 0; i < ops.size(); ++i) m.row.openings[i + 1] = Tfas_Opening(ops[i], m.row.size);
      // An opening whose place or size overflows the duct's is no opening of a real duct.
      if (reason.empty() && !All_Finite(m.row)) {
        m.row.data.Buzai_Code = 0;
        reason = Tfas_Data_Error;
      }
    }
    // A refused member keeps its name and number; the numbers it could not hold are not written on.
    if (m.row.data.Buzai_Code == 0 && !All_Finite(m.row)) {
      m.row.size = {};
      m.row.agari_fg = m.row.agari_size = {};
      m.row.openings = {};
    }
    if (!reason.empty()) out.errors.push_back("不可 " + name + number + reason);
    if (m.row.data.Buzai_Code == 30001 && division.on) {
      std::vector<Tfas_Row> pieces = Tfas_Divide(m.row, division);
      if (pieces.empty()) {
        m.row.data.Buzai_Code = 0;
        out.errors.push_back("不可 " + name + number + Tfas_Data_Error);
        out.rows.push_back(m.row);
        later_piece.push_back(false);
      }
      for (size_t i = 0; i < pieces.size(); ++i) {
        out.rows.push_back(std::move(pieces[i]));
        later_piece.push_back(i > 0);
      }
    } else {
      out.rows.push_back(m.row);
      later_piece.push_back(false);
    }
  }
  Tfas_Number_Pieces(out.rows, later_piece);
  return out;
}

}  // namespace mrx6
