# The files the programs read at run time: the start-up chime, the user guide
# and the pictures the guide shows. A build tree keeps them beside the
# program; an installation in <prefix>/share/daubwise, where the program
# looks next (FindDataFile, settings/data_files.h).
#
#   daubwise_ship_data_files(<target>)   copies them beside the target
#   daubwise_install_data_files()        installs them
include_guard(GLOBAL)
include(GNUInstallDirs)

# Sets <sources> to the files and <names> to their paths in the data folder.
# The guide's pictures are those its <img src="..."> name, kept at the same
# place relative to the guide.
function(daubwise_data_files sources names)
    set(root "${PROJECT_SOURCE_DIR}")
    set(guide "${root}/docs/daubwise-guide.html")
    set(files "${root}/resources/sounds/Quenlow.wav" "${guide}")
    set(paths "Quenlow.wav" "daubwise-guide.html")
    file(READ "${guide}" html)
    string(REGEX MATCHALL "src=\"[^\":]+\"" pictures "${html}")
    list(REMOVE_DUPLICATES pictures)
    foreach(picture ${pictures})
        string(REGEX REPLACE "^src=\"(.*)\"$" "\\1" picture "${picture}")
        if(NOT IS_ABSOLUTE "${picture}")
            list(APPEND files "${root}/docs/${picture}")
            list(APPEND paths "${picture}")
        endif()
    endforeach()
    set(${sources} "${files}" PARENT_SCOPE)
    set(${names} "${paths}" PARENT_SCOPE)
endfunction()

function(daubwise_ship_data_files target)
    daubwise_data_files(sources names)
    get_target_property(folder ${target} BINARY_DIR)
    foreach(source name IN ZIP_LISTS sources names)
        configure_file("${source}" "${folder}/${name}" COPYONLY)
    endforeach()
endfunction()

function(daubwise_install_data_files)
    daubwise_data_files(sources names)
    foreach(source name IN ZIP_LISTS sources names)
        get_filename_component(subfolder "${name}" DIRECTORY)
        install(FILES "${source}" DESTINATION "${CMAKE_INSTALL_DATADIR}/daubwise/${subfolder}")
    endforeach()
endfunction()
