#include "services/schoollife/SaisieGrilleAbsenceEleve.h"

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/stages/RequetesStage.h"
#include "queries/viescolaire/RequetesSanction.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_Retard.h"

#include <algorithm>

namespace {

constexpr TypeErreursSaisieAbsence BitSaisieGrille(TypeErreurSaisieAbsence AErreur) {
    return TypeErreursSaisieAbsence(1u << AErreur);
}

// The place of a date and time; places before the year's first week count as 0.
uint32_t PlaceDeMaintenantSaisieGrille(TRequetesPlaces* APlaces) {
    const int32_t n = APlaces->PlaceDeLaDateHeure(Now());
    return n > 0 ? uint32_t(n) : 0;
}

} // namespace

void TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(TypeErreurSaisieAbsence AErreur,
                                                                         TypeRessourceAbsence ATypeDeSaisie,
                                                                         String& AResultat,
                                                                         int32_t ANbElevesConcernes,
                                                                         bool AMultiSelection) {
    struct Textes {
        const char16_t* Seul;
        const char16_t* UnParmi;
        const char16_t* Plusieurs;
    };
    static const Textes textes[] = {
        {u"L'élève est en stage dans cet intervalle.", u"Un des élèves est en stage dans cet intervalle.",
         u"%d élèves sont en stage dans cet intervalle."},
        {u"L'élève a une absence ouverte.", u"Un des élèves a une absence ouverte.",
         u"%d élèves ont une absence ouverte."},
        {u"L'élève est absent à cette place.", u"Un des élèves est absent à cette place.",
         u"%d élèves sont absents à cette place."},
        {u"L'élève a déjà un retard dans cet intervalle.",
         u"Un des élèves a déjà un retard dans cet intervalle.",
         u"%d élèves ont déjà un retard dans cet intervalle."},
        {u"L'élève est exclu de l'établissement dans cet intervalle.",
         u"Un des élèves est exclu de l'établissement dans cet intervalle.",
         u"%d élèves sont exclus de l'établissement dans cet intervalle."},
    };
    String t1;
    if (ANbElevesConcernes == 1)
        t1 = AMultiSelection ? textes[AErreur].UnParmi : textes[AErreur].Seul;
    else if (ANbElevesConcernes > 1)
        t1 = Format(textes[AErreur].Plusieurs, ANbElevesConcernes);
    const bool pluriel = ANbElevesConcernes > 1;
    String t2;
    switch (ATypeDeSaisie) {
    case TR_Absence:
        t2 = pluriel ? u"L'absence ne leur sera pas attribuée." : u"L'absence ne lui sera pas attribuée.";
        break;
    case TR_Retard:
        t2 = pluriel ? u"Le retard ne leur sera pas attribuée." : u"Le retard ne lui sera pas attribuée.";
        break;
    case TR_Exclusion:
        t2 = pluriel ? u"L'exclusion ne leur sera pas attribuée." : u"L'exclusion ne lui sera pas attribuée.";
        break;
    case TR_Infirmerie:
        t2 = pluriel ? u"Le passage à l'infirmerie ne leur sera pas attribuée."
                     : u"Le passage à l'infirmerie ne lui sera pas attribuée.";
        break;
    default:
        break;
    }
    AResultat = t1 + u" " + t2;
}

TUtilitaireBrvSaisieGrilleAbsenceEleve::TUtilitaireBrvSaisieGrilleAbsenceEleve(
    TBaseXiBrv* ABaseXi, std::span<const uint32_t> AEleves, TypeRessourceAbsence ATypeDeSaisie,
    uint32_t APlaceDebut, uint32_t APlaceFin)
    : FBaseXi(ABaseXi), FTypeDeSaisie(ATypeDeSaisie), FEleves(AEleves.begin(), AEleves.end()),
      FPlaceDebut(APlaceDebut), FPlaceFin(APlaceFin) {}

void TUtilitaireBrvSaisieGrilleAbsenceEleve::AjouterErreur(uint32_t AEleve, TypeErreurSaisieAbsence AErreur) {
    FElevesEnErreur.insert(AEleve);
    auto e = std::find_if(FErreursParEleve.begin(), FErreursParEleve.end(),
                          [&](const TypeInvalidEleveSaisieAbsence& i) { return i.NumeroEleve == AEleve; });
    if (e == FErreursParEleve.end()) e = FErreursParEleve.insert(e, {AEleve, 0});
    e->Erreurs |= BitSaisieGrille(AErreur);
}

