# `make package`: Debian packages of the install tree, one per component.
#   gatewright           the programs, their data, desktop files and manuals
#   gatewright-pictures  the module of the picture decoders (ImageMagick,
#                        LibRaw, FFmpeg, libemf2svg); the program recommends
#                        it and refuses such pictures naming it when missing
# The shared-library dependencies are read from the programs themselves
# (dpkg-shlibdeps); what they load at run time is declared by hand. The
# version's Debian revision comes from data/debian/changelog, whose newest
# entry must be this version.
file(STRINGS ${CMAKE_SOURCE_DIR}/data/debian/changelog _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^gatewright \\(([^-)]+)-([^)]+)\\)")
  message(FATAL_ERROR "data/debian/changelog does not start with a gatewright (VERSION-REVISION) entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
set(_deb_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gatewright)
set(CPACK_PACKAGE_VENDOR "Vellumark Software")
set(CPACK_PACKAGE_CONTACT "Vellumark Software <support@vellumark.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL gatewright pictures)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vellumark.com/")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Private libraries the programs link, should there be any beside the modules.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${GW_PRIVATE_LIBDIR})

# Description lines stay within 80 columns, as `apt show` prints them.
set(CPACK_DEBIAN_GATEWRIGHT_PACKAGE_NAME gatewright)
set(CPACK_DEBIAN_GATEWRIGHT_PACKAGE_SECTION web)
set(CPACK_DEBIAN_GATEWRIGHT_DESCRIPTION "editor for password-protected Flash login movies
Vellumark Flash Gatewright designs the login of a web site: a two-frame
Flash (SWF) movie, or the same login as an HTML5 page. It keeps the users,
saves the design as a project, writes the SWF and the HTML that embeds it
(with the Ruffle player for browsers without Flash), previews it in the
browser and uploads it by FTP, FTPS or SFTP.

The package holds the editor, gatewright, and the command-line tool
gatewright-cli. Button pictures of the less common kinds (camera raw, PCX,
JPEG 2000, Windows metafiles, video frames) need gatewright-pictures.")
# The editor draws the design fonts with Liberation and DejaVu Sans (Qt's
# xcb and offscreen platforms come with libqt6gui6, which the programs link).
# Qt's extra image readers, its own translations, the keyring daemon and
# xdg-open are used when present.
set(CPACK_DEBIAN_GATEWRIGHT_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_GATEWRIGHT_PACKAGE_RECOMMENDS
    "${GW_PICTURES_PACKAGE}, gnome-keyring, qt6-image-formats-plugins, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_GATEWRIGHT_PACKAGE_SUGGESTS "chromium | firefox-esr | www-browser")

set(CPACK_DEBIAN_PICTURES_PACKAGE_NAME ${GW_PICTURES_PACKAGE})
set(CPACK_DEBIAN_PICTURES_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PICTURES_DESCRIPTION "picture decoders for Vellumark Flash Gatewright
The module through which Vellumark Flash Gatewright reads button pictures of
the less common kinds: camera raw files (LibRaw), PCX, DCX, JPEG 2000, Targa
and Windows metafiles (ImageMagick and libemf2svg) and the first frame of
AVI videos (FFmpeg). The program loads it only when such a picture is opened.")
# The module is the program's own, built with it; ImageMagick reads Windows
# metafiles through its extra coders.
set(CPACK_DEBIAN_PICTURES_PACKAGE_DEPENDS "gatewright (= ${_deb_version}), libmagickcore-6.q16-6-extra")

# Each package's copyright file and changelog, where Debian's tools look.
set(_changelog_gz ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${_changelog_gz}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/data/debian/changelog > ${_changelog_gz}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/debian/changelog)
add_custom_target(gw_debian_changelog ALL DEPENDS ${_changelog_gz})
foreach(_component gatewright pictures)
  string(TOUPPER ${_component} _upper)
  set(_package ${CPACK_DEBIAN_${_upper}_PACKAGE_NAME})
  install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${_changelog_gz}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package} COMPONENT ${_component})
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/debian/${_package}.lintian-overrides)
    install(FILES ${CMAKE_SOURCE_DIR}/data/debian/${_package}.lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${_package} COMPONENT ${_component})
  endif()
endforeach()
include(CPack)
