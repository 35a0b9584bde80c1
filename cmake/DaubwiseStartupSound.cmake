# daubwise_ship_startup_sound(<target>): puts the start-up chime beside the
# target's executable, where the default SoundFile setting finds it.
include_guard(GLOBAL)
set(DAUBWISE_STARTUP_SOUND "${PROJECT_SOURCE_DIR}/resources/sounds/Quenlow.wav")
function(daubwise_ship_startup_sound target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${DAUBWISE_STARTUP_SOUND}"
                "$<TARGET_FILE_DIR:${target}>/Quenlow.wav")
endfunction()
