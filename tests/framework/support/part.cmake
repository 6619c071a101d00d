# What every framework, admin and documents test shares: Qt off screen with
# the key router, a temporary installation with its application object and
# workplace, message boxes answered by the test, and keys pressed on named
# widgets.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_library(plat_fw_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/qt_app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_installation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keys.cpp)
target_include_directories(plat_fw_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(plat_fw_test_support PUBLIC plat_core_start plat_app_install Qt6::Widgets
                                                  Qt6::Test GTest::gtest)
target_compile_definitions(plat_fw_test_support PRIVATE PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                     PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
