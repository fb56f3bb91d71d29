#include "hosts/desktop/desktop_options.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

}  // namespace

void printDesktopUsage() {
    std::fprintf(stderr,
                 "usage: game-desktop [--assets DIR] [--data DIR] [--lang CODE] [--seed N]\n"
                 "                    [--scale S]   (window = S x 768 x 1024, default 0.75)\n");
}

bool parseDesktopOptions(int argc, char** argv, DesktopOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "game-desktop: bad argument \"%s\"\n", arg.c_str());
            return false;
        }
        std::string value = argv[++i];
        double number = 0;
        bool ok = true;
        if (arg == "--assets") {
            options.assets = value;
        } else if (arg == "--data") {
            options.data = value;
        } else if (arg == "--lang") {
            options.language = value;
        } else if (arg == "--seed") {
            ok = parseNumber(value, number) && number >= 0;
            options.seed = static_cast<uint64_t>(number);
        } else if (arg == "--scale") {
            ok = parseNumber(value, number) && number >= 0.1 && number <= 4;
            options.scale = static_cast<float>(number);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "game-desktop: bad argument \"%s %s\"\n", arg.c_str(),
                         value.c_str());
            return false;
        }
    }
    return true;
}
