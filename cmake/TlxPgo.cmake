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
