// The window on a real X display: it gets a native window, its resize corner
// keeps the aspect ratio and the limits, and it closes cleanly.

#include <gtest/gtest.h>

#include "processor/PluginProcessor.h"
#include "ui/panels/PluginEditor.h"

namespace
{
    // Builds a synthetic mouse event with c as both target and originator: the left button is held
    // only when down is true, the click count is 1, and it counts as a drag once position differs
    // from downPosition.
    juce::MouseEvent mouseEvent (juce::Component& c, juce::Point<float> position, juce::Point<float> downPosition, bool down)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position,
                                 down ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys(),
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &c, &c, now, downPosition, now, 1, position != downPosition);
    }

    // Presses at c's centre, drags by delta and releases there, all in c's local coordinates, so
    // the corner sees a single drag offset from its press point.
    void dragBy (juce::Component& c, juce::Point<float> delta)
    {
        const auto from = c.getLocalBounds().getCentre().toFloat();
        c.mouseDown (mouseEvent (c, from, from, true));
        c.mouseDrag (mouseEvent (c, from + delta, from, true));
        c.mouseUp (mouseEvent (c, from + delta, from, false));
    }
}

TEST (WindowOnDesktop, CornerResizesAtTheFixedRatioWithinTheLimits)
{
    auto processor = std::make_unique<Dravolune2AudioProcessor>();
    // The editor belongs to the caller once created; the end of the test hands it back through
    // editorBeingDeleted before deleting it.
    auto* editor = dynamic_cast<Dravolune2AudioProcessorEditor*> (processor->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);

    editor->addToDesktop (juce::ComponentPeer::windowIsResizable);
    editor->setVisible (true);
    // Runs the message loop briefly so the native window can be created and shown before the peer
    // is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    ASSERT_NE (editor->getPeer(), nullptr);

    juce::ResizableCornerComponent* corner = nullptr;
    // If there were several corners, the last one found would be used.
    for (auto* child : editor->getChildren())
        if (auto* c = dynamic_cast<juce::ResizableCornerComponent*> (child))
            corner = c;
    ASSERT_NE (corner, nullptr);

    // Beyond the limits, then in between with a skewed drag, then below.
    struct Drag { float dx, dy; int minWidth, maxWidth; };
    // With the ratio 1.238, the largest width 1238 gives height 1000, and the smallest width 619
    // gives height 500; the skewed drag must still land between 900 and 1200 wide.
    for (auto drag : { Drag { 2000, 2000, 1238, 1238 }, Drag { -181, -60, 900, 1200 }, Drag { -5000, -5000, 619, 619 } })
    {
        dragBy (*corner, { drag.dx, drag.dy });
        // Lets queued resize messages reach the window before the sizes are compared.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        EXPECT_GE (editor->getWidth(), drag.minWidth);
        EXPECT_LE (editor->getWidth(), drag.maxWidth);
        EXPECT_NEAR ((double) editor->getWidth() / editor->getHeight(), 1.238, 0.003);
        EXPECT_EQ (editor->aboutPanel.getBounds(), editor->getLocalBounds());
        EXPECT_EQ (editor->getPeer()->getBounds().getWidth(), editor->getWidth());
    }

    editor->removeFromDesktop();
    // Tells the processor its editor is going before the delete, so it keeps no pointer to a
    // deleted editor.
    processor->editorBeingDeleted (editor);
    delete editor;
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
}
