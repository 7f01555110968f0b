/*
 * Builds the vector section on a 342 x 279 design space. resized places the children
 * proportionally and paint draws the frame, icons and rules. The constructor loads the images,
 * stacks the two pads, styles the controls and attaches them to parameters. A 16 ms timer then
 * copies the engine's published vector position into the ghost sliders, so the translucent pad
 * follows the modulated point. The destructor undoes this: it stops the timer, drops the
 * attachments and clears the styles.
 */
#include "SornVectorPanel.h"

#include "BinaryData.h"
#include "SectionButtons.h"
#include "SectionFrame.h"
#include "dsp/Sorn.h"
#include "processor/PluginProcessor.h"
#include "ui/controls/Theme.h"

namespace
{
    // Every coordinate in paint and resized is in this design space. For example, an x of 171 at
    // width 684 gives a factor of 342 / 171 = 2, so the result is 684 / 2 = 342.
    constexpr float designWidth = 342.0f;
    constexpr float designHeight = 279.0f;

    using P = PluginParameters;
}

// Each captioned control takes its range, caption name and parameter name here; spread alone
// passes an empty caption.
SornVectorPanel::SornVectorPanel (Dravolune2AudioProcessor* processor)
    : audioProcessor (processor),
      wowRate (0.2f, 4.0f, P::sornWowFreqLabel, P::sornWowFreqName),
      flutterRate (4.25f, 8.0f, P::sornFlutterFreqLabel, P::sornFlutterFreqName),
      wowPitch (0.0f, 100.0f, P::sornWowPitchLabel, P::sornWowPitchName),
      flutterPitch (0.0f, 100.0f, P::sornFlutterPitchLabel, P::sornFlutterPitchName),
      wowAmp (0.0f, 100.0f, P::sornWowAmpLabel, P::sornWowAmpName),
      flutterAmp (0.0f, 100.0f, P::sornFlutterAmpLabel, P::sornFlutterAmpName),
      wowPhltr (0.0f, 100.0f, P::sornWowPhltrLabel, P::sornWowPhltrName),
      flutterPhltr (0.0f, 100.0f, P::sornFlutterPhltrLabel, P::sornFlutterPhltrName),
      wowEcho (0.0f, 100.0f, P::sornWowEchoLabel, P::sornWowEchoName),
      flutterEcho (0.0f, 100.0f, P::sornFlutterEchoLabel, P::sornFlutterEchoName),
      spread (0.0f, 100.0f, {}, P::sornSpreadName),
      depth (0.0f, 100.0f, P::sornDepthLabel, P::sornDepthName)
{
    // The panel starts at its design size, so each factor returns its design value, apart from the
    // one-unit rounding that ProportionalLayout describes.
    setSize (342, 279);

    // The images come from the embedded binary data through the image cache. An image that fails
    // to decode stays invalid.
    padBackground = juce::ImageCache::getFromMemory (BinaryData::xy_pad_background_png, BinaryData::xy_pad_background_pngSize);
    wowIcon = juce::ImageCache::getFromMemory (BinaryData::vector_wow_png, BinaryData::vector_wow_pngSize);
    flutterIcon = juce::ImageCache::getFromMemory (BinaryData::vector_flutter_png, BinaryData::vector_flutter_pngSize);
    randomIcon = juce::ImageCache::getFromMemory (BinaryData::vector_random_png, BinaryData::vector_random_pngSize);

    // The ghost pad is drawn at 30% opacity and added first, so it lies beneath the user pad. The
    // user pad is added after it and resized gives both the same bounds.
    ghostPad.setAlpha (0.3f);
    addAndMakeVisible (ghostPad);
    addAndMakeVisible (userPad);

    // Each pad is bound to its own slider pair. In this file ghostX and ghostY get values only
    // from timerCallback, while userX and userY get theirs through the attachments below.
    ghostPad.registerSlider (&ghostX, XyPad::Axis::X);
    ghostPad.registerSlider (&ghostY, XyPad::Axis::Y);
    userPad.registerSlider (&userX, XyPad::Axis::X);
    userPad.registerSlider (&userY, XyPad::Axis::Y);

    // Polls every 16 ms, about 62 times a second.
    startTimer (16);

    // toggles chooses between latching on/off switches and momentary buttons.
    auto setUpButton = [this] (juce::Button& button, const juce::String& text, juce::LookAndFeel& style, bool toggles)
    {
        button.setButtonText (juce::translate (text));
        button.setLookAndFeel (&style);
        button.setClickingTogglesState (toggles);
        addAndMakeVisible (button);
    };

    // The fader style goes on the slider and the caption style on the labeled wrapper. Only the
    // wrapper becomes a child of the panel, and it is the part that resized places.
    auto setUpRate = [this] (RateWithCaption& rate, juce::LookAndFeel& captionStyle, double reset)
    {
        rate.slider.setLookAndFeel (&faderLookAndFeel.get());
        rate.labeled.setLookAndFeel (&captionStyle);
        setResetValue (rate.slider, reset);
        addAndMakeVisible (rate.labeled);
    };

    auto setUpKnob = [this] (KnobWithCaption<BasicKnob>& knob, juce::LookAndFeel& captionStyle, double reset)
    {
        knob.knob.setLookAndFeel (&blackKnobLookAndFeel.get());
        knob.labeled.setLookAndFeel (&captionStyle);
        setResetValue (knob.knob, reset);
        addAndMakeVisible (knob.labeled);
    };

    setUpButton (wowSwitch, "WOW", *orangeButtonLookAndFeel, true);
    setUpButton (flutterSwitch, "FLUTTER", *orangeButtonLookAndFeel, true);
    // Wow takes the right-label caption style and flutter the left-label one, since they sit on
    // opposite sides. The reset values 1.2 and 5.2 lie inside their ranges of 0.2 to 4 and 4.25 to
    // 8.
    setUpRate (wowRate, *rightLabelLookAndFeel, 1.2);
    setUpRate (flutterRate, *leftLabelLookAndFeel, 5.2);
    setUpButton (wowRandomRate, "O", *buttonLookAndFeel, true);
    setUpButton (flutterRandomRate, "O", *buttonLookAndFeel, true);
    setUpKnob (wowPitch, *knobSmLabelLookAndFeel, 50);
    setUpKnob (flutterPitch, *knobSmLabelLookAndFeel, 50);
    setUpKnob (wowAmp, *knobSmLabelLookAndFeel, 50);
    setUpKnob (flutterAmp, *knobSmLabelLookAndFeel, 50);
    setUpKnob (wowPhltr, *knobSmLabelLookAndFeel, 50);
    setUpButton (wowCutoff, "CUTOFF", *buttonLookAndFeel, true);
    setUpKnob (flutterPhltr, *knobSmLabelLookAndFeel, 50);
    setUpButton (flutterCutoff, "CUTOFF", *buttonLookAndFeel, true);
    setUpKnob (wowEcho, *knobSmLabelLookAndFeel, 50);
    setUpKnob (flutterEcho, *knobSmLabelLookAndFeel, 50);
    // Spread resets to 0, while the other knobs reset to 50. A drag sensitivity of 500 pixels,
    // twice JUCE's default of 250, makes it turn more slowly under the mouse.
    setUpKnob (spread, *knobLabelLookAndFeel, 0);
    spread.knob.setMouseDragSensitivity (500);
    setUpKnob (depth, *knobLabelLookAndFeel, 50);
    // The preset buttons are momentary and take their click actions from SectionButtons with slot
    // 0, the vector section.
    setUpButton (loadButton, "LOAD", *buttonLookAndFeel, false);
    setUpButton (saveButton, "SAVE", *buttonLookAndFeel, false);
    setUpButton (randomButton, "!?!", *buttonLookAndFeel, false);
    SectionButtons::install (audioProcessor, 0, loadButton, saveButton, randomButton);

    // The attachments are made only after every control is styled and added. DRAVOLUNE2_ATTACH
    // pairs one named parameter with one control, and the destructor drops them all through
    // detachVectorControls.
    auto& params = audioProcessor->params;
    DRAVOLUNE2_ATTACH (params, xVector, userX);
    DRAVOLUNE2_ATTACH (params, yVector, userY);
    DRAVOLUNE2_ATTACH (params, sornWowPower, wowSwitch);
    DRAVOLUNE2_ATTACH (params, sornFlutterPower, flutterSwitch);
    DRAVOLUNE2_ATTACH (params, sornWowFreq, wowRate.slider);
    DRAVOLUNE2_ATTACH (params, sornFlutterFreq, flutterRate.slider);
    DRAVOLUNE2_ATTACH (params, sornWowFreqRnd, wowRandomRate);
    DRAVOLUNE2_ATTACH (params, sornFlutterFreqRnd, flutterRandomRate);
    DRAVOLUNE2_ATTACH (params, sornWowPitch, wowPitch.knob);
    DRAVOLUNE2_ATTACH (params, sornFlutterPitch, flutterPitch.knob);
    DRAVOLUNE2_ATTACH (params, sornWowAmp, wowAmp.knob);
    DRAVOLUNE2_ATTACH (params, sornFlutterAmp, flutterAmp.knob);
    DRAVOLUNE2_ATTACH (params, sornWowPhltr, wowPhltr.knob);
    DRAVOLUNE2_ATTACH (params, sornWowPhltrCut, wowCutoff);
    DRAVOLUNE2_ATTACH (params, sornFlutterPhltr, flutterPhltr.knob);
    DRAVOLUNE2_ATTACH (params, sornFlutterPhltrCut, flutterCutoff);
    DRAVOLUNE2_ATTACH (params, sornWowEcho, wowEcho.knob);
    DRAVOLUNE2_ATTACH (params, sornFlutterEcho, flutterEcho.knob);
    DRAVOLUNE2_ATTACH (params, sornSpread, spread.knob);
    DRAVOLUNE2_ATTACH (params, sornDepth, depth.knob);
    // randomButton carries both the slot 0 randomise action installed above and this sornRnd
    // attachment.
    DRAVOLUNE2_ATTACH (params, sornRnd, randomButton);
}

