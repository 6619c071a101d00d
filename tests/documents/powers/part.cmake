# Powers of attorney: the list and edit form driven by keys, the print of
# one document, a process killed while it saves, and the road of a contract
# and a power of attorney in a real window.
find_package(Qt6 REQUIRED COMPONENTS Test)
plat_add_test(documents_powers_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/power_form_test.cpp
  LIBS plat_documents_powers plat_documents_contracts plat_documents_orders plat_fw_test_support
  LABELS documents)
plat_add_test(documents_power_print_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/document_print_test.cpp
  LIBS plat_documents_powers plat_documents_contracts plat_documents_orders plat_fw_test_support
  LABELS documents)

# A contract and a power of attorney entered and printed in a real window:
# a virtual display of its own, a window manager and real keys, the saved
# rows read by dbfread, F7 shown.
add_test(NAME documents_contract_power_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/documents_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(documents_contract_power_window PROPERTIES LABELS documents TIMEOUT 180)
plat_add_test(documents_power_kill_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/power_kill_test.cpp
  LIBS plat_fw_editing plat_fw_test_support LABELS documents)
