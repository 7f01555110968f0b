// Every fixed text of the window fits its place at 1x and 2x. The window is
// painted into a context that draws nothing and records, in window
// coordinates, the ink of every glyph (its outline's bounds), the clip it was
// drawn in, and the bounds of every other mark (fills, outlines, images).
// A text passes when it was laid out unsqueezed and without an ellipsis, its
// ink lies inside the bounds it was clipped to (the label, button or panel
// that draws it), and a gap of one pixel per scale step separates it from
// every other text and from every mark that neither lies under the whole text
// nor covers it.

#include "WindowTestSupport.h"

#include <map>
#include <set>
#include <sstream>

namespace
{
    using RectF = juce::Rectangle<float>;

    struct Mark
    {
        RectF bounds;        // clipped, in window coordinates
        juce::Colour colour; // transparent for gradients and images
        bool opaque;
        int order;
    };

    struct TextRun
    {
        juce::String text;   // without spaces, which draw no glyph
        RectF ink;
        std::vector<RectF> glyphInks;   // one per character of `text`, in drawing order
        RectF clip;
        float minHorizontalScale = 1.0f;
        int periodsAtEnd = 0;
        int order = 0;
    };

    // A graphics context that keeps the geometry of what is drawn.
    class InkRecorder : public juce::LowLevelGraphicsContext
    {
    public:
        explicit InkRecorder (juce::Rectangle<int> area) { state.clip = area.toFloat(); }

        std::vector<Mark> marks;
        std::vector<TextRun> runs;

        bool isVectorDevice() const override { return false; }
        void setOrigin (juce::Point<int> o) override { endRun(); state.transform = juce::AffineTransform::translation (o).followedBy (state.transform); }
        void addTransform (const juce::AffineTransform& t) override { endRun(); state.transform = t.followedBy (state.transform); }
        float getPhysicalPixelScaleFactor() override { return std::sqrt (std::abs (state.transform.getDeterminant())); }

        bool clipToRectangle (const juce::Rectangle<int>& r) override { return clipTo (toWindow (r.toFloat())); }
        bool clipToRectangleList (const juce::RectangleList<int>& list) override
        {
            return clipTo (toWindow (list.getBounds().toFloat()));
        }
        void excludeClipRectangle (const juce::Rectangle<int>&) override { endRun(); }
        void clipToPath (const juce::Path& p, const juce::AffineTransform& t) override
        {
            clipTo (p.getBoundsTransformed (t.followedBy (state.transform)));
        }
        void clipToImageAlpha (const juce::Image& image, const juce::AffineTransform& t) override
        {
            clipTo (image.getBounds().toFloat().transformedBy (t.followedBy (state.transform)));
        }

        bool clipRegionIntersects (const juce::Rectangle<int>& r) override
        {
            endRun();   // every text drawing call asks this first
            return state.clip.intersects (toWindow (r.toFloat()));
        }

        juce::Rectangle<int> getClipBounds() const override
        {
            return state.clip.transformedBy (state.transform.inverted()).getSmallestIntegerContainer();
        }

        bool isClipEmpty() const override { return state.clip.isEmpty(); }

        void saveState() override { endRun(); saved.push_back (state); }
        void restoreState() override
        {
            endRun();
            if (! saved.empty())
            {
                state = saved.back();
                saved.pop_back();
            }
        }

        void beginTransparencyLayer (float) override { saveState(); }
        void endTransparencyLayer() override { restoreState(); }

        void setFill (const juce::FillType& fill) override { state.fill = fill; }
        void setOpacity (float opacity) override { state.fill.setOpacity (opacity); }
        void setInterpolationQuality (juce::Graphics::ResamplingQuality) override {}

        void fillRect (const juce::Rectangle<int>& r, bool) override { addFill (toWindow (r.toFloat())); }
        void fillRect (const juce::Rectangle<float>& r) override { addFill (toWindow (r)); }
        void fillRectList (const juce::RectangleList<float>& list) override
        {
            for (const auto& r : list)
                addFill (toWindow (r));
        }
        void fillPath (const juce::Path& p, const juce::AffineTransform& t) override
        {
            addFill (p.getBoundsTransformed (t.followedBy (state.transform)));
        }
        void drawLine (const juce::Line<float>& line) override
        {
            addFill (toWindow (RectF (line.getStart(), line.getEnd()).expanded (0.5f)));
        }

