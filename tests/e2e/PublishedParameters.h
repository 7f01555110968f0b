/*
 * Lists what a VST3 host should read back for each of the bundle's parameters, one row per
 * parameter in host order, for the identity test to compare against. Each row carries the expected
 * 1-based position and the string ID, plus the name, unit, step count, range text and default text
 * the host sees. The test looks up each hosted parameter by position, compares the texts, and
 * derives the numeric ID by hashing the string ID. The final row has no string ID and is checked
 * against bypassVst3Id instead. A steps value equal to continuous tells the test to expect JUCE's
 * default step count.
 */
#pragma once

// What a host sees of every parameter, in host order, typed by hand from the
// parameter list rather than read from the plug-in's own sources: a slip in
// either one shows up as a difference.

#include <cstdint>

// An aggregate of string literals and ints, so the whole table can be built at compile time; the
// test converts each text to juce::String before comparing it.
struct PublishedParameter
{
    // Must run 1, 2, 3 and so on, with no gaps: the test asserts each row's position against a
    // running counter and uses position - 1 as the index into the host's parameter array.
    int position;             // 1-based host order
    // Null only in the Bypass row, where the test expects bypassVst3Id. Otherwise the expected ID
    // is the masked 31-multiplier hash of this text, so editing it changes the numeric ID that
    // stored automation refers to.
    const char* stringId;     // the parameter's ID, from which the host's numeric ID derives
    // Compared with the parameter's getName (100), so the host asks for at most 100 characters of
    // it.
    const char* hostName;
    // Compared with getLabel(); an empty string means no unit is shown, as in every switch row.
    const char* unit;
    // 2 for every On/Off switch. The test compares it with getNumSteps(), and substitutes
    // juce::AudioProcessor::getDefaultNumParameterSteps() when the row says continuous.
    int steps;                // number of values the host is told of, or continuous
    // The test builds this from getText at normalised 0 and at 1, joined by exactly " to ". For
    // example, row 53 must print "30" at 0 and "20000" at 1 to match "30 to 20000".
    const char* range;        // the texts of the two ends, "low to high"
    // Produced by getText (getDefaultValue(), 100), so it is the text at the plug-in's own
    // rounding; row 5, for example, expects exactly "1.2".
    const char* defaultText;  // the parameter's own text for its default value
};

// No step count: float parameters, and the whole-number choices too, since the
// framework's integer parameter does not call itself discrete and its VST3
// wrapper then publishes no steps. Their ends still show in the range texts.
constexpr int continuous = 0;

// The framework's own bypass switch, which the VST3 wrapper appends after the
// plug-in's parameters under the fixed numeric ID 'byps'.
constexpr uint32_t bypassVst3Id = 0x62797073;

