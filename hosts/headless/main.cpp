// game-headless: boots the game as a device would and replays a script of
// touches, keys, life-cycle changes and Java callbacks in simulated time,
// writing the event log. The contract is documented in README.md.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/asset_folder.h"
#include "engine/host/host_services.h"
#include "engine/host/seed_text.h"
#include "engine/platform/event_log.h"
#include "hosts/first_pictures.h"
#include "hosts/headless/script.h"
#include "hosts/headless/script_runner.h"

namespace {

// These values are repeated in the text printed by usage(), so a change here needs the same change
// there.
constexpr int kExitScriptError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitLaunchFailed = 3;
constexpr int kExitLogWriteFailed = 4;

// The initial values are the defaults that stay when an option is not given. An empty `data` asks
// for a temporary folder, an empty `logFile` for stdout, and an empty `shots` for no saved
// pictures.
struct Options {
    std::string assets = GAME_ASSET_DIR;
    std::string data;
    std::string language = "en";
    uint64_t seed = 1;
    std::string logFile;
    std::string shots;
    std::vector<std::string> missing;
    std::string script;
    bool help = false;
};

// The caller picks the stream: stderr after a bad command line, stdout when the help was asked
// for.
void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: game-headless [options] SCRIPT      (SCRIPT - reads stdin)\n"
                 "  --assets DIR            asset folder (default: the build's generated assets)\n"
                 "  --data DIR              writable folder, kept (default: a temporary one)\n"
                 "  --lang CODE             the device's two-letter language code (default: en)\n"
                 "  --seed N                seeds both random sources (default: 1)\n"
                 "  --log FILE              where the event log goes (default: stdout)\n"
                 "  --shots DIR             folder the script's shot pictures are saved in,\n"
                 "                          created when absent (default: none, shots not saved)\n"
                 "  --missing CLASS.METHOD  that Java method's lookup fails; repeatable\n"
                 "  --help                  prints this and exits\n"
                 "exit codes: 0 the script ran to its end or to quit, 1 script error (stderr\n"
                 "            names the line), 2 usage error, 3 the game did not launch,\n"
                 "            4 the event log could not be written (it is incomplete)\n");
}

// Reads the arguments from left to right and stops at the first bad one. `--help` returns true at
// once, so nothing after it is examined and no script is required; main must therefore test `help`
// before it uses `script`.
bool parseOptions(int argc, char** argv, Options& options) {
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and advances `i`, so the loop does not
        // read it again as an option. It fails when the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string seedText, missing;
        bool ok = true;
        const char* why = nullptr;
        if (arg == "--help") {
            options.help = true;
            return true;
        }
        if (arg == "--assets")
            ok = value(options.assets);
        else if (arg == "--data")
            ok = value(options.data);
        else if (arg == "--lang")
            ok = value(options.language);
        else if (arg == "--log")
            ok = value(options.logFile);
        else if (arg == "--shots")
            ok = value(options.shots) && !options.shots.empty();
        else if (arg == "--seed") {
            ok = value(seedText);
            // The refused text joins the option in the message, as in "--seed abc", followed by
            // the rule that the seed broke.
            if (ok && !engine::parseSeed(seedText, options.seed)) {
                arg += " " + seedText;
                why = engine::kSeedRule;
                ok = false;
            }
        } else if (arg == "--missing") {
            ok = value(missing);
            options.missing.push_back(missing);
        } else if (arg == "-" || arg.rfind("--", 0) != 0) {
            // Only one script is accepted; a second name is reported as a bad argument. A lone "-"
            // lands here too, and main reads it as stdin.
            ok = !haveScript;
            options.script = arg;
            haveScript = true;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "game-headless: bad argument \"%s\"%s%s (see game-headless --help)\n",
                         arg.c_str(), why ? ": " : "", why ? why : "");
            return false;
        }
    }
    if (!haveScript) std::fprintf(stderr, "game-headless: no script given\n");
    return haveScript;
}

// A folder the host writes into, created when absent.
bool createFolder(const std::string& dir) {
    // Success is judged by the error code and not by the call's return value, which is also false
    // when the folder already exists.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "game-headless: cannot create %s\n", dir.c_str());
    return !ec;
}

