#include "ui/affichage/MoteurAffichageFenetre.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/affichage/ControlesOnglets.h"

#include <algorithm>

TLX_CLASS_IMPL(TMoteurAffichage)

TMoteurAffichage::TMoteurAffichage(std::unique_ptr<TVqGroupesDeTravail> AGroupes,
                                   std::unique_ptr<TVqCompositionAffichage> AComposition, const String& AAdresse)
    : TObjetInterfacable(true), FGroupesDeTravail(std::move(AGroupes)), FComposition(std::move(AComposition)),
      FAdresseMemorisee(AAdresse) {
    if (FComposition) FComposition->SetGroupesDeTravail(FGroupesDeTravail.get());
    if (FGroupesDeTravail) FGroupesDeTravail->Init();
}

TMoteurAffichage::~TMoteurAffichage() {
    FSelections.clear();
    // The zones go before the tree whose displays they describe.
    FComposition.reset();
    FGroupesDeTravail.reset();
}

void TMoteurAffichage::SetControles(TVqControleOngletsEtAffichages* AControleOnglets,
                                    TVqControleCollectionAffichage* AControleGroupes) {
    FControleOnglets = AControleOnglets;
    FControleGroupes = AControleGroupes;
}

void TMoteurAffichage::ValiderAdresseMemorisee() {
    if (!EstAdresseAccessible(FAdresseMemorisee)) FAdresseMemorisee.clear();
}

bool TMoteurAffichage::EstAdresseAccessible(const String& AAdresse) const {
    const std::vector<String> parties = TCollectionAffichage::SplitAdresse(AAdresse);
    if (parties.size() != 3 || !FGroupesDeTravail) return false;
    const TGroupeDeTravail* g = FGroupesDeTravail->Item(parties[0]);
    const TOnglet* o = g ? g->Onglets()->Item(parties[1]) : nullptr;
    const TAffichage* a = o ? o->Affichages()->Item(parties[2]) : nullptr;
    return a && g->EstAccessible() && o->EstAccessible() && a->EstAccessible();
}

void TMoteurAffichage::PremiereAdresseAccessible(String& AAdresse) const {
    AAdresse.clear();
    if (!FGroupesDeTravail) return;
    for (int i = 0; i < FGroupesDeTravail->Nombre(); ++i) {
        const TGroupeDeTravail* g = FGroupesDeTravail->Item(i);
        if (!g->EstAccessible()) continue;
        for (int j = 0; j < g->Onglets()->Nombre(); ++j) {
            PremiereAdresseAccessibleOnglet(g->ID(), g->Onglets()->Item(j)->ID(), AAdresse);
            if (!AAdresse.empty()) return;
        }
    }
}

void TMoteurAffichage::PremiereAdresseAccessibleOnglet(const String& AIDGroupe, const String& AIDOnglet,
                                                       String& AAdresse) const {
    AAdresse.clear();
    const TOnglet* o = FGroupesDeTravail ? FGroupesDeTravail->Onglet(AIDGroupe, AIDOnglet) : nullptr;
    if (!o || !o->EstAccessible()) return;
    for (int i = 0; i < o->Affichages()->Nombre(); ++i) {
        const TAffichage* a = o->Affichages()->Item(i);
        if (a->EstAccessible()) {
            AAdresse = a->Adresse();
            return;
        }
    }
}

bool TMoteurAffichage::EstGroupeCourant(const String& AIDGroupe) const {
    TVqAffichage* a = FComposition ? FComposition->AffichageCourant() : nullptr;
    return a && a->Racine()->ID() == AIDGroupe;
}

bool TMoteurAffichage::EstUnDesGroupesCourants(std::span<const String> AIDGroupes) const {
    return std::any_of(AIDGroupes.begin(), AIDGroupes.end(), [this](const String& id) { return EstGroupeCourant(id); });
}

bool TMoteurAffichage::EstOngletCourant(const String& AIDGroupe, const String& AIDOnglet) const {
    TVqAffichage* a = FComposition ? FComposition->AffichageCourant() : nullptr;
    const TObjetAffichage* onglet = a ? a->Parent() : nullptr;
    return onglet && onglet->Adresse() == TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, {});
}

