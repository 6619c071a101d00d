# The office module: C++ UNO over a pipe to a private LibreOffice instance.
# Its headers are made from the office's type libraries at build time.
set(PLAT_LIBREOFFICE_HOME /usr/lib/libreoffice CACHE PATH "The LibreOffice installation")
find_program(PLAT_CPPUMAKER cppumaker HINTS ${PLAT_LIBREOFFICE_HOME}/sdk/bin NO_DEFAULT_PATH)
set(plat_uno_program ${PLAT_LIBREOFFICE_HOME}/program)
set(plat_uno_types ${plat_uno_program}/types.rdb ${plat_uno_program}/types/offapi.rdb)

if(NOT PLAT_CPPUMAKER OR NOT EXISTS ${plat_uno_program}/types/offapi.rdb)
  message(STATUS "LibreOffice SDK not found: the office module is not built")
  return()
endif()

set(plat_uno_headers ${CMAKE_CURRENT_BINARY_DIR}/uno_headers)
add_custom_command(
  OUTPUT ${plat_uno_headers}/stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${plat_uno_headers}
  COMMAND ${PLAT_CPPUMAKER} -Gc -O${plat_uno_headers} ${plat_uno_types}
  COMMAND ${CMAKE_COMMAND} -E touch ${plat_uno_headers}/stamp
  DEPENDS ${plat_uno_types}
  COMMENT "Making the UNO headers")
add_custom_target(plat_uno_headers DEPENDS ${plat_uno_headers}/stamp)

set(plat_sheets_uno_sources bridge.cpp office_process.cpp waiter.cpp workbook.cpp script.cpp
                            script_formats.cpp script_pages.cpp script_extras.cpp book_calls.cpp
                            snapshot.cpp events.cpp)
list(TRANSFORM plat_sheets_uno_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_sheets_uno MODULE ${plat_sheets_uno_sources})
add_dependencies(plat_sheets_uno plat_uno_headers)
set_target_properties(plat_sheets_uno PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                                                 BUILD_RPATH ${plat_uno_program}
                                                 INSTALL_RPATH ${plat_uno_program})
target_compile_definitions(plat_sheets_uno PRIVATE LINUX UNX CPPU_ENV=gcc3
                                                   PLAT_UNO_PROGRAM="${plat_uno_program}")
# The office's headers are not ours to warn about.
target_include_directories(plat_sheets_uno SYSTEM PRIVATE ${PLAT_LIBREOFFICE_HOME}/sdk/include
                                                          ${plat_uno_headers})
target_link_directories(plat_sheets_uno PRIVATE ${PLAT_LIBREOFFICE_HOME}/sdk/lib ${plat_uno_program})
target_link_libraries(plat_sheets_uno PRIVATE plat_sheets_text uno_cppu uno_cppuhelpergcc3 uno_sal
                                              uno_salhelpergcc3 Qt6::Core)

# Where the module of this build lies, for a program run from the build tree.
target_compile_definitions(plat_platform_sheets PRIVATE
                           PLAT_SHEETS_BUILT_MODULE="$<TARGET_FILE:plat_sheets_uno>")
