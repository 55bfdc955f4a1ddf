# What `cmake --install` lays out beyond the programs, and the Debian package CPack makes of it
# (`cmake --build build --target package`, tools/package.sh): the licence, the desktop entries and the
# icon. The per-edition values (the product caption, the version, the name of the menu entry and the
# program it starts) are cache variables here, set at build time, not read from a file at run time.
set(HELMCAM_PRODUCT_CAPTION "MRX6" CACHE STRING "Product caption of the edition")
set(HELMCAM_PACKAGE_VERSION "${PROJECT_VERSION}" CACHE STRING "Version of the edition's package")
set(HELMCAM_SHORTCUT_NAME "MRX6" CACHE STRING "Name of the main program's menu and desktop entry")
set(HELMCAM_SHORTCUT_PROGRAM "mrx6" CACHE STRING "Program the menu and desktop entry start")

set(helmcam_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(CPACK_PACKAGE_VENDOR "Brenmore")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
# The agreement shown at the first start: beside MRX6 in the build tree, in share/helmcam installed.
configure_file(${helmcam_packaging}/license.txt ${CMAKE_BINARY_DIR}/apps/mrx6/license.txt COPYONLY)
install(FILES ${helmcam_packaging}/license.txt DESTINATION ${HELMCAM_INSTALL_SHAREDIR} COMPONENT suite)
# Debian's copyright file: the vendor's notice above the agreement.
file(READ ${helmcam_packaging}/license.txt helmcam_license_text)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/copyright
     "HelmCAM duct suite ${HELMCAM_PACKAGE_VERSION}\n\nCopyright (C) 2026 ${CPACK_PACKAGE_VENDOR}\n\n${helmcam_license_text}")
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT suite)
# Debian keeps a package's change history beside its copyright, compressed.
set(helmcam_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
configure_file(${helmcam_packaging}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${helmcam_changelog}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${helmcam_changelog}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(helmcam_changelog ALL DEPENDS ${helmcam_changelog})
install(FILES ${helmcam_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT suite)

# Menu entries: MRX6, and Dbmend once it is built. Ruza and Glimmark are started by MRX6 and have none.
set(helmcam_entries helmcam-mrx6)
if(TARGET dbmend_app)
  list(APPEND helmcam_entries helmcam-dbmend)
endif()
foreach(entry IN LISTS helmcam_entries)
  configure_file(${helmcam_packaging}/${entry}.desktop.in ${CMAKE_BINARY_DIR}/packaging/${entry}.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${entry}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT suite)
endforeach()
# A manual page for each program, from packaging/man, compressed as Debian keeps them.
set(helmcam_man_programs mrx6 ruza glimmark)
if(TARGET dbmend_app)
  list(APPEND helmcam_man_programs dbmend)
endif()
set(helmcam_man_pages "")
foreach(program IN LISTS helmcam_man_programs)
  set(page ${CMAKE_BINARY_DIR}/packaging/man/${program}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/man
    COMMAND gzip -9nc ${helmcam_packaging}/man/${program}.1 > ${page}
    DEPENDS ${helmcam_packaging}/man/${program}.1)
  list(APPEND helmcam_man_pages ${page})
endforeach()
add_custom_target(helmcam_man_pages ALL DEPENDS ${helmcam_man_pages})
install(FILES ${helmcam_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT suite)
install(FILES ${helmcam_packaging}/helmcam.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT suite)

# The Debian package: the suite's component only (the layout probe of the install check stays out); the
# libraries it needs found by dpkg-shlibdeps, plus the font the printed pages use and the tool that names
# the user's desktop folder. No maintainer script: the package manager places the files, and each
# program sets its user's home folder up at its first start.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME helmcam)
set(CPACK_PACKAGE_VERSION ${HELMCAM_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT "HelmCAM support <support@helmcam.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${HELMCAM_PRODUCT_CAPTION} sheet-metal duct CAD/CAM suite")
set(CPACK_PACKAGE_DESCRIPTION "Enters duct items of a job, checks their sizes, draws dimensioned sketches,
develops every item into flat patterns, nests the pieces on sheets and writes
NC cutting programs (MRX6, Ruza and Glimmark).")
set(CPACK_PACKAGE_INSTALL_DIRECTORY helmcam)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL suite)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# mdbtools reads the POWER-SP CAD-link files (Access databases); Qt's own dialogs speak Japanese through
# its Japanese translation.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, xdg-user-dirs, mdbtools, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)

# Builds the package and looks at it as a user's machine would: its control fields and files, lintian,
# the desktop entries, and the programs run from the package unpacked under a scratch root (nothing is
# installed into the machine's /usr). It packs the built tree into a folder of its own and builds
# nothing, so it runs beside the other tests (in the tree it writes only the list of files its install
# laid out, install_manifest_suite.txt, which no other test writes).
helmcam_test_output(package_out debian_package)
add_test(NAME debian_package_test
  COMMAND bash ${helmcam_packaging}/check_package.sh ${CMAKE_BINARY_DIR} ${HELMCAM_PACKAGE_VERSION}
          ${package_out})
set_tests_properties(debian_package_test PROPERTIES TIMEOUT 600)