        void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
        {
            // An image's ink: its pixels that are more than faintly opaque.
            juce::Rectangle<int> inked;
            const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x)
                    if (pixels.getPixelColour (x, y).getAlpha() >= 32)
                        inked = inked.getUnion ({ x, y, 1, 1 });

            if (! inked.isEmpty())
                addMark (inked.toFloat().transformedBy (t.followedBy (state.transform)), {}, false);
        }

        void setFont (const juce::Font& f) override { state.font = f; }
        const juce::Font& getFont() override { return state.font; }

        void drawGlyph (int glyph, const juce::AffineTransform& t) override
        {
            const auto& font = state.font;
            juce::Path outline;
            font.getTypefacePtr()->getOutlineForGlyph (glyph, outline);
            if (outline.isEmpty())
                return;

            const auto placement = juce::AffineTransform::scale (font.getHeight() * font.getHorizontalScale(), font.getHeight())
                                       .followedBy (t).followedBy (state.transform);
            const auto ink = outline.getBoundsTransformed (placement);
            const auto baseline = juce::Point<float> (t.getTranslationX(), t.getTranslationY()).transformedBy (state.transform);

            // A new text starts at a new baseline or when the pen moves back.
            if (current.has_value() && (std::abs (baseline.y - currentBaseline.y) > 0.01f || baseline.x < currentBaseline.x))
                endRun();

            if (! current.has_value())
            {
                current = TextRun();
                current->ink = ink;
                current->clip = state.clip;
                current->order = nextOrder++;
            }

            const auto c = characterOf (font, glyph);
            current->text << c;
            current->periodsAtEnd = c == '.' ? current->periodsAtEnd + 1 : 0;
            current->ink = current->ink.getUnion (ink);
            current->glyphInks.push_back (ink);
            current->minHorizontalScale = juce::jmin (current->minHorizontalScale, font.getHorizontalScale());
            currentBaseline = baseline;
        }

        void finish() { endRun(); }

    private:
        struct State
        {
            juce::AffineTransform transform;
            RectF clip;
            juce::FillType fill { juce::Colours::black };
            juce::Font font;
        };

        State state;
        std::vector<State> saved;
        std::optional<TextRun> current;
        juce::Point<float> currentBaseline;
        int nextOrder = 0;
        std::map<std::pair<juce::Typeface*, int>, juce::juce_wchar> characters;

        RectF toWindow (RectF r) const { return r.transformedBy (state.transform); }

        bool clipTo (RectF windowArea)
        {
            endRun();
            state.clip = state.clip.getIntersection (windowArea);
            return ! state.clip.isEmpty();
        }

        void addFill (RectF bounds)
        {
            const auto& fill = state.fill;
            if (fill.isColour())
            {
                if (! fill.colour.isTransparent())
                    addMark (bounds, fill.colour, fill.colour.isOpaque());
            }
            else
            {
                addMark (bounds, {}, false);
            }
        }

        void addMark (RectF bounds, juce::Colour colour, bool opaque)
        {
            endRun();
            bounds = bounds.getIntersection (state.clip);
            if (! bounds.isEmpty())
                marks.push_back ({ bounds, colour, opaque, nextOrder++ });
        }

        void endRun()
        {
            if (current.has_value())
                runs.push_back (*current);
            current.reset();
        }

