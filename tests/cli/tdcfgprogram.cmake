# The tdcfg program itself, as a user starts it: a file named in UTF-8 on
# its command line, the JSON document on standard output, and the AWL file
# rebuilt from it byte for byte, CR LF and all.
#   cmake -DTDCFG=... -DEMULATOR=... -DDATA=... -DWORK=... -P tdcfgprogram.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(awl "${WORK}/Übersicht Größe.awl")
set(json "${WORK}/Übersicht Größe.json")
set(out "${WORK}/Ergebnis Ä.awl")
file(COPY_FILE "${DATA}/typical.awl" "${awl}")

execute_process(COMMAND ${EMULATOR} "${TDCFG}" export "${awl}"
    OUTPUT_FILE "${json}" ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "export of a UTF-8 file name failed (${status}): ${err}")
endif()
file(READ "${json}" doc HEX)
if(doc MATCHES "^(..)*0d")
    message(FATAL_ERROR "standard output is not binary: a CR stands before its line ends")
endif()

execute_process(COMMAND ${EMULATOR} "${TDCFG}" import "${json}" "${out}"
    ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "import to a UTF-8 file name failed (${status}): ${err}")
endif()
file(READ "${DATA}/typical.awl" want HEX)
file(READ "${out}" got HEX)
if(NOT got STREQUAL want)
    message(FATAL_ERROR "the rebuilt file differs from typical.awl")
endif()
file(REMOVE_RECURSE "${WORK}")
