#include "services/calendar/ServiceParametresAnnee.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/assessment/ServiceSessionConseil.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/studentlife/ServiceDispense.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "declarations/studentlife/ServicesSante.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesAnnulationsCours.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/calendar/MiseAJourCoursAnnee.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "services/documents/ServiceInformationBase.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/remaining/Type_InformationBase.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

TLX_CLASS_IMPL(TServiceParametresAnnee)

namespace {

int32_t JoursParametresAnnee(TDateTime ADebut, TDateTime AFin) {
    return int32_t(std::trunc(double(AFin) - double(ADebut)));
}

// A frequency or grading period a client sent outside its enumeration indexes no setting.
void VerifierFrequenceParametresAnnee(TypeFrequencePlace AFrequence) {
    if (uint32_t(AFrequence) > uint32_t(QZ2)) throw EOperationNonApplicable(u"Fréquence inconnue");
}
void VerifierPeriodeParametresAnnee(TypePeriodeNotationOfficielle APeriode) {
    if (uint32_t(APeriode) > uint32_t(PeriodeContinue))
        throw EOperationNonApplicable(u"Période de notation officielle inconnue");
}

int AnneeCivileParametresAnnee(TDateTime ADate) {
    int annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    return annee;
}

} // namespace

void TServiceParametresAnnee::DeclarerProxies() {
    EnregistrerService(IServiceParametresAnnee::Declaration(), 10);
}

TParametresAnnee* TServiceParametresAnnee::Annee() const {
    if (!Base()->ParametresAnnee()) throw Exception(u"Paramètres \"TParametresAnnee\" absents de la base");
    return Base()->ParametresAnnee();
}

void TServiceParametresAnnee::ModifierNombreSemaines(uint32_t AValeur) { Annee()->SetNombreSemaines(int32_t(AValeur)); }

void TServiceParametresAnnee::ModifierCouleursFrequences(TypeFrequencePlace AFreqPlace, int32_t AValeur) {
    VerifierFrequenceParametresAnnee(AFreqPlace);
    Annee()->SetCouleurFrequence(AFreqPlace, AValeur);
}

void TServiceParametresAnnee::ModifierFrequencesActives(bool AValeur) { Annee()->SetFrequencesActives(AValeur); }

void TServiceParametresAnnee::ModifierAnneeScolaire(const String& AAnneeScolaire) {
    Annee()->SetAnneeScolaire(AAnneeScolaire);
}

void TServiceParametresAnnee::ModifierDateNotationDebut(const TDateTime& ADateNotationDebut) {
    TParametresAnnee* a = Annee();
    if (ADateNotationDebut > a->DateNotationFin()) {
        a->SetDateNotationDebut(a->DateNotationFin());
        ModifierDateNotationFin(ADateNotationDebut);
    } else {
        a->SetDateNotationDebut(ADateNotationDebut);
    }
}

void TServiceParametresAnnee::ModifierDateNotationFin(const TDateTime& ADateNotationFin) {
    TParametresAnnee* a = Annee();
    if (ADateNotationFin >= a->DateNotationDebut()) {
        a->SetDateNotationFin(ADateNotationFin);
    } else {
        a->SetDateNotationFin(a->DateNotationDebut());
        ModifierDateNotationDebut(ADateNotationFin);
    }
}

void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(
    TypePeriodeNotationOfficielle APeriodeNotationOfficielle, const TDateTime& ADate) {
    VerifierPeriodeParametresAnnee(APeriodeNotationOfficielle);
    TParametresAnnee* a = Annee();
    const TDateTime ancienne = a->GetDateFinPeriodeNotation(APeriodeNotationOfficielle);
    a->SetDateFinPeriodeNotationOfficielle(APeriodeNotationOfficielle, ADate);
    if (APeriodeNotationOfficielle == PeriodeContinue || !Base()->XiPeriodeNotation()) return;
    const uint32_t periode = Base()->XiPeriodeNotation()->GetPeriodeOfficielle(uint32_t(APeriodeNotationOfficielle));
    TXiRelationPeriodeNotationClasse* liens = Base()->XiRelationPeriodeNotationClasse();
    if (!periode || !liens) return;
    ComPtr<IServiceRelationPeriodeNotationClasse> service;
    for (uint32_t n : liens->RelationsDeLaPeriode(periode)) {
        TypeRelationPeriodeNotationClasse r;
        // The days compared: an end entered with its hour is the day its links were closed on.
        if (!liens->TryLireArticle(n, r) || std::trunc(double(r.DateClotureVS)) != std::trunc(double(ancienne)))
            continue;
        if (!service) GetServiceRelationPeriodeNotationClasse(GetListeProxiesServices(), service);
        service->ModifierDateClotureVS(n, ADate);
    }
}

void TServiceParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& ADomaine,
                                                         bool AvecActualisationDomainesCours) {
    VerifierFrequenceParametresAnnee(AFreqPlace);
    // Weeks past 52 that a client may send are no weeks of the year.
    const TypeDomaine AValeur = TypeDomaine::DepuisBits(ADomaine.Bits() & MasqueBitsDomaine);
    if (AvecActualisationDomainesCours && Base()->XiCours()) {
        const TypeGenrePeriode genre = AFreqPlace == QZ1 ? SemaineA : AFreqPlace == QZ2 ? SemaineB : SemaineAB;
        ComPtr<IServiceCoursBasNiveau> cours;
        GetServiceCoursBasNiveau(GetListeProxiesServices(), cours);
        ComPtr<IServiceCours> api;
        TXiCours* t = Base()->XiCours();
        for (uint32_t n : t->TousLesNumeros()) {
            TypeCours c;
            if (!t->TryLireArticle(n, c) || (c.Etat != Impose && c.Etat != Pose) || c.Periode != genre ||
                c.StatutCours != EnseignementNormal)
                continue;
            const TypeDomaine semaines = AValeur * c.DomainePotentiel;
            if (semaines.EstVide()) {
                // Unplaced on every week, a child through its father, by the course API, which
                // takes the children off with it; one it refuses to let go stays.
                const uint32_t adepose = c.Parente == CoursFils ? c.NumeroCoursPere : n;
                if (!t->Existe(adepose)) continue;
                if (!api) GetServiceCours(GetListeProxiesServices(), api);
                api->DeposerCours(adepose, CDomainePlein, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
                continue;
            }
            const bool change = !(semaines == c.DomaineCours);
            c.DomaineCours = semaines;
            cours->DoModifierCours(n, c);
            if (change) AjusterDependantsDuCours(n, semaines);
        }
    }
    Annee()->SetDomaineFrequence(AFreqPlace, AValeur);
    GetNotifieurCSCache(Base())->ApresModificationPeriodes();
}

void TServiceParametresAnnee::AjusterDependantsDuCours(uint32_t ACours, const TypeDomaine& ADomaineCours) {
    TBaseXiBrv* b = Base();
    if (TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut()) {
        ComPtr<IServiceSubstitut> substitut;
        for (uint32_t r : substitutions->NumerosRelationsDuCoursNormal(ACours)) {
            TypeRelationCoursSubstitut s;
            if (!substitutions->TryLireArticle(r, s)) continue;
            const TypeDomaine enleve = s.Domaine - ADomaineCours;
            if (enleve.EstVide()) continue;
            if (!substitut) GetServiceDeListe(GetListeProxiesServices(), substitut);
            // A substitution left with none of its weeks goes whole.
            substitut->EnleverDomaineSubstitutMemeVerrouille(s.NumeroCoursSubstitut,
                                                             enleve == s.Domaine ? CDomainePlein : enleve, 0);
        }
    }
    TXiAnnulationCours* annulations = b->XiAnnulationCours();
    ComPtr<IServiceAnnulationCoursDirect> direct;
    for (uint32_t a : annulations ? annulations->NumerosAnnulationsDuCours(ACours) : std::vector<uint32_t>{}) {
        TypeAnnulationCours x;
        if (!annulations->TryLireArticle(a, x)) continue;
        const TypeDomaine valide = b->RequetesAnnulationsCours()->DomaineEffectifAnnulation(a);
        if (valide == x.DomaineAnnulation) continue;
        if (!direct) GetServiceDeListe(GetListeProxiesServices(), direct);
        direct->ModifierDomaine(a, CDomainePlein, valide);
    }
    if (b->XiMemoCours() && !b->XiMemoCours()->MemosDeCours(ACours).empty()) {
        ComPtr<IServiceMemoCours> memos;
        GetServiceDeListe(GetListeProxiesServices(), memos);
        memos->CorrigerDomainesPourCours(ACours);
    }
}

void TServiceParametresAnnee::MettreAJourSurModificationPremiereDate() {
    TParametresAnnee* a = Annee();
    const TDateTime p = a->PremiereDate(), d = a->DerniereDate();
    const int32_t j = JoursParametresAnnee(p, d), q = j / 4, m = j / 2;
    ModifierDateNotationDebut(p);
    ModifierDateNotationFin(d);
    ModifierDateFinPeriodeNotationOfficielle(PremierTrimestre, p + q);
    ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, p + 2 * q);
    ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, d);
    ModifierDateFinPeriodeNotationOfficielle(PremierSemestre, p + m);
    ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, d);
    ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, d);
}

void TServiceParametresAnnee::MettreAJourSurModificationDerniereDate() {
    TParametresAnnee* a = Annee();
    const TDateTime p = a->PremiereDate(), d = a->DerniereDate();
    const int32_t j = JoursParametresAnnee(p, d), q = j / 4, m = j / 2;
    ModifierDateNotationFin(d);
    const auto ramener = [&](TypePeriodeNotationOfficielle APeriode, TDateTime APoint) {
        if (a->GetDateFinPeriodeNotation(APeriode) > d) ModifierDateFinPeriodeNotationOfficielle(APeriode, APoint);
    };
    ramener(PremierTrimestre, p + q);
    ramener(SecondTrimestre, p + 2 * q);
    ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, d);
    ramener(PremierSemestre, p + m);
    ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, d);
    ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, d);
    TXiPeriodeNotation* periodes = Base()->XiPeriodeNotation();
    ComPtr<IServicePeriodeNotation> service;
    for (uint32_t n : periodes->TousLesNumeros()) {
        TypePeriodeNotation pn;
        if (!periodes->TryLireArticle(n, pn)) continue;
        const bool debutApres = pn.DateDebut >= d;
        if (!debutApres && !(pn.DateFin > d)) continue;
        if (!service) GetServicePeriodeNotation(GetListeProxiesServices(), service);
        if (debutApres) service->ModifierDateDebut(n, d);
        service->ModifierDateFin(n, d);
    }
}

