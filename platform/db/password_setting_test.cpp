/*
 * Checks the lookup with no source, then the file, then the variable, in a fresh home folder set
 * through HELMCAM_HOME.
 */
#include "platform/db/password_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/files/test_folder.h"

namespace {

TEST(PasswordSetting, ComesFromTheEnvironmentOrTheHomeFolder) {
  const auto home = vb::testing::FreshTestFolder();
  ::setenv("HELMCAM_HOME", home.c_str(), 1);
  ::unsetenv("HELMCAM_DB_PASSWORD");
  EXPECT_EQ(db::PasswordSetting(), "");
  // Binary mode keeps the CR, so a cut at LF alone would fail here.
  std::ofstream(home / "db_password", std::ios::binary) << "from-file\r\nsecond line";
  EXPECT_EQ(db::PasswordSetting(), "from-file");
  ::setenv("HELMCAM_DB_PASSWORD", "from-env", 1);
  // The file still exists, so this proves precedence.
  EXPECT_EQ(db::PasswordSetting(), "from-env");
  ::unsetenv("HELMCAM_DB_PASSWORD");
  ::unsetenv("HELMCAM_HOME");
}

}  // namespace
