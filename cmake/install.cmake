# `cmake --install` lays the deliverables out as an installation root that
# stands without the build tree. The programs take the root from their own
# file and the service library from its own (the parent of the folder each
# lies in), so bin/ holds the programs with copies of every library they
# load, lib/ the libraries for other callers, and both share components/.
# Installed files find their libraries beside themselves.
set(GEOTRAFO_INSTALLED_PROGRAMS veskarcmd veskarwin)
set(GEOTRAFO_PROGRAM_LIBRARIES veskar_ni trafokern_ni trafokerndata_ni datumcalc kvcrypto ostavdgm)
set(GEOTRAFO_INSTALLED_LIBRARIES ${GEOTRAFO_PROGRAM_LIBRARIES} kvdgm trv_leapsec)
set_target_properties(${GEOTRAFO_INSTALLED_PROGRAMS} ${GEOTRAFO_INSTALLED_LIBRARIES}
  PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS ${GEOTRAFO_INSTALLED_PROGRAMS} RUNTIME DESTINATION bin)
install(TARGETS ${GEOTRAFO_PROGRAM_LIBRARIES} LIBRARY DESTINATION bin)
install(TARGETS ${GEOTRAFO_INSTALLED_LIBRARIES} LIBRARY DESTINATION lib)

# The C interfaces, and the height library's handle classes its exports return.
install(FILES
  ${PROJECT_SOURCE_DIR}/datumcalc/include/datumcalc.h
  ${PROJECT_SOURCE_DIR}/datumcalc/include/datumcalc_modules.h
  ${PROJECT_SOURCE_DIR}/kvcrypto/include/kvcrypto.h
  ${PROJECT_SOURCE_DIR}/ostavdgm/include/ostavdgm.h
  ${PROJECT_SOURCE_DIR}/trv_leapsec/include/trv_leapsec.h
  DESTINATION include)
install(FILES ${PROJECT_SOURCE_DIR}/veskar/include/veskar/veskar_capi.h DESTINATION include/veskar)
install(FILES
  ${PROJECT_SOURCE_DIR}/kvdgm/include/kvdgm/kvdgm_dgm.h
  ${PROJECT_SOURCE_DIR}/kvdgm/include/kvdgm/kvdgm_export.h
  ${PROJECT_SOURCE_DIR}/kvdgm/include/kvdgm/kvdgm_geoid.h
  ${PROJECT_SOURCE_DIR}/kvdgm/include/kvdgm/trvdgm.h
  ${PROJECT_SOURCE_DIR}/kvdgm/include/kvdgm/trvgeoid.h
  DESTINATION include/kvdgm)

# The sample installation's data.
install(DIRECTORY ${CMAKE_BINARY_DIR}/root/components DESTINATION .)

# An installation into a fresh folder, checked from outside while the build
# tree stays as it is; the desktop program's end-to-end run goes on the
# installed programs.
add_test(NAME install_tree
  COMMAND sh ${PROJECT_SOURCE_DIR}/tools/check-install.sh ${CMAKE_BINARY_DIR}
    ${PROJECT_SOURCE_DIR}/veskarcmd/sample/points.utm
    ${XVFB_RUN} ${PROJECT_SOURCE_DIR}/veskarwin/tests/e2e_desktop.sh
    $<BOOL:$<TARGET_PROPERTY:veskar_ni,VESKAR_C_INTERFACE>>
    $<TARGET_FILE:veskarwin_e2e_root> $<TARGET_FILE:veskarwin_e2e_rows>)
set(install_tree_env "CMAKE=${CMAKE_COMMAND}" "CC=${CMAKE_C_COMPILER}" "CXX=${CMAKE_CXX_COMPILER}"
  "LOCPATH=${GEOTRAFO_TEST_LOCPATH}")
if(GEOTRAFO_SANITIZE)
  list(APPEND install_tree_env "CFLAGS=-fsanitize=address,undefined"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/veskarwin/tests/lsan.supp")
endif()
set_tests_properties(install_tree PROPERTIES LABELS install TIMEOUT 180
  ENVIRONMENT "${install_tree_env}")
