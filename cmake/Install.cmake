# Installing the game the way Linux desktops expect it, and the Debian package of that:
#   <prefix>/bin/wendmoor                      the game
#   <prefix>/share/wendmoor/                   its generated content (found from bin/)
#   <prefix>/share/applications/<id>.desktop   the menu entry
#   <prefix>/share/icons/hicolor/NxN/apps/     the icon, drawn by assetgen
#   <prefix>/share/metainfo/<id>.metainfo.xml  the software centres' description
include(GNUInstallDirs)

set(WENDMOOR_APP_ID com.quorringames.wendmoor)
set(WENDMOOR_HOMEPAGE "https://www.quorringames.com/wendmoor/" CACHE STRING
    "The game's web page; the AppStream screenshots are published below it, in screenshots/")
set(WENDMOOR_RELEASE_DATE "2026-12-11" CACHE STRING "Date of this release, for AppStream")

# The installed game looks for its content here, seen from the folder of its executable.
file(RELATIVE_PATH WENDMOOR_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/wendmoor)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/TContentFolder.cpp
  DIRECTORY ${PROJECT_SOURCE_DIR}/src
  PROPERTIES COMPILE_DEFINITIONS "WENDMOOR_DATA_FROM_BIN=\"${WENDMOOR_DATA_FROM_BIN}\"")

set(WENDMOOR_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)

# ---- the icon in every hicolor size ----
if(TARGET assetgen)
  set(icon_stamp ${WENDMOOR_DESKTOP_DIR}/icons.stamp)
  add_custom_command(
    OUTPUT ${icon_stamp}
    COMMAND assetgen --icons ${WENDMOOR_DESKTOP_DIR}/icons --icon-name ${WENDMOOR_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_stamp}
    DEPENDS assetgen
    COMMENT "Drawing the desktop icons"
    VERBATIM)
  add_custom_target(desktop_icons ALL DEPENDS ${icon_stamp})
endif()

# ---- screenshots for the software centres, played by the harness ----
# "name|caption": scenes of scripts/bench-window-flow.txt, taken at the frame its
# "# at FRAME NAME SCENE" line gives (where the scene has settled, and before the flow's
# cheat name wins the level and fills the purse).
set(WENDMOOR_SCREENSHOTS
  "menu|The main menu"
  "map|The world map of the first island"
  "level|A timed level on the first island")
set(flow ${PROJECT_SOURCE_DIR}/scripts/bench-window-flow.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${flow})
file(STRINGS ${flow} flow_scenes REGEX "^# at [0-9]+ ")
set(screenshots_xml "")
set(shot_args "")
set(shot_files "")
set(default_shot TRUE)
set(last_frame 0)
foreach(entry ${WENDMOOR_SCREENSHOTS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 caption)
  set(frame "")
  foreach(line ${flow_scenes})
    if(line MATCHES "^# at ([0-9]+) ${name} ")
      set(frame ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(frame STREQUAL "")
    message(FATAL_ERROR "scripts/bench-window-flow.txt has no scene \"${name}\" for a screenshot")
  endif()
  set(type "")
  if(default_shot)
    set(type " type=\"default\"")
    set(default_shot FALSE)
  endif()
  string(APPEND screenshots_xml
    "    <screenshot${type}>\n"
    "      <caption>${caption}</caption>\n"
    "      <image type=\"source\" width=\"1366\" height=\"768\">${WENDMOOR_HOMEPAGE}screenshots/${name}.png</image>\n"
    "    </screenshot>\n")
  list(APPEND shot_args --shot ${frame}:${WENDMOOR_DESKTOP_DIR}/screenshots/${name}.png)
  list(APPEND shot_files ${WENDMOOR_DESKTOP_DIR}/screenshots/${name}.png)
  if(frame GREATER last_frame)
    set(last_frame ${frame})
  endif()
endforeach()
set(WENDMOOR_SCREENSHOTS_XML "${screenshots_xml}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/${WENDMOOR_APP_ID}.metainfo.xml.in
               ${WENDMOOR_DESKTOP_DIR}/${WENDMOOR_APP_ID}.metainfo.xml @ONLY)

if(TARGET wendmoor-harness)
  math(EXPR shot_frames "${last_frame} + 1")
  # One argument for the script: the list's separators would split it on the way.
  string(REPLACE ";" "|" harness_args "run;--frames;${shot_frames};--input;${flow};${shot_args}")
  add_custom_command(
    OUTPUT ${shot_files}
    COMMAND ${CMAKE_COMMAND} -DHARNESS=$<TARGET_FILE:wendmoor-harness>
            -DSCRATCH=${WENDMOOR_DESKTOP_DIR}/screenshot-data
            -DARGS=${harness_args}
            -P ${PROJECT_SOURCE_DIR}/cmake/RunHarness.cmake
    DEPENDS wendmoor-harness ${flow} ${PROJECT_SOURCE_DIR}/cmake/RunHarness.cmake
            ${CMAKE_BINARY_DIR}/tools/assetgen/images.stamp
    COMMENT "Taking the screenshots for the software centres"
    VERBATIM)
  add_custom_target(screenshots ALL DEPENDS ${shot_files})
  foreach(t images wendmoor_content wendmoor_sounds)
    if(TARGET ${t})
      add_dependencies(screenshots ${t})
    endif()
  endforeach()
endif()

# ---- what is installed ----
install(TARGETS wendmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${WENDMOOR_BIN_DIR}/Images ${WENDMOOR_BIN_DIR}/Levels ${WENDMOOR_BIN_DIR}/Texts
                  ${WENDMOOR_BIN_DIR}/Sounds ${WENDMOOR_BIN_DIR}/Music ${WENDMOOR_BIN_DIR}/Voices
        DESTINATION ${CMAKE_INSTALL_DATADIR}/wendmoor)
install(FILES ${WENDMOOR_BIN_DIR}/SlotPrices.dat ${WENDMOOR_BIN_DIR}/HiddenIngrds.dat
        DESTINATION ${CMAKE_INSTALL_DATADIR}/wendmoor)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${WENDMOOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WENDMOOR_DESKTOP_DIR}/${WENDMOOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${WENDMOOR_DESKTOP_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# ---- the Debian package: cpack -G DEB in the build folder ----
set(CPACK_PACKAGE_NAME wendmoor)
set(CPACK_PACKAGE_VENDOR "Quorrin Games")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-three puzzles on a journey across five islands")
set(CPACK_PACKAGE_DESCRIPTION
    "Wynnet travels the five islands of Wendmoor, playing match-three levels against a timer "
    "or in relaxed mode, with a shop, bosses, a practice game, a restaurant and a told story.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Quorrin Games <wendmoor@quorringames.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WENDMOOR_HOMEPAGE})
# The libraries the game links are asked of dpkg-shlibdeps, never written here by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(CPack)
