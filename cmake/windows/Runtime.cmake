# The Windows build keeps every program beside the DLLs, Qt plugins and fonts
# it loads, as the installed game does: Windows finds DLLs in the program's
# directory and Qt its plugins below it, so the programs run straight from the
# build tree (under Wine too).
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Faces the layouts name that Windows does not bring with it, as the font
# table (cmake/Fonts.cmake) lists them; the program registers every font in
# fonts/ beside it at start. Each comes with its licence (Kaushan Script and
# Terminus: OFL; Liberation: GPL-2 with the font exception; Wine's Tahoma,
# which Wine itself does not offer to programs: LGPL-2.1).
set(KRATERFAHRT_WINDOWS_FONTS)
set(KRATERFAHRT_WINDOWS_FONT_LICENCES)
foreach(source IN LISTS KRATERFAHRT_FONT_SOURCES)
    string(REGEX REPLACE "=.*" "" package ${source})
    string(REGEX REPLACE "^[^=]*=" "" pattern ${source})
    file(GLOB font ${pattern})
    if(NOT font)
        message(FATAL_ERROR "${pattern} is missing: install ${package}")
    endif()
    list(APPEND KRATERFAHRT_WINDOWS_FONTS ${font})
    list(APPEND KRATERFAHRT_WINDOWS_FONT_LICENCES /usr/share/doc/${package}/copyright)
endforeach()
list(REMOVE_DUPLICATES KRATERFAHRT_WINDOWS_FONT_LICENCES)

# The MinGW runtime the compiler links every program against.
set(KRATERFAHRT_WINDOWS_RUNTIME)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    list(APPEND KRATERFAHRT_WINDOWS_RUNTIME ${path})
endforeach()

# Qt's libraries the game links, and the plugins it loads: the Windows
# platform, the GIF and ICO readers and the native widget style.
set(KRATERFAHRT_WINDOWS_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets)
set(KRATERFAHRT_WINDOWS_QT_PLUGINS
    platforms=Qt6::QWindowsIntegrationPlugin
    imageformats=Qt6::QGifPlugin
    imageformats=Qt6::QICOPlugin
    styles=Qt6::QWindowsVistaStylePlugin)

# Qt's German catalogue for its own dialogs and buttons, from Debian's
# qt6-translations-l10n (built from the same Qt version): the game looks for
# it in translations/ beside the program. The sound goes through waveOut,
# so Qt Multimedia's catalogue has nothing to say here.
find_file(KRATERFAHRT_QTBASE_DE qtbase_de.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH
          DOC "Qt's German catalogue (qt6-translations-l10n)")
if(NOT KRATERFAHRT_QTBASE_DE)
    message(FATAL_ERROR "qtbase_de.qm is missing: install qt6-translations-l10n")
endif()
set(KRATERFAHRT_WINDOWS_QT_TRANSLATIONS ${KRATERFAHRT_QTBASE_DE})

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copy_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/fonts ${bin}/platforms ${bin}/imageformats ${bin}/styles
            ${bin}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KRATERFAHRT_WINDOWS_QT_TRANSLATIONS} ${bin}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KRATERFAHRT_WINDOWS_RUNTIME} ${bin}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KRATERFAHRT_WINDOWS_FONTS} ${bin}/fonts)
foreach(library ${KRATERFAHRT_WINDOWS_QT_LIBRARIES} Qt6::Test)
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${library}> ${bin})
endforeach()
# The tests run on the offscreen platform, as on Linux.
foreach(plugin IN LISTS KRATERFAHRT_WINDOWS_QT_PLUGINS ITEMS platforms=Qt6::QOffscreenIntegrationPlugin)
    string(REGEX REPLACE "=.*" "" kind ${plugin})
    string(REGEX REPLACE "^[^=]*=" "" target ${plugin})
    list(APPEND copy_commands
         COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${bin}/${kind})
endforeach()
add_custom_target(windows_runtime ALL ${copy_commands}
    COMMENT "Putting the DLLs, Qt plugins, translations and fonts beside the programs"
    VERBATIM)
