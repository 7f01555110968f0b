// Loads the built VST3 bundle the way a host does: the factory's class records
// through the module's own entry points, and an instance through JUCE's VST3
// hosting.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include "HostedPlugin.h"
#include "PublishedParameters.h"

#include <pluginterfaces/base/ipluginbase.h>

namespace
{
    using namespace Steinberg;

    // Opens the bundle's shared library and walks its factory.
    struct FactoryReader
    {
        // Follows the load order a host uses for a Linux VST3 module: open the library, call
        // ModuleEntry with its handle, then ask for the factory. A failing step leaves its field
        // at the default, so the test sees a null handle or factory instead of crashing.
        FactoryReader()
        {
            // Only the x86_64 Linux binary inside the bundle is opened.
            const auto library = juce::File (DRAVOLUNE2_VST3_BUNDLE).getChildFile ("Contents/x86_64-linux/Dravolune2.so");
            // RTLD_NOW resolves every symbol at load, so an unresolved one fails here and leaves a
            // message for dlerror(). RTLD_LOCAL keeps the module's symbols from resolving later
            // loads.
            handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr)
                return;

            using EntryProc = bool (*) (void*);
            // ModuleEntry has to come before GetPluginFactory. entered records its result, so
            // ModuleExit is only called after a successful entry.
            if (auto entry = (EntryProc) dlsym (handle, "ModuleEntry"))
                entered = entry (handle);

            using FactoryProc = IPluginFactory* (*)();
            if (auto getFactory = (FactoryProc) dlsym (handle, "GetPluginFactory"))
                factory = getFactory();
        }

        // Tears down in reverse order: the factory reference is released while the library is
        // still mapped, then ModuleExit runs, then dlclose. Releasing after dlclose would jump
        // into unloaded code.
        ~FactoryReader()
        {
            if (factory != nullptr)
                factory->release();

            if (handle != nullptr)
            {
                using ExitProc = bool (*)();
                if (auto exitProc = (ExitProc) dlsym (handle, "ModuleExit"); exitProc != nullptr && entered)
                    exitProc();
                dlclose (handle);
            }
        }

        void* handle = nullptr;
        bool entered = false;
        IPluginFactory* factory = nullptr;
    };

    // The VST3 wrapper's numeric ID for a parameter: the 31-multiplier hash of
    // its string ID over 32 bits, with the top bit cleared so that no host sees
    // a negative ID.
    uint32_t vst3ParameterId (const char* stringId)
    {
        // Worked example for "ab": 0*31+97 = 97, then 97*31+98 = 3105, and the mask leaves 3105.
        // For long IDs the unsigned arithmetic wraps modulo 2^32.
        uint32_t hash = 0;
        for (auto* c = stringId; *c != 0; ++c)
            hash = hash * 31u + (uint8_t) *c;
        return hash & 0x7fffffffu;
    }

    // Builds a 16-byte class ID from each word in big-endian order, followed by the first four
    // characters of each code. For w1 0xABCDEF01 the first four bytes are AB CD EF 01. Each code
    // must have at least four characters.
    std::array<uint8_t, 16> idBytes (uint32_t w1, uint32_t w2, const char* code3, const char* code4)
    {
        std::array<uint8_t, 16> bytes {};
        const uint32_t words[] = { w1, w2 };
        for (int w = 0; w < 2; ++w)
            for (int b = 0; b < 4; ++b)
                bytes[(size_t) (w * 4 + b)] = (uint8_t) (words[w] >> (24 - 8 * b));
        for (int b = 0; b < 4; ++b)
        {
            bytes[(size_t) (8 + b)] = (uint8_t) code3[b];
            bytes[(size_t) (12 + b)] = (uint8_t) code4[b];
        }
        return bytes;
    }
}

TEST (BundleFactory, PublishesTheComponentAndControllerWithTheirIds)
{
    FactoryReader reader;
    ASSERT_NE (reader.handle, nullptr) << dlerror();
    ASSERT_NE (reader.factory, nullptr);

    PFactoryInfo info;
    ASSERT_EQ (reader.factory->getFactoryInfo (&info), kResultOk);
    EXPECT_STREQ (info.vendor, "Ferrobind");
    EXPECT_STREQ (info.url, "");
    EXPECT_STREQ (info.email, "");
    // Compared exactly, so any extra flag bit fails.
    EXPECT_EQ (info.flags, PFactoryInfo::kUnicode);

    // Queries the factory for IPluginFactory2, which getClassInfo2 below needs; the pointer stays
    // empty if the interface is absent.
    FUnknownPtr<IPluginFactory2> factory2 (reader.factory);
    ASSERT_TRUE (factory2);

    // The framework publishes the component and the controller; its bundled
    // SDK has no plug-in compatibility class.
    ASSERT_EQ (reader.factory->countClasses(), 2);

    // Index order matters: class 0 must be the component and class 1 the controller.
    struct Expected { const char* category; std::array<uint8_t, 16> cid; };
    const Expected expected[] = {
        { "Audio Module Class", idBytes (0xABCDEF01, 0x9182FAEB, "FerB", "Drvl") },
        { "Component Controller Class", idBytes (0xABCDEF01, 0x1234ABCD, "FerB", "Drvl") },
    };

    for (int i = 0; i < 2; ++i)
    {
        PClassInfo2 cls;
        ASSERT_EQ (factory2->getClassInfo2 (i, &cls), kResultOk);
        EXPECT_STREQ (cls.category, expected[i].category);
        // Compares the raw bytes of the class ID, with the category in the failure message to tell
        // which class differs.
        EXPECT_EQ (0, std::memcmp (cls.cid, expected[i].cid.data(), 16)) << cls.category;
        EXPECT_STREQ (cls.name, "Dravolune2");
        EXPECT_STREQ (cls.vendor, "Ferrobind");
        EXPECT_STREQ (cls.version, "1.0.0");
        EXPECT_STREQ (cls.subCategories, "Fx|Delay|Modulation");
        EXPECT_EQ (cls.cardinality, PClassInfo::kManyInstances);
        EXPECT_EQ (cls.classFlags, 0u);
        // Report which SDK the bundle was built with.
        std::cout << "class " << i << " SDK version: " << cls.sdkVersion << std::endl;
        EXPECT_EQ (juce::String (cls.sdkVersion).startsWith ("VST 3."), true);
    }
}

