/*
 * Reads, edits and writes spreadsheet workbooks in the Office Open XML format, a zip of XML parts
 * joined by relationship files. Workbook::Open or Create fills a WorkbookParts with the parts'
 * bytes and with parsed trees of those that get edited, and each Worksheet changes the tree of its
 * own part directly. Cells refer to formats by position in one style table shared by the workbook,
 * so a change of format finds or adds an entry and leaves the one in use alone. The trees are
 * ahead of the bytes until Save, which serialises them, writes a temporary zip and swaps it into
 * place.
 */
#include "platform/sheet/workbook.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"

namespace sheet {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPkgRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kRelWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kRelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kRelDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
constexpr const char* kRelImage = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kTypeWorksheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kTypeDrawing = "application/vnd.openxmlformats-officedocument.drawing+xml";

// Relationship types are compared by their last segment, so a file that puts another namespace in
// front of the same word still matches: a type ending in "/styles" gives "styles".
std::string EndsAfterSlash(std::string_view type) {
  const auto slash = type.rfind('/');
  return std::string(slash == std::string_view::npos ? type : type.substr(slash + 1));
}

// The text has no indents or line breaks added, which lets IndexOfEqual use it as the identity of
// a style. Two entries that differ just in the order of their attributes therefore count as
// different.
std::string Serialize(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

// The declaration pugixml would write is held back and this one put in front, since it names the
// encoding and the standalone flag.
std::string SerializeDoc(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n" + out.str();
}

void Parse(pugi::xml_document& doc, const std::string& text, const std::string& part) {
  // With parse_default the XML declaration and comments make no nodes, so the first child of a
  // parsed document is its root element, which the code relies on throughout. Blank text is kept
  // where it is an element's sole content: a cell text of one space survives, while the indents
  // between elements vanish.
  const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!r) throw Error("part " + part + " of the workbook is no XML: " + r.description());
}

// Relationship targets are relative to the folder of the part that owns them, or absolute from the root.
std::string ResolveTarget(const std::string& owner, std::string_view target) {
  // Zip entries are named without a leading slash, so "/xl/styles.xml" becomes "xl/styles.xml" and
  // can be looked up as it is.
  if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
  const auto slash = owner.rfind('/');
  std::vector<std::string> parts;
  std::string base = slash == std::string::npos ? "" : owner.substr(0, slash);
  std::string joined = base.empty() ? std::string(target) : base + "/" + std::string(target);
  std::stringstream ss(joined);
  std::string item;
  // Each ".." takes back one folder: "../drawings/drawing1.xml" owned by
  // "xl/worksheets/sheet1.xml" joins to "xl/worksheets/../drawings/drawing1.xml" and ends as
  // "xl/drawings/drawing1.xml". A ".." at the root is passed over.
  while (std::getline(ss, item, '/')) {
    if (item == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!item.empty() && item != ".") {
      parts.push_back(item);
    }
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// The format fixes where a part's relationships live: those of "xl/workbook.xml" are in
// "xl/_rels/workbook.xml.rels".
std::string RelsPathOf(const std::string& part) {
  const auto slash = part.rfind('/');
  if (slash == std::string::npos) return "_rels/" + part + ".rels";
  return part.substr(0, slash) + "/_rels/" + part.substr(slash + 1) + ".rels";
}

// The relationship id attribute of an element (r:id under whatever prefix the file gave it).
pugi::xml_attribute RelIdAttr(const pugi::xml_node& node) {
  for (pugi::xml_attribute a : node.attributes()) {
    const std::string_view n = a.name();
    // The length test asks for at least one character of prefix before ":id", and a plain "id"
    // attribute does not match, since it is another attribute in this format.
    if (n.size() > 3 && n.substr(n.size() - 3) == ":id") return a;
  }
  return {};
}

// Children of a worksheet must stand in the schema's order.
constexpr const char* kSheetOrder[] = {
    "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr", "sheetProtection",
    "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate", "customSheetViews", "mergeCells",
    "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions", "pageMargins",
    "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors",
    "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls",
    "webPublishItems", "tableParts", "extLst"};
constexpr const char* kStyleOrder[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs",
                                       "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};
constexpr const char* kWorkbookOrder[] = {
    "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets", "functionGroups",
    "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews", "pivotCaches",
    "smartTagPr", "smartTagTypes", "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"};

template <std::size_t N>
int OrderOf(const char* const (&order)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == order[i]) return static_cast<int>(i);
  // A name outside the list ranks behind all the listed ones, so Child puts a known element in
  // front of it.
  return static_cast<int>(N);
}

// The child of that name, made in its place by the order when missing.
template <std::size_t N>
pugi::xml_node Child(pugi::xml_node parent, const char* name, const char* const (&order)[N]) {
  if (pugi::xml_node c = parent.child(name)) return c;
  const int mine = OrderOf(order, name);
  // The new element goes before the first one that ranks later. With sheetViews, sheetData and
  // pageMargins present, mergeCells lands between sheetData and pageMargins.
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && OrderOf(order, c.name()) > mine) return parent.insert_child_before(name, c);
  }
  return parent.append_child(name);
}

// To be called after children are added or removed, as a count that disagrees with the content can
// make a reader reject the part. An empty section that had no count is left without one.
void SetCount(pugi::xml_node section) {
  const auto n = std::distance(section.children().begin(), section.children().end());
  if (section.attribute("count") || n > 0) {
    pugi::xml_attribute a = section.attribute("count");
    if (!a) a = section.append_attribute("count");
    a.set_value(static_cast<long long>(n));
  }
}

// Styles, fonts, fills and borders are referred to by their zero-based position among the elements
// of their section. An index that is negative or past the end gives a null node, which callers
// test for or read defaults from.
pugi::xml_node NthChild(pugi::xml_node parent, int index) {
  int i = 0;
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (i++ == index) return c;
  }
  return {};
}

// The position counts elements only, as NthChild does, so the result can be stored as a style
// reference. Each call serialises the entries up to the match.
int IndexOfEqual(pugi::xml_node section, const std::string& text) {
  int i = 0;
  for (pugi::xml_node c = section.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (Serialize(c) == text) return i;
    ++i;
  }
  return -1;
}

// Appends the node unless an equal one is there; its index either way.
int AppendUnique(pugi::xml_node section, const pugi::xml_node& node) {
  const std::string text = Serialize(node);
  const int found = IndexOfEqual(section, text);
  if (found >= 0) return found;
  section.append_copy(node);
  SetCount(section);
  // The copy was put last, so its position is one less than the number of children: a third font
  // gets index 2.
  return static_cast<int>(std::distance(section.children().begin(), section.children().end())) - 1;
}

// to_chars writes the shortest text that reads back as the same double, with a point whatever the
// locale is: 0.1 becomes "0.1". The file format needs that point.
std::string NumberText(double value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

// Says whether the whole text is one number. "12a" and "1,000" fail because something is left
// over, and "1e999" fails because it does not fit a double; Set then keeps such entries as text.
bool ParseNumber(std::string_view text, double& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  // from_chars does not take a leading plus sign, so it is removed first.
  if (text.front() == '+') text.remove_prefix(1);
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Function names upper-cased ("Sum(" -> "SUM("), as the file format stores them; quoted texts and sheet
// names stay as written.
std::string FormulaForFile(std::string_view formula) {
  // The file stores a formula without its equals sign; Worksheet::Formula puts it back when
  // reading.
  if (!formula.empty() && formula.front() == '=') formula.remove_prefix(1);
  std::string out(formula);
  char quote = 0;
  std::size_t word = std::string::npos;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char ch = out[i];
    // A doubled quote inside a quoted text closes it and opens it again at the next character, so
    // nothing between the outer quotes is changed.
    if (quote) {
      if (ch == quote) quote = 0;
      continue;
    }
    if (ch == '"' || ch == '\'') {
      quote = ch;
      word = std::string::npos;
      continue;
    }
    const bool word_char = std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.';
    if (word_char) {
      if (word == std::string::npos) word = i;
    } else {
      // A word is a function name when the bracket follows it directly. "RoundUp(0.5,2)*c3"
      // becomes "ROUNDUP(0.5,2)*c3": c3 has no bracket behind it and stays as written.
      if (ch == '(' && word != std::string::npos)
        for (std::size_t k = word; k < i; ++k) out[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[k])));
      word = std::string::npos;
    }
  }
  return out;
}

struct PngSize {
  uint32_t width = 0, height = 0;
};
// `what` names the picture in the error ("picture <file>").
PngSize ReadPngSize(const std::string& bytes, const std::string& what) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A PNG begins with its 8-byte signature, then the header chunk's length and type, 4 bytes each,
  // then width and height. Those end at byte 24, so a shorter file cannot hold a size. Nothing
  // after them is checked.
  if (bytes.size() < 24 || !std::equal(sig, sig + 8, reinterpret_cast<const unsigned char*>(bytes.data())))
    throw Error(what + " is no PNG file");
  auto be32 = [&](std::size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    // PNG numbers have their highest byte first. Each byte is widened before the shift, or the top
    // one would be shifted into the sign bit of an int.
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
  };
  return {be32(16), be32(20)};
}

std::string ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read " + file.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The smallest style sheet a new workbook needs. The entries at position 0 are what a cell without
// a style of its own gets, and they are also where CarryStyle falls back to. Readers take the
// first two fills to be "none" and "gray125" whatever a file says, so fills added later start at
// 2.
const char* const kDefaultStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="MS PGothic"/><family val="3"/><charset val="128"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

}  // namespace

// ---- Addresses ----

std::string ColumnLetters(int32_t col) {
  if (col < 1 || col > 16384) throw Error("column " + std::to_string(col) + " is outside A to XFD");
  std::string s;
  while (col > 0) {
    // Letters work as digits of base 26 without a zero, hence the 1 taken off at each step. Column
    // 28 leaves 1, a B, and then column 1 leaves 0, an A in front: "AB".
    const int32_t rem = (col - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + rem));
    col = (col - 1) / 26;
  }
  return s;
}

std::string Address(int32_t row, int32_t col) {
  if (row < 1 || row > 1048576) throw Error("row " + std::to_string(row) + " is outside 1 to 1048576");
  return ColumnLetters(col) + std::to_string(row);
}

// Takes addresses with or without dollar signs and in either case: "$b$12" gives row 12, column 2.
// Anything else, such as a sheet name in front or a range, throws.
CellRef ParseAddress(std::string_view address) {
  std::size_t i = 0;
  CellRef c;
  if (i < address.size() && address[i] == '$') ++i;
  const std::size_t letters = i;
  while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i]))) {
    c.col = c.col * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
    ++i;
  }
  const bool had_letters = i > letters && i - letters <= 3;
  if (i < address.size() && address[i] == '$') ++i;
  const std::size_t digits = i;
  while (i < address.size() && std::isdigit(static_cast<unsigned char>(address[i]))) {
    c.row = c.row * 10 + (address[i] - '0');
    ++i;
    // Stops while the number still fits its type; the check below then refuses the address.
    if (c.row > 1048576) break;
  }
  // All the ways an address can fail meet here: no letters or more than three, no digits,
  // characters left over, row 0, or a place beyond XFD1048576. "XFE1" has three letters but is
  // column 16385, and is refused.
  if (!had_letters || i == digits || i != address.size() || c.row < 1 || c.row > 1048576 || c.col > 16384)
    throw Error("\"" + std::string(address) + "\" is no cell address");
  return c;
}

