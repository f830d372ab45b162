#include "services/meetings/ServiceSessionRencontre.h"

#include "declarations/studentlife/ServiceRencontre.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceSessionRencontre)

namespace {

constexpr int32_t TypesDeClientSessionRencontre = 10;

void VerifierChoixSessionRencontre(TypeGenreChoixMatiereRencontre AMatiere, TypeGenreChoixClasseRencontre AClasse) {
    TServiceBrivel::VerifierEnumeration(AMatiere, GCMR_NMatieresNRencontres);
    TServiceBrivel::VerifierEnumeration(AClasse, GCCR_Toutes);
}

} // namespace

void TServiceSessionRencontre::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSessionRencontre* s = b->XiSessionRencontre();
    EnregistrerService(IServiceSessionRencontre::Declaration(), TypesDeClientSessionRencontre,
                       ParametresArticlesParNom(IServiceSessionRencontre::Declaration(),
                                                {{u"ANumeroCree", s},
                                                 {u"ANumeroSessionRencontre", s},
                                                 {u"ATableauSessionsRencontre", s},
                                                 {u"ANumeroPeriodeCalendrier", b->XiPeriodeCalendrier()}},
                                                {{u"ASessionRencontre", s}}));
}

template <class F>
void TServiceSessionRencontre::ModifierChamp(uint32_t ANumeroSessionRencontre, F&& AChangement) {
    ModifierLigneLue<TypeSessionRencontre>(Base()->XiSessionRencontre(), ANumeroSessionRencontre,
                                           std::forward<F>(AChangement));
}

void TServiceSessionRencontre::CreerSurModele(TypeSessionRencontre& ASessionRencontre, uint32_t& ANumeroCree) {
    VerifierChoixSessionRencontre(ASessionRencontre.ChoixMatiereRencontre, ASessionRencontre.ChoixClasseRencontre);
    ANumeroCree = Base()->XiSessionRencontre()->CreerArticle(ASessionRencontre);
}

void TServiceSessionRencontre::Creer(const String& ALibelle, const TDateTime& AJour, uint32_t ADebutSession, uint32_t ADuree,
                                     uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier,
                                     bool AAvecCoursExceptionnels, bool ADoublerDureeRencontreParDefaut,
                                     TypeGenreChoixMatiereRencontre AChoixMatiereRencontre,
                                     TypeGenreChoixClasseRencontre AChoixClasseRencontre, uint32_t& ANumeroCree) {
    VerifierChoixSessionRencontre(AChoixMatiereRencontre, AChoixClasseRencontre);
    TXiSessionRencontre* t = Base()->XiSessionRencontre();
    TypeSessionRencontre s{};
    t->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    s.Jour = AJour;
    s.DebutSession = ADebutSession;
    s.Duree = ADuree;
    s.DureeRencontreParDefaut = ADureeRencontre;
    s.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    s.AvecCoursExceptionnels = AAvecCoursExceptionnels;
    s.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
    s.ChoixMatiereRencontre = AChoixMatiereRencontre;
    s.ChoixClasseRencontre = AChoixClasseRencontre;
    ANumeroCree = t->CreerArticle(s);
}

void TServiceSessionRencontre::ModifierLibelle(uint32_t ANumeroSessionRencontre, const String& ALibelle) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.Libelle = ALibelle; });
}

void TServiceSessionRencontre::ModifierJour(uint32_t ANumeroSessionRencontre, const TDateTime& AJour) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.Jour = AJour; });
}

void TServiceSessionRencontre::ModifierDebut(uint32_t ANumeroSessionRencontre, uint32_t ADebutSession) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.DebutSession = ADebutSession; });
}

void TServiceSessionRencontre::ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.Duree = ADuree; });
}

void TServiceSessionRencontre::ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre,
                                                         uint32_t ANumeroPeriodeCalendrier) {
    Base()->XiPeriodeCalendrier()->VerifierArticle(ANumeroPeriodeCalendrier, false);
    ModifierChamp(ANumeroSessionRencontre,
                  [&](TypeSessionRencontre& s) { s.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier; });
}

