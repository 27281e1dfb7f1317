# kraterfahrt_desktop_exec(<out> <program>): the program as a desktop entry's
# Exec= value. A path with a space or another reserved character is quoted,
# with '"', '`', '$' and '\' escaped inside the quotes; '%' would start a
# field code and is doubled; and every backslash is escaped once more as
# any string value of the entry is.
function(kraterfahrt_desktop_exec out program)
    set(value "${program}")
    string(REGEX MATCH "[ \t\n\"'\\\\<>~|&;$*?#()`]" reserved "${value}")
    if(NOT reserved STREQUAL "")
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(REPLACE "`" "\\`" value "${value}")
        string(REPLACE "$" "\\$" value "${value}")
        set(value "\"${value}\"")
    endif()
    string(REPLACE "%" "%%" value "${value}")
    string(REPLACE "\\" "\\\\" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
