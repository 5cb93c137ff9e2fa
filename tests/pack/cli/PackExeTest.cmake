# Runs the real brikko-pack executable the way a script or a person at a console does, through
# an emulator where the build targets another system (Wine, for brikko-pack.exe).
#
#   cmake -DTOOL=<brikko-pack> [-DEMULATOR=<wine>] -DSAMPLES=<folder of *.json> -DWORK=<folder>
#         -DCASE=<case> -P PackExeTest.cmake
#
# Every case works in WORK and names its files relative to it. The samples case makes the
# packages the other cases read.

foreach(variable TOOL SAMPLES WORK CASE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK})

# run(<status> <out> <err> [INPUT file] [OUTPUT file] ARGS ...): the tool's status, standard
# output and standard error.
function(run status_var out_var err_var)
  cmake_parse_arguments(PARSE_ARGV 3 run "" "INPUT;OUTPUT" "ARGS")
  set(redirect)
  if(run_INPUT)
    list(APPEND redirect INPUT_FILE ${run_INPUT})
  endif()
  if(run_OUTPUT)
    list(APPEND redirect OUTPUT_FILE ${run_OUTPUT})
  else()
    list(APPEND redirect OUTPUT_VARIABLE out)
  endif()
  execute_process(COMMAND ${EMULATOR} ${TOOL} ${run_ARGS} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status ERROR_VARIABLE err ${redirect})
  set(${status_var} "${status}" PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

# expect_run(<expected status> ARGS ...): runs the tool and stops unless it ends so.
function(expect_run expected)
  run(status out err ${ARGN})
  if(NOT status STREQUAL expected)
    message(FATAL_ERROR "brikko-pack ${ARGN}: status ${status}, expected ${expected}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_same_bytes a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: expected to match '${regex}', got:\n${text}")
  endif()
endfunction()

function(expect_listing expected)
  file(GLOB names RELATIVE ${WORK} ${WORK}/*)
  list(SORT names)
  list(SORT expected)
  if(NOT names STREQUAL expected)
    message(FATAL_ERROR "the folder holds '${names}', expected '${expected}'")
  endif()
endfunction()

# The sample packages, imported from their JSON sources.
function(case_samples)
  foreach(stem Przyklady Samples)
    expect_run(0 ARGS import ${SAMPLES}/${stem}.json -o ${stem}.dat)
  endforeach()
endfunction()

# Both samples pass the colour rules, and the Polish one's names reach the console as UTF-8.
function(case_check)
  foreach(stem Przyklady Samples)
    expect_run(0 ARGS check ${stem}.dat)
    expect_match("${out}" "^0 \"[^\n]*\": ok\n" "check ${stem}.dat")
    if(out MATCHES "not ok" OR NOT err STREQUAL "")
      message(FATAL_ERROR "check ${stem}.dat:\n${out}${err}")
    endif()
  endforeach()
  expect_run(0 ARGS show Przyklady.dat)
  expect_match("${out}" "^Package: Zestaw przykładowy\nAuthor:  Zespół Brikko\n" "show Przyklady.dat")
  expect_match("${out}" "\n[0-9]+  Tęcza\n" "show Przyklady.dat")
endfunction()

# Export and import give back the same bytes, into files and through the standard streams
# (which must not turn LF into CR LF).
function(case_round_trip)
  foreach(stem Przyklady Samples)
    file(REMOVE_RECURSE ${WORK}/${stem})
    file(MAKE_DIRECTORY ${WORK}/${stem})
    expect_run(0 ARGS export ${stem}.dat -o ${stem}/exported.json)
    expect_same_bytes(${stem}/exported.json ${SAMPLES}/${stem}.json)
    expect_run(0 OUTPUT ${WORK}/${stem}/stdout.json ARGS export ${stem}.dat)
    expect_same_bytes(${stem}/stdout.json ${SAMPLES}/${stem}.json)
    expect_run(0 ARGS import ${stem}/exported.json -o ${stem}/again.dat)
    expect_same_bytes(${stem}/again.dat ${stem}.dat)
    expect_run(0 INPUT ${WORK}/${stem}/exported.json OUTPUT ${WORK}/${stem}/stdout.dat ARGS import - -o -)
    expect_same_bytes(${stem}/stdout.dat ${stem}.dat)
  endforeach()
endfunction()

# Known answers of the field cipher, and any bytes (line ends, Ctrl+Z, letters above 127)
# through encipher and decipher unchanged.
function(case_field)
  file(WRITE ${WORK}/field-empty "")
  expect_run(0 INPUT ${WORK}/field-empty ARGS field encipher)
  expect_match("${out}" "^vZWLKUH3JnA=\n$" "field encipher of nothing")
  file(WRITE ${WORK}/field-two "2")
  expect_run(0 INPUT ${WORK}/field-two ARGS field encipher)
  expect_match("${out}" "^j5WLKUH3JnE=\n$" "field encipher of 2")
  file(WRITE ${WORK}/field-stored "j5WLKUH3JnE=\r\n")
  expect_run(0 INPUT ${WORK}/field-stored ARGS field decipher)
  expect_match("${out}" "^2$" "field decipher")
  file(WRITE ${WORK}/field-bad "not base64 at all!")
  expect_run(1 INPUT ${WORK}/field-bad ARGS field decipher)

  string(ASCII 26 191 243 255 ctrl_z_and_high)
  file(WRITE ${WORK}/field-bytes "line\r\nend\n${ctrl_z_and_high} tail\r")
  expect_run(0 INPUT ${WORK}/field-bytes OUTPUT ${WORK}/field-bytes.b64 ARGS field encipher)
  expect_run(0 INPUT ${WORK}/field-bytes.b64 OUTPUT ${WORK}/field-bytes.back ARGS field decipher)
  expect_same_bytes(field-bytes field-bytes.back)
endfunction()

# A save that fails says why and leaves the earlier file byte-identical and nothing beside it.
function(case_failed_save)
  set(folder ${WORK}/failed-save)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/folder.dat)
  file(COPY_FILE ${WORK}/Samples.dat ${folder}/earlier.dat)
  file(WRITE ${folder}/bad.json "{\"name\": \"x\", \"boards\": [")

  expect_run(2 ARGS import ${SAMPLES}/Przyklady.json -o failed-save/missing/new.dat)
  expect_match("${err}" "No such file or directory" "import into a missing folder")
  expect_run(2 ARGS import ${SAMPLES}/Przyklady.json -o failed-save/folder.dat)
  expect_match("${err}" "it is a folder" "import over a folder")
  expect_run(2 ARGS import failed-save/bad.json -o failed-save/earlier.dat)
  expect_same_bytes(${folder}/earlier.dat ${WORK}/Samples.dat)
  # An output is never its own input, however its name is written.
  expect_run(2 ARGS export failed-save/earlier.dat -o failed-save/../failed-save/earlier.dat)
  expect_match("${err}" "is the input file failed-save/earlier.dat itself" "export over its own input")
  expect_same_bytes(${folder}/earlier.dat ${WORK}/Samples.dat)
  # A read-only file is refused with the reason, and stays as it was.
  file(COPY_FILE ${WORK}/Samples.dat ${folder}/locked.dat)
  file(CHMOD ${folder}/locked.dat PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  expect_run(2 ARGS import ${SAMPLES}/Przyklady.json -o failed-save/locked.dat)
  expect_match("${err}" "Permission denied \\(the file is read-only\\)" "import over a read-only file")
  expect_same_bytes(${folder}/locked.dat ${WORK}/Samples.dat)
  file(CHMOD ${folder}/locked.dat PERMISSIONS OWNER_READ OWNER_WRITE)
  file(REMOVE ${folder}/locked.dat)
  file(GLOB left RELATIVE ${folder} ${folder}/*)
  list(SORT left)
  if(NOT left STREQUAL "bad.json;earlier.dat;folder.dat")
    message(FATAL_ERROR "after the failed saves the folder holds ${left}")
  endif()

  # A save over the earlier file replaces it whole.
  expect_run(0 ARGS import ${SAMPLES}/Przyklady.json -o failed-save/earlier.dat)
  expect_same_bytes(${folder}/earlier.dat ${WORK}/Przyklady.dat)
endfunction()

# Folder and file names with Polish letters, as arguments and as files.
function(case_polish_path)
  set(folder "Zażółć gęślą jaźń")
  file(REMOVE_RECURSE "${WORK}/${folder}")
  file(MAKE_DIRECTORY "${WORK}/${folder}")
  expect_run(0 ARGS import ${SAMPLES}/Przyklady.json -o "${folder}/Łódź.dat")
  expect_same_bytes("${folder}/Łódź.dat" Przyklady.dat)
  expect_run(0 ARGS export "${folder}/Łódź.dat" -o "${folder}/Źródło.json")
  expect_same_bytes("${folder}/Źródło.json" ${SAMPLES}/Przyklady.json)
  expect_run(0 ARGS check "${folder}/Łódź.dat")
  expect_run(2 ARGS show "${folder}/Brak pliku ąę.dat")
  expect_match("${err}" "Brak pliku ąę.dat: cannot open: No such file or directory" "show of a missing file")
  file(GLOB names RELATIVE "${WORK}/${folder}" "${WORK}/${folder}/*")
  list(SORT names)
  if(NOT names STREQUAL "Łódź.dat;Źródło.json")
    message(FATAL_ERROR "the folder holds ${names}")
  endif()
endfunction()

# This build has no Qt: render says so, with status 2, and writes nothing.
function(case_render_unavailable)
  file(REMOVE ${WORK}/sheet.png)
  expect_run(2 ARGS render Samples.dat -o sheet.png)
  expect_match("${err}" "render: not available in this build" "render")
  if(EXISTS ${WORK}/sheet.png)
    message(FATAL_ERROR "render wrote sheet.png")
  endif()
endfunction()

# With Qt, render draws the contact sheet as a PNG picture, with Windows' own platform, which
# needs no display.
function(case_render)
  file(REMOVE ${WORK}/sheet.png)
  expect_run(0 ARGS render Samples.dat -o sheet.png)
  file(READ ${WORK}/sheet.png signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "render did not write a PNG picture (it begins ${signature})")
  endif()
endfunction()

if(NOT COMMAND case_${CASE})
  message(FATAL_ERROR "no such case: ${CASE}")
endif()
cmake_language(CALL case_${CASE})
