/*
 * Builds the output section: three captioned knobs bound to the output volume, dry/wet mix and
 * lo-fi mix parameters, plus an image loaded from embedded data. The constructor styles and
 * attaches the knobs, the destructor undoes both, and paint and resized place everything on the
 * 257 by 64 design grid.
 */
#include "MasterPanel.h"

#include "BinaryData.h"
#include "ProportionalLayout.h"
#include "processor/PluginProcessor.h"
#include "ui/controls/Theme.h"

namespace
{
    constexpr float designWidth = 257.0f;
    constexpr float designHeight = 64.0f;

    using P = PluginParameters;
}

MasterPanel::MasterPanel (Dravolune2AudioProcessor* processor)
    : audioProcessor (processor),
      volume (-100.0f, 12.0f, {}, P::outputVolumeName),
      dryWet (0.0f, 100.0f, P::dryWetMixLabel, P::dryWetMixName),
      lofi (0.0f, 100.0f, P::lofiMixLabel, P::lofiMixName)
{
    setSize (257, 64);

    image = juce::ImageCache::getFromMemory (BinaryData::master_png, BinaryData::master_pngSize);

    // Each knob and its caption wrapper get separate looks, and only the wrapper is added as a
    // child.
    auto setUpKnob = [this] (juce::Slider& knob, juce::Component& labeled, double reset)
    {
        knob.setLookAndFeel (&blackKnobLookAndFeel.get());
        labeled.setLookAndFeel (&knobLabelLookAndFeel.get());
        setResetValue (knob, reset);
        addAndMakeVisible (labeled);
    };

    setUpKnob (volume.knob, volume.labeled, 0.0);
    // Volume spans 112 dB (-100 to 12), so a full 500-pixel drag moves it about 0.22 dB per pixel.
    volume.knob.setMouseDragSensitivity (500);
    setUpKnob (dryWet.knob, dryWet.labeled, 100.0);
    setUpKnob (lofi.knob, lofi.labeled, 0.0);

    auto& params = audioProcessor->params;
    DRAVOLUNE2_ATTACH (params, outputVolume, volume.knob);
    DRAVOLUNE2_ATTACH (params, dryWetMix, dryWet.knob);
    DRAVOLUNE2_ATTACH (params, lofiMix, lofi.knob);
}

MasterPanel::~MasterPanel()
{
    // Comes first, while the knobs still exist, because the attachments the constructor stored in
    // the processor's parameter object refer to them.
    audioProcessor->params.detachMasterControls();

    for (auto* c : std::initializer_list<juce::Component*> { &volume.knob, &volume.labeled, &dryWet.knob,
                                                             &dryWet.labeled, &lofi.knob, &lofi.labeled })
        c->setLookAndFeel (nullptr);
}

void MasterPanel::paint (juce::Graphics& g)
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    g.setColour (borderColour);

    // An image that failed to load is invalid and is not drawn.
    if (image.isValid())
        g.drawImage (image, frame.area (200, 6, 50, 45), juce::RectanglePlacement::stretchToFit);
}

void MasterPanel::resized()
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    dryWet.labeled.setBounds (frame.bounds (20, 10, 58, 58));
    volume.labeled.setBounds (frame.bounds (100, 10, 58, 58));
    lofi.labeled.setBounds (frame.bounds (196, 10, 58, 58));
}
