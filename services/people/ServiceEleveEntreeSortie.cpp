// A pupil's entry and exit dates, with the marks and class memberships they bound.
//
// A proposed entry date later than the pupil's first real mark or evaluation of the year goes
// back to it (and an exit date earlier than the last goes forward to it), so no real mark is
// lost; the marks left outside the presence are deleted. The memberships follow the dates: the
// pupil leaves its classes before its entry and after its exit, or, on request, its first (last)
// class is stretched to the new date.
//
// Marks, memberships, absences and meetings belong to their own services. A step that finds
// nothing of the pupil's to change calls nobody.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServiceEleve.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>

namespace {

TypeRelationRessourceEleve Lien(TXiRelationRessourceEleve* ALiens, uint32_t ANumero) {
    TypeRelationRessourceEleve l{};
    ALiens->TryLireArticle(ANumero, l);
    return l;
}

} // namespace

void TServiceEleve::SupprimerNotesEntreLesDates(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin) {
    if (double(AFin) < double(ADebut)) return;
    // Each is the marks' service's to delete, with its assignment's average recomputed from the
    // marks left; the exams are left as they are.
    const std::vector<uint32_t> notes = Base()->XiNoteDEleve()->NotesDeLEleveEntreLesDates(ANumeroEleve, ADebut, AFin);
    if (notes.empty()) return;
    ComPtr<IServiceNoteDEleve> s;
    GetServiceDeListe(GetListeProxiesServices(), s);
    for (uint32_t n : notes) s->Supprimer(n, true);
}

void TServiceEleve::AjusterDateEntree(uint32_t ANumeroEleve, TDateTime& AEntree) {
    if (double(AEntree) <= 0) return;
    TBaseXiBrv* b = Base();
    const TDateTime premiere = b->ParametresAnnee()->PremiereDate(), veille(double(AEntree) - 1);
    const double note = b->XiNoteDEleve()->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(ANumeroEleve, premiere, veille);
    const double evaluation = b->RequetesCompetenceEleve()->DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        ANumeroEleve, 0, Classe, premiere, veille);
    const double f = std::min(note, evaluation);
    if (f < double(AEntree)) AEntree = TDateTime(f);
    SupprimerNotesEntreLesDates(ANumeroEleve, premiere, TDateTime(double(AEntree) - 1));
}

void TServiceEleve::AjusterDateSortie(uint32_t ANumeroEleve, TDateTime& ASortie) {
    if (double(ASortie) <= 0) return;
    TBaseXiBrv* b = Base();
    const TDateTime lendemain(double(ASortie) + 1), derniere = b->ParametresAnnee()->DerniereDate();
    const double note = b->XiNoteDEleve()->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(ANumeroEleve, lendemain, derniere);
    const double evaluation = b->RequetesCompetenceEleve()->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
        ANumeroEleve, {}, Classe, lendemain, derniere);
    const double l = std::max(note, evaluation);
    if (l > double(ASortie)) ASortie = TDateTime(l);
    SupprimerNotesEntreLesDates(ANumeroEleve, TDateTime(double(ASortie) + 1), derniere);
}

// The start of the pupil's earliest class membership beginning within the year (the open end when
// none), the end of its latest one within the year (0 when none).
TDateTime TServiceEleve::DebutPremiereClasse(uint32_t ANumeroEleve) const {
    const TParametresAnnee* annee = Base()->ParametresAnnee();
    TXiRelationRessourceEleve* liens = Base()->XiRelationRessourceEleve();
    double debut = DateFinOuverte;
    for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, annee->PremiereDate(), annee->DerniereDate())) {
        const double d = Lien(liens, n).DateDebut;
        if (d >= double(annee->PremiereDate())) debut = std::min(debut, d);
    }
    return TDateTime(debut);
}

TDateTime TServiceEleve::FinDerniereClasse(uint32_t ANumeroEleve) const {
    const TParametresAnnee* annee = Base()->ParametresAnnee();
    TXiRelationRessourceEleve* liens = Base()->XiRelationRessourceEleve();
    double fin = 0;
    for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, annee->PremiereDate(), annee->DerniereDate()))
        fin = std::max(fin, double(Lien(liens, n).DateFin));
    return TDateTime(fin);
}

