#include "server/donnees/InstanciateurBaseServeur.h"

#include "engine/foundations/BrvCachesCalcul.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/courses/ServiceSubstitutDirect.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/donnees/ConfigurationFichierExterneServeur.h"
#include "server/core/ServiceGestionProxies.h"
#include "server/donnees/GestionnaireResultatVerrouillageFichierServeur.h"
#include "server/donnees/NetBaseServeur.h"
#include "server/etat/ControleurEtatApplication.h"
#include "server/taches/TachesAuto.h"
#include "server/transfers/GestionnairesFlux.h"
#include "storage/CompactageNetBase.h"
#include "storage/FichierParametresBrv.h"
#include "storage/GestionSqueletteNetBase.h"
#include "storage/NetDatabaseFormatter.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "transport/base/GestionDonneesAnnexesBaseXi.h"
#include "transport/base/SerialisateursArticles.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/Serveur.h"

#include <algorithm>
#include <utility>

TLX_CLASS_IMPL(TInstanciateurBaseServeur)
TLX_CLASS_IMPL(TListeServicesBaseServeur)

TListeServicesBaseServeur::TListeServicesBaseServeur() : Liste(std::make_unique<TListeProxiesServicesInvocables>()) {}
TListeServicesBaseServeur::~TListeServicesBaseServeur() = default;

namespace {

std::vector<TRegistreServicesBase::TypeServiceDeclare>& ServicesDeclares() {
    static std::vector<TRegistreServicesBase::TypeServiceDeclare> services;
    return services;
}

// The hashes of the declared names, sorted (one for each declaration): a name is looked for
// among the declarations only when its hash is there, since a declaration is nearly always the
// first of its name and hundreds of them are made at each start.
std::vector<size_t>& HachagesServicesDeclares() {
    static std::vector<size_t> hachages;
    return hachages;
}

// The published base's own, after the family's services: the annex data of its calls (each call
// runs in a transaction of the base, a simulation one when the client works in simulation) and
// the service through which a client fetches the list, its descriptors and the base's
// notification proxies.
const bool g_gestionProxiesBasePubliee = [] {
    TRegistreServicesBase::Declarer(
        10000, u"TServiceGestionProxies",
        [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXi* ABase) {
            if (!ABase) return;
            AListe->SetGestionDonneesAnnexes(ComPtr<IGestionDonneesAnnexes>(new TGestionDonneesAnnexesBaseXi(ABase)).get());
            TServiceInvocable::Creer<TServiceGestionProxies>(
                AListe, dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(ABase->GestionnaireInvocateursMultiplesCS()));
        },
        true);
    return true;
}();

// The clients told of the published base's notifications: the client types 0x2 and 0x8.
constexpr int32_t TypesClientNotificationsBasePubliee = 10;

// A notification proxy: subscribed to the base's invoker of the interface, it carries each
// firing on the server to the clients through AInvocateur.
// AArticles names the parameters that carry article numbers of the course table (they travel as
// idents).
void DeclarerProxyNotification(TGestionnaireInvocateursMultiplesCS& AGestionnaire, const TDeclarationService& AInterface,
                               IInvocateurService* AInvocateur, TXiClientServeur_* ACours = nullptr,
                               std::initializer_list<std::pair<const char16_t*, const char16_t*>> AArticles = {}) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(AInterface));
    for (const auto& [methode, parametre] : AArticles) DeclarerParametreNumeroArticle(info.get(), methode, parametre, ACours);
    ComPtr<IProxyServiceInvocable> proxy(
        new TProxyGeneriqueServiceInvocable(info.get(), true, TypesClientNotificationsBasePubliee));
    proxy->SetInvocateur(AInvocateur);
    AGestionnaire.AjouterProxy(proxy.get(), apiInvocateurDelencheProxy);
}

// Attached to the net base: the notification proxies send through it, and the base of tables
// outlives it, so they are untied when it goes.
class TProxiesNotificationsNetBase : public TObject {
public:
    explicit TProxiesNotificationsNetBase(TGestionnaireInvocateursMultiplesCS* AGestionnaire)
        : FGestionnaire(AGestionnaire) {}
    ~TProxiesNotificationsNetBase() override { FGestionnaire->ViderListeProxies(); }

private:
    TGestionnaireInvocateursMultiplesCS* FGestionnaire;
};

