// Test fixture of the conversion families: the CAD-link fixture with every family registered as the
// program's start-up registers them and the minimum radii a run sets. Header only, for test executables.
#pragma once
#include <initializer_list>
#include <utility>

#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/size_conv.h"

namespace mrx6::testing {

class ConvTest : public CADLinkTest {
 protected:
  void SetUp() override {
    CADLinkTest::SetUp();
    SizeConv_Install();
    Link_MinR = 100;
    Link_MinR_Branch = 50;
  }
  // The conversion of a member over a row holding the given columns.
  static SizeConv_Result Convert(const Link_Member_Type& m, std::initializer_list<std::pair<const char*, double>> columns,
                                 int16_t fure_dir = 0) {
    Link_Row row;
    for (const auto& [c, v] : columns) row.Set(c, v);
    return Buzai_SizeConv(m, row, fure_dir);
  }
};

}  // namespace mrx6::testing
