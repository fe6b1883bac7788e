# add_floor(<target> <folder> [ON <floors>...] [USES <libraries>...] [EXCEPT <files>...])
#
# Builds a folder as one library. The project's root is on no include path: a floor sees its own folder and those of
# the floors it stands ON, through links in the build folder, so an include that points upwards fails to compile.
function(add_floor target folder)
    cmake_parse_arguments(floor "" "" "ON;USES;EXCEPT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(REMOVE_ITEM sources ${floor_EXCEPT} "")

    set(view ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${view})
    target_link_libraries(${target} PUBLIC ${floor_ON} PRIVATE ${floor_USES})
endfunction()
