/*
 * Puts a scene's pictures together on one 768 by 1024 canvas and saves it as a PNG. The scene
 * functions return plain lists of sprites; writeScenePreview finds each sprite's picture by name,
 * draws it on a canvas of its own size and hands it to compose, which samples it onto the screen.
 * List order is drawing order, so moving a line in a scene function changes what covers what.
 * Layer positions stay unsqueezed in the lists and become screen positions only in compose.
 */
#include "asset_gen/preview.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "asset_gen/generator.h"
#include "asset_gen/scene_geometry.h"
#include "asset_gen/shapes.h"

namespace asset_gen {

namespace {

// A sprite as a scene places it, on the screen or on a layer that squeezes
// about y 512 and shifts (SceneFrame).
struct Sprite {
    std::string picture;
    float x, y;
    float sx = 1, sy = 1;
    // The anchor is a fraction of the picture's size, measured from its left and bottom edges:
    // 0.5, 0.5 puts the centre at (x, y), and ay = 0 stands the bottom edge on y.
    float ax = 0.5f, ay = 0.5f;
    // These defaults leave y and the height as they are, which is what places a sprite directly on
    // the screen.
    float layerSqueeze = 1, layerShift = 0;
};

// Works backwards from screen points to picture pixels, so scaling leaves no gaps. The layer
// changes only y and the height: at squeeze 0.8 and shift 0, y 369 lands at 512 - 143 * 0.8 =
// 397.6, and a picture 100 pixels high covers 80 points.
void compose(Canvas& screen, const Canvas& picture, const Sprite& s) {
    float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    float cy = layerToScreen({s.layerSqueeze, s.layerShift}, {s.x, s.y}).y;
    float sy = s.sy * s.layerSqueeze;
    float left = s.x - w * s.sx * s.ax, bottom = cy - h * sy * s.ay;
    Shape area = box({left + w * s.sx / 2, bottom + h * sy / 2}, {w * s.sx / 2, h * sy / 2});
    screen.fill(area, [&](Vec p) {
        // Picture rows count down from the top while y counts up, hence the subtraction from h.
        int px = static_cast<int>((p.x - left) / s.sx),
            py = static_cast<int>(h - (p.y - bottom) / sy);
        // A point exactly on the bottom edge gives py == h, one row past the last, so the range is
        // checked before pixel() is called.
        if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height())
            return Color{0, 0, 0, 0};
        return picture.pixel(px, py);
    });
}

// A scene's sprites in the order it adds them: on the screen, or centred on
// the girl's layer, which squeezes by `squeeze` and moves by `shift`.
struct SceneSprites {
    float squeeze;
    float shift;
    std::vector<Sprite> sprites;
    void onScreen(std::initializer_list<Sprite> added) { sprites.insert(sprites.end(), added); }
    // Copies the layer's squeeze and shift into the sprite, so both have to be set before the
    // first call.
    void onLayer(const std::string& picture, float x, float y) {
        sprites.push_back({picture, x, y, 1, 1, 0.5f, 0.5f, squeeze, shift});
    }
};

std::vector<Sprite> spaScene(bool masks) {
    SceneSprites s{0.8f, 0, {{"SV_Ipad.png", 384, 512}}};
    s.onLayer("SV_Eyeback.png", 400, 601);
    s.onLayer("SV_eyeball.png", 400, 601);
    s.onLayer("SV_Body-&-face.png", 397, 369);
    s.onLayer("SV_eyedarkpart2.png", 305, 568);
    s.onLayer("SV_eyedarkpart1.png", 499, 572);
    s.onLayer("SV_Eyebrow.png", 399, 661);
    s.onLayer("SV_dirty-mask.png", 398, 577);
    s.onLayer("SV_face_dot.png", 400, 552);
    const float pimples[8][2] = {{308, 712}, {389, 733}, {484, 708}, {398, 649},
                                 {305, 539}, {487, 519}, {361, 427}, {430, 434}};
    for (auto& p : pimples) s.onLayer("SV_pimple.png", p[0], p[1]);
    s.onLayer("SV_nose_dirty_mask.png", 399, 541);
    const float hairs[8][2] = {{336, 666}, {293, 674}, {274, 661}, {333, 654},
                               {461, 667}, {505, 675}, {512, 660}, {457, 651}};
    // The first four positions take numbers 1 to 4 of one name, the last four 1 to 4 of the other:
    // i = 5 gives SV_RightEyebrow2.png at (505, 675).
    for (int i = 0; i < 8; ++i)
        s.onLayer(
            (i < 4 ? "SV_LetftEyebrow" : "SV_RightEyebrow") + std::to_string(i % 4 + 1) + ".png",
            hairs[i][0], hairs[i][1]);
    // Added before the towel and the lashes so that they lie over it; the other mask pictures come
    // after them.
    if (masks) s.onScreen({{"SV_yellowmask.png", 403, 570, 1, 0.8f}});
    s.onScreen({{"SV_hair_towel.png", 406, 712, 1, 0.8f}, {"SV_Eyelesh.png", 402, 590, 1, 0.8f}});
    // Anchored at the bottom (ay 0), so y is where each picture's lower edge sits, not its middle.
    if (masks)
        s.onScreen({{"SV_Cucumberuse.png", 309, 545, 1, 0.8f, 0.5f, 0},
                    {"SV_rightEyeCream.png", 497, 523, 1, 1, 0.5f, 0},
                    {"SV_noseMask.png", 399, 521, 1, 1, 0.5f, 0}});
    s.onScreen({{"SV_Panel.png", 384, 90},
                {"SV_next.png", 718, 200},
                {"SV_Previous.png", 50, 200},
                {"SV_yellowcream.png", 184, 122},
                {"SV_yellowbrush.png", 236, 131},
                {"SV_shower.png", 583, 162},
                {"SV_towel.png", 404, 89},
                {"new_next.png", 704, 975, 1, 0.8f},
                {"new_menu.png", 68, 975, 1, 0.8f}});
    return s.sprites;
}

std::vector<Sprite> makeupScene(bool look) {
    SceneSprites s{0.75f, 0, {{"Makeup_bg.png", 384, 512}}};
    s.onLayer("Makeup_Eyeback.png", 378, 606);
    s.onLayer(look ? "Makeup_EyeBall3.png" : "Makeup_def_EyeBall.png", 380, 603);
    s.onLayer("Makeup_Body.png", 378, 373);
    if (look) {
        s.onLayer("Makeup_EyeShadow2.png", 382, 619);
        s.onLayer("Makeup_Blush1.png", 380, 504);
        s.onLayer("Makeup_Necless1.png", 378, 207);
    }
    s.onLayer(look ? "Makeup_EyeLash4.png" : "Makeup_def_Eyelesh.png", 381, 620);
    s.onLayer(look ? "Makeup_Hair4.png" : "Makeup_defulthair.png", 261, 413);
    s.onLayer(look ? "Makeup_Lips2.png" : "Makeup_defaultLips.png", 381, 462);
    // Comes after the hair, which would otherwise be drawn over it.
    if (look) s.onLayer("Makeup_Earing4.png", 382, 451);
    s.onScreen({{"Makeup_Panel.png", 384, 62},
                {"Makeup_next.png", 710, 60},
                {"Makeup_Previous.png", 53, 60},
                {"Makeup_Tool1.png", 233, 124, 1, 0.8f},
                {"Makeup_Tool2.png", 519, 101, 1, 0.8f},
                {"Makeup_Side-panel.png", 680, 563},
                {"Makeup_sidePrev.png", 716, 929},
                {"Makeup_sideNext.png", 716, 204},
                {"new_next.png", 600, 965, 1, 0.8f},
                {"new_menu.png", 68, 965, 1, 0.8f}});
    const float hx[] = {111, 113, 111, 113}, hy[] = {649, 490, 321, 161};
    // hx and hy count from a point 88 left of and 400 below the side panel's centre (680, 563):
    // the first picture lands at (592 + 111, 163 + 649) = (703, 812).
    for (int i = 0; i < 4; ++i)
        s.onScreen({{"Makeup_ThHair" + std::to_string(i + 1) + ".png", 680 - 88 + hx[i],
                     563 - 400 + hy[i]}});
    return s.sprites;
}

std::vector<Sprite> dressupScene(bool look) {
    // This layer also moves down by 44: the body picture at y 547 shows at 512 + 35 * 0.8 - 44 =
    // 496.
    SceneSprites s{0.8f, -44, {{"DressUpBg.png", 384, 512}}};
    const float toolY[] = {842, 701, 560, 419, 278, 135};
    for (int i = 0; i < 6; ++i)
        s.onScreen({{"dressup_Tool_" + std::to_string(i + 1) + ".png", 93, toolY[i], 1, 0.8f}});
    s.onScreen({{"dressup_Side-panel.png", 678, 516},
                {"dressup_Next.png", 717, 144},
                {"dressup_Prev.png", 718, 884},
                {"done.png", 650, 955, 1.2f, 1.0f}});
    const float slots[4][2] = {{696, 740}, {706, 567}, {695, 392}, {696, 236}};
    for (int i = 0; i < 4; ++i)
        s.onScreen(
            {{"dressup_thumbHair" + std::to_string(i + 1) + ".png", slots[i][0], slots[i][1]}});
    // The girl is added after the panels and thumbnails here, so she is drawn over them; in the
    // other two scenes the panels follow her.
    s.onLayer("dressup_Shadow.png", 398, 172);
    s.onLayer("dressup_Eye-back.png", 395, 875);
    s.onLayer(look ? "dressup_eyecolor3.png" : "dressup_eyecolordefult.png", 395, 874);
    s.onLayer("dressup_Body.png", 346, 547);
    if (look) {
        s.onLayer("dressup_blush2.png", 395, 857);
        s.onLayer("dressup_useShoes3.png", 390, 190);
        s.onLayer("dressup_useDress2.png", 397, 487);
        s.onLayer("dressup_useNeckless1.png", 399, 781);
        s.onLayer("dressup_eyeshadow2.png", 394, 880);
    }
    s.onLayer(look ? "dressup_eyelash3.png" : "dressup_eyelashdefualt.png", 395, 877);
    s.onLayer(look ? "dressup_lips2.png" : "dressup_lipsdefualt.png", 394, 842);
    s.onLayer(look ? "dressup_useHair4.png" : "dressup_defaultHair.png", 369, 825);
    if (look) {
        s.onLayer("dressup_useBag1.png", 223, 603);
        s.onLayer("dressup_earings4.png", 395, 843);
    }
    s.onScreen({{"new_menu.png", 68, 970, 1, 0.8f}});
    return s.sprites;
}

}  // namespace

bool writeScenePreview(const std::vector<PictureRow>& rows, const std::string& scene,
                       const std::string& path) {
    std::vector<Sprite> sprites;
    if (scene == "spa" || scene == "spa_masks")
        sprites = spaScene(scene == "spa_masks");
    else if (scene == "makeup" || scene == "makeup_look")
        sprites = makeupScene(scene == "makeup_look");
    else if (scene == "dressup" || scene == "dressup_look")
        sprites = dressupScene(scene == "dressup_look");
    else
        return false;
    // Holds pointers into `rows`, which must stay unchanged while the map is in use. If a name
    // repeats, the last row wins.
    std::map<std::string, const PictureRow*> byName;
    for (const PictureRow& r : rows) byName[r.name] = &r;
    Canvas screen(768, 1024);
    for (const Sprite& s : sprites) {
        auto it = byName.find(s.picture);
        // A sprite without a row of its name is left out and the rest are still drawn, so a
        // misspelt name shows as a gap in the picture, not as a false result.
        if (it == byName.end()) continue;
        Canvas picture(it->second->width, it->second->height);
        drawPicture(*it->second, picture);
        compose(screen, picture, s);
    }
    return screen.savePng(path);
}

}  // namespace asset_gen
