// Category tools and thumbnail pages of the dress-up scene.

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "support/dressup_scene_fixture.h"

namespace {

// Checks which thumbnails, arrows and tools show as the player turns pages, changes category or
// finishes. Taps change the page and category at once, while pulses and input pauses run on, so
// the tests choose their waits to land either after a 0.4 s pulse or inside it. shownThumbs()
// gives the visible items of a category, and an arrow's opacity tells whether it can still turn a
// page. A worn thumbnail's wobble is followed separately, as folding the thumbnail away leaves it
// running.
class DressupToolsTest : public DressupSceneTest {
protected:
    void pageForward(int pages) {
        for (int k = 0; k < pages; ++k) {
            tapNextArrow();
            advance(0.55);  // the arrow's pulse and the panel pause are over
        }
    }
};

TEST_F(DressupToolsTest, EachCategoryPagesThroughItsItemsAndDimsTheNextArrowOnTheLast) {
    struct Case {
        int tool;
        std::vector<std::vector<int>> pages;
    };
    // Categories 1, 2, 3 and 6 show four thumbnails a page, 4 and 5 show five; the last page may
    // be shorter, as with the dress items 9 to 11.
    const Case cases[] = {
        {1, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}}, {2, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11}}},
        {3, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}}, {4, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}},
        {5, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}},   {6, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}},
    };
    openDressup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Tool 1 is already current: change away first so every tool is tapped.
        tapTool(c.tool == 1 ? 2 : 1);
        advance(0.55);
        tapTool(c.tool);
        advance(0.55);
        ASSERT_EQ(view->currentCategory, c.tool);
        for (size_t page = 0; page < c.pages.size(); ++page) {
            SCOPED_TRACE(page + 1);
            EXPECT_EQ(shownThumbs(c.tool), c.pages[page]);
            // The categories share one panel, so a thumbnail left over from another category would
            // lie among the current ones.
            for (int other = 1; other <= kDressupCategoryCount; ++other) {
                if (other != c.tool) {
                    EXPECT_TRUE(shownThumbs(other).empty());
                }
            }
            const bool last = page + 1 == c.pages.size();
            // 150 is the dimmed arrow and 255 the usable one. With two pages, the first gives next
            // 255 and previous 150, the second the reverse.
            EXPECT_EQ(view->sideNextArrow->getOpacity(), last ? 150 : 255);
            EXPECT_EQ(view->sidePreviousArrow->getOpacity(), page == 0 ? 150 : 255);
            // Runs after the last page as well, so the loop ends with a tap on the dimmed next
            // arrow, whose lack of effect is checked below.
            pageForward(1);
        }
        // The dimmed next arrow keeps the last page.
        EXPECT_EQ(shownThumbs(c.tool), c.pages.back());
        EXPECT_EQ(view->thumbPage, static_cast<int>(c.pages.size()));
    }
}

