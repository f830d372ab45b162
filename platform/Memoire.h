#pragma once
// The process's memory and open files, as the system counts them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace platform {

// Gives the allocator's free memory back to the system (after a large buffer was freed, so
// that the process's resident size falls again); ends what PreparerCroissanceTas set.
void RendreMemoireLibre();
// Before the heap grows by about AOctets at once (a base read): the heap is extended now by that
// much, asked to be on huge pages, and kept from being trimmed until RendreMemoireLibre; a thread
// of its own faults its pages in ahead while a processor of the machine is idle, and stops when
// none is (on a busy machine it would take one from the read, or from the threads receiving).
// Page by page, a base of a million rows faults in some 200 MB of heap, about a third of its
// read. The heap's free memory counts towards AOctets: nothing when what is left to grow is below
// 32 MiB, nor when the operator set the C library's own huge-page setting (GLIBC_TUNABLES), which
// then decides.
void PreparerCroissanceTas(size_t AOctets);
// Zeroed pages of their own for at least ATaille bytes, outside the allocator's heap: given back
// (RendrePages, from any thread), they go straight back to the system, with no trim of the heap
// to wait for. Null when the system has none.
void* PrendrePages(size_t ATaille);
void RendrePages(void* AAdresse, size_t ATaille);
// The process's resident memory in bytes, from /proc; 0 when the system cannot tell.
uint64_t MemoireResidente();
// The kibibytes a field of /proc/self/smaps ("Rss:", "Anonymous:"...) counts over the process's
// mappings that meet [ADebut, AFin); -1 when the file cannot be read.
int64_t KibMappages(uintptr_t ADebut, uintptr_t AFin, const char* AChamp);
// The program's own code (its executable's largest executable segment), whole pages: what
// RelacherCodeProgramme lets go of; a page the segment shares with the data before or after it
// lies outside.
std::pair<uintptr_t, uintptr_t> PlageCodeProgramme();
// Lets go of the pages of the program's own code (its executable's, not the libraries'): they
// stay in the system's file cache and each comes back, a minor fault, when it runs again, so that
// a server idle after its start keeps resident only the code it runs from then on, not all that
// ran once while it started. Nothing when a page of that code is the process's own copy (a
// debugger's breakpoint): it would be lost. The bytes let go; 0 when nothing was.
size_t RelacherCodeProgramme();
// Raises the process's limit of open files towards ASouhaite (never above what the system
// allows it, never lowered); the limit in force afterwards.
uint64_t AjusterLimiteFichiersOuverts(uint64_t ASouhaite);

// A read-only view of the whole content of an open file: the pages of the system's file cache
// mapped into the process, instead of a copy in fresh memory. The file must not be cut
// shorter while the view lasts (its pages beyond the new end would no longer be readable).
class TVueFichier {
public:
    TVueFichier() = default;
    ~TVueFichier() { Fermer(); }
    TVueFichier(const TVueFichier&) = delete;
    TVueFichier& operator=(const TVueFichier&) = delete;

    // Maps the file's bytes from its start to its present end; false (nothing mapped) when the
    // file is empty or the system cannot map it. Every page is mapped at once, or, with
    // AFenetre, the first AFenetre bytes' pages, the next ones as Avancer tells.
    bool Ouvrir(int AHandle, size_t AFenetre = 0);
    // Every page at once as Ouvrir does, but those of the runs AExclus (offsets from, to), which
    // come from the file as they are read, if ever.
    bool OuvrirSauf(int AHandle, std::span<const std::pair<size_t, size_t>> AExclus);
    void Fermer();
    // A read that goes through the view in order is at APosition: the pages before it are let
    // go (read again, they come back from the file) and, with a window, the next ones mapped, so
    // that the view holds about a window of the file rather than the whole of it.
    void Avancer(size_t APosition);
    const void* Adresse() const { return FAdresse; }
    size_t Taille() const { return FTaille; }

private:
    void* FAdresse = nullptr;
    size_t FTaille = 0;
    size_t FRelache = 0; // the pages let go, from the start
    size_t FFenetre = 0;
    size_t FMappe = 0; // the pages mapped ahead, from the start
};

} // namespace platform
