// Paging the makeup tool bar and the side panels, and changing category.

#include "support/makeup_scene_fixture.h"

namespace {

using ToolBar = MakeupSceneTest;
using SidePanel = MakeupSceneTest;

// A tool counts as shown when its width is above zero, so one that is still growing is included.
std::vector<int> toolsShown(MakeupView* makeup) {
    std::vector<int> shown;
    for (int i = 1; i <= 8; ++i) {
        if (makeup->toolIcon[i]->getScaleX() > 0) shown.push_back(i);
    }
    return shown;
}

// Looks at the thumbnails and not at the position of their panel, so the page of a parked panel
// can be checked too.
std::vector<int> thumbsShown(MakeupView* makeup, int category) {
    std::vector<int> shown;
    for (int k = 1; k <= 10; ++k) {
        if (makeup->thumbnail(category, k)->getScaleX() > 0) shown.push_back(k);
    }
    return shown;
}

// Eight tools in pairs give pages 0 to 3; entry p of the list is page p + 1. On the last page the
// dimmed arrow ignores the tap: no click, no page change and no animation.
TEST_F(ToolBar, PagesForwardToTheLastPairAndStopsThere) {
    openMakeup();
    const std::vector<std::vector<int>> pages = {{3, 4}, {5, 6}, {7, 8}};
    for (size_t p = 0; p < pages.size(); ++p) {
        tapNode(makeup->toolNextArrow);
        advance(1.0);
        EXPECT_EQ(makeup->toolPage, static_cast<int>(p) + 1);
        EXPECT_EQ(toolsShown(makeup), pages[p]);
        EXPECT_EQ(makeup->toolPreviousArrow->getOpacity(), 255);
    }
    EXPECT_EQ(makeup->toolNextArrow->getOpacity(), 150);
    const int clicks = timesPlayed("Other button.mp3");
    tapNode(makeup->toolNextArrow);
    advance(1.0);
    EXPECT_EQ(makeup->toolPage, 3);
    EXPECT_EQ(timesPlayed("Other button.mp3"), clicks);
    EXPECT_EQ(makeup->toolNextArrow->getNumberOfRunningActions(), 0u);
}

// Paging stops the hair tool's pulse at once, and the way back does not start it again although
// hair is still the current category. Tools are built 0.8 high but come back from paging at 1.0.
TEST_F(ToolBar, BackOnTheFirstPageTheToolsStandAtFullHeightAndNoneKeepsPulsing) {
    openMakeup();
    advance(0.25);  // the hair tool is in the middle of its pulse
    tapNode(makeup->toolNextArrow);
    EXPECT_EQ(makeup->toolIcon[1]->getNumberOfRunningActions(), 0u);
    advance(1.0);
    tapNode(makeup->toolPreviousArrow);
    advance(1.0);
    EXPECT_EQ(toolsShown(makeup), (std::vector<int>{1, 2}));
    for (int i : {1, 2}) {
        EXPECT_FLOAT_EQ(makeup->toolIcon[i]->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(makeup->toolIcon[i]->getScaleY(), 1.0f);
        EXPECT_EQ(makeup->toolIcon[i]->getNumberOfRunningActions(), 0u) << i;
    }
    EXPECT_EQ(makeup->toolPreviousArrow->getOpacity(), 150);
    EXPECT_EQ(makeup->toolNextArrow->getOpacity(), 255);
    EXPECT_EQ(makeup->currentCategory, 1);  // the bar does not change the category
}

// The width is animated while the height is already full. The wide limits at half time leave the
// curve of the growth open.
TEST_F(ToolBar, AShownToolGrowsOutOfItsLineInHalfASecond) {
    openMakeup();
    tapNode(makeup->toolNextArrow);
    advance(0.25);
    const float midway = makeup->toolIcon[3]->getScaleX();
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 0.9f);
    EXPECT_FLOAT_EQ(makeup->toolIcon[3]->getScaleY(), 1.0f);
    advance(0.3);
    EXPECT_FLOAT_EQ(makeup->toolIcon[3]->getScaleX(), 1.0f);
}

// Ten items at four a page fall into 4, 4 and 2, on pages 0 to 2. Each wait of 1.4 s outlasts the
// 0.6 s arrow lock, which would swallow the next tap.
TEST_F(SidePanel, HairShowsFourItemsAPageOverThreePages) {
    openMakeup();
    EXPECT_EQ(thumbsShown(makeup, 1), (std::vector<int>{1, 2, 3, 4}));
    tapSideNext();
    EXPECT_EQ(thumbsShown(makeup, 1), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(makeup->sidePreviousArrow->getOpacity(), 255);
    tapSideNext();
    EXPECT_EQ(thumbsShown(makeup, 1), (std::vector<int>{9, 10}));
    EXPECT_EQ(makeup->sideNextArrow->getOpacity(), 150);
    EXPECT_EQ(makeup->sidePage, 2);
    tapSideNext();  // dimmed: nothing changes
    EXPECT_EQ(makeup->sidePage, 2);
    tapNode(makeup->sidePreviousArrow);
    advance(1.4);
    EXPECT_EQ(thumbsShown(makeup, 1), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(makeup->sideNextArrow->getOpacity(), 255);
    tapNode(makeup->sidePreviousArrow);
    advance(1.4);
    EXPECT_EQ(thumbsShown(makeup, 1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(makeup->sidePreviousArrow->getOpacity(), 150);
    EXPECT_EQ(makeup->sidePage, 0);
}

// Ten items at five a page need two pages. The eye colour thumbnails have to keep their 0.8 height
// through paging, unlike the tools, which end at 1.0.
TEST_F(SidePanel, EveryOtherCategoryShowsFiveItemsAPageAndKeepsThumbnailHeights) {
    openMakeup();
    for (int c = 2; c <= 8; ++c) {
        SCOPED_TRACE(c);
        openCategory(c);
        const float height = c == 2 ? 0.8f : 1.0f;
        EXPECT_EQ(thumbsShown(makeup, c), (std::vector<int>{1, 2, 3, 4, 5}));
        tapSideNext();
        EXPECT_EQ(thumbsShown(makeup, c), (std::vector<int>{6, 7, 8, 9, 10}));
        EXPECT_EQ(makeup->sideNextArrow->getOpacity(), 150);
        EXPECT_EQ(makeup->sidePreviousArrow->getOpacity(), 255);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_FLOAT_EQ(makeup->thumbnail(c, k)->getScaleY(), height) << k;
        }
        tapNode(makeup->sidePreviousArrow);
        advance(1.4);
        EXPECT_EQ(thumbsShown(makeup, c), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(makeup->sidePreviousArrow->getOpacity(), 150);
    }
}

// The lock covers the half second in which the new page grows, with a little to spare. The checks
// at 0.55 s and 0.65 s fence its end.
TEST_F(SidePanel, APageChangeLocksTheSideArrowsForSixTenths) {
    openMakeup();
    tapNode(makeup->sideNextArrow);
    EXPECT_TRUE(makeup->isSidePagingLocked);
    advance(0.55);
    EXPECT_TRUE(makeup->isSidePagingLocked);
    advance(0.1);
    EXPECT_FALSE(makeup->isSidePagingLocked);
}

// Leaving hair on page 2 makes the reset visible. The parked hair panel must already show its
// first page, before it is opened again.
TEST_F(SidePanel, ChangingCategoryBringsItsPanelInAndResetsEveryPage) {
    openMakeup();
    tapSideNext();
    tapSideNext();  // hair page 2
    openCategory(6);
    EXPECT_EQ(makeup->sidePage, 0);
    EXPECT_EQ(thumbsShown(makeup, 6), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(makeup->sidePreviousArrow->getOpacity(), 150);
    EXPECT_EQ(makeup->sideNextArrow->getOpacity(), 255);
    EXPECT_EQ(makeup->sidePanel[6]->getPosition(), engine::Vec2(680, 563));
    EXPECT_EQ(makeup->sidePanel[1]->getPosition(), engine::Vec2(2000 * 680, 563));
    EXPECT_EQ(thumbsShown(makeup, 1), (std::vector<int>{1, 2, 3, 4}));
    openCategory(1);
    EXPECT_EQ(thumbsShown(makeup, 1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(makeup->sidePanel[1]->getPosition(), engine::Vec2(680, 563));
}

// Follows one change along its time line. At 0.1 s the old panel is parked and the new one is on
// its way from x = 1360000; at 0.82 s it is home while the arrows still slide; at 0.92 s they have
// arrived too.
TEST_F(SidePanel, TheNewPanelArrivesAtTheEndOfItsMoveWhileTheArrowsSlideIn) {
    openMakeup();
    tapNode(makeup->toolIcon[2]);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1);
    EXPECT_EQ(makeup->currentCategory, 2);
    advance(0.1);
    EXPECT_EQ(makeup->sidePanel[1]->getPosition(), engine::Vec2(2000 * 680, 563));
    EXPECT_GT(makeup->sidePanel[2]->getPositionX(), 10000);  // still far out
    const float arrowX = makeup->sideNextArrow->getPositionX();
    EXPECT_GT(arrowX, 716);
    EXPECT_LT(arrowX, 1050);
    advance(0.72);
    EXPECT_EQ(makeup->sidePanel[2]->getPosition(), engine::Vec2(680, 563));
    EXPECT_GT(makeup->sideNextArrow->getPositionX(), 716);
    advance(0.1);
    EXPECT_EQ(makeup->sideNextArrow->getPosition(), engine::Vec2(716, 204));
    EXPECT_EQ(makeup->sidePreviousArrow->getPosition(), engine::Vec2(716, 929));
    EXPECT_GT(makeup->toolIcon[2]->getNumberOfRunningActions(), 0u);  // the new tool pulses
    EXPECT_EQ(makeup->toolIcon[1]->getNumberOfRunningActions(), 0u);
}

// Panel 2 is 0.3 s into its move when hair is chosen again. The move has to be stopped, or it
// would run on and set panel 2 down on top of the hair panel.
TEST_F(SidePanel, AQuickSecondCategoryChangeParksThePanelThatWasStillComingIn) {
    openMakeup();
    tapNode(makeup->toolIcon[2]);
    advance(0.3);
    tapNode(makeup->toolIcon[1]);
    advance(1.5);
    EXPECT_EQ(makeup->currentCategory, 1);
    EXPECT_EQ(makeup->sidePanel[1]->getPosition(), engine::Vec2(680, 563));
    EXPECT_EQ(makeup->sidePanel[2]->getPosition(), engine::Vec2(2000 * 680, 563));
    // Only the hair panel answers: a tap where both would lie picks hair.
    tapThumb(1, 1);
    EXPECT_EQ(SetHair, 1);
    EXPECT_EQ(SetEyeBall, 0);
}

// A tap on the open category is dropped before the sound and before any panel moves; otherwise the
// visible panel would be sent away and brought in again.
TEST_F(SidePanel, TappingTheCurrentToolDoesNothing) {
    openMakeup();
    advance(0.2);
    tapNode(makeup->toolIcon[1]);
    advance(0.1);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 0);
    EXPECT_EQ(makeup->sidePanel[1]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(makeup->sidePanel[1]->getPosition(), engine::Vec2(680, 563));
}

// A category change stops the old tool's pulse wherever it is; the tool must
// go back to its resting scale, and every pulse must grow from that scale.
TEST_F(SidePanel, AToolLeftMidPulseReturnsToItsRestingScaleAndPulsesFromIt) {
    openMakeup();
    // Read before tool 2 has pulsed, so these are the scales it was built with.
    const float restX = makeup->toolIcon[2]->getScaleX();
    const float restY = makeup->toolIcon[2]->getScaleY();
    tapNode(makeup->toolIcon[2]);
    advance(1.25);  // tool 2 has pulsed past its first cycle and is growing
    EXPECT_GT(makeup->toolIcon[2]->getScaleX(), restX);
    tapNode(makeup->toolIcon[1]);
    // Checked without waiting, because the tap itself has to set the scale back.
    EXPECT_FLOAT_EQ(makeup->toolIcon[2]->getScaleX(), restX);
    EXPECT_FLOAT_EQ(makeup->toolIcon[2]->getScaleY(), restY);
    advance(2.0);
    EXPECT_FLOAT_EQ(makeup->toolIcon[2]->getScaleX(), restX);
    tapNode(makeup->toolIcon[2]);
    float widest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        step();
        widest = std::max(widest, makeup->toolIcon[2]->getScaleX());
    }
    EXPECT_NEAR(widest, restX + 0.1f, 1e-4);
}

// If a pulse took the scale it was left at as its new base, the error would add up over the 40
// changes. Waits from 1.0 s to 1.3 s leave the pulse at varying points.
TEST_F(SidePanel, ToolsTappedInTurnKeepTheirSizeHoweverOften) {
    openMakeup();
    // Tool 2 rests at the scale both tools are built with; tool 1 already pulses.
    const engine::Vec2 rest{makeup->toolIcon[2]->getScaleX(), makeup->toolIcon[2]->getScaleY()};
    for (int round = 0; round < 20; ++round) {
        for (int tool : {2, 1}) {
            tapNode(makeup->toolIcon[tool]);
            advance(1.0 + 0.05 * (round % 7));  // left at a different point of each pulse
        }
    }
    // The rounds end on tool 1, so this makes tool 2 the current one, and tool 1 must then stand
    // still at its rest.
    tapNode(makeup->toolIcon[2]);
    for (int tool : {1, 2}) {
        SCOPED_TRACE(tool);
        float widest = 0, tallest = 0;
        for (int frame = 0; frame < 70; ++frame) {
            step();
            widest = std::max(widest, makeup->toolIcon[tool]->getScaleX());
            tallest = std::max(tallest, makeup->toolIcon[tool]->getScaleY());
        }
        const float growth = tool == 2 ? 0.1f : 0.0f;  // only the current tool pulses
        EXPECT_NEAR(widest, rest.x + growth, 1e-4);
        EXPECT_NEAR(tallest, rest.y + growth, 1e-4);
    }
}

// A new panel takes taps once the arrows have arrived as well, not when it reaches its own place:
// at 0.85 s the tap is ignored, at 1.05 s it is taken.
TEST_F(SidePanel, ThumbnailsCannotBeTappedWhileTheArrowsSlideIn) {
    openMakeup();
    tapNode(makeup->toolIcon[2]);
    advance(0.85);  // the panel is home, the arrows still move
    tapThumb(2, 1);
    EXPECT_EQ(SetEyeBall, 0);
    advance(0.2);
    tapThumb(2, 1);
    EXPECT_EQ(SetEyeBall, 1);
}

// The page turn is cut off after 0.1 s of its growth. If the growth went on, thumbnails of the
// second page would appear among those of the first after the return.
TEST_F(SidePanel, ACategoryRoundTripRightAfterAPageChangeShowsOnlyTheFirstPage) {
    struct Case {
        int category;
        std::vector<int> firstPage;
    };
    const Case cases[] = {{1, {1, 2, 3, 4}}, {2, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        openMakeup();
        const int other = c.category == 1 ? 2 : 1;
        if (c.category != 1) {
            tapNode(makeup->toolIcon[c.category]);
            advance(1.0);
        }
        tapNode(makeup->sideNextArrow);  // the second page grows for 0.5 s
        advance(0.1);
        tapNode(makeup->toolIcon[other]);
        advance(0.1);
        tapNode(makeup->toolIcon[c.category]);
        advance(1.5);
        ASSERT_EQ(makeup->currentCategory, c.category);
        EXPECT_EQ(thumbsShown(makeup, c.category), c.firstPage);
        // Gives the next case a fresh fixture. GoogleTest calls SetUp before the body and TearDown
        // after it, so each round has to end with the fixture set up.
        TearDown();
        SetUp();
    }
}

}  // namespace
