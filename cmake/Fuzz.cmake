# libFuzzer targets for the state restore and the sub-preset reader, built by
# hand with clang (see tests/fuzz/README.md). The plug-in's code is built with
# the sanitizers and coverage given in CMAKE_CXX_FLAGS; each target links
# libFuzzer's main.

foreach(name StateChunkFuzzer SubPresetFuzzer)
    add_executable(${name} "${CMAKE_SOURCE_DIR}/tests/fuzz/${name}.cpp")
    target_link_libraries(${name} PRIVATE Dravolune2)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:Dravolune2,COMPILE_DEFINITIONS>)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:Dravolune2,INCLUDE_DIRECTORIES>)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
