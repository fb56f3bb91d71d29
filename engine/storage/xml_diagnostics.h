#pragma once

#include <libxml/xmlerror.h>

namespace engine {

// While alive, libxml2's diagnostics go to the engine log ("xml: MESSAGE"),
// one line each, instead of libxml2's default of printing them on stderr.
// Errors of the parser itself are left out: the parses ask for none, and the
// callers log a malformed file in their own words. The handler in place before
// is restored at the end.
class XmlDiagnosticsToLog {
public:
    XmlDiagnosticsToLog();
    ~XmlDiagnosticsToLog();
    XmlDiagnosticsToLog(const XmlDiagnosticsToLog&) = delete;
    XmlDiagnosticsToLog& operator=(const XmlDiagnosticsToLog&) = delete;

private:
    xmlStructuredErrorFunc previous_;
    void* previousContext_;
};

}  // namespace engine
