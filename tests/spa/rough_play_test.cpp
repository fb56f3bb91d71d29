// The spa played roughly for a while: each tool carried through its work and
// often cut short (a second finger on another icon or an arrow, a trip to the
// background, a finger left down), mixed with random presses, moves, lifts
// and pauses. After every event the scene must still make sense.

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/recording/recording_audio.h"
#include "support/spa_tools_fixture.h"

namespace {

using engine::Vec2;

// Clips a finished step speaks once per visit (the washes' clip once per mask).
const char* const kOnceClips[] = {
    "WELL DONE NO MORE DARK CIRCLES .mp3",
    "WOW BLACK HEADS ARE GONE NOW .mp3",
    "WOW STEAM .mp3",
    "WOW MY FACE IS GLOWING .mp3",
    "IT LOOK SO PRETY .mp3",
    "WOW NO MORE MARKS ON MY FACE .mp3",
    "MY EYE BROWS ;LOOKS SO COOL .mp3",
    "ALL THE PIMPLES ARE GONE NOW .mp3",
    "MY FACE LOOKS SO BEAUTIFUL THANK YOU SO MUCH .mp3",
};

// Drives the scene with seeded random events and checks rules that must hold after each one,
// whatever came before. workWithATool and randomTouch send the touches, and
// expectTheSceneMakesSense judges the result.
class RoughPlayTest : public SpaToolsTest {
protected:
    // Gives 0 to n - 1, so draw(3) == 0 is true about one time in three. n must not be 0, as that
    // would be a division by zero; callers pass the size of lists that have to be non-empty.
    int draw(size_t n) { return static_cast<int>(random() % n); }

    // Where a finger takes tool k to do its work, in order.
    std::vector<Vec2> workFor(int tool) {
        std::vector<Vec2> fingers;
        // The finger is sent to each checkpoint shifted by the offset, because a tool works at
        // some distance from the finger. With {50, -100}, a checkpoint at (300, 500) puts the
        // finger at (350, 400).
        const auto overCheckpoints = [&](Vec2 offset) {
            for (int i = 1; i <= kSpaCheckpointCount; ++i) {
                fingers.push_back(spa->checkpointPos[i] + offset);
            }
        };
        // The x value alternates by one, for example 473, 474, 473, so each move is a real change
        // of place while the tool stays where it is. The caller steps once per move, so the number
        // of moves also sets how long the tool is held.
        const auto heldAt = [&](Vec2 p, int moves) {
            for (int i = 0; i < moves; ++i) fingers.push_back(p + Vec2(i % 2, 0));
        };
        switch (tool) {
            case kYellowBrush:
                overCheckpoints({50, -100});
                break;
            case kRedBrush:
                overCheckpoints({35, -95});
                break;
            case kYellowShower:
            case kRedShower:
                heldAt({473, 580}, 100);
                break;
            case kYellowTowel:
            case kRedTowel:
                for (int i = 1; i <= kSpaWaterDropCount; ++i) {
                    fingers.push_back(spa->waterDrop[i]->getPosition() + Vec2(-17, -167));
                }
                break;
            case kCucumber1:
                fingers = {{317, 540}, {494, 540}};
                break;
            case kCucumber2:
                fingers = {{491, 470}, {317, 540}};
                break;
            case kCucumberShower:
                fingers = {{300, 300}, {387, 621}};
                break;
            case kPimplePin:
            case kDotRemover:
            case kTweezers:
                // One loop serves three tools: the pin and the dot remover aim at pickSpot, the
                // tweezers at hairSpot, each with its own finger offset.
                for (int i = 1; i <= kSpaPimpleCount; ++i) {
                    if (tool == kPimplePin) fingers.push_back(spa->pickSpot[i] + Vec2(50, -160));
                    if (tool == kDotRemover) fingers.push_back(spa->pickSpot[i] + Vec2(30, -140));
                    if (tool == kTweezers) fingers.push_back(spa->hairSpot[i] + Vec2(38, -222));
                }
                break;
            case kLeftEyePatch:
                fingers = {{310, 512}};
                break;
            case kRightEyePatch:
                fingers = {{505, 512}};
                break;
            case kNoseStrip:
                fingers = {{410, 470}};
                break;
            case kSpray:
                overCheckpoints({0, -60});
                break;
            case kSteamer:
                heldAt({400, 400}, 200);
                break;
            default:
                heldAt({400, 450}, 55);
                break;  // the sponges
        }
        return fingers;
    }

