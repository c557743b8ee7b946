# Lets `target` and whoever links it write #include "<folder name>/...", without opening the folder's siblings to
# them. An include that runs against the layers therefore finds no file.
function(expose_folder target folder)
    get_filename_component(name ${folder} NAME)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A library of every source under `folder`, which may include only itself and the layers that it USES.
function(add_layer folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    get_filename_component(folder ${folder} ABSOLUTE)
    get_filename_component(name ${folder} NAME)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    expose_folder(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()
