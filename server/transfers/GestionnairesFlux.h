#pragma once
// The stream managers of the server, registered with the transfer manager in this order
// (EnregistrerGestionnairesFluxServeur):
//  - the production of the base in service: the minimal stream against the client's digests
//    when the base's skeleton holder can make one, else the whole base;
//  - the exploitation of a whole base sent by a client, which replaces the base in service
//    (with the external files that may follow it); a base that cannot be read disconnects
//    the client and the base is read again from its file;
//  - one user's parameter file, either way;
//  - an archived or backed-up base (the first ".tlx" entry of a zip archive, else the file).
//
// Who may do what is asked of the server core through IDroitsFluxServeur (in the service
// locator): a base or archive goes only to a logged-in connection with a granted status; only
// a connection with modification rights holding exclusive mode, or of an administration group,
// replaces the base; a user's parameter file is reached only by that user (or an
// administrator). Without the core's answer, nothing is served. An archive path must resolve
// inside a backup or archive folder of the base's settings and name an archive or a base.

#include "server/transfers/InfosFluxServeur.h"

#include <functional>

class TNetBase;
class TXiFichierExterne;
struct IGestionnaireTransfertFluxServeur;

// What the stream managers ask of the server core about a connection.
struct IDroitsFluxServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6A0F2C57-1B8E-4D93-A6C4-9E35D2B70F18}");
    // Logged in with a granted status.
    virtual bool PeutRecevoirBase(int32_t AIdentConnexion) = 0;
    // Modification rights and exclusive mode held, or an administration group.
    virtual bool PeutRemplacerBase(int32_t AIdentConnexion) = 0;
    // The user, or the teacher, named is the connection's own (or it administers).
    virtual bool PeutAccederParametresUtilisateur(int32_t AIdentConnexion, bool AEstProfesseur,
                                                  uint32_t ANumeroUtilisateur, uint32_t ANumeroProfesseur) = 0;
    // Exclusive mode: the lock is kept on the others after a replaced base; a connection's lock
    // is lifted once its parameter file has been sent.
    virtual void MaintenirVerrouModeExclusif() = 0;
    virtual void LibererVerrouConnexion(int32_t AIdentConnexion) = 0;
};

// The answers from the connection records of the network server (IServeur); exclusive mode
// and administration groups come from the hooks the core sets (false without them).
class TDroitsFluxServeur : public TObjetInterfacable, public virtual IDroitsFluxServeur {
    TLX_CLASS(TDroitsFluxServeur, TObjetInterfacable)
    TLX_INTERFACES(IDroitsFluxServeur)
public:
    TDroitsFluxServeur() : TObjetInterfacable(true) {}

    bool PeutRecevoirBase(int32_t AIdentConnexion) override;
    bool PeutRemplacerBase(int32_t AIdentConnexion) override;
    bool PeutAccederParametresUtilisateur(int32_t AIdentConnexion, bool AEstProfesseur, uint32_t ANumeroUtilisateur,
                                          uint32_t ANumeroProfesseur) override;
    void MaintenirVerrouModeExclusif() override;
    void LibererVerrouConnexion(int32_t AIdentConnexion) override;

    std::function<bool(int32_t)> EstDetenteurModeExclusif;
    std::function<bool(int32_t)> EstAdministrateur;
    std::function<void()> SurMaintenirVerrou;
    std::function<void(int32_t)> SurLibererVerrou;
};

// The skeleton holder of a base: a companion of its base of tables (the wiring attaches it).
class TCompagnonGestionSquelette : public TObject {
    TLX_CLASS(TCompagnonGestionSquelette, TObject)
public:
    explicit TCompagnonGestionSquelette(IGestionSqueletteNetBase* AGestion) : Gestion(AGestion) {}
    ComPtr<IGestionSqueletteNetBase> Gestion;
};
IGestionSqueletteNetBase* GestionSqueletteDe(TNetBase* ANetBase);
void AttacherGestionSquelette(TNetBase* ANetBase, IGestionSqueletteNetBase* AGestion);