bool TMoteurAffichage::EstAffichageCourant(const String& AIDGroupe, const String& AIDOnglet,
                                           const String& AIDAffichage) const {
    TVqAffichage* a = FComposition ? FComposition->AffichageCourant() : nullptr;
    return a && a->Adresse() == TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, AIDAffichage);
}

void TMoteurAffichage::GetAdresseAffichageCourant(String& AAdresse) const {
    AAdresse = AdresseAffichageCourant();
}

String TMoteurAffichage::AdresseAffichageCourant() const {
    TVqAffichage* a = FComposition ? FComposition->AffichageCourant() : nullptr;
    return a ? a->Adresse() : FAdresseMemorisee;
}

void TMoteurAffichage::IDCourant(int ANiveau, String& AID) const {
    AID.clear();
    const TCollectionAffichage* c = FGroupesDeTravail.get();
    for (int niveau = 0; c; ++niveau) {
        const TObjetAffichage* courant = c->ObjetAffichageCourant();
        if (!courant) return;
        if (niveau == ANiveau) {
            AID = courant->ID();
            return;
        }
        c = courant->CollectionFille();
    }
}

bool TMoteurAffichage::EstUnDesIDCourants(int ANiveau, std::span<const String> AIDs) const {
    String id;
    IDCourant(ANiveau, id);
    return std::find(AIDs.begin(), AIDs.end(), id) != AIDs.end();
}

void TMoteurAffichage::Afficher(TVqAffichage* AAffichage, QWidget* AParent) {
    if (!FComposition) return;
    const bool fermeture = !AAffichage && !AParent;
    if (fermeture) FAdresseMemorisee = AdresseAffichageCourant();
    FComposition->ChangerAffichage(AAffichage, AParent);
    if (fermeture) {
        for (auto it = FSelections.begin(); it != FSelections.end();) {
            const bool persistante = dynamic_cast<ISelectionPersistante*>(it->second.get()) != nullptr;
            it = persistante ? std::next(it) : FSelections.erase(it);
        }
    }
    if (FControleGroupes) {
        FControleGroupes->SetActif(AParent != nullptr);
        if (FControleOnglets) FControleOnglets->setVisible(FControleGroupes->isEnabled());
    }
}

bool TMoteurAffichage::ActiverAdresse(const String& AAdresse, bool AFromUserInterface) {
    const String adresse = AAdresse.empty() ? FAdresseMemorisee : AAdresse;
    if (adresse.empty() || !FControleGroupes) return false;
    if (FControleGroupes->ActiverAdresse(adresse, AFromUserInterface)) return true;
    const std::vector<String> parties = TCollectionAffichage::SplitAdresse(adresse);
    if (parties.size() <= 1 || !FControleOnglets) return false;
    String reste = parties[1];
    for (size_t i = 2; i < parties.size(); ++i) reste = TCollectionAffichage::FabriqueAdresse(reste, parties[i]);
    const bool depuisInterface = AFromUserInterface || AdresseAffichageCourant() != AAdresse;
    return FControleOnglets->ActiverAdresse(reste, depuisInterface) != nullptr;
}

bool TMoteurAffichage::ActiverAffichage(const String& AIDGroupe, const String& AIDOnglet, const String& AIDAffichage,
                                        bool AFromUserInterface) {
    return ActiverAdresse(TGroupesDeTravail::Adresse(AIDGroupe, AIDOnglet, AIDAffichage), AFromUserInterface);
}

bool TMoteurAffichage::ActiverOnglet(const String& AIDGroupe, const String& AIDOnglet,
                                     const String& AIDAffichageParDefaut, bool AFromUserInterface) {
    String affichage = AIDAffichageParDefaut;
    if (EstOngletCourant(AIDGroupe, AIDOnglet)) IDCourant(2, affichage);
    return ActiverAffichage(AIDGroupe, AIDOnglet, affichage, AFromUserInterface);
}

bool TMoteurAffichage::MettreAJour(bool AActiverSiInaccessible, bool AForcerDessin) {
    if (!FGroupesDeTravail) return false;
    TypeChangementsUpdateCollectionAffichage changements = 0;
    FGroupesDeTravail->Update(changements);
    if (!changements) {
        if (AForcerDessin) {
            if (FControleGroupes) FControleGroupes->Redessiner();
            if (FControleOnglets) FControleOnglets->Redessiner();
        }
        return false;
    }
    TVqAffichage* affiche = FComposition ? FComposition->AffichageCourant() : nullptr;
    if (affiche && !affiche->EstAccessible() && AActiverSiInaccessible)
        if (TObjetAffichage* suivant = affiche->SuivantAccessible(false)) ActiverAdresse(suivant->Adresse(), false);
    if (FControleGroupes) FControleGroupes->Reconstruire(false);
    return true;
}

