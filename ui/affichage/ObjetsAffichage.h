#pragma once
// The display tree of the windows: work groups hold tabs, tabs hold displays. Every node has an
// identifier unique (case-insensitively) in its collection, translated texts, a visible and an
// active flag and events; every level is an ordered collection that remembers its current
// member. A node is named from the top by its address: the identifiers of its ancestors and its
// own, joined with ".". The model decides which member is current at each level, asks the
// owners before one becomes current, and recomputes visibility and availability when the
// application's state changes; the tab controls, the composition and the display engine view
// and drive it. Window-free; main thread only.
//
//     auto* g = new TGroupeDeTravail(&groupes, u"PRINCIPAL");
//     auto* o = new TOnglet(g->Onglets(), u"ADMIN");
//     auto* a = new TAffichage(o->Affichages(), u"GROUPES");
//     a->Activer(true, false);            // group, tab and display become current

#include "foundation/graphics/VqConstantes.h"
#include "foundation/rtl/String.h"

#include <functional>
#include <memory>
#include <vector>

class TChaineRessource;
class TCollectionAffichage;
class TObjetAffichage;
class TGroupeDeTravail;
class TOnglet;
class TAffichage;
class TOnglets;
class TAffichages;

// System colours of the run-time library (0x80000000 | index).
inline constexpr TColor clBtnFace = TColor(0x8000000F);
inline constexpr TColor clHighlight = TColor(0x8000000D);

// What an update handler answers: Visible comes in 1, Actif with the current value, Forcer 0
// (1 marks the structure as changed even when both flags keep their values).
struct TEtatMiseAJour {
    uint8_t Visible = 1;
    uint8_t Actif = 1;
    uint8_t Forcer = 0;
};

// Handed to the update handlers.
class TContexteMAJArborescence {
public:
    explicit TContexteMAJArborescence(bool ABaseChargee = false) : FBaseChargee(ABaseChargee) {}
    virtual ~TContexteMAJArborescence() = default;
    bool BaseChargee() const { return FBaseChargee; }

private:
    bool FBaseChargee;
};

// Bit 0: some visibility or availability changed; bit 1: some text changed.
enum TypeChangementUpdateCollectionAffichage : uint8_t { CUCA_Structure = 1, CUCA_Libelles = 2 };
using TypeChangementsUpdateCollectionAffichage = uint8_t;

using TOnMiseAJour = std::function<void(TContexteMAJArborescence* AContexte, TObjetAffichage* AObjet, TEtatMiseAJour& AEtat)>;
using TOnActivation = std::function<void(TObjetAffichage* AObjet, bool AFromUserInterface, bool AEstCible)>;
using TOnQueryActivation = std::function<void(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate)>;
using TOnDesactivation = std::function<void(TObjetAffichage* AObjet, bool AFromUserInterface)>;

class TObjetAffichage {
public:
    explicit TObjetAffichage(const String& AID);
    // Added to the collection; refused silently when the identifier is taken (left detached,
    // and then owned by nobody: the caller frees it).
    TObjetAffichage(TCollectionAffichage* ACollection, const String& AID);
    virtual ~TObjetAffichage();
    TObjetAffichage(const TObjetAffichage&) = delete;
    TObjetAffichage& operator=(const TObjetAffichage&) = delete;

    const String& ID() const { return FID; }
    TCollectionAffichage* Collection() const { return FCollection; }
    TCollectionAffichage* CollectionFille() const { return FCollectionFille.get(); }

    // The three texts from resource strings (each may be null), loaded now and again by
    // RechargerLibelles after a change of language.
    void SetLibelles(const TChaineRessource* ALibelle, const TChaineRessource* ALibelleSecondaire,
                     const TChaineRessource* AIndication);
    // The texts themselves, for nodes made without resource strings.
    void SetTextes(const String& ALibelle, const String& ALibelleSecondaire, const String& AIndication);
    void RechargerLibelles();
    const String& Libelle() const { return FLibelle; }
    const String& LibelleSecondaire() const { return FLibelleSecondaire; }
    const String& Indication() const { return FIndication; }
    // For the update handlers that change the texts themselves.
    void SetLibelle(const String& ATexte) { FLibelle = ATexte; }

    bool Visible() const { return FVisible; }
    bool Actif() const { return FActif; }

    int Position() const;
    int PositionVisible() const;
    bool EstCourant() const;
    bool EstAccessible() const;
    String Adresse() const;
    TObjetAffichage* Parent() const;
    TObjetAffichage* Racine();
    TObjetAffichage* PremierNiveau();

    // Makes the object current at its level, its chain of current children with it and, with
    // AAvecParents, its ancestors; False (nothing changed) when an owner refuses.
    bool Activer(bool AAvecParents, bool AFromUserInterface);
    void Desactiver(bool AFromUserInterface);
    TObjetAffichage* SuivantAccessible(bool AMemeCollection);

    virtual TColor CouleurSelection() const = 0;
    virtual TColor CouleurFond() const { return clBtnFace; }
    virtual TColor CouleurSurbrillance() const { return clHighlight; }
    virtual TColor CouleurClaire() const { return clBlack; }

    TOnMiseAJour OnMiseAJour;
    TOnActivation OnActivation;
    TOnQueryActivation OnQueryActivation;
    TOnDesactivation OnDesactivation;

protected:
    std::unique_ptr<TCollectionAffichage> FCollectionFille;

private:
    friend class TCollectionAffichage;
    friend class TSetupObjetAffichage;
    TCollectionAffichage* FCollection = nullptr;
    String FID;
    const TChaineRessource* FRessourceLibelle = nullptr;
    const TChaineRessource* FRessourceLibelleSecondaire = nullptr;
    const TChaineRessource* FRessourceIndication = nullptr;
    String FLibelle;
    String FLibelleSecondaire;
    String FIndication;
    bool FVisible = true;
    bool FActif = true;
};

