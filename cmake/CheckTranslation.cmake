# Stops the build when a catalogue, as lupdate has just brought it up to
# date with the code (CATALOGUE, a copy of SOURCE), holds an entry that is
# not translated yet, or one the code and the layouts no longer have.
#   cmake -DCATALOGUE=<copy.ts> -DSOURCE=<translations/x.ts> -P CheckTranslation.cmake
file(STRINGS ${CATALOGUE} lines ENCODING UTF-8)
set(source "")
set(context "")
set(faults)
foreach(line IN LISTS lines)
    if(line MATCHES "<name>(.*)</name>")
        set(context ${CMAKE_MATCH_1})
    elseif(line MATCHES "<source>(.*)")
        string(REGEX REPLACE "</source>.*" "" source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<translation[^>]*type=\"(unfinished|vanished|obsolete)\"")
        if(CMAKE_MATCH_1 STREQUAL "unfinished")
            list(APPEND faults "  not translated: ${context}: \"${source}\"")
        else()
            list(APPEND faults "  no longer in the game: ${context}: \"${source}\"")
        endif()
    elseif(line MATCHES "<translation>[ \t]*</translation>|<translation/>")
        list(APPEND faults "  empty: ${context}: \"${source}\"")
    endif()
endforeach()
if(faults)
    list(LENGTH faults count)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${SOURCE}: ${count} entries to see to:\n${faults}\n"
            "Bring the catalogue up to date (cmake --build <build> --target update_translations), "
            "then translate what is new.")
endif()