void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(const TDateTime& AValeurPremiere, const TDateTime& AValeurDerniere,
                                                             bool AForcer) {
    TParametresAnnee* a = Annee();
    const TDateTime p0 = a->PremiereDate(), d0 = a->DerniereDate();
    EnTransaction([&] {
        a->SetPremiereEtDerniereDate(AForcer, AValeurDerniere, AValeurPremiere);
        if (AValeurPremiere != p0) MettreAJourSurModificationPremiereDate();
        else if (AValeurDerniere != d0) MettreAJourSurModificationDerniereDate();
    });
}

void TServiceParametresAnnee::RecalculerDomainesFrequences(int32_t ADecalage) {
    TParametresAnnee* a = Annee();
    TRequetesDomaines* requetes = Base()->RequetesDomaines();
    const TypeDomaine feriees = requetes ? requetes->DomaineAnneeScolaire() : CDomaineVide;
    const TypeDomainesFrequences actuelles = a->DomainesFrequences();
    TypeDomainesFrequences nouvelles = actuelles;
    nouvelles[H] = CDomainePlein - feriees;
    if (requetes)
        requetes->DecalerQuinzaines(ADecalage, feriees, actuelles[H], actuelles[QZ1], actuelles[QZ2], actuelles[QZ1],
                                    actuelles[QZ2], nouvelles[QZ1], nouvelles[QZ2]);
    for (TypeFrequencePlace f : {H, QZ1, QZ2})
        if (nouvelles[f] != actuelles[f]) ModifierDomainesFrequences(f, nouvelles[f], false);
}

std::vector<uint32_t> TServiceParametresAnnee::PeriodesDUneQuinzaineOuFeriees(const TypeDomaine& AFeriees) const {
    const TypeDomainesFrequences f = Annee()->DomainesFrequences();
    std::vector<uint32_t> r;
    TXiPeriodeCalendrier* t = Base()->XiPeriodeCalendrier();
    for (uint32_t p : t->TousLesNumeros()) {
        TypePeriodeCalendrier periode;
        if (!t->TryLireArticle(p, periode)) continue;
        const TypeDomaine d = periode.DomainePeriode * CMasqueDomaine;
        if (!d.EstVide() && (d <= f[QZ1] || d <= f[QZ2] || d <= AFeriees)) r.push_back(p);
    }
    return r;
}

void TServiceParametresAnnee::DecalerAbsencesEleves(TDateTime AAncienPremierLundi) {
    TXiAbsenceEleve* absences = Base()->XiAbsenceEleve();
    if (!absences || absences->NombreArticles() == 0) return;
    TParametresAnnee* a = Annee();
    const int64_t ppj = Base()->ParametresGrille() ? Base()->ParametresGrille()->PlacesParJour() : 1;
    const TDateTime l1 = a->DateDebutPremiereSemaine();
    const int32_t premiere = int32_t(JoursParametresAnnee(l1, a->PremiereDate()) * ppj);
    const int32_t derniere = int32_t((JoursParametresAnnee(l1, a->DerniereDate()) + 1) * ppj - 1);
    const int32_t k = int32_t(std::trunc((double(l1) - double(AAncienPremierLundi)) * double(ppj)));
    ComPtr<IServiceAbsenceEleve> service;
    GetServiceAbsenceEleve(GetListeProxiesServices(), service);
    // The places of the absence shifted into the year; false when the shift raised.
    const auto decaler = [&](uint32_t ANumero) {
        TypeAbsenceEleve abs;
        if (!absences->TryLireArticle(ANumero, abs)) return true;
        const int32_t debut = std::max(int32_t(abs.PlaceDebut) - k, premiere);
        const bool ouverte = abs.PlaceFin == PlaceFinOuverte;
        const int32_t fin = ouverte ? 0 : std::min(int32_t(abs.PlaceFin) - k, derniere);
        if (!ouverte && fin < debut) {
            service->Supprimer(ANumero);
            return true;
        }
        abs.PlaceDebut = uint32_t(debut);
        if (!ouverte) abs.PlaceFin = uint32_t(fin);
        service->Modifier(ANumero, abs);
        return true;
    };
    std::map<uint32_t, bool> aReprendre;
    for (uint32_t n : absences->TousLesNumeros()) {
        try {
            decaler(n);
        } catch (...) {
            aReprendre[n] = true;
        }
    }
    // Retried from the highest to the lowest until a whole pass makes no progress; then the
    // last error goes through and the whole operation rolls back.
    while (!aReprendre.empty()) {
        std::exception_ptr derniere_erreur;
        bool progres = false;
        for (auto it = aReprendre.rbegin(); it != aReprendre.rend();) {
            const uint32_t n = it->first;
            try {
                decaler(n);
                progres = true;
                it = std::make_reverse_iterator(aReprendre.erase(std::next(it).base()));
            } catch (...) {
                derniere_erreur = std::current_exception();
                ++it;
            }
        }
        if (!progres && derniere_erreur) std::rethrow_exception(derniere_erreur);
    }
}