RangeRef ParseRange(std::string_view range) {
  const auto colon = range.find(':');
  if (colon == std::string_view::npos) {
    // One address stands for a range of one cell, so callers need no case of their own for it.
    const CellRef c = ParseAddress(range);
    return {c, c};
  }
  RangeRef r{ParseAddress(range.substr(0, colon)), ParseAddress(range.substr(colon + 1))};
  // The corners may come in any order; "D5:B7" is turned into B5 to D7. Overlaps and ForEachCell
  // rely on first being the upper left corner.
  if (r.first.row > r.last.row) std::swap(r.first.row, r.last.row);
  if (r.first.col > r.last.col) std::swap(r.first.col, r.last.col);
  return r;
}

// ---- The parts ----

struct WorkbookParts {
  // Holds the same names as raw, each once. Put and Remove keep the two in step, and Save looks up
  // each name here in raw.
  std::vector<std::string> order;  // zip entries in the order they are written
  // The bytes of the parts by zip name. A part that is edited as a tree has an entry too, often an
  // empty one, which keeps its place and its name until Save fills it.
  std::map<std::string, std::string> raw;
  // From Open or Create on, these trees are the state that counts; the bytes of the same parts in
  // raw are out of date until the next Save.
  pugi::xml_document types, workbook, workbook_rels, styles;
  std::string workbook_path = "xl/workbook.xml";
  std::string styles_path = "xl/styles.xml";
  std::map<std::pair<const WorkbookParts*, int>, int> carried;  // (source, its style) -> style here
  // Parts being changed piece by piece (a drawing gains one picture at a time), held parsed until the save
  // writes them: parsing and writing a whole drawing again for each picture made a sheet's pictures cost
  // the square of their number.
  std::map<std::string, std::unique_ptr<pugi::xml_document>> held;
  // The number from which NewName looks for a free name of each stem and extension: every smaller number
  // is taken, and stays so while no part is removed.
  mutable std::map<std::string, int> name_floor;
  // The relationship ids taken in each relationship file that has gained one here (rId<n> by n), so that a
  // sheet's thousandth picture finds its id without reading the other 999. Kept while relationships are
  // only added; a file that loses one, or goes, loses its entry and is read again.
  struct RelIds {
    std::vector<bool> taken;
    std::size_t floor = 1;  // every smaller number is taken
  };
  std::map<const pugi::xml_document*, RelIds> rel_ids;

  // Replacing a part keeps its place in the order, so saving a workbook again does not shuffle the
  // zip.
  void Put(const std::string& name, std::string bytes) {
    if (!raw.count(name)) order.push_back(name);
    raw[name] = std::move(bytes);
  }
  void Remove(const std::string& name) {
    raw.erase(name);
    if (auto it = held.find(name); it != held.end()) {
      // The ids are filed under the document's address, so they go before the document does.
      // Otherwise a later document made at the same address would take over ids that are not its
      // own.
      rel_ids.erase(it->second.get());
      held.erase(it);
    }
    // A removed name is free again, and may lie below the number from which NewName starts
    // looking.
    name_floor.clear();
    order.erase(std::remove(order.begin(), order.end(), name), order.end());
    for (pugi::xml_node o = types.first_child().child("Override"); o;) {
      // The next node is fetched first, since a removed node can no longer lead to its neighbour.
      pugi::xml_node next = o.next_sibling("Override");
      if (std::string_view(o.attribute("PartName").value()) == "/" + name) types.first_child().remove_child(o);
      o = next;
    }
  }
  // Declares the content type of one part. Part names carry a leading slash in this list and none
  // in raw. A part that is listed already keeps the type it has.
  void Override(const std::string& name, const char* content_type) {
    pugi::xml_node root = types.first_child();
    for (pugi::xml_node o : root.children("Override"))
      if (std::string_view(o.attribute("PartName").value()) == "/" + name) return;
    pugi::xml_node o = root.append_child("Override");
    o.append_attribute("PartName") = ("/" + name).c_str();
    o.append_attribute("ContentType") = content_type;
  }
  void DefaultType(const char* ext, const char* content_type) {
    pugi::xml_node root = types.first_child();
    for (pugi::xml_node d : root.children("Default"))
      if (std::string_view(d.attribute("Extension").value()) == ext) return;
    // Put in front, so that the defaults by extension stay ahead of the overrides. One entry for
    // "png" covers all the pictures, which therefore need no override each.
    pugi::xml_node d = root.prepend_child("Default");
    d.append_attribute("Extension") = ext;
    d.append_attribute("ContentType") = content_type;
  }
  bool Has(const std::string& name) const { return raw.count(name) > 0; }
  // The first free name stem<n>ext, n counting from 1.
  std::string NewName(const std::string& stem, const std::string& ext) const {
    // The line break keeps stem and extension apart in the key, so that two different pairs cannot
    // run together into one.
    int& floor = name_floor.try_emplace(stem + '\n' + ext, 1).first->second;
    for (int i = floor;; ++i) {
      std::string name = stem + std::to_string(i) + ext;
      if (!Has(name)) {
        // The floor stays at the name handed out, not one past it: the name becomes taken with
        // Put, and until then asking again gives the same name. A caller that needs two names must
        // Put the first before asking for the second.
        floor = i;
        return name;
      }
    }
  }
};

// The ids rId<n> a relationship file held as a document takes, by n. Only "rId" and a number written
// without leading zeros can equal an id made here.
WorkbookParts::RelIds TakenRelIds(const pugi::xml_document& rels) {
  WorkbookParts::RelIds ids;
  for (pugi::xml_node r : rels.first_child().children("Relationship")) {
    const std::string_view id = r.attribute("Id").value();
    // "rId07" is left out because ids made here have no leading zeros and cannot clash with it.
    // The upper length leaves at most nine digits.
    if (id.size() < 4 || id.substr(0, 3) != "rId" || id[3] == '0' || id.size() > 12) continue;
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(id.data() + 3, id.data() + id.size(), n);
    // The list has one place for each number up to the largest, so one odd id with a huge number
    // would make it enormous. Such ids can be passed over, because new ones are the lowest free
    // numbers and would have to climb past 16 million first.
    if (ec != std::errc() || end != id.data() + id.size() || n > (std::size_t{1} << 24)) continue;
    if (n >= ids.taken.size()) ids.taken.resize(n + 1, false);
    ids.taken[n] = true;
  }
  return ids;
}

// The first free relationship id rId<n> of the file, n counting from 1, taken for the relationship the
// caller adds next.
std::string NewRelId(WorkbookParts& p, const pugi::xml_document& rels) {
  auto it = p.rel_ids.find(&rels);
  if (it == p.rel_ids.end()) it = p.rel_ids.emplace(&rels, TakenRelIds(rels)).first;
  WorkbookParts::RelIds& ids = it->second;
  while (ids.floor < ids.taken.size() && ids.taken[ids.floor]) ++ids.floor;
  // With rId1 and rId3 taken, the first call gives rId2 and the next one rId4. The floor may lie
  // past the end of the list, which is why the list can grow here.
  const std::size_t n = ids.floor;
  if (n >= ids.taken.size()) ids.taken.resize(n + 1, false);
  ids.taken[n] = true;
  return "rId" + std::to_string(n);
}

void InitRels(pugi::xml_document& rels) {
  if (rels.first_child()) return;
  pugi::xml_node root = rels.append_child("Relationships");
  root.append_attribute("xmlns") = kPkgRelNs;
}

std::string AddRel(WorkbookParts& p, pugi::xml_document& rels, const char* type, const std::string& target_part) {
  // The root element must be there before the ids are read and the relationship is appended to it.
  InitRels(rels);
  std::string id = NewRelId(p, rels);
  pugi::xml_node r = rels.first_child().append_child("Relationship");
  r.append_attribute("Id") = id.c_str();
  r.append_attribute("Type") = type;
  // The target is written from the root of the zip, so it reads the same whichever folder the
  // owning part is in; ResolveTarget just takes off the slash.
  r.append_attribute("Target") = ("/" + target_part).c_str();
  return id;
}

pugi::xml_node FindRel(const pugi::xml_document& rels, std::string_view id) {
  for (pugi::xml_node r : rels.first_child().children("Relationship"))
    if (id == r.attribute("Id").value()) return r;
  return {};
}

// One sheet as it is edited: its XML and its relationships, both written by Save. The row index
// holds handles into the document, so code that adds or removes rows has to update the index along
// with them or call ForgetRows.
struct WorksheetPart {
  std::string name;
  std::string path;
  std::string rel_id;
  pugi::xml_document doc;
  pugi::xml_document rels;

  // The row records by their numbers while they stand in ascending order, as this layer and spreadsheet
  // programs write them: a report of thousands of rows finds each row without walking the rows above
  // it. Made on the first look-up and kept by RowNodeOf; every other change to the rows forgets it. A
  // sheet whose rows are out of order is searched row by row.
  enum class Rows { Unknown, Indexed, Unordered };
  Rows rows_state = Rows::Unknown;
  std::map<int32_t, pugi::xml_node> row_index;
  // A row at or below the last row of every merge (-1: not known yet): rows copied below it meet none.
  int32_t merges_end = -1;

  pugi::xml_node Root() const { return doc.first_child(); }
  // Makes the sheetData element where it is missing, so it is meant for writing. Code that just
  // reads goes through Root and accepts a null node.
  pugi::xml_node Data() {
    return Child(doc.first_child(), "sheetData", kSheetOrder);
  }
  std::string RelsPath() const { return RelsPathOf(path); }
  void ForgetRows() {
    rows_state = Rows::Unknown;
    row_index.clear();
  }
};

