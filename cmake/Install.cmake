# Modules and libraries are installed side by side, as they are built. Others use them through find_package(Ekad).
include(CMakePackageConfigHelpers)

set(EKAD_MODULE_DIR lib/ekad)
set(EKAD_INCLUDE_DIR include/ekad)
set(EKAD_PACKAGE_DIR lib/cmake/Ekad)
set(CMAKE_INSTALL_RPATH $ORIGIN $ORIGIN/../${EKAD_MODULE_DIR})

# Installs a library, and names it Ekad::<name> both here and in the package.
function(ekad_export name)
  add_library(Ekad::${name} ALIAS ${name})
  install(TARGETS ${name} EXPORT Ekad LIBRARY DESTINATION ${EKAD_MODULE_DIR})
endfunction()

function(ekad_install_headers)
  install(DIRECTORY ${ARGN} DESTINATION ${EKAD_INCLUDE_DIR} FILES_MATCHING PATTERN *.h)
endfunction()

install(EXPORT Ekad NAMESPACE Ekad:: FILE EkadConfig.cmake DESTINATION ${EKAD_PACKAGE_DIR})
write_basic_package_version_file(EkadConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/EkadConfigVersion.cmake DESTINATION ${EKAD_PACKAGE_DIR})
