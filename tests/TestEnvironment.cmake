# Read by CTest after the lists of discovered tests (see CMakeLists.txt).
# Every test runs without a display and silent unless it asks for more itself;
# LeakSanitizer skips what system libraries keep for the process (lsan.supp).
if(quibbo_tests OR quibbo_display_tests OR quibbo_mixer_linked_tests)
  set_tests_properties(${quibbo_tests} ${quibbo_display_tests} ${quibbo_mixer_linked_tests} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=path_list_append:suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()
