# The libraries that our programs compile in, and their notices. The facts
# (holders, licences and their texts) come from Debian's own copyright file
# of the package that brings each library, read when the build is
# configured. Only the paragraphs that cover what is compiled in are taken,
# each with its patterns moved under the library's own folder (the headers
# as the compile includes them), so that no "Files: *" of another project
# claims our files.

# td_third_party_library(ID PACKAGE ROOT REGEX STRIP DESCRIPTION): names a
# library. PACKAGE is the Debian package whose copyright file is read; a
# paragraph is taken when one of its patterns matches REGEX (the library's
# sources and headers, never its tests, tools or debian/); "*" becomes ROOT
# and any other pattern loses the prefix STRIP. DESCRIPTION says what the
# library does for us.
function(td_third_party_library strId strPackage strRoot strRegex strStrip strDescription)
    set(TD_THIRD_PARTY_${strId}_PACKAGE "${strPackage}" PARENT_SCOPE)
    set(TD_THIRD_PARTY_${strId}_ROOT "${strRoot}" PARENT_SCOPE)
    set(TD_THIRD_PARTY_${strId}_REGEX "${strRegex}" PARENT_SCOPE)
    set(TD_THIRD_PARTY_${strId}_STRIP "${strStrip}" PARENT_SCOPE)
    set(TD_THIRD_PARTY_${strId}_DESCRIPTION "${strDescription}" PARENT_SCOPE)
endfunction()

td_third_party_library(CLI11 libcli11-dev "CLI/*" "^[*]$" "" "command-line parsing")
td_third_party_library(nlohmann-json nlohmann-json3-dev "nlohmann/*" "^([*]|include/.*)$"
    "include/" "JSON")
# The static Windows programs carry MinGW-w64's POSIX threads, which the C++
# library uses.
td_third_party_library(winpthreads mingw-w64-common "winpthreads/*"
    "^mingw-w64-libraries/winpthreads/([*]|include/.*|src/.*)$" "mingw-w64-libraries/"
    "POSIX threads for the C++ runtime")

# td_third_party_copyright_path(ID OUT): where Debian keeps the library's copyright file.
function(td_third_party_copyright_path strId outPath)
    set(${outPath} /usr/share/doc/${TD_THIRD_PARTY_${strId}_PACKAGE}/copyright PARENT_SCOPE)
endfunction()

# Ends the paragraph in hand: a stand-alone licence is kept by its name, a
# Files paragraph whose patterns match the library's is kept in order.
macro(td_third_party_end_paragraph)
    if(strField)
        if(strFiles STREQUAL "" AND NOT strLicenseName STREQUAL "")
            set(strText_${strLicenseName} "${strLicenseText}")
        elseif(NOT strFiles STREQUAL "")
            set(strTaken "")
            string(REGEX MATCHALL "[^ \t]+" lsPatterns "${strFiles}")
            foreach(strPattern IN LISTS lsPatterns)
                if(strPattern MATCHES "${strRegex}")
                    if(strPattern STREQUAL "*")
                        set(strPattern "${strRoot}")
                    elseif(NOT strStrip STREQUAL "")
                        string(REGEX REPLACE "^${strStrip}" "" strPattern "${strPattern}")
                    endif()
                    string(APPEND strTaken " ${strPattern}")
                endif()
            endforeach()
            if(NOT strTaken STREQUAL "")
                math(EXPR nTaken "${nTaken} + 1")
                set(strFiles_${nTaken} "${strTaken}")
                set(strCopyright_${nTaken} "${strCopyright}")
                set(strLicense_${nTaken} "${strLicenseName}")
                if(NOT strLicenseText STREQUAL "")
                    set(strText_${strLicenseName} "${strLicenseText}")
                endif()
            endif()
        endif()
    endif()
    set(strField "")
    set(strFiles "")
    set(strCopyright "")
    set(strLicenseName "")
    set(strLicenseText "")
endmacro()

