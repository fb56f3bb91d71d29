#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

// One command of a headless script (see README.md for the language).
struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Down,
        Move,
        Up,
        Drag,
        Key,
        Background,
        Foreground,
        Native,
        Shot,
        Quit
    };
    Kind kind;
    int line = 0;
    std::vector<double> numbers;  // points, seconds, key code
    std::string text;             // native callback name, shot file
    std::string argument;         // native callback text
    bool hasArgument = false;
};

// The longest `wait` or `drag` a script may ask for: one simulated day. More
// has no use in a replay and would not end in reasonable time.
inline constexpr double kMaxScriptSeconds = 24 * 60 * 60;

struct ScriptError {
    int line;
    std::string message;
};

// Parses a whole script; the first error stops parsing.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;
};
ParsedScript parseScript(std::istream& in);

// The native callbacks a script may call by name.
bool isKnownNativeCallback(const std::string& name);
