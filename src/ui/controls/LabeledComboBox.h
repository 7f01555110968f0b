#pragma once

#include "BasicComboBox.h"
#include "LabelStyles.h"

// A combo box with a fixed caption below it. The combo box is owned by the
// caller and never deleted here.
class LabeledComboBox : public juce::Component
{
public:
    LabeledComboBox (const juce::String& name, BasicComboBox& comboBox);
    ~LabeledComboBox() override;

    void resized() override;

    BasicComboBox* comboBox;
    juce::Label label;
    juce::String caption;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabeledComboBox)
};
