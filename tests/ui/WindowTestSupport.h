/*
 * Test support for the window tests: a harness that owns a processor and builds and tears down its
 * editor the way a host does, synthetic mouse input, a message-loop pump, and PNG artefact
 * writing. WindowHarness::open always closes any current editor first, so at most one editor
 * exists per harness and each open yields a fresh one built from the processor's current state.
 * Mouse calls a component's own mouse handlers directly, so no desktop window, hit test or
 * visibility is needed. Asynchronous effects of those calls only appear after pumpMessages has run
 * the message loop.
 */
#pragma once

#include <gtest/gtest.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

#include "processor/PluginProcessor.h"
#include "dsp/Sorn.h"
#include "ui/panels/PluginEditor.h"

// A processor with its window, opened and closed as a host does it.
struct WindowHarness
{
    // The processor exists for the harness's whole life; only the editor comes and goes.
    WindowHarness() : processor (std::make_unique<Dravolune2AudioProcessor>()) {}

    ~WindowHarness() { close(); }

    Dravolune2AudioProcessorEditor& open()
    {
        // createEditorIfNeeded returns the processor's current editor when one exists, so closing
        // first forces a newly built editor.
        close();
        editor = dynamic_cast<Dravolune2AudioProcessorEditor*> (processor->createEditorIfNeeded());
        return *editor;
    }

    void close()
    {
        if (editor == nullptr)
            return;

        // Tells the processor its active editor is going away, as a host does before deleting, so
        // a later createEditorIfNeeded does not hand back the deleted pointer.
        processor->editorBeingDeleted (editor);
        delete editor;
        editor = nullptr;
    }

    juce::RangedAudioParameter& parameter (const juce::String& id) { return *processor->apvts.getParameter (id); }
    // Returns the plain value, not the normalised one: for a linear 0–100 range a normalised 0.25
    // comes back as 25.
    float value (const juce::String& id) { return parameter (id).convertFrom0to1 (parameter (id).getValue()); }

    // Sets a parameter as the host does from its controller.
    void setFromHost (const juce::String& id, float plainValue)
    {
        auto& p = parameter (id);
        // Converts the plain value to 0..1 and notifies, so listeners and attachments react as
        // they would to host automation.
        p.setValueNotifyingHost (p.convertTo0to1 (plainValue));
    }

    std::unique_ptr<Dravolune2AudioProcessor> processor;
    Dravolune2AudioProcessorEditor* editor = nullptr;
};

// Lets asynchronous updates (attachments, async notifications) run.
inline void pumpMessages (int milliseconds = 30)
{
    // Runs queued messages and timers for the given time; the default is 30 ms.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Synthetic mouse events on a component, in its own coordinates.
struct Mouse
{
    // The event and originator are both c, so positions are in c's own coordinates; the
    // left-button modifier is set only while the button is down.
    static juce::MouseEvent event (juce::Component& c, juce::Point<float> position, juce::Point<float> downPosition,
                                   bool buttonDown, int clicks = 1, bool dragged = false)
    {
        const auto mods = buttonDown ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys();
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &c, &c, now, downPosition, now, clicks, dragged);
    }

    // Press and release at the centre of the local bounds, with no movement in between, so
    // handlers see a plain single click.
    static void click (juce::Component& c)
    {
        const auto centre = c.getLocalBounds().getCentre().toFloat();
        c.mouseDown (event (c, centre, centre, true));
        c.mouseUp (event (c, centre, centre, false));
    }

    // Only a release, with no press before it, for handlers that act on mouseUp alone.
    static void releaseAt (juce::Component& c, juce::Point<float> position)
    {
        c.mouseUp (event (c, position, position, false));
    }

    // Presses at `from`, drags to `to` in `moves` equal steps and releases
    // there (positions in the component's coordinates at the press).
    static void drag (juce::Component& c, juce::Point<float> from, juce::Point<float> to, int moves = 1)
    {
        c.mouseDown (event (c, from, from, true));
        for (int move = 1; move <= moves; ++move)
            c.mouseDrag (event (c, from + (to - from) * ((float) move / (float) moves), from, true, 1, true));
        c.mouseUp (event (c, to, from, false, 1, true));
    }
};

inline juce::File artefactFile (const juce::String& name)
{
    // DRAVOLUNE2_ARTEFACT_DIR comes from the build; the directory is created if it does not exist
    // yet.
    const juce::File dir (DRAVOLUNE2_ARTEFACT_DIR);
    dir.createDirectory();
    return dir.getChildFile (name);
}

inline bool savePng (const juce::Image& image, const juce::File& file)
{
    // A JUCE FileOutputStream writes after any existing content, so the old file is deleted first
    // to keep a rerun from appending to it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    // False when the file could not be opened or the PNG encoding failed.
    return out.openedOk() && png.writeImageToStream (image, out);
}
