# cmake -DBUILD_DIR=... -DSTAGE=... -DBINDIR=bin -DDATADIR=share -DMANDIR=share/man
#       -DICON_SIZES="16;22;..." -DEXPECT_TDCFG=0|1 -DVERSION=1.3
#       -P check_install.cmake
# Installs BUILD_DIR into STAGE and checks the installed files: programs,
# papers and manuals of both packages, desktop entry, MIME type, icons and
# AppStream metadata, with the desktop, MIME and AppStream tools when they
# are there; then installs the tdcfg component alone and checks that its
# package holds the tool and its papers only.

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
    RESULT_VARIABLE nResult OUTPUT_QUIET)
if(NOT nResult EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${nResult})")
endif()

set(nFailures 0)
macro(fail strText)
    message(SEND_ERROR "${strText}")
    math(EXPR nFailures "${nFailures} + 1")
endmacro()

# Runs a checking tool when it is installed; a tool that is missing is
# reported and skipped.
function(check_with strTool)
    find_program(path_${strTool} ${strTool})
    if(NOT path_${strTool})
        message(STATUS "${strTool} not found: skipped on ${ARGN}")
        return()
    endif()
    execute_process(COMMAND "${path_${strTool}}" ${ARGN} RESULT_VARIABLE nResult
        OUTPUT_VARIABLE strOut ERROR_VARIABLE strOut)
    if(NOT nResult EQUAL 0)
        fail("${strTool} ${ARGN}: ${strOut}")
        set(nFailures ${nFailures} PARENT_SCOPE)
    endif()
endfunction()

# A package's copyright: "Files: *" once, for our own files; a paragraph
# with holders and licence for each library compiled into its program
# (tdcfg: CLI11 and nlohmann-json), every one under a library's own folder,
# so that none claims our files; and the text of every licence named, once.
set(lsLibraries_tdcfg "CLI/*" "nlohmann/*")
set(lsLibraries_tdwizard)
function(check_copyright_stanzas strPackage pathCopyright)
    file(READ "${pathCopyright}" strCopyright)
    string(REGEX MATCHALL "\nFiles: [*]\n" lsAll "${strCopyright}")
    list(LENGTH lsAll nAll)
    if(NOT nAll EQUAL 1)
        fail("${strPackage}'s copyright has ${nAll} paragraphs for all files, not our one")
    endif()
    set(lsFolders)
    foreach(strRoot IN LISTS lsLibraries_${strPackage})
        string(REPLACE "*" "[*]" strRootRegex "${strRoot}")
        if(NOT strCopyright MATCHES "\nFiles: ${strRootRegex}\nCopyright: [^\n]+\n( [^\n]+\n)*License: [^\n]+\nComment: [^\n]*compiled in")
            fail("${strPackage}'s copyright has no paragraph with holders and licence for ${strRoot}")
        endif()
        string(REPLACE "*" "" strFolder "${strRoot}")
        list(APPEND lsFolders "${strFolder}")
    endforeach()
    string(REGEX MATCHALL "\nFiles: [^\n]+\nCopyright: [^\n]+\n( [^\n]+\n)*License: [^\n]+\nComment: [^\n]*compiled in"
        lsParagraphs "${strCopyright}")
    foreach(strParagraph IN LISTS lsParagraphs)
        string(REGEX REPLACE "^\nFiles: ([^\n]+)\n.*" "\\1" strPatterns "${strParagraph}")
        string(REPLACE " " ";" lsPatterns "${strPatterns}")
        foreach(strPattern IN LISTS lsPatterns)
            set(bInside FALSE)
            foreach(strFolder IN LISTS lsFolders)
                string(FIND "${strPattern}" "${strFolder}" nAt)
                if(nAt EQUAL 0)
                    set(bInside TRUE)
                endif()
            endforeach()
            if(NOT bInside)
                fail("${strPackage}'s copyright gives a library's notice for '${strPattern}'")
            endif()
        endforeach()
    endforeach()
    string(REGEX MATCHALL "\nLicense: [^\n]+" lsNames "${strCopyright}")
    list(REMOVE_DUPLICATES lsNames)
    foreach(strName IN LISTS lsNames)
        string(FIND "${strCopyright}" "${strName}\n " nFirst)
        string(FIND "${strCopyright}" "${strName}\n " nLast REVERSE)
        if(nFirst LESS 0 OR NOT nFirst EQUAL nLast)
            string(STRIP "${strName}" strName)
            fail("${strPackage}'s copyright has not one text of '${strName}'")
        endif()
    endforeach()
    # CLI11's licence asks for its notice in every binary redistribution.
    list(FIND lsLibraries_${strPackage} "CLI/*" nCli)
    if(nCli GREATER_EQUAL 0 AND
            NOT strCopyright MATCHES "Redistributions in binary form must reproduce")
        fail("${strPackage}'s copyright lacks the text of CLI11's licence")
    endif()
    set(nFailures ${nFailures} PARENT_SCOPE)