SornVectorPanel::~SornVectorPanel()
{
    // The timer stops first, so no callback reads the engine or moves a ghost slider while the
    // panel is being torn down.
    stopTimer();
    // The attachments are dropped while every control still exists.
    audioProcessor->params.detachVectorControls();

    // Each control styled in the constructor has its look-and-feel cleared here. No component then
    // keeps a pointer to a shared style object once this panel releases its reference.
    for (auto* c : std::initializer_list<juce::Component*> {
             &wowSwitch, &flutterSwitch, &wowRate.slider, &wowRate.labeled, &flutterRate.slider, &flutterRate.labeled,
             &wowRandomRate, &flutterRandomRate, &wowPitch.knob, &wowPitch.labeled, &flutterPitch.knob, &flutterPitch.labeled,
             &wowAmp.knob, &wowAmp.labeled, &flutterAmp.knob, &flutterAmp.labeled, &wowPhltr.knob, &wowPhltr.labeled,
             &wowCutoff, &flutterPhltr.knob, &flutterPhltr.labeled, &flutterCutoff, &wowEcho.knob, &wowEcho.labeled,
             &flutterEcho.knob, &flutterEcho.labeled, &spread.knob, &spread.labeled, &depth.knob, &depth.labeled,
             &loadButton, &saveButton, &randomButton })
        c->setLookAndFeel (nullptr);

    // The pads stop listening to their sliders when they are destroyed.
}

