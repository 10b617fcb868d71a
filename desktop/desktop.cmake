# The game as a desktop program: the window icons built into both programs, the desktop icons,
# entry and metainfo, the install layout and the Debian package. All from desktop/.
include(GNUInstallDirs)

set(ZAN_VERSION 0.1.0)
set(ZAN_RELEASE_DATE 2026-12-15)
set(ZAN_APP_ID org.zandoriel.Zandoriel)
# Where the metainfo's screenshots are published.
set(ZAN_HOMEPAGE "https://zandoriel.org")
set(ZAN_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/desktop)
set(ZAN_ICON_SVG ${ZAN_DESKTOP_SOURCE}/zandoriel.svg)
set(ZAN_DESKTOP_BUILD ${CMAKE_BINARY_DIR}/desktop)

# The programs and the data: arch-dependent programs in lib/, the data in share/, linked in
# beside the programs because the game reads "data_demo" from its current directory.
set(ZAN_INSTALL_GAMEDIR lib/zandoriel CACHE STRING "Where main and loader are installed, under the prefix")
set(ZAN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/zandoriel)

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

configure_file(${ZAN_DESKTOP_SOURCE}/${ZAN_APP_ID}.metainfo.xml.in ${ZAN_DESKTOP_BUILD}/${ZAN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZAN_DESKTOP_SOURCE}/${ZAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZAN_DESKTOP_BUILD}/${ZAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The `zandoriel` command finds the game folder from its own place, so the tree also works
# moved as a whole (a DESTDIR, an unpacked package).
file(RELATIVE_PATH ZAN_GAME_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${ZAN_INSTALL_GAMEDIR})
configure_file(${ZAN_DESKTOP_SOURCE}/zandoriel.sh.in ${ZAN_DESKTOP_BUILD}/zandoriel @ONLY)
install(PROGRAMS ${ZAN_DESKTOP_BUILD}/zandoriel DESTINATION ${CMAKE_INSTALL_BINDIR})

install(TARGETS main DESTINATION ${ZAN_INSTALL_GAMEDIR})
if(TARGET loader)
  install(TARGETS loader DESTINATION ${ZAN_INSTALL_GAMEDIR})
endif()
install(DIRECTORY ${ZAN_GAME_DIR}/data_demo DESTINATION ${ZAN_INSTALL_DATADIR})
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zandoriel developers <zandoriel@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZAN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line of the package's description is the summary above; these lines follow it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A picture-book adventure: the child walks through illustrated scenes by
clicking, meets twelve professions with their short animated films and plays
sixteen little games. Start it from the menu (Games, Education) or with the
command zandoriel.")
include(CPack)
