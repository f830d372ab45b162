#include "services/schoollife/ServiceAbsenceFormatGEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceAbsenceFormatGEP)

void TServiceAbsenceFormatGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiAbsenceFormatGEP* t = b->XiAbsenceFormatGEP();
    const TDeclarationService& d = IServiceAbsenceFormatGEP::Declaration();
    // A reason travels as the ident of a row of the absence or of the lateness reasons: the
    // operation names which.
    std::vector<TParametreArticle> articles = ParametresArticlesParNom(d,
                                                                       {{u"ANumeroAbsenceFormatGEP", t},
                                                                        {u"ATableauAbsencesFormatGEP", t},
                                                                        {u"ANumeroCree", t},
                                                                        {u"ANumeroEleve", b->XiEleve()}},
                                                                       {{u"AAbsenceFormatGEP", t}});
    for (const char16_t* m : {u"CreerAbsence", u"ModifierMotifAbsence"})
        articles.push_back({m, u"ANumeroMotif", b->XiMotifAbsenceEleve()});
    for (const char16_t* m : {u"CreerRetard", u"ModifierMotifRetard"})
        articles.push_back({m, u"ANumeroMotif", b->XiMotifRetard()});
    EnregistrerService(d, TypesDeClientVieScolaire, articles);
}

template <class F>
void TServiceAbsenceFormatGEP::ModifierAbsenceFormatGEP(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeAbsenceFormatGEP>(Base()->XiAbsenceFormatGEP(), ANumero,
                                           std::forward<F>(AChangement));
}

uint32_t TServiceAbsenceFormatGEP::CreerDuGenre(TypeGenreAbsence AGenre, uint32_t ANumeroEleve,
                                                uint32_t ANumeroMotif, const TDateTime& ADebut,
                                                const TDateTime& AFin, float ADjAjustees,
                                                uint32_t ANbRetards) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    if (AGenre == T_Absence)
        b->XiMotifAbsenceEleve()->VerifierArticle(ANumeroMotif, true);
    else
        b->XiMotifRetard()->VerifierArticle(ANumeroMotif, true);
    TypeAbsenceFormatGEP a{};
    b->XiAbsenceFormatGEP()->RemplirArticleDefaut(a);
    a.Genre = AGenre;
    a.NumeroEleve = ANumeroEleve;
    a.NumeroMotif = ANumeroMotif;
    a.DateHeureDebut = ADebut;
    a.DateHeureFin = AFin;
    if (AGenre == T_Absence)
        a.DjAjustees = ADjAjustees;
    else
        a.NbRetards = ANbRetards;
    return b->XiAbsenceFormatGEP()->CreerArticle(a);
}

void TServiceAbsenceFormatGEP::CreerAbsence(uint32_t ANumeroEleve, uint32_t ANumeroMotif,
                                            const TDateTime& ADateHeureDebut, const TDateTime& ADateHeureFin,
                                            float ADjAjustees, uint32_t& ANumeroCree) {
    ANumeroCree =
        CreerDuGenre(T_Absence, ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ADjAjustees, 0);
}

void TServiceAbsenceFormatGEP::CreerRetard(uint32_t ANumeroEleve, uint32_t ANumeroMotif,
                                           const TDateTime& ADateHeureDebut, const TDateTime& ADateHeureFin,
                                           uint32_t ANbRetards, uint32_t& ANumeroCree) {
    ANumeroCree =
        CreerDuGenre(T_Retard, ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, 0, ANbRetards);
}

void TServiceAbsenceFormatGEP::Modifier(uint32_t N, TypeAbsenceFormatGEP& AAbsenceFormatGEP) {
    TXiAbsenceFormatGEP* t = Base()->XiAbsenceFormatGEP();
    // A genre beyond its enumeration would name no reason table.
    if (AAbsenceFormatGEP.Genre > T_Retard) LeverContexteIncorrect();
    TypeAbsenceFormatGEP r = AAbsenceFormatGEP;
    r.Ident = t->IdentDeNumeroVerifie(N);
    if (r.Ident == 0) t->VerifierArticle(N, false);
    t->ModifierArticle(N, r);
}

void TServiceAbsenceFormatGEP::ModifierMotifAbsence(uint32_t N, uint32_t ANumeroMotif) {
    Base()->XiMotifAbsenceEleve()->VerifierArticle(ANumeroMotif, true);
    ModifierAbsenceFormatGEP(N, [&](TypeAbsenceFormatGEP& a) {
        a.NumeroMotif = ANumeroMotif;
        a.Genre = T_Absence;
    });
}
void TServiceAbsenceFormatGEP::ModifierMotifRetard(uint32_t N, uint32_t ANumeroMotif) {
    Base()->XiMotifRetard()->VerifierArticle(ANumeroMotif, true);
    ModifierAbsenceFormatGEP(N, [&](TypeAbsenceFormatGEP& a) {
        a.NumeroMotif = ANumeroMotif;
        a.Genre = T_Retard;
    });
}
void TServiceAbsenceFormatGEP::ModifierDebut(uint32_t N, const TDateTime& ADateHeureDebut) {
    ModifierAbsenceFormatGEP(N, [&](TypeAbsenceFormatGEP& a) { a.DateHeureDebut = ADateHeureDebut; });
}
void TServiceAbsenceFormatGEP::ModifierFin(uint32_t N, const TDateTime& ADateHeureFin) {
    ModifierAbsenceFormatGEP(N, [&](TypeAbsenceFormatGEP& a) { a.DateHeureFin = ADateHeureFin; });
}
void TServiceAbsenceFormatGEP::ModifierDJ(uint32_t N, float ADjAjustees) {
    ModifierAbsenceFormatGEP(N, [&](TypeAbsenceFormatGEP& a) { a.DjAjustees = ADjAjustees; });
}
void TServiceAbsenceFormatGEP::ModifierNbrRetardFormatGEP(uint32_t N, uint32_t ANbRetard) {
    ModifierAbsenceFormatGEP(N, [&](TypeAbsenceFormatGEP& a) { a.NbRetards = ANbRetard; });
}

void TServiceAbsenceFormatGEP::Supprimer(uint32_t N) {
    Base()->XiAbsenceFormatGEP()->VerifierArticle(N, false);
    Base()->XiAbsenceFormatGEP()->Supprimer(N);
}

ComPtr<IResultat> TServiceAbsenceFormatGEP::SupprimerTableau(std::span<const uint32_t> N,
                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiAbsenceFormatGEP(), true, N, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceAbsenceFormatGEP::SupprimerToutesLes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> numeros = Base()->XiAbsenceFormatGEP()->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    return SupprimerTableau(numeros, AOption);
}
