#include "services/schoollife/ServiceAbsenceRepas.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/absences/RequetesRegimeEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceAbsenceRepas)

namespace {

// A meal or a state beyond its enumeration would index past the row's two meals or three states.
void VerifierRepasEtEtatAbsenceRepas(TypeGenreRepasEleve ARepas, TypeEtatAbsenceRepas AEtat = EAR_Prevue) {
    if (ARepas > RepasSoir || AEtat > EAR_Validee) TServiceBrivel::LeverContexteIncorrect();
}

} // namespace

TypeSetEtatAbsenceRepas EtatsRepasApresAction(TypeSetEtatAbsenceRepas S, TypeEtatAbsenceRepas E,
                                              TypeGenreActionEtatAbsenceRepas AAction,
                                              bool APrevisionModifiable, bool ATjsPermettreEnleverEtatPrevu) {
    if (AAction != tGEAR_Change) {
        // Removing a state the meal lacks, or adding one it holds, changes nothing.
        if ((AAction == tGEAR_Enleve) != S.Contains(E)) return S;
    }
    if (S.Contains(E))
        S.Exclude(E);
    else
        S.Include(E);
    switch (E) {
    case EAR_Prevue:
        if (S.Contains(EAR_Prevue))
            S.Include(EAR_Effective);
        else if (AAction != tGEAR_Change || !S.Contains(EAR_Validee))
            S.Exclude(EAR_Effective);
        break;
    case EAR_Effective:
        if (!S.Contains(EAR_Effective)) S.Exclude(EAR_Validee);
        break;
    case EAR_Validee:
        if (S.Contains(EAR_Validee)) {
            S.Include(EAR_Effective);
            if (APrevisionModifiable) S.Include(EAR_Prevue);
        } else {
            S.Exclude(EAR_Effective);
            if (APrevisionModifiable && (AAction == tGEAR_Change || ATjsPermettreEnleverEtatPrevu))
                S.Exclude(EAR_Prevue);
        }
        break;
    }
    return S;
}

void TServiceAbsenceRepas::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiAbsenceRepas* t = b->XiAbsenceRepas();
    const TDeclarationService& d = IServiceAbsenceRepas::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAbsenceRepas", t},
                                                 {u"ATableauAbsenceRepas", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANoEleve", b->XiEleve()},
                                                 {u"ANumeroLettreType", b->XiLettreType()},
                                                 {u"ANumeroSMSType", b->XiSMSType()}},
                                                {{u"AAbsenceRepas", t}}));
}

