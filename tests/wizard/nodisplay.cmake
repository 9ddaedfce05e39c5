# cmake -DPROGRAM=.../tdwizard -DRUNTIME_DIR=... -P nodisplay.cmake
# Runs the wizard where no display can be opened: DISPLAY and WAYLAND_DISPLAY
# empty, or DISPLAY naming no running server, QT_QPA_PLATFORM unset, no
# session type and a runtime folder without a Wayland socket. It must say so
# in one line, print nothing else, and exit with 1.
file(REMOVE_RECURSE "${RUNTIME_DIR}")
file(MAKE_DIRECTORY "${RUNTIME_DIR}")
set(nFailures 0)
foreach(strDisplay "" ":4711")
    # env(1) runs the program in its place, so that an abort shows as one.
    execute_process(COMMAND env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
            "DISPLAY=${strDisplay}" "WAYLAND_DISPLAY="
            "XDG_RUNTIME_DIR=${RUNTIME_DIR}" "${PROGRAM}" plant.awl
        RESULT_VARIABLE nResult OUTPUT_VARIABLE strOut ERROR_VARIABLE strErr TIMEOUT 30)
    set(strExpected "tdwizard: no display: set DISPLAY or WAYLAND_DISPLAY, or use tdcfg\n")
    if(NOT nResult STREQUAL "1" OR NOT strErr STREQUAL strExpected OR NOT strOut STREQUAL "")
        message(SEND_ERROR "DISPLAY='${strDisplay}': exit ${nResult}, standard error "
            "'${strErr}', standard output '${strOut}'")
        math(EXPR nFailures "${nFailures} + 1")
    endif()
endforeach()
file(REMOVE_RECURSE "${RUNTIME_DIR}")
if(nFailures GREATER 0)
    message(FATAL_ERROR "the wizard without a display is wrong in ${nFailures} cases")
endif()