namespace {

// ---- Styles ----

int StyleAttr(const pugi::xml_node& node, const char* name = "s") { return node.attribute(name).as_int(0); }

// Gives the id of a format code and adds the code when the workbook lacks it. The built-in ones
// have fixed ids and no entry in the file, so they are looked up first.
int NumFmtId(WorkbookParts& p, std::string_view code) {
  struct Builtin {
    const char* code;
    int id;
  };
  static constexpr Builtin builtins[] = {{"General", 0}, {"0", 1},      {"0.00", 2}, {"#,##0", 3},
                                         {"#,##0.00", 4}, {"0%", 9}, {"0.00%", 10}, {"@", 49}};
  for (const Builtin& b : builtins)
    if (code == b.code) return b.id;
  pugi::xml_node fmts = Child(p.styles.first_child(), "numFmts", kStyleOrder);
  // Ids below 164 are kept for built-in formats. A new code gets one past the largest id in use:
  // with 164 and 170 present it is 171.
  int next = 164;
  for (pugi::xml_node f : fmts.children("numFmt")) {
    if (code == f.attribute("formatCode").value()) return f.attribute("numFmtId").as_int();
    next = std::max(next, f.attribute("numFmtId").as_int() + 1);
  }
  pugi::xml_node f = fmts.append_child("numFmt");
  f.append_attribute("numFmtId") = next;
  f.append_attribute("formatCode") = std::string(code).c_str();
  SetCount(fmts);
  return next;
}

std::string NumFmtCode(const WorkbookParts& p, int id) {
  for (pugi::xml_node f : p.styles.first_child().child("numFmts").children("numFmt"))
    if (f.attribute("numFmtId").as_int() == id) return f.attribute("formatCode").value();
  return {};
}

pugi::xml_node Xf(const WorkbookParts& p, int index) {
  return NthChild(p.styles.first_child().child("cellXfs"), index);
}

// A style of another workbook made here: its number format, font, fill and border are added (or found)
// in this workbook's tables.
int CarryStyle(WorkbookParts& dst, const WorkbookParts& src, int index) {
  // Within one workbook an index already means the right entry.
  if (&dst == &src) return index;
  const auto key = std::make_pair(&src, index);
  // A template's rows are pasted many times with the same few styles; the result is remembered so
  // the tables are searched once for each style.
  if (auto it = dst.carried.find(key); it != dst.carried.end()) return it->second;
  pugi::xml_node from = Xf(src, index);
  // A cell that points past the source's table gets the default style here.
  if (!from) return dst.carried[key] = 0;
  pugi::xml_document scratch;
  // A copy is changed, so the source workbook stays as it is.
  pugi::xml_node xf = scratch.append_copy(from);
  pugi::xml_node sroot = src.styles.first_child();
  pugi::xml_node droot = dst.styles.first_child();
  const int fmt = xf.attribute("numFmtId").as_int(0);
  // Built-in ids mean the same in any workbook. An id from 164 up is the source's own numbering,
  // so it is turned into its code and the code into an id of this workbook.
  if (fmt >= 164) xf.attribute("numFmtId").set_value(NumFmtId(dst, NumFmtCode(src, fmt)));
  struct Table {
    const char* section;
    const char* attr;
  };
  for (const Table t : {Table{"fonts", "fontId"}, Table{"fills", "fillId"}, Table{"borders", "borderId"}}) {
    pugi::xml_attribute a = xf.attribute(t.attr);
    if (!a) continue;
    pugi::xml_node item = NthChild(sroot.child(t.section), a.as_int());
    if (!item) {
      a.set_value(0);
      continue;
    }
    // Positions differ between workbooks: font 3 of the source may be found as font 1 here, or be
    // added at the end.
    a.set_value(AppendUnique(Child(droot, t.section, kStyleOrder), item));
  }
  // Named cell styles are not carried over, so the format is tied to the first one here.
  if (xf.attribute("xfId")) xf.attribute("xfId").set_value(0);
  // This search comes last, when the format holds this workbook's ids; compared any earlier, it
  // could match an entry that means something else.
  const int here = AppendUnique(Child(droot, "cellXfs", kStyleOrder), xf);
  return dst.carried[key] = here;
}

// A style like `index` with one change made; an equal style already there is used again.
int DeriveStyle(WorkbookParts& p, int index, const std::function<void(pugi::xml_node)>& change) {
  // The change is made on a copy outside the style table, because other cells may share the entry
  // at `index`. A change that alters nothing finds an equal entry and adds none.
  pugi::xml_document scratch;
  pugi::xml_node xf;
  if (pugi::xml_node from = Xf(p, index)) {
    xf = scratch.append_copy(from);
  } else {
    xf = scratch.append_child("xf");
    for (const char* a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"}) xf.append_attribute(a) = 0;
  }
  change(xf);
  return AppendUnique(Child(p.styles.first_child(), "cellXfs", kStyleOrder), xf);
}

void SetAttr(pugi::xml_node node, const char* name, const char* value) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) a = node.append_attribute(name);
  a.set_value(value);
}
void SetAttr(pugi::xml_node node, const char* name, long long value) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) a = node.append_attribute(name);
  a.set_value(value);
}

// ---- Rows and cells ----

int32_t RowOf(const pugi::xml_node& row) { return row.attribute("r").as_int(0); }

// The code needs an address on each cell it meets; ParseAddress throws for one without.
CellRef CellOf(const pugi::xml_node& c) { return ParseAddress(c.attribute("r").value()); }

pugi::xml_node FindRow(pugi::xml_node data, int32_t r) {
  for (pugi::xml_node row : data.children("row")) {
    const int32_t n = RowOf(row);
    if (n == r) return row;
    if (n > r) break;
  }
  return {};
}

pugi::xml_node RowNode(pugi::xml_node data, int32_t r) {
  for (pugi::xml_node row : data.children("row")) {
    const int32_t n = RowOf(row);
    if (n == r) return row;
    if (n > r) {
      pugi::xml_node made = data.insert_child_before("row", row);
      made.append_attribute("r") = r;
      return made;
    }
  }
  pugi::xml_node made = data.append_child("row");
  made.append_attribute("r") = r;
  return made;
}

// Whether the sheet's rows are in ascending order, its row index made if it was not.
bool IndexRows(WorksheetPart& s) {
  if (s.rows_state == WorksheetPart::Rows::Unknown) {
    // Reads through Root and not Data, so looking for a row does not add an element to the sheet.
    s.row_index.clear();
    bool ordered = true;
    bool first = true;
    int32_t last = 0;
    for (pugi::xml_node row : s.Root().child("sheetData").children("row")) {
      const int32_t n = RowOf(row);
      // Two rows with the same number also count as out of order, since the index can hold one
      // node for each number.
      if (!first && n <= last) {
        ordered = false;
        break;
      }
      first = false;
      last = n;
      s.row_index.emplace_hint(s.row_index.end(), n, row);
    }
    s.rows_state = ordered ? WorksheetPart::Rows::Indexed : WorksheetPart::Rows::Unordered;
    if (!ordered) s.row_index.clear();
  }
  return s.rows_state == WorksheetPart::Rows::Indexed;
}

// FindRow and RowNode on a sheet's own rows, through its row index where the rows are in order.
pugi::xml_node FindRowOf(WorksheetPart& s, int32_t r) {
  // A search leaves the sheet's rows as they are; a missing row gives a null node.
  if (!IndexRows(s)) return FindRow(s.Root().child("sheetData"), r);
  const auto it = s.row_index.find(r);
  return it == s.row_index.end() ? pugi::xml_node() : it->second;
}

pugi::xml_node RowNodeOf(WorksheetPart& s, int32_t r) {
  pugi::xml_node data = s.Data();
  if (!IndexRows(s)) return RowNode(data, r);
  // The first row not above r is either the row itself or the one the new row must stand before.
  // With rows 2 and 7 and r 5 it is row 7, and row 5 is made in front of it.
  const auto it = s.row_index.lower_bound(r);
  if (it != s.row_index.end() && it->first == r) return it->second;
  pugi::xml_node made = it == s.row_index.end() ? data.append_child("row") : data.insert_child_before("row", it->second);
  made.append_attribute("r") = r;
  // Entered at once, so the index still matches the sheet and need not be built again for the next
  // row.
  s.row_index.emplace_hint(it, r, made);
  return made;
}

pugi::xml_node FindCell(WorksheetPart& s, CellRef at) {
  // Unlike CellNode this makes nothing, so reading a cell that does not exist leaves the sheet
  // unchanged.
  pugi::xml_node row = FindRowOf(s, at.row);
  if (!row) return {};
  for (pugi::xml_node c : row.children("c"))
    if (CellOf(c).col == at.col) return c;
  return {};
}

pugi::xml_node CellNode(WorksheetPart& s, CellRef at) {
  pugi::xml_node row = RowNodeOf(s, at.row);
  // The attribute is an optional hint about the columns a row uses; a new cell could make it
  // wrong, and readers do without it.
  row.remove_attribute("spans");
  for (pugi::xml_node c : row.children("c")) {
    const int32_t col = CellOf(c).col;
    if (col == at.col) return c;
    // Cells must stand in column order within their row, so a new one goes before the first cell
    // further right.
    if (col > at.col) {
      pugi::xml_node made = row.insert_child_before("c", c);
      made.append_attribute("r") = Address(at.row, at.col).c_str();
      // A cell made in a row with a row format takes that format, as a typed cell does.
      if (row.attribute("customFormat").as_bool()) made.append_attribute("s") = row.attribute("s").as_int();
      return made;
    }
  }
  pugi::xml_node made = row.append_child("c");
  made.append_attribute("r") = Address(at.row, at.col).c_str();
  if (row.attribute("customFormat").as_bool()) made.append_attribute("s") = row.attribute("s").as_int();
  return made;
}

void ClearValue(pugi::xml_node c) {
  while (pugi::xml_node v = c.child("v")) c.remove_child(v);
  while (pugi::xml_node f = c.child("f")) c.remove_child(f);
  while (pugi::xml_node is = c.child("is")) c.remove_child(is);
  // The type goes with the value: a number written into a cell still marked as text would be
  // misread. The style is not touched, so a cleared or rewritten cell keeps its look.
  c.remove_attribute("t");
}

// A text is either one plain piece or a row of runs with their own formats; both are joined in
// order. Other children, such as phonetic readings, are left out.
std::string InlineText(const pugi::xml_node& is) {
  std::string out;
  for (pugi::xml_node n : is.children()) {
    if (std::string_view(n.name()) == "t") out += n.text().get();
    if (std::string_view(n.name()) == "r") out += n.child("t").text().get();
  }
  return out;
}

void ForEachCell(const RangeRef& r, const std::function<void(CellRef)>& fn) {
  for (int32_t row = r.first.row; row <= r.last.row; ++row)
    for (int32_t col = r.first.col; col <= r.last.col; ++col) fn({row, col});
}

// Both ends of a range belong to it, so ranges that share a single cell overlap, and ranges that
// are just side by side do not.
bool Overlaps(const RangeRef& a, const RangeRef& b) {
  return a.first.row <= b.last.row && b.first.row <= a.last.row && a.first.col <= b.last.col &&
         b.first.col <= a.last.col;
}

std::string RangeText(const RangeRef& r) {
  std::string a = Address(r.first.row, r.first.col);
  if (r.first.row == r.last.row && r.first.col == r.last.col) return a;
  return a + ":" + Address(r.last.row, r.last.col);
}

// Takes out each merge that touches the area, even by one cell; none is cut down to the part
// outside.
void RemoveMerges(pugi::xml_node root, const RangeRef& area) {
  pugi::xml_node merges = root.child("mergeCells");
  if (!merges) return;
  for (pugi::xml_node m = merges.child("mergeCell"); m;) {
    pugi::xml_node next = m.next_sibling("mergeCell");
    if (Overlaps(ParseRange(m.attribute("ref").value()), area)) merges.remove_child(m);
    m = next;
  }
  // The format does not allow an empty mergeCells element, so the last merge takes the element
  // with it.
  if (!merges.child("mergeCell")) root.remove_child(merges);
  else SetCount(merges);
}