        // The printable ASCII character drawn by a glyph, for messages.
        juce::juce_wchar characterOf (const juce::Font& font, int glyph)
        {
            auto* typeface = font.getTypefacePtr().get();
            if (characters.find ({ typeface, -1 }) == characters.end())
            {
                characters[{ typeface, -1 }] = 0;
                for (juce::juce_wchar c = 33; c < 127; ++c)
                {
                    juce::Array<int> glyphs;
                    juce::Array<float> offsets;
                    typeface->getGlyphPositions (juce::String::charToString (c), glyphs, offsets);
                    if (glyphs.size() == 1)
                        characters.insert ({ { typeface, glyphs[0] }, c });
                }
            }

            const auto found = characters.find ({ typeface, glyph });
            return found != characters.end() ? found->second : juce::juce_wchar ('#');
        }
    };

    std::string describe (RectF r)
    {
        std::ostringstream s;
        s.precision (4);
        s << "(" << r.getX() << ", " << r.getY() << ", " << r.getWidth() << " x " << r.getHeight() << ")";
        return s.str();
    }

    // Faults of the window as it is now painted; `gap` is the space in pixels
    // that a text keeps from its neighbours.
    std::set<std::string> textFaults (juce::Component& window, float gap, std::vector<TextRun>& seen)
    {
        InkRecorder recorder (window.getLocalBounds());
        {
            juce::Graphics g (recorder);
            window.paintEntireComponent (g, true);
        }
        recorder.finish();

        const auto& marks = recorder.marks;
        const auto& runs = recorder.runs;

        // A text that an opaque mark painted later covers whole is not seen.
        auto covered = [&] (const TextRun& run)
        {
            for (const auto& m : marks)
                if (m.order > run.order && m.opaque && m.bounds.contains (run.ink))
                    return true;
            return false;
        };

        // A mark that an opaque mark painted later covers whole, or in the
        // colour of the latest opaque mark under it, cannot be seen.
        auto invisible = [&] (const Mark& mark)
        {
            for (const auto& m : marks)
                if (m.order > mark.order && m.opaque && m.bounds.contains (mark.bounds))
                    return true;

            const Mark* under = nullptr;
            for (const auto& m : marks)
                if (m.order < mark.order && m.opaque && m.bounds.contains (mark.bounds))
                    under = &m;
            return under != nullptr && mark.opaque && under->colour == mark.colour;
        };

        std::set<std::string> faults;
        std::vector<const TextRun*> visible;
        for (const auto& run : runs)
            if (! covered (run))
                visible.push_back (&run);

        for (const auto* run : visible)
        {
            seen.push_back (*run);
            const auto name = "\"" + run->text.toStdString() + "\" " + describe (run->ink);

            if (run->minHorizontalScale < 0.999f)
                faults.insert (name + " is squeezed to " + std::to_string (run->minHorizontalScale));

            if (run->periodsAtEnd >= 3)
                faults.insert (name + " is cut short with an ellipsis");

            if (! run->clip.expanded (0.01f).contains (run->ink))
                faults.insert (name + " is cut by the bounds it is drawn in " + describe (run->clip));

            const auto neighbourhood = run->ink.expanded (gap - 0.01f);

            for (const auto& m : marks)
                if (m.bounds.intersects (neighbourhood) && ! m.bounds.contains (run->ink) && ! invisible (m))
                    faults.insert (name + " is within " + std::to_string (gap) + " px of a mark " + describe (m.bounds));

            for (const auto* other : visible)
                if (other != run && other->ink.intersects (neighbourhood))
                    faults.insert (name + " is within " + std::to_string (gap) + " px of the text \""
                                   + other->text.toStdString() + "\"");
        }

        return faults;
    }

    void collectComboBoxes (juce::Component& parent, std::vector<juce::ComboBox*>& boxes)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* box = dynamic_cast<juce::ComboBox*> (child))
                boxes.push_back (box);
            collectComboBoxes (*child, boxes);
        }
    }

    bool anyTextContains (const std::vector<TextRun>& runs, const juce::String& text)
    {
        return std::any_of (runs.begin(), runs.end(), [&] (const TextRun& r) { return r.text == text; });
    }
}

