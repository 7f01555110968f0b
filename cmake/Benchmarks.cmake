# Google Benchmark targets, one per *.cpp in benchmarks/. Speed goals live here,
# never in timed tests.

find_package(benchmark REQUIRED)

file(GLOB DRAVOLUNE2_BENCHMARK_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/benchmarks/*.cpp")

foreach(source IN LISTS DRAVOLUNE2_BENCHMARK_SOURCES)
    get_filename_component(name "${source}" NAME_WE)
    set(target "bench_${name}")
    add_executable(${target} "${source}")
    target_link_libraries(${target} PRIVATE Dravolune2 benchmark::benchmark)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:Dravolune2,COMPILE_DEFINITIONS>)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:Dravolune2,INCLUDE_DIRECTORIES>)
    target_compile_options(${target} PRIVATE ${DRAVOLUNE2_WARNINGS})
endforeach()
