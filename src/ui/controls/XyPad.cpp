/*
 * Turns drags of a round thumb into values of two axis sliders, and places the thumb from those
 * values. Pressing the thumb opens a drag gesture on both sliders. Each drag writes both values at
 * once from the thumb's share of the free travel, and the release ends the gestures.
 * sliderValueChanged maps values back to thumb positions unless the pad is writing them itself or
 * the pointer is on the thumb.
 */
#include "XyPad.h"

#include "Theme.h"

#include <cmath>

XyPad::Thumb::Thumb()
{
    // Up to 40 px of the thumb stays inside the pad on each edge while it is dragged.
    constrainer.setMinimumOnscreenAmounts (40, 40, 40, 40);
}

XyPad::Thumb::~Thumb() = default;

void XyPad::Thumb::mouseDown (const juce::MouseEvent& event)
{
    dragger.startDraggingComponent (this, event);

    if (pressCallback)
        pressCallback();
}

void XyPad::Thumb::mouseDrag (const juce::MouseEvent& event)
{
    // The position is read after the constrainer has clamped the move, so the pad gets the thumb's
    // real top-left corner.
    dragger.dragComponent (this, event, &constrainer);

    if (moveCallback)
        moveCallback (getPosition().toDouble());
}

void XyPad::Thumb::mouseUp (const juce::MouseEvent&)
{
    if (releaseCallback)
        releaseCallback();
}

void XyPad::Thumb::paint (juce::Graphics& g)
{
    g.setColour (xyThumbColour);
    g.fillEllipse (getLocalBounds().toFloat());
}

//==============================================================================
XyPad::XyPad (juce::Slider& x, juce::Slider& y)
    : xSlider (x), ySlider (y)
{
    addAndMakeVisible (thumb);
    thumb.moveCallback = [this] (juce::Point<double> topLeft) { thumbMoved (topLeft); };
    thumb.pressCallback = [this] { beginDrag(); };
    thumb.releaseCallback = [this] { endDrag(); };
}

XyPad::~XyPad()
{
    endDrag();

    // Only sliders that still exist are told to forget the pad.
    for (auto& slider : registeredSliders)
        if (slider != nullptr)
            slider->removeListener (this);
}

int XyPad::thumbSizeFor (int padWidth)
{
    // Example: a 430 px pad gives a 40 px thumb (430 / 10.75).
    return static_cast<int> (static_cast<float> (padWidth) / 10.75f);
}

void XyPad::registerSlider (juce::Slider* slider, Axis axis)
{
    if (slider == nullptr)
        return;

    slider->addListener (this);
    registeredSliders.emplace_back (slider);

    // An interval of 0 leaves the axis slider continuous. The value is copied with an asynchronous
    // notification.
    auto copyInto = [slider] (juce::Slider& target)
    {
        target.setRange (slider->getMinimum(), slider->getMaximum(), 0.0);
        target.setValue (slider->getValue(), juce::sendNotificationAsync);
    };

    if (axis == Axis::X)
        copyInto (xSlider);
    else if (axis == Axis::Y)
        copyInto (ySlider);
}

void XyPad::paint (juce::Graphics&) {}

void XyPad::resized()
{
    // The thumb is centred first, and then both axis values move it. While the thumb is being
    // dragged those moves are skipped, so it stays centred.
    const auto s = thumbSizeFor (getWidth());
    thumb.setBounds ((getWidth() - s) / 2, (getHeight() - s) / 2, s, s);

    sliderValueChanged (&xSlider);
    sliderValueChanged (&ySlider);
}

void XyPad::thumbMoved (juce::Point<double> topLeft)
{
    // Example: width 430 and thumb 40 give 390 px of travel, so a top-left x of 195 is proportion
    // 0.5.
    const auto s = static_cast<double> (thumbSizeFor (getWidth()));
    const auto travelX = static_cast<double> (getWidth()) - s;
    const auto travelY = static_cast<double> (getHeight()) - s;

    // A pad no larger than its thumb has no travel along that axis: the
    // thumb then stands at the range start (x) or end (y).
    const auto xProportion = travelX > 0.0 ? topLeft.x / travelX : 0.0;
    const auto yProportion = travelY > 0.0 ? topLeft.y / travelY : 0.0;

    const auto xStart = xSlider.getMinimum();
    const auto xEnd = xSlider.getMaximum();
    const auto yStart = ySlider.getMinimum();
    const auto yEnd = ySlider.getMaximum();

    // Delivered at once, inside the drag's gesture. The pad hears its own
    // change too and must leave the thumb where the pointer put it.
    {
        const juce::ScopedValueSetter<bool> fromThumb (settingFromThumb, true);
        xSlider.setValue (xStart + (xEnd - xStart) * xProportion, juce::sendNotificationSync);
        // On a 0 to 1 range, y proportion 0 (thumb at the top) gives 1, and proportion 0.25 gives
        // 0.75.
        ySlider.setValue (yEnd - (yEnd - yStart) * yProportion, juce::sendNotificationSync);
    }

    repaint();
}

void XyPad::beginDrag()
{
    // Any gesture left open by a press that had no release is closed first, so each begin is
    // matched by one end.
    endDrag();
    xGesture.emplace (xSlider);
    yGesture.emplace (ySlider);
}

void XyPad::endDrag()
{
    xGesture.reset();
    yGesture.reset();
}

void XyPad::sliderValueChanged (juce::Slider* slider)
{
    // The thumb is left where it is while the pad itself is writing values, or while the pointer
    // is over the thumb or dragging it.
    if (settingFromThumb || thumb.isMouseOverOrDragging())
        return;

    const auto w = getWidth();
    const auto h = getHeight();
    const auto s = thumbSizeFor (w);

    const auto place = [] (const juce::Slider& from, double travel, bool inverted) -> int
    {
        const auto start = from.getMinimum();
        const auto end = from.getMaximum();
        const auto span = end - start;

        // An empty range puts the thumb at the start of its axis: the left edge for x, the bottom
        // for y.
        if (span == 0.0)
            return inverted ? static_cast<int> (travel) : 0;

        const auto offset = from.getValue() - start;
        // Example: with range 0 to 1, 390 px of travel and value 0.25, x gives 97.5 and y gives
        // 292.5 from the top.
        const auto position = inverted ? offset * -travel / span + travel : offset * travel / span;

        // A value that is no number leaves the thumb at the range start.
        if (! std::isfinite (position))
            return inverted ? static_cast<int> (travel) : 0;

        // Clamping to ±1e6 keeps a far out-of-range position within int before the cast.
        return static_cast<int> (juce::jlimit (-1.0e6, 1.0e6, position));
    };

    if (slider == &xSlider)
        thumb.setTopLeftPosition (place (xSlider, static_cast<double> (w - s), false), thumb.getY());
    else if (slider == &ySlider)
        thumb.setTopLeftPosition (thumb.getX(), place (ySlider, static_cast<double> (h - s), true));
    else
        return;

    repaint();
}