template <class F>
void TServiceAbsenceRepas::ModifierAbsenceRepas(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeAbsenceRepas>(Base()->XiAbsenceRepas(), ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServiceAbsenceRepas::Tableau(std::span<const uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)>& AOperation,
                                                bool ASuppression) {
    return ExecuterTableauDeLiens(*this, Base()->XiAbsenceRepas(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

void TServiceAbsenceRepas::SignalerAuControle(TypeGenreRepasEleve ARepas, TDateTime ADate,
                                              const TypeSetEtatAbsenceRepas& AAvant,
                                              const TypeSetEtatAbsenceRepas& AApres) {
    ComPtr<IServiceControleDemiPension> controles;
    GetServiceControleDemiPension(GetListeProxiesServices(), controles);
    controles->GererSurModificationGenreAbsenceRepasALaDate(ARepas, ADate, AAvant, AApres);
}

// Creation and deletion -----------------------------------------------------------------------------

void TServiceAbsenceRepas::Creer(uint32_t ANumeroEleve, const TDateTime& ADateRepas,
                                 TypeGenreRepasEleve AGenreRepas,
                                 const TypeSetEtatAbsenceRepas& ASetEtatRepas, uint32_t& ANumeroCree) {
    VerifierRepasEtEtatAbsenceRepas(AGenreRepas);
    TBaseXiBrv* b = Base();
    TXiAbsenceRepas* t = b->XiAbsenceRepas();
    EnTransaction([&] {
        b->XiEleve()->VerifierArticle(ANumeroEleve, false);
        TypeAbsenceRepas a{};
        t->RemplirArticleDefaut(a);
        a.NumeroEleve = ANumeroEleve;
        a.DateRepas = ADateRepas;
        a.GenreAbsenceRepas[RepasMidi] = a.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{};
        a.GenreAbsenceRepas[AGenreRepas] = ASetEtatRepas;
        ANumeroCree = t->CreerArticle(a);
        if (ANumeroCree != 0) {
            t->LireArticle(ANumeroCree, a);
            const TypeSetEtatAbsenceRepas deux =
                a.GenreAbsenceRepas[RepasMidi] + a.GenreAbsenceRepas[RepasSoir];
            if (deux.Contains(EAR_Effective) && deux.Contains(EAR_Validee))
                CreerSuiviDeLElement(*this, b, GAR_AbsenceRepas, ANumeroCree);
        }
        SignalerAuControle(AGenreRepas, ADateRepas, {}, ASetEtatRepas);
    });
}

ComPtr<IResultat> TServiceAbsenceRepas::CreerPourTableauEleves(std::span<const uint32_t> ATableauEleves,
                                                               const TDateTime& ADateRepas,
                                                               TypeGenreRepasEleve AGenreRepas,
                                                               const TypeSetEtatAbsenceRepas& ASetEtatRepas,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiEleve(), false, ATableauEleves, AOption, true,
                                  [&](uint32_t e) {
                                      uint32_t cree = 0;
                                      Creer(e, ADateRepas, AGenreRepas, ASetEtatRepas, cree);
                                  });
}

void TServiceAbsenceRepas::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeAbsenceRepas a{};
        b->XiAbsenceRepas()->LireArticle(N, a);
        SupprimerSuivisDeLElement(*this, b, GAR_AbsenceRepas, N);
        SignalerAuControle(RepasMidi, a.DateRepas, a.GenreAbsenceRepas[RepasMidi], {});
        SignalerAuControle(RepasSoir, a.DateRepas, a.GenreAbsenceRepas[RepasSoir], {});
        b->XiAbsenceRepas()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceAbsenceRepas::SupprimerTableau(std::span<const uint32_t> N,
                                                         TypeOptionOperationTableau AOption) {
    return Tableau(
        N, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}

// Setters -------------------------------------------------------------------------------------------

void TServiceAbsenceRepas::Modifier(uint32_t N, TypeAbsenceRepas& AAbsenceRepas) {
    TXiAbsenceRepas* t = Base()->XiAbsenceRepas();
    TypeAbsenceRepas r = AAbsenceRepas;
    r.Ident = t->IdentDeNumeroVerifie(N);
    if (r.Ident == 0) t->VerifierArticle(N, false);
    t->ModifierArticle(N, r);
}
void TServiceAbsenceRepas::ModifierGenreRepas(uint32_t N, TypeGenreRepasEleve AGenreRepas,
                                              TypeEtatAbsenceRepas AEtatRepas) {
    VerifierRepasEtEtatAbsenceRepas(AGenreRepas, AEtatRepas);
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.GenreAbsenceRepas[AGenreRepas] = {AEtatRepas}; });
}
void TServiceAbsenceRepas::ModifierGenresRepas(uint32_t N, TypeGenreRepasEleve AGenreRepas,
                                               const TypeSetEtatAbsenceRepas& ASetEtatRepas) {
    VerifierRepasEtEtatAbsenceRepas(AGenreRepas);
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.GenreAbsenceRepas[AGenreRepas] = ASetEtatRepas; });
}
ComPtr<IResultat>
TServiceAbsenceRepas::ModifierGenresRepasTableau(std::span<const uint32_t> N, TypeGenreRepasEleve AGenreRepas,
                                                 const TypeSetEtatAbsenceRepas& ASetEtatRepas,
                                                 TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierGenresRepas(n, AGenreRepas, ASetEtatRepas); });
}
void TServiceAbsenceRepas::ModifierReglement(uint32_t N, bool ARegle) {
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.Reglee = ARegle; });
}
ComPtr<IResultat> TServiceAbsenceRepas::ModifierReglementTableau(std::span<const uint32_t> N, bool AReglee,
                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierReglement(n, AReglee); });
}
void TServiceAbsenceRepas::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.NumeroLettreType = ANumeroLettreType; });
}
ComPtr<IResultat> TServiceAbsenceRepas::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                                  uint32_t ANumeroLettreType,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}
void TServiceAbsenceRepas::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    Base()->XiSMSType()->VerifierArticle(ANumeroSMSType, true);
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.NumeroSMSType = ANumeroSMSType; });
}
ComPtr<IResultat> TServiceAbsenceRepas::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                               uint32_t ANumeroSMSType,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}
void TServiceAbsenceRepas::ModifierEnvoyerSMS(uint32_t N, bool AEnvoyerSMS) {
    VerifierModificationAutorisee(Base()->XiAbsenceRepas(), N);
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.EnvoyerSMS = AEnvoyerSMS; });
}
ComPtr<IResultat> TServiceAbsenceRepas::ModifierEnvoyerSMSTableau(std::span<const uint32_t> N,
                                                                  bool AEnvoyerSMS,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerSMS(n, AEnvoyerSMS); });
}
void TServiceAbsenceRepas::ModifierDateEcheance(uint32_t N, const TDateTime& ADateEcheance) {
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.DateEcheance = ADateEcheance; });
}
ComPtr<IResultat> TServiceAbsenceRepas::ModifierDateEcheanceTableau(std::span<const uint32_t> N,
                                                                    const TDateTime& ADateEcheance,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierDateEcheance(n, ADateEcheance); });
}
void TServiceAbsenceRepas::ModifierEnvoyerLettre(uint32_t N, bool AEnvoyerLettre) {
    VerifierModificationAutorisee(Base()->XiAbsenceRepas(), N);
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) { r.EnvoyerLettre = AEnvoyerLettre; });
}
ComPtr<IResultat> TServiceAbsenceRepas::ModifierEnvoyerLettreTableau(std::span<const uint32_t> N,
                                                                     bool AEnvoyerLettre,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerLettre(n, AEnvoyerLettre); });
}
void TServiceAbsenceRepas::ModifierPourPublipostage(uint32_t N, uint32_t ANumeroLettreType,
                                                    const TDateTime& ADateEcheance, bool AEnvoyerLettre) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierAbsenceRepas(N, [&](TypeAbsenceRepas& r) {
        r.NumeroLettreType = ANumeroLettreType;
        r.DateEcheance = ADateEcheance;
        r.EnvoyerLettre = AEnvoyerLettre;
    });
}

