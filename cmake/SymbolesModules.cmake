# Writes the linker's dynamic list of the symbols that modules take from the program that loads
# them: every name a module leaves undefined without a version. The system's libraries version
# their symbols, so those names are the project's lower libraries, which the program holds and
# must export; a name the program does not define is ignored by the linker.
#
#   cmake -DNM=<nm> -DSORTIE=<list> -DMODULES=<module>[,<module>...] -P SymbolesModules.cmake
#
# The list is rewritten only when its names change: a module relinked without a new need does not
# relink the program.
string(REPLACE "," ";" modules "${MODULES}")
set(noms "")
foreach(module IN LISTS modules)
    execute_process(COMMAND "${NM}" --dynamic --undefined-only --format=just-symbols "${module}"
                    OUTPUT_VARIABLE sortie RESULT_VARIABLE etat ERROR_VARIABLE erreur)
    if(NOT etat EQUAL 0)
        message(FATAL_ERROR "${NM} ${module}: ${erreur}")
    endif()
    string(REPLACE "\n" ";" lignes "${sortie}")
    foreach(nom IN LISTS lignes)
        if(nom AND NOT nom MATCHES "@")
            list(APPEND noms "${nom}")
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES noms)
list(SORT noms)
# GNU ld refuses an empty list: a name that nothing defines then stands for none.
if(NOT noms)
    set(noms tlx_aucun_symbole_des_modules)
endif()
set(texte "{\n")
foreach(nom IN LISTS noms)
    string(APPEND texte "  ${nom};\n")
endforeach()
string(APPEND texte "};\n")
set(ancien "")
if(EXISTS "${SORTIE}")
    file(READ "${SORTIE}" ancien)
endif()
if(NOT ancien STREQUAL texte)
    file(WRITE "${SORTIE}" "${texte}")
endif()
