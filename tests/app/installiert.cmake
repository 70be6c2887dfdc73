# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build BAU into the prefix ZIEL with cmake --install and validates what it put
# there with the metadata check PRUEFE (cmake -DBAU=... -DZIEL=... -DPRUEFE=... -P installiert.cmake).
file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BAU} --prefix ${ZIEL} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(datei bin/quirlbahn share/man/man6/quirlbahn.6)
    if(NOT EXISTS ${ZIEL}/${datei})
        message(FATAL_ERROR "cmake --install put no ${datei}")
    endif()
endforeach()
# The program links no shared library of its own: no search path in the installed binary.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C readelf -d ${ZIEL}/bin/quirlbahn OUTPUT_VARIABLE dynamisch COMMAND_ERROR_IS_FATAL ANY)
if(dynamisch MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
    message(FATAL_ERROR "cmake --install put a search path into bin/quirlbahn: ${CMAKE_MATCH_0}")
endif()
execute_process(COMMAND ${PRUEFE} tree ${ZIEL} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${ZIEL})
