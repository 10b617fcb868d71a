# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a desktop program: the window icons built into both programs, the desktop icons,
# entry and metainfo, the manual page, the install layout and the Debian package. All from desktop/.
include(GNUInstallDirs)

set(ZAN_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/desktop)
set(ZAN_DESKTOP_BUILD ${CMAKE_BINARY_DIR}/desktop)
set(ZAN_APP_ID org.zandoriel.Zandoriel)
set(ZAN_ICON_SVG ${ZAN_DESKTOP_SOURCE}/zandoriel.svg)

# The version and its date are the newest entry of the changelog, as in any Debian package:
# "zandoriel (0.1.0) unstable; urgency=medium" and its " -- Name <address>  Tue, 15 Dec 2026 ..."
set(ZAN_CHANGELOG ${ZAN_DESKTOP_SOURCE}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZAN_CHANGELOG})
file(STRINGS ${ZAN_CHANGELOG} changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^zandoriel \\(([0-9][0-9A-Za-z.+~]*)\\) ")
  message(FATAL_ERROR "${ZAN_CHANGELOG}:1: expected \"zandoriel (VERSION) ...\", found \"${changelog_head}\"")
endif()
set(ZAN_VERSION ${CMAKE_MATCH_1})
set(ZAN_RELEASE_DATE "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line ${changelog_lines})
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    # Zero-padded: 2026-12-05.
    string(LENGTH "${CMAKE_MATCH_1}" day_digits)
    set(day ${CMAKE_MATCH_1})
    if(day_digits EQUAL 1)
      set(day 0${day})
    endif()
    if(month LESS 10)
      set(month 0${month})
    endif()
    set(ZAN_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})
    break()
  endif()
endforeach()
if(NOT ZAN_RELEASE_DATE)
  message(FATAL_ERROR "${ZAN_CHANGELOG}: the newest entry has no \" -- Name <address>  date\" line")
endif()

# Who answers for the package, and the game's web site; without a site the metainfo names none
# and shows no screenshots, rather than point at pages that do not exist.
set(ZAN_MAINTAINER "The Zandoriel developers <developers@zandoriel.org>" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")
set(ZAN_HOMEPAGE "" CACHE STRING "The game's web site, with its screenshots under /screenshots/; none when empty")

# The programs and the data where Debian keeps games: the command in games/, arch-dependent
# programs in lib/games/, the data in share/games/, linked in beside the programs because the
# game reads "data_demo" from its current directory.
set(ZAN_INSTALL_BINDIR games CACHE STRING "Where the zandoriel command is installed, under the prefix")
set(ZAN_INSTALL_GAMEDIR lib/games/zandoriel CACHE STRING "Where main and loader are installed, under the prefix")
set(ZAN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/zandoriel)
set(ZAN_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zandoriel)
set(ZAN_INSTALL_LOCALEDIR ${CMAKE_INSTALL_LOCALEDIR})

# The translations of the programs' texts: each LANGUAGE's compiled catalogue (a .mo file) goes to
# share/locale/LANGUAGE/LC_MESSAGES/zandoriel.mo, where gettext looks for the "zandoriel" domain.
#   zan_install_translation(de ${CMAKE_BINARY_DIR}/po/de.mo)
function(zan_install_translation language mo_file)
  install(FILES ${mo_file} DESTINATION ${ZAN_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES RENAME zandoriel.mo)
endfunction()

pkg_check_modules(ICON_RENDER REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
add_executable(iconrender ${CMAKE_SOURCE_DIR}/tools/iconrender.cpp)
target_link_libraries(iconrender PRIVATE PkgConfig::ICON_RENDER)
# The renderer's libraries keep caches until exit, which a sanitizer build would call leaks.
set(ZAN_ICONRENDER ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:iconrender>)

# The window icons as pixels, linked into the engine (the game's window) and the launcher.
set(ZAN_WINDOW_ICON_SIZES 16 32 48 64 128)
set(icon_source ${ZAN_DESKTOP_BUILD}/game_icon_pixels.cpp)
add_custom_command(OUTPUT ${icon_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZAN_DESKTOP_BUILD}
  COMMAND ${ZAN_ICONRENDER} cpp ${ZAN_ICON_SVG} ${icon_source} ${ZAN_WINDOW_ICON_SIZES}
  DEPENDS iconrender ${ZAN_ICON_SVG}
  COMMENT "Rendering the window icons")
add_library(zan_game_icon STATIC ${icon_source})
target_include_directories(zan_game_icon PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zan_engine PUBLIC zan_game_icon)
if(TARGET loader)
  target_link_libraries(loader PRIVATE zan_game_icon)
endif()

# The icon theme's sizes, and the drawing itself for any other.
set(ZAN_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_pngs)
foreach(size ${ZAN_ICON_SIZES})
  set(dir ${ZAN_DESKTOP_BUILD}/icons/${size}x${size}/apps)
  add_custom_command(OUTPUT ${dir}/${ZAN_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${ZAN_ICONRENDER} png ${ZAN_ICON_SVG} ${size} ${dir}/${ZAN_APP_ID}.png
    DEPENDS iconrender ${ZAN_ICON_SVG})
  list(APPEND icon_pngs ${dir}/${ZAN_APP_ID}.png)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs} COMMENT "Rendering the desktop icons")
install(DIRECTORY ${ZAN_DESKTOP_BUILD}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ZAN_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZAN_APP_ID}.svg)

# The web site's part of the metainfo: its address and the screenshots published there.
set(ZAN_METAINFO_WEB "")
if(ZAN_HOMEPAGE)
  set(ZAN_METAINFO_WEB "<url type=\"homepage\">${ZAN_HOMEPAGE}</url>
  <screenshots>
    <screenshot type=\"default\">
      <caption>In front of the house: the front door leads home</caption>
      <image>${ZAN_HOMEPAGE}/screenshots/house.png</image>
    </screenshot>
    <screenshot>
      <caption>The magic book opens onto the map of the town</caption>
      <image>${ZAN_HOMEPAGE}/screenshots/book.png</image>
    </screenshot>
    <screenshot>
      <caption>The alchemist's workplace with its games</caption>
      <image>${ZAN_HOMEPAGE}/screenshots/alchemist.png</image>
    </screenshot>
  </screenshots>")
endif()
configure_file(${ZAN_DESKTOP_SOURCE}/${ZAN_APP_ID}.metainfo.xml.in ${ZAN_DESKTOP_BUILD}/${ZAN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZAN_DESKTOP_SOURCE}/${ZAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZAN_DESKTOP_BUILD}/${ZAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The `zandoriel` command finds the game folder from its own place, so the tree also works
# moved as a whole (a DESTDIR, an unpacked package).
file(RELATIVE_PATH ZAN_GAME_FROM_BIN /prefix/${ZAN_INSTALL_BINDIR} /prefix/${ZAN_INSTALL_GAMEDIR})
configure_file(${ZAN_DESKTOP_SOURCE}/zandoriel.sh.in ${ZAN_DESKTOP_BUILD}/zandoriel @ONLY)
install(PROGRAMS ${ZAN_DESKTOP_BUILD}/zandoriel DESTINATION ${ZAN_INSTALL_BINDIR})

# The manual page, the changelog and the copyright, compressed the way Debian wants them: gzip
# -9 without a name or time inside, so the same sources give the same package.
set(ZAN_MANUAL_DATE ${ZAN_RELEASE_DATE})
configure_file(${ZAN_DESKTOP_SOURCE}/zandoriel.6.in ${ZAN_DESKTOP_BUILD}/zandoriel.6 @ONLY)
find_program(GZIP gzip REQUIRED)
set(manual_gz ${ZAN_DESKTOP_BUILD}/zandoriel.6.gz)
set(changelog_gz ${ZAN_DESKTOP_BUILD}/changelog.gz)
add_custom_command(OUTPUT ${manual_gz}
  COMMAND ${GZIP} -9nc ${ZAN_DESKTOP_BUILD}/zandoriel.6 > ${manual_gz}
  DEPENDS ${ZAN_DESKTOP_BUILD}/zandoriel.6)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${GZIP} -9nc ${ZAN_CHANGELOG} > ${changelog_gz}
  DEPENDS ${ZAN_CHANGELOG})
# The copyright file carries the full text of the data's licence, which Debian does not keep
# in /usr/share/common-licenses.
set(copyright ${ZAN_DESKTOP_BUILD}/copyright)
add_custom_command(OUTPUT ${copyright}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${ZAN_DESKTOP_SOURCE}/copyright.in
          -DLICENCE=${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt -DOUTPUT=${copyright}
          -P ${ZAN_DESKTOP_SOURCE}/copyright.cmake
  DEPENDS ${ZAN_DESKTOP_SOURCE}/copyright.in ${ZAN_DESKTOP_SOURCE}/copyright.cmake
          ${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
add_custom_target(desktop_documents ALL DEPENDS ${manual_gz} ${changelog_gz} ${copyright})
install(FILES ${manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${changelog_gz} ${copyright} DESTINATION ${ZAN_INSTALL_DOCDIR})

install(TARGETS main DESTINATION ${ZAN_INSTALL_GAMEDIR})
# The video decoder, which main loads from its own folder.
install(TARGETS zandoriel_video LIBRARY DESTINATION ${ZAN_INSTALL_GAMEDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(TARGET loader)
  install(TARGETS loader DESTINATION ${ZAN_INSTALL_GAMEDIR})
endif()
# A build's game folder holds a link to the checkout's data folder: the folder it points to is
# what is installed, never the link.
install(CODE "
  file(REAL_PATH \"${ZAN_GAME_DIR}/data_demo\" data_source)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${ZAN_INSTALL_DATADIR}/data_demo\" TYPE DIRECTORY
       FILES \"\${data_source}/\")")
file(RELATIVE_PATH data_link /prefix/${ZAN_INSTALL_GAMEDIR} /prefix/${ZAN_INSTALL_DATADIR}/data_demo)
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZAN_INSTALL_GAMEDIR}/data_demo\")
  message(STATUS \"Linking: \${link} -> ${data_link}\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK \"${data_link}\" \"\${link}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")

if(ZAN_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop.entry COMMAND ${DESKTOP_FILE_VALIDATE} ${ZAN_DESKTOP_SOURCE}/${ZAN_APP_ID}.desktop)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME desktop.metainfo
             COMMAND ${APPSTREAMCLI} validate --no-net ${ZAN_DESKTOP_BUILD}/${ZAN_APP_ID}.metainfo.xml)
  endif()
  # The manual page reads without a warning from the formatter.
  add_test(NAME desktop.manual
           COMMAND sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 \"$1\" 2>&1 >/dev/null | (! grep .)"
                   check ${ZAN_DESKTOP_BUILD}/zandoriel.6)

endif()

# `make deb`: a Debian package of the install, its dependencies found from the libraries the
# programs link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandoriel)
set(CPACK_PACKAGE_VERSION ${ZAN_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure game for young children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(ZAN_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZAN_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line of the package's description is the summary above; these lines follow it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A picture-book adventure: the child walks through illustrated scenes by
clicking, meets twelve professions with their short animated films and plays
sixteen little games. Start it from the menu (Games, Education) or with the
command zandoriel.")
include(CPack)