endfunction()

set(lsPrograms tdwizard)
if(EXPECT_TDCFG)
    list(APPEND lsPrograms tdcfg)
endif()
foreach(strProgram IN LISTS lsPrograms)
    set(path "${STAGE}/${BINDIR}/${strProgram}")
    execute_process(COMMAND test -f "${path}" -a -x "${path}" RESULT_VARIABLE nResult)
    if(NOT nResult EQUAL 0)
        fail("${BINDIR}/${strProgram} is not an installed program")
    endif()
endforeach()

# The wizard answers --help and --version without a display.
foreach(strSwitch --help --version)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        --unset=QT_QPA_PLATFORM "${STAGE}/${BINDIR}/tdwizard" ${strSwitch}
        RESULT_VARIABLE nResult OUTPUT_VARIABLE strOut ERROR_VARIABLE strErr)
    if(NOT nResult EQUAL 0)
        fail("tdwizard ${strSwitch} exits with ${nResult}: ${strErr}")
    endif()
    if(strSwitch STREQUAL "--version" AND NOT strOut STREQUAL "tdwizard ${VERSION}\n")
        fail("tdwizard --version prints '${strOut}', not 'tdwizard ${VERSION}'")
    endif()
    if(strSwitch STREQUAL "--help" AND NOT strOut MATCHES "^Usage: [^\n]*tdwizard \\[options\\] \\[FILE\\]\n")
        fail("tdwizard --help prints no usage: ${strOut}")
    endif()
endforeach()