    // A tool of the page shown carried through its work, maybe cut short.
    void workWithATool() {
        if (draw(2) == 0) {
            // Page 3 is left out because the arrows pass over it, so showPage could never stop
            // there.
            const int pages[] = {1, 2, 4, 5, 6, 7, 8};
            // Any finger left down by an earlier event is lifted first, so that the arrow taps in
            // showPage start from a free hand.
            lift({300, 300});
            showPage(pages[draw(std::size(pages))]);
        }
        // Tools without a sprite in hand can't be carried and are skipped. Page 8, for instance,
        // shows icons 26 to 29, and 26 and 28 drop out. A page with nothing left would make the
        // draw below divide by zero.
        std::vector<int> here;
        for (int k = 1; k <= kSpaToolCount; ++k) {
            if (spaToolInfo(k).page == spa->panelPage && spa->toolInHand[k] != nullptr) {
                here.push_back(k);
            }
        }
        const int tool = here[draw(here.size())];
        const std::vector<Vec2> fingers = workFor(tool);
        const Vec2 icon = spa->toolIcon[tool]->getPosition();
        down(icon.x, icon.y);
        fingerDown = true;
        // One time in three the work is cut off at a random point. For a tool with 55 positions
        // the stop is 0 to 54, and 0 means the icon is pressed and not dragged at all.
        const size_t stop = draw(3) == 0 ? draw(fingers.size()) : fingers.size();
        for (size_t i = 0; i < stop; ++i) {
            move(fingers[i].x, fingers[i].y);
            step();
            // The odds are per move, so long work is disturbed more often: 200 moves with the
            // steamer bring about three second-finger presses and one trip on average. The
            // remaining moves are still sent after a trip has cancelled the touch.
            if (draw(60) == 0) secondFingerPress();
            if (draw(200) == 0) tripToTheBackground();
        }
        // Cases 0 and 2 do not lift the first finger, so the next event may begin with it still
        // down.
        switch (draw(4)) {
            case 0:
                secondFingerPress();
                break;
            case 1:
                tripToTheBackground();
                break;
            case 2:
                break;  // the finger stays down
            default:
                lift({300, 300});
                break;
        }
        if (draw(3) == 0) {
            step();
            tap(399, 540);  // where a laid nose strip is peeled
        }
    }
    // Uses touch id 1 and lifts it again before returning, so fingerDown, which follows the first
    // finger only, stays as it was. Half the presses land on an icon of any page, the rest on one
    // of the two arrows.
    void secondFingerPress() {
        const int tool = 1 + draw(kSpaToolCount);
        const Vec2 arrow = draw(2) == 0 ? Vec2(718, 200) : Vec2(50, 200);
        const Vec2 p = draw(2) == 0 ? spa->toolIcon[tool]->getPosition() : arrow;
        down(p.x, p.y, 1);
        step(1 + draw(10));
        up(p.x, p.y, 1);
    }
    void tripToTheBackground() {
        background();
        advance(0.3);
        foreground();
        fingerDown = false;  // cancelled
    }
    void lift(Vec2 p) {
        up(p.x, p.y);
        fingerDown = false;
    }
    // A press, a short drag or a lift anywhere a child might touch.
    void randomTouch() {
        // The spot is shifted by -3 to 3 on each axis, so touches don't keep landing on the exact
        // same point.
        const Vec2 p = randomSpot() + Vec2(draw(7) - 3, draw(7) - 3);
        switch (draw(3)) {
            case 0:
                down(p.x, p.y);
                fingerDown = true;
                break;
            // No press is sent here. The drag continues a finger left down earlier, or else sends
            // moves with none down, which the scene has to bear too.
            case 1: {
                const Vec2 to = randomSpot();
                const int moves = 1 + draw(8);
                // Counting from 1 makes the last move land exactly on the target: from x 100 to
                // 300 in 4 moves gives 150, 200, 250, 300.
                for (int i = 1; i <= moves; ++i) {
                    move(p.x + (to.x - p.x) * i / moves, p.y + (to.y - p.y) * i / moves);
                    step();
                }
                break;
            }
            default:
                lift(p);
                break;
        }
    }
    Vec2 randomSpot() {
        if (draw(2) == 0) return spa->toolIcon[1 + draw(kSpaToolCount)]->getPosition();
        const Vec2 spots[] = {{400, 400}, {350, 500}, {450, 600}, {680, 330}, {399, 540},
                              {718, 200}, {50, 200},  {317, 540}, {310, 512}, {410, 470}};
        return spots[draw(std::size(spots))];
    }

    // Nodes with a running action are between two states, so the rules for things at rest apply
    // only to idle ones.
    static bool idle(const engine::Node* node) { return node->getNumberOfRunningActions() == 0; }
    // Tells a piece lying on the face from one left behind by mistake. Slices are marked with tag
    // 20, patches and the strip with 30. The range test relies on the numbers from kLeftEyePatch
    // to kNoseStrip holding only those pieces.
    static bool laid(int tool, const engine::Sprite* piece) {
        const bool slice = tool == kCucumber1 || tool == kCucumber2;
        const bool patchOrStrip = tool >= kLeftEyePatch && tool <= kNoseStrip;
        return (slice && piece->getTag() == 20) || (patchOrStrip && piece->getTag() == 30);
    }

