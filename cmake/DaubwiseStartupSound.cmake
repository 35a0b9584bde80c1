# daubwise_ship_startup_sound(<target>): puts the start-up chime beside the
# target's executable, where the default SoundFile setting finds it.
include_guard(GLOBAL)
function(daubwise_ship_startup_sound target)
    # Found from this file, so the function works from every folder that
    # includes it, not only the first one.
    get_filename_component(sound "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../resources/sounds/Quenlow.wav"
                           ABSOLUTE)
    get_target_property(folder ${target} BINARY_DIR)
    configure_file("${sound}" "${folder}/Quenlow.wav" COPYONLY)
endfunction()