// The writable folder: the given one (created when absent), or a fresh
// temporary one that is removed at exit.
bool prepareDataDir(std::string& dir, bool& temporary) {
    // `temporary` stays false on this path, which keeps main from deleting a folder the user
    // named.
    if (!dir.empty()) return createFolder(dir);
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "game-data-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy of
    // the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        std::fprintf(stderr, "game-headless: cannot make a temporary data folder\n");
        return false;
    }
    dir = buffer.data();
    temporary = true;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe makes a write fail, reported below, instead of ending the
    // program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage(stderr);
        return kExitUsage;
    }
    if (options.help) {
        usage(stdout);
        return 0;
    }

    // The whole script is parsed before a folder is created, a log is opened or the engine is
    // started. A script error therefore leaves an existing log file untouched.
    ParsedScript script;
    if (options.script == "-") {
        script = parseScript(std::cin);
    } else {
        // A folder opens as a stream on Linux but reads as empty.
        std::error_code ec;
        std::ifstream in;
        if (!std::filesystem::is_directory(options.script, ec)) in.open(options.script);
        if (!in.is_open() || !in) {
            std::fprintf(stderr, "game-headless: cannot read %s\n", options.script.c_str());
            return kExitUsage;
        }
        script = parseScript(in);
        // A read error ends the line loop just as the end of the file does. Without this test a
        // script cut short would be played as if it were complete.
        if (in.bad()) {
            std::fprintf(stderr, "game-headless: cannot read %s\n", options.script.c_str());
            return kExitUsage;
        }
    }
    // The message has the form name:line: text; for a script from stdin the name is "-".
    if (script.error) {
        std::fprintf(stderr, "%s:%d: %s\n", options.script.c_str(), script.error->line,
                     script.error->message.c_str());
        return kExitScriptError;
    }

    const std::string assetProblem =
        engine::assetFolderProblem(options.assets, kFirstScenePictures);
    if (!assetProblem.empty()) {
        std::fprintf(stderr, "game-headless: %s\n", assetProblem.c_str());
        return kExitUsage;
    }

    // `folder` stays unset without --shots, and the runner then counts the shots instead of saving
    // them.
    ShotFolder shots;
    if (!options.shots.empty()) {
        if (!createFolder(options.shots)) return kExitUsage;
        shots.folder = options.shots;
    }

    bool temporaryData = false;
    if (!prepareDataDir(options.data, temporaryData)) return kExitUsage;
    // Declared at this level because the engine's configuration holds a pointer to it: the stream
    // has to outlive the run, up to stopApplication below.
    std::ofstream logFile;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "game-headless: cannot write %s\n", options.logFile.c_str());
            return kExitUsage;
        }
    }

    engine::HostConfig config;
    config.assetDirs = {options.assets};
    config.dataDir = options.data;
    config.languageCode = options.language;
    config.seed = options.seed;
    config.missingJavaMethods = options.missing;
    config.logStream = options.logFile.empty() ? &std::cout : &logFile;
    config.retainLogLines = false;

    // From here on a failure sets `status` instead of returning, so the log check, the engine's
    // stop and the removal of the temporary folder happen on every path.
    int status = 0;
    if (!engine::startApplication(engine::makeHostServices(config), game_app_init)) {
        status = kExitLaunchFailed;
    } else if (auto error = runScript(script.commands, shots)) {
        std::fprintf(stderr, "%s:%d: %s\n", options.script.c_str(), error->line,
                     error->message.c_str());
        status = kExitScriptError;
    }
    // Skipped shots are only a notice on stderr and leave the exit code as it is.
    if (shots.skipped > 0)
        std::fprintf(stderr, "game-headless: %d shot%s not saved (--shots DIR saves them)\n",
                     shots.skipped, shots.skipped == 1 ? "" : "s");
    // An earlier failure keeps its own code: a script error together with a failed log still exits
    // with 1, though both messages are printed.
    if (engine::eventLog().streamFailed()) {
        std::fprintf(stderr, "game-headless: cannot write %s; the event log is incomplete\n",
                     options.logFile.empty() ? "to stdout" : options.logFile.c_str());
        if (status == 0) status = kExitLogWriteFailed;
    }

    // The engine stops before its writable folder is removed, so it does not run on a folder that
    // is gone.
    engine::stopApplication();
    if (temporaryData) {
        std::error_code ec;
        // The error code form does not throw, so a folder that cannot be removed does not change
        // the exit status.
        std::filesystem::remove_all(options.data, ec);
    }
    return status;
}
