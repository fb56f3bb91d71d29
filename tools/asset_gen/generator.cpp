/*
 * Turns the rows of a picture list into PNG files and remembers a digest per picture, so that
 * unchanged ones are skipped on the next run. generatePictures reads the old cache, lets worker
 * threads take rows from a shared counter, and writes a new cache once they have joined. Both it
 * and writeContactSheet draw through drawPicture, which looks up the drawing function by the row's
 * kind.
 */
#include "asset_gen/generator.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "asset_gen/kinds.h"
#include "asset_gen/shapes.h"
#include "asset_gen/text.h"

namespace asset_gen {

// Mixes in one byte at a time, multiplying modulo 2^64, so byte order matters. The hex text has no
// leading zeros and its length varies. Changing a constant changes the keys and makes the pictures
// redraw.
std::string digest(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    std::ostringstream out;
    out << std::hex << h;
    return out.str();
}

namespace {

std::map<std::string, std::string> readCache(const std::string& path) {
    std::map<std::string, std::string> cache;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The key is hex and holds no tab, so splitting at the last one keeps a name with tabs
        // whole. A missing file simply yields an empty cache.
        size_t tab = line.rfind('\t');
        if (tab != std::string::npos) cache[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return cache;
}

}  // namespace

bool drawPicture(const PictureRow& row, Canvas& canvas) {
    DrawFn draw = findKind(row.kind);
    if (!draw) return false;
    draw(canvas, row);
    return true;
}

GenerateReport generatePictures(const std::vector<PictureRow>& rows, const std::string& outDir,
                                const std::string& cacheFile, const std::string& generatorId,
                                int threads) {
    namespace fs = std::filesystem;
    GenerateReport report;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::map<std::string, std::string> cache = readCache(cacheFile);
    // Starts empty, so names no longer in the list and pictures that failed drop out of the cache;
    // a failed one is tried again next run.
    std::map<std::string, std::string> next;
    std::mutex lock;
    std::atomic<size_t> cursor{0};
    std::atomic<int> drawn{0}, kept{0};
    auto work = [&] {
        // The atomic counter hands an index to one worker alone. The old cache is not changed
        // while they run, so it is read without the lock; next and report.errors need it.
        for (size_t i = cursor++; i < rows.size(); i = cursor++) {
            const PictureRow& row = rows[i];
            std::string key = digest(row.line + "\n" + row.text + "\n" + generatorId);
            std::string path = outDir + "/" + row.name;
            auto old = cache.find(row.name);
            if (old != cache.end() && old->second == key && fs::exists(path)) {
                ++kept;
                std::lock_guard<std::mutex> guard(lock);
                next[row.name] = key;
                continue;
            }
            Canvas canvas(row.width, row.height);
            std::string error;
            if (!drawPicture(row, canvas)) {
                error = row.name + ": unknown picture kind '" + row.kind + "'";
            } else if (!canvas.problems().empty()) {
                error = row.name + ": " + canvas.problems().front();
            } else if (canvas.isEmpty() && row.kind != "dummy") {
                error = row.name + ": draws nothing; check its parameters (line " +
                        std::to_string(row.lineNumber) + ")";
            } else {
                // Written under a temporary name and then renamed, so an interrupted write does
                // not leave half a picture that the next run would take as finished.
                std::string temp = path + ".part";
                if (!canvas.savePng(temp)) {
                    error = row.name + ": cannot write " + temp;
                } else {
                    std::error_code renameError;
                    fs::rename(temp, path, renameError);
                    if (renameError) error = row.name + ": cannot move into place";
                }
            }
            std::lock_guard<std::mutex> guard(lock);
            if (error.empty()) {
                ++drawn;
                next[row.name] = key;
            } else {
                report.errors.push_back(error);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    report.drawn = drawn;
    report.kept = kept;
    fs::create_directories(fs::path(cacheFile).parent_path(), ec);
    std::ofstream out(cacheFile, std::ios::trunc);
    for (const auto& [name, key] : next) out << name << '\t' << key << '\n';
    return report;
}

bool writeContactSheet(const std::vector<PictureRow>& rows, const std::string& path) {
    const int cell = 128, label = 14, columns = 16;
    int count = static_cast<int>(rows.size());
    // Rounds up: 17 pictures give (17 + 15) / 16 = 2 lines.
    int lines = (count + columns - 1) / columns;
    Canvas sheet(columns * cell, lines * (cell + label));
    sheet.fill(everywhere(static_cast<float>(sheet.width()), static_cast<float>(sheet.height())),
               [](Vec p) {
                   bool dark = (static_cast<int>(p.x / 8) + static_cast<int>(p.y / 8)) % 2 == 0;
                   return dark ? rgb(200, 200, 205) : rgb(235, 235, 240);
               });
    for (int i = 0; i < count; ++i) {
        const PictureRow& row = rows[static_cast<size_t>(i)];
        Canvas picture(row.width, row.height);
        drawPicture(row, picture);
        // The smaller ratio keeps the proportions inside 124 by 124: a 256 x 512 picture becomes
        // 62 x 124 and starts 33 pixels into its cell. Smaller pictures are enlarged.
        float scale = std::min(static_cast<float>(cell - 4) / static_cast<float>(row.width),
                               static_cast<float>(cell - 4) / static_cast<float>(row.height));
        int w = std::max(1, static_cast<int>(static_cast<float>(row.width) * scale));
        int h = std::max(1, static_cast<int>(static_cast<float>(row.height) * scale));
        int x = (i % columns) * cell + (cell - w) / 2;
        int y = (i / columns) * (cell + label) + (cell - h) / 2;
        sheet.blitScaled(picture, x, y, w, h);
        sheet.setPixelSpace();
        // The blit counts rows from the top but text counts y from the bottom, hence the flip: on
        // a sheet of one line, 142 high, the caption centre is at 142 - 135 = 7.
        float cy = static_cast<float>(sheet.height() -
                                      ((i / columns) * (cell + label) + cell + label / 2));
        TextStyle caption;
        caption.size = 10;
        caption.color = rgb(30, 30, 40);
        drawText(sheet, row.name, {static_cast<float>((i % columns) * cell + cell / 2), cy},
                 {cell - 4.0f, label - 2.0f}, caption);
    }
    return sheet.savePng(path);
}

}  // namespace asset_gen
