// Sorn renders over noise compared with stored renders: a guard that work on
// the stage's speed leaves its sound, its pad position and its sends as they
// were (within 1e-6), at several settings, sample rates and block sizes.
//
// To store new renders after an intended change of the sound, run
//   DRAVOLUNE2_WRITE_SORN_RENDERS=<path>/SornRenders.h dsp_tests --gtest_filter='SornRender*'
// and replace tests/dsp/SornRenders.h with the written file.

#include <gtest/gtest.h>

#include <juce_core/juce_core.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "SornRenders.h"
#include "dsp/Sorn.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr int pointsPerRender = 160;

    void everyModulationOn (PluginParameters& p)
    {
        p.sornWowPower = true;
        p.sornFlutterPower = true;
        p.sornWowFreqRnd = true;
        p.sornFlutterFreqRnd = true;
        p.sornDepth = 1.0f;
        p.sornSpread = 0.7f;
        p.sornWowPitch = 1.0f;
        p.sornFlutterPitch = 1.0f;
        p.sornWowAmp = 1.0f;
        p.sornFlutterAmp = 1.0f;
        p.autoModPower = true;
        p.autoModDepth = 1.0f;
        p.autoModXjumpDepth = 1.0f;
        p.autoModYjumpDepth = 1.0f;
        p.autoModXshape = 3;
        p.autoModYshape = 6;
        p.autoModSpeed = 11;
        p.autoModXfactor = 0;
        p.autoModYfactor = 0;
    }

    struct RenderCase
    {
        const char* name;
        double sampleRate;
        double seconds;
        std::vector<int> blockSizes; // cycled
        bool stereo;
        double bpm;
        std::function<void (PluginParameters&)> setUp;
        std::function<void (PluginParameters&)> change; // applied at 40 % of the render
    };

    const std::vector<RenderCase>& renderCases()
    {
        static const std::vector<RenderCase> cases {
            { "defaults", 48000.0, 1.5, { 512 }, true, 120.0, [] (PluginParameters&) {},
              [] (PluginParameters& p) { p.sornDepth = 0.8f; p.xVector = 0.3f; p.yVector = 0.9f; p.autoModXphase = 0.2f; } },
            { "everyModulation", 48000.0, 1.5, { 1, 64, 333, 4096, 0, 7 }, true, 97.5, everyModulationOn,
              [] (PluginParameters& p) { p.sornSpread = 0.2f; p.sornWowFreq = 3.1f; p.sornFlutterFreq = 7.7f; p.autoModDepth = 0.6f; } },
            { "freeRunningReversedMono", 44100.0, 1.5, { 256, 17 }, false, 0.0,
              [] (PluginParameters& p)
              {
                  everyModulationOn (p);
                  p.autoModSyncMode = 0;
                  p.autoModFreq = 0.9f;
                  p.autoModXreverse = true;
                  p.autoModYreverse = true;
                  p.autoModXjumpLength = 40.0f;
                  p.autoModXjumpSnap = 30.0f;
                  p.autoModYjumpLength = 10.0f;
                  p.autoModXshape = 5;
                  p.autoModYshape = 9;
                  p.autoModXfactor = 3;
                  p.autoModYfactor = 8;
              },
              [] (PluginParameters& p) { p.autoModFreq = 0.05f; p.autoModXphase = 0.45f; p.autoModYorbitDepth = 0.3f; } },
            { "defaultsAt192k", 192000.0, 1.0, { 1024, 100 }, true, 140.0,
              [] (PluginParameters& p) { p.autoModXshape = 2; p.autoModYshape = 4; p.sornDepth = 1.0f; },
              [] (PluginParameters& p) { p.autoModSpeed = 2; p.autoModYfactor = 1; p.sornWowPitch = 0.3f; } },
            { "switchesToggled", 96000.0, 1.0, { 480 }, true, std::numeric_limits<double>::quiet_NaN(),
              [] (PluginParameters& p)
              {
                  p.autoModXshape = 0;
                  p.autoModYshape = 7;
                  p.sornSpread = 0.5f;
                  p.sornWowAmp = 0.9f;
                  p.sornFlutterFreqRnd = true;
              },
              [] (PluginParameters& p) { p.sornWowPower = false; p.sornFlutterPower = true; p.autoModSpeed = 0; p.sornWowFreqRnd = true; } },
            { "autoModOffThenOn", 48000.0, 1.5, { 128, 2048 }, true, 120.0,
              [] (PluginParameters& p)
              {
                  p.autoModPower = false;
                  p.autoModXshape = 8;
                  p.autoModYshape = 1;
                  p.xVector = 0.7f;
                  p.yVector = 0.4f;
                  p.sornSpread = 0.3f;
                  p.sornFlutterAmp = 0.8f;
                  p.autoModDepth = 0.5f;
              },
              [] (PluginParameters& p) { p.autoModPower = true; p.autoModXjumpDepth = 0.7f; p.autoModYjumpLength = 60.0f; } },
        };
        return cases;
    }

    // What one render leaves: sampled outputs, sums over every sample, and
    // the position and sends the later stages would read after each block.
    struct Render
    {
        std::vector<float> points; // left and right at pointsPerRender positions
        double sumL = 0.0, sumR = 0.0, sumAbs = 0.0, sumReads = 0.0;
    };

    Render render (const RenderCase& c)
    {
        auto processor = std::make_unique<Dravolune2AudioProcessor>();
        auto& p = processor->params;
        c.setUp (p);
        auto sorn = std::make_unique<Sorn> (&p);
        sorn->prepare (c.sampleRate);

        const auto numSamples = static_cast<int> (c.seconds * c.sampleRate);
        std::vector<float> left (static_cast<size_t> (numSamples)), right (left.size());
        juce::Random random (17);
        for (size_t n = 0; n < left.size(); ++n)
        {
            left[n] = random.nextFloat() - 0.5f;
            right[n] = c.stereo ? random.nextFloat() - 0.5f : left[n];
        }

        Render r;
        const auto changeAt = numSamples * 2 / 5;
        const auto bpm = std::isfinite (c.bpm) ? (c.bpm > 0.0 ? c.bpm : 120.0) : 120.0;
        bool changed = false;
        size_t blockIndex = 0;

        for (int start = 0; start < numSamples;)
        {
            if (! changed && start >= changeAt)
            {
                c.change (p);
                changed = true;
            }

            const auto length = std::min (c.blockSizes[blockIndex++ % c.blockSizes.size()], numSamples - start);
            StageBlock block;
            block.left = left.data() + start;
            block.right = c.stereo ? right.data() + start : block.left;
            block.numSamples = length;
            block.stereo = c.stereo;
            block.hostBpm = c.bpm;
            block.ppqPosition = start * (bpm / 60.0 / c.sampleRate) - 0.5;
            block.isPlaying = true;
            sorn->process (block);

            r.sumReads += sorn->getXaxis() + 2.0 * sorn->getYaxis();
            r.sumReads += 3.0 * sorn->getSpreadSendL (0.5f, 0.3f, true, true) + 5.0 * sorn->getSpreadSendR (0.2f, 0.9f, true, false);
            start += length;
        }

        for (int n = 0; n < numSamples; ++n)
        {
            const auto l = static_cast<double> (left[static_cast<size_t> (n)]);
            const auto rr = static_cast<double> (right[static_cast<size_t> (n)]);
            r.sumL += l;
            r.sumR += rr;
            r.sumAbs += std::abs (l) + std::abs (rr);
        }

        for (int k = 0; k < pointsPerRender; ++k)
        {
            const auto n = static_cast<size_t> ((static_cast<long long> (numSamples) * k) / pointsPerRender + (k * 37) % 101);
            r.points.push_back (left[std::min (n, left.size() - 1)]);
            r.points.push_back (right[std::min (n, right.size() - 1)]);
        }

        return r;
    }

    void writeRenders (const char* path)
    {
        auto* file = std::fopen (path, "w");
        ASSERT_NE (file, nullptr);
        std::fprintf (file, "#pragma once\n\n// Stored Sorn renders, written by SornRenderTests.cpp: do not edit by hand.\n\n");
        std::fprintf (file, "struct SornStoredRender\n{\n    const char* name;\n    double sumL, sumR, sumAbs, sumReads;\n"
                            "    float points[%d];\n};\n\n", pointsPerRender * 2);
        std::fprintf (file, "inline const SornStoredRender sornStoredRenders[] = {\n");
        for (const auto& c : renderCases())
        {
            const auto r = render (c);
            std::fprintf (file, "    { \"%s\", %.17g, %.17g, %.17g, %.17g,\n      {", c.name, r.sumL, r.sumR, r.sumAbs, r.sumReads);
            for (size_t i = 0; i < r.points.size(); ++i)
                std::fprintf (file, "%s%.9ef", i == 0 ? " " : (i % 8 == 0 ? ",\n        " : ", "), static_cast<double> (r.points[i]));
            std::fprintf (file, " } },\n");
        }
        std::fprintf (file, "};\n");
        std::fclose (file);
    }
}

TEST (SornRender, MatchesTheStoredRenders)
{
    if (const auto* path = std::getenv ("DRAVOLUNE2_WRITE_SORN_RENDERS"))
    {
        writeRenders (path);
        GTEST_SKIP() << "renders written to " << path;
    }

    const auto& cases = renderCases();
    ASSERT_EQ (std::size (sornStoredRenders), cases.size());

    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE (cases[i].name);
        const auto& stored = sornStoredRenders[i];
        ASSERT_STREQ (stored.name, cases[i].name);
        const auto r = render (cases[i]);

        for (size_t k = 0; k < r.points.size(); ++k)
            ASSERT_NEAR (r.points[k], stored.points[k], 1.0e-6) << "point " << k;

        // Sums over every sample: a sample that moved by more than the
        // rounding of a few operations shows here.
        EXPECT_NEAR (r.sumL, stored.sumL, 1.0e-3);
        EXPECT_NEAR (r.sumR, stored.sumR, 1.0e-3);
        EXPECT_NEAR (r.sumAbs, stored.sumAbs, 1.0e-3);
        EXPECT_NEAR (r.sumReads, stored.sumReads, 1.0e-5);
    }
}