# Each package's papers: the machine-readable copyright file and the Debian
# changelog, compressed with gzip -9n (no file name, no time stamp), whose
# newest entry is this version.
foreach(strPackage IN LISTS lsPrograms)
    set(pathDoc "${STAGE}/${DATADIR}/doc/${strPackage}")
    if(NOT EXISTS "${pathDoc}/copyright")
        fail("no ${DATADIR}/doc/${strPackage}/copyright")
    else()
        file(STRINGS "${pathDoc}/copyright" lsHead LIMIT_COUNT 1)
        if(NOT lsHead MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$")
            fail("${strPackage}'s copyright is not in the machine-readable format")
        endif()
        check_copyright_stanzas(${strPackage} "${pathDoc}/copyright")
    endif()
    if(NOT EXISTS "${pathDoc}/changelog.gz")
        fail("no ${DATADIR}/doc/${strPackage}/changelog.gz")
        continue()
    endif()
    file(READ "${pathDoc}/changelog.gz" strGzHead LIMIT 8 HEX)
    # Magic, deflate, no flags (no name), time 0.
    if(NOT strGzHead STREQUAL "1f8b080000000000")
        fail("${strPackage}'s changelog.gz carries a name or time: ${strGzHead}")
    endif()
    execute_process(COMMAND gzip -dc "${pathDoc}/changelog.gz" OUTPUT_VARIABLE strChangelog
        RESULT_VARIABLE nResult)
    if(NOT nResult EQUAL 0 OR NOT strChangelog MATCHES "^tdwizard \\(${VERSION}\\) unstable; urgency=medium\n")
        fail("${strPackage}'s changelog does not begin with version ${VERSION}: ${strChangelog}")
    endif()
endforeach()

# The manuals: installed, and rendered without a warning.
find_program(pathGroff groff)
foreach(strProgram IN LISTS lsPrograms)
    set(pathManual "${STAGE}/${MANDIR}/man1/${strProgram}.1.gz")
    if(NOT EXISTS "${pathManual}")
        fail("no manual ${MANDIR}/man1/${strProgram}.1.gz")
    elseif(pathGroff)
        execute_process(COMMAND gzip -dc "${pathManual}"
            COMMAND "${pathGroff}" -ww -z -man
            RESULT_VARIABLE nResult ERROR_VARIABLE strOut)
        if(NOT nResult EQUAL 0 OR NOT strOut STREQUAL "")
            fail("${strProgram}(1) does not render cleanly: ${strOut}")
        endif()
    endif()
endforeach()

# The AppStream metadata, for software centres.
file(GLOB lsMetainfo "${STAGE}/${DATADIR}/metainfo/*.metainfo.xml")
if(NOT lsMetainfo)
    fail("no AppStream metadata in ${DATADIR}/metainfo")
else()
    file(READ "${lsMetainfo}" strMetainfo)
    foreach(strPart "<release version=\"${VERSION}\"" "<mediatype>text/x-tdwizard-awl</mediatype>"
            "<launchable type=\"desktop-id\">tdwizard.desktop</launchable>"
            # A German software centre shows German, as the wizard does.
            "<summary xml:lang=\"de\">" "<p xml:lang=\"de\">")
        string(FIND "${strMetainfo}" "${strPart}" nAt)
        if(nAt LESS 0)
            fail("the AppStream metadata lacks ${strPart}")
        endif()
    endforeach()
    check_with(appstreamcli validate --no-net "${lsMetainfo}")
endif()

# The tdcfg package alone: the tool, its manual, papers and schema, nothing
# of the wizard's.
if(EXPECT_TDCFG)
    set(pathAlone "${STAGE}-tdcfg")
    file(REMOVE_RECURSE "${pathAlone}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${pathAlone}"
        --component tdcfg RESULT_VARIABLE nResult OUTPUT_QUIET)
    file(GLOB_RECURSE lsFiles RELATIVE "${pathAlone}" "${pathAlone}/*")
    list(SORT lsFiles)
    set(lsExpected "${BINDIR}/tdcfg" "${DATADIR}/doc/tdcfg/changelog.gz"
        "${DATADIR}/doc/tdcfg/copyright" "${MANDIR}/man1/tdcfg.1.gz")
    # The JSON Schema, where the build has one, belongs to tdcfg.
    if(EXISTS "${STAGE}/${DATADIR}/tdwizard/tdcfg.schema.json")
        list(APPEND lsExpected "${DATADIR}/tdwizard/tdcfg.schema.json")
    endif()
    list(SORT lsExpected)
    if(NOT nResult EQUAL 0 OR NOT lsFiles STREQUAL lsExpected)
        fail("the tdcfg component holds ${lsFiles}, not ${lsExpected}")
    endif()
    file(REMOVE_RECURSE "${pathAlone}")
endif()

# The desktop entry offers the wizard for its own type alone: the generic
# one would make it the handler of every statement-list source.
set(pathDesktop "${STAGE}/${DATADIR}/applications/tdwizard.desktop")
if(NOT EXISTS "${pathDesktop}")
    fail("no ${DATADIR}/applications/tdwizard.desktop")
else()
    file(READ "${pathDesktop}" strDesktop)
    foreach(strLine "Exec=tdwizard %f" "Icon=tdwizard" "MimeType=text/x-tdwizard-awl;")
        string(FIND "${strDesktop}" "\n${strLine}\n" nAt)
        if(nAt LESS 0)
            fail("tdwizard.desktop lacks the line ${strLine}")
        endif()
    endforeach()
    # A German menu names and finds the wizard in German.
    foreach(strKey Name GenericName Comment Keywords)
        if(NOT strDesktop MATCHES "\n${strKey}\\[de\\]=[^\n]+\n")
            fail("tdwizard.desktop lacks ${strKey}[de]")
        endif()
    endforeach()
    check_with(desktop-file-validate "${pathDesktop}")
endif()

# The MIME types: the generic one of every statement-list source, and the
# wizard's own for what its writer wrote, to which the desktop entry points.
# A database built from the staged file and the system's own definitions
# gives the wizard's type to a file the writer made, and the generic one to
# a hand-written data block, in either case of the file name, by both
# File::MimeInfo's mimetype and GIO. (xdg-mime is no test here: without a
# desktop it may ask file(1), which says text/plain to both.)
set(pathMime "${STAGE}/${DATADIR}/mime/packages/tdwizard.xml")
if(NOT EXISTS "${pathMime}")
    fail("no ${DATADIR}/mime/packages/tdwizard.xml")
else()
    check_with(xmllint --noout "${pathMime}")
    # Every type of ours has a German comment: a German file manager names
    # the file in German.
    file(READ "${pathMime}" strMime)
    string(REGEX MATCHALL "<mime-type type=\"[^\"]+\">" lsTypes "${strMime}")
    string(REGEX MATCHALL "<comment xml:lang=\"de\">[^<]+</comment>" lsGerman "${strMime}")
    list(LENGTH lsTypes nTypes)
    list(LENGTH lsGerman nGerman)
    if(nTypes EQUAL 0 OR NOT nGerman EQUAL nTypes)
        fail("${nTypes} MIME types but ${nGerman} German comments in tdwizard.xml")
    endif()
    find_program(pathUpdateMime update-mime-database)
    set(pathBase /usr/share/mime/packages/freedesktop.org.xml)
    if(NOT pathUpdateMime OR NOT EXISTS "${pathBase}")
        message(STATUS "update-mime-database or ${pathBase} not found: MIME types not queried")
    else()
        set(pathData "${STAGE}-mime")
        file(REMOVE_RECURSE "${pathData}")
        file(COPY "${pathMime}" "${pathBase}" DESTINATION "${pathData}/mime/packages")
        execute_process(COMMAND "${pathUpdateMime}" "${pathData}/mime"
            RESULT_VARIABLE nResult ERROR_VARIABLE strOut)
        file(STRINGS "${pathData}/mime/globs2" lsGlobs REGEX ":\\*\\.awl")
        if(NOT nResult EQUAL 0 OR NOT lsGlobs MATCHES "text/x-awl:\\*\\.awl"
                OR NOT lsGlobs MATCHES "text/x-tdwizard-awl:\\*\\.awl")
            fail("update-mime-database does not give *.awl to both types: ${strOut} ${lsGlobs}")
        endif()
        file(STRINGS "${pathData}/mime/globs2" lsUpper REGEX "AWL")
        if(lsUpper)
            fail("a glob of its own for *.AWL, which *.awl already matches: ${lsUpper}")
        endif()
        set(pathFiles "${pathData}/files")
        file(MAKE_DIRECTORY "${pathFiles}")
        file(READ "${WRITTEN_AWL}" strWritten)
        set(strHand "DATA_BLOCK DB 5\r\nTITLE = tank levels\r\nAUTHOR : plant\r\n  STRUCT\r\n"
            "    LEVEL : INT := 0;\r\n  END_STRUCT ;\r\nBEGIN\r\n    LEVEL := 0;\r\nEND_DATA_BLOCK\r\n")
        set(lsCases "written.awl:text/x-tdwizard-awl" "WRITTEN.AWL:text/x-tdwizard-awl"
            "hand.awl:text/x-awl" "HAND.AWL:text/x-awl")
        foreach(strCase IN LISTS lsCases)
            string(REPLACE ":" ";" lsCase "${strCase}")
            list(GET lsCase 0 strName)
            list(GET lsCase 1 strExpected)
            if(strName MATCHES "^written|^WRITTEN")
                file(WRITE "${pathFiles}/${strName}" "${strWritten}")
            else()
                file(WRITE "${pathFiles}/${strName}" "${strHand}")
            endif()
        endforeach()
        set(lsEnv "XDG_DATA_DIRS=${pathData}" "XDG_DATA_HOME=${pathData}/home")
        set(nQueried 0)
        foreach(strTool mimetype gio)
            find_program(path_${strTool} ${strTool})
            if(NOT path_${strTool})
                message(STATUS "${strTool} not found: MIME types not asked of it")
                continue()
            endif()
            math(EXPR nQueried "${nQueried} + 1")
            foreach(strCase IN LISTS lsCases)
                string(REPLACE ":" ";" lsCase "${strCase}")
                list(GET lsCase 0 strName)
                list(GET lsCase 1 strExpected)
                if(strTool STREQUAL "mimetype")
                    set(lsCommand "${path_mimetype}" -b "${pathFiles}/${strName}")
                else()
                    set(lsCommand "${path_gio}" info -a standard::content-type
                        "${pathFiles}/${strName}")
                endif()
                execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${lsEnv} ${lsCommand}
                    RESULT_VARIABLE nResult OUTPUT_VARIABLE strOut ERROR_VARIABLE strErr)
                string(REGEX REPLACE ".*content-type: " "" strOut "${strOut}")
                string(STRIP "${strOut}" strOut)
                if(NOT nResult EQUAL 0 OR NOT strOut STREQUAL strExpected)
                    fail("${strTool} says '${strOut}' of ${strName}, not ${strExpected}: ${strErr}")
                endif()
            endforeach()
        endforeach()
        file(REMOVE_RECURSE "${pathData}")
    endif()
