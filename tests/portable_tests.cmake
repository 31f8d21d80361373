# The tests that need no terminal, kept in one list: the Linux build runs
# them among its own, and the Windows build runs them under Wine beside the
# tests of the Windows platform. Paths are from tests/.
set(portable_unit_tests
  common/faults_test.cpp
  common/frame/console_test.cpp
  common/frame/entry_test.cpp
  common/frame/numbers_test.cpp
  common/frame/omega_test.cpp
  common/frame/screen_rows_test.cpp
  common/terminal/cell_runs_test.cpp
  common/terminal/key_event_test.cpp
  common/terminal/screen_update_test.cpp
)
set(portable_program_tests
  programs/canti1_test.cpp
  programs/columns_test.cpp
  programs/compo1_test.cpp
  programs/holzbau_test.cpp
  programs/joists_test.cpp
  programs/rafter1_test.cpp
  programs/rectsec_test.cpp
  programs/roundsec_test.cpp
  programs/step_joint_tables_test.cpp
  programs/step_joints_test.cpp
  programs/whole_number_rounding_test.cpp
  programs/worked_examples_test.cpp
)
