#pragma once
// The classes (divisions): the teaching groups pupils belong to for the year, with their
// level, main teachers, preferred calendar, marks settings, link to the administration's
// division and the dates and publication switches of their orientation, exam and competence
// procedures. One name per class.
//
// One reserved class, the empty class (origin OCCL_Vide, empty name), stands where no real
// class is meant; it is neither modified nor deleted. The base's initial articles find or make
// it (TrouverOuCreerClasseVide); Vider forgets its number.

#include "data/valuetypes/PeriodesNotation.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresAnnee;
class TParametresGrille;
class TParametresNotation;
class TXiCalendrier;
class TXiContraintesClasse;
class TXiDivisionGEP;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiFiliere;
class TXiMaquetteReleve;
class TXiNiveau;
class TXiProfesseur;

enum TypeOrigineCreationClasse : uint8_t { OCCL_Utilisateur, OCCL_Vide };
TLX_ENUM(TypeOrigineCreationClasse, OCCL_Utilisateur, OCCL_Vide)

enum TypeDateSaisieOrientation : uint8_t {
    DSO_Debut1iereDemandeFamille,
    DSO_Fin1iereDemandeFamille,
    DSO_Debut2iemeDemandeFamille,
    DSO_Fin2iemeDemandeFamille,
    DSO_Avis,
    DSO_Decision
};
TLX_ENUM(TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille, DSO_Fin1iereDemandeFamille,
         DSO_Debut2iemeDemandeFamille, DSO_Fin2iemeDemandeFamille, DSO_Avis, DSO_Decision)
using TypeDatesSaisieOrientations = TTableauIndexe<TypeDateSaisieOrientation, TDateTime>;
using TypeSetDateSaisieOrientation = TSet<TypeDateSaisieOrientation>;

enum TypePublierSaisieOrientation : uint8_t { PSO_DemandeFamille, PSO_Avis, PSO_Decision };
TLX_ENUM(TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Avis, PSO_Decision)
using TypePublierSaisieOrientations = TTableauIndexe<TypePublierSaisieOrientation, bool>;
using TypeSetPublierSaisieOrientation = TSet<TypePublierSaisieOrientation>;

struct TypeClasse {
    uint32_t Ident;
    TypeOrigineCreationClasse OrigineCreation;
    String Nom;
    uint32_t NumeroCalendrierPreferentiel; // 0 for none
    TypeGenreNotation GenreNotation;
    uint32_t NumeroNiveau;         // 0 for none
    uint32_t NumeroProfPrincipal;  // 0 for none
    uint32_t NumeroProfPrincipal2; // 0 for none
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    uint32_t NumeroExamenScolaire; // 0 for none
    uint32_t NumeroFiliere;        // 0 for none
    String Infos;
    uint32_t Effectif;
    uint32_t NumeroDivisionGEP; // 0 for none
    String NomDivisionGEP;
    uint32_t NumeroEtablissementBase;
    uint32_t NumeroContraintes;
    TColor Couleur;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t NumeroMaquetteReleve; // the mark-sheet template
    String SuffixePourGroupe;
    bool EstExtrait;
    bool EstExtraitPostBac;
    bool Visible;
};
TLX_RECORD(TypeClasse, Ident, OrigineCreation, Nom, NumeroCalendrierPreferentiel, GenreNotation, NumeroNiveau,
           NumeroProfPrincipal, NumeroProfPrincipal2, BulletinPersonnalise, RelevePersonnalise,
           NumeroExamenScolaire, NumeroFiliere, Infos, Effectif, NumeroDivisionGEP, NomDivisionGEP,
           NumeroEtablissementBase, NumeroContraintes, Couleur, DatesSaisieOrientations,
           PublierSaisieOrientations, PublierBrevet, DatePublierBrevet, PublierCompetence,
           DatePublierCompetence, NumeroMaquetteReleve, SuffixePourGroupe, EstExtrait, EstExtraitPostBac,
           Visible)

