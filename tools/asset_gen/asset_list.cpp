/*
 * Turns the text of the tab-separated picture list into rows and error messages. A line goes
 * through forEachListRow, which numbers it, drops what is not data and splits it, and then through
 * the callback of parsePictureList, which checks its columns and stores the parameters as plain
 * strings. They become numbers, points or colours when a drawing function asks for them, and a
 * missing key gives that caller's fallback.
 */
#include "asset_gen/asset_list.h"

#include <cstdlib>
#include <sstream>

namespace asset_gen {

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline yields nothing after a final separator, so the empty last field is added here:
    // "a,b," gives three parts. Without it a row that ends in a tab would count one column too
    // few. An empty string gives no parts at all.
    if (!s.empty() && s.back() == sep) parts.emplace_back();
    return parts;
}

bool parsePositiveInt(const std::string& s, int* out) {
    // Five digits at most, so atoi cannot overflow: "99999" passes, "100000" and "-5" do not.
    if (s.empty() || s.size() > 5) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    *out = std::atoi(s.c_str());
    return *out > 0;
}

}  // namespace

std::string PictureRow::param(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

float PictureRow::number(const std::string& key, float fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    // strtof leaves `end` at the start when it finds no number; "12px" still gives 12.
    return end == it->second.c_str() ? fallback : v;
}

Vec PictureRow::point(const std::string& key, Vec fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    std::vector<std::string> xy = split(it->second, ',');
    if (xy.size() != 2) return fallback;
    return {std::strtof(xy[0].c_str(), nullptr), std::strtof(xy[1].c_str(), nullptr)};
}

Color PictureRow::color(int index, Color fallback) const {
    std::vector<std::string> parts = split(colour, ',');
    if (index < 0 || static_cast<size_t>(index) >= parts.size()) return fallback;
    return parseColor(parts[static_cast<size_t>(index)], fallback);
}

void forEachListRow(
    const std::string& text, const std::string& header,
    const std::function<void(int, const std::string&, const std::vector<std::string>&)>& row) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in an error is the line's place in the text.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // rfind from position 0 matches the start of the line alone: with the header "name\t" a
        // picture called "name_tag" is still read.
        if (line.empty() || line[0] == '#' || line.rfind(header, 0) == 0) continue;
        row(number, line, split(line, '\t'));
    }
}

ParseResult parsePictureList(const std::string& text) {
    ParseResult result;
    forEachListRow(
        text, "name\t",
        [&](int number, const std::string& line, const std::vector<std::string>& cols) {
            PictureRow row;
            row.line = line;
            row.lineNumber = number;
            if (cols.size() != 6) {
                result.errors.push_back("line " + std::to_string(number) +
                                        ": expected 6 columns, found " +
                                        std::to_string(cols.size()));
                return;
            }
            row.name = cols[0];
            row.kind = cols[3];
            row.colour = cols[4];
            if (row.name.empty() || row.kind.empty() || !parsePositiveInt(cols[1], &row.width) ||
                !parsePositiveInt(cols[2], &row.height)) {
                result.errors.push_back("line " + std::to_string(number) +
                                        ": bad name, kind or size");
                return;
            }
            if (cols[5] != "-") {
                for (const std::string& item : split(cols[5], ' ')) {
                    if (item.empty()) continue;
                    size_t eq = item.find('=');
                    if (eq == std::string::npos) {
                        // The loss is limited to this item: the row is still added with its other
                        // parameters.
                        result.errors.push_back("line " + std::to_string(number) + ": parameter '" +
                                                item + "' has no value");
                        continue;
                    }
                    // Cut at the first '=', so a value may hold more of them. A repeated key keeps
                    // its last value.
                    row.params[item.substr(0, eq)] = item.substr(eq + 1);
                }
            }
            result.rows.push_back(std::move(row));
        });
    return result;
}

}  // namespace asset_gen
