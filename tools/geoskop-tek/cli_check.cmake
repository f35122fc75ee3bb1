# Runs geoskop-tek as a user would: cmake -DTEK=path/to/geoskop-tek -DWORK=scratch-dir -P cli_check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run expected_rc)
  execute_process(COMMAND ${TEK} ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "geoskop-tek ${ARGN}: exit ${rc}, expected ${expected_rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}:\n[${actual}]\nexpected\n[${expected}]")
  endif()
endfunction()

function(expect_in what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: [${part}] not in\n[${text}]")
  endif()
endfunction()

# Wrong use: usage text, exit 2.
run(2)
expect_in("no arguments" "${err}" "usage: geoskop-tek import")
run(2 frobnicate)
run(2 import only-one.csv)
run(2 info a.TEK b.TEK)
run(2 import --bogus a.csv b.TEK)
run(0 --help)
expect_in("help" "${out}" "usage: geoskop-tek import")

# Import: semicolons, a header, a decimal point; exact bytes out.
file(WRITE ${WORK}/good.csv "ΔΚ;ΓΚ\r\n45;30\r\n\r\n100.5;0\r\n")
run(0 import good.csv good.TEK)
file(READ ${WORK}/good.TEK hex HEX)
expect_equal("good.TEK bytes" "${hex}"
  "00000000008046400000000000003e400100000000000000000000000020594000000000000000000100000000000000")

# Bad lines: every one reported, nothing written, an existing file untouched.
file(WRITE ${WORK}/bad.csv "10,20\n10,5;20\n30,abc\n400,10\n")
run(1 import bad.csv new.TEK)
expect_in("bad lines" "${err}" "bad.csv:2: dip direction \"10,5\" is not a number")
expect_in("bad lines" "${err}" "bad.csv:3: dip \"abc\" is not a number")
expect_in("bad lines" "${err}" "bad.csv:4: dip direction 400 is outside 0-360")
if(EXISTS ${WORK}/new.TEK)
  message(FATAL_ERROR "a bad import wrote new.TEK")
endif()
run(1 import bad.csv good.TEK)
file(READ ${WORK}/good.TEK hex2 HEX)
expect_equal("good.TEK after a bad import" "${hex2}" "${hex}")
file(WRITE ${WORK}/range.csv "400,-10\n")
run(1 import range.csv range.TEK)
run(0 import --any-range range.csv range.TEK)
file(MAKE_DIRECTORY ${WORK}/folder.csv)
run(1 import folder.csv x.TEK)
expect_in("a folder as input" "${err}" "folder.csv: read error: Is a directory")
run(1 import missing.csv x.TEK)
expect_in("missing input" "${err}" "missing.csv: cannot open: No such file or directory")

# Export to stdout and to a file.
run(0 export good.TEK)
expect_equal("export" "${out}" "dip_direction,dip,in_use\n45,30,1\n100.5,0,1\n")
run(0 export good.TEK good-out.csv)
file(READ ${WORK}/good-out.csv exported)
expect_equal("export file" "${exported}" "dip_direction,dip,in_use\n45,30,1\n100.5,0,1\n")
run(0 import good-out.csv again.TEK)
file(READ ${WORK}/again.TEK hex3 HEX)
expect_equal("round trip" "${hex3}" "${hex}")

# Info, with a trailing fragment.
file(APPEND ${WORK}/good.TEK "12345")
run(0 info good.TEK)
expect_in("info" "${out}" "records: 2\nin use: 2\nnot in use: 0\ntrailing bytes: 5\ndip direction: 45 to 100.5\ndip: 0 to 30\n")
run(1 info missing.TEK)
expect_in("info of a missing file" "${err}" "missing.TEK: cannot open: No such file or directory")
run(1 export missing.TEK)
