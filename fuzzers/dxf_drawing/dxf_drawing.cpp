// DXF drawings through the platform's reader, every entity taken by a sink that keeps nothing: the reader
// must get through any file, blocks and inserts included, and report a broken pair rather than fail.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzzers/fuzz_support.h"
#include "fuzzers/dxf_seeds.h"
#include "platform/dxf/dxf_reader.h"

namespace {

// What the reader hands on is a number it could hold: a value beyond its range is refused in the file.
void Finite(double v) {
  if (!std::isfinite(v)) std::abort();
}
void Finite(const dxf::Point& p) {
  Finite(p.x);
  Finite(p.y);
}

class Counting_Sink : public dxf::EntitySink {
 public:
  bool Line(std::string_view, const dxf::Point& from, const dxf::Point& to) override {
    Finite(from);
    Finite(to);
    return Count();
  }
  bool Circle(std::string_view, const dxf::Point& centre, double radius) override {
    Finite(centre);
    Finite(radius);
    return Count();
  }
  bool Arc(std::string_view, const dxf::Point& centre, double radius, double start, double end) override {
    Finite(centre);
    for (double v : {radius, start, end}) Finite(v);
    return Count();
  }
  bool LightweightPolyline(std::string_view, const std::vector<dxf::Point>& vertices, int32_t) override {
    for (const dxf::Point& p : vertices) Finite(p);
    Vertices += vertices.size();
    return Count();
  }
  bool Text(std::string_view, const dxf::TextEntity& text) override {
    Finite(text.Insertion);
    Finite(text.Alignment);
    for (double v : {text.Height, text.WidthFactor, text.Rotation}) Finite(v);
    return Count();
  }
  bool Vertex(std::string_view, const dxf::Point& at, dxf::PolylineStage) override {
    Finite(at);
    return Count();
  }
  void Insert(std::string_view, const dxf::Point& at) override {
    Finite(at);
    ++Entities;
  }
  void EntitiesEnd() override {}
  void Report(const dxf::ReadNotice&) override {}
  std::size_t Entities = 0;
  std::size_t Vertices = 0;

 private:
  bool Count() { return ++Entities < 100000; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  const std::filesystem::path file = Put_Input("drawing.dxf", data, size);
  Read_Or_Named_Error(file, [&] {
    Counting_Sink sink;
    dxf::Reader reader(sink);
    reader.ReadFile(file);
    // No more vertices than the file has bytes to hold them.
    if (sink.Vertices > size) std::abort();
  });
  return 0;
}

extern "C" void HelmcamFuzzMakeSeeds(const char* dir) { helmcam::fuzz::Write_DXF_Seeds(dir); }
