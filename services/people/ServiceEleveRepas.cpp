// The meal regime of pupils: the regime, the week of meals (one set of meals per grid day 0 to
// 6), a day's meals, and, on request, the forecast meal absences a meal no longer taken leaves
// without object.
//
// A grid day number comes from the caller: one outside the seven days is refused before anything
// is read or written. The meal absences belong to their own service, which changes or deletes the
// forecast ones; a failure there rolls the whole operation back.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServiceEleve.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"

#include <algorithm>

namespace {

constexpr uint32_t JoursDeLaGrille = 7;
const TypeRepasEleve DeuxRepas{RepasMidi, RepasSoir};

void VerifierJourDeLaGrille(uint32_t ANumeroJour) {
    if (ANumeroJour >= JoursDeLaGrille)
        throw EArgumentInvalide(Format(u"Jour hors limites : %u", ANumeroJour));
}

} // namespace

void TServiceEleve::SupprimerPrevisionnelAbsenceRepas(uint32_t ANumeroEleve, uint32_t AJour,
                                                      const TypeRepasEleve& ARepas) {
    TBaseXiBrv* b = Base();
    const TParametresAnnee* annee = b->ParametresAnnee();
    const TParametresGrille* grille = b->ParametresGrille();
    TDateTime depuis = Date();
    if (double(depuis) < double(annee->PremiereDate())) depuis = annee->PremiereDate();
    if (double(depuis) > double(annee->DerniereDate())) depuis = annee->DerniereDate();
    TXiAbsenceRepas* absences = b->XiAbsenceRepas();
    std::vector<uint32_t> aSupprimer;
    ComPtr<IServiceAbsenceRepas> service;
    for (TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
        if (ARepas.Contains(repas)) continue;
        const TypeGenreRepasEleve autre = repas == RepasMidi ? RepasSoir : RepasMidi;
        for (uint32_t n : absences->AbsencesRepasPrevuesDEleveDepuisPourRepas(ANumeroEleve, repas, depuis)) {
            TypeAbsenceRepas a;
            if (!absences->TryLireArticle(n, a) || grille->JourGrilleDeDate(a.DateRepas) != AJour) continue;
            // A planned absence carries the effective state it implies: unplanning takes that away
            // too, unless the absence was validated. Otherwise a meal no longer taken would stay
            // "absent" on days to come, and its row would never go.
            TypeSetEtatAbsenceRepas reste = a.GenreAbsenceRepas[repas] - TypeSetEtatAbsenceRepas{EAR_Prevue};
            if (!reste.Contains(EAR_Validee)) reste.Exclude(EAR_Effective);
            if (reste.Empty() && a.GenreAbsenceRepas[autre].Empty()) {
                aSupprimer.push_back(n);
                continue;
            }
            if (!service) GetServiceAbsenceRepas(GetListeProxiesServices(), service);
            service->ModifierGenresRepas(n, repas, reste);
        }
    }
    SupprimerParLeurService<IServiceAbsenceRepas>(*this, aSupprimer);
}

void TServiceEleve::ModifierRegimeEleve(uint32_t ANumeroEleve, uint32_t ANumeroRegimeEleve,
                                        bool ASupprimerPrevisionnelAbsenceRepas) {
    TXiRegimeEleve* regimes = Base()->XiRegimeEleve();
    VerifierReferenceOuZero(regimes, ANumeroRegimeEleve);
    EnTransaction([&] {
        ModifierChamp(ANumeroEleve, false, [&](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = ANumeroRegimeEleve; });
        TypeRegimeEleve r{};
        const TypeRepasEleve repas =
            ANumeroRegimeEleve != 0 && regimes->TryLireArticle(ANumeroRegimeEleve, r) ? r.GenreRegime : TypeRepasEleve{};
        ModifierRegimeHebdomadaire(ANumeroEleve, repas, ASupprimerPrevisionnelAbsenceRepas);
    });
}

ComPtr<IResultat> TServiceEleve::ModifierRegimeTableau(std::span<const uint32_t> ATableauEleves,
                                                       uint32_t ANumeroRegimeEleve,
                                                       bool ASupprimerPrevisionnelAbsenceRepas,
                                                       TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        ModifierRegimeEleve(n, ANumeroRegimeEleve, ASupprimerPrevisionnelAbsenceRepas);
    });
}

