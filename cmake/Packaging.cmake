# Installing the game and making Debian packages of it.
#
# Below any prefix the game takes the places Debian gives its games:
#   games/gastrolux            the starter, a link to the program
#   lib/games/gastrolux/       the program, its own copy of the button library,
#                              hilfe/hilfe, and links to the data (below)
#   share/games/gastrolux/     city/, res/, sound/, translations/*.qm and hilfe/*.rtf
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6
# The game looks for its data below its own folder; the links in the program
# folder lead there, so the pictures, sounds and texts, which are the same on
# every machine, lie in share/ as the file system standard asks. The player
# cannot write to an installed program folder, so the game keeps savegames in
# ~/.local/share/Gastrolux/save.
#
# "cpack -G DEB" in a build folder makes two packages from this:
#   gastrolux_<version>_<arch>.deb            the component "gastrolux": the game
#   glanzknopf-designer_<version>_<arch>.deb  the component "glanzknopf": the button
#       library in the library folder and its Qt Designer plugin, for editing forms
# Packages always install below /usr, whatever prefix the build was given.
include(GNUInstallDirs)

set(GASTROLUX_APP_ID io.github.gastrolux.Gastrolux)
set(GASTROLUX_STARTER_DIR games)
set(GASTROLUX_PROGRAM_DIR lib/games/gastrolux)
set(GASTROLUX_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/games/gastrolux)
# What the program folder links to: the folders of data/, and the help
# documents, which lie in hilfe/ beside the help program.
set(GASTROLUX_DATA_FOLDERS city res sound translations)
set(GASTROLUX_HELP_DOCUMENTS hilfe.rtf tutorial.rtf hilfe_en.rtf tutorial_en.rtf)

# The programs, and the button library beside the game, which finds it there.
set_target_properties(Gastrolux PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS Gastrolux RUNTIME DESTINATION ${GASTROLUX_PROGRAM_DIR} COMPONENT gastrolux)
install(TARGETS Glanzknopf LIBRARY DESTINATION ${GASTROLUX_PROGRAM_DIR} COMPONENT gastrolux
    NAMELINK_SKIP)
install(TARGETS Hilfe RUNTIME DESTINATION ${GASTROLUX_PROGRAM_DIR}/hilfe COMPONENT gastrolux)
install(DIRECTORY data/ DESTINATION ${GASTROLUX_SHARE_DIR} COMPONENT gastrolux
    PATTERN README.md EXCLUDE PATTERN .gitattributes EXCLUDE)
install(FILES ${GASTROLUX_QM_FILES} DESTINATION ${GASTROLUX_SHARE_DIR}/translations
    COMPONENT gastrolux)

# The links are made here and installed as links: relative, so they hold below
# any prefix and in the package.
set(links ${CMAKE_CURRENT_BINARY_DIR}/install_links)
file(REMOVE_RECURSE ${links})
file(MAKE_DIRECTORY ${links}/starter ${links}/program/hilfe)
file(RELATIVE_PATH ziel /p/${GASTROLUX_STARTER_DIR} /p/${GASTROLUX_PROGRAM_DIR}/Gastrolux)
file(CREATE_LINK ${ziel} ${links}/starter/gastrolux SYMBOLIC)
foreach(ordner IN LISTS GASTROLUX_DATA_FOLDERS)
    file(RELATIVE_PATH ziel /p/${GASTROLUX_PROGRAM_DIR} /p/${GASTROLUX_SHARE_DIR}/${ordner})
    file(CREATE_LINK ${ziel} ${links}/program/${ordner} SYMBOLIC)
endforeach()
foreach(dokument IN LISTS GASTROLUX_HELP_DOCUMENTS)
    file(RELATIVE_PATH ziel /p/${GASTROLUX_PROGRAM_DIR}/hilfe
        /p/${GASTROLUX_SHARE_DIR}/hilfe/${dokument})
    file(CREATE_LINK ${ziel} ${links}/program/hilfe/${dokument} SYMBOLIC)
endforeach()
install(PROGRAMS ${links}/starter/gastrolux DESTINATION ${GASTROLUX_STARTER_DIR}
    COMPONENT gastrolux)
install(DIRECTORY ${links}/program/ DESTINATION ${GASTROLUX_PROGRAM_DIR} COMPONENT gastrolux)

