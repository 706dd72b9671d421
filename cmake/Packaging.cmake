# `make package`: a Debian package of the install tree. The shared-library
# dependencies are read from the programs themselves (dpkg-shlibdeps); what
# they call at run time is declared by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gatewright)
set(CPACK_PACKAGE_VENDOR "Vellumark Software")
set(CPACK_PACKAGE_CONTACT "Vellumark Software <support@vellumark.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for password-protected Flash login movies")
set(CPACK_PACKAGE_DESCRIPTION "Vellumark Flash Gatewright designs a two-frame Flash (SWF) login
movie for a web site, keeps its users, saves the design as a project, writes the SWF and the
HTML that embeds it (with the Ruffle player for browsers without Flash), previews it in the
browser and uploads it by FTP, FTPS or SFTP.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-image-formats-plugins, gnome-keyring, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "chromium | firefox-esr")
include(CPack)
