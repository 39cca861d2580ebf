# Installs the suite the Linux way: one program folder that holds the four programs and the
# installed satellite lists (a folder the user can write keeps the data there too; otherwise
# the data goes to the user's own folder), launchers on the PATH, menu entries, AppStream
# metadata, icons and manual pages. Every file is written below $DESTDIR, as a package build
# asks.
#   cmake --install build --prefix ~/.local
include(GNUInstallDirs)

set(QUORVEL_INSTALL_FOLDER "lib/quorvel")
set(QUORVEL_PROGRAMS quorvel Ostrel picker mervane)

install(TARGETS ${QUORVEL_PROGRAMS} RUNTIME DESTINATION "${QUORVEL_INSTALL_FOLDER}")
# The programs look for their translations beside themselves.
install(FILES ${QUORVEL_QM_FILES} DESTINATION "${QUORVEL_INSTALL_FOLDER}/translations")

# The satellite lists are the user's once installed (mervane rewrites them): an update leaves
# them, and the notes database beside them, as they are.
install(CODE "
    set(lists \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORVEL_INSTALL_FOLDER}/text files for tle\")
    foreach(list ${QUORVEL_SATELLITE_LISTS_QUOTED})
        get_filename_component(name \"\${list}\" NAME)
        if(NOT EXISTS \"\${lists}/\${name}\")
            message(STATUS \"Installing: \${lists}/\${name}\")
            file(COPY \"\${list}\" DESTINATION \"\${lists}\" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
            list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${QUORVEL_INSTALL_FOLDER}/text files for tle/\${name}\")
        endif()
    endforeach()
")

# Launchers: links into the program folder. A program finds its folder through the link, as
# the system resolves it.
foreach(program ${QUORVEL_PROGRAMS})
    string(TOLOWER ${program} command)
    install(CODE "
        set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(MAKE_DIRECTORY \"\${bin}\")
        file(RELATIVE_PATH target \"\${bin}\"
             \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORVEL_INSTALL_FOLDER}/${program}\")
        message(STATUS \"Installing: \${bin}/${command}\")
        file(CREATE_LINK \"\${target}\" \"\${bin}/${command}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES
             \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}\")
    ")
endforeach()

# The icon at the sizes desktops look for, and as a drawing that scales.
set(QUORVEL_ICONS "")
foreach(size 16 24 32 48 64 128 256)
    set(icon "${CMAKE_BINARY_DIR}/icons/${size}x${size}/quorvel.png")
    add_custom_command(OUTPUT "${icon}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}x${size}"
        COMMAND render_icon ${size} "${icon}"
        DEPENDS render_icon
        COMMENT "Drawing the ${size} px icon")
    install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
    list(APPEND QUORVEL_ICONS "${icon}")
endforeach()
set(icon "${CMAKE_BINARY_DIR}/icons/scalable/quorvel.svg")
add_custom_command(OUTPUT "${icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/scalable"
    COMMAND render_icon scalable "${icon}"
    DEPENDS render_icon
    COMMENT "Drawing the scalable icon")
install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
list(APPEND QUORVEL_ICONS "${icon}")
add_custom_target(program_icon ALL DEPENDS ${QUORVEL_ICONS})

# Manual pages and the package's own documents, compressed as the distribution keeps them.
set(QUORVEL_COMPRESSED "")
function(quorvel_compress source compressed)
    get_filename_component(folder "${compressed}" DIRECTORY)
    get_filename_component(name "${source}" NAME)
    add_custom_command(OUTPUT "${compressed}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND gzip -9n -c "${source}" > "${compressed}"
        DEPENDS "${source}"
        COMMENT "Compressing ${name}")
    set(QUORVEL_COMPRESSED ${QUORVEL_COMPRESSED} "${compressed}" PARENT_SCOPE)
endfunction()
foreach(page quorvel ostrel picker mervane)
    quorvel_compress("${CMAKE_SOURCE_DIR}/data/man/${page}.1" "${CMAKE_BINARY_DIR}/man/${page}.1.gz")
    install(FILES "${CMAKE_BINARY_DIR}/man/${page}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()
set(changelog "${CMAKE_BINARY_DIR}/doc/changelog.gz")
quorvel_compress("${CMAKE_SOURCE_DIR}/data/desktop/changelog" "${changelog}")
add_custom_target(compressed_documents ALL DEPENDS ${QUORVEL_COMPRESSED})
install(FILES "${changelog}" "${CMAKE_SOURCE_DIR}/data/desktop/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvel")
install(FILES "${CMAKE_SOURCE_DIR}/data/desktop/org.quorvel.Quorvel.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Menu entries name their launcher by its full path, which is known only at install time.
# Each: program|name|comment|French name|French comment|German name|German comment.
set(QUORVEL_MENU_ENTRIES
    "quorvel|Quorvel|Keeps satellite element files current and shows them|Quorvel|Tient à jour les fichiers d’éléments de satellites et les affiche|Quorvel|Hält Satelliten-Elementdateien aktuell und zeigt sie"
    "Ostrel|Ostrel|Edits the notes on satellites that Quorvel shows|Ostrel|Modifie les notes sur les satellites que Quorvel affiche|Ostrel|Bearbeitet die Notizen zu Satelliten, die Quorvel zeigt"
    "picker|Quorvel picker|Picks the satellites of downloaded element files|Sélecteur Quorvel|Relève les satellites des fichiers d’éléments téléchargés|Quorvel-Auswahl|Wählt die Satelliten heruntergeladener Elementdateien aus"
    "mervane|Quorvel title transfer|Turns picked satellites into Quorvel's lists|Transfert des titres Quorvel|Fait des satellites relevés les listes de Quorvel|Quorvel-Titelübertragung|Macht aus ausgewählten Satelliten die Listen von Quorvel")
foreach(entry ${QUORVEL_MENU_ENTRIES})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 program)
    list(GET fields 1 name)
    list(GET fields 2 comment)
    list(GET fields 3 name_fr)
    list(GET fields 4 comment_fr)
    list(GET fields 5 name_de)
    list(GET fields 6 comment_de)
    string(TOLOWER ${program} command)
    install(CODE "
        set(file \"${CMAKE_INSTALL_DATADIR}/applications/${command}.desktop\")
        message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\")
        file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" \"[Desktop Entry]
Type=Application
Name=${name}
Name[fr]=${name_fr}
Name[de]=${name_de}
Comment=${comment}
Comment[fr]=${comment_fr}
Comment[de]=${comment_de}
Exec=\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}
Icon=quorvel
Terminal=false
Categories=Science;Astronomy;
\")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/\${file}\")
    ")
endforeach()

# The systemd user timer of the download without a desktop, with the service it starts:
#   systemctl --user enable --now quorvel-download.timer
# Under /usr in the distribution's place for user units; under any other prefix where the
# user's systemd looks too (~/.local/share/systemd/user for ~/.local). The service names its
# launcher by its full path, known only at install time.
install(CODE "
    if(\"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\")
        set(units \"lib/systemd/user\")
    else()
        set(units \"${CMAKE_INSTALL_DATADIR}/systemd/user\")
    endif()
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${units}\")
    file(MAKE_DIRECTORY \"\${folder}\")
    file(READ \"${CMAKE_SOURCE_DIR}/data/systemd/quorvel-download.service.in\" service)
    string(REPLACE \"@QUORVEL_LAUNCHER@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvel\"
           service \"\${service}\")
    message(STATUS \"Installing: \${folder}/quorvel-download.service\")
    file(WRITE \"\${folder}/quorvel-download.service\" \"\${service}\")
    message(STATUS \"Installing: \${folder}/quorvel-download.timer\")
    file(COPY \"${CMAKE_SOURCE_DIR}/data/systemd/quorvel-download.timer\" DESTINATION \"\${folder}\"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES
         \"\${CMAKE_INSTALL_PREFIX}/\${units}/quorvel-download.service\"
         \"\${CMAKE_INSTALL_PREFIX}/\${units}/quorvel-download.timer\")
")

include(cmake/Package.cmake)