// State changes -------------------------------------------------------------------------------------

void TServiceAbsenceRepas::CreerSupprimerOuModifierPourEleveNumeroALaDate(
    uint32_t ANoEleve, const TDateTime& ADate, TypeGenreRepasEleve AGenreDuRepas,
    TypeEtatAbsenceRepas AEtatDuRepas, TypeGenreActionEtatAbsenceRepas AGenreAction,
    bool ATjsPermettreEnleverEtatPrevu) {
    VerifierRepasEtEtatAbsenceRepas(AGenreDuRepas, AEtatDuRepas);
    TBaseXiBrv* b = Base();
    if (AEtatDuRepas == EAR_Prevue &&
        (b->XiControleDemiPension()->EstRepasVerrouille(AGenreDuRepas, ADate) ||
         !b->ParametresConfiguration()->GetActivationGestionRepas(AGenreDuRepas)))
        return;
    TXiAbsenceRepas* t = b->XiAbsenceRepas();
    EnTransaction([&] {
        const uint32_t a = t->AbsenceRepasDEleveALaDate(ANoEleve, ADate);
        if (AGenreAction > tGEAR_Ajoute) return;
        TypeAbsenceRepas ligne{};
        if (a != 0) t->LireArticle(a, ligne);
        const TypeSetEtatAbsenceRepas avant =
            a != 0 ? ligne.GenreAbsenceRepas[AGenreDuRepas] : TypeSetEtatAbsenceRepas{};
        const TypeSetEtatAbsenceRepas apres =
            EtatsRepasApresAction(avant, AEtatDuRepas, AGenreAction,
                                  b->RequetesAbsenceRepas()->SaisieAbsenceRepasPossible(AGenreDuRepas, ADate),
                                  ATjsPermettreEnleverEtatPrevu);
        if (a == 0) {
            uint32_t cree = 0;
            Creer(ANoEleve, ADate, AGenreDuRepas, apres, cree);
        } else if (apres.Empty() &&
                   ligne.GenreAbsenceRepas[AGenreDuRepas == RepasMidi ? RepasSoir : RepasMidi].Empty()) {
            Supprimer(a);
        } else {
            ModifierGenresRepas(a, AGenreDuRepas, apres);
            // The row's creation and deletion move the day's check; a meal changed on a row that
            // stays must move it too, or a lunch and a dinner planned on one row take one meal off
            // and give two back.
            SignalerAuControle(AGenreDuRepas, ADate, avant, apres);
        }
    });
}

