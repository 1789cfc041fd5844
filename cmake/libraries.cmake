# radio_headers(<name> <header> <library>...): precompiles <header> once, for many targets to reuse.
function(radio_headers name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

radio_headers(core_headers ${CMAKE_CURRENT_LIST_DIR}/core_headers.h Qt6::Core)
radio_headers(widget_headers ${CMAKE_CURRENT_LIST_DIR}/widget_headers.h Qt6::Widgets)

# radio_library(<folder> [WIDGETS] [USES <library>...]): the library made of one folder of src/.
# The library of link/windows is named radio_link_windows.
function(radio_library folder)
    cmake_parse_arguments(ARG "WIDGETS" "" "USES" ${ARGN})
    string(REPLACE "/" "_" name radio_${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_USES})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM widget_headers)
    elseif(NOT folder STREQUAL "platform")
        target_precompile_headers(${name} REUSE_FROM core_headers)
    endif()
endfunction()
