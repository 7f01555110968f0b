// The window rendered headless: snapshots at 1x and 2x kept as artefacts,
// child bounds against the design tables, theme colours at text-free points
// and the visibility rules.

#include "WindowTestSupport.h"

#include "ui/controls/Theme.h"

namespace
{
    using Rect = juce::Rectangle<int>;

    // A window size plus the label used in failure traces and artefact file names.
    struct Scale
    {
        int width, height;
        const char* name;
    };

    // twoX is exactly double oneX, so width / 619 gives an integer scale factor of 1 or 2.
    const Scale oneX { 619, 500, "1x" };
    const Scale twoX { 1238, 1000, "2x" };

    juce::Image render (Dravolune2AudioProcessorEditor& editor)
    {
        // Children are included and the snapshot scale is 1.0, so one image pixel is one component
        // pixel; "2x" is a larger window, not a higher-density render.
        return editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    }
}

TEST (WindowLayout, RendersAt1xAnd2xWithThemeColoursAtTextFreePoints)
{
    WindowHarness h;
    auto& editor = h.open();

    // Probe coordinates are in 1x pixels and get multiplied by the scale factor before sampling.
    struct Probe { int x, y; juce::Colour colour; const char* what; };
    const Probe probes[] = {
        { 5, 200, backgroundColour, "window background left of the vector panel" },
        { 482, 334, panelColour, "echo panel body between ping-pong and offset" },
        { 462, 249, borderColour, "echo panel header strip between title and LOAD" },
        { 422, 161, panelColour, "Phltr panel body above the knobs" },
    };

    for (auto scale : { oneX, twoX })
    {
        // Every failure inside this loop is tagged with "1x" or "2x".
        SCOPED_TRACE (scale.name);
        editor.setSize (scale.width, scale.height);
        // If the editor refuses or constrains the size, the pixel checks below would sample the
        // wrong places, so the test stops here.
        ASSERT_EQ (editor.getWidth(), scale.width);

        const auto image = render (editor);
        ASSERT_EQ (image.getWidth(), scale.width);
        EXPECT_TRUE (savePng (image, artefactFile (juce::String ("window-") + scale.name + ".png")));

        // 619 / 619 = 1 and 1238 / 619 = 2, so the probe at (482, 334) is read at (964, 668) in
        // the 2x image.
        const int factor = scale.width / 619;
        for (const auto& probe : probes)
            EXPECT_EQ (image.getPixelAt (probe.x * factor, probe.y * factor).getARGB(), probe.colour.getARGB()) << probe.what;

        // The about card over the window: the card's own colour, and the
        // translucent screen over the background around it.
        editor.aboutPanel.setVisible (true);
        const auto withCard = render (editor);
        EXPECT_TRUE (savePng (withCard, artefactFile (juce::String ("window-about-") + scale.name + ".png")));
        EXPECT_EQ (withCard.getPixelAt (82 * factor, 250 * factor).getARGB(), 0xFF292E2Fu);
        // overlaidWith blends the translucent screen colour over the background; the blend can
        // round differently from the renderer, so each channel is allowed a difference of 2.
        const auto screened = backgroundColour.overlaidWith (overlayScreen);
        // x = 3 lies left of the card, which starts at x 72, so this pixel shows only the screen
        // over the background.
        const auto seen = withCard.getPixelAt (3 * factor, 200 * factor);
        EXPECT_NEAR (seen.getRed(), screened.getRed(), 2);
        EXPECT_NEAR (seen.getGreen(), screened.getGreen(), 2);
        EXPECT_NEAR (seen.getBlue(), screened.getBlue(), 2);
        // Hiding the card again keeps the 2x pass from seeing it in its probe checks.
        editor.aboutPanel.setVisible (false);
    }
}

