# The two papers of a Debian package, written at configure time.

include(${CMAKE_CURRENT_LIST_DIR}/thirdparty.cmake)

# Writes a file only when its text changes, so that nothing made from it is
# built again for nothing.
function(td_write_if_changed pathOut strText)
    if(EXISTS ${pathOut})
        file(READ ${pathOut} strOld)
        if(strOld STREQUAL strText)
            return()
        endif()
    endif()
    file(WRITE ${pathOut} "${strText}")
endfunction()

# WriteDebianCopyright(DEP5 LICENSE OUT [LIBRARY...]): the machine-readable
# copyright file: the repository's own (DEP5: header and Files paragraphs),
# a Files paragraph of each library compiled into the package's program
# (thirdparty.cmake), then the licence's full text from LICENSE as its
# stand-alone License paragraph and those of the libraries.
function(WriteDebianCopyright pathDep5 pathLicense pathOut)
    file(READ ${pathDep5} strCopyright)
    file(STRINGS ${pathDep5} lsLicense REGEX "^License: " LIMIT_COUNT 1)
    string(REGEX REPLACE "^License: " "" strLicense "${lsLicense}")
    file(STRINGS ${pathLicense} lsLines)
    # The text below the title and copyright lines, one blank in front of
    # each line and " ." for an empty one.
    set(bBody FALSE)
    set(bText FALSE)
    set(strText "")
    foreach(strLine IN LISTS lsLines)
        if(NOT bBody)
            if(strLine MATCHES "^Copyright ")
                set(bBody TRUE)
            endif()
            continue()
        endif()
        if(strLine STREQUAL "" AND NOT bText)
            continue()
        endif()
        set(bText TRUE)
        if(strLine STREQUAL "")
            set(strLine ".")
        endif()
        string(APPEND strText " ${strLine}\n")
    endforeach()
    # Our own licence's name is taken: a library's licence of that name
    # and another text gets a name of its own.
    string(TOLOWER "${strLicense}" strKey)
    set(TD_GIVEN_${strKey} "${strText}")
    set(strLibraries "")
    set(strLibraryLicences "")
    foreach(strId IN LISTS ARGN)
        td_third_party_stanzas(${strId} strLibraries strLibraryLicences)
    endforeach()
    string(APPEND strCopyright "${strLibraries}\nLicense: ${strLicense}\n${strText}"
        "${strLibraryLicences}")
    td_write_if_changed(${pathOut} "${strCopyright}")
endfunction()

# The day of the week of a date, as Debian's changelog writes it (Sakamoto's
# rule).
function(td_weekday nYear nMonth nDay outName)
    set(anOffsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR nIndex "${nMonth} - 1")
    list(GET anOffsets ${nIndex} nOffset)
    if(nMonth LESS 3)
        math(EXPR nYear "${nYear} - 1")
    endif()
    math(EXPR nDow "(${nYear} + ${nYear} / 4 - ${nYear} / 100 + ${nYear} / 400 + ${nOffset} + ${nDay}) % 7")
    set(asNames Sun Mon Tue Wed Thu Fri Sat)
    list(GET asNames ${nDow} strName)
    set(${outName} ${strName} PARENT_SCOPE)
endfunction()

# WriteDebianChangelog(CHANGELOG_MD SOURCE MAINTAINER OUT): Debian's changelog
# format from CHANGELOG.md, whose entries read "## VERSION - YYYY-MM-DD"
# followed by items "- text" (continued by lines indented by two blanks).
function(WriteDebianChangelog pathMarkdown strSource strMaintainer pathOut)
    file(STRINGS ${pathMarkdown} lsLines)
    set(asMonths Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(strOut "")
    set(strTrailer "")
    foreach(strLine IN LISTS lsLines)
        if(strLine MATCHES "^## ([0-9.]+) - ([0-9]+)-([0-9]+)-([0-9]+)$")
            set(strVersion ${CMAKE_MATCH_1})
            math(EXPR nYear "${CMAKE_MATCH_2}")
            math(EXPR nMonth "${CMAKE_MATCH_3}")
            math(EXPR nDay "${CMAKE_MATCH_4}")
            td_weekday(${nYear} ${nMonth} ${nDay} strWeekday)
            math(EXPR nIndex "${nMonth} - 1")
            list(GET asMonths ${nIndex} strMonth)
            string(APPEND strOut "${strTrailer}${strSource} (${strVersion}) unstable; urgency=medium\n\n")
            set(strTrailer "\n -- ${strMaintainer}  ${strWeekday}, ${CMAKE_MATCH_4} ${strMonth} ${nYear} 00:00:00 +0000\n\n")
        elseif(strVersion AND strLine MATCHES "^- (.*)$")
            string(APPEND strOut "  * ${CMAKE_MATCH_1}\n")
        elseif(strVersion AND strLine MATCHES "^  ([^ ].*)$")
            string(APPEND strOut "    ${CMAKE_MATCH_1}\n")
        endif()
    endforeach()
    if(NOT strVersion)
        message(FATAL_ERROR "${pathMarkdown}: no entry '## VERSION - YYYY-MM-DD'")
    endif()
    string(REGEX REPLACE "\n\n$" "\n" strTrailer "${strTrailer}")
    td_write_if_changed(${pathOut} "${strOut}${strTrailer}")
endfunction()
