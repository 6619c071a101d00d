# Rows and columns, the tag resizer and the splitters.
plat_add_test(fw_layout_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tag_resizer_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/arrange_test.cpp
  LIBS plat_fw_layout plat_fw_test_support LABELS framework)