TEST (WindowLayout, EditorChildrenFollowTheDesignTableAtBothSizes)
{
    WindowHarness h;
    auto& editor = h.open();

    // Bounds are relative to the editor, one rectangle per window size.
    struct Row { juce::Component* child; Rect at1x, at2x; const char* name; };
    const Row rows[] = {
        { &editor.vectorPanel,  { 12, 34, 342, 279 },  { 24, 68, 684, 558 },   "vector" },
        { &editor.autoModPanel, { 12, 320, 342, 102 }, { 24, 640, 684, 205 },  "automod" },
        { &editor.chorusPanel,  { 362, 34, 245, 95 },  { 724, 68, 490, 190 },  "chorus" },
        { &editor.phltrPanel,   { 362, 137, 245, 95 }, { 724, 274, 490, 190 }, "phltr" },
        { &editor.echoPanel,    { 362, 238, 245, 184 }, { 724, 477, 490, 368 }, "echo" },
        { &editor.masterPanel,  { 348, 428, 257, 64 }, { 696, 856, 514, 128 }, "master" },
        { &editor.patchPanel,   { 114, 1, 492, 32 },   { 229, 2, 984, 64 },    "patch" },
        { &editor.aboutButton,  { 15, 437, 315, 49 },  { 30, 875, 630, 98 },   "about button" },
        { &editor.aboutPanel,   { 0, 0, 619, 500 },    { 0, 0, 1238, 1000 },   "about card" },
    };

    for (auto scale : { oneX, twoX })
    {
        editor.setSize (scale.width, scale.height);
        // The 2x rows are not simply the 1x rows doubled (automod height 205, not 204; patch x
        // 229, not 228), so each size is compared with its own row.
        for (const auto& row : rows)
            EXPECT_EQ (row.child->getBounds(), scale.width == 619 ? row.at1x : row.at2x) << row.name << " at " << scale.name;
    }
}

TEST (WindowLayout, PanelChildrenKeepTheValuesThatComeOutOneLess)
{
    WindowHarness h;
    auto& editor = h.open();
    auto& echo = editor.echoPanel;
    auto& patch = editor.patchPanel;
    auto& vector = editor.vectorPanel;
    auto& about = editor.aboutPanel;

    // Every rectangle here is relative to its own panel or card, not to the editor.
    editor.setSize (619, 500);
    EXPECT_EQ (echo.yAxisButton.getBounds(), Rect (187, 163, 46, 15));
    EXPECT_EQ (echo.filterButton.getBounds(), Rect (58, 163, 43, 15));
    EXPECT_EQ (echo.loadButton.getBounds(), Rect (115, 3, 46, 15));
    EXPECT_EQ (echo.saveButton.getBounds(), Rect (164, 3, 46, 15));
    EXPECT_EQ (echo.randomButton.getBounds(), Rect (212, 3, 29, 15));
    EXPECT_EQ (echo.timeLeft.labeled.getBounds(), Rect (102, 23, 49, 49));
    EXPECT_EQ (patch.nameButton.getBounds(), Rect (52, 6, 378, 22));
    EXPECT_EQ (patch.saveButton.getBounds(), Rect (440, 8, 47, 19));
    EXPECT_EQ (vector.userPad.getBounds(), Rect (63, 55, 215, 203));
    EXPECT_EQ (vector.spread.labeled.getBounds(), Rect (2, 221, 58, 58));
    EXPECT_EQ (vector.randomButton.getBounds(), Rect (308, 3, 30, 14));
    EXPECT_EQ (editor.autoModPanel.hiddenPanel.getBounds(), Rect (1, 19, 342, 81));
    EXPECT_EQ (about.getCardBounds(), Rect (72, 110, 475, 280));
    EXPECT_EQ (about.getLink()->getBounds(), Rect (200, 235, 217, 23));

    render (editor); // the AutoMod tab takes its place when the panel paints
    EXPECT_EQ (editor.autoModPanel.hiddenPanelTab.getBounds(), Rect (1, 39, 13, 43));

    editor.setSize (1238, 1000);
    // At 2x the y-axis button is at x 375, not 2 × 187 = 374, so the 2x values are checked as they
    // stand; some rows check only one coordinate.
    EXPECT_EQ (echo.yAxisButton.getBounds(), Rect (375, 326, 93, 30));
    EXPECT_EQ (echo.filterButton.getBounds().getX(), 117);
    EXPECT_EQ (echo.loadButton.getWidth(), 93);
    EXPECT_EQ (echo.randomButton.getWidth(), 59);
    EXPECT_EQ (patch.nameButton.getY(), 13);
    EXPECT_EQ (vector.userPad.getBounds(), Rect (126, 110, 430, 406));
    EXPECT_EQ (vector.spread.labeled.getBounds(), Rect (4, 442, 116, 116));
    EXPECT_EQ (about.getCardBounds(), Rect (144, 220, 950, 560));
}

