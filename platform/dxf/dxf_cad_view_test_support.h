// What a CAD program reads of a written DXF file, for tests: ezdxf reads the file (its dump script beside
// the DXF fixtures) and its entity lines, header, tables and audit come back by kind; the drawing it read
// can be drawn as a PNG for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/process/launch.h"

namespace dxf::testing {

struct CadView {
  std::map<std::string, std::vector<std::vector<std::string>>> entities;
  std::map<std::string, std::vector<std::string>> info;
  int Count(const std::string& kind) const {
    auto it = entities.find(kind);
    return it == entities.end() ? 0 : static_cast<int>(it->second.size());
  }
};

inline std::filesystem::path EzdxfDumpScript() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "platform" / "dxf" / "testdata" / "ezdxf_dump.py";
}

inline CadView ReadWithEzdxf(const std::filesystem::path& file) {
  CadView v;
  const vb::RunOutput run = vb::RunAndRead("/usr/bin/python3", {EzdxfDumpScript().string(), file.string()});
  EXPECT_EQ(run.exit_status, 0);
  std::istringstream in(run.output);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    std::string word;
    while (words >> word) w.push_back(word);
    if (w.empty()) continue;
    const std::string kind = w[0];
    w.erase(w.begin());
    if (kind == "HEADER" || kind == "LAYERS" || kind == "LTYPES" || kind == "AUDIT") {
      v.info[kind] = w;
    } else {
      v.entities[kind].push_back(w);
    }
  }
  return v;
}

// The drawing as ezdxf read it, `width` × `height` mm, drawn into `png`; texts show as small circles at
// their insertion points.
inline void DrawCadViewPng(const CadView& v, const std::filesystem::path& png, double width, double height) {
  vb::Picture pic;
  pic.SetPictureSize(800 * 15, 800 * 15 * height / width);
  pic.Scale(-10, height + 10, width + 10, -10);
  const auto d = [](const std::string& s) { return std::stod(s); };
  if (auto it = v.entities.find("LINE"); it != v.entities.end()) {
    for (const auto& e : it->second) pic.Line(d(e[0]), d(e[1]), d(e[2]), d(e[3]));
  }
  if (auto it = v.entities.find("CIRCLE"); it != v.entities.end()) {
    for (const auto& e : it->second) pic.Circle(d(e[0]), d(e[1]), d(e[2]));
  }
  if (auto it = v.entities.find("LWPOLYLINE"); it != v.entities.end()) {
    for (const auto& e : it->second) {
      const int n = std::stoi(e[1]);
      for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        pic.Line(d(e[2 + 2 * i]), d(e[3 + 2 * i]), d(e[2 + 2 * j]), d(e[3 + 2 * j]));
      }
    }
  }
  if (auto it = v.entities.find("TEXT"); it != v.entities.end()) {
    for (const auto& e : it->second) pic.Circle(d(e[0]), d(e[1]), 1.0);
  }
  vb::WritePng(pic, png.string());
}

}  // namespace dxf::testing
