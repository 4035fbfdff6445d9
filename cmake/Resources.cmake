# Art and fonts are embedded; assets/ and the launch picture are read from the app's folder.
set(ORVANE_FONTS
    ${PROJECT_SOURCE_DIR}/build/fonts/SourceSansPro-Regular.ttf
    ${PROJECT_SOURCE_DIR}/build/fonts/SourceSansPro-Semibold.ttf
    ${PROJECT_SOURCE_DIR}/build/fonts/SourceSansPro-Bold.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    /usr/share/fonts/truetype/tlwg/Loma.ttf
    /usr/share/fonts/truetype/tlwg/Loma-Bold.ttf
    CACHE STRING "Font files to embed")

add_library(orvane_resources STATIC ${ORVANE_EMPTY_SOURCE})
target_link_libraries(orvane_resources PRIVATE Qt6::Core)

file(GLOB_RECURSE art CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} art/*)
qt_add_resources(orvane_resources art PREFIX / FILES ${art})

foreach(font IN LISTS ORVANE_FONTS)
    cmake_path(GET font FILENAME name)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
# Uncompressed, so that a font is paged in from the executable as its glyphs are needed.
qt_add_resources(orvane_resources fonts PREFIX /fonts FILES ${ORVANE_FONTS} OPTIONS --no-compress)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/ruvo.jpg ${PROJECT_BINARY_DIR}/ruvo.jpg SYMBOLIC)
# Where `device::appFile` looks for them, seen from bin/.
install(DIRECTORY assets DESTINATION share/orvane)
install(FILES ruvo.jpg DESTINATION share/orvane)
