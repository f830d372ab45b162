#pragma once
// The partitions: each one way of splitting one class into class parts, its name unique within
// the class (ignoring case). A partition never belongs to the empty class.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_GenreGenerationAutomatiquePartie.h"

#include <vector>

class TXiClasse;

struct TypePartition {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroClasse;
    TColor CouleurParties;
    TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
    bool Gaev; // the parts' pupils change during the year
};
TLX_RECORD(TypePartition, Ident, Nom, NumeroClasse, CouleurParties, GenerationAutomatique, Gaev)

class TXiPartition_Base : public TXiClientServeur<TypePartition> {
    TLX_CLASS(TXiPartition_Base, TXiClientServeur<TypePartition>)
public:
    explicit TXiPartition_Base(TXiClasse* AClasses);

    void DeclarerReferencements() override;
    // Never the empty class.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypePartition>* IndexClasseNom; // unique
    TIndexComparaison<TypePartition>* IndexGenerationAutomatique;

protected:
    TXiClasse* FClasses;
};

class TXiPartition : public TXiPartition_Base {
    TLX_CLASS(TXiPartition, TXiPartition_Base)
public:
    using TXiPartition_Base::TXiPartition_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPartition(FClasses); }
    // On the empty class: a new partition has to be given its class.
    void RemplirArticleDefaut(TypePartition& ARecord) override;

    // 0 when none.
    uint32_t ChercherParNom(uint32_t AClasse, const String& ANom);
    // In name order.
    std::vector<uint32_t> NumerosPartitionsDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClasseNom, &TypePartition::NumeroClasse, AClasse);
    }
    // 0, empty or GAPAucun, False for a missing partition.
    uint32_t GetNumeroClasse(uint32_t N) const { return GetArticle(N, 2)->Contenu().NumeroClasse; }
    String GetNom(uint32_t N) const { return GetArticle(N, 2)->Contenu().Nom; }
    TColor GetCouleurParties(uint32_t N) const { return GetArticle(N, 2)->Contenu().CouleurParties; }
    TypeGenreGenerationAutomatiquePartie GetGenerationAutomatique(uint32_t N) const {
        return GetArticle(N, 2)->Contenu().GenerationAutomatique;
    }
    bool EstGaev(uint32_t N) const { return GetArticle(N, 2)->Contenu().Gaev; }
    // The class's first partition, by name, taken from the marks product (fixed membership) or
    // from the national administration's data; 0 when none.
    uint32_t PartitionVarentaNonGaevDeLaClasse(uint32_t AClasse) {
        return PartitionDeLaClasseGeneree(AClasse, GAPVarentaNonGAEV);
    }
    uint32_t PartitionSconetDeLaClasse(uint32_t AClasse) {
        return PartitionDeLaClasseGeneree(AClasse, GAPSconet);
    }

private:
    uint32_t PartitionDeLaClasseGeneree(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGeneration);
};