void TServiceEleve::ModifierRegimeHebdomadaire(uint32_t ANumeroEleve, const TypeRepasEleve& ARegimeQuotidien,
                                               bool ASupprimerPrevisionnelAbsenceRepas) {
    const TypeJoursOuvres& ouvres = Base()->ParametresGrille()->JoursOuvres();
    EnTransaction([&] {
        TypeEleve e;
        ModifierChamp(ANumeroEleve, false, [&](TypeEleve& eleve) {
            for (uint32_t j = 0; j < JoursDeLaGrille; ++j)
                eleve.RegimeHebdomadaire[j] = ouvres[j] ? ARegimeQuotidien : TypeRepasEleve{};
            e = eleve;
        });
        if (!ASupprimerPrevisionnelAbsenceRepas) return;
        for (uint32_t j = 0; j < JoursDeLaGrille; ++j)
            if (!(e.RegimeHebdomadaire[j] == DeuxRepas))
                SupprimerPrevisionnelAbsenceRepas(ANumeroEleve, j, e.RegimeHebdomadaire[j]);
    });
}

void TServiceEleve::ModifierRegimeQuotidien(uint32_t ANumeroEleve, const TypeRepasEleve& ARegimeQuotidien,
                                            uint32_t ANumeroJour, bool ASupprimerPrevisionnelAbsenceRepas) {
    VerifierJourDeLaGrille(ANumeroJour);
    EnTransaction([&] {
        ModifierChamp(ANumeroEleve, false, [&](TypeEleve& e) { e.RegimeHebdomadaire[ANumeroJour] = ARegimeQuotidien; });
        if (ASupprimerPrevisionnelAbsenceRepas)
            SupprimerPrevisionnelAbsenceRepas(ANumeroEleve, ANumeroJour, ARegimeQuotidien);
    });
}

ComPtr<IResultat> TServiceEleve::ModifierRegimeQuotidienTableau(std::span<const uint32_t> ATableauEleves,
                                                                const TypeRepasEleve& ARegimeQuotidien,
                                                                uint32_t ANumeroJour,
                                                                bool ASupprimerPrevisionnelAbsenceRepas,
                                                                TypeOptionOperationTableau AOption) {
    VerifierJourDeLaGrille(ANumeroJour);
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        ModifierRegimeQuotidien(n, ARegimeQuotidien, ANumeroJour, ASupprimerPrevisionnelAbsenceRepas);
    });
}

void TServiceEleve::ModifierRepasDuJour(uint32_t ANumeroEleve, uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
                                        bool APris, bool ASupprimerPrevisionnelAbsenceRepas) {
    VerifierJourDeLaGrille(ANumeroJour);
    EnTransaction([&] {
        TypeRepasEleve jour;
        ModifierChamp(ANumeroEleve, false, [&](TypeEleve& e) {
            TypeRepasEleve& r = e.RegimeHebdomadaire[ANumeroJour];
            if (ARepas == RepasMidi || ARepas == RepasSoir) {
                if (APris)
                    r.Include(ARepas);
                else
                    r.Exclude(ARepas);
            }
            jour = r;
        });
        if (ASupprimerPrevisionnelAbsenceRepas) SupprimerPrevisionnelAbsenceRepas(ANumeroEleve, ANumeroJour, jour);
    });
}

ComPtr<IResultat> TServiceEleve::ModifierRepasDuJourTableau(std::span<const uint32_t> ATableauEleves,
                                                            uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
                                                            bool APris, bool ASupprimerPrevisionnelAbsenceRepas,
                                                            TypeOptionOperationTableau AOption) {
    VerifierJourDeLaGrille(ANumeroJour);
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        ModifierRepasDuJour(n, ANumeroJour, ARepas, APris, ASupprimerPrevisionnelAbsenceRepas);
    });
}

// A meal added to or taken from every day of the week; a day that changes is rewritten alone, and
// no forecast absence is touched.
ComPtr<IResultat> TServiceEleve::ModifierRepasDeLaSemaineTableau(std::span<const uint32_t> ATableauEleves,
                                                                 TypeGenreRepasEleve ARepas, bool AAjout,
                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        EnTransaction([&] {
            TypeEleve e;
            Eleves()->LireArticle(n, e);
            for (uint32_t j = 0; j < JoursDeLaGrille; ++j) {
                TypeRepasEleve r = e.RegimeHebdomadaire[j];
                if (AAjout)
                    r.Include(ARepas);
                else
                    r.Exclude(ARepas);
                if (!(r == e.RegimeHebdomadaire[j])) ModifierRegimeQuotidien(n, r, j, false);
            }
        });
    });
}

ComPtr<IResultat> TServiceEleve::ModifierRepasMidiTableau(std::span<const uint32_t> ATableauEleves,
                                                          bool AAjoutDeRepasMidi, TypeOptionOperationTableau AOption) {
    return ModifierRepasDeLaSemaineTableau(ATableauEleves, RepasMidi, AAjoutDeRepasMidi, AOption);
}

ComPtr<IResultat> TServiceEleve::ModifierRepasSoirTableau(std::span<const uint32_t> ATableauEleves,
                                                          bool AAjoutDeRepasSoir, TypeOptionOperationTableau AOption) {
    return ModifierRepasDeLaSemaineTableau(ATableauEleves, RepasSoir, AAjoutDeRepasSoir, AOption);
}
