# SPDX-License-Identifier: MIT
# Robustness: a random player, faults around the pause and the end of a game, and bad input
# typed into the real window.
matchora_add_test(tst_monkey)
target_link_libraries(tst_monkey PRIVATE Qt6::GuiPrivate)
set_tests_properties(tst_monkey PROPERTIES LABELS "monkey" TIMEOUT 300)
# The long run, only on demand: ctest -C long -L monkey-long
add_test(NAME tst_monkey_long COMMAND tst_monkey CONFIGURATIONS long)
set_tests_properties(tst_monkey_long PROPERTIES
                     ENVIRONMENT "${MATCHORA_TEST_ENVIRONMENT};MONKEY_STEPS=100000"
                     LABELS "monkey-long" TIMEOUT 3600)

matchora_add_test(tst_faults)
target_link_libraries(tst_faults PRIVATE Qt6::GuiPrivate)

# The sanitizers' settings reach the game too, so that a report ends it and the test fails.
add_test(NAME realwindow_badinput
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realwindow/badinput.sh $<TARGET_FILE:matchora>)
set_tests_properties(realwindow_badinput PROPERTIES
                     ENVIRONMENT "${MATCHORA_TEST_ENVIRONMENT}" TIMEOUT 150)
