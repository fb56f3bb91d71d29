/*
 * Plays parsed commands in order by handing each one to the engine's frame driver, a native
 * callback or the shot writer. It relies on the parser for the count and range of the numbers and
 * checks neither again. Only a shot can fail here; its message is returned with the line of its
 * command.
 */
#include "hosts/headless/script_runner.h"

#include <functional>
#include <map>

#include "engine/host/frame_driver.h"
#include "hosts/headless/shot.h"
#include "jni/native_callbacks.h"

namespace {

using engine::Vec2;
using Kind = ScriptCommand::Kind;

// `first` is the index of the x value; the y value follows it.
Vec2 point(const ScriptCommand& c, size_t first) {
    return {static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1])};
}

void callNative(const ScriptCommand& c) {
    // Built once, on the first call. Only ScaleMyView receives the script's text, which is an
    // empty string when none was given; the others ignore it.
    static const std::map<std::string, std::function<void(const std::string&)>> callbacks{
        {"ScaleMyView", [](const std::string& text) { nativeScaleMyView(text.c_str()); }},
        {"isAdColonyAdAvailable", [](const std::string&) { nativeIsAdColonyAdAvailable(); }},
        {"AdColonyVideoShown", [](const std::string&) { nativeAdColonyVideoShown(); }},
        {"CamaraCallback", [](const std::string&) { nativeCamaraCallback(); }},
        {"saveShareCallback", [](const std::string&) { nativeSaveShareCallback(); }},
    };
    auto it = callbacks.find(c.text);
    if (it != callbacks.end()) it->second(c.argument);
}

}  // namespace

std::optional<ScriptError> runScript(const std::vector<ScriptCommand>& commands) {
    // The count of skipped shots is dropped with this local object.
    ShotFolder nowhere;
    return runScript(commands, nowhere);
}

std::optional<ScriptError> runScript(const std::vector<ScriptCommand>& commands,
                                     ShotFolder& shots) {
    for (const ScriptCommand& c : commands) {
        switch (c.kind) {
            case Kind::Wait:
                engine::advanceSeconds(c.numbers[0]);
                break;
            case Kind::Tap:
                engine::tapAt(point(c, 0));
                break;
            case Kind::Down:
                engine::touchDown(point(c, 0));
                break;
            case Kind::Move:
                engine::touchMove(point(c, 0));
                break;
            case Kind::Up:
                engine::touchUp(point(c, 0));
                break;
            case Kind::Drag:
                // `drag 10 20 110 20 0.5` goes from (10, 20) to (110, 20) with 0.5 as the seconds.
                engine::dragAlong(point(c, 0), point(c, 2), c.numbers[4]);
                break;
            case Kind::Key:
                engine::pressKey(static_cast<int>(c.numbers[0]));
                break;
            case Kind::Background:
                engine::enterBackground();
                break;
            case Kind::Foreground:
                engine::enterForeground();
                break;
            case Kind::Native:
                callNative(c);
                break;
            case Kind::Shot: {
                // A skipped shot is not an error: the replay goes on, and the caller can read the
                // count afterwards.
                if (!shots.folder) {
                    ++shots.skipped;
                    break;
                }
                std::string error;
                if (!takeShot((*shots.folder / c.text).string(), error))
                    return ScriptError{c.line, error};
                break;
            }
            case Kind::Quit:
                // Ends the replay with the same result as reaching the last command. Lines after
                // `quit` are not played, but the parser has already checked them.
                return std::nullopt;
        }
    }
    return std::nullopt;
}
