/*
 * Text written to the stream goes through the nested buffer to takeChar, which gathers it in
 * partial_ until a newline and hands the whole line to takeLine. takeLine prints the first line of
 * a run and only counts those that follow. endRun prints that count before a different line or at
 * finish.
 */
#include "hosts/desktop/collapsing_console.h"

#include <cctype>

namespace {

// The line without a leading "SECONDS " stamp (digits and one point).
std::string withoutTimeStamp(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && (std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == '.'))
        ++i;
    // "12.345 tick" is compared as "tick", while "42" or "42x" stays whole for want of a space
    // after the digits.
    if (i == 0 || i >= line.size() || line[i] != ' ') return line;
    return line.substr(i + 1);
}

}  // namespace

CollapsingConsole::CollapsingConsole(std::ostream& terminal)
    : std::ostream(nullptr), buffer_(*this), out_(terminal) {
    // The base is constructed before buffer_, so it starts without a buffer; attaching one here
    // also clears the bad state that left.
    rdbuf(&buffer_);
}

CollapsingConsole::~CollapsingConsole() {
    finish();
}

void CollapsingConsole::finish() {
    if (!partial_.empty()) {
        std::string line;
        line.swap(partial_);
        takeLine(line);
    }
    endRun();
    // Otherwise the same line written after finish would be counted instead of printed.
    inRun_ = false;
    out_.flush();
}

CollapsingConsole::LineBuffer::int_type CollapsingConsole::LineBuffer::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        owner_.takeChar(traits_type::to_char_type(c));
    // Returns something other than eof even for an eof argument, since eof would report failure.
    return traits_type::not_eof(c);
}

std::streamsize CollapsingConsole::LineBuffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) owner_.takeChar(s[i]);
    return n;
}

void CollapsingConsole::takeChar(char c) {
    if (c != '\n') {
        partial_ += c;
        return;
    }
    std::string line;
    line.swap(partial_);
    takeLine(line);
}

void CollapsingConsole::takeLine(const std::string& line) {
    std::string key = withoutTimeStamp(line);
    if (inRun_ && key == runKey_) {
        ++repeats_;
        return;
    }
    endRun();
    runKey_ = std::move(key);
    inRun_ = true;
    // Flushed line by line: the console shows events as they happen.
    out_ << line << std::endl;
}

void CollapsingConsole::endRun() {
    if (repeats_ == 1)
        out_ << "(repeated once)" << std::endl;
    else if (repeats_ > 1)
        out_ << "(repeated " << repeats_ << " times)" << std::endl;
    repeats_ = 0;
}
