// The seed drawings of the DXF targets, written by the suite's DXF writer: a plate with a hole, a ring of
// a polyline and a text on a second layer, and a drawing whose entities come from a block by INSERT.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dxf/dxf_writer.h"

namespace helmcam::fuzz {

inline void Write_DXF_Seeds(const std::filesystem::path& dir) {
  dxf::HeaderSettings header;
  header.ExtentsMax = {200, 100};
  header.LimitsMax = {200, 100};
  header.Layers = {"0", "CUT", "MARK"};
  {
    dxf::Writer w;
    w.AppendLines(dxf::HeaderLines(header));
    w.BeginSection("ENTITIES");
    w.Layer = "CUT";
    w.Line({0, 0}, {200, 0}, 7);
    w.Line({200, 0}, {200, 100}, 7);
    w.Line({200, 100}, {0, 100}, 7);
    w.Line({0, 100}, {0, 0}, 7);
    w.Circle({50, 50}, 10, 7);
    w.ClosedPolyline({{120, 20}, {180, 20}, {180, 80}, {120, 80}}, 7);
    w.Layer = "MARK";
    w.Text({60, 40}, 5, "ﾀﾞｸﾄ 1", 0, 3);
    w.EndFile();
    dxf::WriteTextLines(dir / "plate.dxf", w.Lines());
  }
  {
    dxf::Writer w;
    w.BeginSection("BLOCKS");
    w.Group(0, "BLOCK");
    w.Group(8, "0");
    w.Group(2, "HOLE");
    w.GroupCount(70, 0);
    w.GroupReal(10, 0);
    w.GroupReal(20, 0);
    w.Circle({0, 0}, 4, 7);
    w.Group(0, "ENDBLK");
    w.EndSection();
    w.BeginSection("ENTITIES");
    w.Layer = "CUT";
    w.ClosedPolyline({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, 7);
    for (double x : {20.0, 80.0}) {
      w.Group(0, "INSERT");
      w.Group(8, "CUT");
      w.Group(2, "HOLE");
      w.GroupReal(10, x);
      w.GroupReal(20, 30);
    }
    w.EndFile();
    dxf::WriteTextLines(dir / "insert.dxf", w.Lines());
  }
}

}  // namespace helmcam::fuzz