void TMoteurAffichage::RafraichirControles() {
    if (!FControleGroupes) return;
    FControleGroupes->update();
    FControleGroupes->Reconstruire(true);
}

void TMoteurAffichage::AjouterSelection(TObject* ASelection) {
    if (ASelection) FSelections[ASelection->ClassType()].reset(ASelection);
}

TObject* TMoteurAffichage::SelectionDeClasse(TClass AClasse) {
    if (!AClasse) return nullptr;
    std::unique_ptr<TObject>& s = FSelections[AClasse];
    if (!s) s.reset(AClasse->Create());
    return s.get();
}

void TMoteurAffichage::LangueChangee() {
    if (!FGroupesDeTravail) return;
    for (int i = 0; i < FGroupesDeTravail->Nombre(); ++i) {
        TGroupeDeTravail* g = FGroupesDeTravail->Item(i);
        g->RechargerLibelles();
        for (int j = 0; j < g->Onglets()->Nombre(); ++j) {
            TOnglet* o = g->Onglets()->Item(j);
            o->RechargerLibelles();
            for (int k = 0; k < o->Affichages()->Nombre(); ++k) o->Affichages()->Item(k)->RechargerLibelles();
        }
    }
    MettreAJour(true, true);
}

bool TMoteurAffichage::AffichageCourant(uint8_t& AGenre, ComPtr<IInterface>& AObjet) {
    TVqAffichage* a = FComposition ? FComposition->AffichageCourant() : nullptr;
    if (!a) return false;
    AGenre = a->Genre;
    AObjet = nullptr;
    // The zone that is also an interfaced object answers for the display.
    if (auto* i = dynamic_cast<IInterface*>(FComposition->ZoneListe1())) AObjet = i;
    else if (auto* b = dynamic_cast<IInterface*>(FComposition->ZoneBase())) AObjet = b;
    return true;
}

void TMoteurAffichage::AfficherAdresse(std::span<const String> AAdresse, bool ARecharger) {
    String adresse;
    for (const String& partie : AAdresse)
        adresse = adresse.empty() ? partie : TCollectionAffichage::FabriqueAdresse(adresse, partie);
    ActiverAdresse(adresse, ARecharger);
}

void TMoteurAffichage::RechargerAffichageCourant() {
    if (FComposition && FComposition->AffichageCourant()) ActiverAdresse(AdresseAffichageCourant(), true);
}

bool TMoteurAffichage::Commutateur(const String& ACle1, const String& ACle2, const String& ACle3) {
    return OnCommutateur && OnCommutateur(ACle1, ACle2, ACle3);
}

void TMoteurAffichage::RafraichirComposition(bool ARecalculer, bool AReconstruire) {
    if (!FComposition) return;
    if (AReconstruire) FComposition->Rafraichir(true, true);
    if (ARecalculer) FComposition->Disposer();
}

void TMoteurAffichage::RafraichirCadreCourant() {
    if (OnRafraichirCadreCourant) OnRafraichirCadreCourant();
}

void TMoteurAffichage::NotifierChangementAnneeScolaire() {
    if (OnChangementAnneeScolaire) OnChangementAnneeScolaire();
}

void TMoteurAffichage::RafraichirFenetrePrincipale() {
    if (OnRafraichirFenetrePrincipale) OnRafraichirFenetrePrincipale();
}

void TMoteurAffichage::RafraichirAffichageConseils() {
    if (OnRafraichirAffichageConseils) OnRafraichirAffichageConseils();
}

namespace {
TMoteurAffichage* g_MoteurEnregistre = nullptr;
}

void EnregistrerMoteurAffichage(TMoteurAffichage* AMoteur) {
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, static_cast<IMoteurAffichage*>(AMoteur));
    g_MoteurEnregistre = AMoteur;
}

void DesenregistrerMoteurAffichage() {
    g_MoteurEnregistre = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
}

TMoteurAffichage* MoteurAffichageFenetre() {
    return g_MoteurEnregistre;
}
