# plat_os_settings: the settings file in its private-profile format, the
# user's folders and the registry kept as a file (ini_file.h, user_registry.h).
add_library(plat_os_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ini_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_registry.cpp)
target_link_libraries(plat_os_settings PUBLIC plat_os plat_values)

# plat_os_components: component server libraries, the registry of the classes
# they serve and the objects they make (components.h, component_server.h).
add_library(plat_os_components STATIC ${CMAKE_CURRENT_LIST_DIR}/components.cpp)
target_link_libraries(plat_os_components PUBLIC plat_os_settings ${CMAKE_DL_LIBS})
