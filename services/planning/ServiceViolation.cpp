#include "services/planning/ServiceViolation.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

TLX_CLASS_IMPL(TServiceViolation)

void TServiceViolation::DeclarerProxies() {
    TXiClientServeur_* v = Base()->XiViolation();
    TXiClientServeur_* r = Base()->XiRelationViolationCours();
    EnregistrerService(IServiceViolation::Declaration(), 10,
                       {{u"CreerSurModele", u"AViolation", v, true},
                        {u"CreerSurModele", u"ANumeroCree", v},
                        {u"ModifierSurModele", u"ANumeroViolation", v},
                        {u"ModifierSurModele", u"AViolation", v, true},
                        {u"Supprimer", u"ANumeroViolation", v},
                        {u"CreerRelationCoursSurModele", u"ARelation", r, true},
                        {u"CreerRelationCoursSurModele", u"ANumeroCree", r},
                        {u"ModifierRelationCoursSurModele", u"ANumeroRelationViolationCours", r},
                        {u"ModifierRelationCoursSurModele", u"ARelation", r, true},
                        {u"SupprimerRelationCours", u"ANumeroRelationViolationCours", r}});
}

void TServiceViolation::CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiViolation()->CreerArticle(AViolation); });
}

// The fathers are read first, so that a model carrying a stale or empty father is not refused
// for it; the references are then checked whole, a missing course, accomplice or violation
// refused before any change.
void TServiceViolation::CompleterRelation(TypeRelationViolationCours& ARelation) const {
    TBaseXiBrv* b = Base();
    TypeCours cours{};
    if (b->XiCours()->TryLireArticle(ARelation.FNumeroCours, cours)) ARelation.FNumeroCoursPere = cours.NumeroCoursPere;
    if (ARelation.FContribution.FNumeroCompliceEsclave != 0 &&
        b->XiCours()->TryLireArticle(ARelation.FContribution.FNumeroCompliceEsclave, cours))
        ARelation.FContribution.FNumeroPereDeCompliceEsclave = cours.NumeroCoursPere;
    b->XiRelationViolationCours()->VerifierReferences(&ARelation);
}

void TServiceViolation::CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) {
    CompleterRelation(ARelation);
    EnTransaction([&] { ANumeroCree = Base()->XiRelationViolationCours()->CreerArticle(ARelation); });
}

void TServiceViolation::ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) {
    Base()->XiViolation()->VerifierArticle(ANumeroViolation, false);
    EnTransaction([&] { Base()->XiViolation()->ModifierArticle(ANumeroViolation, AViolation); });
}

void TServiceViolation::ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                                       TypeRelationViolationCours& ARelation) {
    Base()->XiRelationViolationCours()->VerifierArticle(ANumeroRelationViolationCours, false);
    CompleterRelation(ARelation);
    EnTransaction([&] { Base()->XiRelationViolationCours()->ModifierArticle(ANumeroRelationViolationCours, ARelation); });
}

void TServiceViolation::SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) {
    TXiRelationViolationCours* t = Base()->XiRelationViolationCours();
    t->VerifierArticle(ANumeroRelationViolationCours, false);
    EnTransaction([&] { t->Supprimer(ANumeroRelationViolationCours); });
}

void TServiceViolation::Supprimer(uint32_t ANumeroViolation) {
    TBaseXiBrv* b = Base();
    b->XiViolation()->VerifierArticle(ANumeroViolation, false);
    EnTransaction([&] {
        for (uint32_t r : b->XiRelationViolationCours()->NumerosRelationsDeViolation(ANumeroViolation))
            SupprimerRelationCours(r);
        b->XiViolation()->Supprimer(ANumeroViolation);
    });
}