void AddMerge(pugi::xml_node root, const RangeRef& r) {
  // Merges may not overlap in a valid file; the older ones give way to the new one.
  RemoveMerges(root, r);
  pugi::xml_node merges = Child(root, "mergeCells", kSheetOrder);
  merges.append_child("mergeCell").append_attribute("ref") = RangeText(r).c_str();
  SetCount(merges);
}

// The sheet's merges_end, found when not known.
int32_t MergesEnd(WorksheetPart& s) {
  if (s.merges_end < 0) {
    // Set before the search, so a sheet without merges is known to end at 0 and is not searched
    // again.
    s.merges_end = 0;
    for (pugi::xml_node m : s.Root().child("mergeCells").children("mergeCell"))
      s.merges_end = std::max(s.merges_end, ParseRange(m.attribute("ref").value()).last.row);
  }
  return s.merges_end;
}

void AddMergeOf(WorksheetPart& s, const RangeRef& r) {
  AddMerge(s.Root(), r);
  // When the end is not known it is left so, and the next MergesEnd counts this merge too. The
  // value does not go down when merges are removed; too high costs a search in CopyRows, while too
  // low would leave old merges in place.
  if (s.merges_end >= 0) s.merges_end = std::max(s.merges_end, r.last.row);
}

}  // namespace

// ---- Worksheet ----

Worksheet::Worksheet(Workbook* book, std::unique_ptr<WorksheetPart> part) : book_(book), part_(std::move(part)) {}
// Defined here because WorksheetPart is complete in this place, which its unique_ptr needs to
// delete it.
Worksheet::~Worksheet() = default;

const std::string& Worksheet::Name() const { return part_->name; }

namespace {

// Drops the sheet's drawing (its pictures) with the drawing's own part and relationships.
void DropDrawing(WorkbookParts& p, WorksheetPart& s) {
  pugi::xml_node root = s.Root();
  for (const char* name : {"drawing", "legacyDrawing", "legacyDrawingHF"}) {
    while (pugi::xml_node d = root.child(name)) {
      const std::string id = RelIdAttr(d).value();
      if (pugi::xml_node rel = FindRel(s.rels, id)) {
        // The target is worked out while the relationship is still there; it is the one link from
        // the sheet to the drawing's part.
        const std::string target = ResolveTarget(s.path, rel.attribute("Target").value());
        p.Remove(target);
        p.Remove(RelsPathOf(target));
        s.rels.first_child().remove_child(rel);
        // The removed id is free again, so the list of taken ids is dropped and read anew when
        // next needed.
        p.rel_ids.erase(&s.rels);
      }
      root.remove_child(d);
    }
  }
}

}  // namespace

void Worksheet::Clear() {
  pugi::xml_node root = part_->Root();
  pugi::xml_node data = part_->Data();
  while (pugi::xml_node row = data.first_child()) data.remove_child(row);
  // The index still points at the rows just removed, so it must go before the next look-up.
  part_->ForgetRows();
  // Column widths and the page set-up stay, as do the formats in the style table; what goes is
  // tied to cells that no longer exist.
  for (const char* name : {"mergeCells", "conditionalFormatting", "dataValidations", "hyperlinks", "dimension"})
    while (pugi::xml_node n = root.child(name)) root.remove_child(n);
  DropDrawing(*book_->parts_, *part_);
}

// Pastes rows r1 to r2 of a sheet, perhaps of another workbook, over rows r3 and on. It first
// gathers the source rows and merges, then clears the target rows, then pastes with new addresses
// and translated styles, and places the merges last. A bad row range or a formula in the source
// throws before the target has changed.
void Worksheet::CopyRows(const Worksheet& from, int32_t r1, int32_t r2, int32_t r3, int32_t r4) {
  if (r1 < 1 || r2 < r1 || r3 < 1 || r4 < r3)
    throw Error("rows " + std::to_string(r1) + ":" + std::to_string(r2) + " onto " + std::to_string(r3) + ":" +
                std::to_string(r4) + " is no row copy");
  const int32_t n = r2 - r1 + 1;
  const int32_t m = r4 - r3 + 1;
  // The block is repeated when the target is a whole multiple of it, as a spreadsheet paste does.
  // Five rows onto 15 are pasted three times; onto 12 they are pasted once, and the other seven
  // target rows are not touched.
  const int32_t total = m % n == 0 ? m : n;
  WorkbookParts& here = *book_->parts_;
  const WorkbookParts& there = *from.book_->parts_;
  pugi::xml_node src_data = from.part_->doc.first_child().child("sheetData");

  // The block is taken first, so a copy within one sheet reads the rows before it writes.
  pugi::xml_document block;
  pugi::xml_node holder = block.append_child("rows");
  for (pugi::xml_node row : src_data.children("row")) {
    const int32_t r = RowOf(row);
    if (r < r1 || r > r2) continue;
    // Cell references in a formula are not shifted here, so a pasted formula would still point at
    // the template's rows. It is refused instead.
    for (pugi::xml_node c : row.children("c"))
      if (c.child("f"))
        throw Error("template sheet \"" + from.Name() + "\" cell " + c.attribute("r").value() +
                    " holds a formula; a copied template row must hold values only");
    holder.append_copy(row);
  }
  std::vector<RangeRef> merges;
  for (pugi::xml_node mc : from.part_->doc.first_child().child("mergeCells").children("mergeCell")) {
    const RangeRef r = ParseRange(mc.attribute("ref").value());
    // A merge that reaches outside the copied rows is left behind, as just a part of it would
    // arrive.
    if (r.first.row >= r1 && r.last.row <= r2) merges.push_back(r);
  }

  pugi::xml_node data = part_->Data();
  const int32_t last = r3 + total - 1;
  // Rows in order: the rows replaced are those of the index between r3 and last, and every pasted row
  // goes before the first row below them.
  const bool ordered = IndexRows(*part_);
  pugi::xml_node below;
  if (ordered) {
    auto it = part_->row_index.lower_bound(r3);
    while (it != part_->row_index.end() && it->first <= last) {
      data.remove_child(it->second);
      it = part_->row_index.erase(it);
    }
    if (it != part_->row_index.end()) below = it->second;
  } else {
    for (pugi::xml_node row = data.child("row"); row;) {
      pugi::xml_node next = row.next_sibling("row");
      if (RowOf(row) >= r3 && RowOf(row) <= last) data.remove_child(row);
      row = next;
    }
  }
  // In the ordered case the index is kept in step row by row. Here it is dropped, and the next
  // look-up tests the order of the rows afresh.
  if (!ordered) part_->ForgetRows();
  pugi::xml_node root = part_->Root();
  if (r3 <= MergesEnd(*part_)) {
    // The area spans all 16384 columns, so a merge that touches any replaced row goes, even when
    // it starts above.
    RemoveMerges(root, {{r3, 1}, {last, 16384}});
  } else if (pugi::xml_node cells = root.child("mergeCells")) {
    // No merge reaches the rows pasted (pages added below the others): what removing none leaves.
    if (!cells.child("mergeCell")) root.remove_child(cells);
    else SetCount(cells);
  }

  for (int32_t k = 0; k < total; ++k) {
    const int32_t src_row = r1 + k % n;
    const int32_t dst_row = r3 + k;
    pugi::xml_node src = FindRow(holder, src_row);
    // A template row without a record leaves its target row without one too, as the old row was
    // removed above.
    if (!src) continue;
    // In the ordered case all pasted rows go before this same row. They are inserted in ascending
    // order, so each lands behind the one pasted before it.
    pugi::xml_node place = below;
    if (!ordered) {
      for (pugi::xml_node row : data.children("row"))
        if (RowOf(row) > dst_row) {
          place = row;
          break;
        }
    }
    pugi::xml_node row = place ? data.insert_copy_before(src, place) : data.append_copy(src);
    row.attribute("r").set_value(dst_row);
    if (ordered) part_->row_index.emplace(dst_row, row);
    row.remove_attribute("spans");
    if (row.attribute("s")) row.attribute("s").set_value(CarryStyle(here, there, StyleAttr(row)));
    for (pugi::xml_node c : row.children("c")) {
      const CellRef at = CellOf(c);
      // A cell carries its full address, so it needs the new row as well as its row element does:
      // C7 pasted into row 22 becomes C22.
      c.attribute("r").set_value(Address(dst_row, at.col).c_str());
      if (c.attribute("s")) c.attribute("s").set_value(CarryStyle(here, there, StyleAttr(c)));
    }
  }
  // The merges pasted. Every merge of the pasted rows went above, so a pasted merge can overlap only one
  // pasted before it; one that overlaps none is appended as it stands, the count set once at the end.
  std::vector<RangeRef> pasted;
  bool count_due = false;
  for (int32_t b = 0; b * n < total; ++b) {
    // The distance from a template row to its place in repeat b. Rows 5 to 9 pasted from row 20 on
    // give b = 1 a shift of 20, so the merge B5:D5 arrives as B25:D25.
    const int32_t shift = r3 + b * n - r1;
    for (const RangeRef& r : merges) {
      if (r.last.row + shift > last) continue;
      const RangeRef m{{r.first.row + shift, r.first.col}, {r.last.row + shift, r.last.col}};
      const bool overlaps = std::any_of(pasted.begin(), pasted.end(), [&](const RangeRef& q) { return Overlaps(q, m); });
      pugi::xml_node cells = root.child("mergeCells");
      // The slower way is for a merge that must push out an earlier one, or for a sheet whose
      // mergeCells element has yet to be made. AddMergeOf does both and sets the count itself, so
      // none is due afterwards.
      if (overlaps || !cells || !cells.child("mergeCell")) {
        if (count_due) SetCount(cells);
        count_due = false;
        AddMergeOf(*part_, m);
        // AddMergeOf has just taken these merges out of the sheet; the list must agree, or later
        // merges would be tested against ones that are gone.
        pasted.erase(std::remove_if(pasted.begin(), pasted.end(), [&](const RangeRef& q) { return Overlaps(q, m); }),
                     pasted.end());
      } else {
        cells.append_child("mergeCell").append_attribute("ref") = RangeText(m).c_str();
        if (part_->merges_end >= 0) part_->merges_end = std::max(part_->merges_end, m.last.row);
        count_due = true;
      }
      pasted.push_back(m);
    }
  }
  if (count_due) SetCount(root.child("mergeCells"));
}

// Treats the entry as if it were typed into the cell: an equals sign starts a formula, a leading
// quote forces text, and after that a number is tried before text. "007" is stored as the number
// 7, "'007" as the text 007.
void Worksheet::Set(int32_t row, int32_t col, std::string_view entry) {
  if (entry.empty()) {
    // Clearing looks the cell up without making it, so an empty entry for an empty place adds
    // nothing to the sheet.
    if (pugi::xml_node c = FindCell(*part_, {row, col})) ClearValue(c);
    return;
  }
  if (entry.front() == '=') return SetFormula(row, col, entry);
  if (entry.front() == '\'') {
    SetText(row, col, entry.substr(1));
    pugi::xml_node c = CellNode(*part_, {row, col});
    // The quote is not part of the text; the format keeps it as a flag of the cell's style.
    // Deriving a style sets the flag for this cell and not for others that share its look.
    const int s = DeriveStyle(*book_->parts_, StyleAttr(c), [](pugi::xml_node xf) { SetAttr(xf, "quotePrefix", "1"); });
    SetAttr(c, "s", s);
    return;
  }
  double number = 0;
  if (ParseNumber(entry, number)) return SetNumber(row, col, number);
  SetText(row, col, entry);
}

