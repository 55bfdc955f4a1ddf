#include "mrx6/transfers/writers/catalogue.h"

#include <gtest/gtest.h>

#include "mrx6/common/shape_family.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/writers/writers_fixture.h"

namespace mrx6::mrx4 {
namespace {

class WritersCatalogueTest : public testing::WritersTest {};

// A writer a shape's descriptor rows name that no writer family registers would leave the item unwritten
// and listed as skipped: every writer the descriptors name is one the start-up installs.
TEST_F(WritersCatalogueTest, EveryWriterTheDescriptorsNameIsInstalled) {
  const Family_Shape* elbow = Family_Shape_Of("ｴﾙﾎﾞ");
  ASSERT_NE(elbow, nullptr);
  ASSERT_FALSE(elbow->mrx4_rows.empty());
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& shape : family.shapes)
      for (const Select_Row& row : shape.mrx4_rows)
        if (row.writer != nullptr) EXPECT_NE(Find_MRX4_Writer(row.writer), nullptr) << shape.name << ": " << row.writer;
}

}  // namespace
}  // namespace mrx6::mrx4
