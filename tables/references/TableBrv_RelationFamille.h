#pragma once
// The elements placed in sub-families: one article per sub-family and element (designated by
// kind and number; FAM_Aucun designates no table). An element may be in several sub-families
// of one family.

#include "tables/pattern/TablePattern.h"
#include "tables/references/TableBrv_Famille.h"

#include <vector>

class TXiClasse;
class TXiCours;
class TXiEleve;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSalle;
class TXiSousFamille;

struct TypeRelationFamille {
    uint32_t Ident;
    uint32_t NumeroElement; // in the table of GenreFamilleElement
    uint32_t NumeroFamille;
    uint32_t NumeroSousFamille;
    TypeGenreFamille GenreFamilleElement;
};
TLX_RECORD(TypeRelationFamille, Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamilleElement)

// The element tables of the families; any may be null (its kind is then not checked here).
struct TTablesElementsFamille {
    TXiClasse* Classes = nullptr;
    TXiCours* Cours = nullptr;
    TXiEleve* Eleves = nullptr;
    TXiGroupe* Groupes = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiProfesseur* Professeurs = nullptr;
    TXiSalle* Salles = nullptr;
};

class TXiRelationFamille_Base : public TXiClientServeur<TypeRelationFamille> {
    TLX_CLASS(TXiRelationFamille_Base, TXiClientServeur<TypeRelationFamille>)
public:
    TXiRelationFamille_Base(const TTablesElementsFamille& AElements, TXiFamille* AFamilles,
                            TXiSousFamille* ASousFamilles);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationFamille>* IndexSousFamilleElementGenre; // unique
    TIndexComparaison<TypeRelationFamille>* IndexElementGenreFamille;
    TIndexComparaison<TypeRelationFamille>* IndexElementGenre;
    TIndexComparaison<TypeRelationFamille>* IndexFamille;

protected:
    TTablesElementsFamille FElements;
    TXiFamille* FFamilles;
    TXiSousFamille* FSousFamilles;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
    TLX_CLASS(TXiRelationFamille, TXiRelationFamille_Base)
public:
    using TXiRelationFamille_Base::TXiRelationFamille_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationFamille(FElements, FFamilles, FSousFamilles);
    }

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ASousFamille, uint32_t AElement, TypeGenreFamille AGenre);
    // In family order.
    std::vector<uint32_t> RelationsDeLElement(uint32_t AElement, TypeGenreFamille AGenre);
    std::vector<uint32_t> RelationsDeLaFamille(uint32_t AFamille) {
        return NumerosParChamp(IndexFamille, &TypeRelationFamille::NumeroFamille, AFamille);
    }
    // By element, then kind.
    std::vector<uint32_t> RelationsDeLaSousFamille(uint32_t ASousFamille) {
        return NumerosParChamp(IndexSousFamilleElementGenre, &TypeRelationFamille::NumeroSousFamille, ASousFamille);
    }
    // In order of creation.
    std::vector<uint32_t> RelationsDeLaFamilleEtDuGenre(uint32_t AFamille, TypeGenreFamille AGenre);
    std::vector<uint32_t> RelationsDeLElementDansLaFamille(uint32_t AFamille, uint32_t AElement,
                                                           TypeGenreFamille AGenre);
};
