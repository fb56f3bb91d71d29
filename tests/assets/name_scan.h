#pragma once

#include <set>
#include <string>

namespace asset_test {

// Asset names found in game source text: whole names ("Other button.mp3"),
// names built with a number, either as a format ("MS_Title%d.png") or by
// joining ("Setting_" + std::to_string(i + 1) + "_1.png"), which are
// reported as the pattern "Setting_%d_1.png".
struct ScanResult {
    std::set<std::string> names;
    std::set<std::string> patterns;
};

ScanResult scanSource(const std::string& text);
ScanResult scanGameSources(const std::string& classesDir);

}  // namespace asset_test
