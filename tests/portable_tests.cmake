# The tests that need no terminal, kept in one list: the Linux build runs
# them among its own, and the Windows build runs them under Wine beside the
# tests of the Windows platform. Paths are from tests/.
set(portable_unit_tests
  common/console_test.cpp
  common/entry_test.cpp
  common/fault_test.cpp
  common/numbers_test.cpp
  common/screen_update_test.cpp
)
set(portable_program_tests
  programs/canti1_test.cpp
  programs/columns_test.cpp
  programs/compo1_test.cpp
  programs/holzbau_test.cpp
  programs/joists_test.cpp
  programs/omega_test.cpp
  programs/rafter1_test.cpp
  programs/rectsec_test.cpp
  programs/roundsec_test.cpp
  programs/step_joint_tables_test.cpp
  programs/step_joints_test.cpp
  programs/whole_number_rounding_test.cpp
)