# Desktop entry, software centre metadata, icons, manual page and change log. The
# desktop entry names the prefix, which is known only when installing.
configure_file(packaging/desktop_entry.cmake.in desktop_entry.cmake @ONLY)
install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/desktop_entry.cmake COMPONENT gastrolux)
install(FILES packaging/${GASTROLUX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT gastrolux)
foreach(groesse 16 24 32 48 64 128 256 512)
    install(FILES packaging/icons/${groesse}.png RENAME ${GASTROLUX_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
        COMPONENT gastrolux)
endforeach()
# The manual page and the package's change log are compressed without name and
# time stamp, so that every build gives the same files.
set(gepackt)
foreach(datei IN ITEMS gastrolux.6 changelog)
    set(kopie ${CMAKE_CURRENT_BINARY_DIR}/packaging/${datei})
    add_custom_command(OUTPUT ${kopie}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${datei} ${kopie}
        COMMAND gzip -9nf ${kopie}
        DEPENDS packaging/${datei}
        COMMENT "Compressing packaging/${datei}"
        VERBATIM)
    list(APPEND gepackt ${kopie}.gz)
endforeach()
add_custom_target(gastrolux_packaging_files ALL DEPENDS ${gepackt})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/gastrolux.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT gastrolux)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gastrolux COMPONENT gastrolux)

# The packages.
set(CPACK_PACKAGE_NAME gastrolux)
set(CPACK_PACKAGE_VENDOR "Gastrolux-Team")
set(CPACK_PACKAGE_CONTACT "Gastrolux-Team <gastrolux@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Install with DESTDIR below /usr, so that the desktop entry names /usr too.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL gastrolux glanzknopf)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/gastrolux/gastrolux")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the programs themselves (dpkg-shlibdeps); the
# button library lies in the build's bin folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${GASTROLUX_BIN_DIR})

set(CPACK_DEBIAN_GASTROLUX_PACKAGE_NAME gastrolux)
set(CPACK_DEBIAN_GASTROLUX_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_GASTROLUX_PACKAGE_SECTION games)
# What the libraries do not tell: the font that stands in for the game's own,
# and a sound server that speaks PulseAudio, which Qt Multimedia plays through.
# Qt's X11 platform plugin comes with libqt6gui6, which the libraries pull in.
set(CPACK_DEBIAN_GASTROLUX_PACKAGE_DEPENDS "fonts-comic-neue")
set(CPACK_DEBIAN_GASTROLUX_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
set(CPACK_DEBIAN_GASTROLUX_DESCRIPTION [[
restaurant chain business simulation (German and English)
Rent and buy houses in a city, furnish them, hire cooks, waiters and helpers,
compose menus, advertise, take loans and trade shares. At the end of every
month the settlement turns it all into guests and money; the satisfaction of
the guests decides how many come back. The game speaks German and English,
as the desktop does, with its help and tutorial in both languages.

Deutsch: Wirtschaftssimulation einer Restaurantkette. Mieten und kaufen Sie
Häuser in einer Stadt, richten Sie sie ein, stellen Sie Köche, Service-Leute
und Aushilfen an, stellen Sie Speisekarten zusammen, werben Sie, nehmen Sie
Kredite auf und handeln Sie mit Aktien. Am Monatsende zeigt die Abrechnung,
wie viele Gäste gekommen sind und was sie eingebracht haben. Das Spiel
spricht Deutsch und Englisch, wie der Desktop, mit Hilfe und Tutorial in
beiden Sprachen.]])

# The plugin finds the library through its run path; where the library lies in
# a folder the system searches anyway (a package's /usr/lib/<arch>), it needs none.
if(CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
    set_target_properties(glanzknopf_designer PROPERTIES INSTALL_RPATH "")
endif()
set(CPACK_DEBIAN_GLANZKNOPF_PACKAGE_NAME glanzknopf-designer)
set(CPACK_DEBIAN_GLANZKNOPF_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_GLANZKNOPF_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_GLANZKNOPF_PACKAGE_ENHANCES "designer-qt6")
set(CPACK_DEBIAN_GLANZKNOPF_DESCRIPTION [[
Qt Designer plugin for the Gastrolux image button
The image button of the game Gastrolux, Glanzknopf.pmbutton, in the widget
box of Qt Designer, with the button library it needs, for editing the game's
forms.

Deutsch: Das Bildknopf-Plugin für Qt Designer, mit dem die Formulare des
Spiels Gastrolux bearbeitet werden.]])
include(CPack)