// A stream manager whose access is asked of IDroitsFluxServeur.
class TGestionFluxControle : public TGestionFlux, public virtual IControleAccesFlux {
    TLX_CLASS(TGestionFluxControle, TGestionFlux)
    TLX_INTERFACES(IControleAccesFlux)
public:
    void VerifierAcces(int32_t AIdentClient, TInfosFlux* AInfos, TypeTraitementFlux ASens) override;

protected:
    virtual bool Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux* AInfos,
                          TypeTraitementFlux ASens) = 0;
};

class TGestionProductionFluxNetBase : public TGestionFluxControle, public virtual IStatistiquesFlux {
    TLX_CLASS(TGestionProductionFluxNetBase, TGestionFluxControle)
    TLX_INTERFACES(IStatistiquesFlux)
public:
    bool EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) override;
    void ProduireFlux(TInfosFlux* AInfos, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduit) override;
    void FinProduction(int32_t AIdentClient, TInfosFlux* AInfos) override;
    void EcrireStatistiques(const TNoeudXML& ANoeud) override;

    int32_t NbTransferts = 0;
    int32_t NbDemandesMinimales = 0;
    int32_t NbMinimaux = 0;
    int32_t NbEchecsMinimaux = 0;
    int32_t NbMinimauxPeuEfficaces = 0;
    int64_t TailleMaxComplets = 0;
    int64_t TailleTotaleComplets = 0;
    int64_t TailleMaxMinimaux = 0;
    int64_t TailleTotaleMinimaux = 0;

protected:
    bool Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux*, TypeTraitementFlux) override;
};

class TGestionExploitationFluxNetBase : public TGestionFluxControle {
    TLX_CLASS(TGestionExploitationFluxNetBase, TGestionFluxControle)
public:
    bool EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) override;
    void ExploiterFlux(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux) override;
    void FinExploitation(int32_t AIdentClient, TInfosFlux* AInfos) override;

protected:
    bool Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux*, TypeTraitementFlux) override;
};

// Keeps the base's own backup and archive settings across the replacement, writes the base to
// its file and rebuilds its skeleton.
// A raw base is written to the base's new file as its pieces arrive (SuivreReception), so that
// when the read leaves the base as sent, the save has only that file's sync and rename to wait for.
class TGestionExploitationFluxNetBaseBrv : public TGestionExploitationFluxNetBase, public virtual ISuiviReceptionFlux {
    TLX_CLASS(TGestionExploitationFluxNetBaseBrv, TGestionExploitationFluxNetBase)
    TLX_INTERFACES(ISuiviReceptionFlux)
public:
    void ExploiterFlux(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux) override;
    std::unique_ptr<TSuiviReception> SuivreReception(int32_t AIdentClient, TInfosFlux* AInfos, int64_t ATaille) override;
    void ExploiterFluxSuivi(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux, TSuiviReception* ASuivi) override;
};

// A user's parameter file is small: it may neither announce nor inflate to more than TailleMax.
class TGestionFluxParametresUtilisateur : public TGestionFluxControle, public virtual ILimitesFlux {
    TLX_CLASS(TGestionFluxParametresUtilisateur, TGestionFluxControle)
    TLX_INTERFACES(ILimitesFlux)
public:
    bool EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) override;
    void ProduireFlux(TInfosFlux* AInfos, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduit) override;
    void FinProduction(int32_t AIdentClient, TInfosFlux* AInfos) override;
    void ExploiterFlux(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux) override;

    void LimitesReception(TInfosFlux*, int64_t& ATailleMax, int64_t& ATailleMaxDecompressee) override {
        ATailleMax = ATailleMaxDecompressee = TailleMax;
    }

    // The user's parameter file; empty when its base has no file here.
    static String NomFichier(const TInfosFluxParametresUtilisateur& AInfos);

    int64_t TailleMax = TypeLimitesTransfertFlux().TailleMaxParametresUtilisateur;

