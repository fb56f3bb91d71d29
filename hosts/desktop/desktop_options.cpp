/*
 * parseDesktopOptions walks the arguments as name and value pairs, finds each name in kOptionRules
 * and lets that rule's function store the value. The first argument that fails ends the parse with
 * one message on stderr, and values stored before it remain in the options. An option given twice
 * keeps its last value.
 */
#include "hosts/desktop/desktop_options.h"

#include <cstdio>
#include <cstdlib>

#include "engine/host/seed_text.h"

namespace {

bool parseNumber(const std::string& text, double& out) {
    // On empty text strtod stops at the terminator straight away, which the test below would
    // accept as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Trailing characters refuse the number: "1.5x" stops at the x. `out` has been overwritten
    // even then.
    return *end == '\0';
}

DesktopCommand bad(const std::string& what) {
    std::fprintf(stderr, "game-desktop: %s (see game-desktop --help)\n", what.c_str());
    return DesktopCommand::Bad;
}

// Each option takes one value; false for a value it cannot use, which the
// message explains with `valueRule` where the option has one.
struct OptionRule {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*apply)(const std::string& value, DesktopOptions& options);
    const char* valueRule = nullptr;
};

constexpr OptionRule kOptionRules[] = {
    {"--assets", [](const std::string& v, DesktopOptions& o) { return o.assets = v, true; }},
    {"--data", [](const std::string& v, DesktopOptions& o) { return o.data = v, true; }},
    {"--lang", [](const std::string& v, DesktopOptions& o) { return o.language = v, true; }},
    {"--seed", [](const std::string& v, DesktopOptions& o) { return engine::parseSeed(v, o.seed); },
     engine::kSeedRule},
    {"--scale",
     [](const std::string& v, DesktopOptions& o) {
         double n = 0;
         // Written as a negated range so that "nan", which strtod accepts, is refused too; o.scale
         // is set only after the test.
         if (!parseNumber(v, n) || !(n >= 0.1 && n <= 4)) return false;
         o.scale = n;
         return true;
     },
     "the scale is a number from 0.1 to 4"},
};

}  // namespace

void printDesktopUsage(std::ostream& out) {
    out << "usage: game-desktop [options]\n"
           "  --scale F      window size as a fraction of 768 x 1024, 0.1 to 4\n"
           "                 (default: the largest that fits the screen, at most 1)\n"
           "  --assets DIR   asset folder (default: the build's generated assets)\n"
           "  --data DIR     writable folder (default: ~/.local/share/game-desktop)\n"
           "  --lang CODE    the device's two-letter language code (default: en)\n"
           "  --seed N       seeds the random sources (default: 1)\n"
           "  --help         prints this and exits\n"
           "keys: F11 or Alt+Enter full screen, Escape or Backspace the back key\n"
           "exit codes: 0 closed, 2 usage error, 3 the game did not launch,\n"
           "            4 the console log could not be written, 5 no window could be opened\n";
}

DesktopCommand parseDesktopOptions(int argc, char** argv, DesktopOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Help counts only where an option name is expected and nothing before it failed: "--lang
        // --help" makes "--help" the language.
        if (arg == "--help" || arg == "-h") return DesktopCommand::Help;
        const OptionRule* rule = nullptr;
        for (const OptionRule& r : kOptionRules)
            if (arg == r.name) rule = &r;
        if (!rule) return bad("unknown option \"" + arg + "\"");
        if (i + 1 >= argc) return bad("option " + arg + " needs a value");
        // Steps past the value, so the loop's own increment lands on the next option name.
        std::string value = argv[++i];
        if (!rule->apply(value, options))
            return bad("bad value \"" + value + "\" for " + arg +
                       (rule->valueRule ? std::string(": ") + rule->valueRule : ""));
    }
    return DesktopCommand::Run;
}
