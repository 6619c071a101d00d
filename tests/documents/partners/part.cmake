# Partners: the role types, member lists and names (no window), and the
# partner list and card driven by real keys over a temporary installation.
plat_add_test(documents_partner_rules_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/partner_rules_test.cpp
  LIBS plat_documents_partner_rules LABELS documents)
file(GLOB documents_partner_form_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_form_test.cpp)
plat_add_test(documents_partners_test
  SOURCES ${documents_partner_form_tests}
  LIBS plat_documents_partners plat_fw_test_support LABELS documents)

# A virtual display of its own, a window manager and real keys: the list
# from the main menu, a partner added from the card, a repeated name
# refused; the row read back by an independent reader.
add_test(NAME documents_partner_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/partner_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(documents_partner_window PROPERTIES LABELS documents TIMEOUT 180)