// paint keeps coordinates fractional through frame.area, fx and fy, while resized truncates them.
// w is the real width, used for full-width text rows.
void SornVectorPanel::paint (juce::Graphics& g)
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);
    const auto w = static_cast<float> (getWidth());

    // The title starts at design x 11, and the inner outline runs only round the header strip.
    SectionFrame::paint (g, frame, "SORN VECTOR", 11, SectionFrame::InnerOutline::headerStrip);

    // Stretches an image to its scaled design rectangle and skips any image that failed to load.
    auto drawImage = [&] (const juce::Image& image, float x, float y, float width, float height)
    {
        if (image.isValid())
            g.drawImage (image, frame.area (x, y, width, height), juce::RectanglePlacement::stretchToFit);
    };

    drawImage (wowIcon, 65, 41, 35, 11);
    drawImage (flutterIcon, 244, 41, 35, 11);
    drawImage (randomIcon, 157, 24, 28, 16);

    g.setColour (panelHeaderColour);
    g.setFont (headerFont.withHeight (frame.fy (13)));
    g.drawText ("RNDM", juce::Rectangle<float> (frame.fx (1), frame.fy (34), w, frame.fy (20)), juce::Justification::centred, true);
    // Two brackets are built from 1-unit lines. Each is a vertical 6 units tall, at x 145 or x
    // 196, joined at y 46 by a 9-unit horizontal. One opens rightward and the other leftward.
    SectionFrame::fillLine (g, frame, 145, 41, 1, 6);
    SectionFrame::fillLine (g, frame, 145, 46, 9, 1);
    SectionFrame::fillLine (g, frame, 196, 41, 1, 6);
    SectionFrame::fillLine (g, frame, 188, 46, 9, 1);

    g.setColour (borderColour);
    // A full-width rule at design y 216; its height uses fy, so it thickens as the window grows.
    g.fillRect (juce::Rectangle<float> (frame.fx (1), frame.fy (216), w, frame.fy (1)));

    // The background starts one unit left of and above the pads placed in resized and ends a
    // little past them, framing the pad area.
    drawImage (padBackground, 62, 54, 219, 206);

    g.setColour (borderColour);
    // Short rules sit on either side of the MASTER CONTROLS title, which is drawn after them.
    SectionFrame::fillLine (g, frame, 62, 265, 36, 1);
    SectionFrame::fillLine (g, frame, 245, 266, 40, 1);

    g.setColour (panelHeaderColour);
    g.setFont (headerFont.withHeight (frame.fy (18)));
    g.drawText ("MASTER CONTROLS", juce::Rectangle<float> (frame.fx (1), frame.fy (258), w, frame.fy (20)),
                juce::Justification::centred, true);
}