protected:
    bool Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux*, TypeTraitementFlux) override;
};

class TGestionFluxBaseArchivee : public TGestionFluxControle {
    TLX_CLASS(TGestionFluxBaseArchivee, TGestionFluxControle)
public:
    bool EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) override;
    void ProduireFlux(TInfosFlux* AInfos, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduit) override;
    void FinProduction(int32_t AIdentClient, TInfosFlux* AInfos) override;

    // The folders an archive may be taken from: the backup and archive folders of the base in
    // service's settings that the server allows (data/settings/DossiersTaches.h) and the
    // program's default ones.
    static std::vector<String> RepertoiresAutorises();
    // The path resolves (links followed) inside one of the folders, ends with ".zip", ".arch",
    // ".tlx" or ".tmp", in any case, and names a copy the server wrote there itself
    // (EstCopieServeur, server/taches/CopieBase.h).
    static bool CheminArchiveAutorise(const String& AChemin, const std::vector<String>& ARepertoires);

protected:
    bool Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux*, TypeTraitementFlux) override;
};

// The external files that follow a base sent by a client.
enum TypeActionFichierExterneClient : uint8_t { AFXC_Creer, AFXC_Modifier, AFXC_Supprimer };
TLX_ENUM(TypeActionFichierExterneClient, AFXC_Creer, AFXC_Modifier, AFXC_Supprimer)
using TypeActionsFichierExterneClient = TSet<TypeActionFichierExterneClient>;
struct TypeValeurMemoActionFichierExterneClient {
    uint32_t Genre = 0;
    String CheminRelatif;
    TypeActionsFichierExterneClient Actions;
};

class TGestionTransactionnelFichierExterne {
public:
    TGestionTransactionnelFichierExterne(TBaseXi* ABaseXi, TXiFichierExterne* ATable)
        : FBaseXi(ABaseXi), FTableFichierExterne(ATable) {}
    virtual ~TGestionTransactionnelFichierExterne() = default;

    // Under the kind's root folder (a path that would leave it is refused: false); raises the
    // external-file result 7 when its folder cannot be made, EFCreateError when the file cannot
    // be written (a file of that name is then left as it was).
    bool CreerFichierPhysique(const String& ACheminRelatif, uint32_t AGenre, const TBytes& AContenu);
    // The number of files handled.
    virtual int32_t Commit(TStream* AFlux) = 0;
    virtual void Rollback() {}

protected:
    TBaseXi* FBaseXi;
    TXiFichierExterne* FTableFichierExterne;
};

// Block (binary formatter with sizes, UTF-8): i32 d, d × (i32 kind, string path): deleted;
// i32 c, c × (i32 kind, string path, i32 n, n bytes): created. A failure (a block that does not
// read, a file that cannot be written) ends the commit and is raised; a file it could not write
// keeps its former content.
class TGestionTransactionnelFichierExterneServeur : public TGestionTransactionnelFichierExterne {
public:
    using TGestionTransactionnelFichierExterne::TGestionTransactionnelFichierExterne;
    int32_t Commit(TStream* AFlux) override;
};

// The four managers, in their order, under the bounds of the transfer manager.
void EnregistrerGestionnairesFluxServeur(IGestionnaireTransfertFluxServeur* AGestionnaire);

namespace gestionnaires_flux_messages {
inline constexpr const char16_t* SErreurFluxMinimal = u"Erreur de fabrication du flux minimal";
inline constexpr const char16_t* SErreurFichiersExternes = u"ERR: Problème à la réception des fichiers externes du client ";
inline constexpr const char16_t* SErreurBaseRecue = u"ERR: Base reçue du client en erreur => déconnexion ";
inline constexpr const char16_t* SEchecAccesFichier = u"Echec lors l'accès au fichier (%s)";
inline constexpr const char16_t* SAucuneBase = u"Aucune base en service";
inline constexpr const char16_t* SAccesRefuse = u"Transfert de flux non autorisé";
} // namespace gestionnaires_flux_messages
