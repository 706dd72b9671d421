# Every library exports its own source folder under the folder's name, and
# nothing else: a file includes another folder's header as
# "passObjects/Bmovie.h", and only a header of a library it links can be found.
# The build tree gets one include root per library, holding a link named after
# the source folder (include/gw_swf/output/swf -> <source>/output/swf).
#
# gw_export_headers(<target> [<folder below the source tree>])
# The folder defaults to the one whose CMakeLists.txt calls this.
function(gw_export_headers target)
  if(ARGC GREATER 1)
    set(_folder ${ARGV1})
  else()
    file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(_root ${PROJECT_BINARY_DIR}/include/${target})
  set(_link ${_root}/${_folder})
  get_filename_component(_parent ${_link} DIRECTORY)
  file(MAKE_DIRECTORY ${_parent})
  if(NOT IS_SYMLINK ${_link})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${_folder} ${_link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${_root})
endfunction()
