#pragma once
// What builds a user base and its stored base, and customises the stored base: its file
// (".profils"), its layouts, its serialisation context and its open modes. The server's user
// base is mode 1; the build operation of this server (TInstanciateurBaseUTITlxServeur) gives it
// its version ("TLX" 3.0.3.1, accepting files of "BRIVEL" and "VARENTA"), keeps the current
// profile across reloads, and takes the interventions and initial-article managers of its
// subclasses (none here).
//
// It gives the defaults every product's base instantiator gives (transport/base/InstanciateurBase.h,
// a layer above this one) but its own open modes, formats and file, and publishes nothing.

#include "data/persistence/PersonnalisationNetBase.h"
#include "users/NetBaseUtilisateurs.h"

#include <memory>

class TGestionnaireInvocateursMultiples;

// The build operation of a user base: argument 0 for the live base, 1 for a detached one.
struct IInstanciateurBaseUtilisateurs : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4C2F8B17-9E6A-4D53-B0A8-61D3E7F2C594}");
    virtual void ConstruireBaseUtilisateurs(int32_t AArgument, TGestionnaireInvocateursMultiples* AInvocateurs,
                                            std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                            std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) = 0;
};

class TInstanciateurBaseUTI : public TObjetInterfacable,
                              public virtual IInstanciateurBaseUtilisateurs,
                              public virtual IPersonnalisationNetBase {
    TLX_CLASS(TInstanciateurBaseUTI, TObjetInterfacable)
    TLX_INTERFACES(IInstanciateurBaseUtilisateurs, IPersonnalisationNetBase)
public:
    // Reference-counted. AModeBase: 1 in the server.
    explicit TInstanciateurBaseUTI(uint8_t AModeBase);

    // The pair, then the step every build ends with.
    void ConstruireBaseUtilisateurs(int32_t AArgument, TGestionnaireInvocateursMultiples* AInvocateurs,
                                    std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                    std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) override;

    // IPersonnalisationNetBase.
    void GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) override;
    // A TNetFichierParametresUtilisateurs.
    void CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) override;
    // The server opens its file exclusively, a client reading and writing.
    void GetModesOuverture(TNetBase* ANetBase, TModesOuvertureFichier& AModes) override;
    void CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*, IControleBase*,
                                      ComPtr<IControleurModifications>& AControleur) override {
        AControleur = nullptr;
    }
    void GetPatcheurs(TNetBase*, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override { APatcheurs.clear(); }
    // A TListeNetFormatterClassBaseUtilisateurs.
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override;
    TVerificateurBase* CreerVerificateur(TBaseXi*) override { return nullptr; }
    void ApresLecture(TNetBase*) override {}
    void ApresCreation(TNetBase*) override {}
    void ApresVidage(TNetBase*) override {}
    void ApresFermeture(TNetBase*) override {}
    // The user base is not published as a loaded base is: its services are reached through
    // the interlocutor of the user base.
    void ApresOuverture(TNetBase*) override {}
    void CompleterBaseXi(TNetBase*, TBaseXi*) override {}
    bool RenouvelerIdentifiantSurEnregistrerSous() override { return false; }
    void ApresCorrections(TNetBase*, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }

    uint8_t ModeBase() const { return FModeBase; }

protected:
    // The product's build; nothing here.
    virtual void Construire(int32_t AArgument, TGestionnaireInvocateursMultiples* AInvocateurs,
                            std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                            std::unique_ptr<TNetBaseUtilisateurs>& ANetBase);
    // The step after the build (the server's attaches the base's services).
    virtual void ApresConstruction(int32_t AArgument, TNetBaseUtilisateurs* ANetBase) {
        (void)AArgument;
        (void)ANetBase;
    }

private:
    uint8_t FModeBase;
};

// The server's user base: mode 1. Once the live base (argument 0) is built, the server core's
// procedure attaches its services (the list of local service proxies and the notification
// invoker, owned by the stored base); once a file is open, its services are published on the
// user base's interlocutor (8), and taken off when it closes.
class TInstanciateurBaseUTIServeur : public TInstanciateurBaseUTI {
    TLX_CLASS(TInstanciateurBaseUTIServeur, TInstanciateurBaseUTI)
public:
    TInstanciateurBaseUTIServeur() : TInstanciateurBaseUTI(1) {}

    // Installed by the server core; none: the base has no services (its predefined rows,
    // created through them, then wait).
    static inline void (*AttacherServices)(TNetBaseUtilisateurs* ANetBase) = nullptr;
    // Installed by the server core: publishes (True) or withdraws the base's services.
    static inline void (*PublierServices)(TNetBaseUtilisateurs* ANetBase, bool APublier) = nullptr;

    void ApresOuverture(TNetBase* ANetBase) override { Publier(ANetBase, true); }
    void ApresFermeture(TNetBase* ANetBase) override { Publier(ANetBase, false); }

protected:
    void ApresConstruction(int32_t AArgument, TNetBaseUtilisateurs* ANetBase) override {
        if (AArgument == 0 && AttacherServices) AttacherServices(ANetBase);
    }

private:
    static void Publier(TNetBase* ANetBase, bool APublier);
};

// The user base of this server.
class TInstanciateurBaseUTITlxServeur : public TInstanciateurBaseUTIServeur {
    TLX_CLASS(TInstanciateurBaseUTITlxServeur, TInstanciateurBaseUTIServeur)
public:
    using TInstanciateurBaseUTIServeur::TInstanciateurBaseUTIServeur;

protected:
    void Construire(int32_t AArgument, TGestionnaireInvocateursMultiples* AInvocateurs,
                    std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                    std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) override;
    // The corrections of older user bases (TInterventionsBaseUtilisateursTlx) and the managers
    // of the predefined rows (profiles, users, groups, assignments: ArticlesInitiauxUtilisateurs.h).
    virtual ComPtr<IInterventionsBaseUtilisateurs> CreerInterventions(TBaseXiUtilisateurs* ABaseXi);
    virtual void CreerGestionnairesArticlesInitiaux(TBaseXiUtilisateurs* ABaseXi, TNetBaseUtilisateurs* ANetBase);
};

namespace instanciateur_utilisateurs {
// The product name this server writes and the release of its user-base version.
inline constexpr const char16_t* SApplication = u"TLX";
inline constexpr uint8_t Release = 1;
} // namespace instanciateur_utilisateurs