// Ninety-nine rows. Positions 1 to 98 are the plug-in's own parameters and 99 is the appended
// bypass, which matches the 99 entries the test asserts for both this table and the hosted
// instance. Being inline constexpr, the table has a single definition however many files include
// the header. Whole-number spans such as "0 to 9" or "0 to 12" are marked continuous, so only
// their end texts and defaults pin them down.
inline constexpr PublishedParameter publishedParameters[] = {
    { 1, "xVector", "X Vector", "%", continuous, "0 to 1", "0.5" },
    { 2, "yVector", "Y Vector", "%", continuous, "0 to 1", "0.5" },
    { 3, "sornWowPower", "Sorn Wow Power", "", 2, "Off to On", "On" },
    { 4, "sornFlutterPower", "Sorn Flutter Power", "", 2, "Off to On", "On" },
    { 5, "sornWowFreq", "Sorn Wow Freq", "Hz", continuous, "0.2 to 4", "1.2" },
    { 6, "sornFlutterFreq", "Sorn Flutter Freq", "Hz", continuous, "4.25 to 8", "5.2" },
    { 7, "sornWowFreqRnd", "Sorn Wow Freq Random", "", 2, "Off to On", "Off" },
    { 8, "sornFlutterFreqRnd", "Sorn Flutter Freq Random", "", 2, "Off to On", "Off" },
    { 9, "sornWowPitch", "Sorn Wow Pitch", "%", continuous, "0 to 100", "50" },
    { 10, "sornFlutterPitch", "Sorn Pitch", "%", continuous, "0 to 100", "50" },
    { 11, "sornWowAmp", "Sorn Wow Amp", "%", continuous, "0 to 100", "50" },
    { 12, "sornFlutterAmp", "Sorn Flutter Amp", "%", continuous, "0 to 100", "50" },
    { 13, "sornWowPhltr", "Sorn Wow Phltr", "%", continuous, "0 to 100", "50" },
    { 14, "sornWowPhltrCut", "Sorn Wow Phltr Cut", "", 2, "Off to On", "Off" },
    { 15, "sornFlutterPhltr", "Sorn Flutter Phltr", "%", continuous, "0 to 100", "50" },
    { 16, "sornFlutterPhltrCut", "Sorn Flutter Phltr Cut", "", 2, "Off to On", "Off" },
    { 17, "sornWowEcho", "Sorn Wow Echo", "%", continuous, "0 to 100", "50" },
    { 18, "sornFlutterEcho", "Sorn Flutter Echo", "%", continuous, "0 to 100", "50" },
    { 19, "sornSpread", "Sorn Spread", "%", continuous, "0 to 100", "0" },
    { 20, "sornDepth", "Sorn Depth", "%", continuous, "0 to 100", "50" },
    { 21, "sornRnd", "Sorn Randomizer", "", 2, "Off to On", "Off" },
    { 22, "autoModXshape", "AutoMod X Shape", "", continuous, "0 to 9", "1" },
    { 23, "autoModXfactor", "AutoMod X Factor", "", continuous, "0 to 8", "6" },
    { 24, "autoModXphase", "AutoMod X Phase", "%", continuous, "0 to 0.5", "0" },
    { 25, "autoModXorbitDepth", "AutoMod X Orbit Depth", "%", continuous, "0 to 100", "100" },
    { 26, "autoModXjumpDepth", "AutoMod X Jump Depth", "%", continuous, "0 to 100", "0" },
    { 27, "autoModXjumpSnap", "AutoMod X Jump Snap", "%", continuous, "0 to 100", "50" },
    { 28, "autoModXjumpLength", "AutoMod X Jump Length", "%", continuous, "0 to 100", "0" },
    { 29, "autoModXreverse", "AutoMod X Jump Reverse", "", 2, "Off to On", "Off" },
    { 30, "autoModYshape", "AutoMod Y Shape", "", continuous, "0 to 9", "1" },
    { 31, "autoModYfactor", "AutoMod Y Factor", "", continuous, "0 to 8", "6" },
    { 32, "autoModYphase", "AutoMod Y Phase", "%", continuous, "0 to 0.5", "0.25" },
    { 33, "autoModYorbitDepth", "AutoMod Y Orbit Depth", "%", continuous, "0 to 100", "100" },
    { 34, "autoModYjumpDepth", "AutoMod Y Jump Depth", "%", continuous, "0 to 100", "0" },
    { 35, "autoModYjumpSnap", "AutoMod Y Snap", "%", continuous, "0 to 100", "50" },
    { 36, "autoModYjumpLength", "AutoMod Y Length", "%", continuous, "0 to 100", "0" },
    { 37, "autoModYreverse", "AutoMod Y Jump Reverse", "", 2, "Off to On", "Off" },
    { 38, "autoModSpeed", "AutoMod Speed", "", continuous, "0 to 11", "6" },
    { 39, "autoModDepth", "AutoMod Depth", "%", continuous, "0 to 100", "0" },
    { 40, "autoModRnd", "AutoMod Randomizer", "", 2, "Off to On", "Off" },
    { 41, "autoModPower", "AutoMod Power", "", 2, "Off to On", "On" },
    { 42, "chorusRate", "Chorus Rate", "Hz", continuous, "0.05 to 5", "2" },
    { 43, "chorusRange", "Chorus Range(ms)", "ms", continuous, "0.1 to 10", "1" },
    { 44, "chorusFeedback", "Chorus Feedback", "%", continuous, "0 to 100", "0" },
    { 45, "chorusSpread", "Chorus Spread", "%", continuous, "0 to 100", "0" },
    { 46, "chorusDepth", "Chorus Depth", "%", continuous, "0 to 100", "0" },
    { 47, "chorusDepthYaxis", "Y-Axis: Chorus Depth", "", 2, "Off to On", "Off" },
    { 48, "chorusRnd", "Chorus Randomizer", "", 2, "Off to On", "Off" },
    { 49, "chorusPower", "Chorus On/Off", "", 2, "Off to On", "On" },
    { 50, "phltrPeakRes", "Phltr Peak Level", "%", continuous, "0 to 100", "100" },
    { 51, "phltrPeakWidth", "Phltr Peak Width", "%", continuous, "0 to 100", "0" },
    { 52, "phltrPeakScale", "Phltr Peak Scale", "%", continuous, "0 to 100", "50" },
    { 53, "phltrCutoff", "Phltr Cutoff", "Hz", continuous, "30 to 20000", "20000" },
    { 54, "phltrLpMode", "Phltr LP Mode", "", 2, "Off to On", "On" },
    { 55, "phltrHpMode", "Phltr HP Mode", "", 2, "Off to On", "Off" },
    { 56, "phltrResLink", "Phltr Res Link", "", 2, "Off to On", "Off" },
    { 57, "phltrPeakYaxis", "Y-Axis: Phltr Peak", "", 2, "Off to On", "Off" },
    { 58, "phltrCutYaxis", "Y-Axis: Phltr Cut", "", 2, "Off to On", "Off" },
    { 59, "phltrRnd", "Phltr Randomizer", "", 2, "Off to On", "Off" },
    { 60, "phltrPower", "Phltr On/Off", "", 2, "Off to On", "On" },
    { 61, "echoSync", "Echo Sync Mode", "", continuous, "0 to 1", "1" },
    { 62, "echoRateLeft", "Echo Rate Left", "", continuous, "0 to 12", "7" },
    { 63, "echoRateRight", "Echo Rate Right", "", continuous, "0 to 12", "7" },
    { 64, "echoTimeLeft", "Echo Time Left", "ms", continuous, "0.5 to 1000", "500" },
    { 65, "echoTimeRight", "Echo Time Right", "ms", continuous, "0.5 to 1000", "500" },
    { 66, "echoOffset", "Echo Rate Offset", "", continuous, "0 to 100", "0" },
    { 67, "echoOffsetMs", "Echo Rate Offset (MS)", "ms", continuous, "0 to 150", "0" },
    { 68, "echoInput", "Echo Input Level", "%", continuous, "0 to 150", "100" },
    { 69, "echoInputYaxis", "Y-Axis: Echo Input", "", 2, "Off to On", "Off" },
    { 70, "echoFeedback", "Echo Feedback", "%", continuous, "0 to 120", "40" },
    { 71, "echoDamp", "Echo Damp", "%", continuous, "0 to 100", "0" },
    { 72, "echoMix", "Echo Dry/Wet Mix", "%", continuous, "0 to 100", "35" },
    { 73, "echoLink", "Echo Stereo Link", "", 2, "Off to On", "Off" },
    { 74, "echoPingPong", "Echo PingPong Mode", "", 2, "Off to On", "Off" },
    { 75, "echoLoop", "Echo Loop Mode", "", 2, "Off to On", "Off" },
    { 76, "echoFilter", "Echo Filter Mode", "", 2, "Off to On", "On" },
    { 77, "echoRnd", "Echo Randomizer", "", 2, "Off to On", "Off" },
    { 78, "echoPower", "Echo On/Off", "", 2, "Off to On", "On" },
    { 79, "outputVolume", "Output Volume", "dB", continuous, "-100 to 12", "0" },
    { 80, "dryWetMix", "Dry/Wet Mix", "%", continuous, "0 to 100", "100" },
    { 81, "lofiMix", "Lo-Fi Mix", "%", continuous, "0 to 100", "0" },
    { 82, "lofiPower", "Lo-Fi On/Off", "", 2, "Off to On", "Off" },
    { 83, "autoModSyncMode", "AutoMod Sync Mode", "", continuous, "0 to 1", "1" },
    { 84, "autoModXfreq", "AutoMod X Frequency", "Hz", continuous, "0.125 to 4", "2" },
    { 85, "autoModYfreq", "AutoMod Y Frequency", "Hz", continuous, "0.125 to 4", "2" },
    { 86, "autoModFreq", "AutoMod Frequency", "Hz", continuous, "0.01 to 1", "0.5" },
    { 87, "param1", "param 1", "%", continuous, "0 to 1", "0" },
    { 88, "param2", "param 2", "%", continuous, "0 to 1", "0" },
    { 89, "param3", "param 3", "%", continuous, "0 to 1", "0" },
    { 90, "param4", "param 4", "%", continuous, "0 to 1", "0" },
    { 91, "param5", "param 5", "%", continuous, "0 to 1", "0" },
    { 92, "param6", "param 6", "%", continuous, "0 to 1", "0" },
    { 93, "param7", "param 7", "%", continuous, "0 to 1", "0" },
    { 94, "param8", "param 8", "%", continuous, "0 to 1", "0" },
    { 95, "param9", "param 9", "%", continuous, "0 to 1", "0" },
    { 96, "param10", "param 10", "%", continuous, "0 to 1", "0" },
    { 97, "param11", "param 11", "%", continuous, "0 to 1", "0" },
    { 98, "param12", "param 12", "%", continuous, "0 to 1", "0" },
    { 99, nullptr, "Bypass", "", 2, "Off to On", "Off" },
};