void Worksheet::SetNumber(int32_t row, int32_t col, double value) {
  pugi::xml_node c = CellNode(*part_, {row, col});
  ClearValue(c);
  // The cell carries no type here, which in this format means a number.
  c.append_child("v").text().set(NumberText(value).c_str());
}

void Worksheet::SetText(int32_t row, int32_t col, std::string_view text) {
  pugi::xml_node c = CellNode(*part_, {row, col});
  ClearValue(c);
  // The text stands in the cell itself and not in a shared string table, in the form
  // InlineSharedStrings gives to opened files, so Text has one form to read.
  SetAttr(c, "t", "inlineStr");
  pugi::xml_node t = c.append_child("is").append_child("t");
  // Without it a reader may drop blanks at the start and end of the text.
  t.append_attribute("xml:space") = "preserve";
  t.text().set(std::string(text).c_str());
}

void Worksheet::SetFormula(int32_t row, int32_t col, std::string_view formula) {
  pugi::xml_node c = CellNode(*part_, {row, col});
  ClearValue(c);
  // No result is stored with the formula. Until a spreadsheet program has calculated and saved the
  // file, Text gives an empty string for this cell and Number gives nothing.
  c.append_child("f").text().set(FormulaForFile(formula).c_str());
}

std::string Worksheet::Text(std::string_view address) const {
  pugi::xml_node c = FindCell(*part_, ParseAddress(address));
  if (!c) return {};
  const std::string_view t = c.attribute("t").value();
  if (t == "inlineStr") return InlineText(c.child("is"));
  if (t == "b") return c.child("v").text().as_bool() ? "TRUE" : "FALSE";
  std::string v = c.child("v").text().get();
  if (t.empty() || t == "n") {
    double d = 0;
    // Numbers are written anew in their shortest form, so a stored "0.10000000000000001" reads as
    // "0.1". The cell's number format plays no part.
    if (ParseNumber(v, d)) return NumberText(d);
  }
  return v;
}

std::optional<double> Worksheet::Number(std::string_view address) const {
  pugi::xml_node c = FindCell(*part_, ParseAddress(address));
  if (!c || !c.child("v")) return std::nullopt;
  const std::string_view t = c.attribute("t").value();
  // A text that looks like a number, a boolean or an error value gives nothing; a formula's stored
  // number does count.
  if (!t.empty() && t != "n") return std::nullopt;
  double d = 0;
  if (!ParseNumber(c.child("v").text().get(), d)) return std::nullopt;
  return d;
}

std::string Worksheet::Formula(std::string_view address) const {
  pugi::xml_node c = FindCell(*part_, ParseAddress(address));
  if (!c || !c.child("f")) return {};
  return std::string("=") + c.child("f").text().get();
}

bool Worksheet::QuotePrefixed(std::string_view address) const {
  pugi::xml_node c = FindCell(*part_, ParseAddress(address));
  if (!c) return false;
  // A cell whose style is missing from the table gives a null node, and its flag reads as false.
  return Xf(*book_->parts_, StyleAttr(c)).attribute("quotePrefix").as_bool();
}

int32_t Worksheet::LastRow() const {
  int32_t last = 0;
  // The largest number is taken and not that of the last row element, so the answer holds for rows
  // out of order as well. Rows that have a record but no cells count, and a sheet without rows
  // gives 0.
  for (pugi::xml_node row : part_->doc.first_child().child("sheetData").children("row")) last = std::max(last, RowOf(row));
  return last;
}

std::optional<double> Worksheet::RowHeight(int32_t row) const {
  pugi::xml_node r = FindRowOf(*part_, row);
  if (!r || !r.attribute("ht")) return std::nullopt;
  return r.attribute("ht").as_double();
}

std::vector<std::string> Worksheet::Merges() const {
  std::vector<std::string> out;
  for (pugi::xml_node m : part_->doc.first_child().child("mergeCells").children("mergeCell"))
    out.emplace_back(m.attribute("ref").value());
  return out;
}

namespace {

pugi::xml_document LoadPart(const WorkbookParts& p, const std::string& name) {
  // A part that is not there gives an empty document, not an error: relationship files are
  // optional, and searches in an empty one find nothing.
  pugi::xml_document doc;
  if (auto it = p.raw.find(name); it != p.raw.end()) Parse(doc, it->second, name);
  return doc;
}

// The part held parsed for changes (see WorkbookParts::held); the save writes it. A part not there yet
// starts empty.
pugi::xml_document& HeldPart(WorkbookParts& p, const std::string& name) {
  // The documents live on the heap, so a reference from here stays good when another part is
  // added. AddPngPicture needs that, as it holds the drawing while it asks for the drawing's
  // relationships.
  if (auto it = p.held.find(name); it != p.held.end()) return *it->second;
  auto doc = std::make_unique<pugi::xml_document>();
  if (auto it = p.raw.find(name); it != p.raw.end()) Parse(*doc, it->second, name);
  return *p.held.emplace(name, std::move(doc)).first->second;
}

std::string DrawingPartOf(const WorksheetPart& s) {
  pugi::xml_node d = s.Root().child("drawing");
  // A sheet without a drawing, or with one whose relationship is missing, gives an empty string;
  // AddPngPicture then starts a new drawing.
  if (!d) return {};
  pugi::xml_node rel = FindRel(s.rels, RelIdAttr(d).value());
  if (!rel) return {};
  return ResolveTarget(s.path, rel.attribute("Target").value());
}

}  // namespace

int Worksheet::PictureCount() const {
  const std::string drawing = DrawingPartOf(*part_);
  if (drawing.empty()) return 0;
  const WorkbookParts& p = *book_->parts_;
  pugi::xml_document loaded;
  const auto held = p.held.find(drawing);
  // The held tree is ahead of the raw bytes once a picture was added, so it is preferred. Counting
  // alone does not turn the part into a held one.
  if (held == p.held.end()) loaded.reset(LoadPart(p, drawing));
  const pugi::xml_document& doc = held == p.held.end() ? loaded : *held->second;
  int n = 0;
  for (pugi::xml_node a : doc.first_child().children()) {
    const std::string_view name = a.name();
    // The three kinds of anchor in the format all end in this word, and the prefix in front
    // depends on the program that wrote the file.
    if (name.ends_with("Anchor")) ++n;
  }
  return n;
}

void Worksheet::SetNumberFormat(std::string_view range, std::string_view code) {
  WorkbookParts& p = *book_->parts_;
  const int id = NumFmtId(p, code);
  // Cells of the range that do not exist yet are made, so a format also takes hold on empty ones.
  ForEachCell(ParseRange(range), [&](CellRef at) {
    pugi::xml_node c = CellNode(*part_, at);
    SetAttr(c, "s", DeriveStyle(p, StyleAttr(c), [id](pugi::xml_node xf) {
              SetAttr(xf, "numFmtId", id);
              // The flag tells a reader to use the number format of this entry and not that of the
              // named style behind it.
              SetAttr(xf, "applyNumberFormat", "1");
            }));
  });
}

void Worksheet::SetFontSize(std::string_view range, double points) {
  WorkbookParts& p = *book_->parts_;
  ForEachCell(ParseRange(range), [&](CellRef at) {
    pugi::xml_node c = CellNode(*part_, at);
    // Fonts are shared as well, so a resized copy is added and the format pointed at it. In a
    // workbook from Create, whose one font has 11 points, the first call for 9 adds font 1; a
    // later cell of the same style finds both that font and the derived format again.
    SetAttr(c, "s", DeriveStyle(p, StyleAttr(c), [&](pugi::xml_node xf) {
              pugi::xml_node fonts = Child(p.styles.first_child(), "fonts", kStyleOrder);
              pugi::xml_document scratch;
              pugi::xml_node font;
              if (pugi::xml_node base = NthChild(fonts, xf.attribute("fontId").as_int(0)))
                font = scratch.append_copy(base);
              else
                font = scratch.append_child("font");
              pugi::xml_node sz = font.child("sz");
              // Made when the font states no size, as with the bare font used when the format
              // points at none.
              if (!sz) sz = font.prepend_child("sz");
              SetAttr(sz, "val", NumberText(points).c_str());
              SetAttr(xf, "fontId", AppendUnique(fonts, font));
              SetAttr(xf, "applyFont", "1");
            }));
  });
}

void Worksheet::MergeCenter(std::string_view range) {
  const RangeRef r = ParseRange(range);
  WorkbookParts& p = *book_->parts_;
  ForEachCell(r, [&](CellRef at) {
    pugi::xml_node c = CellNode(*part_, at);
    SetAttr(c, "s", DeriveStyle(p, StyleAttr(c), [](pugi::xml_node xf) {
              pugi::xml_node al = xf.child("alignment");
              // Where a format also has protection, the format wants alignment in front of it,
              // hence the place at the start.
              if (!al) al = xf.prepend_child("alignment");
              SetAttr(al, "horizontal", "center");
              SetAttr(xf, "applyAlignment", "1");
            }));
  });
  // The whole range is centred, though the upper left cell is the one shown, so the cells still
  // agree if the merge is taken apart.
  AddMergeOf(*part_, r);
}

void Worksheet::AddPicture(const fs::path& png, std::string_view address) {
  // Tested before the file is opened, so a bad address is reported even when the picture cannot be
  // read.
  ParseAddress(address);
  std::string bytes = ReadFileBytes(png);
  // Called for its error alone, which can name the file here; AddPngPicture has just the bytes and
  // measures them again.
  ReadPngSize(bytes, "picture " + png.string());
  AddPngPicture(std::move(bytes), address);
}

