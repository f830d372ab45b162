#pragma once
// What a user may do in this product beyond his group's authorisation level: numbered
// functional rights (1 to 255, 0 is never used), elementary ones (one right, one permission)
// and transversal ones (options across data kinds), with week limits around the current week.
// A group carries them as the 80-byte memory form (DroitsTlx); the logged-user information and
// the rights object hold the record.
//
// Memory form, little-endian:
//
//   offset  size  field
//   0       32    FDFElementaires   256-bit set: bit n of byte k is right 8k+n
//   32      32    FDFTransversaux
//   64      4     FNbSemainesAvant        weeks before the current one that may be consulted
//   68      4     FNbSemainesApres        weeks after
//   72      4     FNbSemainesAvantModif   the same limits for modification
//   76      4     FNbSemainesApresModif
//
// The older 72-byte form stops after FNbSemainesApres; reading it gives the modification
// limits the consultation ones.
//
// An authorisation level imposes masks: Filtrer keeps the level's rights below 152
// (elementary) and 188 (transversal) and always holds every right from there on.

#include "data/settings/ParametresBrv_Monoposte.h"
#include "foundation/rtl/Set.h"
#include "users/TypesUtilisateurs.h"

#include <string_view>

using TypeDroitGroupeUtilisateurs = uint8_t;
using TypeDroitsGroupeUtilisateurs = TSet<uint8_t, 0, 255>;
static_assert(sizeof(TypeDroitsGroupeUtilisateurs) == 32);

// The set of the rights a text of ranges lists: "1..106, 110..142, 152..255" (numbers and
// ranges separated by commas; spaces ignored).
constexpr TypeDroitsGroupeUtilisateurs EnsembleDroits(std::string_view ATexte) {
    TypeDroitsGroupeUtilisateurs s;
    size_t i = 0;
    auto nombre = [&] {
        while (i < ATexte.size() && ATexte[i] == ' ') ++i;
        int n = 0;
        while (i < ATexte.size() && ATexte[i] >= '0' && ATexte[i] <= '9') n = n * 10 + (ATexte[i++] - '0');
        while (i < ATexte.size() && ATexte[i] == ' ') ++i;
        return n;
    };
    while (i < ATexte.size()) {
        const int debut = nombre();
        int fin = debut;
        if (i + 1 < ATexte.size() && ATexte[i] == '.' && ATexte[i + 1] == '.') {
            i += 2;
            fin = nombre();
        }
        for (int d = debut; d <= fin; ++d) s.Include(uint8_t(d));
        if (i < ATexte.size() && ATexte[i] == ',') ++i;
    }
    return s;
}

struct TypeDroitsFonctionnelsTlx {
    TypeDroitsGroupeUtilisateurs FDFElementaires;
    TypeDroitsGroupeUtilisateurs FDFTransversaux;
    uint32_t FNbSemainesAvant = 0;
    uint32_t FNbSemainesApres = 0;
    uint32_t FNbSemainesAvantModif = 0;
    uint32_t FNbSemainesApresModif = 0;

    static constexpr size_t TailleFormatMemoire = 80;
    static constexpr size_t TailleFormatMemoireAncien = 72;

    // Both sets empty, the four limits 0.
    void Clear();
    // The level's defaults; the modification limits equal the consultation ones.
    void RemplirParDefaut(TypeGenreAutorisation AAutorisation);
    // The teachers' defaults.
    void RemplirParDefautProf();
    // The teachers' defaults too (the argument is not used).
    void RemplirParDefaut(int32_t AInutilise);
    // Keeps the level's rights and holds E 152..255 and T 188..255; the limits stay.
    void Filtrer(TypeGenreAutorisation AAutorisation);
    // Filters this record itself by the level, then gives its 80-byte form.
    void VersFormatMemoire(TypeGenreAutorisation AAutorisation, TBytes& AOctets);
    // Reads the 80- or 72-byte form, then filters by the level. Any other length is refused:
    // the record is read as holding no right (then filtered) and the answer is false.
    bool DepuisFormatMemoire(TypeGenreAutorisation AAutorisation, const TBytes& AOctets);
    bool EstEgalA(const TypeDroitsFonctionnelsTlx& AAutre) const;

    // The super user's additions.
    void AdapteSPR();
    // Shared preferences: no T146.
    void AdapteAPrefsConfondus();
    // Exclusive mode held by another: no T52..61, T147..149.
    void AdapteAEnModeExclusif();
    // A consultation connection narrowed to the base's consultation features; the
    // modification limits never change.
    void AdapteAFonctionnalitesConsult(const TypeFonctionnalitesConsultTlx& AFonctionnalites);
};
TLX_RECORD(TypeDroitsFonctionnelsTlx, FDFElementaires, FDFTransversaux, FNbSemainesAvant, FNbSemainesApres,
           FNbSemainesAvantModif, FNbSemainesApresModif)
