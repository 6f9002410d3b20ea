# Run by CPack on the staged files before they are packed: Debian packages
# carry their manual pages and their changelog compressed, with no name or
# time stamp inside.
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(documents ${staged})
list(FILTER staged INCLUDE REGEX "/share/man/man1/[^/]+\\.1$")
list(FILTER documents INCLUDE REGEX "/share/doc/nimbrel/changelog$")
if(NOT staged OR NOT documents)
  message(FATAL_ERROR "no manual page or no changelog among the staged files")
endif()
foreach(file IN LISTS staged documents)
  execute_process(COMMAND gzip -9n -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${file}")
  endif()
endforeach()