void Worksheet::AddPngPicture(std::string bytes, std::string_view address) {
  const CellRef at = ParseAddress(address);
  WorkbookParts& p = *book_->parts_;
  // The size must be read now, as the bytes are moved into the workbook a few lines down. Bytes
  // that are no PNG throw before anything has been added.
  const PngSize size = ReadPngSize(bytes, "the picture");
  const std::string media = p.NewName("xl/media/image", ".png");
  p.Put(media, std::move(bytes));
  p.DefaultType("png", "image/png");

  std::string drawing = DrawingPartOf(*part_);
  // A sheet has one drawing that holds all its pictures, so the part, its content type and its
  // link from the sheet are made with the first picture and found again for the next.
  const bool new_drawing = drawing.empty();
  if (new_drawing) drawing = p.NewName("xl/drawings/drawing", ".xml");
  pugi::xml_document& doc = HeldPart(p, drawing);
  if (new_drawing) {
    pugi::xml_node root = doc.append_child("xdr:wsDr");
    root.append_attribute("xmlns:xdr") = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
    root.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    p.Override(drawing, kTypeDrawing);
    const std::string id = AddRel(p, part_->rels, kRelDrawing, drawing);
    pugi::xml_node root_sheet = part_->Root();
    // The prefix has to be declared on the sheet's root for the r:id below to be valid; a sheet
    // from a file may lack it.
    if (!root_sheet.attribute("xmlns:r")) root_sheet.append_attribute("xmlns:r") = kRelNs;
    Child(root_sheet, "drawing", kSheetOrder).append_attribute("r:id") = id.c_str();
  }
  pugi::xml_document& rels = HeldPart(p, RelsPathOf(drawing));
  const std::string image_id = AddRel(p, rels, kRelImage, media);

  // Counts what the drawing holds, plus one. The first picture becomes "Picture 1" with id 2, the
  // second "Picture 2" with id 3, so ids differ between pictures added here.
  int pic_id = 1;
  for (pugi::xml_node a : doc.first_child().children()) {
    (void)a;
    ++pic_id;
  }
  // Drawings are measured in units of 914400 to the inch, which makes 9525 for a pixel at 96 to
  // the inch: 200 pixels are 1905000 units. The wide type leaves room for large pictures.
  const long long cx = static_cast<long long>(size.width) * 9525, cy = static_cast<long long>(size.height) * 9525;
  // This kind of anchor pins the upper left corner to a cell and states the size itself, so the
  // picture keeps its size when columns or rows are resized.
  pugi::xml_node anchor = doc.first_child().append_child("xdr:oneCellAnchor");
  pugi::xml_node f = anchor.append_child("xdr:from");
  // Anchors count columns and rows from 0, addresses from 1: B3 becomes column 1, row 2.
  f.append_child("xdr:col").text().set(at.col - 1);
  f.append_child("xdr:colOff").text().set(0);
  f.append_child("xdr:row").text().set(at.row - 1);
  f.append_child("xdr:rowOff").text().set(0);
  pugi::xml_node ext = anchor.append_child("xdr:ext");
  ext.append_attribute("cx") = cx;
  ext.append_attribute("cy") = cy;
  pugi::xml_node pic = anchor.append_child("xdr:pic");
  pugi::xml_node nv = pic.append_child("xdr:nvPicPr");
  pugi::xml_node cnv = nv.append_child("xdr:cNvPr");
  cnv.append_attribute("id") = pic_id + 1;
  cnv.append_attribute("name") = ("Picture " + std::to_string(pic_id)).c_str();
  nv.append_child("xdr:cNvPicPr").append_child("a:picLocks").append_attribute("noChangeAspect") = 1;
  pugi::xml_node fill = pic.append_child("xdr:blipFill");
  pugi::xml_node blip = fill.append_child("a:blip");
  // Declared on the element that uses it, so the picture does not depend on the drawing's root
  // knowing the prefix.
  blip.append_attribute("xmlns:r") = kRelNs;
  blip.append_attribute("r:embed") = image_id.c_str();
  fill.append_child("a:stretch").append_child("a:fillRect");
  pugi::xml_node sp = pic.append_child("xdr:spPr");
  pugi::xml_node xfrm = sp.append_child("a:xfrm");
  pugi::xml_node off = xfrm.append_child("a:off");
  off.append_attribute("x") = 0;
  off.append_attribute("y") = 0;
  pugi::xml_node e = xfrm.append_child("a:ext");
  e.append_attribute("cx") = cx;
  e.append_attribute("cy") = cy;
  pugi::xml_node geom = sp.append_child("a:prstGeom");
  geom.append_attribute("prst") = "rect";
  geom.append_child("a:avLst");
  anchor.append_child("xdr:clientData");

  // The parts take their places among the workbook's now; the save writes what they hold then.
  if (!p.Has(drawing)) p.Put(drawing, "");
  if (!p.Has(RelsPathOf(drawing))) p.Put(RelsPathOf(drawing), "");
}

namespace {

// Paper sizes in points (width, height upright) by the paperSize codes the templates use; an unknown
// code is taken as A4, the shops' paper.
struct Paper {
  int code;
  double width, height;
};
constexpr Paper kPapers[] = {{1, 612, 792}, {5, 612, 1008}, {8, 842, 1191}, {9, 595, 842}, {11, 420, 595}};

// A column width in characters in points, at 96 dots per inch. The width is stored for a 7-pixel digit,
// but a spreadsheet program lays the column out by the digit of the font it has: where the workbook's
// font is missing (a PDF made on a Linux host) the substitute is up to a third wider. The fit counts
// the wider digit, so a page stays whole in either.
constexpr double kDigitPixels = 9.5;
double ColumnPoints(double chars) { return std::ceil(chars * kDigitPixels) * 0.75; }

}  // namespace

// Sets the sheet to print one page for each entry, which gives the last row of that page; the rows
// must ascend, and the first page starts at row 1. One scale serves the whole sheet, chosen so
// that the used columns and the tallest page both fit, and a manual break ends each page but the
// last.
void Worksheet::PrintPages(const std::vector<int32_t>& page_last_rows) {
  pugi::xml_node root = part_->Root();
  pugi::xml_node format = root.child("sheetFormatPr");
  const double default_height = format.attribute("defaultRowHeight").as_double(15);
  const double default_width = format.attribute("defaultColWidth").as_double(8.43);

  // The used columns: those of the cells and of the merges.
  int32_t last_col = 0;
  for (pugi::xml_node row : root.child("sheetData").children("row"))
    for (pugi::xml_node c : row.children("c")) last_col = std::max(last_col, CellOf(c).col);
  for (pugi::xml_node m : root.child("mergeCells").children("mergeCell"))
    last_col = std::max(last_col, ParseRange(m.attribute("ref").value()).last.col);
  double width = 0;
  for (int32_t col = 1; col <= last_col; ++col) {
    double chars = default_width;
    for (pugi::xml_node c : root.child("cols").children("col"))
      if (c.attribute("min").as_int() <= col && col <= c.attribute("max").as_int()) chars = c.attribute("width").as_double(chars);
    width += ColumnPoints(chars);
  }
  double tallest = 0;
  // Each page starts below the one before: the ends 19 and 34 make pages of rows 1 to 19 and 20 to
  // 34.
  int32_t first = 1;
  for (const int32_t last : page_last_rows) {
    double height = 0;
    for (int32_t r = first; r <= last; ++r) height += RowHeight(r).value_or(default_height);
    tallest = std::max(tallest, height);
    first = last + 1;
  }

  pugi::xml_node setup = Child(root, "pageSetup", kSheetOrder);
  // Place 3 of the table is A4, so a new paper size must not be put in front of it.
  Paper paper = kPapers[3];
  for (const Paper& p : kPapers)
    if (p.code == setup.attribute("paperSize").as_int(9)) paper = p;
  const bool landscape = std::string_view(setup.attribute("orientation").value()) == "landscape";
  const double paper_w = landscape ? paper.height : paper.width, paper_h = landscape ? paper.width : paper.height;
  pugi::xml_node margins = root.child("pageMargins");
  // Margins are in inches, 72 points each. Upright A4 with the default margins leaves 595 - 100.8
  // = 494.2 points across and 842 - 108 = 734 down.
  const double printable_w = paper_w - 72 * (margins.attribute("left").as_double(0.7) + margins.attribute("right").as_double(0.7));
  const double printable_h = paper_h - 72 * (margins.attribute("top").as_double(0.75) + margins.attribute("bottom").as_double(0.75));
  // Starting from 100 means a small sheet is printed at its own size and not enlarged.
  double fit = 100;
  if (width > 0) fit = std::min(fit, 100 * printable_w / width);
  if (tallest > 0) fit = std::min(fit, 100 * printable_h / tallest);
  // Rounded down, as rounding up could push the last column onto another page: 600 points of
  // columns on 494.2 give 82.37, so 82. The format takes no scale below 10; a sheet that would
  // need less is set to 10 and does not fit its page.
  const int scale = std::clamp(static_cast<int>(std::floor(fit)), 10, 100);

  // With fit-to-page on, a spreadsheet program works out its own scale and ignores the one set
  // here.
  if (pugi::xml_node pr = root.child("sheetPr").child("pageSetUpPr")) pr.remove_attribute("fitToPage");
  setup.remove_attribute("fitToWidth");
  setup.remove_attribute("fitToHeight");
  SetAttr(setup, "scale", scale);

  while (pugi::xml_node b = root.child("rowBreaks")) root.remove_child(b);
  // The last page needs no break after it, so the ends 19 and 34 give a single one, below row 19.
  if (page_last_rows.size() > 1) {
    pugi::xml_node breaks = Child(root, "rowBreaks", kSheetOrder);
    const auto n = static_cast<long long>(page_last_rows.size() - 1);
    SetAttr(breaks, "count", n);
    SetAttr(breaks, "manualBreakCount", n);
    for (std::size_t i = 0; i + 1 < page_last_rows.size(); ++i) {
      pugi::xml_node brk = breaks.append_child("brk");
      SetAttr(brk, "id", static_cast<long long>(page_last_rows[i]));
      // The last column counted from 0, so the break runs across the whole sheet.
      SetAttr(brk, "max", 16383LL);
      SetAttr(brk, "man", "1");
    }
  }
}

void Worksheet::SetActiveCell(std::string_view address) {
  // Parsed and written again, so that "$b$3" is stored as plain "B3" and a bad address throws
  // before the view is touched.
  const std::string a = Address(ParseAddress(address).row, ParseAddress(address).col);
  pugi::xml_node views = Child(part_->Root(), "sheetViews", kSheetOrder);
  pugi::xml_node view = views.child("sheetView");
  if (!view) {
    view = views.append_child("sheetView");
    view.append_attribute("workbookViewId") = 0;
  }
  // A sheet with frozen panes has a selection for each pane. One that names no pane belongs to the
  // upper left and is preferred; where all name one, the first is used.
  pugi::xml_node sel = view.child("selection");
  for (pugi::xml_node s = sel; s; s = s.next_sibling("selection"))
    if (std::string_view(s.attribute("pane").value()).empty()) sel = s;
  if (!sel) sel = view.append_child("selection");
  SetAttr(sel, "activeCell", a.c_str());
  SetAttr(sel, "sqref", a.c_str());
}

// ---- Workbook ----

Workbook::Workbook() : parts_(std::make_unique<WorkbookParts>()) {}
Workbook::~Workbook() = default;

