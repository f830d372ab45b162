#pragma once
// The source of a merge or a conversion: a base file opened read-only as a second open base,
// at the first number of the list of open bases (0 to 3) that is neither the open base's nor in
// use. It is never saved: whatever happens, the guard closes it and takes it off the list, and
// the current base number comes back to what it was.
//
//     TBaseSourceFusion source(D);          // N chosen, nothing opened yet
//     if (source.Ouvrir(fichier, etats))    // N made current while the file is read
//         ... merge from source.NetBase() into D ...
//     // ~TBaseSourceFusion: states taken off, closed without saving, removed from the list

#include "foundation/rtl/String.h"

#include <cstdint>
#include <initializer_list>

class TNetBase;

class TBaseSourceFusion {
public:
    // The numbers an open base may take.
    static constexpr int32_t cNombreBasesOuvertes = 4;
    // Base states a run gives its source (tables of a base being merged from, read only).
    static constexpr int32_t cEtatSourceFusion = 4;
    static constexpr int32_t cEtatLectureSeule = 5;

    // ANumeroDestination: the open base, never taken.
    explicit TBaseSourceFusion(int32_t ANumeroDestination);
    ~TBaseSourceFusion();
    TBaseSourceFusion(const TBaseSourceFusion&) = delete;
    TBaseSourceFusion& operator=(const TBaseSourceFusion&) = delete;

    // The first free number other than the destination's; -1 when the list is full or missing.
    static int32_t PremierNumeroLibreSource(int32_t ANumeroDestination);

    // Reads the file into the free number, read-only, with the given states; True when the
    // base is loaded. A missing file gives "La base <file> n'existe pas", a file that cannot be
    // read its reason, both through MessageSimple with the open base current (the clients'
    // orders served while the message waits act on it); nothing stays open then.
    bool Ouvrir(const String& AFichier, std::initializer_list<int32_t> AEtats);

    int32_t Numero() const { return FNumero; }
    TNetBase* NetBase() const { return FNetBase; }

private:
    void Fermer();

    int32_t FNumeroDestination;
    int32_t FNumero;
    TNetBase* FNetBase = nullptr;
    bool FCree = false;
};

// "La base <file> n'existe pas".
String MessageBaseInexistante(const String& AFichier);
