# daubwise_ship_startup_sound(<target>): puts the start-up chime beside the
# target's executable, where the default SoundFile setting finds it.
include_guard(GLOBAL)
set(DAUBWISE_STARTUP_SOUND "${PROJECT_SOURCE_DIR}/resources/sounds/Quenlow.wav")
function(daubwise_ship_startup_sound target)
    get_target_property(folder ${target} BINARY_DIR)
    configure_file("${DAUBWISE_STARTUP_SOUND}" "${folder}/Quenlow.wav" COPYONLY)
endfunction()
