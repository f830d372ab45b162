#include "ui/affichage/ObjetsAffichage.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/text/ChainesRessources.h"

#include <algorithm>

namespace {

String Charger(const TChaineRessource* ARessource) {
    return ARessource ? LoadResString(*ARessource) : String();
}

} // namespace

// TObjetAffichage ---------------------------------------------------------------------------------

TObjetAffichage::TObjetAffichage(const String& AID) : FID(AID) {}

TObjetAffichage::TObjetAffichage(TCollectionAffichage* ACollection, const String& AID) : FID(AID) {
    if (ACollection) ACollection->Ajouter(this);
}

TObjetAffichage::~TObjetAffichage() {
    FCollectionFille.reset();
    if (FCollection) FCollection->Supprimer(this);
}

void TObjetAffichage::SetLibelles(const TChaineRessource* ALibelle, const TChaineRessource* ALibelleSecondaire,
                                  const TChaineRessource* AIndication) {
    FRessourceLibelle = ALibelle;
    FRessourceLibelleSecondaire = ALibelleSecondaire;
    FRessourceIndication = AIndication;
    RechargerLibelles();
}

void TObjetAffichage::SetTextes(const String& ALibelle, const String& ALibelleSecondaire, const String& AIndication) {
    FRessourceLibelle = FRessourceLibelleSecondaire = FRessourceIndication = nullptr;
    FLibelle = ALibelle;
    FLibelleSecondaire = ALibelleSecondaire;
    FIndication = AIndication;
}

void TObjetAffichage::RechargerLibelles() {
    // Nodes given plain texts keep them.
    if (!FRessourceLibelle && !FRessourceLibelleSecondaire && !FRessourceIndication) return;
    FLibelle = Charger(FRessourceLibelle);
    FLibelleSecondaire = Charger(FRessourceLibelleSecondaire);
    FIndication = Charger(FRessourceIndication);
}

int TObjetAffichage::Position() const {
    return FCollection ? FCollection->IndexOf(this) : -1;
}

int TObjetAffichage::PositionVisible() const {
    if (!FCollection) return -1;
    const int position = Position();
    int invisibles = 0;
    for (int i = 0; i < position; ++i)
        if (!FCollection->GetItemFromIndex(i)->Visible()) ++invisibles;
    return position - invisibles;
}

bool TObjetAffichage::EstCourant() const {
    return FCollection && FCollection->ObjetAffichageCourant() == this;
}

bool TObjetAffichage::EstAccessible() const {
    if (!FActif || !FVisible) return false;
    const TObjetAffichage* parent = Parent();
    return !parent || parent->EstAccessible();
}

String TObjetAffichage::Adresse() const {
    const TObjetAffichage* parent = Parent();
    return parent ? TCollectionAffichage::FabriqueAdresse(parent->Adresse(), FID) : FID;
}

TObjetAffichage* TObjetAffichage::Parent() const {
    return FCollection ? FCollection->Owner() : nullptr;
}

TObjetAffichage* TObjetAffichage::Racine() {
    TObjetAffichage* o = this;
    while (TObjetAffichage* p = o->Parent()) o = p;
    return o;
}

TObjetAffichage* TObjetAffichage::PremierNiveau() {
    TObjetAffichage* parent = Parent();
    if (!parent) return nullptr;
    TObjetAffichage* o = this;
    while (o->Parent() && o->Parent()->Parent()) o = o->Parent();
    return o;
}

bool TObjetAffichage::Activer(bool AAvecParents, bool AFromUserInterface) {
    // Deepest current descendant first, then the object, then its ancestors.
    std::vector<TObjetAffichage*> chaine;
    for (TCollectionAffichage* c = FCollectionFille.get(); c && c->ObjetAffichageCourant();
         c = c->ObjetAffichageCourant()->CollectionFille())
        chaine.push_back(c->ObjetAffichageCourant());
    std::reverse(chaine.begin(), chaine.end());
    chaine.push_back(this);
    if (AAvecParents)
        for (TObjetAffichage* p = Parent(); p; p = p->Parent()) chaine.push_back(p);

    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
        if (!(*it)->OnQueryActivation) continue;
        bool activer = true;
        (*it)->OnQueryActivation(*it, AFromUserInterface, activer);
        if (!activer) return false;
    }
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
        TObjetAffichage* membre = *it;
        TCollectionAffichage* collection = membre->FCollection;
        if (!collection) continue;
        if (TObjetAffichage* courant = collection->ObjetAffichageCourant()) courant->Desactiver(AFromUserInterface);
        collection->SetObjetAffichageCourant(membre);
        if (membre->OnActivation) membre->OnActivation(membre, AFromUserInterface, membre == this);
    }
    return true;
}

