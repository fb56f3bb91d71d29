/*
 * Turns script text into commands that the runner can play without checking them again. Each line
 * loses its comment, is split into words and is checked for its name, the count of its values and
 * their ranges, and is appended only when all of that holds. The first bad line ends the parse
 * with its number and a message.
 */
#include "hosts/headless/script.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string_view>

namespace {

using Kind = ScriptCommand::Kind;

// Name, kind and the count of numbers a command takes.
struct NumericCommand {
    const char* name;
    Kind kind;
    int numbers;
};

// The counts are what lets the runner index `numbers` without a test, so a new entry also needs a
// matching case in runScript. `drag` takes a start point, an end point and then the seconds.
constexpr std::array<NumericCommand, 10> kNumericCommands{{
    {"wait", Kind::Wait, 1},
    {"tap", Kind::Tap, 2},
    {"down", Kind::Down, 2},
    {"move", Kind::Move, 2},
    {"up", Kind::Up, 2},
    {"drag", Kind::Drag, 5},
    {"background", Kind::Background, 0},
    {"foreground", Kind::Foreground, 0},
    {"quit", Kind::Quit, 0},
    {"key", Kind::Key, 1},
}};

// Each name also needs an entry in the runner's callback map; a name present only here would parse
// and then do nothing when played.
constexpr std::array<const char*, 5> kNativeCallbacks{"ScaleMyView", "isAdColonyAdAvailable",
                                                      "AdColonyVideoShown", "CamaraCallback",
                                                      "saveShareCallback"};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A shot's file is a path inside the --shots folder: one that starts at the
// root or climbs out through ".." would write elsewhere.
bool staysInShotFolder(const std::string& file) {
    // The test is on whole path parts: "a..b.png" passes, while "a/../b.png" is refused even
    // though it would end up inside the folder.
    const std::filesystem::path path(file);
    if (path.is_absolute() || path.has_root_path()) return false;
    for (const std::filesystem::path& part : path) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<double> number(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word has to be used up, so "12px" is refused. strtod also accepts "inf" and "nan"
    // and turns "1e999" into infinity; the finite test refuses those.
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string restOfLine(std::istringstream& words) {
    std::string rest;
    std::getline(words, rest);
    size_t b = rest.find_first_not_of(" \t");
    size_t e = rest.find_last_not_of(" \t\r");
    // Blanks inside the text are kept, so a file name or callback text may hold spaces.
    return b == std::string::npos ? std::string() : rest.substr(b, e - b + 1);
}

std::optional<ScriptError> parseLine(const std::string& raw, int line,
                                     std::vector<ScriptCommand>& out) {
    // The cut applies to every command, so a shot's file name or a callback's text cannot contain
    // "#". Without one, find returns npos and the whole line is kept.
    std::string text = raw.substr(0, raw.find('#'));
    std::istringstream words(text);
    std::string name;
    if (!(words >> name)) return std::nullopt;  // blank or comment

    // The kind given here is a placeholder that each branch below replaces. The line number
    // travels with the command so that a failure during play can still name it.
    ScriptCommand command{Kind::Quit, line, {}, {}, {}, false};
    if (name == "native") {
        command.kind = Kind::Native;
        if (!(words >> command.text)) return ScriptError{line, "native needs a callback name"};
        if (!isKnownNativeCallback(command.text)) {
            return ScriptError{line, "unknown native callback \"" + command.text + "\""};
        }
        command.argument = restOfLine(words);
        command.hasArgument = !command.argument.empty();
        out.push_back(command);
        return std::nullopt;
    }
    if (name == "shot") {
        command.kind = Kind::Shot;
        command.text = restOfLine(words);
        if (command.text.empty()) return ScriptError{line, "shot needs a file name"};
        if (!staysInShotFolder(command.text)) {
            return ScriptError{line, "shot " + command.text +
                                         ": the file must lie inside the --shots folder "
                                         "(a relative path without \"..\")"};
        }
        out.push_back(command);
        return std::nullopt;
    }
    const NumericCommand* shape = nullptr;
    for (const NumericCommand& c : kNumericCommands) {
        if (name == c.name) shape = &c;
    }
    if (!shape) return ScriptError{line, "unknown command \"" + name + "\""};
    command.kind = shape->kind;
    std::string word;
    while (words >> word) {
        if (command.kind == Kind::Key && word == "back") {
            // `key back` and `key 6` give the same command.
            command.numbers.push_back(6);
            continue;
        }
        std::optional<double> v = number(word);
        if (!v) return ScriptError{line, "not a number: \"" + word + "\""};
        // Points become floats and key codes ints: larger values have no
        // meaning and could not be converted.
        if (std::fabs(*v) > std::numeric_limits<float>::max()) {
            return ScriptError{line, "number out of range: \"" + word + "\""};
        }
        command.numbers.push_back(*v);
    }
    if (static_cast<int>(command.numbers.size()) != shape->numbers) {
        return ScriptError{line, name + " takes " + std::to_string(shape->numbers) +
                                     (shape->numbers == 1 ? " value" : " values")};
    }
    // Both timed commands have their seconds last. Reading back() relies on the count check above,
    // which ensures that the list is not empty.
    bool takesSeconds = command.kind == Kind::Wait || command.kind == Kind::Drag;
    if (takesSeconds && command.numbers.back() < 0) {
        return ScriptError{line, "seconds must not be negative"};
    }
    if (takesSeconds && command.numbers.back() > kMaxScriptSeconds) {
        return ScriptError{line, "seconds must be at most " +
                                     std::to_string(static_cast<int>(kMaxScriptSeconds)) +
                                     " (one simulated day)"};
    }
    // The range test makes the runner's conversion to int well defined; the floor test refuses
    // fractions such as 4.5.
    if (command.kind == Kind::Key && (command.numbers[0] != std::floor(command.numbers[0]) ||
                                      command.numbers[0] < std::numeric_limits<int>::min() ||
                                      command.numbers[0] > std::numeric_limits<int>::max())) {
        return ScriptError{line, "key takes \"back\" or a whole key code"};
    }
    out.push_back(command);
    return std::nullopt;
}

}  // namespace

bool isKnownNativeCallback(const std::string& name) {
    for (const char* known : kNativeCallbacks) {
        if (name == known) return true;
    }
    return false;
}

ParsedScript parseScript(std::istream& in) {
    ParsedScript parsed;
    std::string raw;
    // Blank and comment lines are counted too, so the reported numbers match the script as an
    // editor shows it.
    for (int line = 1; std::getline(in, raw); ++line) {
        // Editors may start a UTF-8 file with a byte-order mark.
        if (line == 1 && raw.rfind(kByteOrderMark, 0) == 0) raw.erase(0, kByteOrderMark.size());
        parsed.error = parseLine(raw, line, parsed.commands);
        if (parsed.error) break;
    }
    return parsed;
}