void TServiceParametresAnnee::DecalerAbsencesRessources(TDateTime AAncienPremierLundi) {
    TBaseXiBrv* b = Base();
    TXiAbsenceRessource* t = b->XiAbsenceRessource();
    if (!t || t->NombreArticles() == 0) return;
    TParametresAnnee* a = Annee();
    TRequetesPlaces* places = b->RequetesPlaces();
    const int32_t ppj = b->ParametresGrille() ? int32_t(b->ParametresGrille()->PlacesParJour()) : 1;
    // Shifted by whole weeks, between the first usable place of the first day and the last usable
    // place of the last day.
    const int32_t k =
        (TMethodesCalendrier::NumeroSemaine(a->PremiereDate(), AAncienPremierLundi, false) - 1) * 7 * ppj;
    const int32_t premiere =
        places->PlaceOuvreeAPartirDe(places->PremierePlaceDuJour(a->PremiereDate()), true);
    const int32_t derniere =
        places->PlaceOuvreeJusqua(places->PremierePlaceDuJour(a->DerniereDate()) + ppj - 1, true);
    struct TAbsence {
        uint32_t Numero;
        TypeAbsenceRessource Contenu;
    };
    std::vector<TAbsence> absences;
    for (uint32_t n : t->TousLesNumeros()) {
        TypeAbsenceRessource x;
        if (t->TryLireArticle(n, x)) absences.push_back({n, x});
    }
    // In the order of the resource's absences (genre, resource, reason, start), from the end
    // when the year starts earlier, so that no absence is moved onto one not moved yet.
    std::sort(absences.begin(), absences.end(), [](const TAbsence& A, const TAbsence& B) {
        const TypeAbsenceRessource &x = A.Contenu, &y = B.Contenu;
        return std::tie(x.GenreRessource, x.NumeroRessource, x.NumeroMotif, x.PlaceDebut) <
               std::tie(y.GenreRessource, y.NumeroRessource, y.NumeroMotif, y.PlaceDebut);
    });
    if (k < 0) std::reverse(absences.begin(), absences.end());
    ComPtr<IServiceAbsenceRessource> service = Fournisseur<IServiceAbsenceRessource>();
    for (const TAbsence& x : absences) {
        if (!t->Existe(x.Numero)) continue; // gone with a pupils' absence it accompanied
        const int32_t debut = std::max(int32_t(x.Contenu.PlaceDebut) - k, premiere);
        const int32_t fin = std::min(int32_t(x.Contenu.PlaceFin) - k, derniere);
        if (fin < debut)
            service->TraiterSuppression(x.Numero, false, false, false);
        else
            service->ModifierLesPlaces(x.Numero, uint32_t(debut), uint32_t(fin));
    }
}

void TServiceParametresAnnee::DecalerCahiersDeTexte(bool AChangementAnnee, TDateTime AAncienPremierLundi) {
    TBaseXiBrv* b = Base();
    TXiCahierDeTexte* cahiers = b->XiCahierDeTexte();
    if (!cahiers || cahiers->NombreArticles() == 0) return;
    ComPtr<IServiceCahierDeTexte> service = Fournisseur<IServiceCahierDeTexte>();
    if (AChangementAnnee) {
        // An entry keeps the weeks its course still has.
        for (uint32_t n : cahiers->TousLesNumeros()) {
            TypeCahierDeTexte c;
            if (!cahiers->TryLireArticle(n, c)) continue;
            const TypeDomaine d = c.Domaine * b->XiCours()->GetDomaineCours(c.NumeroCours);
            if (d.EstVide()) {
                service->Supprimer(n, true);
            } else {
                c.Domaine = d;
                service->Modifier(n, c);
            }
        }
        return;
    }
    // Its week follows the first Monday: a first Monday two weeks later makes week 6 week 4 (the
    // week numbers move by minus the weeks the first Monday moved); one refused is tried again
    // once the others have moved.
    const double l1 = std::floor(double(Annee()->DateDebutPremiereSemaine()));
    const int32_t z = int32_t(std::floor(double(AAncienPremierLundi)) - l1) / 7;
    const TypeDomaine annee = Annee()->DomaineAnnee();
    std::vector<uint32_t> aReprendre;
    for (uint32_t n : cahiers->TousLesNumeros()) {
        try {
            service->ModifierDomaineSurModificationPremierLundi(n, z, annee);
        } catch (const Exception&) {
            aReprendre.push_back(n);
        }
    }
    for (uint32_t n : aReprendre) service->ModifierDomaineSurModificationPremierLundi(n, z, annee);
}