TEST (BundleHost, IdentifiesItselfAndPublishesItsParameters)
{
    HostedPlugin hosted;
    ASSERT_NE (hosted.instance, nullptr) << hosted.error;

    const auto& description = hosted.description;
    EXPECT_EQ (description.name, "Dravolune2");
    EXPECT_EQ (description.manufacturerName, "Ferrobind");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.category, "Fx|Delay|Modulation");
    EXPECT_FALSE (description.isInstrument);

    auto& plugin = *hosted.instance;
    const auto& parameters = plugin.getParameters();
    // The 98 plug-in parameters plus the bypass that the wrapper appends.
    ASSERT_EQ (parameters.size(), 99);

    // Two IDs worked out separately pin the derivation itself; the second hash
    // has its top bit set before it is cleared.
    EXPECT_EQ (vst3ParameterId ("xVector"), 1684706267u);
    EXPECT_EQ (vst3ParameterId ("param12"), 1353985902u);

    // Every row, the bypass included: name, unit, steps, range and default as
    // the host shows them, and the numeric ID that stored automation uses.
    ASSERT_EQ (std::size (publishedParameters), 99u);
    int position = 0;
    for (const auto& row : publishedParameters)
    {
        // Incrementing before the comparison forces the rows to run 1, 2, 3 with no gaps or
        // repeats. The ASSERT stops the loop before a misnumbered row can index the wrong
        // parameter.
        ASSERT_EQ (row.position, ++position);
        auto* p = parameters[row.position - 1];
        const auto where = juce::String (row.position) + " " + row.hostName;
        EXPECT_EQ (p->getName (100), juce::String (row.hostName)) << where;
        EXPECT_EQ (p->getLabel(), juce::String (row.unit)) << where;
        EXPECT_EQ (p->getNumSteps(), row.steps == continuous ? juce::AudioProcessor::getDefaultNumParameterSteps() : row.steps) << where;
        // The texts at normalised 0 and at 1, for example "-100 to 12" for Output Volume.
        EXPECT_EQ (p->getText (0.0f, 100) + " to " + p->getText (1.0f, 100), juce::String (row.range)) << where;
        EXPECT_EQ (p->getText (p->getDefaultValue(), 100), juce::String (row.defaultText)) << where;

        // Only the hosting wrapper's parameter type exposes getParameterID, which gives the
        // numeric VST3 ID as decimal text, for example "1684706267" for xVector.
        auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p);
        ASSERT_NE (hosted, nullptr) << where;
        const auto expectedId = row.stringId != nullptr ? vst3ParameterId (row.stringId) : bypassVst3Id;
        EXPECT_EQ (hosted->getParameterID(), juce::String (expectedId)) << where;
    }
}

TEST (BundleHost, AcceptsMonoAndStereoOnly)
{
    HostedPlugin hosted;
    ASSERT_NE (hosted.instance, nullptr) << hosted.error;
    auto& plugin = *hosted.instance;

    using Set = juce::AudioChannelSet;
    struct Row { Set in; Set out; bool accepted; };
    // Matching mono and stereo pairs must be accepted, and crossed pairs refused.
    const Row rows[] = {
        { Set::stereo(), Set::stereo(), true }, { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), false }, { Set::stereo(), Set::mono(), false },
    };
    for (const auto& row : rows)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (row.in);
        layout.outputBuses.add (row.out);
        EXPECT_EQ (plugin.setBusesLayout (layout), row.accepted) << row.in.getDescription() << " -> " << row.out.getDescription();
    }
}

TEST (BundleHost, DryWetZeroPassesTheInputBitExact)
{
    HostedPlugin hosted;
    ASSERT_NE (hosted.instance, nullptr) << hosted.error;
    auto& plugin = *hosted.instance;

    // Normalised 0 is the low end of the 0 to 100 % range.
    hosted.setParameter ("Dry/Wet Mix", 0.0f);

    plugin.prepareToPlay (48000.0, 512);
    // A fixed seed makes the noise identical on every run, so a failure reproduces.
    juce::Random random (7);
    for (int block = 0; block < 20; ++block)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

        // processBlock works in place, so the input is copied first.
        juce::AudioBuffer<float> input (buffer);
        juce::MidiBuffer midi;
        plugin.processBlock (buffer, midi);

        // memcmp compares bit patterns, so a sign change on zero or a one-ulp rounding difference
        // also fails. A float comparison would treat -0.0 and 0.0 as equal.
        for (int ch = 0; ch < 2; ++ch)
            ASSERT_EQ (0, std::memcmp (buffer.getReadPointer (ch), input.getReadPointer (ch), 512 * sizeof (float)))
                << "block " << block << " channel " << ch;
    }
    plugin.releaseResources();
}
