# The show played headless from damaged --archive files: each case ends by itself, reports the damage,
# and never crashes or hangs.
set(damaged_cases cut_members garbage_everywhere missing_terminators random_minus_five huge_mesh_counts huge_tga
    corrupt_jpeg long_lines archive_cut archive_garbage archive_empty)
foreach(case ${damaged_cases})
  add_test(NAME damaged_archive_${case}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/damaged_archives.sh $<TARGET_FILE:vantor3d-pack> $<TARGET_FILE:vantor3d-tool>
            ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/show ${CMAKE_BINARY_DIR}/damaged-archives ${case})
  set_tests_properties(damaged_archive_${case} PROPERTIES TIMEOUT 300)
endforeach()