void TServiceParametresAnnee::DecalerDonneesDatees(bool AChangementAnnee, TDateTime AAncienPremierLundi) {
    TBaseXiBrv* b = Base();
    TParametresAnnee* a = Annee();
    const int64_t ppj = b->ParametresGrille() ? b->ParametresGrille()->PlacesParJour() : 1;
    const TDateTime l1 = a->DateDebutPremiereSemaine(), p1 = a->PremiereDate(), d1 = a->DerniereDate();
    const int32_t premiere = int32_t(JoursParametresAnnee(l1, p1) * ppj);
    const int32_t derniere = int32_t((JoursParametresAnnee(l1, d1) + 1) * ppj - 1);
    const int32_t k = int32_t(std::trunc((double(l1) - double(AAncienPremierLundi)) * double(ppj)));
    const auto dansAnnee = [&](int32_t APlace) { return APlace >= premiere && APlace <= derniere; };

    DecalerAbsencesRessources(AAncienPremierLundi);

    if (TXiRetard* retards = b->XiRetard(); retards && retards->NombreArticles() != 0) {
        ComPtr<IServiceRetard> service = Fournisseur<IServiceRetard>();
        const auto decaler = [&](uint32_t ANumero) {
            TypeRetard r;
            if (!retards->TryLireArticle(ANumero, r)) return;
            const int32_t place = int32_t(r.Place) - k;
            if (dansAnnee(place))
                service->ModifierPlace(ANumero, uint32_t(place));
            else
                service->Supprimer(ANumero);
        };
        // One more pass over those refused, once the others have moved out of their way.
        std::vector<uint32_t> aReprendre;
        for (uint32_t n : retards->TousLesNumeros()) {
            try {
                decaler(n);
            } catch (const Exception&) {
                aReprendre.push_back(n);
            }
        }
        for (uint32_t n : aReprendre) {
            try {
                decaler(n);
            } catch (const Exception&) {
            }
        }
    }

    if (TXiPunition* punitions = b->XiPunition(); punitions && punitions->NombreArticles() != 0) {
        ComPtr<IServicePunition> service = Fournisseur<IServicePunition>();
        const uint32_t exclusion = b->XiNaturePunition() ? b->XiNaturePunition()->NatureExclusionCours() : 0;
        for (uint32_t n : punitions->TousLesNumeros()) {
            TypePunition p;
            if (!punitions->TryLireArticle(n, p)) continue;
            const int32_t place = int32_t(p.PlaceDemandee) - k;
            if (double(p.DateDemande) < double(p1) || double(p.DateDemande) > double(d1) || !dansAnnee(place))
                service->Supprimer(n);
            else if (exclusion != 0 && p.NumeroNaturePunition == exclusion)
                // An exclusion keeps the length the school gave it and who asked for it: moved by
                // its place alone, it would take them again from the lessons at its new place (one
                // place on a base without a timetable).
                service->ModifierPlaceEtDureeExclusion(n, uint32_t(place), p.DureePunition);
            else
                service->ModifierPlaceDemandee(n, uint32_t(place));
        }
    }

    DecalerCahiersDeTexte(AChangementAnnee, AAncienPremierLundi);

    // What the records dated before a later start become.
    if (!(p1 > AAncienPremierLundi)) return;
    const auto avant = [&](TDateTime ADate) {
        return std::floor(double(ADate)) >= std::floor(double(AAncienPremierLundi)) &&
               std::floor(double(ADate)) < std::floor(double(p1));
    };
    if (TXiDispense* dispenses = b->XiDispense(); dispenses && dispenses->NombreArticles() != 0) {
        ComPtr<IServiceDispense> service = Fournisseur<IServiceDispense>();
        for (uint32_t n : dispenses->TousLesNumeros()) {
            TypeDispense d;
            if (!dispenses->TryLireArticle(n, d) || !(avant(d.DateFin) || avant(d.DateDebut))) continue;
            d.DateDebut = p1;
            service->Modifier(n, d);
        }
    }
    if (TXiDevoir* devoirs = b->XiDevoir(); devoirs && devoirs->NombreArticles() != 0) {
        ComPtr<IServiceDevoir> service = Fournisseur<IServiceDevoir>();
        for (uint32_t n : devoirs->TousLesNumeros()) {
            TypeDevoir d;
            if (devoirs->TryLireArticle(n, d) && double(d.DateDevoir) < double(p1))
                service->ModifierDate(n, p1);
        }
    }
    if (TXiEvaluation* evaluations = b->XiEvaluation(); evaluations && evaluations->NombreArticles() != 0) {
        ComPtr<IServiceEvaluation> service = Fournisseur<IServiceEvaluation>();
        for (uint32_t n : evaluations->TousLesNumeros()) {
            TypeEvaluation e;
            if (evaluations->TryLireArticle(n, e) && avant(e.DateValidation))
                service->ModifierDateValidation(n, p1);
        }
    }
    const auto jourAvant = [&](TDateTime ADate) {
        return std::floor(double(ADate)) < std::floor(double(p1));
    };
    const auto supprimerAvant = [&](auto* ATable, auto ADate, auto AFournir) {
        if (!ATable || ATable->NombreArticles() == 0) return;
        std::vector<uint32_t> liste;
        for (uint32_t n : ATable->TousLesNumeros())
            if (ATable->Existe(n) && jourAvant(ADate(ATable->GetArticleExistant(n)->Contenu())))
                liste.push_back(n);
        if (!liste.empty()) AFournir()->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    };
    supprimerAvant(
        b->XiAbsenceRepas(), [](const TypeAbsenceRepas& A) { return A.DateRepas; },
        [&] { return Fournisseur<IServiceAbsenceRepas>(); });
    supprimerAvant(
        b->XiAbsenceInternat(), [](const TypeAbsenceInternat& A) { return A.DateDebut; },
        [&] { return Fournisseur<IServiceAbsenceInternat>(); });
    supprimerAvant(
        b->XiPassageInfirmerie(), [](const TypePassageInfirmerie& A) { return A.HeureDepart; },
        [&] { return Fournisseur<IServicePassageInfirmerie>(); });
}

