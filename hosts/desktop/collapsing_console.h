#pragma once

#include <ostream>
#include <streambuf>
#include <string>

// The desktop console: an output stream that passes whole lines on to
// `terminal`, except that a run of identical consecutive lines is printed once,
// followed by "(repeated once)" or "(repeated N times)" (N = the lines left
// out) when a different line ends the run or the console is finished. A
// leading time stamp ("12.345 ") is not part of the comparison, so an event
// logged every frame forms one run. A game that logs the same line each frame would
// otherwise flood the terminal; the event log itself keeps every line.
class CollapsingConsole : public std::ostream {
public:
    explicit CollapsingConsole(std::ostream& terminal);
    ~CollapsingConsole() override;
    CollapsingConsole(const CollapsingConsole&) = delete;
    CollapsingConsole& operator=(const CollapsingConsole&) = delete;

    // Ends the current run (prints its "repeated" line) and any unfinished
    // line. Called by the destructor too.
    void finish();

private:
    class LineBuffer : public std::streambuf {
    public:
        explicit LineBuffer(CollapsingConsole& owner) : owner_(owner) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;

    private:
        CollapsingConsole& owner_;
    };

    void takeChar(char c);
    void takeLine(const std::string& line);
    void endRun();

    LineBuffer buffer_;
    std::ostream& out_;
    std::string partial_;
    std::string runKey_;
    bool inRun_ = false;
    long repeats_ = 0;
};
