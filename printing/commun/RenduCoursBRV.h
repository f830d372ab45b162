#pragma once
// A course rendering: which pieces of information about a course are shown, in which order and
// how each is worded (the subject by code or label, the teachers by abbreviation or by name with
// civility, first name or its initial, the classes, groups and parts, the rooms, the site, the
// weighting, the alternation, the course label, the headcount, the memo, and the items of council
// documents). The iCal export keeps two of them: the event's label and its details.
//
// Stored keys, relative to the rendering's own sub-tree, in write order (read in the same order,
// each only when present):
//
//     Matiere (sub-tree), Matiere.Actif, Matiere.Rendu (1-byte set)
//     Professeur, Professeur.Actif, Professeur.Rendu
//     ClasseGroupePartie, ClasseGroupePartie.Actif, ClasseGroupePartie.Rendu
//     ClasseEleve, Salle.Actif, AutresClassesGroupes, Site.Actif, Site.Tous
//     Alternance, Ponderation, LibelleCours, Effectif, Memo, DateClotureNotation, Desiderata
//     President.Actif, President.Rendu, Eleve.Actif, Eleve.Rendu,
//     Responsable.Actif, Responsable.Rendu, Personnel.Actif, Personnel.Rendu
//     OrdreContenu (sub-tree): OrdreContenu.Elt_0 ... one integer per position
//
// The styles, the groups item and the site of the rooms are neither written nor read.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"
#include "printing/commun/OptionsImpression.h"

#include <cstdint>
#include <vector>

class TProprietes;

// A fixed-length list of integers (every element -1 at creation): the order in which a tree's
// top items are shown, shared with the tree that lets the user drag them.
class TOrdresNodeTreeControl {
public:
    explicit TOrdresNodeTreeControl(int32_t ALongueur) : FElements(size_t(ALongueur), -1) {}
    virtual ~TOrdresNodeTreeControl() = default;

    int32_t NombreElements() const { return int32_t(FElements.size()); }
    int32_t GetElement(int32_t APosition) const { return FElements.at(size_t(APosition)); }
    void SetElement(int32_t APosition, int32_t AValeur) { FElements.at(size_t(APosition)) = AValeur; }
    // Takes the other list's count and elements.
    void Copie(const TOrdresNodeTreeControl& AAutre) { FElements = AAutre.FElements; }
    // The first position holding the value, -1 when none.
    int32_t GetOrdre(int32_t AValeur) const;
    // Moves AValeurDeplacee before (or after) AValeurCible; True when it moved.
    bool Inserer(int32_t AValeurDeplacee, int32_t AValeurCible, bool AAvantCible);
    const std::vector<int32_t>& Elements() const { return FElements; }

private:
    std::vector<int32_t> FElements;
};

class TOrdresNodeTreeControlBRV : public TOrdresNodeTreeControl {
public:
    using TOrdresNodeTreeControl::TOrdresNodeTreeControl;
    // Nothing unless APathProp exists; the stored order replaces this one only when it holds as
    // many elements as this list and every "%s.Elt_%d" key is there.
    void LireProps(const TProprietes& AProprietes, const String& APathProp);
    // Nothing for an empty list.
    void EcrireProps(TProprietes& AProprietes, const String& ANomProp) const;
};

// One displayable item.
struct TypeRenduInfoCours {
    bool Actif = false;
    TFontStyles Style;
    void Activer(bool AVal) { Actif = AVal; }
    void SetStyle(TFontStyles AStyle) { Style = AStyle; }
    bool operator==(const TypeRenduInfoCours&) const = default;
};

// The 22 contents of a rendering.
enum TypeContenuCours : uint8_t {
    impContenuMatiere,
    impContenuProf,
    impContenuClasseGroupePartie,
    impContenuGroupePartie,
    impContenuClasseEleve,
    impContenuAutresClassesGroupes,
    impContenuSalle,
    impContenuSite,
    impContenuPonderation,
    impContenuAlternance,
    impContenuLibelleCours,
    impContenuEffectif,
    impContenuMemo,
    impContenuPresident,
    impContenuConseilClasse,
    impContenuConseilSalle,
    impContenuProfConseil,
    impContenuEleve,
    impContenuResponsable,
    impContenuPersonnel,
    impContenuDateCloture,
    impContenuDesiderata
};
TLX_ENUM(TypeContenuCours, impContenuMatiere, impContenuProf, impContenuClasseGroupePartie, impContenuGroupePartie,
         impContenuClasseEleve, impContenuAutresClassesGroupes, impContenuSalle, impContenuSite,
         impContenuPonderation, impContenuAlternance, impContenuLibelleCours, impContenuEffectif, impContenuMemo,
         impContenuPresident, impContenuConseilClasse, impContenuConseilSalle, impContenuProfConseil,
         impContenuEleve, impContenuResponsable, impContenuPersonnel, impContenuDateCloture, impContenuDesiderata)
