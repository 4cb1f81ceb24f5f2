# The installed tree can be moved as a whole. The libraries find their data files, and each other, beside
# themselves, so they get a folder of their own.

include(CMakePackageConfigHelpers)

set(library_folder lib/lumarex)
set(libraries keelbase geometry windowing glasspane kelodicom mosslib panewright lumarex lumarex_host pymdll)

foreach(library IN LISTS libraries)
    get_target_property(name ${library} OUTPUT_NAME)
    set_target_properties(${library} PROPERTIES EXPORT_NAME ${name} INSTALL_RPATH $ORIGIN)
endforeach()
install(TARGETS ${libraries} kit_api pymdll_headers EXPORT Lumarex
        LIBRARY DESTINATION ${library_folder} INCLUDES DESTINATION include)
install(FILES ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/Vistrel.Interop.dll
              ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/Vistrel.Interop.xml DESTINATION ${library_folder})
install(DIRECTORY data/ DESTINATION ${library_folder} PATTERN CMakeLists.txt EXCLUDE)

foreach(folder keelbase kelodicom mosslib panewright lumarex lumarex/host pymdll)
    install(DIRECTORY ${folder}/include/ DESTINATION include)
endforeach()
install(FILES glasspane/include/glasspane/view_properties.h DESTINATION include/glasspane)

install(EXPORT Lumarex NAMESPACE Lumarex:: FILE LumarexConfig.cmake DESTINATION lib/cmake/Lumarex)
write_basic_package_version_file(LumarexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
configure_file(cmake/lumarex.pc.in lumarex.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/LumarexConfigVersion.cmake DESTINATION lib/cmake/Lumarex)
install(FILES ${PROJECT_BINARY_DIR}/lumarex.pc DESTINATION lib/pkgconfig)
