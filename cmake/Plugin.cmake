# The plug-in target: a VST3 built from every source under src/.

juce_add_plugin(Dravolune2
    COMPANY_NAME "Ferrobind"
    PRODUCT_NAME "Dravolune2"
    VERSION 1.0.0
    PLUGIN_MANUFACTURER_CODE FerB
    PLUGIN_CODE Drvl
    FORMATS VST3
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS FALSE
    COPY_PLUGIN_AFTER_BUILD FALSE
    VST3_CATEGORIES Fx Delay Modulation)

file(GLOB_RECURSE DRAVOLUNE2_SOURCES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/*.cpp"
    "${CMAKE_SOURCE_DIR}/src/*.h")
target_sources(Dravolune2 PRIVATE ${DRAVOLUNE2_SOURCES})
target_include_directories(Dravolune2 PUBLIC "${CMAKE_SOURCE_DIR}/src")

if(EXISTS "${CMAKE_SOURCE_DIR}/cmake/Resources.cmake")
    include(cmake/Resources.cmake)
endif()

target_compile_definitions(Dravolune2 PUBLIC ${DRAVOLUNE2_DEFINITIONS})
target_compile_options(Dravolune2 PRIVATE ${DRAVOLUNE2_WARNINGS})

target_link_libraries(Dravolune2
    PRIVATE
        juce::juce_audio_processors
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)
