#pragma once
// The wiring of a base the server loads. The server's base instantiator makes each base of the
// list of open bases: the school base of tables, the server's net base over the product's file
// object and formatters with the server's lock-result handler, and around them the skeleton holder (blocks of 32 KiB) for minimal
// streams, the processing subscriber (server role for the published base, inactive for any
// other), and, for the published base (number 0), its automatic tasks and the notifier of the
// recently opened bases. Once a base is read, it gets its list of service proxies: every service
// declared in the registry of the services of a loaded base, in the registry's order; the
// published base's list ends with its annex-data handler and IServiceGestionProxies, and its
// client-server manager gets the notification proxies (INotifieurCSCache) that carry each firing
// on the server to the clients of types 0x2 and 0x8.
//
// The registry (TRegistreServicesBase) is the one ordered list of the services of a base: each
// service unit declares, from a static initialiser, its service with its place in the family's
// order and the maker that creates it on a base's list; a base's list creates them by place.

#include "data/persistence/ListeNetBases.h"
#include "transport/base/InstanciateurBase.h"

#include <functional>
#include <memory>
#include <vector>

class TListeProxiesServicesInvocables;
struct IControleurEtatApplication;
struct IGestionDernieresBasesOuvertes;

class TRegistreServicesBase {
public:
    // Creates the service on the list (the service registers itself there).
    using TCreerService = std::function<void(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABase)>;
    struct TypeServiceDeclare {
        int32_t Rang;
        String Nom;
        TCreerService Creer;
        bool BasePublieeSeulement;
    };

    // ARang: the service's place in the family's order; a second declaration of a name
    // replaces the first.
    static void Declarer(int32_t ARang, const String& ANom, TCreerService ACreer, bool ABasePublieeSeulement = false);
    static void Retirer(const String& ANom);
    // In their order.
    static std::vector<TypeServiceDeclare> Services();
    // Creates every declared service on the list, in order (those of the published base only
    // when it is).
    static void CreerServices(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABase,
                              bool ABasePubliee);
};

// The list of service proxies of a base, attached to its net base (freed with it).
class TListeServicesBaseServeur : public TObject {
    TLX_CLASS(TListeServicesBaseServeur, TObject)
public:
    TListeServicesBaseServeur();
    ~TListeServicesBaseServeur() override;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste;
};

class TInstanciateurBaseServeur : public TCustomInstanciateurBase,
                                  public virtual IInstanciateurBase,
                                  public virtual IPreparationCorrectionsLecture {
    TLX_CLASS(TInstanciateurBaseServeur, TCustomInstanciateurBase)
    TLX_INTERFACES(IInstanciateurBase, IPreparationCorrectionsLecture)
public:
    // Makes the patcher list of a school or timetable base being read; a layer above the server
    // installs it at start-up.
    using TCreationPatcheurs = std::function<ComPtr<IListePatcheursNetBase>(TNetBase* ANetBase)>;
    static void InstallerCreationPatcheurs(TCreationPatcheurs ACreation);

    // AEvenements: the application's event manager (it raises exclusive-mode changes and is the
    // net bases'); AControleur and ADernieresBases may be nil. Not counted: the application
    // frees it after the list of open bases.
    TInstanciateurBaseServeur(TGestionnaireInvocateursMultiples* AEvenements, IControleurEtatApplication* AControleur,
                              IGestionDernieresBasesOuvertes* ADernieresBases);
    ~TInstanciateurBaseServeur() override;

    // The list's maker of a base number.
    void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) override;
    int32_t GetValeur() override { return 0; }
    // The base's verifier, from the maker that the verification layer installs at start-up
    // (the server does not link it); none without one.
    TVerificateurBase* CreerVerificateur(TBaseXi* ABaseXi) override;
    using TCreerVerificateur = std::function<TVerificateurBase*(TBaseXi* ABaseXi)>;
    // Answers the maker it replaces.
    static TCreerVerificateur SetCreateurVerificateur(TCreerVerificateur ACreer);

    // The root of the external files of the bases made afterwards (the start-up places it under
    // the data folder); empty, as in tests, for bases without a file store. Answers the former.
    static String SetRacineFichiersExternes(const String& ARacine);
    static String RacineFichiersExternes();

    // The network side's maker: a base 0 of this server's kind.
    void CreerBase(const String& ANomServeur, std::unique_ptr<TBaseXi>& ABaseXi,
                   std::unique_ptr<TNetBase>& ANetBase) override;

    // Once read: its list of service proxies and the published base's notification proxies (once
    // per read), then its skeleton brought up to date.
    void InstallerBase(TNetBase* ANetBase);
    // Once the data are read, before the converters and the patchers that call them: the services.
    void AvantCorrections(TNetBase* ANetBase) override;
    // One list, made by the installed maker, for a file of this product or of the timetable
    // product; none for any other or without a maker.
    void GetPatcheurs(TNetBase* ANetBase, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override;

    // The base's unsaved changes: those made to its tables while its changes reach no journal
    // (the server stopped, exclusive mode), which the next whole write keeps; what tells the
    // window's "Enregistrer" and makes putting the base in service save it first.
    void CreerControleurModifications(TGestionnaireInvocateursMultiples* AEvenements, TNetBase* ANetBase,
                                      IControleBase* AControle,
                                      ComPtr<IControleurModifications>& AControleur) override;
    // The product's file object and formatters; one opening mode: 3 for the published base,
    // 1 for another.
    void CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) override;
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override;
    void GetModesOuverture(TNetBase* ANetBase, TModesOuvertureFichier& AModes) override;
    // The base's services first, then the published base (number 0) is published with them.
    void ApresOuverture(TNetBase* ANetBase) override;

    // The block size of the skeleton of a base.
    static constexpr int64_t TailleBlocSquelette = 0x8000;

private:
    TGestionnaireInvocateursMultiples* FEvenements;
    ComPtr<IControleurEtatApplication> FControleur;
    ComPtr<IGestionDernieresBasesOuvertes> FDernieresBases;
};
