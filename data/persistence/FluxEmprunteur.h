#pragma once
// A stream that takes a run of a file by reference: it keeps its own descriptor of the file
// and reads the run from it when asked, instead of having the bytes copied in at once (a base
// of a hundred MB sent to a client is not copied before its first piece leaves).
//
// The lender promises that the run never changes while the stream holds it: a file that is
// only appended to past the run, or replaced by renaming a new file over its name, keeps it.

#include <cstdint>

struct IFluxEmprunteur {
    // The ATaille bytes of the file AFichier from APosition, appended at the stream's end (its
    // position must be there; it moves past them). False, nothing changed, when the stream
    // cannot take them: the caller copies the bytes. AFichier stays the caller's.
    virtual bool EmprunterFichier(int AFichier, int64_t APosition, int64_t ATaille) = 0;

protected:
    ~IFluxEmprunteur() = default;
};
