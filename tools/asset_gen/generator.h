#pragma once

#include <string>
#include <vector>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"

namespace asset_gen {

// A short fingerprint of a text, to see whether it changed since the last run.
std::string digest(const std::string& text);

// Draws one picture of the list into a canvas of its size. False (and
// nothing drawn) for an unknown kind.
bool drawPicture(const PictureRow& row, Canvas& canvas);

struct GenerateReport {
    int drawn = 0;
    int kept = 0;  // unchanged since the last run, not redrawn
    std::vector<std::string> errors;
};

// Writes every picture into outDir, in parallel. A picture is redrawn only
// when its row or the generator (`generatorId`) changed since the run that
// wrote the cache file, or when the file is gone.
GenerateReport generatePictures(const std::vector<PictureRow>& rows, const std::string& outDir,
                                const std::string& cacheFile, const std::string& generatorId,
                                int threads);

// All pictures side by side on one sheet, to look at them.
bool writeContactSheet(const std::vector<PictureRow>& rows, const std::string& path);

}  // namespace asset_gen
