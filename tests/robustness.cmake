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
