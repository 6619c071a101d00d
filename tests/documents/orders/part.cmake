# Payment orders: the list and edit form driven by keys, the print of one
# order, and several processes saving orders at once.
find_package(Qt6 REQUIRED COMPONENTS Test)
plat_add_test(documents_orders_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/order_form_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/order_print_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/order_saves_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/order_choosers_test.cpp
  LIBS plat_documents_orders plat_documents_partners plat_fw_test_support LABELS documents)

# The road of one order in a real window: a virtual display of its own, a
# window manager and real keys, the saved row read by dbfread, F7 shown.
add_test(NAME documents_order_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/order_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(documents_order_window PROPERTIES LABELS documents TIMEOUT 180)

# The order printed through its Excel template, against the real office (one
# instance for the whole program, so the program is one test).
plat_add_office_test(documents_order_workbook_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/order_print_office_test.cpp
  LIBS plat_documents_orders plat_documents_partners plat_fw_test_support)
