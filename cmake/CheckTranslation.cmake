# Stops the build when a catalogue, brought up to date with the code by
# lupdate (in CATALOGUE, a copy of SOURCE), holds an entry that is not
# translated yet, or one the code and the layouts no longer have.
#   cmake -DCATALOGUE=<copy.ts> -DSOURCE=<translations/x.ts> -DSOURCES=<list file>
#         -DLUPDATE=<lupdate> -DOPTIONS=<its options> -P CheckTranslation.cmake
file(STRINGS ${SOURCES} sources)
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} ${sources} -ts ${CATALOGUE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${CATALOGUE}")
endif()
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