bool TUtilitaireBrvSaisieGrilleAbsenceEleve::EstExcluEntre(uint32_t AEleve, uint32_t APremiere,
                                                           uint32_t ADerniere) const {
    return FBaseXi->RequetesSanction()->EleveExcluSurLesPlaces(AEleve, int32_t(APremiere),
                                                               int32_t(ADerniere));
}

bool TUtilitaireBrvSaisieGrilleAbsenceEleve::EstEnStageEntre(uint32_t AEleve, uint32_t APremiere,
                                                             uint32_t ADerniere) const {
    TRequetesPlaces* places = FBaseXi->RequetesPlaces();
    return FBaseXi->RequetesStage()->EleveEnStageEntreDates(
        AEleve, true, places->DateDeLaPlace(int32_t(APremiere)), places->DateDeLaPlace(int32_t(ADerniere)));
}

void TUtilitaireBrvSaisieGrilleAbsenceEleve::Analyse() {
    TXiAbsenceEleve* absences = FBaseXi->XiAbsenceEleve();
    const bool stageAutorise = FBaseXi->ParametresAbsenceEleve()->Valeurs().SaisieAbsDElevesEnStageAutorise;
    for (uint32_t eleve : FEleves) {
        if (FElevesOK.count(eleve) || FElevesEnErreur.count(eleve)) continue;
        if (FTypeDeSaisie == TR_Absence &&
            FBaseXi->XiRetard()->NombreRetardsDEleveSurIntervalle(eleve, FPlaceDebut, FPlaceFin, false) > 0)
            AjouterErreur(eleve, tESA_Retard);
        if (FTypeDeSaisie == TR_Retard &&
            absences->NombreAbsencesDEleveSurIntervalle(eleve, FPlaceDebut, FPlaceFin) > 0)
            AjouterErreur(eleve, tESA_Absence);
        if (FTypeDeSaisie == TR_Absence || FTypeDeSaisie == TR_Retard || FTypeDeSaisie == TR_Exclusion ||
            FTypeDeSaisie == TR_Infirmerie) {
            if (EstExcluEntre(eleve, FPlaceDebut, FPlaceFin)) AjouterErreur(eleve, tESA_Exclusion);
            if (!stageAutorise && EstEnStageEntre(eleve, FPlaceDebut, FPlaceFin))
                AjouterErreur(eleve, tESA_Stage);
        }
        if (FTypeDeSaisie == TR_Absence || FTypeDeSaisie == TR_Retard) {
            const uint32_t ouverte = absences->AbsenceOuverteDEleve(eleve);
            if (ouverte != 0 &&
                FBaseXi->RequetesAbsenceEleve()->PlaceFinEffectiveAbsence(ouverte) < FPlaceDebut)
                AjouterErreur(eleve, tESA_AbsOuverte);
        }
        if (!FElevesEnErreur.count(eleve)) FElevesOK.insert(eleve);
    }
}

bool TUtilitaireBrvSaisieGrilleAbsenceEleve::OuvertureAutoriseeSur(uint32_t ADebut, uint32_t AFin) {
    if (FEleves.size() != 1 || FTypeDeSaisie != TR_Absence) return false;
    const uint32_t eleve = FEleves.front();
    const TParametresAbsenceEleve::TValeurs& p = FBaseXi->ParametresAbsenceEleve()->Valeurs();
    if (!FElevesOK.count(eleve) || !p.SaisieAbsOuverteAutorisee) return false;
    const uint32_t maintenant = PlaceDeMaintenantSaisieGrille(FBaseXi->RequetesPlaces());
    if (ADebut != AFin || maintenant < AFin) return false;
    if (!FBaseXi->ParametresAnnee()->EstDansAnnee(Date())) return false;
    // The span must come after the pupil's last lateness; one without any has nothing to come
    // after (its place would read 0 and refuse the year's first place without cause).
    TXiRetard* retards = FBaseXi->XiRetard();
    const uint32_t dernier = retards->DernierRetardDEleve(eleve);
    if (dernier != 0 && retards->PlaceDuRetard(dernier) >= AFin) return false;
    if (EstExcluEntre(eleve, ADebut, maintenant)) return false;
    return p.SaisieAbsDElevesEnStageAutorise || !EstEnStageEntre(eleve, ADebut, maintenant);
}