void TObjetAffichage::Desactiver(bool AFromUserInterface) {
    for (TObjetAffichage* o = this; o;) {
        if (o->OnDesactivation) o->OnDesactivation(o, AFromUserInterface);
        TCollectionAffichage* enfants = o->CollectionFille();
        o = enfants ? enfants->ObjetAffichageCourant() : nullptr;
    }
}

TObjetAffichage* TObjetAffichage::SuivantAccessible(bool AMemeCollection) {
    TObjetAffichage* parent = Parent();
    auto chercher = [this]() -> TObjetAffichage* {
        if (!FCollection) return nullptr;
        for (int i = 0; i < FCollection->Nombre(); ++i) {
            TObjetAffichage* o = FCollection->GetItemFromIndex(i);
            if (o != this && o->Actif() && o->Visible()) return o;
        }
        return nullptr;
    };
    if (!parent || AMemeCollection) return chercher();
    if (parent->Visible() && parent->Actif())
        if (TObjetAffichage* o = chercher()) return o;
    return parent->SuivantAccessible(false);
}

// TCollectionAffichage ------------------------------------------------------------------------------

TCollectionAffichage::~TCollectionAffichage() {
    FObjetAffichageCourant = nullptr;
    std::vector<TObjetAffichage*> membres;
    membres.swap(FList);
    for (TObjetAffichage* o : membres) {
        o->FCollection = nullptr;
        delete o;
    }
}

int TCollectionAffichage::Ajouter(TObjetAffichage* AObjet) {
    return Inserer(AObjet, Nombre()) < 0 ? -1 : Nombre() - 1;
}

int TCollectionAffichage::Inserer(TObjetAffichage* AObjet, int APosition) {
    if (!AObjet || GetItemFromID(AObjet->ID())) return -1;
    APosition = std::clamp(APosition, 0, Nombre());
    FList.insert(FList.begin() + APosition, AObjet);
    AObjet->FCollection = this;
    return APosition;
}

int TCollectionAffichage::Supprimer(TObjetAffichage* AObjet) {
    auto it = std::find(FList.begin(), FList.end(), AObjet);
    if (it != FList.end()) {
        FList.erase(it);
        AObjet->FCollection = nullptr;
        // Never left pointing at a member it no longer holds.
        if (FObjetAffichageCourant == AObjet) FObjetAffichageCourant = nullptr;
    }
    return Nombre();
}

TObjetAffichage* TCollectionAffichage::GetItemFromIndex(int APosition) const {
    return APosition >= 0 && APosition < Nombre() ? FList[size_t(APosition)] : nullptr;
}

TObjetAffichage* TCollectionAffichage::GetItemFromID(const String& AID) const {
    const String cle = AnsiUpperCase(AID);
    for (TObjetAffichage* o : FList)
        if (AnsiUpperCase(o->ID()) == cle) return o;
    return nullptr;
}

int TCollectionAffichage::IndexOf(const TObjetAffichage* AObjet) const {
    auto it = std::find(FList.begin(), FList.end(), AObjet);
    return it == FList.end() ? -1 : int(it - FList.begin());
}

int TCollectionAffichage::NombreVisibles() const {
    return int(std::count_if(FList.begin(), FList.end(), [](const TObjetAffichage* o) { return o->Visible(); }));
}

String TCollectionAffichage::FabriqueAdresse(const String& AAdresse, const String& AID) {
    return AAdresse + u"." + AID;
}

