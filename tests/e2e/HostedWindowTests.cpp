// The built bundle's window in a real X window, hosted through JUCE's VST3
// hosting as a DAW hosts it: it opens, follows the host to twice its design
// size and closes cleanly. Runs under xvfb-run (see cmake/EndToEndTests.cmake).

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "HostedPlugin.h"

namespace
{
    void pump (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // Reads a screen area from the X server (libX11 loaded as JUCE loads it).
    juce::Image grabScreen (juce::Rectangle<int> area)
    {
        auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);
        if (x11 == nullptr)
            return {};

        auto openDisplay = (Display* (*) (const char*)) dlsym (x11, "XOpenDisplay");
        auto closeDisplay = (int (*) (Display*)) dlsym (x11, "XCloseDisplay");
        auto rootWindow = (Window (*) (Display*)) dlsym (x11, "XDefaultRootWindow");
        auto getImage = (XImage* (*) (Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)) dlsym (x11, "XGetImage");

        juce::Image result;
        if (openDisplay == nullptr || closeDisplay == nullptr || rootWindow == nullptr || getImage == nullptr)
            return result;

        if (auto* display = openDisplay (nullptr))
        {
            if (auto* xImage = getImage (display, rootWindow (display), area.getX(), area.getY(), (unsigned) area.getWidth(),
                                         (unsigned) area.getHeight(), AllPlanes, ZPixmap))
            {
                result = juce::Image (juce::Image::RGB, area.getWidth(), area.getHeight(), true);
                for (int y = 0; y < area.getHeight(); ++y)
                    for (int x = 0; x < area.getWidth(); ++x)
                    {
                        const auto pixel = XGetPixel (xImage, x, y);
                        result.setPixelAt (x, y, juce::Colour ((juce::uint8) ((pixel >> 16) & 0xff),
                                                               (juce::uint8) ((pixel >> 8) & 0xff),
                                                               (juce::uint8) (pixel & 0xff)));
                    }
                XDestroyImage (xImage);
            }
            closeDisplay (display);
        }
        return result;
    }

    // Grabs the area until the point shows the colour (the plug-in paints
    // asynchronously) or a few seconds have passed; returns the last grab.
    juce::Image grabWhenPainted (juce::Rectangle<int> area, juce::Point<int> point, juce::Colour colour)
    {
        juce::Image image;
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            pump (100);
            image = grabScreen (area);
            if (image.isValid() && image.getPixelAt (point.x, point.y) == colour)
                break;
        }
        return image;
    }

    void savePng (const juce::Image& image, const juce::String& name)
    {
        const juce::File dir (DRAVOLUNE2_ARTEFACT_DIR);
        dir.createDirectory();
        auto file = dir.getChildFile (name);
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
}

TEST (HostedWindow, OpensResizesToTwiceTheDesignSizeAndCloses)
{
    HostedPlugin plugin;
    ASSERT_NE (plugin.instance, nullptr) << plugin.error;
    ASSERT_TRUE (plugin.instance->hasEditor());

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.instance->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 619);
    EXPECT_EQ (editor->getHeight(), 500);

    editor->setOpaque (true);
    editor->addToDesktop (0);
    editor->setTopLeftPosition (0, 0);
    editor->setVisible (true);
    pump (100);
    ASSERT_NE (editor->getPeer(), nullptr);

    const auto background = juce::Colour (0xFFFEF7E3);

    const auto atDesignSize = grabWhenPainted ({ 0, 0, 619, 500 }, { 5, 200 }, background);
    ASSERT_TRUE (atDesignSize.isValid());
    savePng (atDesignSize, "hosted-window-1x.png");
    EXPECT_EQ (atDesignSize.getPixelAt (5, 200).getARGB(), background.getARGB());

    // The host resizes its window: the plug-in's window follows.
    editor->setSize (1238, 1000);
    EXPECT_EQ (editor->getWidth(), 1238);
    EXPECT_EQ (editor->getHeight(), 1000);

    const auto atTwice = grabWhenPainted ({ 0, 0, 1238, 1000 }, { 1230, 600 }, background);
    ASSERT_TRUE (atTwice.isValid());
    savePng (atTwice, "hosted-window-2x.png");
    EXPECT_EQ (atTwice.getPixelAt (10, 400).getARGB(), background.getARGB());
    EXPECT_EQ (atTwice.getPixelAt (1230, 600).getARGB(), background.getARGB()); // beyond the design width

    editor->setVisible (false);
    editor->removeFromDesktop();
    editor.reset();

    // With the view gone, the plug-in's JUCE runs its own message thread again,
    // and its image cache stops its purge timer there once the window's images
    // have expired (5 s, checked every 2 s). A host that unloaded the module
    // sooner would have the framework destroy that timer while it runs.
    pump (8000);

    // The instance is still usable after its window closed.
    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.instance->prepareToPlay (48000.0, 512);
    plugin.instance->processBlock (buffer, midi);
    plugin.instance->releaseResources();
}
