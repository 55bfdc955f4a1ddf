// The XML of the BIM link files (Revit, Rebro): read from bytes already in memory, with no document type
// processing, no entity expansion and nothing fetched, so a hostile file can neither reach the network
// nor another file nor blow up in memory. The readers see nodes the way the exports are laid out:
// children in document order without white space, names without their prefix, the whole text of a node.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace mrx6 {

// Parses `bytes` into `doc`; false with the cause in `error` (parser message and byte offset).
bool Link_Xml_Parse(std::string_view bytes, pugi::xml_document& doc, std::string& error);
// The same; a file read as UTF-8 (no other encoding marked or declared) whose bytes are no UTF-8 is read as
// Shift_JIS (CP932), and refused where its bytes are no Shift_JIS either: false with `wrong_encoding` set,
// so that the caller names the file and the encodings it could be in instead of storing the bytes as text.
bool Link_Xml_Parse(std::string_view bytes, pugi::xml_document& doc, std::string& error, bool& wrong_encoding);
// The first element of that local name in document order, or an empty node.
pugi::xml_node Link_Xml_Find(const pugi::xml_node& root, std::string_view local_name);
// The element, text and CDATA children of a node, in order; white space between elements is no child.
std::vector<pugi::xml_node> Link_Xml_Children(const pugi::xml_node& node);
// The name without its namespace prefix ("a:Parts" -> "Parts"); empty for a text node.
std::string Link_Xml_LocalName(const pugi::xml_node& node);
// Every text inside the node joined in order, blanks at both ends trimmed.
std::string Link_Xml_Text(const pugi::xml_node& node);
// The value of attribute `index` (from 0) in document order; false when the node has fewer.
bool Link_Xml_Attribute(const pugi::xml_node& node, int index, std::string& value);

}  // namespace mrx6