// The pupil stays from ADebut to AFin in the class it belongs to on AJour and in its class parts
// of that day (those of GAEV partitions excepted).
void TServiceEleve::ProlongerClasse(uint32_t ANumeroEleve, TDateTime AJour, TDateTime ADebut, TDateTime AFin) {
    TXiRelationRessourceEleve* liens = Base()->XiRelationRessourceEleve();
    const std::vector<uint32_t> classes = liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, AJour, AJour);
    if (classes.empty()) return;
    std::vector<uint32_t> parties;
    for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, PartieDivision, AJour, AJour)) {
        const uint32_t partie = Lien(liens, n).NumeroRessource;
        if (!Base()->RequetesEleve()->EstPartieGAEV(partie)) parties.push_back(partie);
    }
    ComPtr<IServiceGestionRessourcesDeleve> ressources;
    GetServiceGestionRessourcesDeleve(GetListeProxiesServices(), ressources);
    TIntervalDatetimeDynArray ajoutees;
    ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, Lien(liens, classes.front()).NumeroRessource,
                                                     ADebut, AFin, true, false, true, ajoutees);
    if (!parties.empty())
        ressources->AffecterLEleveAuxPartiesEntreLesDates(ANumeroEleve, parties, ADebut, AFin, false, false, true, true,
                                                          true, OOT_AnnulerSiErreur);
}

// The pupil in no class from ADebut to AFin; nobody called when it has none then.
void TServiceEleve::SortirDesClasses(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool APartiel) {
    if (Base()->XiRelationRessourceEleve()->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, ADebut, AFin).empty())
        return;
    ComPtr<IServiceGestionRessourcesDeleve> ressources;
    GetServiceGestionRessourcesDeleve(GetListeProxiesServices(), ressources);
    TIntervalDatetimeDynArray ajoutees;
    ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, ADebut, AFin, APartiel, false, true, ajoutees);
}

// The meals planned as missed after the exit day are no longer planned: the pupil is gone, and
// the day's check would count a meal missed that nobody expects. As when a regime drops a meal, a
// validated absence stays effective; a row left with no state goes; a locked meal, or one whose
// management is off, is the meal service's to leave as it is.
void TServiceEleve::DeplanifierRepasApresLaSortie(uint32_t ANumeroEleve, const TDateTime& ASortie) {
    TXiAbsenceRepas* t = Base()->XiAbsenceRepas();
    const double lendemain = std::floor(double(ASortie)) + 1;
    std::vector<std::pair<TDateTime, TypeGenreRepasEleve>> prevus;
    for (uint32_t n : t->AbsencesRepasDEleve(ANumeroEleve)) {
        TypeAbsenceRepas a{};
        if (!t->TryLireArticle(n, a) || double(a.DateRepas) < lendemain) continue;
        for (TypeGenreRepasEleve repas : {RepasMidi, RepasSoir})
            if (a.GenreAbsenceRepas[repas].Contains(EAR_Prevue)) prevus.emplace_back(a.DateRepas, repas);
    }
    if (prevus.empty()) return;
    ComPtr<IServiceAbsenceRepas> repas;
    GetServiceAbsenceRepas(GetListeProxiesServices(), repas);
    for (const auto& [date, genre] : prevus)
        repas->CreerSupprimerOuModifierPourEleveNumeroALaDate(ANumeroEleve, date, genre, EAR_Prevue, tGEAR_Change, true);
}

// The councils held after the exit day lose the pupil: his convocations to them and his
// unavailabilities starting after it go. Those of the councils he sat on, or will sit on before
// leaving, stay; they are his record as a delegate.
void TServiceEleve::RetirerDesConseilsApresLaSortie(uint32_t ANumeroEleve, const TDateTime& ASortie) {
    TBaseXiBrv* b = Base();
    const TDateTime lendemain(std::floor(double(ASortie)) + 1);
    TypeEnsembleCardinal convocations;
    b->RequetesConseils()->ConvocationsAVenirDuConvoque(GCC_Eleve, ANumeroEleve, convocations, lendemain);
    SupprimerParLeurService<IServiceConvocationConseil>(*this, convocations.Items());
    std::vector<uint32_t> indisponibilites;
    TXiIndisponibiliteParticipantConseil* t = b->XiIndisponibiliteParticipantConseil();
    for (uint32_t n : t->IndisponibilitesDuParticipant(ANumeroEleve, PC_Eleve)) {
        TypeIndisponibiliteParticipantConseil r;
        TypeSessionConseil s;
        if (!t->TryLireArticle(n, r) || !b->XiSessionConseil()->TryLireArticle(r.NumeroSession, s)) continue;
        const uint32_t jours = s.DureeParJour ? r.PlaceDebut / s.DureeParJour : 0;
        const TDateTime jour =
            jours ? b->ParametresGrille()->AjouterJoursOuvres(int32_t(jours), s.DateDebut) : s.DateDebut;
        if (!(DateOf(jour) < lendemain)) indisponibilites.push_back(n);
    }
    SupprimerParLeurService<IServiceIndisponibiliteParticipantConseil>(*this, indisponibilites);
}

