# vantor3d-tool video: short videos of the embedded show and of the small test show in each container,
# read back with ffprobe and ffmpeg; one started far into the show; a run stopped part-way; the requests it must refuse.
set(video_script ${CMAKE_CURRENT_LIST_DIR}/video_tool.sh)
set(video_scratch ${CMAKE_BINARY_DIR}/test-scratch/video)
set(tool $<TARGET_FILE:vantor3d-tool>)
file(MAKE_DIRECTORY ${video_scratch})
set(small_show ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/scene/show)

# name, extension, frames per second, size, sound, data options; the last plays the two-second music loop
# of the desktop tests' show, which starts again within the video
foreach(case "embedded_mp4|mp4|30|320x180|music"
             "embedded_webm|webm|30|320x180|silent"
             "embedded_mkv|mkv|60|192x108|music"
             "small_show_mp4|mp4|20|240x160|silent|--dir|${small_show}"
             "small_show_webm|webm|15|240x160|silent|--dir|${small_show}"
             "small_show_looped|mp4|30|160x120|music|--archive|${CMAKE_BINARY_DIR}/fixtures/desktop-show.rar")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(REMOVE_AT fields 0)
  add_test(NAME video_${name} COMMAND bash ${video_script} ${tool} ${video_scratch} file ${name} ${fields})
  set_tests_properties(video_${name} PROPERTIES TIMEOUT 240)
endforeach()

add_test(NAME video_from_far_in COMMAND bash ${video_script} ${tool} ${video_scratch} far)
set_tests_properties(video_from_far_in PROPERTIES TIMEOUT 240)

add_test(NAME video_stopped_part_way COMMAND bash ${video_script} ${tool} ${video_scratch} stop)
set_tests_properties(video_stopped_part_way PROPERTIES TIMEOUT 240)

# Bad requests exit 2 with one line, before any work, and leave no file.
set(check ${CMAKE_CURRENT_LIST_DIR}/checks/run_and_expect.cmake)
set(refused ${video_scratch}/refused.mp4)
foreach(bad "--size|321x180|--duration|1" "--size|7682x4320|--duration|1" "--size|640x4322|--duration|1"
            "--fps|0|--duration|1" "--fps|121|--duration|1" "--from|5|--to|5" "--from|5|--to|3"
            "--duration|-2" "--duration|1|--to|3" "--duration|1|--quality|101" "--duration|1|--world|w"
            "--dir|${video_scratch}/no-such-folder|--duration|1")
  string(MD5 id "${bad}")
  string(SUBSTRING ${id} 0 6 id)
  add_test(NAME video_rejects_${id} COMMAND ${CMAKE_COMMAND} -DPROGRAM=${tool} "-DARGS=video|${bad}|-o|${refused}"
    -DEXIT=2 -DLINES=1 -DEXPECT=video -P ${check})
endforeach()
foreach(out "${video_scratch}/film.avi" "${video_scratch}/no-such-folder/film.mp4" "${video_scratch}")
  string(MD5 id "${out}")
  string(SUBSTRING ${id} 0 6 id)
  add_test(NAME video_rejects_output_${id} COMMAND ${CMAKE_COMMAND} -DPROGRAM=${tool} "-DARGS=video|--duration|1|-o|${out}"
    -DEXIT=2 -DLINES=1 "-DEXPECT=video: ${out}" -P ${check})
endforeach()
add_test(NAME video_help COMMAND ${CMAKE_COMMAND} -DPROGRAM=${tool} "-DARGS=video|--help" -DEXIT=0
  "-DEXPECT=usage: vantor3d-tool|.webm and .mkv: VP9 and Opus|SIGTERM" -P ${check})
