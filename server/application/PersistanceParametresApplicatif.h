#pragma once
// The application settings file: one XML document (UTF-8) whose root "ROOT" carries the
// application version ("VERSION", every number joined by ".") and holds one element per
// section of settings, each with an optional "VERSION" (1 when absent):
//
//     <?xml version="1.0" encoding="UTF-8"?>
//     <ROOT VERSION="22.0.1.11">
//       <ParametresConnexionServeur>...</ParametresConnexionServeur>
//       <PROFILSMESSAGERIE VERSION="2">...</PROFILSMESSAGERIE>
//     </ROOT>
//
// The file is named like the executable with the extension ".xcfg" and kept in the
// configuration folder (a service's folder may not be written beside its executable); it is
// 0600 in a folder of 0700, replaced atomically at each save and read without following a
// link. A file that cannot be read as such a document is set aside as "<name>.corrompu" and
// the settings start empty, taking over the sections of an older version's copy (see
// RecuperateurConfiguration.h); the journal and the start's line say so.

#include "foundation/objects/ObjetInterfacable.h"
#include "host/ModeCommit.h"

struct IRecuperateurConfiguration;

// Reads a settings document. Raises Exception "Erreur Lecture Fichier XML" when the file
// cannot be read as XML, "root invalide" when its root is not named "ROOT".
TDocumentXML ChargerDocumentParametres(const String& ANomFichier);
// Writes the document in place of the file, as described above, creating its folder.
// Raises EFCreateError when it cannot be written.
void EcrireDocumentParametres(const TDocumentXML& ADocument, const String& ANomFichier);

class TPersistanceParametresApplicatif : public TObjetInterfacable,
                                         public virtual IPersistanceParametresApplicatif {
    TLX_CLASS(TPersistanceParametresApplicatif, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceParametresApplicatif)
public:
    // ANomFichier empty: the executable's name with ".xcfg" in the application information's
    // configuration folder (the executable's folder without application information).
    // ARecuperateur may be null: no copies are then written or taken over. Loads the file.
    TPersistanceParametresApplicatif(const String& ANomFichier, IRecuperateurConfiguration* ARecuperateur);
    ~TPersistanceParametresApplicatif() override;

    // Sets the root's "VERSION", writes the file, then the version's copy (whose failure is
    // ignored). False when the file could not be written; the first failure after a save that
    // succeeded is journalled ("Application"), since most callers have nobody to tell.
    bool Enregistrer() override;
    // Never raises: an unreadable file is set aside and the settings start empty.
    void Charger() override;
    void GetRacine(TNoeudXML& ANoeud) override;
    bool ChercherNoeud(const String& ASection, TNoeudXML& ANoeud, int32_t& AVersion,
                       bool& ARecupere) override;
    void DonnerNoeud(const String& ASection, int32_t AVersion, TNoeudXML& ANoeud, bool ARecreer) override;

    const String& NomFichier() const { return FNomFichier; }

private:
    // A new document holding the declaration and "ROOT"; with ARecuperer, the older
    // version's document is taken over.
    void Initialiser(bool ARecuperer);

    ComPtr<IRecuperateurConfiguration> FRecuperateur;
    TDocumentXML FDocument;
    TDocumentXML FDocumentRecupere;
    String FNomFichier;
    bool FEchecJournalise = false;
};
