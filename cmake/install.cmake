# The installed game. It looks for its resources from where it lies, so the prefix may be moved.

install(TARGETS pooklehops DESTINATION bin)
install(DIRECTORY assets/ ${resources}/fonts DESTINATION share/pooklehops)
install(FILES docs/licences.md DESTINATION share/pooklehops)
install(FILES cmake/pooklehops.desktop DESTINATION share/applications)
install(FILES assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME pooklehops.png)
