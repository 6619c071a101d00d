# plat_os_paths: path names as the office types them (paths.h).  Uses the Vfs
# interface only, so it needs no file system library of its own.
add_library(plat_os_paths STATIC ${CMAKE_CURRENT_LIST_DIR}/paths.cpp)
target_link_libraries(plat_os_paths PUBLIC plat_values)
