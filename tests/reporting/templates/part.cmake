# The delivered workbook templates: the order template's expressions over the
# print cursor, and the built .xls files read back by xlrd (made by the
# office, hence the label).
plat_add_test(reporting_order_template_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/order_template_test.cpp
  LIBS plat_documents_order_print plat_core_dictionary LABELS reporting)
plat_add_test(reporting_delivered_workbooks_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/delivered_workbooks_test.cpp
  LABELS office)
if(TARGET plat_workbooks)
  add_dependencies(reporting_delivered_workbooks_test plat_workbooks)
endif()
