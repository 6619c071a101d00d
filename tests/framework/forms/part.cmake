# The form base, the modal and data forms, snapshots, and the key router.
plat_add_test(fw_forms_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/key_router_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/opening_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/keys_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/families_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
  LIBS plat_fw_forms plat_fw_test_support LABELS framework)
