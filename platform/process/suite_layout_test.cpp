/*
 * Checks the lookup of programs and shipped files against small real files in a fresh test folder.
 * SetUp lays out an installed prefix, a build tree and two search folders side by side, and the
 * tests run tables of cases over them. The own folder and the search path are passed as arguments,
 * so the programs on the machine's own PATH play no part. Paths in the tables are relative to the
 * test folder.
 */
#include "platform/process/suite_layout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/test_folder.h"
#include "platform/process/launch.h"

namespace {

namespace fs = std::filesystem;

// Makes the parent folders and a small file whose permissions are then set outright. The script is
// not run; the lookup only looks at the file's kind and whether it may be executed.
fs::path File(const fs::path& p, bool executable = true) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "#!/bin/sh\n";
  fs::permissions(p, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
  return p;
}

// An installed suite, a build tree and two PATH folders, side by side in one test folder.
class SuiteLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = vb::testing::FreshTestFolder();
    File(dir / "prefix/bin/mrx6");
    File(dir / "prefix/bin/ruza");
    File(dir / "build/apps/mrx6/mrx6");
    File(dir / "build/apps/ruza/ruza");
    File(dir / "build/apps/glimmark/glimmark");
    File(dir / "path1/glimmark", false);  // not executable: passed over
    File(dir / "path2/glimmark");
    File(dir / "path2/ruza");
    fs::create_directories(dir / "lone/ruza");  // a folder of the program's name is no program
  }
  fs::path dir;
};

TEST_F(SuiteLayoutTest, AProgramIsFoundBesideThenInTheBuildTreeThenOnPath) {
  struct Case {
    const char* why;
    const char* name;
    const char* own;
    std::string path;
    const char* expected;
  };
  // The double colon leaves an empty entry in the middle that the search has to skip. path1 comes
  // first with a glimmark that cannot run, so the search must go on to path2.
  const std::string path = (dir / "path1").string() + "::" + (dir / "path2").string();
  const Case cases[] = {
      {"installed: beside, before PATH", "ruza", "prefix/bin", path, "prefix/bin/ruza"},
      {"build tree: the program's own folder, before PATH", "ruza", "build/apps/mrx6", path, "build/apps/ruza/ruza"},
      {"build tree, the other program", "glimmark", "build/apps/mrx6", "", "build/apps/glimmark/glimmark"},
      {"neither: the first executable one on PATH", "glimmark", "prefix/bin", path, "path2/glimmark"},
      {"a folder of the name beside is passed over", "ruza", "lone", path, "path2/ruza"},
      {"own folder unknown: PATH alone", "ruza", "", path, "path2/ruza"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // An empty text means that the own folder is unknown. Joining it to dir would name the test
    // folder itself instead, and the own-folder places would be searched.
    const fs::path own = *c.own ? dir / c.own : fs::path();
    EXPECT_EQ(vb::Find_Suite_Program(c.name, own, c.path), dir / c.expected);
  }
}

TEST_F(SuiteLayoutTest, AMissingProgramIsAnErrorNamingItAndWhereItWasLookedFor) {
  struct Case {
    const char* name;
    const char* own;
    std::string path;
  };
  const Case cases[] = {
      {"twcad", "build/apps/mrx6", (dir / "path2").string()},   // in no place
      {"glimmark", "prefix/bin", (dir / "path1").string()},     // only a file that cannot run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      vb::Find_Suite_Program(c.name, dir / c.own, c.path);
      // Reached only when no exception came; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "found";
    } catch (const vb::LaunchError& e) {
      const std::string what = e.what();
      EXPECT_EQ(e.Program(), c.name);
      EXPECT_NE(what.find("Cannot find the program " + std::string(c.name)), std::string::npos) << what;
      EXPECT_NE(what.find((dir / c.own / c.name).string()), std::string::npos) << what;
      // The build-tree place appears in its normalized form: twcad looked for from build/apps/mrx6
      // is reported as build/apps/twcad/twcad, without a "..".
      EXPECT_NE(what.find((dir / c.own).parent_path().string() + "/" + c.name + "/" + c.name), std::string::npos)
          << what;
      EXPECT_NE(what.find("PATH"), std::string::npos) << what;
    }
  }
  // A name that would lead out of the suite's folders is refused, whatever is there.
  for (const char* bad : {"", "..", "../ruza", "bin/ruza"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(vb::Find_Suite_Program(bad, dir / "build/apps/mrx6", (dir / "path2").string()), vb::LaunchError);
  }
}

TEST_F(SuiteLayoutTest, AShippedFileIsFoundBesideTheProgramElseInTheInstalledSharedFolder) {
  File(dir / "build/apps/mrx6/BaseSheet.xlsx", false);
  File(dir / "build/apps/mrx6/bmp/a.bmp", false);
  File(dir / "prefix/share/helmcam/BaseSheet.xlsx", false);
  File(dir / "prefix/share/helmcam/bmp/a.bmp", false);
  // This puts a bmp folder beside the program, so looking for bmp/a.bmp has to go past that folder
  // to the shared one, and looking for bmp itself meets a folder in both places.
  File(dir / "prefix/bin/bmp/b.bmp", false);
  struct Case {
    const char* own;
    const char* relative;
    const char* expected;  // empty: none
  };
  // The expected prefix/share paths suppose that the shared folder is ../share/helmcam as seen
  // from the program folder.
  const Case cases[] = {
      {"build/apps/mrx6", "BaseSheet.xlsx", "build/apps/mrx6/BaseSheet.xlsx"},
      {"build/apps/mrx6", "bmp/a.bmp", "build/apps/mrx6/bmp/a.bmp"},
      {"prefix/bin", "BaseSheet.xlsx", "prefix/share/helmcam/BaseSheet.xlsx"},
      {"prefix/bin", "bmp/a.bmp", "prefix/share/helmcam/bmp/a.bmp"},
      {"prefix/bin", "bmp/b.bmp", "prefix/bin/bmp/b.bmp"},  // beside first
      {"prefix/bin", "bmp", ""},                            // a folder is no file
      {"build/apps/mrx6", "missing.xlsx", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    EXPECT_EQ(vb::Find_Shipped_File(c.relative, dir / c.own), *c.expected ? dir / c.expected : fs::path());
  }
}

}  // namespace