TEST_F(DressupToolsTest, ThePreviousArrowPagesBackAndDimsOnTheFirstPage) {
    openDressup();
    // Hair has three pages, so this reaches the last one and the first tap back lands on the
    // middle page, where both arrows are bright.
    pageForward(2);
    tapPreviousArrow();
    EXPECT_EQ(view->thumbPage, 2);
    EXPECT_EQ(shownThumbs(kDressupHair), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(view->sideNextArrow->getOpacity(), 255);
    EXPECT_EQ(view->sidePreviousArrow->getOpacity(), 255);
    advance(0.55);
    tapPreviousArrow();
    EXPECT_EQ(view->thumbPage, 1);
    EXPECT_EQ(view->sidePreviousArrow->getOpacity(), 150);
    // Without this wait the next tap would be ignored because of the pulse, and the check would
    // say nothing about the first page.
    advance(0.55);
    tapPreviousArrow();
    EXPECT_EQ(view->thumbPage, 1);
}

TEST_F(DressupToolsTest, AnArrowStillPulsingIgnoresTaps) {
    openDressup();
    const size_t played = playedEffects().size();
    tapNextArrow();
    EXPECT_EQ(view->thumbPage, 2);
    // Input is back before the pulse ends: the build's input timer is long
    // past, so the panel pause is the only one. The arrow is outside the panel.
    advance(0.2);
    tapNextArrow();
    EXPECT_EQ(view->thumbPage, 2);
    // A single sound shows that the ignored tap was silent too.
    EXPECT_EQ(effectsSince(played), (std::vector<std::string>{"Other button.mp3"}));
}

TEST_F(DressupToolsTest, TheCurrentToolsTapChangesNothing) {
    openDressup();
    // Away from page 1, so that a tap which reset the page would be noticed.
    pageForward(1);
    const size_t played = playedEffects().size();
    tapTool(1);
    EXPECT_EQ(view->thumbPage, 2);
    EXPECT_EQ(effectsSince(played), std::vector<std::string>{});
}

TEST_F(DressupToolsTest, ACategoryChangeFromTheLastDressPageStartsAtPageOne) {
    openDressup();
    tapTool(2);
    advance(0.1);
    pageForward(2);
    // The necklace category has only two pages, so a page number of 3 carried over would point
    // past its end.
    ASSERT_EQ(view->thumbPage, 3);
    const size_t played = playedEffects().size();
    tapTool(4);
    EXPECT_EQ(effectsSince(played), (std::vector<std::string>{"Tap Button.mp3"}));
    EXPECT_EQ(view->currentCategory, 4);
    EXPECT_EQ(view->currentTool, 4);
    EXPECT_EQ(view->thumbPage, 1);
    EXPECT_EQ(view->arrowPage, 1);
    EXPECT_EQ(shownThumbs(kDressupNecless), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(view->sideNextArrow->getOpacity(), 255);
    EXPECT_EQ(view->sidePreviousArrow->getOpacity(), 150);
    // The wobble moves to the new tool; the old one stands straight.
    EXPECT_EQ(view->toolIcon[2]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(view->toolIcon[2]->getRotation(), 0);
    EXPECT_EQ(view->toolIcon[4]->getNumberOfRunningActions(), 1u);
}

TEST_F(DressupToolsTest, AWornThumbnailKeepsItsWobbleAcrossPages) {
    openDressup();
    tapThumb(kDressupHair, 2);
    // Longer than both the 0.4 s tap pulse and the 0.5 s panel pause: what still runs is the
    // wobble, and the arrow tap that follows is heard.
    advance(0.7);
    engine::Sprite* worn = view->hairThumb[2];
    ASSERT_EQ(view->appliedItem[kDressupHair], 2);
    const float angle = worn->getRotation();
    EXPECT_NE(angle, 0);
    pageForward(1);
    EXPECT_TRUE(collapsed(worn));
    // Folding works on the scale and the wobble on the rotation, so the hidden thumbnail goes on
    // turning and needs no restart when its page returns.
    EXPECT_EQ(worn->getNumberOfRunningActions(), 1u);
    tapPreviousArrow();
    advance(0.55);
    EXPECT_FLOAT_EQ(worn->getScaleX(), 1.0f);
    EXPECT_EQ(worn->getNumberOfRunningActions(), 1u);
}

TEST_F(DressupToolsTest, TheFinishFoldsToolsThumbnailsArrowsAndPanel) {
    openDressup();
    tapDone();
    EXPECT_FALSE(view->sidePanel->isVisible());
    EXPECT_EQ(view->sideNextArrow->getScaleX(), 0);
    EXPECT_EQ(view->sidePreviousArrow->getScaleY(), 0);
    for (int tool = 1; tool <= kDressupCategoryCount; ++tool) {
        EXPECT_TRUE(collapsed(view->toolIcon[tool]));
    }
    for (int category = 1; category <= kDressupCategoryCount; ++category) {
        EXPECT_TRUE(shownThumbs(category).empty());
    }
    // Nothing folded answers any more.
    advance(0.6);
    tapTool(3);
    tapNextArrow();
    EXPECT_EQ(view->currentCategory, 1);
    EXPECT_EQ(view->thumbPage, 1);
}

TEST_F(DressupToolsTest, AFinishWhileAnArrowStillPulsesKeepsItFolded) {
    struct Case {
        const char* arrow;
        bool previous;
    };
    const Case cases[] = {{"next", false}, {"previous", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        openDressup();
        // The previous arrow answers only from page 2 on, so that page is reached first, and 0.5 s
        // lets the next arrow's pulse finish.
        if (c.previous) {
            tapNextArrow();
            advance(0.5);
            tapPreviousArrow();
        } else {
            tapNextArrow();
        }
        advance(0.1);  // the arrow's 0.4 s pulse is still running
        tapDone();
        // Well past the end of the pulse, which would otherwise have had time to scale the folded
        // arrow up again.
        advance(1.0);
        EXPECT_EQ(view->sideNextArrow->getScaleX(), 0);
        EXPECT_EQ(view->sidePreviousArrow->getScaleY(), 0);
        // Read from the view because the cases differ: the next arrow leaves page 2, the previous
        // arrow page 1.
        const int page = view->thumbPage;
        tapNextArrow();
        tapPreviousArrow();
        EXPECT_EQ(view->thumbPage, page);
        for (int category = 1; category <= kDressupCategoryCount; ++category) {
            EXPECT_TRUE(shownThumbs(category).empty());
        }
        // Gives each case a fresh scene. The last SetUp() is paired with the TearDown() the test
        // framework runs after the body.
        TearDown();
        SetUp();
    }
}

// Input can come back before a tapped thumbnail's 0.4 s pulse is over when
// the build's own 2.0 s input timer is still pending at the tap.
TEST_F(DressupToolsTest, AThumbnailStillPulsingStaysOffThePageThatFollows) {
    enum Then { kPageTurn, kCategoryChange, kFinish };
    struct Case {
        const char* name;
        Then then;
        std::vector<int> hairShown;
    };
    const Case cases[] = {
        {"page turn", kPageTurn, {5, 6, 7, 8}},
        {"category change", kCategoryChange, {}},
        {"finish", kFinish, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDressupAtOnce();
        advance(1.0);
        // The round fade that brings the scene in would switch input on here.
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        // The tap falls at 1.0 + 0.75 = 1.75 s. The build's timer restores input at 2.0 s, while
        // the thumbnail pulses until about 2.15 s.
        advance(0.75);
        tapThumb(kDressupHair, 2);
        // Now at 2.05 s, between those two moments: input is on and the pulse is still running.
        advance(0.3);
        ASSERT_TRUE(inputOn());
        // More than one action means the tap pulse runs beside the wobble; without it the case
        // would not test the overlap.
        ASSERT_GT(view->hairThumb[2]->getNumberOfRunningActions(), 1u);
        if (c.then == kPageTurn) tapNextArrow();
        if (c.then == kCategoryChange) tapTool(kDressupDress);
        if (c.then == kFinish) tapDone();
        // Carries the clock to 2.55 s, past the end of the pulse, when a thumbnail wrongly scaled
        // back up would show.
        advance(0.5);
        EXPECT_EQ(shownThumbs(kDressupHair), c.hairShown);
        EXPECT_EQ(view->hairThumb[2]->getNumberOfRunningActions(), 1u) << "the wobble goes on";
        TearDown();
        SetUp();
    }
}

}  // namespace
