# Runs PROGRAM (under EMULATOR, if one is given) and passes when it ends with
# a failure and its output holds MESSAGE: a program that must stop loudly.
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DMESSAGE=... -P expect_fatal.cmake
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} went on and ended normally")
endif()
string(FIND "${output}" "${MESSAGE}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} stopped (${status}) without saying \"${MESSAGE}\"")
endif()
