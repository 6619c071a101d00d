# Contracts: the list and edit form driven by keys, the number offered and
# refused, also between several processes saving at once.
find_package(Qt6 REQUIRED COMPONENTS Test)
plat_add_test(documents_contracts_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/contract_form_test.cpp
  LIBS plat_documents_contracts plat_documents_powers plat_documents_orders plat_fw_test_support
  LABELS documents)
