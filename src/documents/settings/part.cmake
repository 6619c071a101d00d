# The program's shared settings: the director, the chief accountant and the
# switches of numbering, printing, data access and partner codes.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_documents_settings STATIC ${CMAKE_CURRENT_LIST_DIR}/program_settings.cpp)
set_target_properties(plat_documents_settings PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_settings PUBLIC plat_fw_editing plat_fw_controls plat_fw_widgets)
