# The layers of the build. Each folder is a layer and may use only the layers below it:
#
#   host     declarations of the host platform (headers only)
#   standin  the stand-in host (libatrivo_standin.so)            uses host
#   frame    base classes, trace guard, keys, toolbox class       uses host
#   rules    the toolbox rules and their helpers, product lines   uses frame, host
#   products the product classes                                  uses rules, frame, host
#   plugin   entry points, factory and the class table            uses products, rules, frame, host
#   init     the initialisation library (libzelvaro_init.so)      uses frame, host
#
# A layer sees only the folders it may use: its include path is a directory of links to exactly those folders,
# so that including a header of a higher layer fails to compile. The plug-in layers are object libraries linked
# into the shared libraries, which are linked with -z defs so that nothing is left for a higher layer to supply;
# the link checks of the frame and the rules link a layer's objects with only the layers below it, so that a call
# into a higher layer fails the build as well; within the rules, each theme is linked with the kit and the themes
# below it alone. Relative includes, which would reach past the include roots, are
# refused by a test (tests/layering/).

set(ZELVARO_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# The include root of one folder: <build>/layers/<folder>/<folder> links to the source folder.
function(zelvaro_folder_root folder out)
  set(root ${ZELVARO_LAYER_ROOTS}/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# An interface target <name> that puts the folder on the include path of whoever links it, together with the
# layers below it (given as targets).
function(zelvaro_layer_headers name folder)
  zelvaro_folder_root(${folder} root)
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${root})
  if(ARGN)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Code of the plug-in libraries: hidden visibility; only what is marked for export leaves the library.
function(zelvaro_hidden_visibility target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# One layer of the plug-in: an object library of the folder's sources (searched recursively, so that a new file
# needs no edit here) that sees its own folder and the layers given.
function(zelvaro_plugin_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  zelvaro_layer_headers(${name}_headers ${folder} ${ARGN})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${name}_headers)
  zelvaro_hidden_visibility(${name})
endfunction()

# One part of the rules layer (a subfolder of rules/): an object library of its sources that sees the rules layer
# and the frame.
function(zelvaro_rules_part name subfolder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/rules/${subfolder}/*.cpp)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC zelvaro_rules_headers)
  zelvaro_hidden_visibility(${name})
endfunction()

# A shared library that must resolve every symbol it uses from itself and the libraries it links.
function(zelvaro_shared_library target)
  zelvaro_hidden_visibility(${target})
  target_link_options(${target} PRIVATE -Wl,-z,defs)
endfunction()

# A link check of plug-in layers: a shared library of only the given object libraries and the host, linked with
# -z defs, so that a call from them into a higher layer is an undefined symbol and fails the build. It is built
# with everything else, away from the plug-in libraries, and never loaded.
function(zelvaro_layer_link_check name)
  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE ${ARGN} atrivo_standin)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-checks)
  zelvaro_shared_library(${name})
endfunction()
