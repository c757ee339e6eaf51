# The stricter warnings the project holds its own code to. They are set on each
# of the project's targets, not globally, so that nothing built from outside
# sources (none today) would inherit them.

set(GASTROLUX_STRICT_WARNINGS
    -Wshadow
    -Wold-style-cast
    -Wnon-virtual-dtor
    -Woverloaded-virtual)

# Every target defined in `dir` and the folders below it.
function(gastrolux_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        gastrolux_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every compiled target below `dir` the strict warnings; call it once,
# after the last add_subdirectory.
function(gastrolux_strict_warnings dir)
    gastrolux_targets_below(${dir} targets)
    foreach(t ${targets})
        get_target_property(type ${t} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            target_compile_options(${t} PRIVATE ${GASTROLUX_STRICT_WARNINGS})
        endif()
    endforeach()
endfunction()
