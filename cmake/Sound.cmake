# Bakes Assets/Sound into <share>/sound/<Name>.ogg; see docs/sound.md.
find_program(GLIMMERPOT_PYTHON python3 REQUIRED)
find_file(GLIMMERPOT_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

file(GLOB sound_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/Assets/Sound/*" "${PROJECT_SOURCE_DIR}/tools/bake-sound/*.py")
set(sound_stamp "${GLIMMERPOT_SHARE_DIR}/sound/.baked")

add_custom_command(
    OUTPUT "${sound_stamp}"
    COMMAND "${GLIMMERPOT_PYTHON}" -B "${PROJECT_SOURCE_DIR}/tools/bake-sound/bake.py"
        "${PROJECT_SOURCE_DIR}/Assets/Sound" "${GLIMMERPOT_SHARE_DIR}/sound" --sound-font "${GLIMMERPOT_SOUND_FONT}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${sound_stamp}"
    DEPENDS ${sound_sources}
    COMMENT "Baking sound"
    VERBATIM)

add_custom_target(sound DEPENDS "${sound_stamp}")
add_dependencies(assets sound)
