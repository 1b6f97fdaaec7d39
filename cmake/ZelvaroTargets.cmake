# Helpers shared by the target definitions.

# Plug-in libraries: hidden visibility; only what is marked for export leaves the library.
function(zelvaro_plugin_library target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC atrivo_standin)
endfunction()
