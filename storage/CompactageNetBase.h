#pragma once
// The compaction of a base file whose journal only an older version of its product can
// replay: a converter library of that version applies the journal and gives back a file
// without one, which replaces the base file once a backup of it is kept.
//
// Converter libraries are shared objects "ConvBase*.so" in the program's folder, tried in name
// order, then the file that the command line's "DllConvBase" names, which must lie in that
// folder too. A library is loaded by its absolute path, never through the library search, and
// refused (the refusal journalled) when it or the folder may be written by anyone but its
// owner. Each exports, with the C calling convention:
//
//   uint32_t VersionEstGeree(uint32_t produit, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4)
//       true in the low byte when it compacts a base of that product and version (each number
//       zero-extended, missing numbers 0);
//   int32_t Convertir(const void* contenu, uint32_t tailleBasse, uint32_t tailleHaute,
//                     void** sortie, uint32_t* tailleSortie)
//       the whole file (its 64-bit size in two halves, low half first); non-zero on success,
//       *sortie then the compacted file, of *tailleSortie bytes, in the library's memory;
//   void LibererMemoire(void* sortie)
//       frees what Convertir gave; always called once after it, whatever its result.
//
// Converting, with the first library that accepts the base:
//
//   file read whole (opened for reading and writing, shared with no one)
//   Convertir
//   backup "<name>_CMD[n].bak" beside it (the first name free, n from 1 on): created new,
//     0600, written whole and synced with its folder       -- a failure leaves the file as it was
//   the compacted content replaces the file atomically (temporary file, sync, rename)
//                                                            -- a failure that leaves the file
//                                                               as it was removes the backup
//
// so that a conversion killed at any moment leaves the former file or the compacted one.

#include "data/persistence/PersonnalisationNetBase.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace compactage_messages {
inline constexpr const char16_t* SCompactageEnCours = u"Compactage en cours ...";
inline constexpr const char16_t* STitreOuvertureImpossible = u"Ouverture impossible";
inline constexpr const char16_t* SBaseNonCompactee = u"La base n'est pas correctement compactée.";
inline constexpr const char16_t* SEnregistrerAvecDerniereVersion =
    u"Veuillez l'enregistrer à nouveau avec la dernière version de %s pour pouvoir l'ouvrir dans %s.";
inline constexpr const char16_t* SConvertisseurRefuse =
    u"Bibliothèque de conversion refusée : %s (modifiable par d'autres que son propriétaire, ou hors du "
    u"dossier du "
    u"programme)";
} // namespace compactage_messages

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase {
    TLX_CLASS(TCompactageNetBase, TObjetInterfacable)
    TLX_INTERFACES(ICompactageNetBase)
public:
    // ADossier: the folder of the converter libraries; empty, the program's folder.
    explicit TCompactageNetBase(const String& ADossier = {});

    // True when the file was converted in place. No library accepting the base:
    // EExceptionAbandonLecture (CausePreRenseignee) saying so; a conversion that fails:
    // EExceptionAbandonLecture (ErreurInconnue).
    bool Compacter(const String& ANomFichier, TypeProduitVeltrane AProduit, IProgression* AProgression,
                   const TypeVersion& AVersion) override;

    // The candidates, in the order they are tried (full names, not checked yet).
    std::vector<String> Candidats() const;
    // "<folder>/<name without extension>_CMD<n>.bak": the first that does not exist, with no
    // number, then 1, 2...
    static String NomSauvegarde(const String& ANomFichier);

private:
    String Dossier() const;

    String FDossier;
};
