// A sink for tests of the DXF reader: every call it gets, one text each, in order; points as (x,y) and
// numbers as printf's %g writes them.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dxf/dxf_reader.h"

namespace dxf::testing {

// %g keeps six significant digits, so 1234567.5 comes out as 1.23457e+06 and coordinates that
// differ only beyond the sixth digit give the same text. Two such numbers fit well inside the 64
// characters.
inline std::string PointText(const Point& p) {
  char b[64];
  std::snprintf(b, sizeof b, "(%g,%g)", p.x, p.y);
  return b;
}

// Every call of the reader, one text each, in order.
class RecordingSink : public EntitySink {
 public:
  bool Line(std::string_view layer, const Point& from, const Point& to) override {
    return Add("LINE " + std::string(layer) + " " + PointText(from) + "-" + PointText(to));
  }
  bool Circle(std::string_view layer, const Point& centre, double radius) override {
    return Add("CIRCLE " + std::string(layer) + " " + PointText(centre) + " r" + Number(radius));
  }
  bool Arc(std::string_view layer, const Point& centre, double radius, double start, double end) override {
    return Add("ARC " + std::string(layer) + " " + PointText(centre) + " r" + Number(radius) + " " + Number(start) + ".." + Number(end));
  }
  // The vertices follow the flags in the order given; an empty list leaves the text ending at the
  // flags number.
  bool LightweightPolyline(std::string_view layer, const std::vector<Point>& vertices, int32_t flags) override {
    std::string s = "LWPOLYLINE " + std::string(layer) + " flags " + std::to_string(flags);
    for (const Point& v : vertices) s += " " + PointText(v);
    return Add(s);
  }
  bool Text(std::string_view layer, const TextEntity& t) override {
    return Add("TEXT " + std::string(layer) + " " + PointText(t.Insertion) + " align " + PointText(t.Alignment) + " h" + Number(t.Height) +
               " w" + Number(t.WidthFactor) + " a" + Number(t.Rotation) + " j" + std::to_string(t.Justification) + " " + t.Text);
  }
  // The stage goes out as its enumerator's number, so reordering PolylineStage changes the texts
  // that tests compare.
  bool Vertex(std::string_view layer, const Point& at, PolylineStage stage) override {
    return Add("VERTEX " + std::string(layer) + " " + PointText(at) + " stage " + std::to_string(static_cast<int>(stage)));
  }
  // The reader gets no answer here, so Add's result is dropped; the call still takes one from a
  // positive accept.
  void Insert(std::string_view layer, const Point& at) override { Add("INSERT " + std::string(layer) + " " + PointText(at)); }
  void EntitiesEnd() override { Add("END"); }
  void Report(const ReadNotice& n) override {
    Add("NOTICE " + std::to_string(static_cast<int>(n.What)) + " line " + std::to_string(n.Line) + " code " +
        std::to_string(n.Code) + " " + n.Name +
        (n.What == ReadNotice::Kind::ValueRefused ? "value " + n.Value : ""));
  }
  Point Shift() const override { return shift; }

  std::vector<std::string> calls;
  Point shift;
  // Entity calls answered true before the next is refused (-1: none refused).
  int accept = -1;

 private:
  static std::string Number(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
  }
  // The text is stored before the answer is chosen, so a refused call is in calls too. With accept
  // at 1, the first call returns true and leaves 0; the second is recorded and returns false, as
  // later ones do until accept is set again. At -1 accept stays as it is.
  bool Add(const std::string& s) {
    calls.push_back(s);
    if (accept == 0) return false;
    if (accept > 0) --accept;
    return true;
  }
};

}  // namespace dxf::testing