void TServiceEleve::TtSurEntreeEtablissement(uint32_t ANumeroEleve, const TDateTime& AAncienneDateEntree,
                                             const TDateTime& ADateEntree, bool ARepercuterAuxRessourcesDeLEleve) {
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    EnTransaction([&] {
        const double ancienne = AAncienneDateEntree, nouvelle = ADateEntree;
        const double c = DebutPremiereClasse(ANumeroEleve);
        if (nouvelle < c && c == ancienne) {
            if (ARepercuterAuxRessourcesDeLEleve)
                ProlongerClasse(ANumeroEleve, TDateTime(c), ADateEntree, TDateTime(c - 1));
        } else if (nouvelle > 0) {
            SortirDesClasses(ANumeroEleve, TDateTime(0), TDateTime(nouvelle - 1), nouvelle < c);
        }
    });
}

void TServiceEleve::TtSurSortieEtablissement(uint32_t ANumeroEleve, const TDateTime& AAncienneDateSortie,
                                             const TDateTime& ADateSortie, bool ARepercuterAuxRessourcesDeLEleve) {
    TBaseXiBrv* b = Base();
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        const double ancienne = AAncienneDateSortie, nouvelle = ADateSortie;
        ComPtr<IServiceEleve> moi;
        GetServiceEleve(liste, moi);
        if (nouvelle > 0) RetirerDesConseilsApresLaSortie(ANumeroEleve, ADateSortie);
        // An exit date of 0 is the open end: the pupil has not left.
        if (e.EstDelegue && nouvelle > 0 && double(Date()) >= nouvelle) moi->ModifierEstDelegue(ANumeroEleve, false);
        const double l = FinDerniereClasse(ANumeroEleve);
        const double sortie = nouvelle > 0 ? nouvelle : DateFinOuverte;
        if (sortie > l && l == ancienne) {
            if (ARepercuterAuxRessourcesDeLEleve)
                ProlongerClasse(ANumeroEleve, TDateTime(l), TDateTime(l + 1), TDateTime(sortie));
        } else if (nouvelle > 0) {
            SortirDesClasses(ANumeroEleve, TDateTime(nouvelle + 1), TDateTime(DateFinOuverte), nouvelle > l);
        }
        if (!Dependants(ANumeroEleve, b->XiAbsenceEleve()).empty()) {
            ComPtr<IServiceAbsenceEleve> absences;
            GetServiceAbsenceEleve(liste, absences);
            absences->FermerOuvertesDeEleveNumeroALaDate(ANumeroEleve, ADateSortie);
        }
        if (nouvelle > 0) DeplanifierRepasApresLaSortie(ANumeroEleve, ADateSortie);
        SupprimerParTableau<IServiceRencontre>(ANumeroEleve, b->XiRencontre());
    });
}

void TServiceEleve::ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, const TDateTime& ADateEntreeEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        const TDateTime ancienne = e.DateEntreeEtablissement;
        TDateTime entree = ADateEntreeEtablissement;
        AjusterDateEntree(ANumeroEleve, entree);
        e.DateEntreeEtablissement = entree;
        Eleves()->ModifierArticle(ANumeroEleve, e);
        TtSurEntreeEtablissement(ANumeroEleve, ancienne, entree, ARepercuterAuxRessourcesDeLEleve);
    });
}

ComPtr<IResultat> TServiceEleve::ModifierDateEntreeEtablissementTableau(std::span<const uint32_t> ATableauEleves,
                                                                        const TDateTime& ADateEntreeEtablissement,
                                                                        bool ARepercuterAuxRessourcesDeLEleve,
                                                                        TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        ModifierDateEntreeEtablissement(n, ADateEntreeEtablissement, ARepercuterAuxRessourcesDeLEleve);
    });
}

void TServiceEleve::ModifierDateSortieEtablissement(uint32_t ANumeroEleve, const TDateTime& ADateSortieEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve) {
    TypeEleve e;
    if (double(ADateSortieEtablissement) < 0 || !Eleves()->TryLireArticle(ANumeroEleve, e)) return;
    const TDateTime ancienne = e.DateSortieEtablissement;
    if (double(ancienne) == 0 && double(ADateSortieEtablissement) == 0) return;
    EnTransaction([&] {
        TDateTime sortie = ADateSortieEtablissement;
        AjusterDateSortie(ANumeroEleve, sortie);
        e.DateSortieEtablissement = sortie;
        Eleves()->ModifierArticle(ANumeroEleve, e);
        TtSurSortieEtablissement(ANumeroEleve, ancienne, sortie, ARepercuterAuxRessourcesDeLEleve);
        if (double(sortie) == 0) {
            ComPtr<IServiceEleve> moi;
            GetServiceEleve(GetListeProxiesServices(), moi);
            moi->ModifierMotifDeSortie(ANumeroEleve, 0);
        }
    });
}

ComPtr<IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(std::span<const uint32_t> ATableauEleves,
                                                                        const TDateTime& ADateSortieEtablissement,
                                                                        bool ARepercuterAuxRessourcesDeLEleve,
                                                                        TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        ModifierDateSortieEtablissement(n, ADateSortieEtablissement, ARepercuterAuxRessourcesDeLEleve);
    });
}
