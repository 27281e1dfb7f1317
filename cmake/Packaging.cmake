# Installation and the Debian package.
install(TARGETS kraterfahrt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