// What a base holds that its file does not: a change to its tables made while its changes reach
// no journal (the network server stopped, a holder of exclusive mode alone on it), which only a
// whole write of the base keeps. A change journaled, one read from the file, one in simulation
// or while the base is not loaded does not count. Reset by every successful write.
class TControleurModificationsServeur : public TObjetInterfacable, public virtual IControleurModifications {
    TLX_CLASS(TControleurModificationsServeur, TObjetInterfacable)
    TLX_INTERFACES(IControleurModifications, INotificationModificationBase)
public:
    // The net base owns the controller.
    explicit TControleurModificationsServeur(TNetBase* ANetBase) : TObjetInterfacable(true), FNetBase(ANetBase) {}
    void NotifierModification() override {
        auto* base = dynamic_cast<TNetBaseTrans*>(FNetBase);
        if (!base || !base->ProduireCommandes()) return;
        if (base->GetCommandesActives() && base->GetJournalActif()) return;
        FModifiee = true;
    }
    void Reinitialiser() override { FModifiee = false; }
    bool GetModifiee() override { return FModifiee; }

private:
    TNetBase* FNetBase;
    bool FModifiee = false;
};
TLX_CLASS_IMPL(TControleurModificationsServeur)

// The published base's notification proxies, anew: the list is emptied first.
void DeclarerProxiesNotifications(TNetBase* ANetBase) {
    auto* gestionnaire =
        dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(ANetBase->BaseXi()->GestionnaireInvocateursMultiplesCS());
    auto* net = dynamic_cast<TNetBaseTrans*>(ANetBase);
    if (!gestionnaire || !net) return;
    gestionnaire->ViderListeProxies();
    ComPtr<IInvocateurService> invocateur(new TNetInvocateurNotifications(net, TypesClientNotificationsBasePubliee));
    DeclarerProxyNotification(*gestionnaire, INotifieurCSCache::Declaration(), invocateur.get());
    if (auto* base = dynamic_cast<TBaseXiBrv*>(ANetBase->BaseXi()))
        DeclarerProxyNotification(*gestionnaire, INotifieurCSSubstitut::Declaration(), invocateur.get(), base->XiCours(),
                                  {{u"AvantSuppressionSubstitutPar", u"ANumeroSubstitut"},
                                   {u"AvantSuppressionSubstitutPar", u"ADeposePar"}});
    ANetBase->AttacherObjet(std::make_unique<TProxiesNotificationsNetBase>(gestionnaire));
}

} // namespace

// Registry -----------------------------------------------------------------------------------

void TRegistreServicesBase::Declarer(int32_t ARang, const String& ANom, TCreerService ACreer,
                                     bool ABasePublieeSeulement) {
    Retirer(ANom);
    auto& hachages = HachagesServicesDeclares();
    const size_t hachage = std::hash<String>{}(ANom);
    hachages.insert(std::upper_bound(hachages.begin(), hachages.end(), hachage), hachage);
    auto& services = ServicesDeclares();
    TypeServiceDeclare service{ARang, ANom, std::move(ACreer), ABasePublieeSeulement};
    const auto place = std::upper_bound(services.begin(), services.end(), ARang,
                                        [](int32_t ARangCherche, const TypeServiceDeclare& AService) {
                                            return ARangCherche < AService.Rang;
                                        });
    services.insert(place, std::move(service));
}

void TRegistreServicesBase::Retirer(const String& ANom) {
    auto& hachages = HachagesServicesDeclares();
    const size_t hachage = std::hash<String>{}(ANom);
    const auto place = std::lower_bound(hachages.begin(), hachages.end(), hachage);
    if (place == hachages.end() || *place != hachage) return;
    auto& services = ServicesDeclares();
    if (std::erase_if(services, [&](const TypeServiceDeclare& AService) { return AService.Nom == ANom; }) != 0)
        hachages.erase(place);
}

std::vector<TRegistreServicesBase::TypeServiceDeclare> TRegistreServicesBase::Services() {
    return ServicesDeclares();
}

