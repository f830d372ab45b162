#include "exchange/importdb/Collectable.h"

#include "data/verification/ChainageErreurs.h"
#include "foundation/diagnostics/CustomTraceur.h"

TLX_CLASS_IMPL(TListeObjetsInterfacable)
TLX_CLASS_IMPL(TCustomCollectable)
TLX_CLASS_IMPL(TStockageCollectablesParThread)
TLX_CLASS_IMPL(TServiceCollectables)

// TListeObjetsInterfacable --------------------------------------------------------------------

TListeObjetsInterfacable::TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur)
    : FTenirListe(ATenirListe), FConteneur(AConteneur) {}

TListeObjetsInterfacable::~TListeObjetsInterfacable() {
    FConteneur = nullptr;
    if (FTenirListe)
        for (TObject* objet : FObjets) delete objet;
}

HRESULT TListeObjetsInterfacable::QueryInterface(const TGUID& IID, void** Obj) {
    if (FConteneur) return FConteneur->QueryInterface(IID, Obj);
    *Obj = nullptr;
    return ChercherInterface(IID, Obj) ? S_OK : E_NOINTERFACE;
}

bool TListeObjetsInterfacable::ChercherInterface(const TGUID& IID, void** Obj) {
    *Obj = nullptr;
    if (IID == IID_ObjetImplementeur) {
        *Obj = static_cast<TObject*>(this);
        return true;
    }
    return InterfacesDe<IInterface>(this, IID, Obj);
}

int32_t TListeObjetsInterfacable::AjouterObjet(TObject* AObjet) {
    FObjets.push_back(AObjet);
    return int32_t(FObjets.size()) - 1;
}

// TCustomCollectable --------------------------------------------------------------------------

TCustomCollectable::TCustomCollectable(bool ATenirListe, IInterface* AConteneur)
    : TListeObjetsInterfacable(ATenirListe, AConteneur) {}

TCustomCollectable::~TCustomCollectable() = default;

int32_t TCustomCollectable::Add(TCustomCollectable* ACollectable) {
    if (!ACollectable) return -1;
    return AjouterObjet(ACollectable);
}

bool TCustomCollectable::IsCollectable(TObject* AInstance) {
    return static_cast<bool>(SupportsObjet<ICollectable>(AInstance));
}

void TCustomCollectable::CollectInstance(TObject* AInstance, TypeOptionsCollecte AModeCollectable,
                                         ComPtr<IErreur>& AErreur) {
    if (auto collectable = SupportsObjet<ICollectable>(AInstance))
        collectable->Collecter(AModeCollectable, AErreur);
}

void TCustomCollectable::SetCollecteActive(bool AValeur) {
    if (AValeur == FCollecteActive) return;
    FCollecteActive = AValeur;
    if (OnCollecteActiveChange) OnCollecteActiveChange(this);
}

void TCustomCollectable::ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
    FOptionsCollecte += AOptionsCollecte;
    for (int32_t i = 0; i < Count(); ++i)
        static_cast<TCustomCollectable*>(Items(i))->ActiverOptionsCollecte(AOptionsCollecte);
}

void TCustomCollectable::DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
    FOptionsCollecte -= AOptionsCollecte;
    for (int32_t i = 0; i < Count(); ++i)
        static_cast<TCustomCollectable*>(Items(i))->DesactiverOptionsCollecte(AOptionsCollecte);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte AModeCollectable, ComPtr<IErreur>& AErreur) {
    const TypeOptionsCollecte mode = OptionsHonorees(AModeCollectable);
    if (mode.Empty()) return;
    for (int32_t i = 0; i < Count(); ++i) {
        ComPtr<IErreur> erreurFille;
        static_cast<TCustomCollectable*>(Items(i))->Collecter(mode, erreurFille);
        AjouterErreurResultat(erreurFille.get(), AErreur, u"TCustomCollectable.Collecter");
    }
    if (AErreur && OnErreurCollecte) OnErreurCollecte(this, AErreur.get());
}

TCustomTracable& TCustomCollectable::Tracable() {
    if (!FDelegueTracable) FDelegueTracable = std::make_unique<TCustomTracable>();
    return *FDelegueTracable;
}

bool TCustomCollectable::GetTracageActif() {
    return Tracable().GetTracageActif();
}

void TCustomCollectable::SetTracageActif(bool ATracageActif) {
    Tracable().SetTracageActif(ATracageActif);
}

String TCustomCollectable::TracerAttributs(TCustomTraceur* ATraceur) {
    String texte =
        ATraceur->TracerAttribut(u"Options", TChaineCollectable::StrOptionsCollecte(FOptionsCollecte));
    return texte + ATraceur->TracerAttribut(u"CollecteActive", FCollecteActive ? u"True" : u"False");
}

