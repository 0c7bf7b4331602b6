# What `cmake --install` puts under the prefix. The game finds its assets from where its program lies.

install(TARGETS pellmark DESTINATION bin)
install(DIRECTORY assets DESTINATION share/pellmark)
install(FILES assets/sprites/logos/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME pellmark.svg)

# The desktop entry holds the program's full path, which is known only once the prefix is.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/pellmark\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/pellmark.desktop.in\" \"${PROJECT_BINARY_DIR}/pellmark.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/pellmark.desktop DESTINATION share/applications)
