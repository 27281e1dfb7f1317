# The installer speaks the game's two languages, German and English, and
# asks which one at its start, offering the system's own. It is CPack's
# NSIS script with three changes: only those two of NSIS's languages (CPack
# lists them all), its two messages in both (CPack writes them in English),
# and no page of PATH and desktop-icon options, which a game does without
# and which CPack writes in English only. The uninstaller speaks the
# language the installer was run in.
set(nsis_template_dir ${PROJECT_BINARY_DIR}/windows/nsis)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)

function(change_template pattern replacement)
    string(REGEX MATCH "${pattern}" found "${template}")
    if(NOT found)
        message(FATAL_ERROR "CPack's NSIS template has changed: no match for ${pattern}")
    endif()
    string(REGEX REPLACE "${pattern}" "${replacement}" changed "${template}")
    set(template "${changed}" PARENT_SCOPE)
endfunction()

set(registry_key "Software\\\\@CPACK_PACKAGE_VENDOR@\\\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
change_template("  Page custom InstallOptionsPage\n" "")
change_template("\"@CPACK_NSIS_PACKAGE_NAME@ is already installed\\. [^\n]*\"" "\"$(KraterfahrtInstalled)\"")
change_template("\"Uninstall failed\\.\"" "\"$(KraterfahrtUninstallFailed)\"")
change_template(";Languages\n\n(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n)+"
";Languages

  !define MUI_LANGDLL_REGISTRY_ROOT \"SHCTX\"
  !define MUI_LANGDLL_REGISTRY_KEY \"${registry_key}\"
  !define MUI_LANGDLL_REGISTRY_VALUENAME \"Installer Language\"
  !define MUI_LANGDLL_WINDOWTITLE \"@CPACK_NSIS_PACKAGE_NAME@\"
  !define MUI_LANGDLL_INFO \"Sprache / Language\"
  !insertmacro MUI_LANGUAGE \"English\"
  !insertmacro MUI_LANGUAGE \"German\"
  LangString KraterfahrtInstalled \${LANG_ENGLISH} \"@CPACK_NSIS_PACKAGE_NAME@ is already installed.$\\\\n$\\\\nDo you want to uninstall the old version before installing the new one?\"
  LangString KraterfahrtInstalled \${LANG_GERMAN} \"@CPACK_NSIS_PACKAGE_NAME@ ist schon installiert.$\\\\n$\\\\nSoll die alte Version vor der Installation der neuen deinstalliert werden?\"
  LangString KraterfahrtUninstallFailed \${LANG_ENGLISH} \"Uninstall failed.\"
  LangString KraterfahrtUninstallFailed \${LANG_GERMAN} \"Die Deinstallation ist fehlgeschlagen.\"
  !insertmacro MUI_RESERVEFILE_LANGDLL
")
change_template("Function \\.onInit\n" "Function .onInit\n  !insertmacro MUI_LANGDLL_DISPLAY\n")
change_template("Function un\\.onInit\n" "Function un.onInit\n  !insertmacro MUI_UNGETLANGUAGE\n")
file(WRITE ${nsis_template_dir}/NSIS.template.in "${template}")
list(APPEND CPACK_MODULE_PATH ${nsis_template_dir})