namespace {

// Links the workbook to its styles part, or gives it the default styles when it names none. Cell
// formats cannot be set without that tree, so Open and Create both come through here.
void AttachStyles(WorkbookParts& p) {
  for (pugi::xml_node r : p.workbook_rels.first_child().children("Relationship")) {
    if (EndsAfterSlash(r.attribute("Type").value()) == "styles") {
      p.styles_path = ResolveTarget(p.workbook_path, r.attribute("Target").value());
      Parse(p.styles, p.raw.at(p.styles_path), p.styles_path);
      return;
    }
  }
  // Readers look for the styles under their usual name.
  p.styles_path = p.Has("xl/styles.xml") ? p.NewName("xl/styles", ".xml") : "xl/styles.xml";
  Parse(p.styles, kDefaultStyles, p.styles_path);
  // The empty bytes hold the part's place and name; Save fills them from the tree.
  p.Put(p.styles_path, "");
  AddRel(p, p.workbook_rels, kRelStyles, p.styles_path);
  p.Override(p.styles_path, "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
}

// Shared strings are written into their cells: cells then carry their own text, and copying between
// workbooks needs no string table.
void InlineSharedStrings(WorkbookParts& p, std::vector<std::unique_ptr<Worksheet>>& sheets,
                         const std::function<WorksheetPart&(Worksheet&)>& part_of) {
  std::string path;
  pugi::xml_node rel;
  for (pugi::xml_node r : p.workbook_rels.first_child().children("Relationship"))
    if (EndsAfterSlash(r.attribute("Type").value()) == "sharedStrings") {
      rel = r;
      path = ResolveTarget(p.workbook_path, r.attribute("Target").value());
    }
  if (path.empty()) return;
  pugi::xml_document sst;
  if (p.Has(path)) Parse(sst, p.raw.at(path), path);
  // Cells refer to strings by position, so the list is made once and each look-up is direct,
  // without a walk through the table.
  std::vector<pugi::xml_node> items;
  for (pugi::xml_node si : sst.first_child().children("si")) items.push_back(si);
  for (auto& sheet : sheets) {
    for (pugi::xml_node row : part_of(*sheet).Data().children("row")) {
      for (pugi::xml_node c : row.children("c")) {
        if (std::string_view(c.attribute("t").value()) != "s") continue;
        // The index is read before its element is removed. A missing one becomes -1, which the
        // range test below turns into an empty text.
        const int index = c.child("v").text().as_int(-1);
        c.remove_child("v");
        c.attribute("t").set_value("inlineStr");
        pugi::xml_node is = c.append_child("is");
        if (index >= 0 && index < static_cast<int>(items.size())) {
          for (pugi::xml_node n : items[index].children()) {
            const std::string_view name = n.name();
            // Plain text and formatted runs are copied, so a text with several fonts keeps them;
            // phonetic readings are dropped.
            if (name == "t" || name == "r") is.append_copy(n);
          }
        }
        if (!is.first_child()) is.append_child("t");
      }
    }
  }
  // The table goes with its relationship, since a link to a missing part would make the saved file
  // invalid. That frees an id, so the list of taken ids goes too.
  p.workbook_rels.first_child().remove_child(rel);
  p.rel_ids.erase(&p.workbook_rels);
  p.Remove(path);
}

}  // namespace

// Takes all parts out of the zip into memory and closes it before any XML is parsed, so the file
// is not held open while the workbook is in use. Parts this layer does not know stay as bytes and
// are written back by Save.
std::unique_ptr<Workbook> Workbook::Open(const fs::path& file) {
  std::unique_ptr<Workbook> book(new Workbook());
  WorkbookParts& p = *book->parts_;
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
  if (!z) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    const std::string why = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    throw Error("cannot open workbook " + file.string() + ": " + why);
  }
  const zip_int64_t n = zip_get_num_entries(z, 0);
  // What the parts unpack to, as the archive declares it, is bounded before any is unpacked; each is then
  // read to its declared size and no further.
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, i, 0, &st) != 0) continue;
    const std::string name = (st.valid & ZIP_STAT_NAME) != 0 ? st.name : "";
    const bool sized = (st.valid & ZIP_STAT_SIZE) != 0;
    total += sized ? st.size : 0;
    if (!sized || st.size > Max_Part_Bytes || total > Max_Workbook_Bytes) {
      zip_close(z);
      throw TooLargeError("workbook " + file.string() + " cannot be read: its part " + name +
                          (sized ? " unpacks beyond what a workbook holds" : " declares no size"));
    }
  }
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, i, 0, &st) != 0) continue;
    const std::string name = st.name;
    // Entries that end in a slash are folders and have no content to keep.
    if (!name.empty() && name.back() == '/') continue;
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(z, i, 0);
    // Fewer bytes than declared count as a failure, so a damaged part is not taken for a short
    // one. An empty part is not read at all. Both handles are C objects and must be closed before
    // the throw.
    if (!f || (st.size > 0 && zip_fread(f, bytes.data(), st.size) != static_cast<zip_int64_t>(st.size))) {
      if (f) zip_fclose(f);
      zip_close(z);
      throw Error("cannot read part " + name + " of workbook " + file.string());
    }
    zip_fclose(f);
    p.Put(name, std::move(bytes));
  }
  zip_close(z);
  // Errors from here on speak of a part or a sheet; the handler below adds the name of the file.
  try {
    if (!p.Has("[Content_Types].xml")) throw Error("it has no [Content_Types].xml");
    Parse(p.types, p.raw.at("[Content_Types].xml"), "[Content_Types].xml");
    pugi::xml_document root_rels = LoadPart(p, "_rels/.rels");
    // The root relationships say where the workbook part is. Without such an entry the usual
    // xl/workbook.xml is tried.
    for (pugi::xml_node r : root_rels.first_child().children("Relationship"))
      if (EndsAfterSlash(r.attribute("Type").value()) == "officeDocument")
        p.workbook_path = ResolveTarget("", r.attribute("Target").value());
    if (!p.Has(p.workbook_path)) throw Error("it has no workbook part");
    Parse(p.workbook, p.raw.at(p.workbook_path), p.workbook_path);
    p.workbook_rels = LoadPart(p, RelsPathOf(p.workbook_path));
    InitRels(p.workbook_rels);
    AttachStyles(p);
    // The sheets are kept in the order of their tabs. Activate, ActiveSheetName and CopySheetFirst
    // use the position in that list as the index the file stores, so the two orders must stay the
    // same.
    for (pugi::xml_node s : p.workbook.first_child().child("sheets").children("sheet")) {
      auto part = std::make_unique<WorksheetPart>();
      part->name = s.attribute("name").value();
      part->rel_id = RelIdAttr(s).value();
      pugi::xml_node rel = FindRel(p.workbook_rels, part->rel_id);
      if (!rel) throw Error("sheet \"" + part->name + "\" has no part");
      part->path = ResolveTarget(p.workbook_path, rel.attribute("Target").value());
      if (!p.Has(part->path)) throw Error("sheet \"" + part->name + "\" has no part " + part->path);
      Parse(part->doc, p.raw.at(part->path), part->path);
      part->rels = LoadPart(p, part->RelsPath());
      book->sheets_.push_back(std::unique_ptr<Worksheet>(new Worksheet(book.get(), std::move(part))));
    }
    // Done when all the sheets are loaded, because the string table they refer to is removed at
    // the end of it.
    InlineSharedStrings(p, book->sheets_, [](Worksheet& w) -> WorksheetPart& { return *w.part_; });
  } catch (const Error& e) {
    throw Error("workbook " + file.string() + " cannot be read: " + e.what());
  }
  return book;
}

// Builds the smallest valid workbook in memory: content types, root relationships, a workbook
// part, the default styles and one empty sheet named "Sheet1". Nothing reaches the disk before
// Save.
std::unique_ptr<Workbook> Workbook::Create() {
  std::unique_ptr<Workbook> book(new Workbook());
  WorkbookParts& p = *book->parts_;
  Parse(p.types,
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(</Types>)",
        "[Content_Types].xml");
  // Empty bytes stand in for a part whose tree is the real content. They fix the part's place in
  // the zip, and Has and NewName see the name as taken.
  p.Put("[Content_Types].xml", "");
  p.Put("_rels/.rels",
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        "\n"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
        R"(</Relationships>)");
  Parse(p.workbook,
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<bookViews><workbookView activeTab="0"/></bookViews><sheets/></workbook>)",
        "xl/workbook.xml");
  p.Put("xl/workbook.xml", "");
  InitRels(p.workbook_rels);
  // Comes before the sheet is linked, so the styles take rId1 and the sheet gets rId2.
  AttachStyles(p);

  auto part = std::make_unique<WorksheetPart>();
  part->name = "Sheet1";
  part->path = "xl/worksheets/sheet1.xml";
  Parse(part->doc,
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews><sheetData/>)"
        R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/></worksheet>)",
        part->path);
  // The part is put in place before the sheet is handed over below, so the next NewName for a
  // sheet starts at sheet2.
  p.Put(part->path, "");
  p.Override(part->path, kTypeWorksheet);
  part->rel_id = AddRel(p, p.workbook_rels, kRelWorksheet, part->path);
  pugi::xml_node s = p.workbook.first_child().child("sheets").append_child("sheet");
  s.append_attribute("name") = "Sheet1";
  s.append_attribute("sheetId") = 1;
  s.append_attribute("r:id") = part->rel_id.c_str();
  book->sheets_.push_back(std::unique_ptr<Worksheet>(new Worksheet(book.get(), std::move(part))));
  return book;
}

// Spreadsheet programs leave a small file beside a workbook while they have it open: LibreOffice
// ".~lock.<name>#", Excel "~$<name>". One left behind by a crash counts as open too, and a folder
// that cannot be looked at counts as not open.
bool Workbook::IsOpenElsewhere(const fs::path& file) {
  const fs::path folder = file.parent_path();
  const std::string name = file.filename().string();
  std::error_code ec;
  return fs::exists(folder / (".~lock." + name + "#"), ec) || fs::exists(folder / ("~$" + name), ec);
}

