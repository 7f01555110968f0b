/*
 * Defines the parameters once as an X-macro. DRAVOLUNE2_PARAMETERS takes four macro names and
 * expands each row through the one matching its kind, so each view defines its own FLOAT, DECIBEL,
 * SWITCH and CHOICE and receives the rows in section order. Section order and host order differ
 * only in four AutoMod rows: autoModXfreq, autoModYfreq, autoModSyncMode and autoModFreq sit at
 * host positions 84, 85, 83 and 86. The Section enum lists the sections in the order their rows
 * appear.
 */
#pragma once

// The one table of the plug-in's named parameters. Every view of them (the
// host layout, the processed fields, the listeners, the attachment slots, the
// named statics and the detach operations) is generated from these rows.
//
// Rows stand in section order: the order of the processed fields, slots,
// listeners and statics. The second column is the parameter's position in
// host order (1-based), which is also the order of the attributes in the state
// chunk. The twelve placeholders "param1".."param12" follow at host positions
// 87..98 and have no row here: nothing reads them.
//
// Columns:
//   FLOAT   (id, host, section, caption, host name, unit, start, end, step, skew, default, scale)
//   DECIBEL (id, host, section, caption, host name, unit, start, end, step, skew, default, floor dB)
//   SWITCH  (id, host, section, caption, host name, default, attachment)
//   CHOICE  (id, host, section, caption, host name, min, max, default, attachment)
//
// FLOAT stores value x scale for the engine; DECIBEL stores the linear gain (0
// at or below the floor); SWITCH stores value >= 0.5; CHOICE the whole number.
// The attachment column names the attachment type that the window stores in
// the parameter's slot: the framework's types, or SilentButtonAttachment for
// the switches whose buttons start an action (randomisers, stereo link).

