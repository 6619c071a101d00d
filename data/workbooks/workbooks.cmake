# The delivered workbooks: each .fods here is the text source of an .xls that
# the office makes into <build>/workbooks, from where the set-up delivers it
# with the other templates (plat_por_setup --templates).
set(PLAT_WORKBOOKS_DIR ${CMAKE_BINARY_DIR}/workbooks)
file(GLOB plat_workbook_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.fods)
set(plat_workbooks)
foreach(source ${plat_workbook_sources})
  get_filename_component(stem ${source} NAME_WE)
  list(APPEND plat_workbooks ${PLAT_WORKBOOKS_DIR}/${stem}.xls)
endforeach()
find_program(PLAT_OFFICE NAMES soffice libreoffice)
if(NOT PLAT_OFFICE)
  message(STATUS "Офис не найден: книги Excel из data/workbooks не будут сделаны")
endif()
add_custom_command(
  OUTPUT ${plat_workbooks}
  COMMAND ${CMAKE_SOURCE_DIR}/tools/make-workbooks ${PLAT_WORKBOOKS_DIR} ${plat_workbook_sources}
  DEPENDS ${plat_workbook_sources} ${CMAKE_SOURCE_DIR}/tools/make-workbooks
  COMMENT "Книги Excel из data/workbooks"
  VERBATIM)
add_custom_target(plat_workbooks ALL DEPENDS ${plat_workbooks})
