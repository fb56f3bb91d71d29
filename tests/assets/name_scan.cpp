/*
 * Collects quoted asset names from C++ source text in two regex passes. scanSource first takes
 * names joined with + out of the text, then looks for single literals in what remains and sorts
 * them into names or patterns. scanGameSources runs it on the .cpp and .h files below a directory
 * and merges the sets, so a name used in several files appears once.
 */
#include "name_scan.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace asset_test {

namespace {

// A quoted asset name; group 1 is the name without the quotes.
const std::string kQuotedName = R"re("([^"\n]*\.(?:png|mp3|plist|wav))")re";
// "prefix" + <one expression without quotes or semicolons> + "suffix.ext"
const std::string kJoinedName =
    R"re("([A-Za-z][^"\n]*)"\)?\s*\+\s*[^";{}]*?\s*\+\s*)re" + kQuotedName;

// A literal that starts with another character, such as "_1.png", is not taken as a whole name.
// The cast matters because std::isalpha is undefined for negative char values.
bool isWholeName(const std::string& s) {
    return !s.empty() && std::isalpha(static_cast<unsigned char>(s[0])) &&
           s.find('%') == std::string::npos;
}

}  // namespace

ScanResult scanSource(const std::string& text) {
    ScanResult result;
    std::regex joined(kJoinedName);
    std::string rest;
    size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), joined);
         it != std::sregex_iterator(); ++it) {
        result.patterns.insert((*it)[1].str() + "%d" + (*it)[2].str());
        // The match is cut out so that the second pass can't report its suffix as a name: "a" + x
        // + "b.png" would otherwise also yield "b.png". The space keeps the text on either side
        // apart.
        rest += text.substr(last, static_cast<size_t>(it->position()) - last) + " ";
        last = static_cast<size_t>(it->position() + it->length());
    }
    rest += text.substr(last);
    std::regex literal(kQuotedName);
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), literal);
         it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1].str();
        // Formats other than a plain %d, such as "a%02d.png", land in neither set, since
        // isWholeName refuses the percent sign.
        if (name.find("%d") != std::string::npos)
            result.patterns.insert(name);
        else if (isWholeName(name))
            result.names.insert(name);
    }
    return result;
}

ScanResult scanGameSources(const std::string& classesDir) {
    ScanResult all;
    namespace fs = std::filesystem;
    // A missing directory gives an empty result; the iterator below would throw.
    if (!fs::exists(classesDir)) return all;
    for (const auto& entry : fs::recursive_directory_iterator(classesDir)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        ScanResult one = scanSource(text.str());
        all.names.insert(one.names.begin(), one.names.end());
        all.patterns.insert(one.patterns.begin(), one.patterns.end());
    }
    return all;
}

}  // namespace asset_test
