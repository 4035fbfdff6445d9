# For targets that have no code of their own.
set(ORVANE_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${ORVANE_EMPTY_SOURCE} CONTENT "// There is nothing to compile.\n")

# orvane_layer(<name> FROM <folder or glob>... [USES <target>...] [PRIVATE <target>...])
#
# A static library of the C++ files below the given folders. It links only the layers that it may use.
function(orvane_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FROM;USES;PRIVATE")
    set(sources)
    foreach(from IN LISTS arg_FROM)
        if(from MATCHES "\\*")
            file(GLOB found CONFIGURE_DEPENDS ${from})
        else()
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${from}/*.cpp ${from}/*.h)
        endif()
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    # moc runs again only when a file that it knows has changed. This one changes whenever the list does.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cpp)
    string(MD5 digest "${sources}")
    file(CONFIGURE OUTPUT ${listing} CONTENT "// ${digest}\n")

    add_library(${name} STATIC ${sources} ${listing})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM orvane_qt)
    target_link_libraries(${name} PUBLIC orvane_qt)
endfunction()

# orvane_program(<name> <source>... USES <target>...)
function(orvane_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