std::vector<String> TCollectionAffichage::SplitAdresse(const String& AAdresse) {
    std::vector<String> parties;
    if (AAdresse.empty()) return parties;
    size_t debut = 0;
    for (;;) {
        const size_t point = AAdresse.find(u'.', debut);
        parties.push_back(AAdresse.substr(debut, point == String::npos ? String::npos : point - debut));
        if (point == String::npos) break;
        debut = point + 1;
    }
    return parties;
}

bool TCollectionAffichage::IDValide(const String& AID) {
    return AID.find(u'.') == String::npos;
}

void TCollectionAffichage::Update(TContexteMAJArborescence* AContexte,
                                  TypeChangementsUpdateCollectionAffichage& AChangements) {
    AChangements = 0;
    for (TObjetAffichage* o : std::vector<TObjetAffichage*>(FList)) {
        const bool visible = o->Visible(), actif = o->Actif();
        const String libelle = o->Libelle(), secondaire = o->LibelleSecondaire(), indication = o->Indication();
        TEtatMiseAJour etat;
        etat.Visible = 1;
        etat.Actif = actif ? 1 : 0;
        etat.Forcer = 0;
        if (o->OnMiseAJour) o->OnMiseAJour(AContexte, o, etat);
        if (o->Libelle() != libelle || o->LibelleSecondaire() != secondaire || o->Indication() != indication)
            AChangements |= CUCA_Libelles;
        TCollectionAffichage* enfants = o->CollectionFille();
        if (enfants && enfants->Nombre() > 0 && etat.Visible && etat.Actif) {
            TypeChangementsUpdateCollectionAffichage changementsEnfants = 0;
            enfants->Update(AContexte, changementsEnfants);
            etat.Visible = enfants->NombreVisibles() > 0 ? 1 : 0;
            AChangements |= changementsEnfants;
        }
        if (bool(etat.Visible) != visible || bool(etat.Actif) != actif || etat.Forcer == 1) {
            AChangements |= CUCA_Structure;
            TSetupObjetAffichage::SetVisible(o, etat.Visible != 0);
            TSetupObjetAffichage::SetActif(o, etat.Actif != 0);
        }
    }
    if ((AChangements & CUCA_Structure) && FObjetAffichageCourant &&
        !(FObjetAffichageCourant->Visible() && FObjetAffichageCourant->Actif()))
        if (TObjetAffichage* suivant = FObjetAffichageCourant->SuivantAccessible(true)) FObjetAffichageCourant = suivant;
}

// Typed views ------------------------------------------------------------------------------------

TAffichage* TAffichages::Item(int APosition) const {
    return static_cast<TAffichage*>(GetItemFromIndex(APosition));
}
TAffichage* TAffichages::Item(const String& AID) const {
    return static_cast<TAffichage*>(GetItemFromID(AID));
}
TAffichage* TAffichages::Courant() const {
    return static_cast<TAffichage*>(ObjetAffichageCourant());
}
TOnglet* TOnglets::Item(int APosition) const {
    return static_cast<TOnglet*>(GetItemFromIndex(APosition));
}
TOnglet* TOnglets::Item(const String& AID) const {
    return static_cast<TOnglet*>(GetItemFromID(AID));
}
TOnglet* TOnglets::Courant() const {
    return static_cast<TOnglet*>(ObjetAffichageCourant());
}
TGroupeDeTravail* TGroupesDeTravail::Item(int APosition) const {
    return static_cast<TGroupeDeTravail*>(GetItemFromIndex(APosition));
}
TGroupeDeTravail* TGroupesDeTravail::Item(const String& AID) const {
    return static_cast<TGroupeDeTravail*>(GetItemFromID(AID));
}
TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravailCourant() const {
    return static_cast<TGroupeDeTravail*>(ObjetAffichageCourant());
}

// The nodes ----------------------------------------------------------------------------------------

TGroupeDeTravail::TGroupeDeTravail(const String& AID) : TObjetAffichage(AID) {
    FCollectionFille = std::make_unique<TOnglets>(this);
}
TGroupeDeTravail::TGroupeDeTravail(TCollectionAffichage* ACollection, const String& AID)
    : TObjetAffichage(ACollection, AID) {
    FCollectionFille = std::make_unique<TOnglets>(this);
}
TOnglets* TGroupeDeTravail::Onglets() const {
    return static_cast<TOnglets*>(FCollectionFille.get());
}