TEST (WindowVisibility, SyncModesChooseTheTimingControls)
{
    WindowHarness h;
    auto& editor = h.open();
    auto& echo = editor.echoPanel;
    auto& autoMod = editor.autoModPanel;

    // Defaults: BPM in both sections.
    EXPECT_TRUE (echo.rateLeft.labeled.isVisible());
    EXPECT_TRUE (echo.rateRight.labeled.isVisible());
    EXPECT_TRUE (echo.offset.labeled.isVisible());
    EXPECT_TRUE (echo.linkButton.isVisible());
    EXPECT_FALSE (echo.timeLeft.labeled.isVisible());
    EXPECT_FALSE (echo.offsetMs.labeled.isVisible());
    EXPECT_TRUE (autoMod.speedDial.isVisible());
    EXPECT_TRUE (autoMod.speedLabel.isVisible());
    EXPECT_FALSE (autoMod.frequency.labeled.isVisible());

    // MANUAL from the host: the other set shows, without any click.
    h.setFromHost ("echoSync", 0.0f);
    h.setFromHost ("autoModSyncMode", 0.0f);
    EXPECT_FALSE (echo.rateLeft.labeled.isVisible());
    EXPECT_FALSE (echo.offset.labeled.isVisible());
    EXPECT_TRUE (echo.timeLeft.labeled.isVisible());
    EXPECT_TRUE (echo.timeRight.labeled.isVisible());
    EXPECT_TRUE (echo.offsetMs.labeled.isVisible());
    EXPECT_TRUE (echo.linkButton.isVisible());
    EXPECT_FALSE (autoMod.speedDial.isVisible());
    EXPECT_FALSE (autoMod.speedLabel.isVisible());
    EXPECT_TRUE (autoMod.frequency.labeled.isVisible());

    // A new window opens with the stored mode. Its picture with the per-axis
    // panel open is kept for a person to look at.
    auto& reopened = h.open();
    EXPECT_TRUE (reopened.echoPanel.timeLeft.labeled.isVisible());
    EXPECT_TRUE (reopened.autoModPanel.frequency.labeled.isVisible());
    Mouse::click (reopened.autoModPanel.hiddenPanelTab);
    render (reopened);
    EXPECT_TRUE (savePng (render (reopened), artefactFile ("window-manual-per-axis-1x.png")));
}

TEST (WindowVisibility, TabOpensThePerAxisPanelAndTheCardClosesOnAReleaseOutside)
{
    WindowHarness h;
    auto& editor = h.open();
    auto& autoMod = editor.autoModPanel;

    EXPECT_FALSE (autoMod.hiddenPanel.isVisible());
    // The tab gets its position during painting, so a render precedes the click and each position
    // check below.
    render (editor);
    Mouse::click (autoMod.hiddenPanelTab);
    EXPECT_TRUE (autoMod.hiddenPanel.isVisible());
    render (editor);
    // With the per-axis panel open the tab sits at x 324; closed, it returns to x 1.
    EXPECT_EQ (autoMod.hiddenPanelTab.getPosition(), juce::Point<int> (324, 39));
    Mouse::click (autoMod.hiddenPanelTab);
    EXPECT_FALSE (autoMod.hiddenPanel.isVisible());
    render (editor);
    EXPECT_EQ (autoMod.hiddenPanelTab.getPosition(), juce::Point<int> (1, 39));

    auto& card = editor.aboutPanel;
    EXPECT_FALSE (card.isVisible());
    Mouse::click (editor.aboutButton);
    ASSERT_TRUE (card.isVisible());
    // The card covers the whole editor, so release points below are in editor coordinates too.
    EXPECT_EQ (card.getBounds(), editor.getLocalBounds());

    struct Release { float x, y; bool staysOpen; };
    // The card rectangle is (72, 110, 475, 280), so inside means x 72–546 and y 110–389: (546,
    // 389) is the last pixel inside, while (547, 200) and (300, 390) are each one pixel past the
    // right and bottom edges.
    for (auto release : { Release { 72, 110, true }, Release { 300, 300, true }, Release { 546, 389, true },
                          Release { 547, 200, false }, Release { 300, 390, false }, Release { 10, 10, false } })
    {
        // A release outside hides the card, so each case shows it again first.
        card.setVisible (true);
        Mouse::releaseAt (card, { release.x, release.y });
        EXPECT_EQ (card.isVisible(), release.staysOpen) << release.x << ", " << release.y;
    }
}