void TRegistreServicesBase::CreerServices(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABase,
                                          bool ABasePubliee) {
    for (const TypeServiceDeclare& service : ServicesDeclares())
        if (ABasePubliee || !service.BasePublieeSeulement) service.Creer(AListe, ANetBase, ABase);
}

// Instantiator -------------------------------------------------------------------------------

TInstanciateurBaseServeur::TInstanciateurBaseServeur(TGestionnaireInvocateursMultiples* AEvenements,
                                                     IControleurEtatApplication* AControleur,
                                                     IGestionDernieresBasesOuvertes* ADernieresBases)
    : TCustomInstanciateurBase(true), FEvenements(AEvenements), FControleur(AControleur),
      FDernieresBases(ADernieresBases) {}

TInstanciateurBaseServeur::~TInstanciateurBaseServeur() = default;

void TInstanciateurBaseServeur::CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase* ANetBase,
                                                             IControleBase*,
                                                             ComPtr<IControleurModifications>& AControleur) {
    AControleur = ComPtr<IControleurModifications>(new TControleurModificationsServeur(ANetBase));
}

void TInstanciateurBaseServeur::CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(ANumeroBase);
    std::unique_ptr<TWinNetBaseClientServeur> net =
        TNetBase::Creer<TWinNetBaseClientServeur>(ANumeroBase, FEvenements, this, TypeModesNetBase{}, base.get());
    net->SetJournalActif(true);
    net->SetGestionnaireVerrouillage(new TGestionnaireResultatVerrouillageFichierServeur);
    // An older base whose journal this version may not replay is compacted by its converter.
    net->SetCompactage(ComPtr<ICompactageNetBase>(new TCompactageNetBase).get());

    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(TailleBlocSquelette));
    ComPtr<IGestionSqueletteNetBase> squelette(new TGestionSqueletteNetBase(net.get(), decoupeur.get()));
    AttacherGestionSquelette(net.get(), squelette.get());

    // The calculation caches follow the base's reads and closing; an inactive base gets none
    // of its table changes.
    TBrvCachesCalcul::Creer(base.get())->Abonner(net.get(), ANumeroBase == 0);

    // The lock counters follow the connections of the network server, when there is one.
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    TCompteursVerrouillagesBrivel::Creer(
        base.get(), std::make_unique<TGestionCompteurVerrouillageServeur>(serveur.get(), FEvenements),
        std::make_unique<TGestionCompteurVerrouillageServeur>(serveur.get(), FEvenements));

    // The external files' folders, under the store's root the start-up gave.
    if (const String racine = RacineFichiersExternes(); !racine.empty())
        base->XiFichierExterne()->SetInstanciateurConfiguration(
            ComPtr<IInstanciateurConfigurationFichierExterne>(
                new TInstanciateurConfigurationFichierExterneBRV(base.get(), racine))
                .get());

    const bool publiee = ANumeroBase == 0;
    if (publiee) TTachesAutoServeurTlx::Creer(FEvenements, base.get(), net.get(), FControleur.get());
    TAbonneurTraitement::Creer(base.get(), nullptr, publiee ? cRoleServeur : cRoleInactif, FEvenements);
    // The list of recent bases is registered after the list of open bases: without one given,
    // the registered one, as it is when the base is made.
    ComPtr<IGestionDernieresBasesOuvertes> dernieres = FDernieresBases ? FDernieresBases : GetGestionDernieresBasesOuvertes();
    if (publiee && dernieres) TNotifiantNetBasePourGestionDernieresBasesOuvertes::Attacher(net.get(), dernieres.get());

    ABaseXi = base.get();
    ACouple.BaseXi = base.release();
    ACouple.NetBase = net.release();
}

namespace instanciateur_base_serveur {

String& RacineFichiersExternes() {
    static String racine;
    return racine;
}

TInstanciateurBaseServeur::TCreerVerificateur& CreateurVerificateur() {
    static TInstanciateurBaseServeur::TCreerVerificateur createur;
    return createur;
}

} // namespace instanciateur_base_serveur

String TInstanciateurBaseServeur::SetRacineFichiersExternes(const String& ARacine) {
    return std::exchange(instanciateur_base_serveur::RacineFichiersExternes(), ARacine);
}

String TInstanciateurBaseServeur::RacineFichiersExternes() {
    return instanciateur_base_serveur::RacineFichiersExternes();
}

