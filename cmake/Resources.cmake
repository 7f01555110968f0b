# Images and typefaces compiled into the plug-in as BinaryData.

file(GLOB DRAVOLUNE2_RESOURCE_FILES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/resources/images/*.png"
    "${CMAKE_SOURCE_DIR}/resources/fonts/*.otf"
    "${CMAKE_SOURCE_DIR}/resources/fonts/*.ttf")

juce_add_binary_data(Dravolune2BinaryData
    HEADER_NAME BinaryData.h
    NAMESPACE BinaryData
    SOURCES ${DRAVOLUNE2_RESOURCE_FILES})

set_target_properties(Dravolune2BinaryData PROPERTIES POSITION_INDEPENDENT_CODE ON)

# PUBLIC, so the test binaries that link the plug-in see BinaryData.h too.
target_link_libraries(Dravolune2 PUBLIC Dravolune2BinaryData)

# The framework's rule regenerates the data only when the list of files
# changes; make it also follow the files' contents, so an edited image or
# font reaches the next incremental build.
add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_Dravolune2BinaryData/JuceLibraryCode/BinaryData.h"
    APPEND
    DEPENDS ${DRAVOLUNE2_RESOURCE_FILES})
