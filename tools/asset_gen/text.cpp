#include "asset_gen/text.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

// Pango sorts the fonts for a fallback on a thread of its own, which may still
// be at work when the process ends; the leak checker of the sanitizer build
// would count what fontconfig allocated for it. Not ours to free, so it is
// left out of the check (the runtime reads this hook; other builds ignore it).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace asset_gen {

namespace {

// Only the font folders of the Debian packages in tools/deps.sh are read,
// never the machine's own font configuration, so another machine with the
// same packages picks the same fonts and draws the same bytes.
const char* const kFontDirs[] = {
    "/usr/share/fonts/truetype/comfortaa",
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
};

// A rounded face for Latin, Cyrillic and Greek first, then one Noto family
// per other script; Pango takes, for each run of text, the first that has it.
const char* const kFamilies =
    "Comfortaa,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,"
    "Noto Sans Bengali,Noto Sans Gurmukhi,Noto Sans Tamil,Noto Sans Telugu,"
    "Noto Sans Kannada,Noto Sans Thai,Noto Sans Georgian";

// Han characters are drawn differently in Chinese, Japanese and Korean;
// Urdu is written in Nastaliq.
std::string familiesFor(const std::string& lang) {
    std::string cjk = lang == "ja"   ? "Noto Sans CJK JP,Noto Sans CJK SC"
                      : lang == "ko" ? "Noto Sans CJK KR,Noto Sans CJK SC"
                                     : "Noto Sans CJK SC,Noto Sans CJK JP";
    std::string families = kFamilies;
    if (lang == "ur") families = "Noto Nastaliq Urdu," + families;
    return families + "," + cjk;
}

// The one font map of the process, behind a lock: Pango's objects are not
// shared between threads, and the pictures are drawn on several.
struct FontStack {
    std::mutex lock;
    PangoFontMap* map = nullptr;
    std::string error;

    FontStack() {
        // A configuration of its own: these folders and the caches that
        // Debian's fc-cache keeps for them, nothing of the machine's rules.
        std::string xml = "<fontconfig>";
        for (const char* dir : kFontDirs) xml += std::string("<dir>") + dir + "</dir>";
        xml +=
            "<cachedir>/var/cache/fontconfig</cachedir>"
            "<cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>";
        FcConfig* config = FcConfigCreate();
        bool loaded = FcConfigParseAndLoadFromMemory(
                          config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) &&
                      FcConfigBuildFonts(config);
        FcFontSet* fonts = loaded ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
        if (!fonts || fonts->nfont == 0) {
            error =
                "no fonts in /usr/share/fonts/{truetype/comfortaa,truetype/noto,opentype/noto}"
                " (install the font packages of tools/deps.sh)";
            FcConfigDestroy(config);
            return;
        }
        // Cairo asks fontconfig's current configuration too: make it this one,
        // so the machine's is never read.
        FcConfigSetCurrent(config);
        map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        FcConfigDestroy(config);  // the font map keeps its own reference
    }
    ~FontStack() {
        if (map) g_object_unref(map);
    }
};

FontStack& fontStack() {
    static FontStack stack;
    return stack;
}

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, Unref>;
using ContextPtr = std::unique_ptr<PangoContext, Unref>;

int countUnknownGlyphs(PangoLayout* layout) {
    int unknown = 0;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i)
            if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) ++unknown;
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    return unknown;
}

// Lines after the first must start after a space: a word is never cut.
bool breaksAtSpaces(PangoLayout* layout, const std::string& text) {
    int lines = pango_layout_get_line_count(layout);
    for (int i = 1; i < lines; ++i) {
        int start = pango_layout_get_line_readonly(layout, i)->start_index;
        if (start <= 0 || text[static_cast<size_t>(start) - 1] != ' ') return false;
    }
    return true;
}

struct Ink {
    float x, y, w, h;
};

Ink inkOf(PangoLayout* layout) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    auto f = [](int v) { return static_cast<float>(v) / PANGO_SCALE; };
    return {f(ink.x), f(ink.y), f(ink.width), f(ink.height)};
}

void setSize(PangoLayout* layout, const std::string& families, float size) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, std::round(size * PANGO_SCALE));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// Chooses the largest size (and line breaks) at which the text fits; when
// none does, leaves it at the smallest size.
TextResult fit(PangoLayout* layout, const std::string& text, Vec box, const TextStyle& style) {
    const std::string families = familiesFor(style.lang);
    const float room = 2 * std::max(0.0f, style.outlineWidth);
    const float smallest = 5;
    const int maxLines = std::max(1, style.maxLines);
    TextResult result;
    auto tryLayout = [&](float size, bool wrapped) {
        setSize(layout, families, size);
        pango_layout_set_width(layout,
                               wrapped ? static_cast<int>((box.x - room) * PANGO_SCALE) : -1);
        result.size = size;
        result.lines = pango_layout_get_line_count(layout);
        Ink ink = inkOf(layout);
        return ink.w + room <= box.x && ink.h + room <= box.y && result.lines <= maxLines &&
               (!wrapped || breaksAtSpaces(layout, text));
    };
    for (float size = std::max(style.size, smallest); size >= smallest; size *= 0.95f) {
        for (bool wrapped : {false, true}) {
            if (wrapped && maxLines < 2) break;
            if (tryLayout(size, wrapped)) {
                result.fitted = true;
                return result;
            }
        }
    }
    tryLayout(smallest, maxLines > 1);
    return result;
}

