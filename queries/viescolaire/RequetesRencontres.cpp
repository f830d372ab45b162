#include "queries/viescolaire/RequetesRencontres.h"

#include "queries/eleves/RequetesEleve.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TRequetesRencontres)

TypeDomaine TRequetesRencontres::DomaineDeLaSession(uint32_t ASession) {
    TypeSessionRencontre session;
    TypePeriodeCalendrier periode;
    if (!FSessions->TryLireArticle(ASession, session) ||
        !FPeriodes->TryLireArticle(session.NumeroPeriodeCalendrier, periode))
        return CDomaineVide;
    return periode.DomainePeriode;
}

TypeGenreChoixClasseRencontre TRequetesRencontres::ChoixClasseDeLaSession(uint32_t ASession, bool AResoudre) {
    TypeSessionRencontre session;
    if (!FSessions->TryLireArticle(ASession, session)) return GCCR_SelonContexte;
    if (session.ChoixClasseRencontre != GCCR_SelonContexte || !AResoudre) return session.ChoixClasseRencontre;
    return FPeriodes->NombreArticles() > 0 && !FPeriodes->EstPeriodeAnneeComplete(session.NumeroPeriodeCalendrier)
               ? GCCR_Toutes
               : GCCR_ALaDateRencontre;
}

std::vector<uint32_t> TRequetesRencontres::ElevesDeLaClassePourLaSession(uint32_t AClasse, uint32_t ASession) {
    TypeSessionRencontre session;
    if (!FSessions->TryLireArticle(ASession, session)) return {};
    const TypeDomaine semaines = DomaineDeLaSession(ASession);
    switch (ChoixClasseDeLaSession(ASession, true)) {
    case GCCR_ALaDateRencontre:
        return FEleves->ElevesAffectesALaClasseSurDomaine(AClasse, semaines, session.Jour).Items();
    case GCCR_Toutes:
        return FEleves->ElevesDeLaClasseSurDomaine(AClasse, semaines).Items();
    default:
        return {};
    }
}

std::vector<uint32_t> TRequetesRencontres::SessionsAVenirDeLEleve(uint32_t AEleve, TDateTime AAujourdhui) {
    const double aujourdhui = std::floor(double(AAujourdhui));
    std::vector<uint32_t> sessions, numeros;
    FSessions->TousLesNumeros(numeros);
    for (uint32_t s : numeros) {
        TypeSessionRencontre session;
        if (!FSessions->TryLireArticle(s, session) || std::floor(double(session.Jour)) < aujourdhui) continue;
        const uint32_t classe = FEleves->ClasseDeLEleveALaDate(AEleve, session.Jour);
        if (FClassesSession->ExisteRelation(classe, s) ||
            !FRencontres->NumerosRencontresDeLEleveEnSession(AEleve, s).empty())
            sessions.push_back(s);
    }
    return sessions;
}

bool TRequetesRencontres::AutreEnfantAvecRencontreDansLaSession(uint32_t AResponsable, uint32_t AEleve,
                                                              uint32_t ASession) {
    std::vector<uint32_t> enfants = FResponsables->NumerosElevesDontResponsableLegal(AResponsable);
    std::erase(enfants, AEleve);
    if (enfants.empty()) return false;
    for (uint32_t n : FRencontres->NumerosRencontresDeLaSession(ASession)) {
        TypeRencontre r;
        if (FRencontres->TryLireArticle(n, r) && std::ranges::find(enfants, r.NumeroEleve) != enfants.end())
            return true;
    }
    return false;
}

bool TRequetesRencontres::RencontreAvecResponsables(uint32_t AEleve, uint32_t ASession, bool APlusieurs) {
    if (FResponsables->NumerosResponsablesLegauxDeLEleve(AEleve, 3).size() != 2) return false;
    for (uint32_t n : FRencontres->NumerosRencontresDeLEleveEnSession(AEleve, ASession)) {
        const size_t nombre = FResponsablesRencontre->ResponsablesDeLaRencontre(n).size();
        if (APlusieurs ? nombre > 1 : nombre == 1) return true;
    }
    return false;
}
