# Fails when a source file under one of DIRS (a ;-list of folders) includes a
# Qt header or names a Qt class, macro or namespace in its code. Comments do
# not count. Run as: cmake -DDIRS=a;b -P check_toolkit_free.cmake
cmake_policy(SET CMP0007 NEW)
if(NOT DIRS)
    message(FATAL_ERROR "DIRS not set")
endif()
set(found "")
foreach(dir IN LISTS DIRS)
    file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp" "${dir}/*.inc")
    if(NOT files)
        message(FATAL_ERROR "no sources under ${dir}")
    endif()
    foreach(file IN LISTS files)
        # One list item per line; a ";" in the code must not split a line.
        file(READ "${file}" content)
        string(REPLACE ";" "<semicolon>" content "${content}")
        string(REPLACE "\n" ";" lines "${content}")
        set(n 0)
        foreach(line IN LISTS lines)
            math(EXPR n "${n} + 1")
            # Line comments go first; a // inside a string is rare enough in
            # these layers that cutting there only hides, never invents, a hit.
            string(REGEX REPLACE "//.*$" "" code "${line}")
            if(code MATCHES "#[ \t]*include[ \t]*[<\"]Q"
               OR code MATCHES "(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*|Q_[A-Z_]+|Qt::|qobject_cast|qApp)")
                string(STRIP "${line}" shown)
                string(REPLACE "<semicolon>" "," shown "${shown}")
                list(APPEND found "${file}:${n}: ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(found)
    # One line per hit, unwrapped, so that an editor can jump to it.
    foreach(hit IN LISTS found)
        message(NOTICE "${hit}")
    endforeach()
    list(LENGTH found count)
    message(FATAL_ERROR "${count} toolkit names above the platform layer")
endif()
