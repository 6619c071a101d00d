# The fault-injecting file system of the tests (fault_vfs.h).
add_library(plat_os_fault STATIC ${CMAKE_CURRENT_LIST_DIR}/fault_vfs.cpp)
target_link_libraries(plat_os_fault PUBLIC plat_os)