// The only writer of the two flags.
class TSetupObjetAffichage {
public:
    static void SetVisible(TObjetAffichage* AObjet, bool AValeur) { AObjet->FVisible = AValeur; }
    static void SetActif(TObjetAffichage* AObjet, bool AValeur) { AObjet->FActif = AValeur; }
};

// An ordered collection of display objects; owns them. AOwner is the node (or window) that
// holds it: a node makes its parent's children.
class TCollectionAffichage {
public:
    explicit TCollectionAffichage(TObjetAffichage* AOwner = nullptr) : FOwner(AOwner) {}
    virtual ~TCollectionAffichage();
    TCollectionAffichage(const TCollectionAffichage&) = delete;
    TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

    // -1 when a member has the same identifier (case-insensitively).
    int Ajouter(TObjetAffichage* AObjet);
    int Inserer(TObjetAffichage* AObjet, int APosition);
    // Detaches without freeing; the new count.
    int Supprimer(TObjetAffichage* AObjet);
    TObjetAffichage* GetItemFromIndex(int APosition) const;
    TObjetAffichage* GetItemFromID(const String& AID) const;
    int IndexOf(const TObjetAffichage* AObjet) const;
    int Nombre() const { return int(FList.size()); }
    int NombreVisibles() const;
    TObjetAffichage* ObjetAffichageCourant() const { return FObjetAffichageCourant; }
    void SetObjetAffichageCourant(TObjetAffichage* AObjet) { FObjetAffichageCourant = AObjet; }
    TObjetAffichage* Owner() const { return FOwner; }

    static String FabriqueAdresse(const String& AAdresse, const String& AID);
    // The parts between dots; empty for an empty address.
    static std::vector<String> SplitAdresse(const String& AAdresse);
    static bool IDValide(const String& AID);

    void Update(TContexteMAJArborescence* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements);

private:
    TObjetAffichage* FObjetAffichageCourant = nullptr;
    std::vector<TObjetAffichage*> FList;
    TObjetAffichage* FOwner;
};

class TAffichages : public TCollectionAffichage {
public:
    using TCollectionAffichage::TCollectionAffichage;
    TAffichage* Item(int APosition) const;
    TAffichage* Item(const String& AID) const;
    TAffichage* Courant() const;
};

class TOnglets : public TCollectionAffichage {
public:
    using TCollectionAffichage::TCollectionAffichage;
    TOnglet* Item(int APosition) const;
    TOnglet* Item(const String& AID) const;
    TOnglet* Courant() const;
};

class TGroupeDeTravail : public TObjetAffichage {
public:
    explicit TGroupeDeTravail(const String& AID);
    TGroupeDeTravail(TCollectionAffichage* ACollection, const String& AID);

    TOnglets* Onglets() const;
    const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
    void SetJeuxCouleurs(const TJeuxCouleurs& AJeu) { FJeuxCouleurs = AJeu; }
    virtual void GetJeuxCouleurs(TJeuxCouleurs& AJeu) const { AJeu = FJeuxCouleurs; }

    TColor CouleurSelection() const override { return FJeuxCouleurs.CouleurMoyen1; }
    TColor CouleurFond() const override { return FJeuxCouleurs.CouleurMoyen1; }
    TColor CouleurSurbrillance() const override { return FJeuxCouleurs.CouleurFoncee; }
    TColor CouleurClaire() const override { return FJeuxCouleurs.CouleurLight; }

private:
    TJeuxCouleurs FJeuxCouleurs;
};

class TOnglet : public TObjetAffichage {
public:
    explicit TOnglet(const String& AID);
    TOnglet(TCollectionAffichage* ACollection, const String& AID);

    TAffichages* Affichages() const;
    TGroupeDeTravail* GroupeDeTravail() const;

    TColor CouleurSelection() const override;
    TColor CouleurFond() const override;
    TColor CouleurSurbrillance() const override;
    TColor CouleurClaire() const override;
};

class TAffichage : public TObjetAffichage {
public:
    explicit TAffichage(const String& AID);
    TAffichage(TCollectionAffichage* ACollection, const String& AID);

    TGroupeDeTravail* GroupeDeTravail() const;
    TColor CouleurSelection() const override;

    // The picture strip of the display (a resource path: the windows load it), its fourth
    // image the icon of menus.
    String Image;
    bool Transparent = true;
    TColor CouleurTransparence = TColor(0xFF00FF);
    bool AvecPeriode = false;
    // 0: not set.
    int PositionSeparateurVertical = 0;
    int PositionSeparateurHorizontal = 0;
};

// The work groups of a window.
class TGroupesDeTravail : public TCollectionAffichage {
public:
    TGroupesDeTravail() = default;
    TGroupeDeTravail* Item(int APosition) const;
    TGroupeDeTravail* Item(const String& AID) const;
    TGroupeDeTravail* GroupeDeTravailCourant() const;
    bool AffichageEnGris = false;

    TOnglet* Onglet(const String& AIDGroupeDeTravail, const String& AIDOnglet) const;
    // An empty tab: the group's current one (nil when the group is missing); an empty display:
    // the tab's current one.
    TAffichage* Affichage(const String& AIDGroupeDeTravail, const String& AIDOnglet, const String& AIDAffichage) const;
    TOnglet* OngletFromAdresse(const String& AAdresse) const;
    // Raises EConvertError when the address ends on a group or a tab.
    TAffichage* AffichageFromAdresse(const String& AAdresse) const;
    static String Adresse(const String& AIDGroupe, const String& AIDOnglet, const String& AIDAffichage);

    // What the owner of the tree sets as the query event of its nodes.
    virtual void OnQueryActivation(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate) = 0;
};
