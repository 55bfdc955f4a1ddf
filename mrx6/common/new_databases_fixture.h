// New job, 3D and development-settings databases for tests, as DataMdb_Create, Data3D_Create and
// TenkaiMdb_Create make them, copied from a template that the test program builds once. Header only, for
// test executables.
#pragma once
#include <filesystem>

#include "mrx6/common/data_schema.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/files/test_template.h"

namespace mrx6::testing {

// A new Data.mdb at `file`, with its tables and starting rows.
inline void New_DataMdb(const std::filesystem::path& file) {
  vb::testing::Copy_Template("Data.mdb", "Data.mdb", file, [](const std::filesystem::path& p) { DataMdb_Create(p); });
}

// A new, empty 3DData.mdb at `file`.
inline void New_Data3D(const std::filesystem::path& file) {
  vb::testing::Copy_Template("3DData.mdb", "3DData.mdb", file, [](const std::filesystem::path& p) { Data3D_Create(p); });
}

// A new 展開Data.mdb at `file`, with its tables and starting rows.
inline void New_TenkaiMdb(const std::filesystem::path& file) {
  vb::testing::Copy_Template("展開Data.mdb", "展開Data.mdb", file, [](const std::filesystem::path& p) { TenkaiMdb_Create(p); });
}

}  // namespace mrx6::testing