TOnglet::TOnglet(const String& AID) : TObjetAffichage(AID) {
    FCollectionFille = std::make_unique<TAffichages>(this);
}
TOnglet::TOnglet(TCollectionAffichage* ACollection, const String& AID) : TObjetAffichage(ACollection, AID) {
    FCollectionFille = std::make_unique<TAffichages>(this);
}
TAffichages* TOnglet::Affichages() const {
    return static_cast<TAffichages*>(FCollectionFille.get());
}
TGroupeDeTravail* TOnglet::GroupeDeTravail() const {
    return dynamic_cast<TGroupeDeTravail*>(Parent());
}
TColor TOnglet::CouleurSelection() const {
    const TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->JeuxCouleurs().CouleurSombre : 0;
}
TColor TOnglet::CouleurFond() const {
    const TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->JeuxCouleurs().CouleurMoyen1 : clBtnFace;
}
TColor TOnglet::CouleurSurbrillance() const {
    const TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->JeuxCouleurs().CouleurFoncee : clHighlight;
}
TColor TOnglet::CouleurClaire() const {
    const TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->JeuxCouleurs().CouleurLight : clHighlight;
}

TAffichage::TAffichage(const String& AID) : TObjetAffichage(AID) {}
TAffichage::TAffichage(TCollectionAffichage* ACollection, const String& AID) : TObjetAffichage(ACollection, AID) {}
TGroupeDeTravail* TAffichage::GroupeDeTravail() const {
    const TOnglet* onglet = dynamic_cast<const TOnglet*>(Parent());
    return onglet ? onglet->GroupeDeTravail() : nullptr;
}
TColor TAffichage::CouleurSelection() const {
    const TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->CouleurSelection() : 0;
}

// TGroupesDeTravail --------------------------------------------------------------------------------

TOnglet* TGroupesDeTravail::Onglet(const String& AIDGroupeDeTravail, const String& AIDOnglet) const {
    const TGroupeDeTravail* g = Item(AIDGroupeDeTravail);
    return g ? g->Onglets()->Item(AIDOnglet) : nullptr;
}

TAffichage* TGroupesDeTravail::Affichage(const String& AIDGroupeDeTravail, const String& AIDOnglet,
                                         const String& AIDAffichage) const {
    const TGroupeDeTravail* g = Item(AIDGroupeDeTravail);
    if (!g) return nullptr;
    const TOnglet* o = AIDOnglet.empty() ? g->Onglets()->Courant() : g->Onglets()->Item(AIDOnglet);
    if (!o) return nullptr;
    return AIDAffichage.empty() ? o->Affichages()->Courant() : o->Affichages()->Item(AIDAffichage);
}

TOnglet* TGroupesDeTravail::OngletFromAdresse(const String& AAdresse) const {
    const std::vector<String> parties = SplitAdresse(AAdresse);
    return parties.size() >= 2 ? Onglet(parties[0], parties[1]) : nullptr;
}

TAffichage* TGroupesDeTravail::AffichageFromAdresse(const String& AAdresse) const {
    const std::vector<String> parties = SplitAdresse(AAdresse);
    if (parties.empty()) return nullptr;
    TObjetAffichage* noeud = GetItemFromID(parties[0]);
    for (size_t i = 1; noeud && i < parties.size(); ++i) {
        TCollectionAffichage* enfants = noeud->CollectionFille();
        noeud = enfants ? enfants->GetItemFromID(parties[i]) : nullptr;
    }
    if (!noeud) return nullptr;
    auto* affichage = dynamic_cast<TAffichage*>(noeud);
    if (!affichage) throw EInvalidCast(u"Transtypage incorrect");
    return affichage;
}

String TGroupesDeTravail::Adresse(const String& AIDGroupe, const String& AIDOnglet, const String& AIDAffichage) {
    if (AIDOnglet.empty()) return AIDGroupe;
    String adresse = FabriqueAdresse(AIDGroupe, AIDOnglet);
    return AIDAffichage.empty() ? adresse : FabriqueAdresse(adresse, AIDAffichage);
}
