// How long a drawing of many blocks takes to read, as Ruza's DXF import reads it: the drawing, BLOCKS of
// N blocks of four lines each and one INSERT of every block, is written into the folder given and read
// once. A reader that keeps its blocks in files of a block folder is given a sub-folder there (as Ruza
// gave its Temp folder), so that one reading from memory is timed against it on the same disk. Prints
// one CSV line: blocks, real seconds, CPU seconds, entities read.
//   build/platform/dxf/bench/dxf_blocks_bench <folder> [blocks, default 10000]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/dxf/dxf_reader.h"
#include "platform/files/file_swap.h"

namespace {

namespace fs = std::filesystem;

class CountingSink : public dxf::EntitySink {
 public:
  long Entities = 0;
  bool Line(std::string_view, const dxf::Point&, const dxf::Point&) override { return ++Entities > 0; }
  bool Circle(std::string_view, const dxf::Point&, double) override { return ++Entities > 0; }
  bool Arc(std::string_view, const dxf::Point&, double, double, double) override { return ++Entities > 0; }
  bool LightweightPolyline(std::string_view, const std::vector<dxf::Point>&, int32_t) override { return ++Entities > 0; }
  bool Text(std::string_view, const dxf::TextEntity&) override { return ++Entities > 0; }
  bool Vertex(std::string_view, const dxf::Point&, dxf::PolylineStage) override { return true; }
  void Insert(std::string_view, const dxf::Point&) override {}
  void EntitiesEnd() override {}
  void Report(const dxf::ReadNotice&) override {}
};

void Pair(std::string& out, int code, const std::string& value) {
  char c[8];
  std::snprintf(c, sizeof c, "%3d", code);
  out += c;
  out += "\r\n" + value + "\r\n";
}

// A square of 100 drawn as four lines, at (x, 0).
void Square(std::string& out, double x) {
  const double px[] = {x, x + 100, x + 100, x, x}, py[] = {0, 0, 100, 100, 0};
  for (int k = 0; k < 4; ++k) {
    Pair(out, 0, "LINE");
    Pair(out, 8, "0");
    Pair(out, 10, std::to_string(px[k]));
    Pair(out, 20, std::to_string(py[k]));
    Pair(out, 11, std::to_string(px[k + 1]));
    Pair(out, 21, std::to_string(py[k + 1]));
  }
}

std::string Drawing(int blocks) {
  std::string out;
  Pair(out, 0, "SECTION");
  Pair(out, 2, "BLOCKS");
  for (int b = 1; b <= blocks; ++b) {
    Pair(out, 0, "BLOCK");
    Pair(out, 8, "0");
    Pair(out, 2, "B" + std::to_string(b));
    Pair(out, 10, "0.0");
    Pair(out, 20, "0.0");
    Square(out, 0);
    Pair(out, 0, "ENDBLK");
  }
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "ENTITIES");
  for (int b = 1; b <= blocks; ++b) {
    Pair(out, 0, "INSERT");
    Pair(out, 8, "0");
    Pair(out, 2, "B" + std::to_string(b));
    Pair(out, 10, std::to_string(200.0 * b));
    Pair(out, 20, "0.0");
  }
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "EOF");
  return out;
}

// The block folder, for a reader that has one.
template <class R>
auto Give_Block_Folder(R& reader, const fs::path& folder, int) -> decltype(reader.BlockFolder = folder, void()) {
  reader.BlockFolder = folder;
}
template <class R>
void Give_Block_Folder(R&, const fs::path&, long) {}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dxf_blocks_bench <folder> [blocks]\n");
    return 2;
  }
  const fs::path folder = argv[1];
  const int blocks = argc > 2 ? std::atoi(argv[2]) : 10000;
  const fs::path temp = folder / "Temp";
  fs::remove_all(temp);
  fs::create_directories(temp);
  const fs::path drawing = folder / "blocks.dxf";
  vb::Write_File_Whole(drawing, Drawing(blocks));

  CountingSink sink;
  dxf::Reader reader(sink);
  Give_Block_Folder(reader, temp, 0);
  const std::clock_t cpu0 = std::clock();
  const auto t0 = std::chrono::steady_clock::now();
  const int32_t rc = reader.ReadFile(drawing);
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
  if (rc != 0) {
    std::fprintf(stderr, "the drawing was not read (%d)\n", rc);
    return 1;
  }
  std::printf("%d,%.4f,%.4f,%ld\n", blocks, real, cpu, sink.Entities);
  fs::remove_all(temp);
  fs::remove(drawing);
  return 0;
}
