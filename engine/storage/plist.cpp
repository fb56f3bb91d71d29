/*
 * Converts between XML property lists and Value trees by way of libxml2 documents. Reading walks
 * the parsed tree through parseElement, which calls itself again through parseDict and parseArray;
 * one bad element anywhere makes the whole result nullopt. Writing builds a tree with addValue,
 * dumps it to text and, for files, swaps that text in under the target name. Both directions hold
 * an XmlDiagnosticsToLog while libxml2 works.
 */
#include "engine/storage/plist.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/log.h"
#include "engine/storage/xml_diagnostics.h"
#include "engine/storage/xml_text.h"

namespace engine {

namespace {

// Deeper nesting than this is treated as malformed rather than risking the
// stack on hostile input.
constexpr int kMaxDepth = 256;

bool named(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// The given node itself counts, so callers pass node->next to move on. Indentation, comments and
// other text between elements are passed over.
const xmlNode* nextElement(const xmlNode* node) {
    while (node && node->type != XML_ELEMENT_NODE) node = node->next;
    return node;
}

// The text of a leaf element; nullopt when it holds anything but text (child
// elements or unresolved entities).
std::optional<std::string> leafText(const xmlNode* element) {
    // Text may come in several nodes: "12", a comment and "34" join to "1234". An element without
    // children gives "", not nullopt.
    std::string text;
    for (const xmlNode* c = element->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content) text += reinterpret_cast<const char*>(c->content);
        } else if (c->type != XML_COMMENT_NODE) {
            return std::nullopt;
        }
    }
    return text;
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::optional<Value> parseInteger(const std::string& raw) {
    std::string t = trimmed(raw);
    // std::from_chars takes no leading plus sign, so "+7" is read as "7".
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    long long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Requires the whole text to be used: "12.5" stops at the dot and is refused, as is a number
    // too large for long long.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return Value(v);
}

std::optional<Value> parseReal(const std::string& raw) {
    std::string t = trimmed(raw);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    // As with integers, trailing characters refuse the element: "1.5x" stops before the "x".
    if (end != t.c_str() + t.size()) return std::nullopt;
    return Value(v);
}

std::optional<Value> parseElement(const xmlNode* e, int depth);

// Reads children as key and value pairs. A key without a value, or a value without a key, fails
// the whole dictionary; no children at all give an empty map.
std::optional<Value> parseDict(const xmlNode* e, int depth) {
    ValueMap map;
    const xmlNode* c = nextElement(e->children);
    while (c) {
        if (!named(c, "key")) return std::nullopt;
        std::optional<std::string> key = leafText(c);
        const xmlNode* valueNode = nextElement(c->next);
        if (!key || !valueNode) return std::nullopt;
        std::optional<Value> value = parseElement(valueNode, depth + 1);
        if (!value) return std::nullopt;
        // A repeated key overwrites the earlier entry, so the last one wins.
        map[*key] = std::move(*value);
        // Continues after the value, not after the key, so that the next element is expected to be
        // a key again.
        c = nextElement(valueNode->next);
    }
    return std::optional<Value>(std::in_place, std::move(map));
}

std::optional<Value> parseArray(const xmlNode* e, int depth) {
    ValueVector items;
    for (const xmlNode* c = nextElement(e->children); c; c = nextElement(c->next)) {
        std::optional<Value> value = parseElement(c, depth + 1);
        if (!value) return std::nullopt;
        items.push_back(std::move(*value));
    }
    return std::optional<Value>(std::in_place, std::move(items));
}

std::optional<Value> parseElement(const xmlNode* e, int depth) {
    // The top element has depth 0 and each container adds one, so depth 256 is still read and 257
    // is refused.
    if (depth > kMaxDepth) return std::nullopt;
    if (named(e, "dict")) return parseDict(e, depth);
    if (named(e, "array")) return parseArray(e, depth);
    if (named(e, "true")) return Value(true);
    if (named(e, "false")) return Value(false);
    // Containers must be handled before this point, because leafText refuses child elements.
    std::optional<std::string> text = leafText(e);
    if (!text) return std::nullopt;
    // The tag is not remembered: a date or data element becomes a string value and is written back
    // as a string element.
    if (named(e, "string") || named(e, "date") || named(e, "data")) return Value(*text);
    if (named(e, "integer")) return parseInteger(*text);
    if (named(e, "real")) return parseReal(*text);
    return std::nullopt;
}

// std::to_chars gives the shortest text that reads back as the same double. 3.0 comes out as "3"
// and becomes "3.0"; "1e+300", "inf" and "nan" already hold one of the searched characters and
// stay as they are.
std::string shownReal(double v) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // Keep it recognisable as a real when it happens to be whole.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// A leaf element holding `text`; the library escapes what markup needs.
void addTextElement(xmlNode* parent, const char* name, const std::string& text) {
    bool clean = true;
    // Must come before c_str() below: a NUL inside the text is replaced here, where it would
    // otherwise cut the string short.
    const std::string safe = xmlSafeText(text, clean);
    if (!clean) {
        engineLog("property list: text that XML cannot hold written with U+FFFD in its place");
    }
    // xmlNewTextChild escapes "&" and "<" in the content; xmlNewChild would take an "&" as the
    // start of an entity reference.
    xmlNewTextChild(parent, nullptr, xml(name), xml(safe.c_str()));
}

void addValue(xmlNode* parent, const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            // A null has no element, so inside an array it vanishes: [1, null, 2] reads back as
            // [1, 2].
            return;
        case Value::Type::Bool:
            xmlNewChild(parent, nullptr, xml(v.asBool() ? "true" : "false"), nullptr);
            return;
        case Value::Type::Integer:
            addTextElement(parent, "integer", v.asString());
            return;
        case Value::Type::Real:
            addTextElement(parent, "real", shownReal(v.asDouble()));
            return;
        case Value::Type::String:
            addTextElement(parent, "string", v.asString());
            return;
        case Value::Type::Vector: {
            xmlNode* array = xmlNewChild(parent, nullptr, xml("array"), nullptr);
            for (const Value& item : v.asValueVector()) addValue(array, item);
            return;
        }
        case Value::Type::Map: {
            xmlNode* dict = xmlNewChild(parent, nullptr, xml("dict"), nullptr);
            for (const auto& [key, item] : v.asValueMap()) {
                // Key and value are left out together; a key alone would make parseDict refuse the
                // file.
                if (item.isNull()) continue;
                addTextElement(dict, "key", key);
                addValue(dict, item);
            }
            return;
        }
    }
}

// write() may take only part of the data: if 4 of 10 bytes go out, the next round offers the
// remaining 6. An interrupted call is repeated.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<Value> parsePlist(const std::string& xml) {
    // xmlReadMemory takes the length as an int, so larger input is refused before the cast.
    if (xml.empty() || xml.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    XmlDiagnosticsToLog diagnostics;
    // No network access is allowed, and entities are not substituted: references to a document's
    // own entities stay as nodes, which leafText refuses.
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "plist.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return std::nullopt;
    std::optional<Value> result;
    const xmlNode* root = xmlDocGetRootElement(doc);
    if (root && named(root, "plist")) {
        const xmlNode* top = nextElement(root->children);
        // A plist element must hold exactly one value; with none or two the result stays nullopt.
        // A bare dict or other value as the root is accepted below.
        if (top && !nextElement(top->next)) result = parseElement(top, 0);
    } else if (root) {
        result = parseElement(root, 0);
    }
    // The result can outlive the document, since leafText copied the text into strings.
    xmlFreeDoc(doc);
    return result;
}

// nullopt stands for both a file that cannot be opened and a malformed one.
std::optional<Value> readPlistFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return parsePlist(content.str());
}

std::string writePlist(const Value& root) {
    XmlDiagnosticsToLog diagnostics;
    xmlDoc* doc = xmlNewDoc(xml("1.0"));
    xmlNode* plist = xmlNewNode(nullptr, xml("plist"));
    xmlNewProp(plist, xml("version"), xml("1.0"));
    // From here the document owns the tree, and xmlFreeDoc releases all of it.
    xmlDocSetRootElement(doc, plist);
    addValue(plist, root);
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
    // A failed dump leaves text null and gives "", which writePlistFile takes as failure.
    std::string out = text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                                    static_cast<size_t>(std::max(size, 0)))
                                      : std::string();
    xmlFree(text);
    xmlFreeDoc(doc);
    return out;
}

bool writePlistFile(const Value& root, const std::string& path) {
    if (path.empty()) return false;
    // Written next to the target and renamed over it, so the target is always
    // either the old file or the complete new one.
    const std::string text = writePlist(root);
    if (text.empty()) return false;  // never replace a file by nothing
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data is flushed before the rename, so that the target name does not come to stand for
    // content not yet on disk.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() stands first so that it runs even when writing failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; failing here leaves a valid file.
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    // "/data/a.plist" gives "/data/"; a path without a slash gives "", meaning the current folder.
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace engine
