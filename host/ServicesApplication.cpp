#include "host/ServicesApplication.h"

#include <algorithm>
#include <array>
#include <vector>

TLX_CLASS_IMPL(TServicesApplication)
TLX_CLASS_IMPL(TServiceVeltrane)
TLX_CLASS_IMPL(TServiceObjets)
TLX_CLASS_IMPL(TServiceInterfaces)

namespace {

using TListeServices = std::vector<ComPtr<IServiceVeltrane>>;
// [kind][priority]; created together at the first registration.
std::unique_ptr<std::array<std::array<TListeServices, TServicesApplication::NombrePriorites>, 2>> g_listes;

bool Retirer(IServiceVeltrane* AService) {
    if (!g_listes) return false;
    for (auto& genre : *g_listes)
        for (auto& liste : genre) {
            auto it = std::find(liste.begin(), liste.end(), ComPtr<IServiceVeltrane>(AService));
            if (it != liste.end()) {
                liste.erase(it);
                return true;
            }
        }
    return false;
}

} // namespace

bool TServicesApplication::Ajouter(IServiceVeltrane* AService, services_application::TypeGenreService AGenre,
                                   uint8_t APriorite, bool AActiver) {
    if (APriorite >= NombrePriorites || AGenre > S_OnIdle) throw ERangeError(rtl_messages::SRangeError);
    if (!g_listes) {
        g_listes = std::make_unique<std::array<std::array<TListeServices, NombrePriorites>, 2>>();
        DeclarerFinaliseur(&TServicesApplication::Finaliser);
    }
    ComPtr<IServiceVeltrane> service(AService); // kept alive while it moves between lists
    bool nouveau = !Retirer(AService);
    (*g_listes)[AGenre][APriorite].push_back(service);
    if (AActiver) service->SetServiceActif(true);
    return nouveau;
}

bool TServicesApplication::Enlever(IServiceVeltrane* AService) {
    ComPtr<IServiceVeltrane> service(AService);
    return Retirer(AService);
}

bool TServicesApplication::Invoquer(services_application::TypeGenreService AGenre) {
    bool resultat = true;
    if (!g_listes) return resultat;
    for (uint8_t p = 0; p < NombrePriorites; ++p) {
        // A service may register or remove services while it runs: the list is copied.
        const TListeServices liste = (*g_listes)[AGenre][p];
        for (auto& s : liste)
            if (s->GetServiceActif()) resultat = s->Invoquer() && resultat;
    }
    return resultat;
}

void TServicesApplication::Arreter() {
    if (!g_listes) return;
    for (auto& genre : *g_listes)
        for (auto& liste : genre)
            for (auto& s : TListeServices(liste)) s->SetServiceActif(false);
}

void TServicesApplication::Finaliser() {
    g_listes.reset();
}

TServiceVeltrane::TServiceVeltrane(const String& ANom, TStockageDonnees* AStockage)
    : TObjetInterfacable(true), FNomService(ANom), FStockage(AStockage),
      FSurErreurService(std::make_unique<TInvocateurMultiple<TypeProcSurErreurService>>()) {}

TServiceVeltrane::~TServiceVeltrane() {
    SetServiceActif(false);
    if (FStockage && FStockage->FProprietaire == this) delete FStockage;
}

bool TServiceVeltrane::Invoquer() {
    if (FEnCours) return false;
    {
        FEnCours = true;
        struct TFinEnCours {
            bool& f;
            ~TFinEnCours() { f = false; }
        } fin{FEnCours};
        if (FStockage) FStockage->Nettoyer();
        ComPtr<IErreur> erreur;
        Executer(erreur);
        if (erreur) FSurErreurService->Invoquer(erreur.get());
    }
    if (FInvoquerUneSeuleFois) SetServiceActif(false);
    return true;
}

TObjectList& TServiceObjets::Objets() {
    auto* liste = FStockage ? dynamic_cast<TObjectList*>(FStockage->GetDonnees()) : nullptr;
    if (!liste) throw EInvalidCast(u"TServiceObjets : le stockage ne donne pas de liste d'objets");
    return *liste;
}

bool TServiceObjets::Ajouter(TObject* AObjet) {
    TObjectList& l = Objets();
    if (l.IndexOf(AObjet) >= 0) return false;
    l.Add(AObjet);
    return true;
}

bool TServiceObjets::Enlever(TObject* AObjet) {
    return Objets().Extract(AObjet) != nullptr;
}

int32_t TServiceObjets::Chercher(TObject* AObjet) {
    return Objets().IndexOf(AObjet);
}

TServiceInterfaces::TServiceInterfaces(const String& ANom, TStockageDonnees* AStockage)
    : TServiceVeltrane(ANom, AStockage) {
    if (!FStockage) {
        FStockage = new TStockageInterfaces;
        FStockage->FProprietaire = this;
    }
}

TInterfaceList& TServiceInterfaces::Interfaces() {
    auto* liste = FStockage ? dynamic_cast<TInterfaceList*>(FStockage->GetDonnees()) : nullptr;
    if (!liste) throw EInvalidCast(u"TServiceInterfaces : le stockage ne donne pas de liste d'interfaces");
    return *liste;
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface) {
    TInterfaceList& l = Interfaces();
    if (l.IndexOf(AInterface) >= 0) return false;
    l.Add(AInterface);
    return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface) {
    return Interfaces().Remove(AInterface) >= 0;
}