ComPtr<IResultat> TServiceSessionRencontre::ModifierPeriodeCalendrierTableau(
    std::span<const uint32_t> ATableauSessionsRencontre, uint32_t ANumeroPeriodeCalendrier,
    TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiSessionRencontre(), false, ATableauSessionsRencontre, AOption,
                            CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierPeriodeCalendrier(n, ANumeroPeriodeCalendrier); });
    });
    return r;
}

void TServiceSessionRencontre::ModifierDureeRencontre(uint32_t ANumeroSessionRencontre, uint32_t ADuree) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.DureeRencontreParDefaut = ADuree; });
}

void TServiceSessionRencontre::ModifierDureeInterRencontresProfesseurs(uint32_t ANumeroSessionRencontre,
                                                                       uint32_t ADureeInterRencontresProfesseurs) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) {
        s.DureeInterRencontresProfesseurs = ADureeInterRencontresProfesseurs;
    });
}

void TServiceSessionRencontre::ModifierDureeInterRencontresResponsables(uint32_t ANumeroSessionRencontre,
                                                                        uint32_t ADureeInterRencontresResponsables) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) {
        s.DureeInterRencontresResponsables = ADureeInterRencontresResponsables;
    });
}

void TServiceSessionRencontre::ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                                                      bool ADoublerDureeRencontreParDefaut) {
    ModifierChamp(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) {
        s.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
    });
}

void TServiceSessionRencontre::ModifierAvecCoursExceptionnels(uint32_t ANumeroSessionRencontre,
                                                              bool AAvecCoursExceptionnels) {
    ModifierChamp(ANumeroSessionRencontre,
                  [&](TypeSessionRencontre& s) { s.AvecCoursExceptionnels = AAvecCoursExceptionnels; });
}

void TServiceSessionRencontre::ModifierChoixMatiereRencontre(uint32_t ANumeroSessionRencontre,
                                                             TypeGenreChoixMatiereRencontre AChoixMatiereRencontre) {
    VerifierChoixSessionRencontre(AChoixMatiereRencontre, GCCR_SelonContexte);
    ModifierChamp(ANumeroSessionRencontre,
                  [&](TypeSessionRencontre& s) { s.ChoixMatiereRencontre = AChoixMatiereRencontre; });
}

void TServiceSessionRencontre::ModifierChoixClasseRencontre(uint32_t ANumeroSessionRencontre,
                                                            TypeGenreChoixClasseRencontre AChoixClasseRencontre) {
    VerifierChoixSessionRencontre(GCMR_LaPlusEnseignee, AChoixClasseRencontre);
    ModifierChamp(ANumeroSessionRencontre,
                  [&](TypeSessionRencontre& s) { s.ChoixClasseRencontre = AChoixClasseRencontre; });
}

void TServiceSessionRencontre::Supprimer(uint32_t ANumeroSessionRencontre) {
    TBaseXiBrv* b = Base();
    b->XiSessionRencontre()->VerifierArticle(ANumeroSessionRencontre, false);
    EnTransaction([&] {
        TXiDisponibiliteRencontre* dispos = b->XiDisponibiliteRencontre();
        SupprimerParLeurService<IServiceDisponibiliteRencontre>(*this,
                                                               dispos->DisponibilitesDeLaSession(ANumeroSessionRencontre));
        SupprimerParLeurService<IServiceDisponibiliteRencontre>(
            *this, dispos->DisponibilitesDeLElement(ANumeroSessionRencontre, GR_Session));
        SupprimerParLeurService<IServiceRencontre>(*this,
                                                   b->XiRencontre()->NumerosRencontresDeLaSession(ANumeroSessionRencontre));
        SupprimerParLeurService<IServiceRelationClasseSessionRencontre>(
            *this, b->XiRelationClasseSessionRencontre()->NumerosRelationsDeLaSession(ANumeroSessionRencontre));
        SupprimerParLeurService<IServiceRelationSessionRencontreProfSalle>(
            *this, b->XiRelationSessionRencontreProfSalle()->NumerosRelationsDeSession(ANumeroSessionRencontre));
        b->XiSessionRencontre()->Supprimer(ANumeroSessionRencontre);
    });
}

ComPtr<IResultat> TServiceSessionRencontre::SupprimerTableau(std::span<const uint32_t> ATableauSessionsRencontre,
                                                             TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiSessionRencontre(), true, ATableauSessionsRencontre, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
