#pragma once

#include <string>

// The one way tests make a scratch folder: a new empty folder
// "PREFIX-XXXXXX" under the system's temporary folder, unique per call (so
// tests running side by side never share one). "" when it cannot be made.
// The caller removes it.
std::string makeTemporaryFolder(const std::string& prefix);
