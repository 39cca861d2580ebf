# Installs the suite the Linux way: one program folder that holds the four programs and their
# data side by side (they keep their data beside themselves, so it belongs to the user who
# installs it), launchers on the PATH, menu entries and an icon.
#   cmake --install build --prefix ~/.local
include(GNUInstallDirs)

set(QUORVEL_INSTALL_FOLDER "${CMAKE_INSTALL_LIBDIR}/quorvel")
set(QUORVEL_PROGRAMS quorvel Ostrel picker mervane)

install(TARGETS ${QUORVEL_PROGRAMS} RUNTIME DESTINATION "${QUORVEL_INSTALL_FOLDER}")

# The satellite lists are the user's once installed (mervane rewrites them): an update leaves
# them, and the notes database beside them, as they are.
install(CODE "
    set(lists \"\${CMAKE_INSTALL_PREFIX}/${QUORVEL_INSTALL_FOLDER}/text files for tle\")
    foreach(list ${QUORVEL_SATELLITE_LISTS_QUOTED})
        get_filename_component(name \"\${list}\" NAME)
        if(NOT EXISTS \"\${lists}/\${name}\")
            file(INSTALL \"\${list}\" DESTINATION \"\${lists}\")
        endif()
    endforeach()
")

# Launchers: links into the program folder. A program finds its folder through the link, as
# the system resolves it.
foreach(program ${QUORVEL_PROGRAMS})
    string(TOLOWER ${program} command)
    install(CODE "
        set(bin \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(MAKE_DIRECTORY \"\${bin}\")
        file(RELATIVE_PATH target \"\${bin}\"
             \"\${CMAKE_INSTALL_PREFIX}/${QUORVEL_INSTALL_FOLDER}/${program}\")
        message(STATUS \"Installing: \${bin}/${command}\")
        file(CREATE_LINK \"\${target}\" \"\${bin}/${command}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/${command}\")
    ")
endforeach()

add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/quorvel.png"
    COMMAND render_icon 64 "${CMAKE_BINARY_DIR}/quorvel.png"
    DEPENDS render_icon
    COMMENT "Drawing the icon")
add_custom_target(program_icon ALL DEPENDS "${CMAKE_BINARY_DIR}/quorvel.png")
install(FILES "${CMAKE_BINARY_DIR}/quorvel.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps")

# Menu entries name their launcher by its full path, which is known only at install time.
set(QUORVEL_MENU_ENTRIES
    "quorvel|Quorvel|Keeps satellite element files current and shows them"
    "Ostrel|Ostrel|Edits the notes on satellites that Quorvel shows"
    "picker|Quorvel picker|Picks the satellites of downloaded element files"
    "mervane|Quorvel title transfer|Turns picked satellites into Quorvel's lists")
foreach(entry ${QUORVEL_MENU_ENTRIES})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 program)
    list(GET fields 1 name)
    list(GET fields 2 comment)
    string(TOLOWER ${program} command)
    install(CODE "
        set(file \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${command}.desktop\")
        message(STATUS \"Installing: \${file}\")
        file(WRITE \"\${file}\" \"[Desktop Entry]
Type=Application
Name=${name}
Comment=${comment}
Exec=\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}
Icon=quorvel
Terminal=false
Categories=Science;Astronomy;
\")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${file}\")
    ")
endforeach()
