# Link-time optimisation and profile feedback, for the server as it is shipped (scripts/build-pgo).
#
# A commit's work is some 100,000 instructions spread over a few hundred functions, run cold after
# each wait on the network or the disk: the processor spends more time fetching code than running
# it. Laid out by a profile (hot functions together, cold paths apart) and inlined across files,
# the same work brought a commit's round trip from 1.46-1.50 times its floor to 1.29 (server bench,
# commit rows, alternated runs; either optimisation alone did much less).
#
# TLX_PROFIL: empty, no profile; "generer", the programs record which code runs into
# TLX_PROFIL_DOSSIER when they exit; "utiliser", the build reads that record. Both builds must be
# made in the same build folder from the same sources: a record names its object files by path.
# Code the training did not run is optimised as without a profile (-fprofile-partial-training).
option(TLX_LTO "Optimise at link time (GCC's linker plugin: the default linker, not lld)" OFF)
set(TLX_PROFIL "" CACHE STRING "Profile feedback: empty, generer (record) or utiliser (read)")
set_property(CACHE TLX_PROFIL PROPERTY STRINGS "" generer utiliser)
set(TLX_PROFIL_DOSSIER "${CMAKE_BINARY_DIR}/profil" CACHE PATH "Where the profile feedback is recorded and read")

if(TLX_LTO)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT lto_possible OUTPUT lto_erreur LANGUAGES CXX)
    if(NOT lto_possible)
        message(FATAL_ERROR "TLX_LTO: ${lto_erreur}")
    endif()
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
endif()

# A Release build optimises the server executable alone at link time (TLX_LTO does it for every
# program): the libraries' objects hold their machine code and the compiler's intermediate form
# side by side, so that the tests, the benches and the tools link the machine code as they did,
# and the server's link (app/CMakeLists.txt) optimises across its files. It merges the vtables
# that are alike across files (most construction vtables of the interfaces' virtual bases, made
# once for each table class, are the same bytes) and the code that is alike:
# against the same build without it, in turn (server bench): 3.6 MiB fewer vtables and type
# descriptors relocated at each start, 1.2 MiB less code, an empty server 53.8 -> 50.2 MiB once
# idle, 1.77 -> 1.73 times the file after loading a million rows, the start's CPU 0.088 -> 0.077 s.
option(TLX_LTO_SERVEUR "Optimise the server executable at link time in a Release build" ON)
set(TLX_LTO_SERVEUR_ACTIF OFF)
if(TLX_LTO_SERVEUR AND NOT TLX_LTO AND TLX_PROFIL STREQUAL "" AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT TLX_SANITIZE AND NOT TLX_FUZZ)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT lto_possible LANGUAGES CXX)
    execute_process(COMMAND ${CMAKE_LINKER} --print-output-format OUTPUT_VARIABLE format_objets
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE format_echec ERROR_QUIET)
    if(lto_possible AND format_echec EQUAL 0 AND format_objets)
        set(TLX_LTO_SERVEUR_ACTIF ON)
        add_compile_options(-flto=auto -ffat-lto-objects)
        # The other programs link the machine code: GNU ld's plugin would otherwise optimise
        # each of them at link time too (a -fno-lto anywhere on a link line rules it out).
        add_link_options($<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,tlxserveur>>:-fno-lto>)
        # The libraries' index lists the symbols of the machine code. Left to itself, ar lists
        # those of the intermediate form, some of which the machine code does not define: a
        # linker looking one of them up takes the object in a second time.
        foreach(langage C CXX)
            set(CMAKE_${langage}_ARCHIVE_CREATE "<CMAKE_AR> --target=${format_objets} qc <TARGET> <LINK_FLAGS> <OBJECTS>")
            set(CMAKE_${langage}_ARCHIVE_APPEND "<CMAKE_AR> --target=${format_objets} q <TARGET> <LINK_FLAGS> <OBJECTS>")
            set(CMAKE_${langage}_ARCHIVE_FINISH "<CMAKE_AR> --target=${format_objets} s <TARGET>")
        endforeach()
    endif()
endif()

if(TLX_PROFIL STREQUAL "generer")
    # Atomic counters: the server's threads run the same code at once.
    add_compile_options(-fprofile-generate=${TLX_PROFIL_DOSSIER} -fprofile-update=prefer-atomic)
    add_link_options(-fprofile-generate=${TLX_PROFIL_DOSSIER})
elseif(TLX_PROFIL STREQUAL "utiliser")
    # A unit the training never entered has no record: that is expected, not a fault.
    add_compile_options(-fprofile-use=${TLX_PROFIL_DOSSIER} -fprofile-partial-training -Wno-missing-profile)
elseif(NOT TLX_PROFIL STREQUAL "")
    message(FATAL_ERROR "TLX_PROFIL: empty, generer or utiliser, not ${TLX_PROFIL}")
endif()