TVerificateurBase* TInstanciateurBaseServeur::CreerVerificateur(TBaseXi* ABaseXi) {
    const TCreerVerificateur& creer = instanciateur_base_serveur::CreateurVerificateur();
    return creer ? creer(ABaseXi) : nullptr;
}

TInstanciateurBaseServeur::TCreerVerificateur
TInstanciateurBaseServeur::SetCreateurVerificateur(TCreerVerificateur ACreer) {
    return std::exchange(instanciateur_base_serveur::CreateurVerificateur(), std::move(ACreer));
}

void TInstanciateurBaseServeur::CreerBase(const String&, std::unique_ptr<TBaseXi>& ABaseXi,
                                          std::unique_ptr<TNetBase>& ANetBase) {
    TBaseXi* base = nullptr;
    TypeCoupleBaseXiNetBase couple;
    CreerCouple(0, base, couple);
    ABaseXi.reset(couple.BaseXi);
    ANetBase.reset(couple.NetBase);
}

namespace instanciateur_base_serveur {

TInstanciateurBaseServeur::TCreationPatcheurs& CreationPatcheurs() {
    static TInstanciateurBaseServeur::TCreationPatcheurs creation;
    return creation;
}

void InstallerServices(TNetBase* ANetBase) {
    if (ANetBase->ListeServicesPropre()) return;
    auto liste = std::make_unique<TListeServicesBaseServeur>();
    TRegistreServicesBase::CreerServices(liste->Liste.get(), ANetBase, ANetBase->BaseXi(), ANetBase->NumeroBase() == 0);
    ANetBase->SetListeServicesPropre(liste->Liste.get());
    ANetBase->AttacherObjet(std::move(liste));
    if (ANetBase->NumeroBase() == 0) DeclarerProxiesNotifications(ANetBase);
}

} // namespace instanciateur_base_serveur

void TInstanciateurBaseServeur::InstallerCreationPatcheurs(TCreationPatcheurs ACreation) {
    instanciateur_base_serveur::CreationPatcheurs() = std::move(ACreation);
}

void TInstanciateurBaseServeur::InstallerBase(TNetBase* ANetBase) {
    instanciateur_base_serveur::InstallerServices(ANetBase);
    if (IGestionSqueletteNetBase* squelette = GestionSqueletteDe(ANetBase)) squelette->ActualiserSquelette();
}

void TInstanciateurBaseServeur::AvantCorrections(TNetBase* ANetBase) {
    instanciateur_base_serveur::InstallerServices(ANetBase);
}

void TInstanciateurBaseServeur::GetPatcheurs(TNetBase* ANetBase, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) {
    APatcheurs.clear();
    const auto& creation = instanciateur_base_serveur::CreationPatcheurs();
    if (!creation || !ANetBase) return;
    const TypeProduitVeltrane produit = ANetBase->ProduitEcriture();
    if (produit != PVQ_BRIVEL && produit != PVQ_TLX) return;
    if (ComPtr<IListePatcheursNetBase> liste = creation(ANetBase)) APatcheurs.push_back(liste);
}

void TInstanciateurBaseServeur::ApresOuverture(TNetBase* ANetBase) {
    InstallerBase(ANetBase);
    // Only the base in service is published to the clients.
    if (ANetBase->NumeroBase() == 0) TCustomInstanciateurBase::ApresOuverture(ANetBase);
}

void TInstanciateurBaseServeur::CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) {
    AFichier = ComPtr<IFichierNetBase>(new TNetFichierParametresTlx(ANetBase));
}

void TInstanciateurBaseServeur::GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) {
    AListe = TListeNetFormatterClass::Creer<TListeNetFormatterClassBrv>();
}

void TInstanciateurBaseServeur::GetModesOuverture(TNetBase* ANetBase, TModesOuvertureFichier& AModes) {
    // The published base, a file being created and a save-as's working copy open in mode 3.
    const bool mode3 = ANetBase && (ANetBase->NumeroBase() == 0 || ANetBase->EtatInclus(etats_netbase::CreationFichier) ||
                                    ANetBase->EtatInclus(etats_netbase::CopieTravail));
    AModes = {uint8_t(mode3 ? 3 : 1)};
}
