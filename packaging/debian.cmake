# The Debian package of the programs, the manual pages, the copyright file,
# the changelog and the lintian overrides: cpack in the build folder makes
# nadelholz_<version>_amd64.deb; the test DebianPackage checks it with lintian.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION share/doc/nadelholz)
# Debian keeps the changelog compressed, with no name or time in the header.
add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/nadelholz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME nadelholz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nadelholz)
set(CPACK_PACKAGE_VENDOR "Nadelholz")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Nachweise für Nadelholz nach zulässigen Spannungen")
set(CPACK_PACKAGE_DESCRIPTION
    "Vierzehn Konsolenprogramme in deutscher Sprache prüfen Bauteile und
Verbindungen aus Nadelholz nach zulässigen Spannungen: Stützen, Versätze,
Deckenbalken, Kragarm, Sparren, einen dreiteiligen verbundenen Träger und
die Querschnittswerte von Rechteck- und Rundquerschnitten. Das Menü Holzbau
startet sie.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# A placeholder that lintian accepts; whoever publishes the package sets
# the real address: cmake -DNADELHOLZ_MAINTAINER="Name <address>".
set(NADELHOLZ_MAINTAINER "Nadelholz developers <nadelholz@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NADELHOLZ_MAINTAINER}")
# The libraries the binaries need, read from them: none while they are
# linked statically, but a change of linking cannot forget them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Built-Using: the source packages of the static libraries linked into the
# programs, each with the version this build took, read from dpkg.
set(nadelholz_built_using "")
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY)
  set(sources "")
  foreach(library libc.a libm.a libstdc++.a libgcc.a libgcc_eh.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
      OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
      continue()
    endif()
    file(REAL_PATH "${file}" file)
    execute_process(COMMAND ${DPKG_QUERY} -S "${file}"
      OUTPUT_VARIABLE owner ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      continue()
    endif()
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})" "${owner}"
      OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(NOT failed AND source)
      list(APPEND sources "${source}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  list(JOIN sources ", " nadelholz_built_using)
endif()
# CPack has no Built-Using variable; the field follows the Source field,
# which CPack writes as given, on a line of its own.
if(nadelholz_built_using)
  set(CPACK_DEBIAN_PACKAGE_SOURCE "nadelholz\nBuilt-Using: ${nadelholz_built_using}")
endif()
include(CPack)
