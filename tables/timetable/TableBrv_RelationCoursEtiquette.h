#pragma once
// The label a course carries in a week (cancelled, moved, exceptional or the users' own): at
// most one per course and week, weeks 1 to 55.

#include "foundation/calendar/Domaine.h"
#include "tables/pattern/TablePattern.h"

#include <span>
#include <vector>

class TXiCours;
class TXiEtiquetteCours;

struct TypeRelationCoursEtiquette {
    uint32_t Ident;
    uint32_t NumeroCours;
    uint32_t NumeroEtiquetteCours;
    uint32_t Semaine; // 1 to 55
};
TLX_RECORD(TypeRelationCoursEtiquette, Ident, NumeroCours, NumeroEtiquetteCours, Semaine)

class TXiRelationCoursEtiquette_Base : public TXiClientServeur<TypeRelationCoursEtiquette> {
    TLX_CLASS(TXiRelationCoursEtiquette_Base, TXiClientServeur<TypeRelationCoursEtiquette>)
public:
    TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationCoursEtiquette>* IndexCoursEtiquetteSemaine;
    TIndexComparaison<TypeRelationCoursEtiquette>* IndexEtiquetteCoursSemaine;
    TIndexComparaison<TypeRelationCoursEtiquette>* IndexCoursSemaine; // unique

protected:
    TXiCours* FCours;
    TXiEtiquetteCours* FEtiquettes;
};

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
    TLX_CLASS(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)
public:
    static constexpr uint32_t DerniereSemaine = 55;

    using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationCoursEtiquette(FCours, FEtiquettes); }

    // 0 when none.
    uint32_t RelationDuCoursEnSemaine(uint32_t ACours, uint32_t ASemaine);
    uint32_t EtiquetteDuCoursEnSemaine(uint32_t ACours, uint32_t ASemaine);
    // In week order.
    std::vector<uint32_t> RelationsDuCours(uint32_t ACours) {
        return NumerosParChamp(IndexCoursSemaine, &TypeRelationCoursEtiquette::NumeroCours, ACours);
    }
    // By course, then week.
    std::vector<uint32_t> RelationsDeLEtiquette(uint32_t AEtiquette) {
        return NumerosParChamp(IndexEtiquetteCoursSemaine, &TypeRelationCoursEtiquette::NumeroEtiquetteCours,
                               AEtiquette);
    }
    // The course's relations whose week (at most 55) is in the set, by label then week.
    std::vector<uint32_t> RelationsDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
    // For each week 1..55 of the set in which the course has a label, that label's number at
    // AVecteur[week - 1]; the other values are left as they are, and so are weeks beyond the
    // vector's end.
    void EtiquettesParSemaine(std::span<uint32_t> AVecteur, uint32_t ACours, const TypeDomaine& ADomaine);
    // Every week 1..55 of the set carries a label for the course, the same one (AEtiquette; 0
    // otherwise). An empty set gives False.
    bool EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& AEtiquette);
};
