# Installs like a desktop program under one prefix: the executables in bin/, their data (overlays,
# initial clone files, toolbar icons, help pages) in share/rt5064n/, the desktop entry, the
# application and clone file icons, the clone file type, the software-centre metadata and the
# manual pages where the desktop, software centres and `man` look for them, the user documents
# in share/doc/rt5064n/. `cpack -G DEB` in the build tree
# makes the Debian package of the same files.
set(RT_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})

install(TARGETS rt5064n rt5064n-clone RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data as the build places it beside the executables, in the same subfolders.
foreach(built ${RT_DATA_OUTPUTS})
  file(RELATIVE_PATH rel ${RT_BIN_DIR} ${built})
  get_filename_component(rel_dir ${rel} DIRECTORY)
  install(FILES ${built} DESTINATION ${RT_DATA_INSTALL_DIR}/${rel_dir})
endforeach()

set(desktop ${CMAKE_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/${PROJECT_NAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${PROJECT_NAME}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${desktop}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# Software centres find the program by its reverse-domain id; the newest release is the project version.
set(RT_APPSTREAM_ID invalid.example.${PROJECT_NAME})
set(metainfo ${CMAKE_BINARY_DIR}/${RT_APPSTREAM_ID}.metainfo.xml)
configure_file(${desktop}/${PROJECT_NAME}.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages go compressed, as Debian's man expects them.
set(man_pages)
foreach(page rt5064n rt5064n-clone)
  set(man_page ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/docs/${page}.1 ${man_page}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/${page}.1
    VERBATIM)
  list(APPEND man_pages ${man_page})
endforeach()
add_custom_target(rt_man ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/clone-tool.md
              ${CMAKE_SOURCE_DIR}/docs/serial-ports.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "RT5064N Radio Programmer developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for RT5064N hand-held two-way radios")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads, edits and writes the configuration memory of the RT5064N family of
hand-held two-way radios through a serial or USB-serial programming cable, and
keeps it in clone files (*.icf). Includes rt5064n-clone, a command-line tool
for scripts.

Serial ports belong to the group dialout: to use the programming cable, add
yourself to it (sudo usermod -aG dialout $USER) and log in again.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "RT5064N Radio Programmer developers <rt5064n@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
# The Qt runtime libraries (widgets, printing) and the C++ runtime, from what the executables link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's buttons and dialogs in the program's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
