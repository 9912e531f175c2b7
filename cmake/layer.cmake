# vv_layer(NAME FOLDER [USES layers...] [LIBRARIES outside libraries...])
# One static library from every source under FOLDER. Outside libraries stay private to it.
function(vv_layer name folder)
  cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
endfunction()

# vv_embed(TARGET FUNCTION files...)
# Compiles files into TARGET as `std::string_view FUNCTION(std::string_view fileName)` in namespace
# `embedded`. An unknown name gives an empty view.
function(vv_embed target function)
  set(blobs "")
  set(lookups "")
  foreach(path ${ARGN})
    get_filename_component(file ${path} NAME)
    string(MAKE_C_IDENTIFIER "${function}_${file}" symbol)
    string(APPEND blobs "asm(\".pushsection .rodata\\n${symbol}: .incbin \\\"${path}\\\"\\n${symbol}_end:\\n.popsection\");\n"
                        "extern \"C\" [[gnu::visibility(\"hidden\")]] const char ${symbol}[], ${symbol}_end[];\n")
    string(APPEND lookups "  if (name == \"${file}\") return {${symbol}, ${symbol}_end};\n")
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_${function}.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT "// ccache:disable
#include <string_view>
@blobs@namespace embedded {
std::string_view @function@([[maybe_unused]] std::string_view name) {
@lookups@  return {};
}
}
")
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${ARGN}")
  target_sources(${target} PRIVATE ${source})
endfunction()
