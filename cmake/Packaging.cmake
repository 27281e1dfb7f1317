# Installation and the Debian package.

# One reverse-DNS name ties the desktop entry, its icon and the AppStream data
# together: software centres find each through the others by this name.
set(KRATERFAHRT_APP_ID io.github.kraterfahrt.Kraterfahrt)
set(KRATERFAHRT_MAINTAINER "Kraterfahrt-Team <kraterfahrt@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)
get_target_property(program_name kraterfahrt OUTPUT_NAME)

# The game opens its body pictures and its help from the current directory.
# Windows keeps them beside the program, which its shortcuts start there; a
# Debian system keeps a game's program out of the path and its data under
# share/games, and a launcher in games/ starts it in that data.
if(WIN32)
    set(program_dir ${CMAKE_INSTALL_BINDIR})
    set(data_dir ${CMAKE_INSTALL_BINDIR})
else()
    set(launcher_dir games)
    set(program_dir lib/games/kraterfahrt)
    set(data_dir ${CMAKE_INSTALL_DATADIR}/games/kraterfahrt)
endif()

install(TARGETS kraterfahrt RUNTIME DESTINATION ${program_dir})
# The modules of the sound output and of Wayland's window activation lie
# beside the program, which loads them from there.
foreach(module kraterfahrt_audio kraterfahrt_activation)
    if(TARGET ${module})
        install(TARGETS ${module} LIBRARY DESTINATION ${program_dir})
    endif()
endforeach()
install(FILES ${KRATERFAHRT_BODY_PICTURES} ${KRATERFAHRT_HELP_DOCUMENTS} DESTINATION ${data_dir})

if(NOT WIN32)
    file(RELATIVE_PATH launcher_to_data /${launcher_dir} /${data_dir})
    file(RELATIVE_PATH launcher_to_program /${launcher_dir} /${program_dir}/${program_name})
    configure_file(${PROJECT_SOURCE_DIR}/data/kraterfahrt.sh.in ${packaging_dir}/kraterfahrt @ONLY)
    install(PROGRAMS ${packaging_dir}/kraterfahrt DESTINATION ${launcher_dir})

    # Each size also at twice its pixels, in the theme's directory for
    # screens with two pixels per unit.
    foreach(size IN LISTS KRATERFAHRT_ICON_SIZES)
        install(FILES ${PROJECT_BINARY_DIR}/src/pictures/icon-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${KRATERFAHRT_APP_ID}.png)
        install(FILES ${PROJECT_BINARY_DIR}/src/pictures/icon-${size}@2x.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}@2/apps
                RENAME ${KRATERFAHRT_APP_ID}.png)
    endforeach()

    # Debian wants its documentation compressed the same way on every build:
    # at the highest level and without a time stamp.
    find_program(GZIP_PROGRAM gzip REQUIRED)
    set(gzipped)
    function(kraterfahrt_gzip source name)
        set(copy ${packaging_dir}/gzip/${name})
        add_custom_command(OUTPUT ${copy}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
            COMMAND ${GZIP_PROGRAM} -9nf ${copy}
            DEPENDS ${source}
            VERBATIM)
        set(gzipped ${gzipped} ${copy}.gz PARENT_SCOPE)
    endfunction()
    configure_file(${PROJECT_SOURCE_DIR}/data/man/kraterfahrt.6 ${packaging_dir}/man/en/kraterfahrt.6 @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/data/man/kraterfahrt.de.6 ${packaging_dir}/man/de/kraterfahrt.6 @ONLY)
    kraterfahrt_gzip(${packaging_dir}/man/en/kraterfahrt.6 man/en/kraterfahrt.6)
    kraterfahrt_gzip(${packaging_dir}/man/de/kraterfahrt.6 man/de/kraterfahrt.6)
    kraterfahrt_gzip(${PROJECT_SOURCE_DIR}/data/debian/changelog changelog)
    add_custom_target(documentation ALL DEPENDS ${gzipped})
    install(FILES ${packaging_dir}/gzip/man/en/kraterfahrt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${packaging_dir}/gzip/man/de/kraterfahrt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6)
    install(FILES ${packaging_dir}/gzip/changelog.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kraterfahrt)

    set(KRATERFAHRT_METAINFO_FILE ${packaging_dir}/${KRATERFAHRT_APP_ID}.metainfo.xml)
    configure_file(${PROJECT_SOURCE_DIR}/data/kraterfahrt.metainfo.xml.in ${KRATERFAHRT_METAINFO_FILE} @ONLY)
    install(FILES ${KRATERFAHRT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The desktop entry names the launcher by its absolute path, and
    # `cmake --install --prefix` or CPack may choose another prefix than the
    # configured one: the installed entry is written when the prefix is known.
    # The copy made now, for the configured prefix, is the one the tests
    # validate.
    set(desktop_template ${PROJECT_SOURCE_DIR}/data/kraterfahrt.desktop.in)
    set(KRATERFAHRT_DESKTOP_FILE ${packaging_dir}/${KRATERFAHRT_APP_ID}.desktop)
    set(KRATERFAHRT_WM_CLASS ${program_name})
    include(${PROJECT_SOURCE_DIR}/cmake/DesktopExec.cmake)
    kraterfahrt_desktop_exec(KRATERFAHRT_DESKTOP_EXEC "${CMAKE_INSTALL_PREFIX}/${launcher_dir}/kraterfahrt")
    configure_file(${desktop_template} ${KRATERFAHRT_DESKTOP_FILE} @ONLY)
    install(CODE "
        set(KRATERFAHRT_APP_ID [[${KRATERFAHRT_APP_ID}]])
        set(KRATERFAHRT_WM_CLASS [[${KRATERFAHRT_WM_CLASS}]])
        include([[${PROJECT_SOURCE_DIR}/cmake/DesktopExec.cmake]])
        kraterfahrt_desktop_exec(KRATERFAHRT_DESKTOP_EXEC \"\${CMAKE_INSTALL_PREFIX}/${launcher_dir}/kraterfahrt\")
        # Installs into different prefixes may run at the same time.
        string(MD5 staging \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        set(staging \"${packaging_dir}/installing-\${staging}\")
        configure_file([[${desktop_template}]] \"\${staging}/${KRATERFAHRT_APP_ID}.desktop\" @ONLY)
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
             FILES \"\${staging}/${KRATERFAHRT_APP_ID}.desktop\")
        file(REMOVE_RECURSE \"\${staging}\")
    ")
endif()

set(CPACK_PACKAGE_NAME kraterfahrt)
set(CPACK_PACKAGE_VENDOR "Kraterfahrt-Team")
set(CPACK_PACKAGE_CONTACT "${KRATERFAHRT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lander game in German and English")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kraterfahrt is a landing simulator in German and English. Choose one of"
    "seven bodies - the Moon, Mars, Mercury, Venus, Europa, Kepler-186f or"
    "Kepler-452b - and bring a lander down from 50 km with an adjustable"
    "thruster, limited fuel and, where the atmosphere allows it, a parachute.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KRATERFAHRT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt libraries the program links; the faces the
# windows name, the help's opener and Qt's German texts are only looked up
# at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian ships programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
list(JOIN KRATERFAHRT_FONT_PACKAGES ", " font_packages)
# Qt's own texts (its dialogs and buttons) in German come from Qt's catalogues.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_packages}, xdg-utils, qt6-translations-l10n")
include(CPack)
