# The design-code tables and the section catalogues are kept as CSV files and
# turned into compiled-in constant arrays at build time by small host tools; the
# program reads no file at run time.
#
#   kelvor_generated_tables(<tool> SOURCE <generator.cpp> OUTPUT <file.cpp>
#                           DATA <folder> CSV <files…> [ARGS <arguments…>]
#                           COMMENT <text>)
#
# builds the host tool <tool> from SOURCE and runs it as
#   <tool> OUTPUT DATA ARGS…
# whenever the tool or one of the CSV files changes. The variable named by
# OUTPUT's file stays for the caller to add to its library.
function(kelvor_generated_tables tool)
  cmake_parse_arguments(PARSE_ARGV 1 GEN "" "SOURCE;OUTPUT;DATA;COMMENT" "CSV;ARGS")
  add_executable(${tool} ${GEN_SOURCE})
  set_target_properties(${tool} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_include_directories(${tool} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  add_custom_command(
    OUTPUT ${GEN_OUTPUT}
    COMMAND ${tool} ${GEN_OUTPUT} ${GEN_DATA} ${GEN_ARGS}
    DEPENDS ${tool} ${GEN_CSV}
    COMMENT "${GEN_COMMENT}"
    VERBATIM)
  set_source_files_properties(${GEN_OUTPUT} PROPERTIES SKIP_AUTOGEN ON)
endfunction()