// What the class table receives, in this order. A null table is not referenced.
struct TypeTablesClasse {
    TParametresAnnee* Annee = nullptr;
    TParametresGrille* Grille = nullptr;
    TParametresNotation* Notation = nullptr;
    TXiCalendrier* Calendriers = nullptr;
    TXiContraintesClasse* Contraintes = nullptr;
    TXiDivisionGEP* DivisionsGEP = nullptr;
    TXiEtablissementBase* EtablissementsBase = nullptr;
    TXiExamenScolaire* Examens = nullptr;
    TXiFiliere* Filieres = nullptr;
    TXiMaquetteReleve* MaquettesReleve = nullptr;
    TXiNiveau* Niveaux = nullptr;
    TXiProfesseur* Professeurs = nullptr;
};

class TXiClasse_Base : public TXiClientServeur<TypeClasse> {
    TLX_CLASS(TXiClasse_Base, TXiClientServeur<TypeClasse>)
public:
    explicit TXiClasse_Base(const TypeTablesClasse& ATables);

    void DeclarerReferencements() override;
    // The main teachers are never the reserved teacher.
    void DeclarerValeursInterdites() override;
    const TypeTablesClasse& Tables() const { return FTables; }

    TIndexComparaison<TypeClasse>* IndexNom; // unique
    TIndexComparaison<TypeClasse>* IndexVisibleExtraitNom;
    TIndexComparaison<TypeClasse>* IndexProfPrincipal;
    TIndexComparaison<TypeClasse>* IndexProfPrincipal2;
    TIndexComparaison<TypeClasse>* IndexDivisionGEP;
    TIndexComparaison<TypeClasse>* IndexOrigine; // the empty class alone
    TIndexComparaison<TypeClasse>* IndexCalendrier;
    TIndexComparaison<TypeClasse>* IndexContraintes;
    TIndexComparaison<TypeClasse>* IndexEtablissementBase;
    TIndexComparaison<TypeClasse>* IndexExamenScolaire;
    TIndexComparaison<TypeClasse>* IndexFiliere;
    TIndexComparaison<TypeClasse>* IndexMaquetteReleve;
    TIndexComparaison<TypeClasse>* IndexNiveau;

protected:
    TypeTablesClasse FTables;
};

class TXiClasse : public TXiClasse_Base {
    TLX_CLASS(TXiClasse, TXiClasse_Base)
public:
    static constexpr TColor CouleurParDefaut = 10092543;

