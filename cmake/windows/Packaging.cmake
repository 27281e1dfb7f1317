# The Windows installer (NSIS) and a zip of the same folder: the program with
# its data beside it, as the game reads its pictures and opens its help from
# the directory it runs in; the Start-menu entry starts it there.

# The icon of the program file, the installer and the Start-menu entry: the
# sizes the generator drew, each as drawn.
set(windows_icon ${PROJECT_BINARY_DIR}/windows/Kraterfahrt.ico)
find_program(KRATERFAHRT_CONVERT convert REQUIRED)
add_custom_command(
    OUTPUT ${windows_icon}
    COMMAND ${KRATERFAHRT_CONVERT} ${KRATERFAHRT_ICON_FILES} ${windows_icon}
    DEPENDS ${KRATERFAHRT_ICON_FILES} pictures
    COMMENT "Making the Windows icon"
    VERBATIM)
add_custom_target(windows_icon DEPENDS ${windows_icon})
set(icon_resource ${PROJECT_BINARY_DIR}/windows/Kraterfahrt.rc)
file(WRITE ${icon_resource} "IDI_ICON1 ICON \"${windows_icon}\"\n")
set_source_files_properties(${icon_resource} PROPERTIES OBJECT_DEPENDS ${windows_icon})
target_sources(kraterfahrt PRIVATE ${icon_resource})
add_dependencies(kraterfahrt windows_icon)

install(TARGETS kraterfahrt RUNTIME DESTINATION .)
install(FILES ${KRATERFAHRT_BODY_PICTURES} ${KRATERFAHRT_HELP_DOCUMENTS} DESTINATION .)
install(FILES ${KRATERFAHRT_WINDOWS_RUNTIME} DESTINATION .)
foreach(library IN LISTS KRATERFAHRT_WINDOWS_QT_LIBRARIES)
    install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()
foreach(plugin IN LISTS KRATERFAHRT_WINDOWS_QT_PLUGINS)
    string(REGEX REPLACE "=.*" "" kind ${plugin})
    string(REGEX REPLACE "^[^=]*=" "" target ${plugin})
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${kind})
endforeach()
install(FILES ${KRATERFAHRT_WINDOWS_FONTS} DESTINATION fonts)
install(FILES ${KRATERFAHRT_WINDOWS_QT_TRANSLATIONS} DESTINATION translations)
foreach(licence IN LISTS KRATERFAHRT_WINDOWS_FONT_LICENCES)
    get_filename_component(package ${licence} DIRECTORY)
    get_filename_component(package ${package} NAME)
    install(FILES ${licence} DESTINATION fonts RENAME ${package}-copyright.txt)
endforeach()

set(CPACK_PACKAGE_NAME Kraterfahrt)
set(CPACK_PACKAGE_VENDOR "Kraterfahrt-Team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Landungssimulation")
set(CPACK_PACKAGE_FILE_NAME Kraterfahrt-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kraterfahrt)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit game (NSIS makes 32-bit ones unless told;
# a 64-bit Wine cannot run those). CPack has no setting for the target, but
# writes the compressor at the script's top.
set(CPACK_NSIS_COMPRESSOR "lzma\n  Target amd64-unicode")
set(CPACK_NSIS_PACKAGE_NAME Kraterfahrt)
set(CPACK_NSIS_DISPLAY_NAME Kraterfahrt)
set(CPACK_NSIS_MUI_ICON ${windows_icon})
set(CPACK_NSIS_MUI_UNIICON ${windows_icon})
set(CPACK_NSIS_INSTALLED_ICON_NAME Kraterfahrt.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The program lies at the top of its folder, not in bin\.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES Kraterfahrt Kraterfahrt)
include(${CMAKE_CURRENT_LIST_DIR}/Installer.cmake)
include(CPack)
