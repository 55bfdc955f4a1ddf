/*
 * Holds the global state of the CAD member being imported and gives access to its sizes by
 * position as well as by name. Both Link_Size_At overloads go through one table of member
 * pointers, so reads and writes share the same order and range check.
 */
#include "mrx6/cadlink/import/link_member.h"

#include "platform/text/error.h"

namespace mrx6 {

Link_Member_Type Link_Member;
// Bound to the record's own field, so assigning Link_Member = {} also zeroes the code and sizes
// seen through these two references.
double& CADLink_BuzaiCode = Link_Member.CADLink_BuzaiCode;
Link_Size_Type& Link_Size = Link_Member.Link_Size;
Link_Member_Type Link_Save;
std::array<Link_Hole_Type, 11> Link_Hole{};
int16_t Link_FureDir = 0;
double Link_MinR = 0;
double Link_MinR_Branch = 0;
std::array<std::array<double, 2>, 7> Link_FaceSize{};
std::array<CADLink_Teisyaku_Pair, 3> CADLink_Teisyaku{};
std::vector<CADLink_Check_Rec> CADLink_CheckList;
double CADLink_CheckCount = 0;

namespace {

using S = Link_Size_Type;
// Position is the index here: 0 is WA, 12 is La, 24 is U24.
constexpr double S::* kRecordOrder[Link_Size_Count] = {
    &S::WA,  &S::HA,  &S::WB,  &S::HB,  &S::WC,  &S::HC,  &S::WD,  &S::HD,  &S::Lx,  &S::Ly,  &S::LX1,
    &S::LY1, &S::La,  &S::Lb,  &S::Lc,  &S::Ld,  &S::Ri,  &S::Ro,  &S::R3,  &S::R4,  &S::R5,  &S::R6,
    &S::R7,  &S::R8,  &S::U24, &S::U25, &S::U26, &S::U27, &S::NA,  &S::Nb,  &S::SB,  &S::L1,  &S::L2,
    &S::L3,  &S::L4,  &S::T1,  &S::T2,  &S::U37, &S::ra,  &S::RA2, &S::U40, &S::A1,  &S::A2,  &S::A3,
    &S::A4,  &S::U45, &S::U46, &S::U47, &S::U48, &S::T3,  &S::T4,  &S::U51, &S::TW,  &S::no,
};
// Compares sizes only; the order of the table must be kept by hand.
static_assert(sizeof(Link_Size_Type) == Link_Size_Count * sizeof(double), "every member is in the record order");

// Accepts 0 to 53; -1 or 54 throws before the table is read.
double S::* Member_At(int position) {
  if (position < 0 || position >= Link_Size_Count) throw vb::RuntimeError("Subscript out of range");
  return kRecordOrder[position];
}

}  // namespace

double& Link_Size_At(Link_Size_Type& s, int position) { return s.*Member_At(position); }
double Link_Size_At(const Link_Size_Type& s, int position) { return s.*Member_At(position); }

void Reset_Link_Member_State() {
  Link_Member = {};
  Link_Save = {};
  Link_Hole = {};
  Link_FureDir = 0;
  Link_MinR = 0;
  Link_MinR_Branch = 0;
  Link_FaceSize = {};
  CADLink_Teisyaku = {};
  CADLink_CheckList.clear();
  CADLink_CheckCount = 0;
}

}  // namespace mrx6
