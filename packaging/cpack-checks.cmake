# Read by cpack for each package it makes.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  message(WARNING "This package installs under ${CPACK_PACKAGING_INSTALL_PREFIX}; a distribution's "
                  "package is built with -DCMAKE_INSTALL_PREFIX=/usr (see Packaging in the README).")
endif()