// The pixels a text can touch: a rectangle of the canvas, in pixels.
struct PixelBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The ink's box around `at` (pixels), grown by the outline and a margin for
// the anti-aliased edge, and cut to the canvas.
PixelBox pixelBoxOf(const Canvas& canvas, Vec at, Vec scale, const Ink& ink, float outline) {
    const float margin = 4;
    float halfW = (ink.w / 2 + outline) * scale.x + margin;
    float halfH = (ink.h / 2 + outline) * scale.y + margin;
    auto clampTo = [](float v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    };
    return {clampTo(std::floor(at.x - halfW), canvas.width()),
            clampTo(std::floor(at.y - halfH), canvas.height()),
            clampTo(std::ceil(at.x + halfW), canvas.width()),
            clampTo(std::ceil(at.y + halfH), canvas.height())};
}

// Paints a surface that covers `area` of the canvas over it.
void composite(Canvas& canvas, cairo_surface_t* surface, const PixelBox& area) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = area.y0; y < area.y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (y - area.y0) * stride);
        for (int x = area.x0; x < area.x1; ++x) {
            std::uint32_t p = row[x - area.x0];
            if ((p >> 24) == 0) continue;
            auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 255) / 255; };
            canvas.blendPremultiplied(x, y, {channel(16), channel(8), channel(0), channel(24)});
        }
    }
}

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace

std::string fontFingerprint() {
    namespace fs = std::filesystem;
    std::set<std::string> entries;  // sorted: the walk's order is the file system's
    for (const char* dir : kFontDirs) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec))
                entries.insert(it->path().string() + " " + std::to_string(it->file_size(ec)));
    }
    std::string all;
    for (const std::string& e : entries) all += e + "\n";
    return all;
}

TextResult drawText(Canvas& canvas, const std::string& text, Vec centre, Vec box,
                    const TextStyle& style) {
    TextResult result;
    if (text.empty()) {
        result.fitted = true;
        return result;
    }
    FontStack& stack = fontStack();
    std::lock_guard<std::mutex> guard(stack.lock);
    if (!stack.map) {
        canvas.report(stack.error);
        return result;
    }
    ContextPtr context(pango_font_map_create_context(stack.map));
    // No hinting and grey anti-aliasing whatever the machine prefers: the
    // same text gives the same pixels everywhere.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context.get(), 72);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(style.lang.c_str()));

    LayoutPtr layout(pango_layout_new(context.get()));
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    result = fit(layout.get(), text, box, style);
    result.unknownGlyphs = countUnknownGlyphs(layout.get());
    if (result.unknownGlyphs > 0)
        canvas.report("no font has " + std::to_string(result.unknownGlyphs) +
                      " of the characters of \"" + text + "\"");
    if (!result.fitted) canvas.report("\"" + text + "\" does not fit its box even small");

    // The text is drawn on a surface of its own box only, not of the whole
    // canvas: the contact sheet draws a caption for every picture.
    Vec at = canvas.toPixel(centre);
    Vec scale = canvas.pixelScale();
    Ink ink = inkOf(layout.get());
    float outline = style.outline.a > 0 ? std::max(0.0f, style.outlineWidth) : 0;
    PixelBox area = pixelBoxOf(canvas, at, scale, ink, outline);
    if (area.empty()) return result;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.x1 - area.x0, area.y1 - area.y0);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, at.x - static_cast<float>(area.x0), at.y - static_cast<float>(area.y0));
    cairo_scale(cr, scale.x, scale.y);
    cairo_move_to(cr, -(ink.x + ink.w / 2), -(ink.y + ink.h / 2));
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        pango_cairo_layout_path(cr, layout.get());
        setColor(cr, style.outline);
        cairo_set_line_width(cr, 2 * style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, -(ink.x + ink.w / 2), -(ink.y + ink.h / 2));
    }
    setColor(cr, style.color);
    pango_cairo_show_layout(cr, layout.get());
    cairo_destroy(cr);
    composite(canvas, surface, area);
    cairo_surface_destroy(surface);
    return result;
}

}  // namespace asset_gen
