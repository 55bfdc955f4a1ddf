// The Tfas duct-CAM file (DCD: a header line, then 38-line member blocks) read into CAD-link member
// records. This is the reader's core: bytes and the short-pipe division settings in, the rows to write and
// the texts of the error list out, with no file, database or window, so that any bytes can be fed to it.
// Every member block of kind "D" comes out as rows or as a refused row (member code 0) with its text in the
// error list; it never throws.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/cadlink/link_table.h"

namespace mrx6 {

// Short-pipe division of straight ducts (30001): on or off, the piece length and the shortest remainder
// kept as a piece of its own.
struct Tfas_Division {
  bool on = true;
  double size = 1740;
  double minimum = 100;
};
// A division size that rounds to 0 or below cannot cut anything: the run is refused before LINKBUZAI is
// touched.
bool Tfas_Division_Valid(const Tfas_Division& d);
inline constexpr const char* Tfas_Division_Error = "分割サイズが正しくありません。";

// One row as LinkBuzai_AddRow writes it.
struct Tfas_Row {
  CADLink_Data_Rec data;
  CADLink_Size_Rec size;
  std::array<double, 5> agari_fg{}, agari_size{};
  std::array<LinkOpening, 11> openings{};  // 1-10
};

struct Tfas_Result {
  std::vector<Tfas_Row> rows;
  std::vector<std::string> errors;  // the texts of the error list, in file order
};

// The reason of a member whose block the reader cannot trust (cut short, a bad point line, more than 10
// openings, an angle the elbow solver cannot take).
inline constexpr const char* Tfas_Data_Error = " データ異常";

Tfas_Result Tfas_Parse(std::string_view bytes, const Tfas_Division& division);

// ---- The tables and steps of one member, open to their tests.
// Member code of a Tfas type code (category × 1000 + subcode); 999999 for a member that is not written.
double Tfas_CodeMap(double type_code);

using Tfas_Point = std::array<double, 3>;
// The member as the geometry step sees it: the record being built, the work values and the points.
struct Tfas_Member {
  Tfas_Row row;
  double NC = 0, RC = 0;
  Tfas_Point P{}, E2{}, E3{}, E4{}, V1{}, V2{};
};
// The keys of the KEY=value lines a member block may hold (OP aside), and the type codes the reader takes.
std::vector<std::string_view> Tfas_Key_Names();
std::vector<int> Tfas_Type_Codes();
// Stores one KEY=value line (lines 7 to 24 of a block) into the member; OP values are left to the caller.
void Tfas_KeyValue(Tfas_Member& m, std::string_view line);
// A point line: "0" (absent, (0,0,0)) or three numbers separated by ","; false for anything else.
bool Tfas_PointRead(std::string_view line, Tfas_Point& point);
// The geometry step on a member of code > 0: lengths, offsets and rises from the points, the shape checks.
// Returns the refusal reason (beginning with a blank), empty when the member is kept; a refused member has
// member code 0.
std::string Tfas_Geometry(Tfas_Member& m);
// Rises of the ends D2 to D4 (offset vectors base − end) into agari_fg / agari_size 1-3.
void Tfas_Rise(Tfas_Member& m, const std::array<Tfas_Point, 3>& d);
// The angled elbow branch, mode "角度エルボ 芯": L1 and L2 from the angle, the widths c and d and the
// offsets r and s (overwritten). False, with nothing set, for an angle whose tangent or cosine is 0.
bool AngleElbow_Solve(const std::string& mode, double angle, double c, double d, double& L1, double& L2, double& r,
                      double& s);
// One OP value (f0,…,f9) as an opening of a member of width WA, height HA and length La.
LinkOpening Tfas_Opening(std::string_view op, const CADLink_Size_Rec& size);
// The rows of a straight duct (code 30001) cut into pieces; empty when the member is too long to cut
// (more pieces than any real duct run has).
std::vector<Tfas_Row> Tfas_Divide(const Tfas_Row& member, const Tfas_Division& division);

}  // namespace mrx6
