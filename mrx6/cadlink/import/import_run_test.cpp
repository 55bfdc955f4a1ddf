// The face numbers the import gives the openings of a member, by member code.
#include "mrx6/cadlink/import/import_run.h"

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/import/link_member.h"

namespace mrx6 {
namespace {

std::vector<double> Faces(double code, std::vector<double> faces) {
  Link_Hole = {};
  Link_Hole[10].Open_hole_Size_A = 7;  // beyond the ten entries the conversion looks at
  for (std::size_t s = 0; s < faces.size(); ++s) Link_Hole[s].Open_hole_Size_A = faces[s];
  CADLink_BuzaiCode = code;
  CADLink_KaikouMen();
  std::vector<double> out;
  for (std::size_t s = 0; s < faces.size(); ++s) out.push_back(Link_Hole[s].Open_hole_Size_A);
  EXPECT_EQ(Link_Hole[10].Open_hole_Size_A, 7);
  return out;
}

using KaikouMenTest = testing::CADLinkTest;

TEST_F(KaikouMenTest, FaceNumbersByMemberCode) {
  // A face code outside the table keeps the face number of the entry before it.
  EXPECT_EQ(Faces(30001, {5, 3, 0, 4, 1}), (std::vector<double>{2, 2, 1, 3, 4}));
  EXPECT_EQ(Faces(70003, {3, 1}), (std::vector<double>{0, 4}));  // nothing before the first: 0
  EXPECT_EQ(Faces(70002, {0, 5, 2, 3, 4, 1, 9}), (std::vector<double>{1, 2, 3, 4, 5, 6, 6}));
  EXPECT_EQ(Faces(71001, {0, 4}), (std::vector<double>{1, 1}));
  EXPECT_EQ(Faces(70001, {2.5, 3.5, 4}), (std::vector<double>{2, 4, 4}));  // halves to even
  EXPECT_EQ(Faces(10011, {2, 3}), (std::vector<double>{0, 0}));
  // The empty entries after the openings receive a face number too (face code 0).
  Faces(30001, {5});
  EXPECT_EQ(Link_Hole[9].Open_hole_Size_A, 1);
}

}  // namespace
}  // namespace mrx6