    // A failed ASSERT leaves only this function, so the caller has to check HasFatalFailure
    // itself.
    void expectTheSceneMakesSense() {
        const int held = spa->currentTool;
        if (held != 0) {
            ASSERT_GT(spa->toolInHand[held]->getScaleX(), 0) << "tool in hand not shown";
            ASSERT_EQ(spa->toolIcon[held]->getScaleX(), 0) << "icon on the panel while in hand";
        }
        for (int k = 1; k <= kSpaToolCount; ++k) {
            SCOPED_TRACE(k);
            engine::Sprite* icon = spa->toolIcon[k];
            engine::Sprite* tool = spa->toolInHand[k];
            const bool shownPage = spaToolInfo(k).page == spa->panelPage;
            if (!shownPage && idle(icon)) {
                ASSERT_EQ(icon->getScaleX(), 0) << "icon of another page";
            }
            // What remains is a tool at rest and not in hand. It may be parked, flown off to the
            // side, or laid on the face; anywhere else means it was dropped halfway.
            if (tool == nullptr || k == held || !idle(tool)) continue;
            const Vec2 at = tool->getPosition();
            const bool flownOff = std::abs(at.x) >= 1500;
            ASSERT_TRUE(at == parkedPoint() || flownOff || laid(k, tool))
                << "tool left at " << at.x << ", " << at.y;
            if (shownPage && at == parkedPoint() && idle(icon)) {
                ASSERT_GT(icon->getScaleX(), 0) << "icon lost";
            }
        }
        // The cream plate and both eye patches share the done flag stored under kLeftEyePatch,
        // while the nose strip has its own.
        const bool patchesDone = spa->toolDone[kLeftEyePatch] != 0;
        for (int icon : {kEyeCreamPlate, kLeftEyePatch, kRightEyePatch, kNoseStrip}) {
            const bool done = icon == kNoseStrip ? spa->toolDone[kNoseStrip] != 0 : patchesDone;
            if (done && idle(spa->toolIcon[icon])) {
                ASSERT_EQ(spa->toolIcon[icon]->getOpacity(), 150) << "finished icon " << icon;
            }
        }
        // The counts run over the whole test. The scene is not reopened between the seeds, so one
        // play is the limit for both runs together.
        for (const char* clip : kOnceClips) ASSERT_LE(timesPlayed(clip), 1) << clip;
        ASSERT_LE(timesPlayed("AHA I AM FEELING SO GOOD .mp3"), 2);

        // The rules below hold only at rest. With a finger down, a tool in hand or input off, a
        // looping sound or hidden buttons can be right.
        if (fingerDown || held != 0 || !inputOn()) return;
        for (const engine::RecordingAudio::Played& effect : playedEffects()) {
            if (effect.loop) {
                ASSERT_FALSE(audio().isEffectPlaying(effect.id)) << effect.file;
            }
        }
        ASSERT_TRUE(spa->menuButton->isVisible());
        ASSERT_TRUE(spa->nextButton->isVisible());
        const bool sliceOnAnEye = spa->toolInHand[kCucumber1]->getTag() != 0 ||
                                  spa->toolInHand[kCucumber2]->getTag() != 0;
        // Closed eyes are fine during a blink, which is a running action. Closed and idle with no
        // slice on them means they are stuck.
        if (!sliceOnAnEye && spa->closedEyes->isVisible()) {
            ASSERT_FALSE(idle(spa->closedEyes)) << "eyes held closed with nothing on them";
        }
    }

    std::mt19937 random;
    // Records what the test has sent for the first finger, not what the scene believes. Code that
    // presses or lifts that finger directly must update it, or the checks at rest run at the wrong
    // moment.
    bool fingerDown = false;
};

TEST_F(RoughPlayTest, TheSceneStaysSoundWhateverIsTouchedWhen) {
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        for (int event = 0; event < 400; ++event) {
            SCOPED_TRACE(event);
            // Out of ten, three events are tool work, five are random touches and two are pauses
            // of 0 to 1.45 s.
            const int kind = draw(10);
            if (kind < 3) {
                workWithATool();
            } else if (kind < 8) {
                randomTouch();
            } else {
                advance(0.05 * draw(30));
            }
            // Gives the scene a step to act on the event before it is judged.
            step();
            expectTheSceneMakesSense();
            if (HasFatalFailure()) return;
        }
        // Ends the first run with no finger down and lets animations finish, so the next seed
        // starts from a calm scene, though not a fresh one.
        lift({300, 300});
        advance(1.0);
    }
}

}  // namespace
