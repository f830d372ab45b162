#pragma once
// The courses to be made from next year's forecast: each belongs either to one forecast
// service (a son service) or to one forecast alignment, and lists its compositions (how many
// courses of which length).

#include "data/valuetypes/CompositionCoursPrev.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAlignementPrevisionnel;
class TXiNiveau;
class TXiServicePrevisionnel;

struct TypeCoursPrevisionnel {
    uint32_t Ident;
    uint32_t NumeroNiveau;        // 0 for none
    uint32_t NumeroServicePrev;   // 0 for an alignment's course
    uint32_t NumeroAlignementPrev; // 0 for a service's course
    TypeListeCompositionCoursPrev ListeCompositions;
};
// The list of compositions is no key of any index; its stored form writes it itself.
TLX_RECORD(TypeCoursPrevisionnel, Ident, NumeroNiveau, NumeroServicePrev, NumeroAlignementPrev)

class TXiCoursPrevisionnel_Base : public TXiClientServeur<TypeCoursPrevisionnel> {
    TLX_CLASS(TXiCoursPrevisionnel_Base, TXiClientServeur<TypeCoursPrevisionnel>)
public:
    TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                              TXiServicePrevisionnel* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeCoursPrevisionnel>* IndexServiceAlignement; // unique
    TIndexComparaison<TypeCoursPrevisionnel>* IndexAlignementService;
    TIndexComparaison<TypeCoursPrevisionnel>* IndexNiveau;

protected:
    TXiAlignementPrevisionnel* FAlignements;
    TXiNiveau* FNiveaux;
    TXiServicePrevisionnel* FServices;
};

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
    TLX_CLASS(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)
public:
    using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiCoursPrevisionnel(FAlignements, FNiveaux, FServices);
    }

    // The course of exactly this pair; 0 when none.
    uint32_t ChercherCoursPrev(uint32_t AServicePrev, uint32_t AAlignementPrev);
    uint32_t NumeroCoursPrevDeLAlignement(uint32_t AAlignementPrev) { return ChercherCoursPrev(0, AAlignementPrev); }
    std::vector<uint32_t> NumerosCoursPrevDuServicePrev(uint32_t AServicePrev) {
        return NumerosParChamp(IndexServiceAlignement, &TypeCoursPrevisionnel::NumeroServicePrev, AServicePrev);
    }
    std::vector<uint32_t> NumerosCoursPrevDeLAlignement(uint32_t AAlignementPrev) {
        return NumerosParChamp(IndexAlignementService, &TypeCoursPrevisionnel::NumeroAlignementPrev,
                               AAlignementPrev);
    }
    std::vector<uint32_t> NumerosCoursPrevDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeCoursPrevisionnel::NumeroNiveau, ANiveau);
    }
    // The services of an alignment's course (ascending), else its own service; raises
    // EExceptionArticleInexistant for a missing course.
    std::vector<uint32_t> NumerosServicesPrevDuCoursPrev(uint32_t ACoursPrev);
    // The weighting of its service, or of the first service of its alignment; 0 when that
    // service cannot be read.
    uint32_t NumeroPonderationDuCoursPrev(const TypeCoursPrevisionnel& ACoursPrev) const;
    // Adds one composition to a course's list: dropped when it has no course or no length,
    // added to a compatible one, else appended.
    static void AjouterComposition(std::vector<TypeCompositionCoursPrev>& AListe, const TypeCompositionCoursPrev& AComposition);
    // The course's compositions rebuilt from the three lists, in order: compatible
    // compositions add up, those of no course or no length are dropped.
    static void CalculerCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                     const TypeListeCompositionCoursPrev& AListe2,
                                     const TypeListeCompositionCoursPrev& AListe3, TypeCoursPrevisionnel& ACoursPrev);
};