String TCustomCollectable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
    String texte;
    for (int32_t i = 0; i < Count(); ++i)
        texte += static_cast<TCustomCollectable*>(Items(i))->Tracer(AComplet, ATraceur);
    return texte;
}

String TCustomCollectable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!GetTracageActif()) return {};
    return TracerParagrapheClasse(*this, ClassName(), AComplet, ATraceur);
}

String TCustomCollectable::TraceDebug() {
    return GetTracageActif() ? Tracer(false, nullptr) : String();
}

// TChaineCollectable --------------------------------------------------------------------------

String TChaineCollectable::StrOptionCollecte(int32_t AOptionCollecte) {
    if (AOptionCollecte < OC_Globale || AOptionCollecte > OC_AvecMessage) return u"Inconnu";
    return GetEnumName(TypeOptionCollecte(AOptionCollecte));
}

String TChaineCollectable::StrOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
    String texte = u"[";
    bool premier = true;
    for (int32_t o = OC_Globale; o <= OC_AvecMessage;) {
        if (!AOptionsCollecte.Contains(TypeOptionCollecte(o))) {
            ++o;
            continue;
        }
        int32_t fin = o;
        while (fin < OC_AvecMessage && AOptionsCollecte.Contains(TypeOptionCollecte(fin + 1))) ++fin;
        if (!premier) texte += u',';
        premier = false;
        texte += StrOptionCollecte(o);
        if (fin > o) texte += u".." + StrOptionCollecte(fin);
        o = fin + 1;
    }
    return texte + u"]";
}

// TServiceCollectables ------------------------------------------------------------------------

TServiceCollectables::TServiceCollectables(const String& ANom, TStockageDonnees* AStockage)
    : TServiceInterfaces(ANom, AStockage) {}

bool TServiceCollectables::Ajouter(IInterface* AInterface) {
    if (!Supports<ICollectable>(AInterface)) return false;
    return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceCollectables::Enlever(IInterface* AInterface) {
    if (!Supports<ICollectable>(AInterface)) return false;
    return TServiceInterfaces::Enlever(AInterface);
}

std::vector<ComPtr<ICollectable>> TServiceCollectables::Collectables() {
    // A copy: a collection may register or withdraw tables.
    std::vector<ComPtr<ICollectable>> collectables;
    const TInterfaceList& liste = Interfaces();
    for (int32_t i = 0; i < liste.Count(); ++i)
        if (auto c = Supports<ICollectable>(liste.Items(i).get())) collectables.push_back(c);
    return collectables;
}

void TServiceCollectables::ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
    for (const auto& c : Collectables()) c->ActiverOptionsCollecte(AOptionsCollecte);
}

void TServiceCollectables::DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
    for (const auto& c : Collectables()) c->DesactiverOptionsCollecte(AOptionsCollecte);
}

void TServiceCollectables::Collecter(TypeOptionsCollecte AModeCollectable, ComPtr<IErreur>& AErreur) {
    const TypeOptionsCollecte options = FOptionsCollecte;
    if ((options * AModeCollectable).Empty()) return;
    const TInterfaceList& liste = Interfaces();
    for (const auto& c : Collectables()) {
        // Withdrawn by an earlier collection (a table freed meanwhile).
        if (liste.IndexOf(c.get()) < 0) continue;
        ComPtr<IErreur> erreur;
        c->Collecter(options, erreur);
        AjouterErreurResultat(erreur.get(), AErreur, u"TServiceCollectables.Collecter");
    }
}

void TServiceCollectables::Executer(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    Collecter(FOptionsCollecte, AErreur);
}

// TSingletonCollectables ----------------------------------------------------------------------

ComPtr<IServiceVeltrane> TSingletonCollectables::CreerService() {
    auto* stockage = new TStockageCollectablesParThread;
    auto* collectables = new TServiceCollectables(u"TSingletonCollectables", stockage);
    stockage->FProprietaire = collectables;
    ComPtr<IServiceVeltrane> service(static_cast<IServiceInterfaces*>(collectables));
    TServicesApplication::Ajouter(service.get(), S_Defaut, 2, true);
    return service;
}

void TSingletonCollectables::Finaliser() {
    if (FService) TServicesApplication::Enlever(FService.get());
    FService = nullptr;
}

bool TSingletonCollectables::Ajouter(IInterface* ACollectable) {
    if (!Supports<ICollectable>(ACollectable)) return false;
    return TSingletonServiceInterfaces::Ajouter(ACollectable);
}

bool TSingletonCollectables::Enlever(IInterface* ACollectable) {
    if (!Supports<ICollectable>(ACollectable)) return false;
    return TSingletonServiceInterfaces::Enlever(ACollectable);
}

ComPtr<IServiceVeltrane> TSingletonCollectables::GetInstance(bool ACreer) {
    return Service(ACreer);
}
