#include "mrx6/cadlink/link_xml.h"

#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/utf8.h"

namespace mrx6 {

namespace {

bool Is_Text(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

void Append_Text(const pugi::xml_node& node, std::string& out) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (Is_Text(c)) out += c.value();
    else if (c.type() == pugi::node_element) Append_Text(c, out);
  }
}

}  // namespace

bool Link_Xml_Parse(std::string_view bytes, pugi::xml_document& doc, std::string& error) {
  bool wrong_encoding = false;
  return Link_Xml_Parse(bytes, doc, error, wrong_encoding);
}

bool Link_Xml_Parse(std::string_view bytes, pugi::xml_document& doc, std::string& error, bool& wrong_encoding) {
  wrong_encoding = false;
  // Without parse_doctype the document type and its internal subset are skipped as a whole; entity
  // references other than the five built-in ones and character references stay as literal text.
  const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute;
  const pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_auto);
  // The parser takes any bytes as UTF-8 when nothing says otherwise; a Shift_JIS export would come out
  // as broken text in the members' names. Such bytes are read as Shift_JIS, as every other link file is,
  // and refused where they are no Shift_JIS either.
  if (r && r.encoding == pugi::encoding_utf8 && !vb::utf8::IsValid(bytes)) {
    std::string text;
    try {
      text = vb::FromCP932(bytes);
    } catch (const helmcam::Error&) {
      wrong_encoding = true;
      error = "Shift_JIS (CP932) / UTF-8";
      doc.reset();
      return false;
    }
    return Link_Xml_Parse(text, doc, error, wrong_encoding);
  }
  if (r) return true;
  error = std::string(r.description()) + " (" + std::to_string(r.offset) + ")";
  doc.reset();
  return false;
}

pugi::xml_node Link_Xml_Find(const pugi::xml_node& root, std::string_view local_name) {
  // An explicit walk in document order: no XPath text is built from anything the file says.
  pugi::xml_node n = root.first_child();
  while (n) {
    if (n.type() == pugi::node_element && Link_Xml_LocalName(n) == local_name) return n;
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && !n.next_sibling() && n != root) n = n.parent();
    if (!n || n == root) break;
    n = n.next_sibling();
  }
  return {};
}

std::vector<pugi::xml_node> Link_Xml_Children(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element || Is_Text(c)) out.push_back(c);
  return out;
}

std::string Link_Xml_LocalName(const pugi::xml_node& node) {
  if (node.type() != pugi::node_element) return {};
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

std::string Link_Xml_Text(const pugi::xml_node& node) {
  std::string out;
  if (Is_Text(node)) out = node.value();
  else Append_Text(node, out);
  const char* blanks = " \t\r\n";
  const size_t b = out.find_first_not_of(blanks);
  if (b == std::string::npos) return {};
  return out.substr(b, out.find_last_not_of(blanks) - b + 1);
}

bool Link_Xml_Attribute(const pugi::xml_node& node, int index, std::string& value) {
  int i = 0;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute(), ++i) {
    if (i == index) {
      value = a.value();
      return true;
    }
  }
  return false;
}

}  // namespace mrx6
