#pragma once
// The stored base of the user base: the file "Tlx2012.profils" that holds the users, groups,
// server profiles, assignments and online accounts of the server.
//
//   offset  size  field (the base-file format, storage/NetDatabaseFormatter.h)
//   0       2     Signature 341
//   2       2     VersionFichier 1, SousVersionFichier 1
//   4       272   version: the application name ("TLX") and 3, 0, 3, release (1)
//   276     44    base header: 6 DATA sections, the base identifier
//   320           "PARAM" with no parameter block
//                 DATA "RazeVer", "ProfilServeur", "Utilisateur", "GroupeUtilisateurs",
//                      "AffectationUtilisateur" (NetTablesUtilisateurs.h), "NOTIFICATIONS"
//                 no journal: the file is rewritten whole after each change
//
// A file of another first Word is the older layout (FormatteursBaseUtilisateurs.h), read and
// converted when next saved. A file is refused when its product name is neither the base's
// own (compared ignoring case) nor one of the names it accepts (compared exactly), or when its
// first three version numbers are above those the base writes.

#include "storage/NetBaseTrans.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/InterventionsBaseUtilisateurs.h"

#include <functional>
#include <vector>

class TNetAffectationUtilisateur;
class TNetDonneeNotification;
class TNetGroupeUtilisateurs;
class TNetProfilServeur;
class TNetXiBaseUtilisateurs;

class TNetBaseUtilisateurs : public TNetBaseTrans {
    TLX_CLASS(TNetBaseUtilisateurs, TNetBaseTrans)
public:
    using TNetBaseTrans::TNetBaseTrans;

    // VersionAEcrire: 3, 0, 3, ARelease of AApplication; the names are accepted too.
    void DefinirVersion(const String& AApplication, uint8_t ARelease, const std::vector<String>& ANomsAcceptes);
    // Its own name ignoring case, or one of the accepted names exactly.
    bool EstNomApplicationAccepte(const String& ANom) const;
    // The state of the server profiles in a stream (NetTablesUtilisateurs.h).
    void EcrireEtatProfils(IFormatter* AFormateur);
    void LireEtatProfils(IFormatter* AFormateur);

    // The user base in memory (a base of another class is refused: EInvalidCast).
    void SetBaseXi(TBaseXi* ABaseXi) override;
    // The five tables, "NOTIFICATIONS", the interventions given to the tables, the managers of
    // initial articles declared on the user base.
    void InstancierNetDonnees() override;
    // Then the interventions' correction of the base read.
    void ApresLecture(IProgression* AProgression, ComPtr<IResultat>& AResultat) override;
    // The base's refusal of a later file stays; every other file is accepted.
    int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode, ComPtr<IResultat>& AResultat,
                               TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                               TClasseNetFormatter AClasse) override;
    // The other's version to write is taken too.
    void CopierDepuis(TNetBase* ABase) override;
    void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = FVersionAEcrire; }

    const TypeVersion& VersionAEcrire() const { return FVersionAEcrire; }
    // The whole saves its tables made after a change, counted: a caller whose call failed
    // after one of them knows the file holds part of what its rollback took back.
    void CompterSauvegarde() { ++FSauvegardes; }
    uint64_t NombreSauvegardes() const { return FSauvegardes; }
    // A call of the user base's services as one transaction of it: a change that cannot reach
    // the file (a full disk, a folder gone read-only) raises and is rolled back whole, so that
    // the file and the memory stay the same base; when a save of the call had already written
    // part of it, the base as rolled back is saved again. A base that does not serve its own
    // list would only simulate transactions: the call is made as it is.
    void AppelerEnTransaction(const std::function<void()>& AAppel);
    TBaseXiUtilisateurs* BaseUtilisateurs() const { return FBaseUtilisateurs; }
    IInterventionsBaseUtilisateurs* Interventions() const { return FInterventions.get(); }
    void SetInterventions(IInterventionsBaseUtilisateurs* AInterventions) { FInterventions = AInterventions; }
    bool ModeClient() const { return FModeClient; }
    void SetModeClient(bool AValeur) { FModeClient = AValeur; }
    // The managers of the initial articles of the profiles, users, groups and assignments; each
    // may be nil.
    void SetGestionnairesArticlesInitiaux(IGestionnaireArticlesInitiaux* AProfils, IGestionnaireArticlesInitiaux* AUtilisateurs,
                                          IGestionnaireArticlesInitiaux* AGroupes,
                                          IGestionnaireArticlesInitiaux* AAffectations);

    // The stored tables once registered (nil before).
    TNetXiBaseUtilisateurs* NetRazeVer() const { return FNetRazeVer; }
    TNetProfilServeur* NetProfils() const { return FNetProfils; }
    TNetXiBaseUtilisateurs* NetUtilisateurs() const { return FNetUtilisateurs; }
    TNetXiBaseUtilisateurs* NetGroupes() const { return FNetGroupes; }
    TNetAffectationUtilisateur* NetAffectations() const { return FNetAffectations; }

private:
    TypeVersion FVersionAEcrire;
    std::vector<String> FNomsApplicationAcceptes;
    ComPtr<IInterventionsBaseUtilisateurs> FInterventions;
    ComPtr<IGestionnaireArticlesInitiaux> FGestionnaires[4];
    bool FModeClient = false;
    uint64_t FSauvegardes = 0;
    TBaseXiUtilisateurs* FBaseUtilisateurs = nullptr;
    TNetXiBaseUtilisateurs* FNetRazeVer = nullptr;
    TNetProfilServeur* FNetProfils = nullptr;
    TNetXiBaseUtilisateurs* FNetUtilisateurs = nullptr;
    TNetXiBaseUtilisateurs* FNetGroupes = nullptr;
    TNetAffectationUtilisateur* FNetAffectations = nullptr;
    TNetDonneeNotification* FNetNotifications = nullptr;
};
