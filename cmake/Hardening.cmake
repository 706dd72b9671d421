# Debian's hardening flags (dpkg-buildflags with hardening=+all, plus the
# stack-clash and control-flow protection newer Debian releases add) for
# every program and module of an optimised build: the command-line tool and
# the publishing module read what network servers send. Debug and sanitizer
# builds keep their own instrumentation instead; _FORTIFY_SOURCE needs
# optimisation anyway.
option(GW_HARDEN "Build optimised programs with Debian's hardening flags" ON)
if(GW_HARDEN AND NOT GW_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                      -Wformat -Werror=format-security)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