# td_third_party_stanzas(ID STANZAS_VAR LICENCES_VAR): appends the library's
# Files paragraphs to STANZAS_VAR and the text of each licence they name to
# LICENCES_VAR, as stand-alone License paragraphs. A licence whose name was
# given before (TD_GIVEN_<name in lower case> holds its text) is not given
# again; the same name with another text is told apart by the library's ID.
function(td_third_party_stanzas strId stanzasVar licencesVar)
    td_third_party_copyright_path(${strId} pathCopyright)
    if(NOT EXISTS ${pathCopyright})
        message(FATAL_ERROR "${pathCopyright} is missing: ${strId}'s notice comes from it "
            "(install ${TD_THIRD_PARTY_${strId}_PACKAGE})")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pathCopyright})
    set(strRegex "${TD_THIRD_PARTY_${strId}_REGEX}")
    set(strRoot "${TD_THIRD_PARTY_${strId}_ROOT}")
    set(strStrip "${TD_THIRD_PARTY_${strId}_STRIP}")

    # Line by line, without CMake lists, which the texts' ";" and "[" would
    # break.
    file(READ ${pathCopyright} strRest)
    string(APPEND strRest "\n")
    set(nTaken 0)
    set(strField "")
    td_third_party_end_paragraph()
    while(NOT strRest STREQUAL "")
        string(FIND "${strRest}" "\n" nEol)
        string(SUBSTRING "${strRest}" 0 ${nEol} strLine)
        math(EXPR nNext "${nEol} + 1")
        string(SUBSTRING "${strRest}" ${nNext} -1 strRest)
        string(REGEX REPLACE "[ \t\r]+$" "" strLine "${strLine}")
        if(strLine STREQUAL "")
            td_third_party_end_paragraph()
        elseif(strLine MATCHES "^([A-Za-z-]+):[ \t]*(.*)$")
            set(strField ${CMAKE_MATCH_1})
            set(strValue "${CMAKE_MATCH_2}")
            if(strField STREQUAL "Files")
                set(strFiles "${strValue}")
            elseif(strField STREQUAL "Copyright")
                set(strCopyright "${strValue}\n")
            elseif(strField STREQUAL "License")
                set(strLicenseName "${strValue}")
            endif()
        elseif(strLine MATCHES "^[ \t]+(.*)$")
            set(strValue "${CMAKE_MATCH_1}")
            if(strField STREQUAL "Files")
                string(APPEND strFiles " ${strValue}")
            elseif(strField STREQUAL "Copyright")
                string(APPEND strCopyright "${strValue}\n")
            elseif(strField STREQUAL "License")
                string(APPEND strLicenseText "${strLine}\n")
            endif()
        endif()
    endwhile()
    if(nTaken EQUAL 0)
        message(FATAL_ERROR "${pathCopyright}: no paragraph covers what ${strId} compiles in")
    endif()

    set(strStanzas "${${stanzasVar}}")
    set(strLicences "${${licencesVar}}")
    foreach(n RANGE 1 ${nTaken})
        set(strName "${strLicense_${n}}")
        if(NOT strName MATCHES "^[A-Za-z0-9.+-]+$")
            message(FATAL_ERROR "${pathCopyright}: the licence '${strName}' is no single name")
        endif()
        if(NOT DEFINED strText_${strName})
            message(FATAL_ERROR "${pathCopyright}: no text of the licence ${strName}")
        endif()
        # A name given before: the same text is named once, another text
        # gets a name of its own.
        set(strText "${strText_${strName}}")
        set(strOwnName "${strName}")
        string(TOLOWER "${strName}" strKey)
        if(DEFINED TD_GIVEN_${strKey})
            if(NOT TD_GIVEN_${strKey} STREQUAL strText)
                set(strOwnName "${strName}-${strId}")
                string(TOLOWER "${strOwnName}" strKey)
            endif()
        endif()
        if(NOT DEFINED TD_GIVEN_${strKey})
            set(TD_GIVEN_${strKey} "${strText}")
            set(TD_GIVEN_${strKey} "${strText}" PARENT_SCOPE)
            string(APPEND strLicences "\nLicense: ${strOwnName}\n${strText}")
        endif()
        # Holders one to a line, as the copyright format continues a field.
        string(REGEX REPLACE "\n$" "" strHolders "${strCopyright_${n}}")
        string(REPLACE "\n" "\n " strHolders "${strHolders}")
        string(STRIP "${strFiles_${n}}" strPatterns)
        string(APPEND strStanzas "\nFiles: ${strPatterns}\nCopyright: ${strHolders}\n"
            "License: ${strOwnName}\n"
            "Comment: ${strId}, for ${TD_THIRD_PARTY_${strId}_DESCRIPTION}: compiled in from "
            "Debian's ${TD_THIRD_PARTY_${strId}_PACKAGE}, whose ${pathCopyright} gives these "
            "facts.\n")
    endforeach()
    set(${stanzasVar} "${strStanzas}" PARENT_SCOPE)
    set(${licencesVar} "${strLicences}" PARENT_SCOPE)
endfunction()

# WriteThirdPartyNotice(OUT PROGRAM ID...): the notices of the libraries
# compiled into PROGRAM as a text of their own, for an archive that has no
# copyright file: their paragraphs in the copyright format.
function(WriteThirdPartyNotice pathOut strProgram)
    set(strStanzas "")
    set(strLicences "")
    foreach(strId IN LISTS ARGN)
        td_third_party_stanzas(${strId} strStanzas strLicences)
    endforeach()
    file(WRITE ${pathOut} "Third-party software in ${strProgram}\n\n"
        "${strProgram} holds code of the libraries below, each under its own licence;\n"
        "our own code is under the licence in LICENSE.txt. Each paragraph names\n"
        "files of a library, their copyright holders and their licence, whose\n"
        "text follows the paragraphs, as Debian's packages of the libraries give\n"
        "them.\n${strStanzas}${strLicences}")
endfunction()