#define DRAVOLUNE2_PARAMETERS(FLOAT, DECIBEL, SWITCH, CHOICE)                                                                          \
    /* vector and Sorn */                                                                                                               \
    FLOAT  (xVector,             1,  Vector, "X",       "X Vector",               "%",   0.0f,   1.0f,   0.01f,  1.0f,        0.5f,    1.0f)    \
    FLOAT  (yVector,             2,  Vector, "Y",       "Y Vector",               "%",   0.0f,   1.0f,   0.01f,  1.0f,        0.5f,    1.0f)    \
    SWITCH (sornWowPower,        3,  Vector, "WOW",     "Sorn Wow Power",         true,  ButtonAttachment)                                  \
    SWITCH (sornFlutterPower,    4,  Vector, "FLUTTER", "Sorn Flutter Power",     true,  ButtonAttachment)                                  \
    FLOAT  (sornWowFreq,         5,  Vector, "FREQ",    "Sorn Wow Freq",          "Hz",  0.2f,   4.0f,   0.001f, 0.44485423f, 1.2f,    1.0f)    \
    FLOAT  (sornFlutterFreq,     6,  Vector, "FREQ",    "Sorn Flutter Freq",      "Hz",  4.25f,  8.0f,   0.001f, 1.0f,        5.2f,    1.0f)    \
    SWITCH (sornWowFreqRnd,      7,  Vector, "R",       "Sorn Wow Freq Random",   false, ButtonAttachment)                                  \
    SWITCH (sornFlutterFreqRnd,  8,  Vector, "R",       "Sorn Flutter Freq Random", false, ButtonAttachment)                                \
    FLOAT  (sornWowPitch,        9,  Vector, "PITCH",   "Sorn Wow Pitch",         "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.01f)   \
    FLOAT  (sornFlutterPitch,    10, Vector, "PITCH",   "Sorn Pitch",             "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.01f)   \
    FLOAT  (sornWowAmp,          11, Vector, "AMP",     "Sorn Wow Amp",           "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.01f)   \
    FLOAT  (sornFlutterAmp,      12, Vector, "AMP",     "Sorn Flutter Amp",       "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.01f)   \
    FLOAT  (sornWowPhltr,        13, Vector, "PHLTR",   "Sorn Wow Phltr",         "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.01f)   \
    SWITCH (sornWowPhltrCut,     14, Vector, "CUTOFF",  "Sorn Wow Phltr Cut",     false, ButtonAttachment)                                  \
    FLOAT  (sornFlutterPhltr,    15, Vector, "PHLTR",   "Sorn Flutter Phltr",     "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.01f)   \
    SWITCH (sornFlutterPhltrCut, 16, Vector, "CUTOFF",  "Sorn Flutter Phltr Cut", false, ButtonAttachment)                                  \
    FLOAT  (sornWowEcho,         17, Vector, "ECHO",    "Sorn Wow Echo",          "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.006f)  \
    FLOAT  (sornFlutterEcho,     18, Vector, "ECHO",    "Sorn Flutter Echo",      "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.006f)  \
    FLOAT  (sornSpread,          19, Vector, "SPREAD",  "Sorn Spread",            "%",   0.0f,   100.0f, 0.01f,  1.0f,        0.0f,    0.01f)   \
    FLOAT  (sornDepth,           20, Vector, "DEPTH",   "Sorn Depth",             "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   0.01f)   \
    SWITCH (sornRnd,             21, Vector, "!?!",     "Sorn Randomizer",        false, SilentButtonAttachment)                            \
    /* AutoMod, per axis */                                                                                                             \
    CHOICE (autoModXshape,       22, AutoHidden, "SHAPE",  "AutoMod X Shape",       0, 9, 1, ComboBoxAttachment)                           \
    CHOICE (autoModXfactor,      23, AutoHidden, "FACTR",  "AutoMod X Factor",      0, 8, 6, ComboBoxAttachment)                           \
    FLOAT  (autoModXfreq,        84, AutoHidden, "FREQ",   "AutoMod X Frequency",   "Hz",  0.125f, 4.0f,   0.001f, 1.0f,        2.0f,    1.0f)    \
    FLOAT  (autoModXphase,       24, AutoHidden, "PHASE",  "AutoMod X Phase",       "%",   0.0f,   0.5f,   0.001f, 1.0f,        0.0f,    1.0f)    \
    FLOAT  (autoModXorbitDepth,  25, AutoHidden, "ORBIT",  "AutoMod X Orbit Depth", "%",   0.0f,   100.0f, 0.1f,   1.0f,        100.0f,  0.01f)   \
    FLOAT  (autoModXjumpDepth,   26, AutoHidden, "JUMP",   "AutoMod X Jump Depth",  "%",   0.0f,   100.0f, 0.1f,   1.0f,        0.0f,    0.01f)   \
    FLOAT  (autoModXjumpSnap,    27, AutoHidden, "SNAP",   "AutoMod X Jump Snap",   "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   1.0f)    \
    FLOAT  (autoModXjumpLength,  28, AutoHidden, "LNGTH",  "AutoMod X Jump Length", "%",   0.0f,   100.0f, 0.1f,   1.0f,        0.0f,    1.0f)    \
    SWITCH (autoModXreverse,     29, AutoHidden, "REVERSE", "AutoMod X Jump Reverse", false, ButtonAttachment)                             \
    CHOICE (autoModYshape,       30, AutoHidden, "SHAPE",  "AutoMod Y Shape",       0, 9, 1, ComboBoxAttachment)                           \
    CHOICE (autoModYfactor,      31, AutoHidden, "FACTR",  "AutoMod Y Factor",      0, 8, 6, ComboBoxAttachment)                           \
    FLOAT  (autoModYfreq,        85, AutoHidden, "FREQ",   "AutoMod Y Frequency",   "Hz",  0.125f, 4.0f,   0.001f, 1.0f,        2.0f,    1.0f)    \
    FLOAT  (autoModYphase,       32, AutoHidden, "PHASE",  "AutoMod Y Phase",       "%",   0.0f,   0.5f,   0.001f, 1.0f,        0.25f,   1.0f)    \
    FLOAT  (autoModYorbitDepth,  33, AutoHidden, "ORBIT",  "AutoMod Y Orbit Depth", "%",   0.0f,   100.0f, 0.1f,   1.0f,        100.0f,  0.01f)   \
    FLOAT  (autoModYjumpDepth,   34, AutoHidden, "JUMP",   "AutoMod Y Jump Depth",  "%",   0.0f,   100.0f, 0.1f,   1.0f,        0.0f,    0.01f)   \
    FLOAT  (autoModYjumpSnap,    35, AutoHidden, "SNAP",   "AutoMod Y Snap",        "%",   0.0f,   100.0f, 0.1f,   1.0f,        50.0f,   1.0f)    \
    FLOAT  (autoModYjumpLength,  36, AutoHidden, "LNGTH",  "AutoMod Y Length",      "%",   0.0f,   100.0f, 0.1f,   1.0f,        0.0f,    1.0f)    \
    SWITCH (autoModYreverse,     37, AutoHidden, "REVERSE", "AutoMod Y Jump Reverse", false, ButtonAttachment)                             \
    /* AutoMod, shared */                                                                                                               \
    CHOICE (autoModSyncMode,     83, AutoMod, "SYNC MODE", "AutoMod Sync Mode",     0, 1, 1,  ComboBoxAttachment)                          \
    CHOICE (autoModSpeed,        38, AutoMod, "",          "AutoMod Speed",         0, 11, 6, SliderAttachment)                            \
    FLOAT  (autoModFreq,         86, AutoMod, "FREQUENCY", "AutoMod Frequency",     "Hz",  0.01f,  1.0f,   0.001f, 1.0f,        0.5f,    1.0f)    \
    FLOAT  (autoModDepth,        39, AutoMod, "DEPTH",     "AutoMod Depth",         "%",   0.0f,   100.0f, 0.1f,   1.0f,        0.0f,    0.01f)   \
    SWITCH (autoModRnd,          40, AutoMod, "!?!",       "AutoMod Randomizer",    false, SilentButtonAttachment)                         \
    SWITCH (autoModPower,        41, AutoMod, "",          "AutoMod Power",         true,  ButtonAttachment)                               \
    /* chorus */                                                                                                                        \
    FLOAT  (chorusRate,          42, Chorus, "RATE",    "Chorus Rate",            "Hz",  0.05f,  5.0f,   0.01f,  1.0f,        2.0f,    1.0f)    \
    FLOAT  (chorusRange,         43, Chorus, "RANGE",   "Chorus Range(ms)",       "ms",  0.1f,   10.0f,  0.01f,  1.0f,        1.0f,    1.0f)    \
    FLOAT  (chorusFeedback,      44, Chorus, "FDBK",    "Chorus Feedback",        "%",   0.0f,   100.0f, 0.01f,  1.0f,        0.0f,    0.01f)   \
    FLOAT  (chorusSpread,        45, Chorus, "SPREAD",  "Chorus Spread",          "%",   0.0f,   100.0f, 0.01f,  1.0f,        0.0f,    0.01f)   \
    FLOAT  (chorusDepth,         46, Chorus, "DEPTH",   "Chorus Depth",           "%",   0.0f,   100.0f, 0.01f,  1.0f,        0.0f,    0.01f)   \
    SWITCH (chorusDepthYaxis,    47, Chorus, "Y:CHORUS DEPTH", "Y-Axis: Chorus Depth", false, ButtonAttachment)                            \
    SWITCH (chorusRnd,           48, Chorus, "!?!",     "Chorus Randomizer",      false, SilentButtonAttachment)                            \
    SWITCH (chorusPower,         49, Chorus, "",        "Chorus On/Off",          true,  ButtonAttachment)                                  \
    /* Phltr */                                                                                                                         \
    FLOAT  (phltrPeakRes,        50, Phltr, "RESO",     "Phltr Peak Level",       "%",   0.0f,   100.0f, 0.01f,  1.0f,        100.0f,  0.01f)   \
    FLOAT  (phltrPeakWidth,      51, Phltr, "WDTH",     "Phltr Peak Width",       "%",   0.0f,   100.0f, 0.01f,  1.0f,        0.0f,    1.0f)    \
    FLOAT  (phltrPeakScale,      52, Phltr, "PEAKS",    "Phltr Peak Scale",       "%",   0.0f,   100.0f, 0.01f,  1.0f,        50.0f,   1.0f)    \
    FLOAT  (phltrCutoff,         53, Phltr, "CUT",      "Phltr Cutoff",           "Hz",  30.0f,  20000.0f, 0.01f, 0.22916302f, 20000.0f, 1.0f)  \
    SWITCH (phltrLpMode,         54, Phltr, "LP",       "Phltr LP Mode",          true,  ButtonAttachment)                                  \
    SWITCH (phltrHpMode,         55, Phltr, "HP",       "Phltr HP Mode",          false, ButtonAttachment)                                  \
    SWITCH (phltrResLink,        56, Phltr, "RESO",     "Phltr Res Link",         false, ButtonAttachment)                                  \
    SWITCH (phltrPeakYaxis,      57, Phltr, "Y:PEAK",   "Y-Axis: Phltr Peak",     false, ButtonAttachment)                                  \
    SWITCH (phltrCutYaxis,       58, Phltr, "Y:CUT",    "Y-Axis: Phltr Cut",      false, ButtonAttachment)                                  \
    SWITCH (phltrRnd,            59, Phltr, "!?!",      "Phltr Randomizer",       false, SilentButtonAttachment)                            \
    SWITCH (phltrPower,          60, Phltr, "",         "Phltr On/Off",           true,  ButtonAttachment)                                  \
    /* echo */                                                                                                                          \
    CHOICE (echoSync,            61, Echo, "SYNC MODE", "Echo Sync Mode",         0, 1, 1,  ComboBoxAttachment)                             \
    CHOICE (echoRateLeft,        62, Echo, "LEFT",      "Echo Rate Left",         0, 12, 7, ComboBoxAttachment)                             \
    CHOICE (echoRateRight,       63, Echo, "RIGHT",     "Echo Rate Right",        0, 12, 7, ComboBoxAttachment)                             \
    FLOAT  (echoTimeLeft,        64, Echo, "LEFT",      "Echo Time Left",         "ms",  0.5f,   1000.0f, 0.001f, 1.0f,       500.0f,  1.0f)    \
    FLOAT  (echoTimeRight,       65, Echo, "RIGHT",     "Echo Time Right",        "ms",  0.5f,   1000.0f, 0.001f, 1.0f,       500.0f,  1.0f)    \
    FLOAT  (echoOffset,          66, Echo, "OFFSET",    "Echo Rate Offset",       "",    0.0f,   100.0f, 0.01f,  1.0f,        0.0f,    1.0f)    \
    FLOAT  (echoOffsetMs,        67, Echo, "OFFSET",    "Echo Rate Offset (MS)",  "ms",  0.0f,   150.0f, 0.01f,  1.0f,        0.0f,    1.0f)    \
    FLOAT  (echoInput,           68, Echo, "INPUT",     "Echo Input Level",       "%",   0.0f,   150.0f, 0.01f,  1.0f,        100.0f,  0.01f)   \
    SWITCH (echoInputYaxis,      69, Echo, "Y-AXIS",    "Y-Axis: Echo Input",     false, ButtonAttachment)                                  \
    FLOAT  (echoFeedback,        70, Echo, "FDBK",      "Echo Feedback",          "%",   0.0f,   120.0f, 0.01f,  1.0f,        40.0f,   0.01f)   \
    FLOAT  (echoDamp,            71, Echo, "DAMP",      "Echo Damp",              "%",   0.0f,   100.0f, 0.1f,   0.7564708f,  0.0f,    1.0f)    \
    FLOAT  (echoMix,             72, Echo, "MIX",       "Echo Dry/Wet Mix",       "%",   0.0f,   100.0f, 0.01f,  1.0f,        35.0f,   0.01f)   \
    SWITCH (echoLink,            73, Echo, "LINK",      "Echo Stereo Link",       false, SilentButtonAttachment)                            \
    SWITCH (echoPingPong,        74, Echo, "PINGPONG",  "Echo PingPong Mode",     false, ButtonAttachment)                                  \
    SWITCH (echoLoop,            75, Echo, "LOOP",      "Echo Loop Mode",         false, ButtonAttachment)                                  \
    SWITCH (echoFilter,          76, Echo, "FILTER",    "Echo Filter Mode",       true,  ButtonAttachment)                                  \
    SWITCH (echoRnd,             77, Echo, "!?!",       "Echo Randomizer",        false, SilentButtonAttachment)                            \
    SWITCH (echoPower,           78, Echo, "",          "Echo On/Off",            true,  ButtonAttachment)                                  \
    /* master */                                                                                                                        \
    DECIBEL(outputVolume,        79, Master, "VOLUME",  "Output Volume",          "dB",  -100.0f, 12.0f, 0.01f,  6.116255f,   0.0f,    -100.0f) \
    FLOAT  (dryWetMix,           80, Master, "DRY/WET", "Dry/Wet Mix",            "%",   0.0f,   100.0f, 0.01f,  1.0f,        100.0f,  0.01f)   \
    FLOAT  (lofiMix,             81, Master, "LO-FI",   "Lo-Fi Mix",              "%",   0.0f,   100.0f, 0.01f,  1.0f,        0.0f,    0.01f)   \
    SWITCH (lofiPower,           82, Master, "LO-FI",   "Lo-Fi On/Off",           false, ButtonAttachment)

namespace ParameterTable
{
    // The sections of the window; each owns a contiguous run of rows and one
    // detach operation.
    enum class Section { Vector, AutoHidden, AutoMod, Chorus, Phltr, Echo, Master };

    // The number of rows, which is also the highest host position, since positions 1 to 86 each
    // occur exactly once; the count must change with the rows. Some engine values the rows give:
    // sornWowPitch at its default of 50 stores 50 x 0.01 = 0.5; outputVolume stores gain 1 at 0
    // dB, about 3.98 at 12 dB and 0 at its -100 dB floor; autoModSpeed is a whole number from 0 to
    // 11 that starts at 6.
    constexpr int numNamed = 86;
    // The placeholders param1 to param12 take host positions numNamed + 1 to numNamed + 12, which
    // is 87 to 98; they count as host parameters but have no row.
    constexpr int numPlaceholders = 12;
    // 98 in all, one for each host position from 1 to 98, and so one normalised value each in the
    // state chunk.
    constexpr int numHostParameters = numNamed + numPlaceholders;
}
