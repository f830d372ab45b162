#pragma once
// The substitutions: in some weeks, a normal course is replaced by a substitute course; one
// article per pair of courses, holding the weeks of the replacement.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCours;

struct TypeRelationCoursSubstitut {
    uint32_t Ident;
    uint32_t NumeroCoursNormal;
    uint32_t NumeroCoursSubstitut;
    TypeDomaine Domaine;
};
TLX_RECORD(TypeRelationCoursSubstitut, Ident, NumeroCoursNormal, NumeroCoursSubstitut, Domaine)

class TXiRelationCoursSubstitut_Base : public TXiClientServeur<TypeRelationCoursSubstitut> {
    TLX_CLASS(TXiRelationCoursSubstitut_Base, TXiClientServeur<TypeRelationCoursSubstitut>)
public:
    explicit TXiRelationCoursSubstitut_Base(TXiCours* ACours);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationCoursSubstitut>* IndexNormalSubstitut; // unique
    TIndexComparaison<TypeRelationCoursSubstitut>* IndexSubstitutNormal;

    // 0 when none.
    uint32_t ChercherRelationSubstitut(uint32_t ANormal, uint32_t ASubstitut);
    std::vector<uint32_t> NumerosRelationsDuCoursNormal(uint32_t ANormal) {
        return NumerosParChamp(IndexNormalSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal, ANormal);
    }
    std::vector<uint32_t> NumerosRelationsDuCoursSubstitut(uint32_t ASubstitut) {
        return NumerosParChamp(IndexSubstitutNormal, &TypeRelationCoursSubstitut::NumeroCoursSubstitut, ASubstitut);
    }
    std::vector<uint32_t> NumerosCoursSubstitutsDuCours(uint32_t ANormal);
    std::vector<uint32_t> NumerosCoursNormauxDuSubstitut(uint32_t ASubstitut);
    std::vector<uint32_t> NumerosRelationsDuCoursNormalSurDomaine(uint32_t ANormal, const TypeDomaine& ADomaine);
    std::vector<uint32_t> NumerosSubstitutsDuCoursSurDomaine(uint32_t ANormal, const TypeDomaine& ADomaine);
    // The normal course of its first relation; 0 when none.
    uint32_t CoursNormalDuSubstitut(uint32_t ASubstitut);
    // A replacement course that replaces nothing. Raises for a missing course.
    bool EstSubstitutSansCoursNormal(uint32_t ACours);
    TypeDomaine DomaineSubstitueDuCoursNormal(uint32_t ANormal);
    // The weeks of its first relation; empty when none.
    TypeDomaine DomaineDuSubstitut(uint32_t ASubstitut);
    TypeDomaine GetDomaineSubstitution(uint32_t ARelation) const { return GetArticle(ARelation, 2)->Contenu().Domaine; }
    TypeDomaine DomaineDeLaRelationSubstitut(uint32_t ANormal, uint32_t ASubstitut) {
        return GetDomaineSubstitution(ChercherRelationSubstitut(ANormal, ASubstitut));
    }
    TypeEnsembleCardinal EnsembleCoursSubstituts() const;

protected:
    TXiCours* FCours;
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
    TLX_CLASS(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)
public:
    using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationCoursSubstitut(FCours); }
};
