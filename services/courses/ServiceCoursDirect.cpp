#include "services/courses/ServiceCoursDirect.h"

#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServicePartielCoursDirect)
TLX_CLASS_IMPL(TServiceCoursDirect)

void TServiceCoursDirect::DeclarerProxies() {}

uint32_t TServicePartielCoursDirect::DoCreerCours_Corr(TypeCours&) {
    LeverOperationNonDisponible(u"TServicePartielCoursDirect.DoCreerCours_Corr");
}

void TServicePartielCoursDirect::DoModifierCours_Corr(uint32_t, TypeCours&) {
    LeverOperationNonDisponible(u"TServicePartielCoursDirect.DoModifierCours_Corr");
}

void TServicePartielCoursDirect::DoSupprimerCours_Corr(uint32_t) {
    LeverOperationNonDisponible(u"TServicePartielCoursDirect.DoSupprimerCours_Corr");
}

uint32_t TServicePartielCoursDirect::DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource&) {
    LeverOperationNonDisponible(u"TServicePartielCoursDirect.DoCreerRelationCoursRessource_Corr");
}

void TServicePartielCoursDirect::DoModifierRelationCoursRessource_Corr(uint32_t,
                                                                       TypeRelationCoursRessource&) {
    LeverOperationNonDisponible(u"TServicePartielCoursDirect.DoModifierRelationCoursRessource_Corr");
}

void TServicePartielCoursDirect::DoSupprimerRelationCoursRessource_Corr(uint32_t) {
    LeverOperationNonDisponible(u"TServicePartielCoursDirect.DoSupprimerRelationCoursRessource_Corr");
}

TCardinalDynArray TServiceCoursDirect::CreerCoursSimples(int32_t, TypeGenrePeriode,
                                                         const TypeDomaineHebdomadaire&, uint32_t, uint32_t,
                                                         std::span<const uint32_t>, TypeGenreRessource,
                                                         uint32_t, bool, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.CreerCoursSimples");
}

uint32_t TServiceCoursDirect::CreerFils(uint32_t, TypeGenrePeriode, uint32_t, uint32_t, uint32_t, uint32_t,
                                        uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.CreerFils");
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportCoenseignement(uint32_t, uint32_t,
                                                                      std::span<const uint32_t>,
                                                                      std::span<const uint32_t>,
                                                                      std::span<const uint32_t>, uint32_t,
                                                                      const String&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.CreerCoursImportCoenseignement");
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportNonCoenseignement(uint32_t, std::span<const uint32_t>,
                                                                         std::span<const uint32_t>,
                                                                         std::span<const uint32_t>, uint32_t,
                                                                         const String&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.CreerCoursImportNonCoenseignement");
}
