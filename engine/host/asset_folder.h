#pragma once

#include <span>
#include <string>

namespace engine {

// Why `dir` cannot be a host's asset folder: it is not there, it is not a
// folder, or it holds none of `expected` (files every asset folder of the
// application has); "" when it can. A folder that holds some of them is
// accepted: a picture missing from it is reported when it is wanted.
std::string assetFolderProblem(const std::string& dir, std::span<const char* const> expected);

}  // namespace engine
