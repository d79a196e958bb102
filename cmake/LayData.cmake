# Lays the shipped data folder beside the executables without overwriting what
# a user made or changed there: a file is copied when it is missing, or when
# the copy there is still exactly what an earlier build laid down (recorded in
# a manifest of hashes). A user's own packages and edited files survive a rebuild.
#
# cmake -DSOURCE=<data folder> -DTARGET=<bin folder> [-DMANIFEST=<name>] -P LayData.cmake
#
# Each source folder laid into the same target keeps a manifest of its own
# (MANIFEST, a file name in the target), so that one never forgets what another laid.

if(NOT DEFINED MANIFEST)
  set(MANIFEST ".orvel-data-manifest")
endif()
set(manifest "${TARGET}/${MANIFEST}")
set(recorded "")
if(EXISTS "${manifest}")
  file(STRINGS "${manifest}" recorded)
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
set(lines "")
foreach(relative ${files})
  file(SHA256 "${SOURCE}/${relative}" shipped)
  set(destination "${TARGET}/${relative}")
  set(copy FALSE)
  if(NOT EXISTS "${destination}")
    set(copy TRUE)
  else()
    file(SHA256 "${destination}" present)
    if(NOT present STREQUAL shipped)
      list(FIND recorded "${relative}|${present}" laidByUs)
      if(laidByUs GREATER -1)
        set(copy TRUE)
      endif()
    endif()
  endif()
  if(copy)
    get_filename_component(folder "${destination}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/${relative}" "${destination}")
  endif()
  file(SHA256 "${destination}" now)
  if(now STREQUAL shipped)
    list(APPEND lines "${relative}|${shipped}")
  else()
    # Keep the older record so a later build still knows what it laid down.
    foreach(entry ${recorded})
      string(FIND "${entry}" "${relative}|" at)
      if(at EQUAL 0)
        list(APPEND lines "${entry}")
      endif()
    endforeach()
  endif()
endforeach()
string(REPLACE ";" "\n" text "${lines}")
file(WRITE "${manifest}" "${text}\n")
