/*
 * Provides small helpers for the UI tests: rendering a component into an image without a window,
 * saving images as PNG files, and checking pixel colours within a tolerance. It also builds mouse
 * events in a component's own coordinates and sends them straight to the component's handlers, to
 * press, drag and click. A pump runs the message loop for a while, so that asynchronous
 * notifications arrive before a test reads values. The helpers share no state; the only thing they
 * write is the artefact folder on disk.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <functional>

// Helpers for rendering controls headless and driving them with synthetic mouse events.
namespace uitest
{
    // The component's own pixels, rendered without a window.
    inline juce::Image snapshot (juce::Component& component)
    {
        // The true clips the picture to the component's area, and the scale of 1.0 gives one image
        // pixel per component pixel.
        return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    }

    // Keeps a picture for a person to look at.
    inline void keep (const juce::Image& image, const juce::String& name)
    {
        // The folder comes from a macro that the build must define; every picture goes into its
        // "controls" subfolder.
        const juce::File folder (DRAVOLUNE2_ARTEFACT_DIR);
        folder.getChildFile ("controls").createDirectory();
        const auto file = folder.getChildFile ("controls").getChildFile (name + ".png");
        // FileOutputStream writes at the end of an existing file, so the old picture is removed
        // first; otherwise a second PNG would be appended to it.
        file.deleteFile();

        juce::FileOutputStream stream (file);
        juce::PNGImageFormat png;
        // An ASSERT inside a helper returns only from this helper, not from the calling test, but
        // the failure is still recorded against that test.
        ASSERT_TRUE (stream.openedOk());
        ASSERT_TRUE (png.writeImageToStream (image, stream));
    }

    inline juce::Image renderAndKeep (juce::Component& component, const juce::String& name)
    {
        auto image = snapshot (component);
        keep (image, name);
        return image;
    }

    inline bool near (juce::Colour a, juce::Colour b, int tolerance = 3)
    {
        // Every channel, alpha included, must lie within the tolerance; for example (10, 20, 30,
        // 255) and (12, 20, 27, 255) match at the default of 3.
        return std::abs (a.getRed() - b.getRed()) <= tolerance
            && std::abs (a.getGreen() - b.getGreen()) <= tolerance
            && std::abs (a.getBlue() - b.getBlue()) <= tolerance
            && std::abs (a.getAlpha() - b.getAlpha()) <= tolerance;
    }

    // `over` covered by `top` drawn at the given opacity.
    inline juce::Colour blend (juce::Colour over, juce::Colour top, float opacity)
    {
        // The top colour's own alpha is replaced by the opacity before it is composited over the
        // other colour.
        return over.overlaidWith (top.withAlpha (opacity));
    }

    // Returning an AssertionResult lets EXPECT_TRUE (pixelIs (...)) print the position together
    // with the actual and expected colours, alpha included, when it fails.
    inline ::testing::AssertionResult pixelIs (const juce::Image& image, int x, int y, juce::Colour expected,
                                               int tolerance = 3)
    {
        const auto actual = image.getPixelAt (x, y);
        if (near (actual, expected, tolerance))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                             << actual.toDisplayString (true) << ", expected "
                                             << expected.toDisplayString (true);
    }

    // Pixels within the area that satisfy the test.
    inline int countPixels (const juce::Image& image, juce::Rectangle<int> area,
                            const std::function<bool (juce::Colour)>& test)
    {
        int count = 0;
        // Clipping to the image means no position outside it is ever read; an area lying wholly
        // outside counts 0.
        area = area.getIntersection (image.getBounds());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (test (image.getPixelAt (x, y)))
                    ++count;
        return count;
    }

    // The default tolerance of 40 is much looser than near's 3, so colour that is anti-aliased or
    // blended near the target still counts.
    inline int countNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 40)
    {
        return countPixels (image, area, [&] (juce::Colour c) { return near (c, colour, tolerance); });
    }

    // Horizontal centre of the pixels that satisfy the test (-1 when there are none).
    inline double centreOfMassX (const juce::Image& image, const std::function<bool (juce::Colour)>& test)
    {
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (test (image.getPixelAt (x, y)))
                {
                    sum += x;
                    ++count;
                }
        // The mean x of the matching pixels: matches at x = 2 and x = 6 give 4.0.
        return count > 0 ? sum / count : -1.0;
    }

    //==============================================================================
    // A synthetic mouse event at a position in the component's coordinates.
    inline juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<float> position,
                                        juce::Point<float> downPosition, bool dragged = false,
                                        juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier))
    {
        const auto now = juce::Time::getCurrentTime();
        // The event's component and originator are both the target, and the press time equals the
        // event time with a click count of 1. `dragged` sets the flag that tells a drag from a
        // still press.
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &component, &component, now, downPosition,
                                 now, 1, dragged);
    }

    // Press at `from`, drag through the steps to `to`, release there.
    inline void drag (juce::Component& component, juce::Point<float> from, juce::Point<float> to, int steps = 8)
    {
        // The handlers are called directly, bypassing the desktop's dispatch, so only this
        // component's own methods see the events and every position stays in its coordinates.
        component.mouseDown (mouseEvent (component, from, from));
        for (int i = 1; i <= steps; ++i)
        {
            // The points lie evenly along the line and the last step lands exactly on `to`; from
            // (0, 0) to (0, -100) in 8 steps, the first move goes to (0, -12.5).
            const auto p = from + (to - from) * (static_cast<float> (i) / static_cast<float> (steps));
            component.mouseDrag (mouseEvent (component, p, from, true));
        }
        component.mouseUp (mouseEvent (component, to, from, true));
    }

    inline void click (juce::Component& component, juce::Point<float> at)
    {
        component.mouseDown (mouseEvent (component, at, at));
        component.mouseUp (mouseEvent (component, at, at));
    }

    // Delivers pending asynchronous updates (slider notifications, attachments).
    inline void dispatchMessages (int milliseconds = 30)
    {
        // Runs the message loop on the calling thread for the given time, so it has to be called
        // from the message thread.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }
}
