#include "platform/process/printers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files/test_folder.h"
#include "platform/picture/picture.h"
#include "platform/text/error.h"

namespace vb {
namespace {

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteScript(const std::filesystem::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

// The print system's tools, scripted: lpstat lists two queues (one with a blank in its name is not
// possible in CUPS, but a trailing blank is trimmed) and names the default; lp records its arguments.
TEST(Printers, SystemHostReadsTheQueuesAndSendsWithAnArgumentList) {
  const auto dir = vb::testing::FreshTestFolder();
  WriteScript(dir / "lpstat",
              "case \"$1\" in\n"
              "  -e) printf 'Office_Laser \\nPlotter\\n' ;;\n"
              "  -d) echo \"system default destination: Plotter ($LC_ALL)\" ;;\n"
              "esac\n");
  WriteScript(dir / "lp", "for a in \"$@\"; do echo \"[$a]\"; done > \"$(dirname \"$0\")/lp.txt\"\n");
  SystemPrinterHost host(dir);
  EXPECT_EQ(host.Printers(), (std::vector<std::string>{"Office_Laser", "Plotter"}));
  EXPECT_EQ(host.DefaultPrinter(), "Plotter (C)");
  host.PrintFile("Plotter", dir / "a b;.pdf", "job $1");
  EXPECT_EQ(Slurp(dir / "lp.txt"), "[-d]\n[Plotter]\n[-t]\n[job $1]\n[--]\n[" + (dir / "a b;.pdf").string() + "]\n");
  WriteScript(dir / "lp", "exit 3\n");
  EXPECT_THROW(host.PrintFile("Plotter", dir / "x.pdf", "x"), RuntimeError);

  SystemPrinterHost none(dir / "missing");
  EXPECT_TRUE(none.Printers().empty());
  EXPECT_EQ(none.DefaultPrinter(), "");
}

TEST(Printers, ParsesTheToolsTexts) {
  EXPECT_EQ(ParseDefaultPrinter("no system default destination\n"), "");
  EXPECT_EQ(ParseDefaultPrinter("system default destination: A3\n"), "A3");
  EXPECT_TRUE(ParsePrinterList("\n\n").empty());
}

// A job goes to the default printer, to the printer asked for, or, with no such printer, is kept in the
// home folder under its name.
TEST(Printers, JobsGoToAPrinterOrStayInTheHomeFolder) {
  const auto dir = vb::testing::FreshTestFolder();
  setenv("HELMCAM_HOME", dir.c_str(), 1);
  ScriptedPrinterHost host;
  host.printers = {"A", "B"};
  host.default_printer = "B";
  SetPrinterHost(&host);
  Picture page;
  page.Line(100, 100, 2000, 1500);
  EXPECT_EQ(PrintPages({&page}, "sheet 1"), "B");
  EXPECT_EQ(PrintPages({&page, &page}, "sheet 2", "A"), "A");
  ASSERT_EQ(host.jobs.size(), 2u);
  EXPECT_EQ(host.jobs[1].printer, "A");
  EXPECT_EQ(host.jobs[1].title, "sheet 2");
  EXPECT_EQ(host.jobs[0].pdf_bytes.substr(0, 5), "%PDF-");
  // An unknown printer: kept at home; a title never leads out of the home folder ("/" becomes "_", no
  // leading dots).
  EXPECT_EQ(PrintPages({&page}, "../report", "Gone"), (dir / "_report.pdf").string());
  EXPECT_EQ(Slurp(dir / "_report.pdf").substr(0, 5), "%PDF-");
  host.refuse = true;
  EXPECT_THROW(PrintPages({&page}, "x"), RuntimeError);
  SetPrinterHost(nullptr);
  unsetenv("HELMCAM_HOME");
}

}  // namespace
}  // namespace vb
