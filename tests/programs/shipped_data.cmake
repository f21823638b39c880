# The data set we ship, checked as its authors check it: nothing to report.
add_test(NAME check_finds_nothing_in_the_shipped_data COMMAND vantor3d-tool check)
set_tests_properties(check_finds_nothing_in_the_shipped_data PROPERTIES TIMEOUT 120)
