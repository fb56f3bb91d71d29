#include "engine/storage/xml_diagnostics.h"

#include <string>

#include "engine/platform/log.h"

namespace engine {

namespace {

void toEngineLog(void* /*context*/, xmlErrorPtr error) {
    if (!error || error->domain == XML_FROM_PARSER) return;
    std::string text = error->message ? error->message : "unknown error";
    // libxml2's messages end in a newline and may hold more; the log takes one
    // line per event.
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    engineLog("xml: " + text);
}

}  // namespace

XmlDiagnosticsToLog::XmlDiagnosticsToLog()
    : previous_(xmlStructuredError), previousContext_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(nullptr, toEngineLog);
}

XmlDiagnosticsToLog::~XmlDiagnosticsToLog() {
    xmlSetStructuredErrorFunc(previousContext_, previous_);
}

}  // namespace engine