void TServiceParametresAnnee::AjusterScolaritesEleves(TDateTime AAnciennePremiere, TDateTime AAncienneDerniere) {
    TBaseXiBrv* b = Base();
    TXiEleve* eleves = b->XiEleve();
    if (!eleves || eleves->NombreArticles() == 0) return;
    const TDateTime p0 = AAnciennePremiere, d0 = AAncienneDerniere;
    const TDateTime p1 = Annee()->PremiereDate(), d1 = Annee()->DerniereDate();
    TRequetesEleve* requetes = b->RequetesEleve();
    ComPtr<IServiceGestionRessourcesDeleve> scolarites;
    for (uint32_t e : eleves->TousLesNumeros()) {
        if (!eleves->Existe(e)) continue;
        uint32_t classeDebut = requetes->ClasseDeLEleveALaDate(e, p0);
        if (classeDebut == 0 && d1 < p0)
            classeDebut = requetes->DerniereClasseDeLEleve(e, TDateTime(0), TDateTime(DateFinOuverte));
        uint32_t classeFin = requetes->ClasseDeLEleveALaDate(e, d0);
        if (classeFin == 0 && p1 > d0)
            classeFin = requetes->DerniereClasseDeLEleve(e, TDateTime(0), TDateTime(DateFinOuverte));
        const std::vector<uint32_t> groupesDebut = requetes->GroupesDeLEleveALaDate(e, 0, p0).GetItems();
        const std::vector<uint32_t> partiesDebut = requetes->PartiesDeClasseDeLEleveALaDate(e, 0, p0).GetItems();
        const std::vector<uint32_t> groupesFin = requetes->GroupesDeLEleveALaDate(e, 0, d0).GetItems();
        const std::vector<uint32_t> partiesFin = requetes->PartiesDeClasseDeLEleveALaDate(e, 0, d0).GetItems();
        // A pupil in no class at any time has nothing to carry.
        if (requetes->ClassesDeLEleve(e, TDateTime(0), TDateTime(DateFinOuverte)).Count() == 0) continue;
        if (!scolarites) scolarites = Fournisseur<IServiceGestionRessourcesDeleve>();
        // The days the year no longer holds.
        if (p0 < p1) scolarites->EnleverLEleveDeSesClassesEntreLesDates(e, p0, p1 - 1, false, false);
        if (d1 < d0) scolarites->EnleverLEleveDeSesClassesEntreLesDates(e, d1 + 1, d0, false, false);
        // The days it gains, in the class, groups and parts the pupil had at that end.
        TIntervalDatetimeDynArray ajoutees;
        const auto affecter = [&](uint32_t AClasse, const std::vector<uint32_t>& AGroupes,
                                  const std::vector<uint32_t>& AParties, bool AAvecParties, TDateTime ADebut,
                                  TDateTime AFin) {
            scolarites->AffecterLEleveALaClasseEntreLesDates(e, AClasse, ADebut, AFin, false, false, false, ajoutees);
            for (uint32_t g : AGroupes)
                scolarites->AffecterLEleveALaPartieEntreLesDates(e, g, ADebut, AFin, true, false, false, false, false);
            if (AAvecParties)
                for (uint32_t q : AParties)
                    scolarites->AffecterLEleveALaPartieEntreLesDates(e, q, ADebut, AFin, true, false, false, false,
                                                                     false);
        };
        if (classeFin != 0 && d1 > d0) {
            const TDateTime debut = std::max(TDateTime(double(d0) + 1), p1);
            TDateTime sortie;
            if (!(debut > d1) && !eleves->EstSorti(e, sortie, debut))
                affecter(classeFin, groupesFin, partiesFin, d0 > p1, debut, d1);
        }
        if (classeDebut != 0 && p1 < p0) {
            const TDateTime fin = std::min(TDateTime(double(p0) - 1), d1);
            const TDateTime debut = std::max(eleves->GetDateEntreeEtablissement(e), p1);
            if (!(debut > fin)) affecter(classeDebut, groupesDebut, partiesDebut, d1 > p0, debut, fin);
        }
    }
}

