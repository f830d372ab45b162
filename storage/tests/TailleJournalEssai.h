#pragma once
// A base file as its journal stands, without the space an open base holds ahead of the
// journal's end: what a test compares to see whether a commit was journaled, or that a run
// left the file as it was. Read through a descriptor of its own (the base's locks are on its
// own descriptor).

#include "foundation/rtl/Streams.h"
#include "storage/EspaceJournal.h"

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

// The size of the file open as AFichier without the space that ends it.
inline uintmax_t TailleJournal(int AFichier) {
    THandleStream flux(AFichier);
    return uintmax_t(espace_journal::DebutEspaceFinal(&flux, 0));
}

// The size; throws for a missing file, as std::filesystem::file_size does.
inline uintmax_t TailleJournal(const std::filesystem::path& AChemin) {
    const int fd = ::open(AChemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::filesystem::file_size(AChemin);
    const uintmax_t taille = TailleJournal(fd);
    ::close(fd);
    return taille;
}

// The bytes, read in one piece; none for a missing file.
inline std::string OctetsJournal(const std::filesystem::path& AChemin) {
    const int fd = ::open(AChemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string octets(size_t(TailleJournal(fd)), '\0');
    size_t lus = 0;
    while (lus < octets.size()) {
        const ssize_t r = ::pread(fd, octets.data() + lus, octets.size() - lus, off_t(lus));
        if (r <= 0) break;
        lus += size_t(r);
    }
    ::close(fd);
    octets.resize(lus);
    return octets;
}