endif()

# The icon in every size, each file as large as its folder says: N pixels
# in NxN, 2N in NxN@2.
set(pathIcons "${STAGE}/${DATADIR}/icons/hicolor")
foreach(nSize IN LISTS ICON_SIZES)
    math(EXPR nDouble "${nSize} * 2")
    foreach(pair "${nSize}x${nSize}:${nSize}" "${nSize}x${nSize}@2:${nDouble}")
        string(REPLACE ":" ";" pair "${pair}")
        list(GET pair 0 strDir)
        list(GET pair 1 nPixels)
        set(path "${pathIcons}/${strDir}/apps/tdwizard.png")
        if(NOT EXISTS "${path}")
            fail("no icon in ${strDir}")
            continue()
        endif()
        file(READ "${path}" strHeader OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING "${strHeader}" 0 8 strWidth)
        string(SUBSTRING "${strHeader}" 8 8 strHeight)
        math(EXPR nWidth "0x${strWidth}")
        math(EXPR nHeight "0x${strHeight}")
        if(NOT nWidth EQUAL nPixels OR NOT nHeight EQUAL nPixels)
            fail("icon in ${strDir} is ${nWidth} x ${nHeight}, not ${nPixels} x ${nPixels}")
        endif()
    endforeach()
endforeach()
if(NOT EXISTS "${pathIcons}/scalable/apps/tdwizard.svg")
    fail("no scalable icon")
else()
    check_with(xmllint --noout "${pathIcons}/scalable/apps/tdwizard.svg")
endif()

if(nFailures GREATER 0)
    message(FATAL_ERROR "${nFailures} installed files are wrong")
endif()
message(STATUS "installed files checked in ${STAGE}")
