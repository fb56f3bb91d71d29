/*
 * Gives the strands their starting hairstyle from two tables, one for the front and one for the
 * back. Each row sets rotation, length and style for a run of strands. A second pass then colours
 * every strand and picks the picture that matches the style just recorded. SetDefaultHait runs the
 * passes in that order and needs the strands to have been built already, since it changes existing
 * sprites and creates none.
 */
#include "salon/HairSalonDefaultStyle.h"

#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "salon/HairSalon.h"

namespace {

// The rows cover strands 0 to 129 in ascending order, without gaps or overlaps. First and last are
// both included, so {5, 6, ...} sets two strands and {3, 3, ...} one. Curled strands here have
// full length, while the straight ones are cut to between 0.152355 and 0.473684 of it. When
// splitting a row, keep the runs contiguous: a strand left out would keep the rotation and full
// length it was built with.
const DefaultHairRow kFrontRows[] = {
    {0, 2, -109.844612f, 1.0, kCurlHair},
    {3, 3, -98.383224f, 1.0, kCurlHair},
    {4, 4, -104.826492f, 1.0, kCurlHair},
    {5, 6, -111.447708f, 1.0, kCurlHair},
    {7, 7, -111.447708f, 0.168975, kStraightHair},
    {8, 8, -104.826492f, 0.152355, kStraightHair},
    {9, 13, -104.826492f, 1.0, kCurlHair},
    {14, 14, 177.709396f, 0.243767, kStraightHair},
    {15, 15, 177.709396f, 0.249307, kStraightHair},
    {16, 16, 177.709396f, 0.263158, kStraightHair},
    {17, 17, 177.709396f, 0.257618, kStraightHair},
    {18, 18, 177.709396f, 0.254848, kStraightHair},
    {19, 19, 177.709396f, 0.243767, kStraightHair},
    {20, 20, 177.709396f, 0.235457, kStraightHair},
    {21, 21, 177.709396f, 0.221607, kStraightHair},
    {22, 22, 177.709412f, 0.210526, kStraightHair},
    {23, 23, 177.709412f, 0.182825, kStraightHair},
    {24, 24, -171.74054f, 0.168975, kStraightHair},
    {25, 25, 180.126251f, 0.152355, kStraightHair},
    {26, 28, 100.304741f, 1.0, kCurlHair},
    {29, 30, 104.931358f, 1.0, kCurlHair},
    {31, 31, 102.994629f, 1.0, kCurlHair},
    {32, 32, 100.304741f, 1.0, kCurlHair},
    {33, 33, 103.324455f, 1.0, kCurlHair},
    {34, 34, -111.447708f, 1.0, kCurlHair},
    {35, 39, -104.826492f, 1.0, kCurlHair},
    {40, 40, 169.21579f, 0.33241, kStraightHair},
    {41, 41, 169.21579f, 0.354571, kStraightHair},
    {42, 42, 169.21579f, 0.376731, kStraightHair},
    {43, 43, 179.169693f, 0.401662, kStraightHair},
    {44, 44, 180.126251f, 0.426593, kStraightHair},
    {45, 45, 179.169693f, 0.434903, kStraightHair},
    {46, 46, 177.709396f, 0.443213, kStraightHair},
    {47, 47, 177.709396f, 0.457064, kStraightHair},
    {48, 48, 177.709396f, 0.465374, kStraightHair},
    {49, 49, 177.709396f, 0.473684, kStraightHair},
    {50, 50, 177.709396f, 0.462604, kStraightHair},
    {51, 51, 177.709396f, 0.465374, kStraightHair},
    {52, 52, 177.709396f, 0.443213, kStraightHair},
    {53, 53, 177.709396f, 0.426593, kStraightHair},
    {54, 54, 174.289398f, 0.421053, kStraightHair},
    {55, 55, 174.289398f, 0.407202, kStraightHair},
    {56, 56, 174.289398f, 0.376731, kStraightHair},
    {57, 57, 174.289398f, 0.354571, kStraightHair},
    {58, 58, 174.289398f, 0.33795, kStraightHair},
    {59, 59, 174.289398f, 0.313019, kStraightHair},
    {60, 64, 107.102737f, 1.0, kCurlHair},
    {65, 66, 104.931358f, 1.0, kCurlHair},
    {67, 68, -104.826492f, 1.0, kCurlHair},
    {69, 69, 174.289612f, 0.274238, kStraightHair},
    {70, 70, 169.21579f, 0.304709, kStraightHair},
    {71, 71, 169.21579f, 0.34072, kStraightHair},
    {72, 72, 179.169693f, 0.368421, kStraightHair},
    {73, 73, 179.169693f, 0.379501, kStraightHair},
    {74, 75, 177.709396f, 0.390582, kStraightHair},
    {76, 76, 177.709396f, 0.404432, kStraightHair},
    {77, 77, 177.709396f, 0.426593, kStraightHair},
    {78, 79, 177.709396f, 0.423823, kStraightHair},
    {80, 80, 177.709396f, 0.401662, kStraightHair},
    {81, 81, 177.709396f, 0.387812, kStraightHair},
    {82, 82, 174.289398f, 0.371191, kStraightHair},
    {83, 83, 174.289398f, 0.360111, kStraightHair},
    {84, 84, 174.289398f, 0.32133, kStraightHair},
    {85, 85, 174.289398f, 0.301939, kStraightHair},
    {86, 86, 174.289398f, 0.274238, kStraightHair},
    {87, 89, 107.102737f, 1.0, kCurlHair},
    {90, 90, 104.931358f, 1.0, kCurlHair},
    {91, 92, -104.826492f, 1.0, kCurlHair},
    {93, 93, 177.709396f, 0.32133, kStraightHair},
    {94, 94, 179.169693f, 0.34072, kStraightHair},
    {95, 95, 177.709396f, 0.34349, kStraightHair},
    {96, 96, 177.709396f, 0.368421, kStraightHair},
    {97, 97, 177.709396f, 0.357341, kStraightHair},
    {98, 98, 177.709396f, 0.368421, kStraightHair},
    {99, 99, 177.709396f, 0.385042, kStraightHair},
    {100, 100, 177.709396f, 0.379501, kStraightHair},
    {101, 101, 177.709396f, 0.385042, kStraightHair},
    {102, 102, 177.709396f, 0.365651, kStraightHair},
    {103, 103, 177.709396f, 0.34626, kStraightHair},
    {104, 104, 174.289398f, 0.33518, kStraightHair},
    {105, 105, 174.289398f, 0.315789, kStraightHair},
    {106, 106, 174.289398f, 0.279778, kStraightHair},
    {107, 107, 174.289398f, 0.257618, kStraightHair},
    {108, 108, 174.289398f, 0.232687, kStraightHair},
    {109, 109, 107.102737f, 1.0, kCurlHair},
    {110, 110, 178.228516f, 0.288089, kStraightHair},
    {111, 111, 179.169693f, 0.301939, kStraightHair},
    {112, 112, 177.709396f, 0.31856, kStraightHair},
    {113, 113, 177.709396f, 0.32687, kStraightHair},
    {114, 114, 177.709396f, 0.33795, kStraightHair},
    {115, 116, 177.709396f, 0.34626, kStraightHair},
    {117, 117, 177.709396f, 0.32133, kStraightHair},
    {118, 118, 177.709396f, 0.301939, kStraightHair},
    {119, 119, 174.289398f, 0.290859, kStraightHair},
    {120, 120, 177.709412f, 0.257618, kStraightHair},
    {121, 121, -175.333191f, 0.229917, kStraightHair},
    {122, 122, 177.709396f, 0.271468, kStraightHair},
    {123, 123, 177.709396f, 0.279778, kStraightHair},
    {124, 126, 177.709396f, 0.299169, kStraightHair},
    {127, 127, 177.709396f, 0.288089, kStraightHair},
    {128, 128, 177.709396f, 0.268698, kStraightHair},
    {129, 129, 177.709396f, 0.254848, kStraightHair},
};

// These rows cover strands 0 to 80, again without gaps. Unlike in front, the straight strands 25
// to 46 keep their full length; only 77 and 78 are short.
const DefaultHairRow kBackRows[] = {
    {0, 1, -111.447708f, 1.0, kCurlHair},           {2, 3, -98.383224f, 1.0, kCurlHair},
    {4, 5, -109.844612f, 1.0, kCurlHair},           {6, 6, -119.525963f, 1.0, kCurlHair},
    {7, 10, -113.385185f, 1.0, kCurlHair},          {11, 11, -109.844612f, 1.0, kCurlHair},
    {12, 14, -98.090782f, 1.0, kCurlHair},          {15, 18, -90.0f, 1.0, kCurlHair},
    {19, 19, -95.440292f, 1.0, kCurlHair},          {20, 21, -96.340172f, 1.0, kCurlHair},
    {22, 22, 95.710716f, 1.0, kCurlHair},           {23, 24, -96.340172f, 1.0, kCurlHair},
    {25, 27, 135.000092f, 1.0, kStraightHair},      {28, 30, 135.000076f, 1.0, kStraightHair},
    {31, 31, 142.765213f, 1.0, kStraightHair},      {32, 32, -160.710129f, 1.0, kStraightHair},
    {33, 33, 153.435028f, 1.0, kStraightHair},      {34, 37, -150.5242f, 1.0, kStraightHair},
    {38, 39, -160.710114f, 1.0, kStraightHair},     {40, 40, -150.642273f, 1.0, kStraightHair},
    {41, 46, -160.710114f, 1.0, kStraightHair},     {47, 49, 104.715073f, 1.0, kCurlHair},
    {50, 50, 97.549408f, 1.0, kCurlHair},           {51, 51, 104.715073f, 1.0, kCurlHair},
    {52, 53, 97.549408f, 1.0, kCurlHair},           {54, 68, 103.392471f, 1.0, kCurlHair},
    {69, 72, 98.130112f, 1.0, kCurlHair},           {73, 74, 103.324455f, 1.0, kCurlHair},
    {75, 75, 100.304741f, 1.0, kCurlHair},          {76, 76, 102.994629f, 1.0, kCurlHair},
    {77, 77, 102.994629f, 0.141274, kStraightHair}, {78, 78, 102.994629f, 0.160665, kStraightHair},
    {79, 79, 105.068497f, 1.0, kCurlHair},          {80, 80, 100.304741f, 1.0, kCurlHair},
};

// length x POSY, in double precision, as the strand's scale.
float lengthToScaleY(double length) {
    // The divisor is the design height for the window's orientation: 768 when it is wider than
    // high, otherwise 1024, which includes a square window. In a portrait window 1536 high, length
    // 1.0 gives a scale of 1.5 and 0.473684 gives about 0.7105. In a landscape window of the same
    // height, length 1.0 gives 2.0.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const double divisor = win.width > win.height ? 768.0 : 1024.0;
    // The product is formed and divided in double and narrowed once at the end, so rounding to
    // float happens a single time.
    return static_cast<float>((static_cast<double>(win.height) * length) / divisor);
}

// Rows whose strands the layout did not make are skipped, so a short layout
// keeps the rest of the table.
void applyRows(std::span<const DefaultHairRow> rows, const HairSalon::StrandSide& side) {
    for (const DefaultHairRow& row : rows) {
        // The count is tested for each strand, not once per row, so a row can be applied in part.
        // With 62 strands, the row for 60 to 64 sets 60 and 61 and leaves the rest.
        for (int k = row.first; k <= row.last && k < side.count; ++k) {
            side.strands[k]->setRotation(row.rotation);
            // Only the vertical scale changes. The horizontal one keeps the value from when the
            // strand was built, so a short strand is as wide as a long one.
            side.strands[k]->setScaleY(lengthToScaleY(row.length));
            // The style is only recorded here; the strand shows its old picture until tintAndDress
            // reads this value.
            side.styles[k] = row.style;
        }
    }
}

// Walks all strands of the side, not just those named in a table, so strands beyond the last row
// get the tint too. Such strands are still recorded as straight from when they were built.
void tintAndDress(const HairSalon::StrandSide& side) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    for (int k = 0; k < side.count; ++k) {
        engine::Sprite* strand = side.strands[k];
        strand->setColor({kDefaultHairTint[0], kDefaultHairTint[1], kDefaultHairTint[2]});
        // A style without a picture yields null, and the strand then keeps the texture it has.
        if (const char* picture = strandPicture(side.styles[k])) {
            strand->setTexture(cache->addImage(picture));
        }
    }
}

}  // namespace

// The span is a view of the constant table, not a copy. The table lasts as long as the program, so
// callers may keep the span.
std::span<const DefaultHairRow> defaultFrontHairRows() {
    return kFrontRows;
}
std::span<const DefaultHairRow> defaultBackHairRows() {
    return kBackRows;
}

// Both sides must have their rows applied before they are dressed, because the picture is chosen
// from the style a row writes. SetPreviousRotation comes last, when the strands have their final
// starting angles.
void HairSalon::SetDefaultHait() {
    // A StrandSide holds pointers, so writing through these constant copies still changes the
    // strands and the style records themselves.
    const StrandSide front = frontSide();
    const StrandSide back = backSide();
    applyRows(kFrontRows, front);
    applyRows(kBackRows, back);
    tintAndDress(front);
    tintAndDress(back);
    SetPreviousRotation();
}