// Each child is placed with frame.bounds, which truncates every scaled value. Both pads get
// identical bounds so that the ghost stays aligned under the user pad.
void SornVectorPanel::resized()
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    ghostPad.setBounds (frame.bounds (63, 55, 215, 203));
    userPad.setBounds (frame.bounds (63, 55, 215, 203));

    wowSwitch.setBounds (frame.bounds (5, 25, 53, 15));
    flutterSwitch.setBounds (frame.bounds (284, 25, 53, 15));
    wowRate.labeled.setBounds (frame.bounds (65, 25, 73, 24));
    flutterRate.labeled.setBounds (frame.bounds (206, 25, 73, 24));
    wowRandomRate.setBounds (frame.bounds (140, 25, 14, 14));
    flutterRandomRate.setBounds (frame.bounds (190, 25, 14, 14));
    wowPitch.labeled.setBounds (frame.bounds (14, 46, 38, 38));
    flutterPitch.labeled.setBounds (frame.bounds (294, 46, 38, 38));
    wowAmp.labeled.setBounds (frame.bounds (14, 84, 38, 38));
    flutterAmp.labeled.setBounds (frame.bounds (294, 84, 38, 38));
    wowPhltr.labeled.setBounds (frame.bounds (14, 122, 38, 38));
    wowCutoff.setBounds (frame.bounds (8, 159, 47, 15));
    flutterPhltr.labeled.setBounds (frame.bounds (294, 122, 38, 38));
    flutterCutoff.setBounds (frame.bounds (288, 159, 47, 15));
    wowEcho.labeled.setBounds (frame.bounds (14, 179, 38, 38));
    flutterEcho.labeled.setBounds (frame.bounds (294, 179, 38, 38));
    spread.labeled.setBounds (frame.bounds (2, 221, 58, 58));
    depth.labeled.setBounds (frame.bounds (282, 221, 58, 58));
    // The sub-preset buttons sit inside the 20-unit header strip, at y 3 and 14 units tall.
    loadButton.setBounds (frame.bounds (207, 3, 47, 14));
    saveButton.setBounds (frame.bounds (258, 3, 47, 14));
    randomButton.setBounds (frame.bounds (308, 3, 30, 14));
}

// Relaxed loads are enough because each coordinate is a single value with nothing else to order
// against. The asynchronous notification updates the ghost pad on a later message-loop pass, and
// JUCE sends nothing when a slider's value is unchanged.
void SornVectorPanel::timerCallback()
{
    auto& sorn = *audioProcessor->sornEngine;
    ghostX.setValue (sorn.publishedX.load (std::memory_order_relaxed), juce::sendNotificationAsync);
    ghostY.setValue (sorn.publishedY.load (std::memory_order_relaxed), juce::sendNotificationAsync);
}