void Workbook::Save(const fs::path& named) {
  // Asked before anything else, so a refused save leaves both the disk and the workbook as they
  // were.
  if (IsOpenElsewhere(named)) throw LockedError("workbook " + named.string() + " is open in a spreadsheet program");
  // A link keeps pointing at its workbook, which is replaced beside itself.
  std::error_code link_ec;
  fs::path file = named;
  if (fs::is_symlink(fs::symlink_status(named, link_ec))) file = fs::weakly_canonical(named, link_ec);
  // Where the link cannot be resolved, or nothing stands under the name yet, the name is used as
  // given.
  if (link_ec) file = named;
  WorkbookParts& p = *parts_;
  // The workbook computes its formulas when it is opened.
  SetAttr(Child(p.workbook.first_child(), "calcPr", kWorkbookOrder), "fullCalcOnLoad", "1");
  // Put replaces the bytes and keeps each part's place, so the zip's order stays the same from one
  // save to the next.
  p.Put("[Content_Types].xml", SerializeDoc(p.types));
  p.Put(p.workbook_path, SerializeDoc(p.workbook));
  p.Put(RelsPathOf(p.workbook_path), SerializeDoc(p.workbook_rels));
  p.Put(p.styles_path, SerializeDoc(p.styles));
  // The trees stay held after this, so the workbook can be changed further and saved again.
  for (const auto& [name, doc] : p.held) p.Put(name, SerializeDoc(*doc));
  for (auto& s : sheets_) {
    // A stale used-range record would mislead the reader; it is optional.
    s->part_->Root().remove_child("dimension");
    p.Put(s->part_->path, SerializeDoc(s->part_->doc));
    // A relationship file is written when it holds at least one relationship; otherwise one left
    // from before is taken out.
    if (s->part_->rels.first_child() && s->part_->rels.first_child().first_child())
      p.Put(s->part_->RelsPath(), SerializeDoc(s->part_->rels));
    else
      p.Remove(s->part_->RelsPath());
  }

  // The temporary file is made in the workbook's own folder, so the final swap does not have to
  // cross file systems. A bare file name has no parent path, hence the dot.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string temp_stem = ".~save." + file.filename().string() + ".";
  // A save cut off by a kill or a power cut left its temporary (and libzip's own beside it); they are
  // this file's alone, by their names, and go before the next save of it.
  {
    std::error_code ec;
    // The names are gathered first and removed afterwards, so the folder does not change while it
    // is being walked.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.size() > temp_stem.size() && name.starts_with(temp_stem) && it->is_regular_file(ec)) stale.push_back(it->path());
    }
    for (const fs::path& t : stale) fs::remove(t, ec);
  }
  std::string temp_name = (folder / (temp_stem + "XXXXXX")).string();
  // mkstemp replaces the six X with characters that make a free name and creates the file, so two
  // saves at once do not share one.
  const int fd = mkstemp(temp_name.data());
  if (fd < 0) {
    // Kept at once, as building the message may call functions that change errno.
    const int failed = errno;
    throw Error("cannot write in " + folder.string() + ": " + std::strerror(failed), failed);
  }
  ::close(fd);
  const fs::path temp(temp_name);
  int err = 0;
  // mkstemp has already made an empty file; the truncate flag has libzip start a new archive there
  // and not read one.
  zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  // Drops the unwritten archive, removes the temporary file and throws, so control does not come
  // back to the caller and the old workbook is still in place.
  auto fail = [&](const std::string& why, int code = 0) {
    if (z) zip_discard(z);
    std::error_code ec;
    fs::remove(temp, ec);
    throw Error("cannot save workbook " + file.string() + ": " + why, code);
  };
  if (!z) fail("the temporary file cannot be made");
  std::vector<std::string> names = p.order;
  // The content types go first in the zip, as is usual for this format; the stable partition
  // leaves the other parts in their order.
  std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n == "[Content_Types].xml"; });
  for (const std::string& name : names) {
    const std::string& bytes = p.raw.at(name);
    // The 0 means libzip neither copies nor frees the bytes. It reads them in zip_close, so raw
    // must not change between here and there.
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    if (!src) fail("out of memory");
    const zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      // The archive takes over a source when adding it succeeds; after a failure it still belongs
      // to this code.
      zip_source_free(src);
      fail(zip_strerror(z));
    }
    // PNG data is compressed already, so packing it again would cost time and gain next to
    // nothing.
    if (name.ends_with(".png")) zip_set_file_compression(z, index, ZIP_CM_STORE, 0);
  }
  if (zip_close(z) != 0) {
    // The message belongs to the archive, which fail discards, so it is copied first. An archive
    // that failed to close is still open and has to be discarded.
    const std::string why = zip_strerror(z);
    zip_error_t* error = zip_get_error(z);
    fail(why, zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0);
  }
  // A successful zip_close has freed the archive; the pointer is cleared so that fail could not
  // discard it a second time.
  z = nullptr;
  std::error_code ec;
  // mkstemp made the file for its owner alone; the workbook gets the permissions of a file made as usual,
  // or those of the file it replaces.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A mask of 022 gives 0644, what a newly made file would have.
  fs::perms perms = static_cast<fs::perms>(0666 & ~mask);
  if (fs::exists(file, ec)) perms = fs::status(file, ec).permissions();
  fs::permissions(temp, perms, ec);
  try {
    vb::Swap_Into_Place(temp, file);
  } catch (const vb::FileError& e) {
    throw Error("cannot save workbook " + file.string() + ": " + e.what(), e.Code());
  }
}

std::vector<std::string> Workbook::SheetNames() const {
  std::vector<std::string> names;
  for (const auto& s : sheets_) names.push_back(s->Name());
  return names;
}

Worksheet* Workbook::Find(std::string_view name) {
  // Names are compared exactly, upper and lower case included. A missing sheet gives a null
  // pointer here, while Sheet throws.
  for (auto& s : sheets_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

const Worksheet* Workbook::Find(std::string_view name) const {
  for (const auto& s : sheets_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

Worksheet& Workbook::Sheet(std::string_view name) {
  if (Worksheet* s = Find(name)) return *s;
  throw Error("the workbook has no sheet \"" + std::string(name) + "\"");
}

// Copies a sheet, usually a template from another workbook, to the front of this one with its
// cells, widths, merges and print set-up. Style references are translated, pictures and other
// linked parts are left out, and the positions stored in this workbook are moved on by one.
Worksheet& Workbook::CopySheetFirst(const Worksheet& from) {
  if (Find(from.Name())) throw Error("the workbook already has a sheet \"" + from.Name() + "\"");
  WorkbookParts& p = *parts_;
  const WorkbookParts& src = *from.book_->parts_;
  auto part = std::make_unique<WorksheetPart>();
  part->name = from.Name();
  part->path = p.NewName("xl/worksheets/sheet", ".xml");
  // A deep copy, so the changes that follow do not reach the sheet it came from.
  part->doc.reset(from.part_->doc);
  pugi::xml_node root = part->doc.first_child();
  if (!root.attribute("xmlns:r")) root.append_attribute("xmlns:r") = kRelNs;
  // What hangs on relationships of the template's part is not carried; the cells and the layout are.
  for (const char* name : {"drawing", "legacyDrawing", "legacyDrawingHF", "picture", "oleObjects", "controls",
                           "tableParts", "hyperlinks"})
    while (pugi::xml_node n = root.child(name)) root.remove_child(n);
  // The page set-up itself is kept for its paper, direction and scale. Its link to printer
  // settings would point at nothing, because the copy starts without relationships.
  if (pugi::xml_node ps = root.child("pageSetup"))
    if (pugi::xml_attribute a = RelIdAttr(ps)) ps.remove_attribute(a);
  // Two sheets marked as selected would open as a group, and what is typed into one would go into
  // both.
  for (pugi::xml_node v : root.child("sheetViews").children("sheetView")) v.remove_attribute("tabSelected");
  // Style numbers are positions in the source's table and mean something else here, so rows, cells
  // and columns are all translated. Columns name the attribute "style" where the others use "s".
  for (pugi::xml_node row : root.child("sheetData").children("row")) {
    if (row.attribute("s")) row.attribute("s").set_value(CarryStyle(p, src, StyleAttr(row)));
    for (pugi::xml_node c : row.children("c"))
      if (c.attribute("s")) c.attribute("s").set_value(CarryStyle(p, src, StyleAttr(c)));
  }
  for (pugi::xml_node col : root.child("cols").children("col"))
    if (col.attribute("style")) col.attribute("style").set_value(CarryStyle(p, src, StyleAttr(col, "style")));

  p.Put(part->path, "");
  p.Override(part->path, kTypeWorksheet);
  part->rel_id = AddRel(p, p.workbook_rels, kRelWorksheet, part->path);
  pugi::xml_node wb = p.workbook.first_child();
  pugi::xml_node sheets = Child(wb, "sheets", kWorkbookOrder);
  int sheet_id = 0;
  // Sheet ids are identities and not positions, so the new one is one past the largest: beside 1
  // and 4 it becomes 5, although the sheet stands first.
  for (pugi::xml_node s : sheets.children("sheet")) sheet_id = std::max(sheet_id, s.attribute("sheetId").as_int());
  pugi::xml_node s = sheets.prepend_child("sheet");
  s.append_attribute("name") = part->name.c_str();
  s.append_attribute("sheetId") = sheet_id + 1;
  if (!wb.attribute("xmlns:r")) wb.append_attribute("xmlns:r") = kRelNs;
  s.append_attribute("r:id") = part->rel_id.c_str();

  // Names that belong to a sheet count sheets by position: every one moves one on, and the template
  // sheet's own (its print area and print titles) come along at position 0.
  pugi::xml_node names = wb.child("definedNames");
  // Moved on before the template's names are added, or those would be shifted as well: a name of
  // sheet 0 now belongs to sheet 1, and the added ones belong to 0.
  for (pugi::xml_node dn : names.children("definedName"))
    if (pugi::xml_attribute a = dn.attribute("localSheetId")) a.set_value(a.as_int() + 1);
  // The position of the template in its own workbook, which is how that workbook's names refer to
  // it.
  int src_index = 0;
  for (const auto& other : from.book_->sheets_) {
    if (other.get() == &from) break;
    ++src_index;
  }
  for (pugi::xml_node dn : src.workbook.first_child().child("definedNames").children("definedName")) {
    // Names that hold for the whole source workbook are not brought along, nor are those of its
    // other sheets.
    if (!dn.attribute("localSheetId") || dn.attribute("localSheetId").as_int() != src_index) continue;
    if (!names) names = Child(wb, "definedNames", kWorkbookOrder);
    pugi::xml_node copy = names.append_copy(dn);
    copy.attribute("localSheetId").set_value(0);
  }
  if (pugi::xml_node view = wb.child("bookViews").child("workbookView")) {
    // The sheet that was active has moved one place on, so the index follows it. The first tab
    // shown in the bar is reset, so the new sheet is in sight.
    if (pugi::xml_attribute a = view.attribute("activeTab")) a.set_value(a.as_int() + 1);
    view.remove_attribute("firstSheet");
  }

  // The sheets are held by pointer, so references to the others stay good although their places
  // shift.
  sheets_.insert(sheets_.begin(), std::unique_ptr<Worksheet>(new Worksheet(this, std::move(part))));
  return *sheets_.front();
}

void Workbook::Activate(std::string_view name) {
  int index = -1;
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i]->Name() == name) index = static_cast<int>(i);
  // An unknown name throws before any view is changed.
  if (index < 0) throw Error("the workbook has no sheet \"" + std::string(name) + "\"");
  pugi::xml_node wb = parts_->workbook.first_child();
  pugi::xml_node views = Child(wb, "bookViews", kWorkbookOrder);
  pugi::xml_node view = views.child("workbookView");
  if (!view) view = views.append_child("workbookView");
  SetAttr(view, "activeTab", index);
  view.remove_attribute("firstSheet");
  // The selection is taken off all the other sheets, so exactly one is selected and agrees with
  // the active tab.
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    pugi::xml_node sv = Child(sheets_[i]->part_->Root(), "sheetViews", kSheetOrder);
    pugi::xml_node v = sv.child("sheetView");
    if (!v) {
      v = sv.append_child("sheetView");
      v.append_attribute("workbookViewId") = 0;
    }
    if (static_cast<int>(i) == index)
      SetAttr(v, "tabSelected", "1");
    else
      v.remove_attribute("tabSelected");
  }
}

std::string Workbook::ActiveSheetName() const {
  const int index = parts_->workbook.first_child().child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
  // A file may store an index beyond its sheets; that gives an empty name. A missing index counts
  // as 0, the first sheet.
  if (index < 0 || index >= static_cast<int>(sheets_.size())) return {};
  return sheets_[index]->Name();
}

}  // namespace sheet
