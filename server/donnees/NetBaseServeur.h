#pragma once
// The school base as the server reads and writes it, and the processing subscriber of a base.
//
// TNetBaseClientServeurBrv decides which file versions it accepts (this product from version
// 15 up to its own major version; the school-data family always; the marks product's multi-file
// layouts from version 11 and its single-file layout; anything else not) with the conversion
// message for older ones (a marks-product single-user backup before 2008 or aggregated file: the
// evaluation version to convert it with), records a conversion in the base's operation log after a
// read of an older file (its creation, after the opening that created its file), synchronises the
// user copies of the published base after a read, gives the administrator teacher the super
// user's password in each copy of the published base saved under another name (a backup, an
// archive), and reports read errors. TWinNetBaseClientServeur reports write errors and re-arms the working
// copy after each write (a failed write keeps the last copy).
//
// A read or write error is reported: shown while the diagnostic trace is on, and appended to the
// file named by the command line's "logerreurbase" parameter, when given; then it travels on
// unchanged.
//
// TAbonneurTraitement turns a base's own signals into two events of the base's client-server
// event manager, processing begins and ends: in the server role from the publisher's API
// blocking ("MONO" "ON"/"OFF"), in the client role from the requests of the client's endpoint;
// nothing while the base is in a transaction. While this server's connection holds exclusive
// mode, a base takes the server role.

#include "storedtables/catalogue/NetBaseBrv.h"

class TGestionnaireInvocateursMultiples;
class TPublisher;

class TNetBaseClientServeurBrv : public TNetBaseBrv {
    TLX_CLASS(TNetBaseClientServeurBrv, TNetBaseBrv)
public:
    using TNetBaseBrv::TNetBaseBrv;

    int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode, ComPtr<IResultat>& AResultat,
                               TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                               TClasseNetFormatter AClasse) override;
    bool ApresLectureVersion(const TypeVersion& AVersion, IProgression* AProgression) override;
    void TraiterEtape(int32_t AEtape, ComPtr<IResultat>& AResultat) override;
    void LireDonnees(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                     ComPtr<IResultat>& AResultat) override;
    // The inherited transaction (with the settings' rollback record), then the rollback record
    // of the base's lunch-break occupation cache.
    void CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) override;
    // The inherited ones, then the occupations' record (the resources recounted by the level).
    void DeclarerInfosNiveau(TTransactionBaseMemoire& ANiveau) override;

    // Shows the error's text while the diagnostic trace is on, and appends it to the
    // "logerreurbase" file; nothing for no error.
    static void SignalerErreur(IResultat* AErreur);

private:
    // The administrator teacher takes the super user's password when it differs; never raises.
    void AlignerMotDePasseProfesseurAdministrateur();
};

class TWinNetBaseClientServeur : public TNetBaseClientServeurBrv {
    TLX_CLASS(TWinNetBaseClientServeur, TNetBaseClientServeurBrv)
public:
    using TNetBaseClientServeurBrv::TNetBaseClientServeurBrv;

    void Ecrire(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat) override;
    // With the calculation trace of the current course on, the transaction's start, rollback
    // and commit are traced.
    void CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) override;
    // The working copy, when active, starts a new period; after a failed write the last copy
    // stays on disk (a copy task that cannot forget its last copy is then left as it is).
    void ActualiserTacheCopie(bool AEchec);
};

enum TypeRoleTraitement : uint8_t { cRoleServeur, cRoleClient, cRoleInactif };
TLX_ENUM(TypeRoleTraitement, cRoleServeur, cRoleClient, cRoleInactif)

// AEstEmetteur: the processing was started by this side.
struct TypeProcDebutTraitement {
    using Signature = void(bool AEstEmetteur);
};
struct TypeProcFinTraitement {
    using Signature = void(bool AEstEmetteur);
};

class TAbonneurTraitement : public TObject {
    TLX_CLASS(TAbonneurTraitement, TObject)
public:
    // Owned by the base of tables, which keeps it under its class. AClient: the client's event
    // manager, or nil; AApplication: the manager that raises the exclusive-mode changes, or nil.
    static TAbonneurTraitement* Creer(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AClient,
                                      TypeRoleTraitement ARole, TGestionnaireInvocateursMultiples* AApplication);
    ~TAbonneurTraitement() override;

    void DefinirRole(TypeRoleTraitement ARole);
    TypeRoleTraitement Role() const { return FRole; }
    int32_t Imbrication() const { return FImbrication; }
    // The events, on the base's client-server event manager.
    TGestionnaireInvocateursMultiples* Evenements() const;

    void SurDebutRequete(int32_t AEmetteur);
    void SurFinRequete(int32_t AEmetteur);
    void SurChangementModeExclusif(bool AValeur, uint8_t AGenre, int32_t ADetenteur, uint8_t AGenreBase,
                                   bool AMaintenirVerrou, int32_t AIdentConnexion);

private:
    TAbonneurTraitement(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AClient, TypeRoleTraitement ARole,
                        TGestionnaireInvocateursMultiples* AApplication);
    static void SurBlocageApi(void* AObjet, TPublisher*, std::span<const String> AEvenement, void*);
    void RetirerAbonnements();
    bool EnTransaction() const;

    TBaseXi* FBaseXi;
    int32_t FImbrication = 0;
    TGestionnaireInvocateursMultiples* FGestionnaireEvenementsClient;
    TGestionnaireInvocateursMultiples* FGestionnaireApplication;
    TypeRoleTraitement FRoleHabituel;
    TypeRoleTraitement FRole = cRoleInactif;
    // Without a client-server manager on the base, the events go to one of this object's own.
    std::unique_ptr<TGestionnaireInvocateursMultiples> FEvenementsPropres;
};

namespace netbase_serveur_messages {
inline constexpr const char16_t* SVersionIllisible =
    u"Les bases issues de la version %s ne sont pas lisibles par %s.\r\nPour pouvoir ouvrir cette base, vous devez "
    u"la convertir avec la version %s, téléchargeable sur %s.";
inline constexpr const char16_t* SAdresseAnciennesVersions = u"https://www.veltrane.fr/tlx/anciennes-versions";
inline constexpr const char16_t* SAdresseAnciennesVersionsVarenta =
    u"https://www.veltrane.fr/varenta/anciennes-versions";
// A single-user backup older than the marks product's 2008 layout, then how to convert it (the
// evaluation version of that year).
inline constexpr const char16_t* SBaseIllisibleMonoposte =
    u"Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à Varenta 2008 ne sont pas lisibles par "
    u"cette version.";
inline constexpr const char16_t* SConversionVersionEvaluation =
    u"Pour pouvoir ouvrir cette base, vous devez la convertir avec la version d'évaluation de Varenta %s, "
    u"téléchargeable sur le site de Veltrane (menu Téléchargements, Anciennes versions).";
inline constexpr const char16_t* SErreurSynchroCopies = u"Problème synchro CopieUtilisateur/GroupeUtilisateur";
inline constexpr const char16_t* SParametreLogErreurBase = u"logerreurbase";
inline constexpr const char16_t* STitreErreurBase = u"Erreur Base de données";
} // namespace netbase_serveur_messages
