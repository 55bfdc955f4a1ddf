// Test fixture of the hand-over: a home folder of its own with a fresh Data.mdb (the job database
// fixture), every library reset, and helpers that lay out development files with contents of their own.
#pragma once
#include <filesystem>
#include <string>

#include "mrx6/common/job_data_fixture.h"
#include "mrx6/handover/handover_state_reset.h"
#include "platform/files/text_file.h"

namespace mrx6::testing {

class HandoverTest : public JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Handover_State(); }

  // Writes `name` into `folder` with a content that names both, so a copy shows where it came from.
  static void Put(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    vb::WriteFileBytes(folder / name, "data of " + name + " in " + folder.filename().string());
  }
  static std::string Bytes(const std::filesystem::path& file) { return vb::ReadFileBytes(file); }
};

}  // namespace mrx6::testing