bool TUtilitaireBrvSaisieGrilleAbsenceEleve::OuvrirLAbsenceEstAutorise(uint32_t ANumeroAbsence) {
    if (ANumeroAbsence == 0 || FEleves.size() != 1) return false;
    TXiAbsenceEleve* absences = FBaseXi->XiAbsenceEleve();
    TypeAbsenceEleve a;
    if (!absences->TryLireArticle(ANumeroAbsence, a) || a.PlaceFin == PlaceFinOuverte) return false;
    if (absences->DerniereAbsenceDEleve(FEleves.front()) != ANumeroAbsence) return false;
    return OuvertureAutoriseeSur(a.PlaceDebut, FBaseXi->RequetesAbsenceEleve()->PlaceFinEffective(a));
}

bool TUtilitaireBrvSaisieGrilleAbsenceEleve::OuvrirLAbsenceEstAutorise() {
    if (FEleves.empty()) return false;
    // The entry must come after the start of the pupil's last absence; one without any has
    // nothing to come after (its start would read 0 and refuse the year's first place).
    TXiAbsenceEleve* absences = FBaseXi->XiAbsenceEleve();
    const uint32_t derniere = absences->DerniereAbsenceDEleve(FEleves.front());
    return (derniere == 0 || absences->PlaceDebutDAbsence(derniere) < FPlaceFin) &&
           OuvertureAutoriseeSur(FPlaceDebut, FPlaceFin);
}

bool TUtilitaireBrvSaisieGrilleAbsenceEleve::FermerLAbsenceEstAutorise() {
    if (FEleves.size() != 1 || FPlaceDebut != FPlaceFin) return false;
    TXiAbsenceEleve* absences = FBaseXi->XiAbsenceEleve();
    TypeAbsenceEleve a;
    if (!absences->TryLireArticle(absences->DerniereAbsenceDEleve(FEleves.front()), a) ||
        a.PlaceFin != PlaceFinOuverte)
        return false;
    return a.PlaceDebut < FPlaceDebut && FPlaceFin < FBaseXi->RequetesAbsenceEleve()->PlaceFinEffective(a);
}

void TUtilitaireBrvSaisieGrilleAbsenceEleve::MessageErreur(String& AMessage) const {
    AMessage.clear();
    if (FElevesEnErreur.empty()) return;
    for (TypeErreurSaisieAbsence e :
         {tESA_Stage, tESA_AbsOuverte, tESA_Absence, tESA_Retard, tESA_Exclusion}) {
        const int32_t k = int32_t(std::count_if(
            FErreursParEleve.begin(), FErreursParEleve.end(),
            [&](const TypeInvalidEleveSaisieAbsence& i) { return (i.Erreurs & BitSaisieGrille(e)) != 0; }));
        if (k > 0) {
            TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(e, FTypeDeSaisie, AMessage, k,
                                                                                FEleves.size() > 1);
            return;
        }
    }
}

void TUtilitaireBrvSaisieGrilleAbsenceEleve::MessageWarning(String& AMessage) const {
    AMessage.clear();
    if (FEleves.size() > 1)
        AMessage =
            u"L'opération que vous effectuez concerne plusieurs élèves.\r\nVoulez-vous valider l'opération ?";
}

void TUtilitaireBrvSaisieGrilleAbsenceEleve::MessageOuvrirAbsence(String& AMessage) const {
    AMessage.clear();
    if (FEleves.size() != 1) return;
    const TDateTime date = FBaseXi->RequetesPlaces()->DateDeLaPlace(int32_t(FPlaceDebut));
    const uint32_t p = std::max<uint32_t>(1, FBaseXi->ParametresGrille()->PlacesParJour());
    const String heure = FBaseXi->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, FPlaceDebut % p);
    AMessage = Format(u"Voulez-vous ouvrir l'absence débutant le %s à %s ?",
                      FormatDateTime(FormatSettings().ShortDateFormat, date), heure);
}

void TUtilitaireBrvSaisieGrilleAbsenceEleve::MessageFermerAbsence(String& AMessage) const {
    AMessage.clear();
    if (FEleves.size() == 1) AMessage = u"Confirmez-vous la clôture de l'absence en cours ?";
}
