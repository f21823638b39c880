# vantor_resource_set(NAME
#   ENTRY <type> <id> <language or -> <file> [ENTRY ...]
#   DEPENDS <targets or files that make the files>)
# The Windows form: real resources of the executable, written into a resource script that the resource
# compiler links in, each found with the system's resource functions at its type, id and language.
enable_language(RC)
find_program(VANTOR_CONVERT convert PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VANTOR_CONVERT convert REQUIRED)

# The resource script's language statement for one of our language codes.
function(vantor_rc_language code out)
  if(code STREQUAL "en")
    set(${out} "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US" PARENT_SCOPE)
  elseif(code STREQUAL "de")
    set(${out} "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN" PARENT_SCOPE)
  elseif(code STREQUAL "-")
    set(${out} "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "no Windows language for resource language '${code}'")
  endif()
endfunction()

function(vantor_resource_set name)
  cmake_parse_arguments(PARSE_ARGV 1 RES "" "" "ENTRY;DEPENDS;SCRIPTS")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${name}.rc")
  set(rc_text "// Made by the build: the resources of ${name}.\n#include <windows.h>\n")
  set(files "")
  list(LENGTH RES_ENTRY n)
  math(EXPR last "${n} - 1")
  # Four words an entry: type, id, language, file.
  foreach(i RANGE 0 ${last} 4)
    list(SUBLIST RES_ENTRY ${i} 4 entry)
    list(POP_FRONT entry type id lang file)
    vantor_rc_language(${lang} language)
    if(type STREQUAL "Icon")
      # Explorer shows the file with its icon, and the show's window class takes it: an .ico made
      # from the icon's largest painting at the sizes the desktop asks for (256 px stored as PNG).
      set(ico "${CMAKE_CURRENT_BINARY_DIR}/${name}_${id}.ico")
      add_custom_command(OUTPUT ${ico}
        COMMAND ${VANTOR_CONVERT} ${VANTOR_ICON_PICTURE} -define icon:auto-resize=256,64,48,32,16 ${ico}
        DEPENDS ${VANTOR_ICON_PICTURE} VERBATIM)
      set(file ${ico})
      set(keyword ICON)
    elseif(type STREQUAL "Bitmap")
      set(keyword BITMAP)
    else()
      string(TOUPPER "${type}" keyword)
    endif()
    string(APPEND rc_text "${language}\n${id} ${keyword} \"${file}\"\n")
    list(APPEND files "${file}")
  endforeach()
  foreach(script ${RES_SCRIPTS})
    string(APPEND rc_text "#include \"${script}\"\n")
    list(APPEND files "${script}")
  endforeach()
  file(GENERATE OUTPUT "${rc}" CONTENT "${rc_text}")
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${files}")
  add_library(${name} OBJECT "${rc}")
  if(RES_DEPENDS)
    add_dependencies(${name} ${RES_DEPENDS})
  endif()
endfunction()
