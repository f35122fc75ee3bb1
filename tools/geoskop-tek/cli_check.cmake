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

# The two names swapped: the user's CSV is not replaced, and a measurement file is no CSV.
file(WRITE ${WORK}/field.csv "45;30\n10;20\n")
run(1 import good.TEK field.csv)
expect_in("swapped" "${err}" "field.csv: exists and is not a measurement file: its length is not a whole number of 24-byte records")
expect_in("swapped" "${err}" "not replaced (--force replaces it)")
run(1 import --force good.TEK field.csv)
expect_in("binary input" "${err}" "good.TEK: not a text file (a NUL byte on line 1); import reads CSV text")
file(READ ${WORK}/field.csv csv_after)
expect_equal("the user's CSV after swapped imports" "${csv_after}" "45;30\n10;20\n")
file(GLOB litter ${WORK}/.*.tmp)
expect_equal("temporary files" "${litter}" "")

# An existing file that is not a measurement file is replaced only with --force.
file(WRITE ${WORK}/notes.txt "field notes, 24 bytes...")
run(1 import good.csv notes.txt)
run(0 import --force good.csv notes.txt)
file(READ ${WORK}/notes.txt notes_hex HEX)
expect_equal("forced import" "${notes_hex}" "${hex}")

# No data line, or no text at all: an error, and nothing written.
file(WRITE ${WORK}/empty.csv "")
file(WRITE ${WORK}/header-only.csv "dip direction;dip\r\n\r\n")
string(ASCII 137 80 78 71 13 26 png)
file(WRITE ${WORK}/picture.csv "${png}")
foreach(input empty.csv header-only.csv picture.csv)
  run(1 import ${input} nothing.TEK)
  expect_in("${input}" "${err}" "${input}: no data line (dip direction, dip) found, nothing written")
endforeach()
if(EXISTS ${WORK}/nothing.TEK)
  message(FATAL_ERROR "an import without data wrote nothing.TEK")
endif()

# A bad line never reaches the terminal with its escape sequences.
string(ASCII 27 esc)
file(WRITE ${WORK}/escape.csv "10,${esc}[2J\n${esc}]0title,5\n")
run(1 import escape.csv escape.TEK)
expect_in("escaped" "${err}" "escape.csv:1: dip \"\\x1b[2J\" is not a number")
expect_in("escaped" "${err}" "escape.csv:2: dip direction \"\\x1b]0title\" is not a number")
string(FIND "${err}" "${esc}" raw_escape)
if(NOT raw_escape EQUAL -1)
  message(FATAL_ERROR "an escape character reached standard error:\n${err}")
endif()

# A number too small for a double is 0, as in the dialogs; a name may begin with a dash.
file(WRITE ${WORK}/-tiny.csv "10,1e-400\n")
run(0 import -- -tiny.csv tiny.TEK)
file(READ ${WORK}/tiny.TEK tiny_hex HEX)
expect_equal("1e-400" "${tiny_hex}" "000000000000244000000000000000000100000000000000")

# Over the file-size limit the import and the export fail with a report, not a signal,
# and the old file stays with no temporary file beside it.
file(WRITE ${WORK}/many.csv "dip_direction,dip\n")
foreach(i RANGE 1 3)
  file(APPEND ${WORK}/many.csv "10.25,20.5\n30,40\n45,60.125\n")
endforeach()
foreach(i RANGE 1 1500)
  file(APPEND ${WORK}/many.csv "123.5,45.25\n")
endforeach()
function(run_limited expected_rc limit_kb)
  execute_process(COMMAND bash -c "ulimit -f ${limit_kb}; exec \"$0\" \"$@\"" ${TEK} ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "geoskop-tek ${ARGN} under ulimit -f ${limit_kb}: exit ${rc}, expected ${expected_rc}\n${out}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()
run(0 import good.csv keep.TEK)
run_limited(1 16 import many.csv keep.TEK)
expect_in("import over the limit" "${err}" "keep.TEK: cannot write: File too large")
file(READ ${WORK}/keep.TEK keep_after HEX)
expect_equal("keep.TEK after an import over the limit" "${keep_after}" "${hex}")
run(0 import many.csv many.TEK)
file(WRITE ${WORK}/many-out.csv "kept\n")
run_limited(1 8 export many.TEK many-out.csv)
expect_in("export over the limit" "${err}" "many-out.csv: cannot write: File too large")
file(READ ${WORK}/many-out.csv kept)
expect_equal("many-out.csv after an export over the limit" "${kept}" "kept\n")
file(GLOB litter ${WORK}/.*.tmp)
expect_equal("temporary files after the limit" "${litter}" "")

# An export does not replace a file that is not text without --force.
run(1 export many.TEK keep.TEK)
expect_in("export over a measurement file" "${err}" "keep.TEK: exists and it is not a text file (it holds NUL bytes)")
file(READ ${WORK}/keep.TEK keep_after HEX)
expect_equal("keep.TEK after a refused export" "${keep_after}" "${hex}")

# info and export stream: ten million records (a sparse 240 MB file) in 64 MB of address
# space. The sanitizers reserve far more than that for themselves, so they skip this.
if(NOT SANITIZED)
  execute_process(COMMAND truncate -s 240000000 ${WORK}/huge.TEK RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot make the sparse file")
  endif()
  execute_process(COMMAND bash -c "ulimit -v 65536; exec \"$0\" \"$@\"" ${TEK} info huge.TEK
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  expect_equal("info of ten million records in 64 MB: exit" "${rc}" "0")
  expect_in("info of ten million records" "${out}" "records: 10000000\nin use: 0\n")
  execute_process(COMMAND bash -c "ulimit -v 65536; exec \"$0\" \"$@\" | tail -n 1" ${TEK} export huge.TEK
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  expect_equal("export of ten million records in 64 MB" "${rc}:${out}" "0:0,0,0\n")
  file(REMOVE ${WORK}/huge.TEK)
endif()
