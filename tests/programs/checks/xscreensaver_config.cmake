# The xscreensaver page of the program: every option it can pass is one vantor3d takes, and an install
# puts the page and the hack where xscreensaver looks for them.
#   cmake -DPROGRAM=vantor3d -DCONFIG=vantor3d.xml -DBUILD=build-dir -DSTAGE=dir -P xscreensaver_config.cmake
file(READ ${CONFIG} page)
string(REGEX MATCHALL "arg(-set|-unset)?=\"[^\"]*\"" attributes "${page}")
list(LENGTH attributes count)
if(count LESS 9)
  message(FATAL_ERROR "expected an option for each setting on the page, found ${count}")
endif()
set(args "")
foreach(attribute ${attributes})
  string(REGEX REPLACE "^[^\"]*\"([^\"]*)\"$" "\\1" value "${attribute}")
  string(REPLACE "%" "50" value "${value}")
  separate_arguments(words UNIX_COMMAND "${value}")
  list(APPEND args ${words})
endforeach()
# A setting the user leaves alone keeps its stored value: every control is a list whose first choice
# passes nothing, and the others pass a value each (a check box or a slider would always stand for one).
if(page MATCHES "<(boolean|number)[ \n]")
  message(FATAL_ERROR "the page has a check box or a slider, which cannot leave a setting as stored")
endif()
string(REGEX MATCHALL "<select[^>]*>[^<]*<option[^>]*>" firsts "${page}")
string(REGEX MATCHALL "<select" selects "${page}")
list(LENGTH firsts first_count)
list(LENGTH selects select_count)
if(NOT first_count EQUAL select_count OR select_count LESS 8)
  message(FATAL_ERROR "expected a list for each of the 8 settings, found ${select_count}")
endif()
foreach(first ${firsts})
  if(first MATCHES "arg-set")
    message(FATAL_ERROR "a list's first choice passes a value, so the stored one is lost: ${first}")
  endif()
endforeach()

# --help comes last: the options before it are checked first, and nothing is shown.
execute_process(COMMAND ${PROGRAM} ${args} --help RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 30)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "vantor3d refuses the page's options ${args}:\n${out}${err}")
endif()

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE} RESULT_VARIABLE code
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "install failed:\n${out}${err}")
endif()
foreach(file bin/vantor3d libexec/xscreensaver/vantor3d share/xscreensaver/config/vantor3d.xml)
  if(NOT EXISTS ${STAGE}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
