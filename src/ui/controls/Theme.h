#pragma once

#include <juce_graphics/juce_graphics.h>

// The window's palette and fonts, and the embedded resources they draw on.
//
// Embedded images (juce::ImageCache::getFromMemory (BinaryData::<name>, BinaryData::<name>Size)):
//   logo_large_png          634 x 112  large logo in the window
//   vector_flutter_png       78 x 22   flutter icon of the vector panel (fast regular wave)
//   master_png               50 x 45   master panel image
//   vector_wow_png           78 x 22   wow icon of the vector panel (slow regular wave)
//   vector_random_png        56 x 30   random icon of the vector panel (irregular wave)
//   logo_about_png          236 x 58   logo on the about card
//   fader_track_png         200 x 38   track of the bar sliders (RGB)
//   panel_button_png         26 x 86   face of the panel tab buttons
//   logo_small_png          236 x 58   small logo in the window
//   xy_pad_background_png   437 x 412  background of the XY pads
// Embedded typefaces: DosisSemiBold_otf (display face), ManropeBold_ttf (bold face).

//==============================================================================
// Colours (ARGB).
const juce::Colour backgroundColour        { 0xFFFEF7E3 };
const juce::Colour panelColour             { 0xFFDCD9CE };
const juce::Colour padColour               { 0xFF2D3626 };
const juce::Colour panelColourAlt          { 0xFF787D80 };
const juce::Colour panelHeaderColour       { 0xFF30373A };
const juce::Colour panelHeaderColourAlt    { 0xFFDBE3E7 };
const juce::Colour borderColour            { 0xFF30373A };
const juce::Colour borderColourAlt         { 0xFF888783 };
const juce::Colour lineColour              { 0xFF242424 };
const juce::Colour subtleOutline           { 0xFFBDA66A };
const juce::Colour darkKnobColour          { 0xFF818A8D };
const juce::Colour whiteKnobColour         { 0xFFDDE5E7 };
const juce::Colour redKnobColour           { 0xFFDE5247 };
const juce::Colour orangeKnobColour        { 0xFFE7731D };
const juce::Colour blackKnobColour         { 0xFF2D2C27 };
const juce::Colour sliderBaseColour        { 0xFF312E2C };
const juce::Colour sliderFillColour        { 0xFFD6D2C9 };
const juce::Colour sliderDarkColour        { 0xFF858C8F };
const juce::Colour xyThumbColour           { 0xFF232425 };
const juce::Colour buttonOnColour          { 0xFF559CC1 };
const juce::Colour buttonOffColour         { 0xFF68818A };
const juce::Colour medButtonColour         { 0xFF559CC1 };
const juce::Colour medButtonHoverColour    { 0xFF7E9BA5 };
const juce::Colour powerButtonOnColour     { 0xFFFF8400 };
const juce::Colour powerButtonOffColour    { 0xFF617880 };
const juce::Colour powerButtonBorderColour { 0xFFFFE6BB };
const juce::Colour sliderGridColour        { 0xFF676D6F };
const juce::Colour comboBoxColour          { 0xFFA8C2CA };
const juce::Colour popupMenuColour         { 0xFF31383A };
const juce::Colour popupHoverColour        { 0xFF9CB5BD };
const juce::Colour popupTextColour         { 0xFF98AEB4 };
const juce::Colour popupTextAltColour      { 0xFFCAE7EF };
const juce::Colour labelTextColour         { 0xFF292929 };
const juce::Colour labelTextAltColour      { 0xFF595959 };
const juce::Colour headerTextColour        { 0xFFFDF8EC };
const juce::Colour altTextColour           { 0xFFBDBDBD };
const juce::Colour overlayScreen           { 0xBB212121 };

//==============================================================================
// Fonts. Each typeface is built once, on first use, from the embedded font
// file and shared by every font made from it. A theme font converts to a
// juce::Font of the default height (14); give it its height where it is used:
//     g.setFont (knobFont.withHeight (h));   or   juce::Font f = headerFont;
enum class EmbeddedTypeface
{
    display,   // the semibold display face
    boldSans   // the bold sans face
};

// The shared typeface made from one embedded font file (never null).
juce::Typeface::Ptr getEmbeddedTypeface (EmbeddedTypeface which);

struct ThemeFont
{
    EmbeddedTypeface typeface;

    juce::Font get() const;
    operator juce::Font() const                 { return get(); }
    juce::Font withHeight (float height) const  { return get().withHeight (height); }
};

constexpr ThemeFont headerFont    { EmbeddedTypeface::display };
constexpr ThemeFont labelFont     { EmbeddedTypeface::display };
constexpr ThemeFont knobFont      { EmbeddedTypeface::display };
constexpr ThemeFont knobFontAlt   { EmbeddedTypeface::display };
constexpr ThemeFont buttonFont    { EmbeddedTypeface::display };
constexpr ThemeFont buttonFontAlt { EmbeddedTypeface::boldSans };
constexpr ThemeFont comboFont     { EmbeddedTypeface::display };
constexpr ThemeFont popupFont     { EmbeddedTypeface::display };