TEST (TextFit, EveryFixedTextFitsItsPlaceAt1xAnd2x)
{
    WindowHarness h;
    auto& editor = h.open();

    std::vector<juce::ComboBox*> boxes;
    collectComboBoxes (editor, boxes);
    const std::set<juce::ComboBox*> modeBoxes { &editor.echoPanel.syncMode.box, &editor.autoModPanel.syncMode.box };

    int mostItems = 0;
    for (auto* box : boxes)
        mostItems = juce::jmax (mostItems, box->getNumItems());

    // Both sync modes (each shows its own timing controls) with the per-axis
    // panel closed, then open; every item of every list in turn.
    struct Setting { float syncMode; bool perAxisOpen; const char* name; };
    const Setting settings[] = { { 1.0f, false, "BPM" }, { 0.0f, true, "MANUAL, per-axis panel open" } };

    for (const auto& setting : settings)
    {
        h.setFromHost ("echoSync", setting.syncMode);
        h.setFromHost ("autoModSyncMode", setting.syncMode);
        if (editor.autoModPanel.hiddenPanelTab.getToggleState() != setting.perAxisOpen)
            Mouse::click (editor.autoModPanel.hiddenPanelTab);
        ASSERT_EQ (setting.perAxisOpen, editor.autoModPanel.hiddenPanel.isVisible());

        for (const auto scale : { 1, 2 })
        {
            editor.setSize (619 * scale, 500 * scale);
            std::set<std::string> faults;
            std::vector<TextRun> seen;

            for (int item = 0; item < mostItems; ++item)
            {
                for (auto* box : boxes)
                    if (modeBoxes.count (box) == 0 && box->getNumItems() > 0)
                        box->setSelectedItemIndex (juce::jmin (item, box->getNumItems() - 1), juce::dontSendNotification);

                faults.merge (textFaults (editor, static_cast<float> (scale), seen));
            }

            SCOPED_TRACE (juce::String (setting.name) + " at " + juce::String (scale) + "x");
            for (const auto& fault : faults)
                ADD_FAILURE() << fault;

            // The recorder sees the texts in question.
            for (const auto* text : { "AUTOMOD", "MASTERCONTROLS", "CHORUS", "SPREAD", "DEPTH", "LOAD", "!?!" })
                EXPECT_TRUE (anyTextContains (seen, text)) << text;

            if (setting.perAxisOpen)
                for (const auto* text : { "JUMP", "SNAP", "LNGTH", "REV", "FREQ" })
                    EXPECT_TRUE (anyTextContains (seen, text)) << text;
            else
                for (const auto* text : { "11/2", "SYNCMODE", "PINGPONG", "RNDM", "PITCH" })
                    EXPECT_TRUE (anyTextContains (seen, text)) << text;
        }
    }
}

// The speed item "1 1/2" must not read as eleven halves: the ink gap at its
// space keeps at least three pixels per scale step and twice every other gap
// between its glyphs.
TEST (TextFit, SpeedItemKeepsItsWholeNumberApartFromItsFraction)
{
    WindowHarness h;
    auto& editor = h.open();
    h.setFromHost ("autoModSyncMode", 1.0f);
    auto& dial = editor.autoModPanel.speedDial;
    ASSERT_TRUE (dial.isVisible());

    auto& item = *dial.buttons[5];
    const auto text = item.getButtonText();
    ASSERT_EQ (juce::String ("1 1/2"), text);
    const auto glyphsBeforeSpace = text.indexOfChar (' ');

    for (const auto scale : { 1, 2 })
    {
        SCOPED_TRACE (juce::String (scale) + "x");
        editor.setSize (619 * scale, 500 * scale);

        InkRecorder recorder (editor.getLocalBounds());
        {
            juce::Graphics g (recorder);
            editor.paintEntireComponent (g, true);
        }
        recorder.finish();

        // The glyphs drawn inside the item's button, in drawing order.
        const auto area = editor.getLocalArea (&item, item.getLocalBounds()).toFloat();
        juce::String drawn;
        std::vector<RectF> inks;
        for (const auto& run : recorder.runs)
        {
            if (area.contains (run.ink))
            {
                drawn << run.text;
                inks.insert (inks.end(), run.glyphInks.begin(), run.glyphInks.end());
            }
        }

        ASSERT_EQ (text.removeCharacters (" "), drawn);

        float spaceGap = 0.0f;
        float widestOtherGap = -1.0e9f;
        for (size_t i = 0; i + 1 < inks.size(); ++i)
        {
            const auto gap = inks[i + 1].getX() - inks[i].getRight();
            if (static_cast<int> (i) == glyphsBeforeSpace - 1)
                spaceGap = gap;
            else
                widestOtherGap = juce::jmax (widestOtherGap, gap);
        }

        EXPECT_GE (spaceGap, 3.0f * static_cast<float> (scale));
        EXPECT_GE (spaceGap, 2.0f * widestOtherGap) << "widest other gap " << widestOtherGap;
    }
}
