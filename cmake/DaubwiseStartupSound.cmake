# daubwise_ship_startup_sound(<target>): puts the start-up chime beside the
# target's executable, where the default SoundFile setting finds it.
include_guard(GLOBAL)
function(daubwise_ship_startup_sound target)
    # Set here, not beside the include guard: a variable set at the top would
    # live only in the first directory that included this file.
    set(DAUBWISE_STARTUP_SOUND "${PROJECT_SOURCE_DIR}/resources/sounds/Quenlow.wav")
    get_target_property(folder ${target} BINARY_DIR)
    configure_file("${DAUBWISE_STARTUP_SOUND}" "${folder}/Quenlow.wav" COPYONLY)
endfunction()
