# The game's translations, with Qt's tools (qt6-l10n-tools): German is the
# language the texts are written in, and every other language has its
# catalogue in translations/, built and embedded into the game core at
# :/i18n/. Included from src/, where the core is defined.
#
#   cmake --build build --target update_translations
#
# brings the catalogues up to date with the code and the layouts; the build
# stops while any entry in them is missing, unfinished or left over.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Every language beside German.
set(KRATERFAHRT_LANGUAGES en)
list(TRANSFORM KRATERFAHRT_LANGUAGES REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/translations/kraterfahrt_\\1.ts"
     OUTPUT_VARIABLE ts_files)

# The layouts' texts, written out as C++ for lupdate.
set(layout_texts ${CMAKE_CURRENT_BINARY_DIR}/layouttexts/LayoutTexts.cpp)
list(TRANSFORM KRATERFAHRT_LAYOUTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE layout_files)
add_custom_command(
    OUTPUT ${layout_texts}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/layouttexts
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:formtexts> ${layout_texts} ${layout_files}
    DEPENDS formtexts ${layout_files}
    COMMENT "Collecting the layouts' texts"
    VERBATIM)
add_custom_target(layout_texts DEPENDS ${layout_texts})

# The texts of the code: the sources of the core and of the window library
# it is built over, and the program entry.
set(translated_sources)
foreach(library kraterfahrt_core kraterfahrt_vcl)
    get_target_property(library_sources ${library} SOURCES)
    get_target_property(library_dir ${library} SOURCE_DIR)
    list(FILTER library_sources INCLUDE REGEX "\\.(cpp|h)$")
    list(FILTER library_sources EXCLUDE REGEX "^/")
    list(TRANSFORM library_sources PREPEND ${library_dir}/)
    list(APPEND translated_sources ${library_sources})
endforeach()
list(APPEND translated_sources ${CMAKE_CURRENT_SOURCE_DIR}/Kraterfahrt.cpp ${layout_texts})

# No line numbers: they would change with every edit of the code.
set(lupdate_options -locations none -source-language de)
qt_add_translations(kraterfahrt_core
    TS_FILES ${ts_files}
    SOURCES ${translated_sources}
    LUPDATE_OPTIONS ${lupdate_options} -no-obsolete
    LRELEASE_OPTIONS -silent)
add_dependencies(kraterfahrt_core_lupdate layout_texts)

# The check: lupdate run over a copy of each catalogue must leave no entry
# unfinished, and find none that the code and the layouts no longer have.
set(check_dir ${CMAKE_CURRENT_BINARY_DIR}/translationcheck)
file(GENERATE OUTPUT ${check_dir}/sources.txt CONTENT "$<JOIN:${translated_sources},\n>\n")
set(checked)
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    add_custom_command(
        OUTPUT ${check_dir}/${name}.checked
        COMMAND ${CMAKE_COMMAND} -E make_directory ${check_dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${ts} ${check_dir}/${name}
        COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${check_dir}/${name} -DSOURCE=${ts} -DSOURCES=${check_dir}/sources.txt
                -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> "-DOPTIONS=${lupdate_options}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslation.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${check_dir}/${name}.checked
        DEPENDS ${ts} ${translated_sources} layout_texts ${PROJECT_SOURCE_DIR}/cmake/CheckTranslation.cmake
        COMMENT "Checking ${name}"
        VERBATIM)
    list(APPEND checked ${check_dir}/${name}.checked)
endforeach()
add_custom_target(translation_check DEPENDS ${checked})
add_dependencies(kraterfahrt_core_lrelease translation_check)
