#pragma once

// Every control and drawing style of the window, with the theme.
#include "Theme.h"
#include "BasicKnob.h"
#include "DecibelKnob.h"
#include "BasicSlider.h"
#include "BasicComboBox.h"
#include "BasicButton.h"
#include "ButtonChoice.h"
#include "LabelStyles.h"
#include "LabeledKnob.h"
#include "LabeledSlider.h"
#include "LabeledComboBox.h"
#include "XyPad.h"
