# Where the keys stand after a choice from a chooser, for the documents'
# edit forms.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_documents_choice_focus STATIC ${CMAKE_CURRENT_LIST_DIR}/choice_focus.cpp)
set_target_properties(plat_documents_choice_focus PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_choice_focus PUBLIC plat_fw_forms Qt6::Widgets)
