# cmake -DBUILD_DIR=... -DSTAGE=... -DBINDIR=bin -DDATADIR=share
#       -DICON_SIZES="16;22;..." -DEXPECT_TDCFG=0|1 -P check_install.cmake
# Installs BUILD_DIR into STAGE and checks the installed files: programs,
# desktop entry, MIME type and icons, with the desktop and MIME tools when
# they are there.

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

# The desktop entry offers the wizard for the AWL type.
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
    check_with(desktop-file-validate "${pathDesktop}")
endif()

# The MIME type: well-formed, and a MIME database built from it maps *.awl
# to the type.
set(pathMime "${STAGE}/${DATADIR}/mime/packages/tdwizard.xml")
if(NOT EXISTS "${pathMime}")
    fail("no ${DATADIR}/mime/packages/tdwizard.xml")
else()
    check_with(xmllint --noout "${pathMime}")
    find_program(pathUpdateMime update-mime-database)
    if(pathUpdateMime)
        execute_process(COMMAND "${pathUpdateMime}" "${STAGE}/${DATADIR}/mime"
            RESULT_VARIABLE nResult ERROR_VARIABLE strOut)
        file(STRINGS "${STAGE}/${DATADIR}/mime/globs2" lsGlobs REGEX "text/x-tdwizard-awl")
        if(NOT nResult EQUAL 0 OR NOT lsGlobs MATCHES "\\*\\.awl")
            fail("update-mime-database does not map *.awl to text/x-tdwizard-awl: ${strOut}")
        endif()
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
