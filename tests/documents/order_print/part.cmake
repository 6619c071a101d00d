# The print of one payment order: its cursor, and the delivered template
# drawn to PDF with the longest values.
plat_add_test(documents_order_print_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/order_print_data_test.cpp
  LIBS plat_documents_order_print plat_core_dictionary LABELS documents)
plat_add_test(documents_order_template_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/order_template_test.cpp
  LIBS plat_documents_order_print plat_printing plat_core_dictionary LABELS documents)
