#include "ButtonChoice.h"

#include "ButtonFaces.h"
#include "Theme.h"

ButtonChoice::ButtonChoice (const juce::StringArray& items)
{
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // A slider's range must not be empty: a list of fewer than two items gets 0 to 1.
    setRange (0.0, static_cast<double> (juce::jmax (1, items.size() - 1)), 1.0);
    addListener (this);

    for (const auto& item : items)
    {
        auto button = std::make_unique<juce::TextButton>();
        button->setButtonText (item);
        button->addListener (this);
        button->setClickingTogglesState (true);
        button->setRadioGroupId (123);
        buttons.push_back (std::move (button));
        setLookAndFeel (&buttonLookAndFeel);
    }

    for (auto& button : buttons)
        addAndMakeVisible (*button);
}

ButtonChoice::~ButtonChoice()
{
    setLookAndFeel (nullptr);

    for (auto& button : buttons)
        button->removeListener (this);

    while (! buttons.empty())
        buttons.pop_back();
}

void ButtonChoice::mouseDown (const juce::MouseEvent& event)
{
    const auto p = event.getPosition();

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        if (buttons[i]->getBounds().contains (p))
        {
            select (static_cast<int> (i));
            return;
        }
    }
}

void ButtonChoice::paint (juce::Graphics& g)
{
    g.fillAll (panelColour);
}

void ButtonChoice::resized()
{
    const auto n = static_cast<int> (buttons.size());
    if (n < 2)
        return;

    const auto w = getWidth();
    const auto h = getHeight();
    const auto cols = n / 2;
    const auto cellW = w / cols;
    const auto value = getValue();

    const auto cellWidth = cellW < 2 ? 0 : cellW - 2;
    const auto cellHeight = h < 4 ? 0 : h / 2 - 2;

    for (int i = 0; i < cols; ++i)
    {
        auto& top = *buttons[static_cast<size_t> (i)];
        top.setBounds (juce::jmin (cellW * i + 1, w), juce::jmin (1, h), cellWidth, cellHeight);
        top.setToggleState (value == static_cast<double> (i), juce::dontSendNotification);

        auto& bottom = *buttons[static_cast<size_t> (cols + i)];
        bottom.setBounds (juce::jmin (cellW * i + 1, w), juce::jmin (h / 2 + 1, h), cellWidth, cellHeight);
        bottom.setToggleState (value == static_cast<double> (cols + i), juce::dontSendNotification);
    }

    // A list of odd length: its last item has no cell of its own and stays hidden.
    for (int i = 2 * cols; i < n; ++i)
        buttons[static_cast<size_t> (i)]->setBounds ({});
}

void ButtonChoice::buttonClicked (juce::Button* button)
{
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        if (buttons[i].get() == button)
        {
            select (static_cast<int> (i));
            break;
        }
    }

    repaint();
}

void ButtonChoice::select (int index)
{
    const auto value = static_cast<double> (index);

    // The button that a click turns off reports a click too; it asks for the
    // value the choice already has and must not start a gesture of its own.
    if (value == getValue())
        return;

    // A user's choice reaches the host inside a gesture, delivered before it ends.
    const ScopedDragNotification gesture (*this);
    setValue (value, juce::sendNotificationSync);
}

void ButtonChoice::ButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                            const juce::Colour&, bool, bool)
{
    ButtonFaces::draw (g, button, ButtonFaces::choice());
}

void ButtonChoice::sliderValueChanged (juce::Slider* slider)
{
    if (slider != this)
        return;

    setDoubleClickReturnValue (false, 1.0);
    selectedIndex = static_cast<int> (getValue());

    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setToggleState (static_cast<int> (i) == selectedIndex, juce::dontSendNotification);

    repaint();
}
