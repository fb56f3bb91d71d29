// asset_gen: draws the game's pictures from assets/pictures.tsv and writes the
// hair salon's layout file.
//
//   asset_gen --pictures LIST --out DIR [--stamp FILE] [--sheet FILE] [--only NAME]
//   asset_gen --pictures LIST --preview SCENE --sheet FILE
// with [--languages FILE]: the titles and language names (by default the
// languages.tsv beside LIST).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "asset_gen/generator.h"
#include "asset_gen/hair_roots.h"
#include "asset_gen/language_list.h"
#include "asset_gen/preview.h"
#include "asset_gen/text.h"

namespace {

std::string readFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    *ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Identifies this build of the generator and the fonts it draws with, so a
// changed generator or font redraws.
std::string generatorId() {
    bool ok = false;
    std::string self = readFile("/proc/self/exe", &ok);
    if (!ok) return "unknown";
    return asset_gen::digest(self + asset_gen::fontFingerprint());
}

bool writeIfChanged(const std::string& path, const std::string& content) {
    bool ok = false;
    if (readFile(path, &ok) == content && ok) return true;
    std::ofstream out(path + ".part", std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return out && std::rename((path + ".part").c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string list, out, stamp, sheet, only, preview, languagesFile;
    const std::pair<std::string, std::string*> options[] = {
        {"--pictures", &list},
        {"--out", &out},
        {"--stamp", &stamp},
        {"--sheet", &sheet},
        {"--only", &only},
        {"--preview", &preview},
        {"--languages", &languagesFile},
    };
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        auto option = std::find_if(std::begin(options), std::end(options),
                                   [&key](const auto& o) { return o.first == key; });
        if (option == std::end(options)) {
            std::fprintf(stderr, "asset_gen: unknown option %s\n", key.c_str());
            return 2;
        }
        *option->second = argv[i + 1];
    }
    if (list.empty() || (out.empty() && sheet.empty() && preview.empty())) {
        std::fprintf(stderr,
                     "usage: asset_gen --pictures LIST --out DIR [--stamp FILE] [--sheet FILE]\n");
        return 2;
    }
    bool ok = false;
    std::string text = readFile(list, &ok);
    if (!ok) {
        std::fprintf(stderr, "asset_gen: cannot read %s\n", list.c_str());
        return 1;
    }
    asset_gen::ParseResult parsed = asset_gen::parsePictureList(text);
    for (const std::string& e : parsed.errors)
        std::fprintf(stderr, "asset_gen: %s: %s\n", list.c_str(), e.c_str());
    if (!parsed.errors.empty()) return 1;
    if (languagesFile.empty()) {
        size_t slash = list.rfind('/');
        languagesFile = (slash == std::string::npos ? std::string() : list.substr(0, slash + 1)) +
                        "languages.tsv";
    }
    std::string languageText = readFile(languagesFile, &ok);
    if (!ok) {
        std::fprintf(stderr, "asset_gen: cannot read %s\n", languagesFile.c_str());
        return 1;
    }
    asset_gen::LanguageList languages = asset_gen::parseLanguageList(languageText);
    std::vector<std::string> languageErrors = languages.errors;
    for (const std::string& e : asset_gen::applyLanguageTexts(parsed.rows, languages))
        languageErrors.push_back(e);
    for (const std::string& e : languageErrors)
        std::fprintf(stderr, "asset_gen: %s: %s\n", languagesFile.c_str(), e.c_str());
    if (!languageErrors.empty()) return 1;
    std::vector<asset_gen::PictureRow> rows = parsed.rows;
    if (!only.empty()) {
        std::vector<asset_gen::PictureRow> picked;
        for (const auto& r : rows)
            if (r.name.find(only) != std::string::npos) picked.push_back(r);
        rows = picked;
    }
    if (!preview.empty()) {
        // --preview SCENE --sheet FILE: a rough first frame of a scene.
        if (!asset_gen::writeScenePreview(parsed.rows, preview,
                                          sheet.empty() ? preview + ".png" : sheet)) {
            std::fprintf(stderr, "asset_gen: no preview of '%s'\n", preview.c_str());
            return 1;
        }
        return 0;
    }
    if (!sheet.empty()) {
        if (!asset_gen::writeContactSheet(rows, sheet)) {
            std::fprintf(stderr, "asset_gen: cannot write %s\n", sheet.c_str());
            return 1;
        }
        if (out.empty()) return 0;
    }
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    asset_gen::GenerateReport report = asset_gen::generatePictures(
        rows, out, out + "/.stamps/pictures.cache", generatorId(), threads);
    for (const std::string& e : report.errors) std::fprintf(stderr, "asset_gen: %s\n", e.c_str());
    std::string error;
    std::string config = asset_gen::hairSalonConfigPlist(parsed.rows, &error);
    if (config.empty()) {
        std::fprintf(stderr, "asset_gen: %s\n", error.c_str());
        return 1;
    }
    if (!writeIfChanged(out + "/HairSalonConfig.plist", config)) {
        std::fprintf(stderr, "asset_gen: cannot write HairSalonConfig.plist\n");
        return 1;
    }
    std::printf("asset_gen: %d pictures drawn, %d unchanged\n", report.drawn, report.kept);
    if (!report.errors.empty()) return 1;
    if (!stamp.empty()) {
        std::ofstream s(stamp, std::ios::trunc);
        s << "pictures\n";
    }
    return 0;
}
