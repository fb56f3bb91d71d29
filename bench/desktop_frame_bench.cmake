# desktop_frame_bench: the desktop host's CPU per frame on the title scene
# (see README.md). Built with the desktop host, when SDL2 is found.
if(TARGET desktop_window)
  add_executable(desktop_frame_bench ${CMAKE_CURRENT_LIST_DIR}/desktop_frame_bench.cpp)
  target_compile_options(desktop_frame_bench PRIVATE ${GAME_WARNINGS})
  target_compile_definitions(desktop_frame_bench PRIVATE GAME_ASSET_DIR="${GAME_ASSET_DIR}")
  target_link_libraries(desktop_frame_bench PRIVATE game game_entry engine_host desktop_window
                        PkgConfig::SDL2)
  add_dependencies(desktop_frame_bench generate_assets)
else()
  message(STATUS "desktop_frame_bench: not built (needs the desktop host)")
endif()