using TypeListeContenus = TSet<TypeContenuCours>;
inline constexpr int32_t cNombreContenusCours = 22;

class TRenduCours {
public:
    virtual ~TRenduCours() = default;
};

class TRenduCoursBRV : public TRenduCours {
public:
    enum TypeEltRenduMatiere : uint8_t { impAffCode, impAffLibelle };
    enum TypeEltRenduClasseGroupePartie : uint8_t { impAffNomCompletPartie, impAffUniquementNomPartie };
    enum TypeEltRenduProf : uint8_t {
        impAffProfAbrev,
        impAffProfNom,
        impAffProfPrenom,
        impAffProfQueInitiale,
        impAffProfCivilite,
        impAffProfPrinc,
        impAffObligatoire
    };
    enum TypeEltRenduPers : uint8_t { impAffPersPrenom, impAffPersQueInitiale, impAffPersCivilite };
    // One byte each, bit i for the element of ordinal i.
    using TypeRenduMatiere = TSet<uint8_t, 0, 7>;
    using TypeRenduClasseGroupePartie = TSet<uint8_t, 0, 7>;
    using TypeRenduProf = TSet<uint8_t, 0, 7>;
    using TypeRenduPers = TSet<uint8_t, 0, 7>;

    TRenduCoursBRV();
    TRenduCoursBRV(const TRenduCoursBRV&) = delete;
    TRenduCoursBRV& operator=(const TRenduCoursBRV&) = delete;

    // Every item hidden and every wording back to its default; styles and order kept.
    void Effacer();
    void MettreRenduMatiere(TypeEltRenduMatiere AElt, bool AVal) { Mettre(RenduMatiere, AElt, AVal); }
    void MettreRenduProf(TypeEltRenduProf AElt, bool AVal) { Mettre(RenduProf, AElt, AVal); }
    void MettreRenduClasseGroupePartie(TypeEltRenduClasseGroupePartie AElt, bool AVal) {
        Mettre(RenduClasseGroupePartie, AElt, AVal);
    }
    void MettreRenduPresident(TypeEltRenduPers AElt, bool AVal) { Mettre(RenduPresident, AElt, AVal); }
    void MettreRenduEleve(TypeEltRenduPers AElt, bool AVal) { Mettre(RenduEleve, AElt, AVal); }
    void MettreRenduResponsable(TypeEltRenduPers AElt, bool AVal) { Mettre(RenduResponsable, AElt, AVal); }
    void MettreRenduPersonnel(TypeEltRenduPers AElt, bool AVal) { Mettre(RenduPersonnel, AElt, AVal); }

    void LireProps(const TProprietes& AProprietes);
    void EcrireProps(TProprietes& AProprietes) const;
    // Every field, the order included.
    void Assign(const TRenduCoursBRV& ASource);

    TypeRenduInfoCours Matiere;
    TypeRenduInfoCours Professeur;
    TypeRenduInfoCours ClasseGroupePartie;
    bool AvecClasseEleve = false;
    TypeRenduInfoCours Salle;
    // The site of the rooms; not stored.
    bool AvecSiteSalle = false;
    // Not stored.
    TypeRenduInfoCours Groupe;
    TypeRenduInfoCours AutresClassesGroupes;
    TypeRenduInfoCours Site;
    bool AvecSiteTous = true;
    TypeRenduInfoCours Alternance;
    TypeRenduInfoCours Ponderation;
    TypeRenduInfoCours LibelleCours;
    TypeRenduInfoCours Effectif;
    TypeRenduInfoCours Memo;
    TypeRenduMatiere RenduMatiere{impAffLibelle};
    TypeRenduProf RenduProf{impAffProfNom};
    TypeRenduClasseGroupePartie RenduClasseGroupePartie;
    // Position 0 is shown first; element i = i at creation.
    TOrdresNodeTreeControlBRV OrdreContenu{cNombreContenusCours};
    TypeRenduInfoCours DateClotureNotation;
    TypeRenduInfoCours President;
    TypeRenduInfoCours Personnel;
    TypeRenduPers RenduPresident;
    TypeRenduPers RenduPersonnel;
    TypeRenduInfoCours Eleve;
    TypeRenduInfoCours Responsable;
    TypeRenduPers RenduEleve;
    TypeRenduPers RenduResponsable;
    TypeRenduInfoCours Desiderata;

private:
    template <class S>
    static void Mettre(S& ASet, uint8_t AElt, bool AVal) {
        if (AVal)
            ASet.Include(AElt);
        else
            ASet.Exclude(AElt);
    }
};
