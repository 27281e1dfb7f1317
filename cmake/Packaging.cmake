# Installation and the Debian package.

# One reverse-DNS name ties the desktop entry, its icon and the AppStream data
# together: software centres find each through the others by this name.
set(KRATERFAHRT_APP_ID io.github.kraterfahrt.Kraterfahrt)
set(KRATERFAHRT_MAINTAINER "Kraterfahrt-Team <kraterfahrt@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)
set(data_subdir ${CMAKE_INSTALL_DATADIR}/kraterfahrt)
get_target_property(program_name kraterfahrt OUTPUT_NAME)

install(TARGETS kraterfahrt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The game opens its body pictures and its help from the current directory,
# so the installed copy of the run directory is where the desktop starts it.
install(FILES ${KRATERFAHRT_BODY_PICTURES} ${KRATERFAHRT_RUN_DIR}/Programmhilfe.pdf
        DESTINATION ${data_subdir})

install(FILES ${KRATERFAHRT_ICON}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${KRATERFAHRT_APP_ID}.png)

set(KRATERFAHRT_METAINFO_FILE ${packaging_dir}/${KRATERFAHRT_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/kraterfahrt.metainfo.xml.in ${KRATERFAHRT_METAINFO_FILE} @ONLY)
install(FILES ${KRATERFAHRT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry names absolute paths, and `cmake --install --prefix` or
# CPack may choose another prefix than the configured one: the installed entry
# is written when the prefix is known. The copy made now, for the configured
# prefix, is the one the tests validate.
set(desktop_template ${PROJECT_SOURCE_DIR}/data/kraterfahrt.desktop.in)
set(KRATERFAHRT_DESKTOP_FILE ${packaging_dir}/${KRATERFAHRT_APP_ID}.desktop)
set(KRATERFAHRT_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/kraterfahrt)
set(KRATERFAHRT_INSTALLED_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}/${program_name})
configure_file(${desktop_template} ${KRATERFAHRT_DESKTOP_FILE} @ONLY)

foreach(kind DATADIR BINDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
        set(installed_${kind} "${CMAKE_INSTALL_${kind}}")
    else()
        set(installed_${kind} "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_${kind}}")
    endif()
endforeach()
install(CODE "
    set(KRATERFAHRT_APP_ID [[${KRATERFAHRT_APP_ID}]])
    set(KRATERFAHRT_INSTALLED_DATA_DIR \"${installed_DATADIR}/kraterfahrt\")
    set(KRATERFAHRT_INSTALLED_PROGRAM \"${installed_BINDIR}/${program_name}\")
    # Installs into different prefixes may run at the same time.
    string(MD5 staging \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(staging \"${packaging_dir}/installing-\${staging}\")
    configure_file([[${desktop_template}]] \"\${staging}/${KRATERFAHRT_APP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"${installed_DATADIR}/applications\" TYPE FILE
         FILES \"\${staging}/${KRATERFAHRT_APP_ID}.desktop\")
    file(REMOVE_RECURSE \"\${staging}\")
")

set(CPACK_PACKAGE_NAME kraterfahrt)
set(CPACK_PACKAGE_VENDOR "Kraterfahrt-Team")
set(CPACK_PACKAGE_CONTACT "${KRATERFAHRT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German-language lander game")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kraterfahrt is a German-language landing simulator. Choose one of seven"
    "bodies - the Moon, Mars, Mercury, Venus, Europa, Kepler-186f or"
    "Kepler-452b - and bring a lander down from 50 km with an adjustable"
    "thruster, limited fuel and, where the atmosphere allows it, a parachute.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KRATERFAHRT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt libraries the program links; the faces the
# windows name and the help's opener are only looked up at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-liberation, fonts-kaushanscript, fonts-terminus, fonts-dejavu-core, xdg-utils")
include(CPack)