ComPtr<IResultat> TServiceAbsenceRepas::CreerSupprimerOuModifierPourTableauElevesALaDate(
    std::span<const uint32_t> ATableauEleves, const TDateTime& ADate, TypeGenreRepasEleve AGenreDuRepas,
    TypeEtatAbsenceRepas AEtatDuRepas, TypeGenreActionEtatAbsenceRepas AGenreAction,
    bool ATjsPermettreEnleverEtatPrevu, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(
        *this, Base()->XiEleve(), false, ATableauEleves, AOption, false, [&](uint32_t e) {
            CreerSupprimerOuModifierPourEleveNumeroALaDate(e, ADate, AGenreDuRepas, AEtatDuRepas,
                                                           AGenreAction, ATjsPermettreEnleverEtatPrevu);
        });
}

void TServiceAbsenceRepas::CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
    uint32_t ANoEleve, uint32_t APlaceDebut, uint32_t APlaceFin, bool APourCreation) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeEleve e{};
        TypeRegimeEleve r{};
        if (!b->XiEleve()->TryLireArticle(ANoEleve, e) ||
            !b->XiRegimeEleve()->TryLireArticle(e.ScolariteActive.NumeroRegimeEleve, r) ||
            r.GenreRegime.Empty())
            return;
        TRequetesPlaces* places = b->RequetesPlaces();
        const uint64_t p = std::max<uint32_t>(1, b->ParametresGrille()->PlacesParJour());
        const uint64_t matin =
            std::min<uint64_t>(std::max<uint32_t>(1, b->ParametresGrille()->PlaceDemiJourneeAbsence()), p);
        // An open end or a place past the year stops at the year's last day: no meal lies beyond it.
        const TDateTime derniere = b->ParametresAnnee()->DerniereDate();
        const double jours = double(derniere) - double(b->ParametresAnnee()->DateDebutPremiereSemaine());
        const uint64_t dernierJourAnnee = jours > 0 ? uint64_t(jours) : 0;
        const uint64_t premierJour = APlaceDebut / p,
                       dernierJour = std::min<uint64_t>(APlaceFin / p, dernierJourAnnee);
        if (APlaceFin < APlaceDebut) return;
        const int64_t maintenant = places->PlaceDeLaDateHeure(Now());
        for (uint64_t d = premierJour; d <= dernierJour; ++d) {
            const uint64_t f = d * p, gm = f + matin - 1, l = f + p - 1;
            const uint64_t s = d == premierJour ? APlaceDebut : f;
            const uint64_t fin =
                d == premierJour ? std::min<uint64_t>(APlaceFin, l) : (d == APlaceFin / p ? APlaceFin : l);
            const TDateTime date = places->DateDeLaPlace(int32_t(f));
            // No meal is served on a public holiday: an absence across it plans none there (a
            // deletion still takes off what was planned before the holiday was declared).
            if (APourCreation && b->XiJourFerie()->EstJourFerie(date)) continue;
            const TypeRepasEleve& semaine = e.RegimeHebdomadaire[places->JourGrilleDeLaDate(date)];
            auto traiter = [&](TypeGenreRepasEleve ARepas, uint64_t ALimite) {
                if (!semaine.Contains(ARepas) || b->XiControleDemiPension()->EstRepasVerrouille(ARepas, date))
                    return;
                // A new absence plans the meal, leaving one already planned (by another absence
                // or the family's word) as it is; a deletion takes off only a planned one.
                if (APourCreation ? maintenant < int64_t(ALimite)
                                  : b->XiAbsenceRepas()->EstRepasPrevuAbsent(ANoEleve, ARepas, date))
                    CreerSupprimerOuModifierPourEleveNumeroALaDate(ANoEleve, date, ARepas, EAR_Prevue,
                                                                   APourCreation ? tGEAR_Ajoute : tGEAR_Change,
                                                                   true);
            };
            if (s <= gm && gm <= fin) traiter(RepasMidi, gm);
            if (fin == l) traiter(RepasSoir, fin);
        }
    });
}