void TServiceParametresAnnee::AjusterDispenses() {
    TXiDispense* dispenses = Base()->XiDispense();
    if (!dispenses || dispenses->NombreArticles() == 0) return;
    const TDateTime premiere = Annee()->PremiereDate(), derniere = Annee()->DerniereDate();
    ComPtr<IServiceDispense> service = Fournisseur<IServiceDispense>();
    for (uint32_t n : dispenses->TousLesNumeros()) {
        TypeDispense d;
        if (!dispenses->TryLireArticle(n, d)) continue;
        if (d.DateFin < premiere || d.DateDebut > derniere) {
            service->Supprimer(n);
            continue;
        }
        if (d.DateDebut < premiere)
            d.DateDebut = premiere;
        else if (d.DateFin > derniere)
            d.DateFin = derniere;
        else
            continue;
        service->Modifier(n, d);
    }
}

void TServiceParametresAnnee::AjusterSessionsALAnnee() {
    const TDateTime premiere = Annee()->PremiereDate(), derniere = Annee()->DerniereDate();
    TXiSessionConseil* conseils = Base()->XiSessionConseil();
    const std::vector<uint32_t> numeros = conseils->TousLesNumeros();
    if (!numeros.empty()) {
        ComPtr<IServiceSessionConseil> sessions = Fournisseur<IServiceSessionConseil>();
        for (uint32_t n : numeros) {
            TypeSessionConseil s;
            if (!conseils->TryLireArticle(n, s)) continue;
            if (s.DateFin < premiere || s.DateDebut > derniere)
                sessions->Supprimer(n);
            else if (s.DateDebut < premiere)
                sessions->TraiterSurModificationPlageDates(n, premiere, s.DateFin, true);
            else if (s.DateFin > derniere)
                sessions->TraiterSurModificationPlageDates(n, s.DateDebut, derniere, true);
        }
    }
    if (const std::vector<uint32_t> horsAnnee = SessionsRencontreHorsAnnee(Base(), premiere, derniere); !horsAnnee.empty())
        Fournisseur<IServiceSessionRencontre>()->SupprimerTableau(horsAnnee, OOT_ContinuerSiErreur);
}

void TServiceParametresAnnee::DeplacerAnnee(const TDateTime& APremiereDate, const TDateTime& ADerniereDate,
                                            bool AForcerAnneeScolaire, bool APourConstructionBaseExemple, bool AForcer,
                                            bool ASupprimerCoursDeDomaineVide) {
    if (APremiereDate > ADerniereDate)
        throw EOperationNonApplicable(u"Date de début d'année postérieure à la date de fin d'année");
    TParametresAnnee* a = Annee();
    const TDateTime p0 = a->PremiereDate(), l0 = a->DateDebutPremiereSemaine(), d0 = a->DerniereDate();
    const TypeDomainesFrequences f0 = a->DomainesFrequences();
    const auto semaine = [&](const TDateTime& ADate) { return TMethodesCalendrier::NumeroSemaine(ADate, l0, false); };
    const int32_t a0 = semaine(d0);
    const int32_t s = semaine(APremiereDate) - 1;
    const int32_t w = semaine(ADerniereDate);
    const int32_t n = w - s;
    if (uint32_t(n) > 52) throw EOperationNonApplicable(u"Plage de dates pour l'année scolaire trop grande");
    const bool changementAnnee = d0 < APremiereDate || ADerniereDate < p0;

    // Nothing compacts the courses while the year moves; they are compacted once at the end.
    AvecCompactageDiffere(Base(), [&] {
        TRequetesDomaines* requetes = Base()->RequetesDomaines();
        const TypeDomaine h0 = requetes ? requetes->DomaineAnneeScolaire() : CDomaineVide;
        ModifierPremiereEtDerniereDate(APremiereDate, ADerniereDate, AForcer);
        const bool datesChangees = a->PremiereDate() != p0 || a->DerniereDate() != d0;
        if (datesChangees) {
            ComPtr<IServiceJourFerie> feries;
            GetServiceJourFerie(GetListeProxiesServices(), feries);
            feries->VerifierPourAnnee(changementAnnee, ASupprimerCoursDeDomaineVide, h0);
            if (requetes) requetes->InvaliderDomaineAnnee();
        }
        if (APourConstructionBaseExemple) {
            if (datesChangees) AjusterDispenses();
            return;
        }
        AjusterSessionsALAnnee();
        ComPtr<IServicePeriodeCalendrier> periodes;
        ComPtr<IServiceDisponibilite> disponibilites;
        GetServicePeriodeCalendrier(GetListeProxiesServices(), periodes);
        GetServiceDisponibilite(GetListeProxiesServices(), disponibilites);
        const std::vector<size_t> periodesParCalendrier = PeriodesParCalendrier(Base());
        if (changementAnnee) {
            const TypeDomainesFrequences f = a->DomainesFrequences();
            MettreAJourCoursSurChangementAnnee(Base(), true, false, false, false, false, true, CDomaineVide,
                                               CDomaineVide, n, a0, f, ASupprimerCoursDeDomaineVide);
            disponibilites->MAJDisposRessourcesSurChangementAnneeScolaire(true, CDomaineVide, CDomaineVide,
                                                                         uint32_t(n), uint32_t(a0), f);
            const TDomaineDynArray domaines{f[H], f[QZ1], f[QZ2]};
            periodes->MettreAJourSurChangementAnneeScolaire(true, uint32_t(n), uint32_t(a0), a->PremiereDate(),
                                                            a->DerniereDate(), domaines);
            VerifierCoursSurChangementFrequences(*this, f0, a->DomainesFrequences(), ASupprimerCoursDeDomaineVide);
        } else {
            RecalculerDomainesFrequences(s);
            DecalerCoursSurModificationAnnee(Base(), ASupprimerCoursDeDomaineVide, l0, d0);
            const TypeDomaine h1 = requetes ? requetes->DomaineAnneeScolaire() : CDomaineVide;
            disponibilites->MAJDisposRessourcesSurModifAnneeScolaireEnCours(s, h1, f0);
            const std::vector<uint32_t> aVerifier = PeriodesDUneQuinzaineOuFeriees(h1);
            periodes->MettreAJourSurModificationAnneeScolaireEnCours(l0, d0);
            VerifierCoursDesPeriodes(*this, aVerifier, ASupprimerCoursDeDomaineVide);
        }
        ActualiserAlternancesDesCalendriersChanges(Base(), periodesParCalendrier);
        DecalerAbsencesEleves(l0);
        DecalerDonneesDatees(changementAnnee, l0);
        DecalerSubstitutionsEtAnnulations(Base(), changementAnnee, l0, d0);
        if (datesChangees) AjusterScolaritesEleves(p0, d0);
        if (datesChangees) AjusterDispenses();
    });
    if (AForcerAnneeScolaire || AnneeCivileParametresAnnee(p0) != AnneeCivileParametresAnnee(a->PremiereDate()))
        ModifierAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(a->PremiereDate()));
}

