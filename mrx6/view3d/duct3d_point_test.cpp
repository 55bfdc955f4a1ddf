/*
 * Pins the exact text of the mesh file, from single numbers up to the bytes on disk. The plain
 * tests fill a Duct3DPointClass and compare its point, triangle and joint strings without touching
 * a file. The MeshFileTest ones pass a collector through Mesh_File_Write and read the result back,
 * or make the write fail and check the message box and the absent file. Expected numbers carry the
 * Str form's sign blank, so the spaces inside the strings count.
 */
#include "mrx6/view3d/duct3d_point.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dialogs/dialog_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/test_folder.h"

namespace mrx6 {
namespace {

// Binary mode keeps CR LF distinct from a bare LF; the mesh file holds both.
std::string Read_Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fields of the one joint's entry after " = ".
std::vector<std::string> Joint_Fields(const Duct3DPointClass& m) {
  // Needs a collector with exactly one joint: the split starts after the first " = " and runs to
  // the end of the text, so a second joint's key would stick to the ninth field.
  std::string text = m.GetJointString();
  text = text.substr(text.find(" = ") + 3);
  text.pop_back();  // the line feed
  std::vector<std::string> fields;
  std::stringstream in(text);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

TEST(Duct3DPoint, NumbersAreWrittenInTheRunTimesStrForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.5, " .5"},
      {-0.025, "-.025"},
      {500, " 500"},
      {12345.6789, " 12345.6789"},
      {1.0 / 3, " .333333333333333"},  // 15 significant digits
      {-0.0, " 0"},                    // a zero with a minus sign is written as zero
      {1.5e-7, " 1.5E-07"},            // a remainder of the trigonometry
      {-2.5e-12, "-2.5E-12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Duct3DPointClass m;
    // The value travels as W because joint sizes are written unscaled, while point coordinates are
    // divided by 1000 first.
    m.SetJoint(1, c.value, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(Joint_Fields(m).at(3), c.text);  // W
  }
}

TEST(Duct3DPoint, JointEntriesKeepTwoCharactersOfTheirNumber) {
  struct Case {
    int16_t no;
    const char* text;
  };
  for (const Case c : {Case{1, "Joint1 =  1, 2, 40, 500, 300, 0, 0, 0, 270\n"},
                       Case{12, "Joint12 =  12, 2, 40, 500, 300, 0, 0, 0, 270\n"},
                       Case{123, "Joint12 =  123, 2, 40, 500, 300, 0, 0, 0, 270\n"}}) {
    SCOPED_TRACE(c.no);
    Duct3DPointClass m;
    // SetJoint returns the count, so 1 even for joint 123. That joint's key is cut to Joint12, but
    // its first field still says 123.
    EXPECT_EQ(m.SetJoint(c.no, 500, 300, 0, 0, 0, 270, 40, 2), 1);
    EXPECT_EQ(m.GetJointString(), c.text);
  }
  // Millimetres as handed over, y not reversed, fields in the order No, Kind, Width, W, H, X, Y, Z, Angle.
  Duct3DPointClass m;
  m.SetJoint(1, 400, 300, 0, 0, 0, 270, 30, 1);
  EXPECT_EQ(m.SetJoint(2, 450, 250, 150, 840, -50, 90, 25, 2), 2);
  EXPECT_EQ(m.GetJointString(),
            "Joint1 =  1, 1, 30, 400, 300, 0, 0, 0, 270\nJoint2 =  2, 2, 25, 450, 250, 150, 840,-50, 90\n");
}

TEST(Duct3DPoint, PointsAreMetresWithYReversed) {
  Duct3DPointClass m;
  m.SetPointData(0, 100, 0, 1);
  m.SetPointData(250, -50, 1500, 2);
  m.SetPointData(1, 1, 1, 0);
  m.SetPointData(1, 1, 1, -1);
  EXPECT_EQ(m.PointCnt(), 3);
  EXPECT_EQ(m.GetPointString(), " 0,-.1, 0, .25, .05, 1.5, .25, .05, 1.5");
  // Entries 4 and 5 do not exist among the three points. SetTriInxData takes them all the same;
  // the range is checked later, by Mesh_File_Fault.
  m.SetTriInxData(0, 4, 3);
  m.SetTriInxData(1, 2, 5);
  EXPECT_EQ(m.TrInxCnt(), 2);
  EXPECT_EQ(m.GetTrInxString(), " 0, 4, 3, 1, 2, 5");
  m.Clear();
  EXPECT_EQ(m.PointCnt(), 0);
  EXPECT_EQ(m.TrInxCnt(), 0);
  EXPECT_EQ(m.GetPointString(), "");
  EXPECT_EQ(m.GetJointString(), "");
}

class MeshFileTest : public vb::DialogTest {
 protected:
  std::filesystem::path file = vb::testing::FreshTestFolder() / "InputData.txt";
};

TEST_F(MeshFileTest, AnEmptyCollectorWritesTheBareSections) {
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the write. Its tail would show if the file were merely overwritten from the start.
  std::ofstream(file) << "an earlier item's mesh, longer than the new file";
  Duct3DPointClass m;
  ASSERT_TRUE(Mesh_File_Write(m, file));
  EXPECT_EQ(Read_Bytes(file), "[3DData]\r\nPoints = \r\nTriangleIndices = \r\n\r\n");
}

TEST_F(MeshFileTest, AWholeMeshIsWrittenLineByLine) {
  Duct3DPointClass m;
  m.SetPointData(0, 100, 0, 2);
  m.SetPointData(250, -50, 1500, 1);
  m.SetTriInxData(0, 2, 1);
  m.SetJoint(1, 500, 300, 0, 0, 0, 270, 40, 2);
  m.SetJoint(2, 500, 300, 0, 100, 0, 90, 30, 1);
  ASSERT_TRUE(Mesh_File_Write(m, file));
  // Each joint line ends in a bare LF and one CR LF closes the group, hence LF CR LF after the
  // last joint.
  EXPECT_EQ(Read_Bytes(file),
            "[3DData]\r\n"
            "Points =  0,-.1, 0, 0,-.1, 0, .25, .05, 1.5\r\n"
            "TriangleIndices =  0, 2, 1\r\n"
            "Joint1 =  1, 2, 40, 500, 300, 0, 0, 0, 270\nJoint2 =  2, 1, 30, 500, 300, 0, 100, 0, 90\n\r\n");
}

TEST_F(MeshFileTest, AFullListOrAStrayTriangleFailsTheExportAndLeavesNoFile) {
  struct Case {
    const char* reason;
    void (*fill)(Duct3DPointClass&);
  };
  const Case cases[] = {
      {"３D座標登録数最大",
       [](Duct3DPointClass& m) {
         m.SetPointData(1, 2, 3, Duct3DPointClass::Point_Capacity);
         m.SetPointData(4, 5, 6, 2);  // two copies refused
         EXPECT_EQ(m.PointCnt(), Duct3DPointClass::Point_Capacity);
         // Still z = 3 from the first call: a refused entry overwrites nothing.
         EXPECT_EQ(m.PointAt(Duct3DPointClass::Point_Capacity - 1).z, 3);
       }},
      {"３D三角形登録数最大",
       [](Duct3DPointClass& m) {
         m.SetPointData(0, 0, 0, 3);
         // Runs 10002 times for a capacity of 10001, so just the last triangle is refused.
         for (int i = 0; i <= Duct3DPointClass::TrInx_Capacity; ++i) m.SetTriInxData(0, 1, 2);
         EXPECT_EQ(m.TrInxCnt(), Duct3DPointClass::TrInx_Capacity);
       }},
      {"３D接続登録数最大",
       [](Duct3DPointClass& m) {
         for (int i = 0; i < Duct3DPointClass::Joint_Capacity; ++i) m.SetJoint(1, 0, 0, 0, 0, 0, 0, 0, 1);
         EXPECT_EQ(m.SetJoint(2, 0, 0, 0, 0, 0, 0, 0, 1), Duct3DPointClass::Joint_Capacity);
       }},
      {"３D三角形0の頂点番号3は座標3個の範囲外です",
       [](Duct3DPointClass& m) {
         m.SetPointData(0, 0, 0, 3);
         m.SetTriInxData(0, 1, 3);  // one past the last entry
       }},
      {"３D三角形1の頂点番号-1は座標3個の範囲外です",
       [](Duct3DPointClass& m) {
         m.SetPointData(0, 0, 0, 3);
         m.SetTriInxData(0, 1, 2);
         // Triangles are counted from 0, so after the whole triangle above this one is number 1 in
         // the message.
         m.SetTriInxData(-1, 1, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Laid down again for each case, so the missing file afterwards proves a removal.
    std::ofstream(file) << "an earlier item's mesh";
    Duct3DPointClass m;
    c.fill(m);
    EXPECT_EQ(Mesh_File_Fault(m), c.reason);
    dialogs.Answer(vb::vbOK, c.reason, "警告");
    EXPECT_FALSE(Mesh_File_Write(m, file));
    EXPECT_FALSE(std::filesystem::exists(file));
    // A new mesh starts whole again.
    m.Clear();
    EXPECT_EQ(Mesh_File_Fault(m), "");
  }
}

TEST_F(MeshFileTest, AFileThatCannotBeWrittenIsReported) {
  const auto folder = file.parent_path() / "missing";
  // An empty mesh counts as whole, so the failure comes from the folder that does not exist and
  // not from the fault check.
  Duct3DPointClass m;
  dialogs.Answer(vb::vbOK);
  EXPECT_FALSE(Mesh_File_Write(m, folder / "InputData.txt"));
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(dialogs.Transcript()[0].title, "警告");
  EXPECT_FALSE(std::filesystem::exists(folder / "InputData.txt"));
}

}  // namespace
}  // namespace mrx6
