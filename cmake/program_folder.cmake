# The program folder holds the executable and the files that it reads. The build only ever places the files
# listed through these functions, so it never overwrites one that the program writes.
set(RADIO_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/app)

add_custom_target(program_folder ALL)

# radio_ship(<file>...): copies files, named relative to resources/, to the same place in the program folder.
function(radio_ship)
    foreach(file IN LISTS ARGN)
        set(shipped ${RADIO_PROGRAM_FOLDER}/${file})
        add_custom_command(OUTPUT ${shipped} DEPENDS ${file} COMMENT "Shipping ${file}"
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${shipped})
        string(MAKE_C_IDENTIFIER ship_${file} target)
        add_custom_target(${target} DEPENDS ${shipped})
        add_dependencies(program_folder ${target})
        cmake_path(GET file PARENT_PATH folder)
        install(FILES ${file} DESTINATION ./${folder})
    endforeach()
endfunction()