    using TXiClasse_Base::TXiClasse_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiClasse(FTables); }
    TypeModeIndexation FiltreIndex(const TypeClasse& ARecord) override {
        return ARecord.OrigineCreation == OCCL_Vide ? modeUnique : modeNonIndexe;
    }
    // Visible, published, light yellow, the marks settings' marking, on the principal
    // establishment, with the standard mark-sheet template.
    void RemplirArticleDefaut(TypeClasse& ARecord) override;
    bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroClasseVide || ANumero == 0; }
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
    // Also forgets the empty class.
    void Vider() override;

    // 0 until found or made.
    uint32_t NumeroClasseVide() const { return FNumeroClasseVide; }
    void SetNumeroClasseVide(uint32_t ANumero) { FNumeroClasseVide = ANumero; }
    // Finds the class of origin OCCL_Vide, else the class of empty name (which then takes the
    // origin), else (unless only looking) creates it with a new constraint set; remembers it.
    uint32_t TrouverOuCreerClasseVide(bool ARechercheSeule);

    // Ignoring case; 0 when none.
    uint32_t ChercherParNom(const String& ANom);
    // With AApproche, also ignoring accents, the first candidate of the name index alone.
    uint32_t ChercherParNomSansCasseNiAccents(const String& ANom, bool AApproche);
    // The first class, in ascending number, of exactly that administration division's name.
    uint32_t ChercherParNomDivisionGEP(const String& ANom) const;

    std::vector<uint32_t> NumerosClassesDuCalendrier(uint32_t N) {
        return NumerosParChamp(IndexCalendrier, &TypeClasse::NumeroCalendrierPreferentiel, N);
    }
    std::vector<uint32_t> NumerosClassesDeLaDivisionGEP(uint32_t N) {
        return NumerosParChamp(IndexDivisionGEP, &TypeClasse::NumeroDivisionGEP, N);
    }
    std::vector<uint32_t> NumerosClassesDeLEtablissementBase(uint32_t N) {
        return NumerosParChamp(IndexEtablissementBase, &TypeClasse::NumeroEtablissementBase, N);
    }
    std::vector<uint32_t> NumerosClassesDeLExamenScolaire(uint32_t N) {
        return NumerosParChamp(IndexExamenScolaire, &TypeClasse::NumeroExamenScolaire, N);
    }
    std::vector<uint32_t> NumerosClassesDeLaFiliere(uint32_t N) {
        return NumerosParChamp(IndexFiliere, &TypeClasse::NumeroFiliere, N);
    }
    std::vector<uint32_t> NumerosClassesDeLaMaquetteReleve(uint32_t N) {
        return NumerosParChamp(IndexMaquetteReleve, &TypeClasse::NumeroMaquetteReleve, N);
    }
    std::vector<uint32_t> NumerosClassesDuNiveau(uint32_t N) {
        return NumerosParChamp(IndexNiveau, &TypeClasse::NumeroNiveau, N);
    }
    std::vector<uint32_t> NumerosClassesDuProfPrincipal(uint32_t N) {
        return NumerosParChamp(IndexProfPrincipal, &TypeClasse::NumeroProfPrincipal, N);
    }
    std::vector<uint32_t> NumerosClassesDuProfPrincipal2(uint32_t N) {
        return NumerosParChamp(IndexProfPrincipal2, &TypeClasse::NumeroProfPrincipal2, N);
    }
    // As first or second main teacher, ascending.
    TypeEnsembleCardinal ClassesDuProfPrincipal(uint32_t AProfesseur) const;
    // ARang 0: either main teacher; 1: the first; 2: the second. False unless both exist.
    bool EstProfPrincipalDeLaClasse(uint32_t AClasse, uint32_t AProfesseur, int32_t ARang) const;

    // The field; Aucun, 0 or the default colour for a missing class.
    TypeGenreNotation GetGenreNotation(uint32_t AClasse) const;
    uint32_t GetNumeroNiveau(uint32_t AClasse) const {
        return GetArticle(AClasse, 2)->Contenu().NumeroNiveau;
    }
    uint32_t GetNumeroProfPrincipal(uint32_t AClasse) const {
        return GetArticle(AClasse, 2)->Contenu().NumeroProfPrincipal;
    }
    uint32_t GetNumeroProfPrincipal2(uint32_t AClasse) const {
        return GetArticle(AClasse, 2)->Contenu().NumeroProfPrincipal2;
    }
    uint32_t GetNumeroEtablissementBase(uint32_t AClasse) const {
        return GetArticle(AClasse, 2)->Contenu().NumeroEtablissementBase;
    }
    // The directory entry of the class's establishment; 0 when either is missing.
    uint32_t GetNumeroEtablissement(uint32_t AClasse) const;
    TColor GetCouleur(uint32_t AClasse) const;
    // The colour all the classes share, else the default colour (also for none).
    TColor CouleurCommune(const std::vector<uint32_t>& AClasses) const;
    // Its level is the predefined 3EME.
    bool EstClasseDeTroisieme(uint32_t AClasse) const;
    // When the last official marking period of its marking begins; 0 for Aucun and Multiple.
    TDateTime DateDebutDernierePeriodeNotation(const TypeClasse& AClasse) const;
    // The visible classes but the empty one, by name.
    std::vector<uint32_t> NumerosClassesVisibles();
    // The number of classes but the empty one.
    uint32_t NombreClassesNonReservees() const { return NombreArticles() - (FNumeroClasseVide != 0 ? 1 : 0); }
    // False for the empty class, a missing one or one that already has the value.
    bool ModifierEstExtrait(uint32_t AClasse, bool AValeur);
    // Every other class but the empty one takes the value, the visible ones first; True when one
    // changed.
    bool ModifierEstExtraitDeToutes(bool AValeur);

private:
    uint32_t FNumeroClasseVide = 0;
};
