/*
 * Checks the embedded art and fonts that the controls draw with. Each PNG resource's header is
 * read by hand for its size and colour type, and then it is decoded through the image cache.
 * Typefaces are fetched twice to show they are built once, and every theme font is checked for its
 * height and typeface. Text drawn with each typeface must leave ink on an image, which is also
 * saved for a person to look at. The last test follows the reference count of a shared
 * look-and-feel as holders come and go.
 */
#include "UiTestSupport.h"

#include "ui/controls/Controls.h"

#include <BinaryData.h>

namespace
{
    // One expected resource: its bytes and byte count, and the pixel size and PNG colour type its
    // IHDR chunk must declare.
    struct ImageCase
    {
        const char* name;
        const char* data;
        int size;
        int width, height;
        int pngColourType;   // 6 = RGBA, 2 = RGB
    };

    const ImageCase imageCases[] = {
        { "logo_large",        BinaryData::logo_large_png,        BinaryData::logo_large_pngSize,        634, 112, 6 },
        { "vector_flutter",    BinaryData::vector_flutter_png,    BinaryData::vector_flutter_pngSize,     78,  22, 6 },
        { "master",            BinaryData::master_png,            BinaryData::master_pngSize,             50,  45, 6 },
        { "vector_wow",        BinaryData::vector_wow_png,        BinaryData::vector_wow_pngSize,         78,  22, 6 },
        { "vector_random",     BinaryData::vector_random_png,     BinaryData::vector_random_pngSize,      56,  30, 6 },
        { "logo_about",        BinaryData::logo_about_png,        BinaryData::logo_about_pngSize,        236,  58, 6 },
        { "fader_track",       BinaryData::fader_track_png,       BinaryData::fader_track_pngSize,       200,  38, 2 },
        { "panel_button",      BinaryData::panel_button_png,      BinaryData::panel_button_pngSize,       26,  86, 6 },
        { "logo_small",        BinaryData::logo_small_png,        BinaryData::logo_small_pngSize,        236,  58, 6 },
        { "xy_pad_background", BinaryData::xy_pad_background_png, BinaryData::xy_pad_background_pngSize, 437, 412, 6 },
    };

    int readBigEndian32 (const unsigned char* bytes)
    {
        // Assembles four bytes most significant first, as PNG stores its integers; for example 00
        // 00 02 7A reads as 634.
        return (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    }
}

TEST (Resources, TheTenImagesHaveTheirPixelSizesAndPngTypesAndDecode)
{
    for (const auto& c : imageCases)
    {
        SCOPED_TRACE (c.name);
        // A PNG needs 33 bytes to hold its 8-byte signature and a whole IHDR chunk (4 length, 4
        // type, 13 data, 4 CRC), so anything shorter could not be read at the offsets below.
        ASSERT_GT (c.size, 33);

        // IHDR: width, height, bit depth 8, colour type.
        const auto* bytes = reinterpret_cast<const unsigned char*> (c.data);
        // After the signature and the chunk's length field, bytes 12 to 15 hold the first chunk's
        // type, which must be IHDR.
        EXPECT_EQ (0, std::memcmp (bytes + 12, "IHDR", 4));
        EXPECT_EQ (c.width, readBigEndian32 (bytes + 16));
        EXPECT_EQ (c.height, readBigEndian32 (bytes + 20));
        // Byte 24 is the bit depth and byte 25 the colour type, so both art kinds are 8 bits per
        // channel.
        EXPECT_EQ (8, bytes[24]);
        EXPECT_EQ (c.pngColourType, bytes[25]);

        // Decoding must also succeed and agree with the header, so a file whose header is fine but
        // whose data is damaged still fails.
        const auto image = juce::ImageCache::getFromMemory (c.data, c.size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (c.width, image.getWidth());
        EXPECT_EQ (c.height, image.getHeight());
    }
}

TEST (Theme, EachEmbeddedTypefaceIsBuiltOnceAndShared)
{
    const auto display = getEmbeddedTypeface (EmbeddedTypeface::display);
    const auto boldSans = getEmbeddedTypeface (EmbeddedTypeface::boldSans);

    ASSERT_NE (nullptr, display.get());
    ASSERT_NE (nullptr, boldSans.get());
    // A second request must return the very same object, not just an equal one.
    EXPECT_EQ (display.get(), getEmbeddedTypeface (EmbeddedTypeface::display).get());
    EXPECT_NE (display.get(), boldSans.get());

    EXPECT_EQ (juce::String ("Dosis"), display->getName());
    EXPECT_EQ (juce::String ("Manrope"), boldSans->getName());

    // Every theme font starts at the framework's default height and uses the shared typeface.
    for (const auto& font : { headerFont, labelFont, knobFont, knobFontAlt, buttonFont, comboFont, popupFont })
    {
        const juce::Font f = font;
        EXPECT_FLOAT_EQ (14.0f, f.getHeight());
        EXPECT_EQ (display.get(), f.getTypefacePtr().get());
        // Changing the height must keep the shared typeface rather than falling back to another
        // one.
        EXPECT_EQ (display.get(), font.withHeight (30.0f).getTypefacePtr().get());
    }

    const juce::Font alt = buttonFontAlt;
    EXPECT_EQ (boldSans.get(), alt.getTypefacePtr().get());
}

TEST (Theme, TextDrawnWithTheEmbeddedFontsIsNotBlank)
{
    // With no usable typeface the framework draws nothing at all.
    for (auto which : { EmbeddedTypeface::display, EmbeddedTypeface::boldSans })
    {
        // The final true clears the image to transparent, so any pixel with alpha above 128 was
        // put there by the text.
        juce::Image image (juce::Image::ARGB, 120, 40, true);
        {
            // The Graphics lives only in this inner block so that it is destroyed, and its drawing
            // finished, before the pixels are counted.
            juce::Graphics g (image);
            g.setColour (juce::Colours::black);
            g.setFont (ThemeFont { which }.withHeight (30.0f));
            g.drawText ("Dravo", image.getBounds(), juce::Justification::centred);
        }

        const auto inked = uitest::countPixels (image, image.getBounds(),
                                                [] (juce::Colour c) { return c.getAlpha() > 128; });
        // On failure the enum's integer value names which typeface drew nothing.
        EXPECT_GT (inked, 150) << static_cast<int> (which);
        uitest::keep (image, "font-" + juce::String (static_cast<int> (which)));
    }
}

TEST (Theme, SharedStylesExistOnceWhileAnyHolderDoes)
{
    {
        juce::SharedResourcePointer<BlackKnobLookAndFeel> first;
        {
            juce::SharedResourcePointer<BlackKnobLookAndFeel> second;
            // Both holders must reach the same object, and the count shows how many holders it
            // has.
            EXPECT_EQ (&first.get(), &second.get());
            EXPECT_EQ (2, second.getReferenceCount());
        }
        EXPECT_EQ (1, first.getReferenceCount());
    }

    // Once every earlier holder is gone, a new one is again the sole holder, so the count is back
    // to 1.
    juce::SharedResourcePointer<BlackKnobLookAndFeel> again;
    EXPECT_EQ (1, again.getReferenceCount());
}