void TServiceParametresAnnee::AffecterPremiereDateEtDerniere(const TDateTime& APremiereDate, const TDateTime& ADerniereDate,
                                                             bool AForcerAnneeScolaire,
                                                             bool APourConstructionBaseExemple, bool AForcer,
                                                             bool ASupprimerCoursDeDomaineVide) {
    ComPtr<IServiceInformationBase> journal;
    GetServiceInformationBase(GetListeProxiesServices(), journal);
    try {
        EnTransaction([&] {
            DeplacerAnnee(APremiereDate, ADerniereDate, AForcerAnneeScolaire, APourConstructionBaseExemple, AForcer,
                          ASupprimerCoursDeDomaineVide);
            uint32_t cree = 0;
            journal->Creer(IBO_ModificationAnneeScolaire, cree);
        });
    } catch (...) {
        // The failed attempt is logged after the rollback, in a transaction of its own.
        EnTransaction([&] {
            uint32_t cree = 0;
            journal->CreerEnErreur(IBO_ModificationAnneeScolaire, cree);
        });
        throw;
    }
    GetNotifieurCSCache(Base())->ApresModificationPeriodes();
}

ComPtr<IResultat> TServiceParametresAnnee::AffecterPremiereDate(const TDateTime& APremiereDate, bool AffecterDerniereDate,
                                                                bool AForcerAnneeScolaire,
                                                                bool APourConstructionBaseExemple, bool AForcer,
                                                                bool ASupprimerCoursDeDomaineVide) {
    TParametresAnnee* a = Annee();
    const TParametresGrille* grille = Base()->ParametresGrille();
    const TDateTime b = grille ? grille->DebutDeSemaine(APremiereDate) : APremiereDate;
    TDateTime derniere = a->DerniereDate();
    if (AffecterDerniereDate || derniere < APremiereDate || !(b + 364 > a->DateFinDerniereSemaine()))
        derniere = b + 363;
    AffecterPremiereDateEtDerniere(APremiereDate, derniere, AForcerAnneeScolaire, APourConstructionBaseExemple, AForcer,
                                   ASupprimerCoursDeDomaineVide);
    return nullptr;
}

ComPtr<IResultat> TServiceParametresAnnee::AffecterDerniereDate(const TDateTime& ADerniereDate,
                                                                bool ASupprimerCoursDeDomaineVide) {
    TParametresAnnee* a = Annee();
    const TParametresGrille* grille = Base()->ParametresGrille();
    const TDateTime t = grille ? grille->FinDeSemaine(ADerniereDate) : ADerniereDate;
    TDateTime premiere = a->PremiereDate();
    if (premiere > ADerniereDate || t - 363 > premiere) premiere = t - 363;
    AffecterPremiereDateEtDerniere(premiere, ADerniereDate, false, false, false, ASupprimerCoursDeDomaineVide);
    return nullptr;
}
