# Debian's hardening flags (dpkg-buildflags with hardening=+all, plus the
# stack-clash and control-flow protection newer Debian releases add) for
# every program and module of an optimised build: the command-line tool and
# the publishing module read what network servers send. Debug and sanitizer
# builds keep their own instrumentation instead; _FORTIFY_SOURCE needs
# optimisation anyway.
#
# -fcf-protection puts the landing marks into our code, but Debian 12's glibc
# start files (crt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, so the
# linker leaves the marking off every program linked there (hardening-check
# then says "Control flow integrity: no" even for a hello world). Forcing it
# with -z ibt would claim what _init cannot keep on a machine that enforces it.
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
