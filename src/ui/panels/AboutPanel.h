#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <set>

// A view that covers the window and tells its listeners when it is shown or
// hidden.
class Overlay : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void overlayShown (Overlay*) = 0;
        virtual void overlayHidden (Overlay*) = 0;
    };

    ~Overlay() override = default;

    void setVisible (bool shouldBeVisible) override;

protected:
    std::set<Listener*> listeners;
};

// The about card: a translucent screen over the window with a dark card that
// names the plug-in. A mouse release outside the card closes it.
class AboutPanel : public Overlay, public juce::Button::Listener
{
public:
    AboutPanel();
    ~AboutPanel() override;

    void mouseUp (const juce::MouseEvent& e) override;
    void setVisible (bool shouldBeVisible) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override {}

    // The card's rectangle in the panel's own coordinates (truncated).
    juce::Rectangle<int> getCardBounds() const;

    juce::HyperlinkButton* getLink() const { return link.get(); }

private:
    std::unique_ptr<juce::HyperlinkButton> link;
    std::optional<juce::DropShadow> shadow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
