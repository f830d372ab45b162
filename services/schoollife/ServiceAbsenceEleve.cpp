#include "services/schoollife/ServiceAbsenceEleve.h"

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/schoollife/SaisieGrilleAbsenceEleve.h"
#include "services/schoollife/ServiceSuiviAbsenceRetard.h"
#include "services/schoollife/ServicesConvocationVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TServiceAbsenceEleve)

namespace {

// Places are compared as unsigned numbers (an open end is the greatest); the searches of the
// grid work on signed places, so a place is handed to them only below the open end.
int64_t PlaceTravailleeOuSuivanteAbsences(TRequetesPlaces* APlaces, int64_t N) {
    if (N >= int64_t(INT32_MAX)) return N;
    return APlaces->PlaceDisponibleAPartirDe(int32_t(N));
}
// -1 when there is none (before the first place).
int64_t PlaceTravailleeOuPrecedenteAbsences(TRequetesPlaces* APlaces, int64_t N) {
    if (N < 0) return -1;
    if (N >= int64_t(INT32_MAX)) N = int64_t(INT32_MAX) - 1;
    return APlaces->PlaceDisponibleJusqua(int32_t(N));
}

// The summonses and incident files that named an absence taken into a neighbour name the
// neighbour instead, once each: the merge must not lose them with the absence it deletes.
void ReporterConvocationsEtDossiers(const TServicesBase& AService, TBaseXiBrv* ABase, uint32_t AAncienne,
                                    uint32_t ANouvelle) {
    TXiConvocationVieScolaireEvenement* evenements = ABase->XiConvocationVieScolaireEvenement();
    const std::vector<uint32_t> aReporter = evenements->EvenementsDEnregistrement(AAncienne, CVS_Absence);
    if (!aReporter.empty()) {
        std::vector<uint32_t> convocations;
        for (uint32_t n : evenements->EvenementsDEnregistrement(ANouvelle, CVS_Absence)) {
            TypeConvocationVieScolaireEvenement e;
            if (evenements->TryLireArticle(n, e)) convocations.push_back(e.NumeroConvocationVS);
        }
        ComPtr<IServiceConvocationVieScolaireEvenement> service;
        GetServiceConvocationVieScolaireEvenement(AService.GetListeProxiesServices(), service);
        for (uint32_t n : aReporter) {
            TypeConvocationVieScolaireEvenement e;
            if (!evenements->TryLireArticle(n, e) || std::find(convocations.begin(), convocations.end(),
                                                               e.NumeroConvocationVS) != convocations.end())
                continue;
            e.NumeroGenreVS = ANouvelle;
            service->ModifierEvenementVSSurModele(n, e);
            convocations.push_back(e.NumeroConvocationVS);
        }
    }
    TXiElementDossier* elements = ABase->XiElementDossier();
    const std::vector<uint32_t> aCopier = elements->ElementsVersEnregistrement(GE_Absence, AAncienne);
    if (aCopier.empty()) return;
    std::vector<uint32_t> dossiers;
    for (uint32_t n : elements->ElementsVersEnregistrement(GE_Absence, ANouvelle)) {
        TypeElementDossier e;
        if (elements->TryLireArticle(n, e)) dossiers.push_back(e.NumeroDossier);
    }
    ComPtr<IServiceElementDossier> service;
    GetServiceElementDossier(AService.GetListeProxiesServices(), service);
    for (uint32_t n : aCopier) {
        TypeElementDossier e;
        if (!elements->TryLireArticle(n, e) ||
            std::find(dossiers.begin(), dossiers.end(), e.NumeroDossier) != dossiers.end())
            continue;
        e.NumeroElement = ANouvelle;
        uint32_t cree = 0;
        service->CreerSurModele(e, cree);
        dossiers.push_back(e.NumeroDossier);
    }
}

} // namespace

void TServiceAbsenceEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    const TDeclarationService& d = IServiceAbsenceEleve::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAbsenceEleve", t},
                                                 {u"ATableauAbsences", t},
                                                 {u"ANumeroCree", t},
                                                 {u"AOldAbsence", t},
                                                 {u"ANewAbsence", t},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroMotif", b->XiMotifAbsenceEleve()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroLettreType", b->XiLettreType()},
                                                 {u"ANumeroLettreTypeEntreprise", b->XiLettreType()},
                                                 {u"ANumeroSMSType", b->XiSMSType()}},
                                                {{u"AAbsenceEleve", t}}));
}

template <class F>
void TServiceAbsenceEleve::ModifierAbsence(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeAbsenceEleve>(Base()->XiAbsenceEleve(), ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServiceAbsenceEleve::Tableau(std::span<const uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)>& AOperation,
                                                bool ASuppression) {
    return ExecuterTableauDeLiens(*this, Base()->XiAbsenceEleve(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

void TServiceAbsenceEleve::NotifierRepas(uint32_t ANumeroAbsence, bool APourCreation) {
    TBaseXiBrv* b = Base();
    TypeAbsenceEleve a;
    if (!b->XiAbsenceEleve()->TryLireArticle(ANumeroAbsence, a)) return;
    NotifierRepasEntre(a.NumeroEleve, a.PlaceDebut, b->RequetesAbsenceEleve()->PlaceFinEffective(a),
                       APourCreation);
}

void TServiceAbsenceEleve::NotifierRepasEntre(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                              bool APourCreation) {
    TBaseXiBrv* b = Base();
    // A pupil who takes no meal at the school and has no meal absence has no planned meals.
    TypeEleve e;
    TypeRegimeEleve r;
    const bool avecRepas = b->XiEleve()->TryLireArticle(AEleve, e) &&
                           b->XiRegimeEleve()->TryLireArticle(e.ScolariteActive.NumeroRegimeEleve, r) &&
                           !r.GenreRegime.Empty();
    if (!avecRepas && b->XiAbsenceRepas()->AbsencesRepasDEleve(AEleve).empty()) return;
    ComPtr<IServiceAbsenceRepas> repas;
    GetServiceAbsenceRepas(GetListeProxiesServices(), repas);
    repas->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
        AEleve, APlaceDebut, APlaceFin, APourCreation);
}

// Creation --------------------------------------------------------------------------------------

void TServiceAbsenceEleve::Creer(TypeAbsenceEleve& AAbsenceEleve, bool AAffecterStatutMotif,
                                 uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    EnTransaction([&] {
        t->VerifierReferences(&AAbsenceEleve);
        TypeAbsenceEleve r = AAbsenceEleve;
        const TParametresAbsenceEleve::TValeurs& p = b->ParametresAbsenceEleve()->Valeurs();
        if (r.NumeroMotif > 0) {
            TypeMotifAbsenceEleve m;
            b->XiMotifAbsenceEleve()->LireArticle(r.NumeroMotif, m);
            if (AAffecterStatutMotif) {
                r.CauseSante = m.Sante;
                r.MotifRecevable = m.Recevable;
                r.HorsEtablissement = m.HorsEtablissement;
                r.NumeroLettreType = m.NumeroLettreType;
                if (EleveJoignableParSMS(b, r.NumeroEleve)) r.NumeroSMSType = m.NumeroSMSType;
                r.DateEcheance = r.NumeroLettreType != 0 ? 1.0 : 0.0;
                if (p.ReglementAbsenceAuto) r.Reglee = r.MotifRecevable;
            }
        } else {
            r.NumeroLettreType =
                NumeroModeleDIdent(b->XiLettreType(), p.ModelesMotifInconnu.LettreTypeAbsenceDeMotifInconnu);
            r.DateEcheance = r.NumeroLettreType != 0 ? 1.0 : 0.0;
            if (EleveJoignableParSMS(b, r.NumeroEleve))
                r.NumeroSMSType =
                    NumeroModeleDIdent(b->XiSMSType(), p.ModelesMotifInconnu.SMSTypeAbsenceDeMotifInconnu);
        }
        ANumeroCree = t->CreerArticle(r);
        if (r.DemiJourneesBulletin == -1)
            ModifierDJBulletin(ANumeroCree,
                               uint32_t(b->RequetesAbsenceEleve()->DecompteAbsence(ANumeroCree)));
        CreerSuiviDeLElement(*this, b, GAR_Absence, ANumeroCree);
        NotifierRepas(ANumeroCree, true);
    });
}

// The grid entry ----------------------------------------------------------------------------------

void TServiceAbsenceEleve::GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves,
                                                    uint32_t APlaceDebut, uint32_t APlaceFin,
                                                    uint32_t ANumeroMotif, bool AImposerAbsenceOuverte,
                                                    bool AFermerAbsenceOuverte, uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = Base();
    // A span is typed in the grid: it has a first and a last place (an open end is asked for
    // with AImposerAbsenceOuverte, never typed).
    if (APlaceDebut > APlaceFin || APlaceFin >= uint32_t(INT32_MAX)) LeverContexteIncorrect();
    EnTransaction([&] {
        b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, true);
        b->XiMotifAbsenceEleve()->VerifierArticle(ANumeroMotif, true);
        TUtilitaireBrvSaisieGrilleAbsenceEleve analyse(b, ATableauEleves, TR_Absence, APlaceDebut, APlaceFin);
        analyse.Analyse();
        if (!analyse.DesElevesPeuventEtreTraites()) return;
        std::vector<uint32_t> eleves;
        analyse.ElevesATraiter(eleves);
        // Typing again the reason the pupils are absent for takes it away; pupils not absent there
        // are in the same situation too, with a common reason of 0, which must not read as an
        // absence without reason: the entry adds to them.
        uint32_t commun = 0;
        const bool memeMotif =
            b->RequetesAbsenceEleve()->MemeMotifAbsenceALaPlace(eleves, APlaceDebut, commun) &&
            commun == ANumeroMotif && !eleves.empty() &&
            !b->RequetesAbsenceEleve()
                 ->AbsencesDeLEleveEntrePlaces(eleves.front(), APlaceDebut, APlaceDebut)
                 .empty();
        TXiAbsenceEleve* t = b->XiAbsenceEleve();
        for (uint32_t eleve : eleves) {
            b->XiEleve()->VerifierArticle(eleve, false);
            const uint32_t ouverte = t->AbsenceOuverteDEleve(eleve);
            if (ouverte != 0 && b->RequetesAbsenceEleve()->PlaceFinEffectiveAbsence(ouverte) < APlaceDebut)
                continue;
            SaisirPourLEleve(eleve, APlaceDebut, APlaceFin, ANumeroMotif, memeMotif, AImposerAbsenceOuverte,
                             AFermerAbsenceOuverte, ANumeroProfesseur, analyse);
        }
    });
}

void TServiceAbsenceEleve::SaisirPourLEleve(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                            uint32_t ANumeroMotif, bool AMemeMotif,
                                            bool AImposerAbsenceOuverte, bool AFermerAbsenceOuverte,
                                            uint32_t ANumeroProfesseur,
                                            TUtilitaireBrvSaisieGrilleAbsenceEleve& AAnalyse) {
    TBaseXiBrv* b = Base();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    TRequetesAbsenceEleve* requetes = b->RequetesAbsenceEleve();
    TRequetesPlaces* places = b->RequetesPlaces();
    bool creation = true;
    std::vector<uint32_t> aSupprimer;
    const int64_t apres = PlaceTravailleeOuSuivanteAbsences(places, int64_t(APlaceFin) + 1);
    const int64_t avant = PlaceTravailleeOuPrecedenteAbsences(places, int64_t(APlaceDebut) - 1);
    for (uint32_t n : requetes->AbsencesDeLEleveEntrePlaces(AEleve, APlaceDebut, APlaceFin)) {
        TypeAbsenceEleve e;
        if (!t->TryLireArticle(n, e)) continue;
        const uint32_t fin = requetes->PlaceFinEffective(e);
        if (e.PlaceDebut == APlaceDebut && fin == APlaceFin) {
            creation = false;
            if (e.NumeroMotif != ANumeroMotif)
                ModifierMotifAbsence(n, ANumeroMotif, false);
            else if (AMemeMotif)
                aSupprimer.push_back(n);
            continue;
        }
        if (e.NumeroMotif == ANumeroMotif && AMemeMotif) creation = false;
        // An absence begun on time not worked just before the entry (a free afternoon) keeps no
        // worked place before it: cutting its end there would leave it over the entry, counted
        // twice, so it is handled as one that starts with the entry.
        if (APlaceDebut <= e.PlaceDebut || avant < int64_t(e.PlaceDebut)) {
            if (int64_t(fin) < apres) {
                aSupprimer.push_back(n);
                creation = true;
            } else {
                // The part kept after the entry counts its own half-days, not those of the
                // span it had.
                PoserPlaceDebut(n, uint32_t(apres));
                ModifierDJBulletin(n, uint32_t(requetes->DecompteAbsence(n)));
            }
        } else if (fin <= APlaceFin) {
            PoserPlaceFin(n, uint32_t(avant));
        } else if (e.PlaceFin == PlaceFinOuverte && AFermerAbsenceOuverte) {
            // Closed at the place itself: Fermer would read place 0 as "up to now".
            PoserPlaceFin(n, uint32_t(avant));
        } else {
            PoserPlaceFin(n, uint32_t(avant));
            TypeAbsenceEleve reste{};
            t->RemplirArticleDefaut(reste);
            reste.NumeroEleve = AEleve;
            reste.PlaceDebut = uint32_t(apres);
            reste.PlaceFin = e.PlaceFin;
            reste.NumeroMotif = e.NumeroMotif;
            reste.DemiJourneesBulletin = -1;
            reste.NumeroProfesseur = e.NumeroProfesseur;
            if (reste.PlaceFin >= reste.PlaceDebut) {
                uint32_t cree = 0;
                Creer(reste, true, cree);
            }
        }
    }
    if (!aSupprimer.empty()) {
        std::sort(aSupprimer.begin(), aSupprimer.end());
        SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
    }
    if (creation) {
        TypeAbsenceEleve a{};
        t->RemplirArticleDefaut(a);
        a.NumeroEleve = AEleve;
        a.PlaceDebut = APlaceDebut;
        a.PlaceFin = APlaceFin;
        a.NumeroMotif = ANumeroMotif;
        a.DemiJourneesBulletin = -1;
        a.NumeroProfesseur = ANumeroProfesseur;
        uint32_t cree = 0;
        Creer(a, true, cree);
        if (AImposerAbsenceOuverte && AAnalyse.OuvrirLAbsenceEstAutorise(cree)) Ouvrir(cree);
    } else if (AMemeMotif && requetes->AbsencesDeLEleveEntrePlaces(AEleve, APlaceDebut, APlaceFin).empty()) {
        // The span was taken out of the absences that covered it: its meals are no longer missed.
        NotifierRepasEntre(AEleve, APlaceDebut, APlaceFin, false);
    }
    RegrouperContinues(AEleve);
}

// Setters -----------------------------------------------------------------------------------------

void TServiceAbsenceEleve::Modifier(uint32_t ANumero, TypeAbsenceEleve& AAbsenceEleve) {
    TXiAbsenceEleve* t = Base()->XiAbsenceEleve();
    TypeAbsenceEleve r = AAbsenceEleve;
    r.Ident = t->IdentDeNumeroVerifie(ANumero);
    if (r.Ident == 0) t->VerifierArticle(ANumero, false);
    t->ModifierArticle(ANumero, r);
}

void TServiceAbsenceEleve::PoserPlaceFin(uint32_t ANumero, uint32_t APlaceFin) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        ModifierAbsence(ANumero, [&](TypeAbsenceEleve& a) { a.PlaceFin = APlaceFin; });
        // Open or closed, an absence for an exempting reason counts no half-day.
        ModifierDJBulletin(ANumero, uint32_t(b->RequetesAbsenceEleve()->DecompteAbsence(ANumero)));
    });
}

void TServiceAbsenceEleve::PoserPlaceDebut(uint32_t ANumero, uint32_t APlaceDebut) {
    ModifierAbsence(ANumero, [&](TypeAbsenceEleve& a) { a.PlaceDebut = APlaceDebut; });
}

void TServiceAbsenceEleve::NotifierRepasDuChangementDePlaces(const TypeAbsenceEleve& AAvant, uint32_t ANumero) {
    TBaseXiBrv* b = Base();
    TypeAbsenceEleve apres;
    if (!b->XiAbsenceEleve()->TryLireArticle(ANumero, apres)) return;
    const int64_t d0 = AAvant.PlaceDebut, f0 = b->RequetesAbsenceEleve()->PlaceFinEffective(AAvant);
    const int64_t d1 = apres.PlaceDebut, f1 = b->RequetesAbsenceEleve()->PlaceFinEffective(apres);
    const auto notifier = [&](int64_t ADebut, int64_t AFin, bool APourCreation) {
        if (ADebut <= AFin) NotifierRepasEntre(apres.NumeroEleve, uint32_t(ADebut), uint32_t(AFin), APourCreation);
    };
    // The places the absence no longer covers miss their meals no more; those it now covers do.
    notifier(d0, std::min(f0, d1 - 1), false);
    notifier(std::max(d0, f1 + 1), f0, false);
    notifier(d1, std::min(f1, d0 - 1), true);
    notifier(std::max(d1, f0 + 1), f1, true);
}

// Moved from the sheet, the absence takes its meals along: a day cut off it keeps no meal
// planned as missed. The service's own reshaping (a grid entry cutting an absence, a merge)
// moves the places alone and sees to the meals of the spans it makes.
void TServiceAbsenceEleve::ModifierPlaceFin(uint32_t ANumero, uint32_t APlaceFin) {
    EnTransaction([&] {
        TypeAbsenceEleve avant;
        Base()->XiAbsenceEleve()->LireArticle(ANumero, avant);
        PoserPlaceFin(ANumero, APlaceFin);
        NotifierRepasDuChangementDePlaces(avant, ANumero);
    });
}

void TServiceAbsenceEleve::ModifierPlaceDebut(uint32_t ANumero, uint32_t APlaceDebut) {
    EnTransaction([&] {
        TypeAbsenceEleve avant;
        Base()->XiAbsenceEleve()->LireArticle(ANumero, avant);
        PoserPlaceDebut(ANumero, APlaceDebut);
        NotifierRepasDuChangementDePlaces(avant, ANumero);
    });
}

void TServiceAbsenceEleve::ModifierMotifAbsence(uint32_t ANumero, uint32_t ANumeroMotif,
                                                bool AAvecRegroupement) {
    TBaseXiBrv* b = Base();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    b->XiMotifAbsenceEleve()->VerifierArticle(ANumeroMotif, true);
    EnTransaction([&] {
        TypeAbsenceEleve a;
        t->LireArticle(ANumero, a);
        const bool etaitDispense = t->MotifDAbsenceEstDispense(ANumero);
        a.NumeroMotif = ANumeroMotif;
        bool dispense = false;
        if (ANumeroMotif != 0) {
            TypeMotifAbsenceEleve m;
            b->XiMotifAbsenceEleve()->LireArticle(ANumeroMotif, m);
            a.CauseSante = m.Sante;
            a.MotifRecevable = m.Recevable;
            a.HorsEtablissement = m.HorsEtablissement;
            a.NumeroLettreType = m.NumeroLettreType;
            a.DateEcheance = m.NumeroLettreType != 0 ? 1.0 : 0.0;
            dispense = m.Dispense;
            if (dispense) a.DemiJourneesBulletin = 0;
            a.NumeroSMSType = m.NumeroSMSType;
            if (b->ParametresAbsenceEleve()->Valeurs().ReglementAbsenceAuto) a.Reglee = m.Recevable;
        } else {
            a.DateEcheance = 0;
        }
        t->ModifierArticle(ANumero, a);
        if (etaitDispense && !dispense)
            ModifierDJBulletin(ANumero, uint32_t(b->RequetesAbsenceEleve()->DecompteAbsence(ANumero)));
        if (AAvecRegroupement) RegrouperContinues(a.NumeroEleve);
    });
}

ComPtr<IResultat> TServiceAbsenceEleve::ModifierMotifTableau(std::span<const uint32_t> N,
                                                             uint32_t ANumeroMotif,
                                                             TypeOptionOperationTableau AOption) {
    // Giving a reason merges an absence with the neighbours that have it, so one given later in
    // the array may already have been taken into an earlier one, with this reason: it is done.
    TXiAbsenceEleve* t = Base()->XiAbsenceEleve();
    std::vector<uint32_t> existantes;
    for (uint32_t n : N)
        if (t->Existe(n)) existantes.push_back(n);
    return Tableau(N, AOption, [&](uint32_t n) {
        if (!t->Existe(n) && std::find(existantes.begin(), existantes.end(), n) != existantes.end()) return;
        ModifierMotifAbsence(n, ANumeroMotif, true);
    });
}

void TServiceAbsenceEleve::ModifierDJBulletin(uint32_t N, uint32_t ADJBulletin) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.DemiJourneesBulletin = int32_t(ADJBulletin); });
}
void TServiceAbsenceEleve::ModifierCauseSante(uint32_t N, bool ACauseSante) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.CauseSante = ACauseSante; });
}
void TServiceAbsenceEleve::ModifierRecevabiliteMotif(uint32_t N, bool AMotifRecevable) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.MotifRecevable = AMotifRecevable; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierRecevabiliteTableau(std::span<const uint32_t> N,
                                                                    bool ARecevable,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierRecevabiliteMotif(n, ARecevable); });
}
void TServiceAbsenceEleve::ModifierHorsEtablissement(uint32_t N, bool AHorsEtablissement) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.HorsEtablissement = AHorsEtablissement; });
}
void TServiceAbsenceEleve::ModifierReglement(uint32_t N, bool AReglee) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) {
        a.Reglee = AReglee;
        if (AReglee) a.VuVieScolaire = true;
    });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierReglementTableau(std::span<const uint32_t> N, bool AReglee,
                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierReglement(n, AReglee); });
}
void TServiceAbsenceEleve::ModifierVuVieScolaire(uint32_t N, bool AVuVieScolaire) {
    VerifierModificationAutorisee(Base()->XiAbsenceEleve(), N);
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.VuVieScolaire = AVuVieScolaire; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierVuVieScolaireTableau(std::span<const uint32_t> N,
                                                                     bool AVuVieScolaire,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierVuVieScolaire(n, AVuVieScolaire); });
}
void TServiceAbsenceEleve::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.NumeroLettreType = ANumeroLettreType; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                                  uint32_t ANumeroLettreType,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}
void TServiceAbsenceEleve::ModifierLettreTypeEntreprise(uint32_t N, uint32_t ANumeroLettreTypeEntreprise) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreTypeEntreprise, true);
    ModifierAbsence(N,
                    [&](TypeAbsenceEleve& a) { a.NumeroLettreTypeEntreprise = ANumeroLettreTypeEntreprise; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierLettreTypeEntrepriseTableau(
    std::span<const uint32_t> N, uint32_t ANumeroLettreTypeEntreprise, TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption,
                   [&](uint32_t n) { ModifierLettreTypeEntreprise(n, ANumeroLettreTypeEntreprise); });
}
void TServiceAbsenceEleve::ModifierProfesseur(uint32_t N, uint32_t ANumeroProfesseur) {
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfesseur, true);
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.NumeroProfesseur = ANumeroProfesseur; });
}
void TServiceAbsenceEleve::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    Base()->XiSMSType()->VerifierArticle(ANumeroSMSType, true);
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.NumeroSMSType = ANumeroSMSType; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                               uint32_t ANumeroSMSType,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}
void TServiceAbsenceEleve::ModifierDateEcheance(uint32_t N, const TDateTime& ADateEcheance) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.DateEcheance = ADateEcheance; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierDateEcheanceTableau(std::span<const uint32_t> N,
                                                                    const TDateTime& ADateEcheance,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierDateEcheance(n, ADateEcheance); });
}
void TServiceAbsenceEleve::ModifierEnvoyerLettre(uint32_t N, bool AEnvoyerLettre) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.EnvoyerLettre = AEnvoyerLettre; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierEnvoyerLettreTableau(std::span<const uint32_t> N,
                                                                     bool AEnvoyerLettre,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerLettre(n, AEnvoyerLettre); });
}
void TServiceAbsenceEleve::ModifierEnvoyerSMS(uint32_t N, bool AEnvoyerSMS) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.EnvoyerSMS = AEnvoyerSMS; });
}
ComPtr<IResultat> TServiceAbsenceEleve::ModifierEnvoyerSMSTableau(std::span<const uint32_t> N,
                                                                  bool AEnvoyerSMS,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerSMS(n, AEnvoyerSMS); });
}
void TServiceAbsenceEleve::ModifierPourPublipostage(uint32_t N, uint32_t ANumeroLettreType,
                                                    const TDateTime& ADateEcheance, bool AEnvoyerLettre) {
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) {
        a.NumeroLettreType = ANumeroLettreType;
        a.DateEcheance = ADateEcheance;
        a.EnvoyerLettre = AEnvoyerLettre;
    });
}
void TServiceAbsenceEleve::ModifierJustification(uint32_t N, const String& AJustification) {
    VerifierModificationAutorisee(Base()->XiAbsenceEleve(), N);
    ModifierAbsence(N, [&](TypeAbsenceEleve& a) { a.Justification = AJustification; });
}

// Opening and closing -----------------------------------------------------------------------------

void TServiceAbsenceEleve::Fermer(uint32_t N, uint32_t APlace) {
    Base()->XiAbsenceEleve()->VerifierArticle(N, false);
    if (APlace == 0) APlace = Base()->RequetesAbsenceEleve()->PlaceFinEffectiveAbsence(N);
    ModifierPlaceFin(N, APlace);
}

void TServiceAbsenceEleve::Ouvrir(uint32_t N) {
    Base()->XiAbsenceEleve()->VerifierArticle(N, false);
    ModifierPlaceFin(N, PlaceFinOuverte);
}

ComPtr<IResultat> TServiceAbsenceEleve::AffecterDJBulletinAbsenceTableau(std::span<const uint32_t> N,
                                                                         bool ADJBruteSelect,
                                                                         TypeOptionOperationTableau AOption) {
    TBaseXiBrv* b = Base();
    return Tableau(N, AOption, [&](uint32_t n) {
        b->XiAbsenceEleve()->VerifierArticle(n, false);
        TRequetesAbsenceEleve* r = b->RequetesAbsenceEleve();
        const int32_t compte = ADJBruteSelect ? 100 * r->NombreDemiJourneesAbsenceCompleteSurGrille(n)
                                              : r->DureeAbsenceEnCentiemesSurGrille(n);
        ModifierDJBulletin(n, uint32_t(compte));
    });
}

void TServiceAbsenceEleve::ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) {
    TBaseXiBrv* b = Base();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    TRequetesPlaces* places = b->RequetesPlaces();
    const int64_t p = std::max<uint32_t>(1, b->ParametresGrille()->PlacesParJour());
    auto jourNonTravaille = [&](int64_t APlace) {
        const TDateTime date = std::floor(double(places->DateDeLaPlace(int32_t(APlace))));
        return !b->ParametresGrille()->EstJourOuvre(date) || b->XiJourFerie()->EstJourFerie(date);
    };
    auto supprimerSiPermis = [&](uint32_t n) {
        if (t->EstSupprimable(n)) Supprimer(n);
    };
    EnTransaction([&] {
        std::vector<uint32_t> numeros = t->TousLesNumeros();
        std::sort(numeros.begin(), numeros.end());
        for (uint32_t n : numeros) {
            TypeAbsenceEleve r;
            if (!t->TryLireArticle(n, r)) continue;
            const int64_t fin = b->RequetesAbsenceEleve()->PlaceFinEffective(r);
            if (int64_t(r.PlaceDebut) / p == fin / p && jourNonTravaille(r.PlaceDebut)) {
                supprimerSiPermis(n);
                continue;
            }
            // An open absence moves its start at most over a year of days.
            for (int jours = 0; jours < 400 && r.PlaceDebut <= r.PlaceFin &&
                                int64_t(r.PlaceDebut) < INT32_MAX - p && jourNonTravaille(r.PlaceDebut);
                 ++jours)
                r.PlaceDebut = uint32_t((int64_t(r.PlaceDebut) / p + 1) * p);
            if (r.PlaceDebut > r.PlaceFin) {
                supprimerSiPermis(n);
                continue;
            }
            bool supprimee = false;
            if (r.PlaceFin != PlaceFinOuverte) {
                while (jourNonTravaille(r.PlaceFin)) {
                    const int64_t premiere = int64_t(r.PlaceFin) / p * p;
                    if (premiere == 0) {
                        supprimerSiPermis(n);
                        supprimee = true;
                        break;
                    }
                    r.PlaceFin = uint32_t(premiere - 1);
                }
            }
            if (supprimee) continue;
            if (AActualiserDJBulletin) r.DemiJourneesBulletin = b->RequetesAbsenceEleve()->DecompteAbsence(n);
            if (t->EstModifiable(n)) Modifier(n, r);
            RegrouperContinues(r.NumeroEleve);
        }
    });
}

// Merges ------------------------------------------------------------------------------------------

void TServiceAbsenceEleve::EtendreSurTempsNonTravaille(TypeAbsenceEleve& R) const {
    TBaseXiBrv* b = Base();
    TRequetesPlaces* places = b->RequetesPlaces();
    TParametresGrille* grille = b->ParametresGrille();
    const int64_t p = std::max<uint32_t>(1, grille->PlacesParJour());
    const int64_t matin = std::clamp<int64_t>(grille->PlaceDemiJourneeAbsence(), 1, p);
    const int64_t apresMidi = std::max<int64_t>(1, p - matin);
    const int64_t limite = int64_t(places->PremierePlaceDuJour(b->ParametresAnnee()->DerniereDate())) - 1 + p;
    while (int64_t(R.PlaceFin) < limite) {
        const int32_t q = int32_t(int64_t(R.PlaceFin) + 1);
        if (grille->EstJourOuvre(std::floor(double(places->DateDeLaPlace(q)))) &&
            !places->EstPlaceDemiJourneeLibre(q))
            break;
        R.PlaceFin = uint32_t(int64_t(R.PlaceFin) + (places->EstPlaceAnneeApresMidi(q) ? apresMidi : matin));
    }
}

ComPtr<IResultat> TServiceAbsenceEleve::RegrouperContinues(uint32_t ANumeroEleve) {
    TBaseXiBrv* b = Base();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    const std::vector<uint32_t> absences = t->AbsencesDEleve(ANumeroEleve);
    if (absences.empty()) return {};
    EnTransaction([&] {
        uint32_t courante = absences.front();
        for (uint32_t n : absences) {
            if (n == courante) continue;
            TypeAbsenceEleve a, r;
            if (!t->TryLireArticle(n, a)) continue;
            if (!t->TryLireArticle(courante, r)) {
                courante = n;
                continue;
            }
            const uint32_t finCourante = r.PlaceFin;
            r.PlaceFin = b->RequetesAbsenceEleve()->PlaceFinEffective(r);
            EtendreSurTempsNonTravaille(r);
            // One of the same reason begun within it (wherever in the day) is taken in as well:
            // left apart, both would count the places they share.
            const bool dedans = a.NumeroMotif == r.NumeroMotif && a.PlaceDebut <= r.PlaceFin;
            if (!dedans && !b->RequetesAbsenceEleve()->AbsencesContigues(r, a)) {
                courante = n;
                continue;
            }
            DupliquerSuivisAbsenceRetardFils(n, courante);
            ReporterConvocationsEtDossiers(*this, b, n, courante);
            // The absence that takes its span over keeps the meals it had planned.
            SupprimerAbsence(n, false);
            // A neighbour lying within the absence (its end carried over it from the sheet, or
            // open and run on over it) leaves that end as it is: the merge takes the later one (an
            // open end is the greatest), but an open absence meeting one after now ends with it.
            uint32_t fin = std::max(finCourante, a.PlaceFin);
            if (finCourante == PlaceFinOuverte && a.PlaceFin > r.PlaceFin) fin = a.PlaceFin;
            PoserPlaceFin(courante, fin);
            ModifierDJBulletin(courante, uint32_t(b->RequetesAbsenceEleve()->DecompteAbsence(courante)));
            if (a.NumeroProfesseur > 1) ModifierProfesseur(courante, a.NumeroProfesseur);
            // The excuse typed on the absence taken in is kept on the one that stays, after its own.
            if (!a.Justification.empty() && r.Justification.find(a.Justification) == String::npos)
                ModifierAbsence(courante, [&](TypeAbsenceEleve& c) {
                    c.Justification =
                        r.Justification.empty() ? a.Justification : r.Justification + u"\n" + a.Justification;
                });
        }
    });
    return {};
}

void TServiceAbsenceEleve::DupliquerSuivisAbsenceRetardFils(uint32_t AOldAbsence, uint32_t ANewAbsence) {
    TBaseXiBrv* b = Base();
    TXiSuiviAbsenceRetard* suivis = b->XiSuiviAbsenceRetard();
    EnTransaction([&] {
        ComPtr<IServiceSuiviAbsenceRetard> service;
        for (uint32_t n : suivis->SuivisDEnregistrement(AOldAbsence, GAR_Absence)) {
            TypeSuiviAbsenceRetard s;
            if (!suivis->TryLireArticle(n, s) || !TServiceSuiviAbsenceRetard::SuiviAUnContenu(s)) continue;
            s.NumeroElement = ANewAbsence;
            if (!service) GetServiceSuiviAbsenceRetard(GetListeProxiesServices(), service);
            uint32_t cree = 0;
            service->Creer(s, cree);
        }
    });
}

void TServiceAbsenceEleve::FermerOuvertesDeEleveNumeroALaDate(uint32_t ANumeroEleve, const TDateTime& ADate) {
    TBaseXiBrv* b = Base();
    TParametresAnnee* annee = b->ParametresAnnee();
    if (ADate < annee->PremiereDate() || !(ADate < annee->DerniereDate())) return;
    EnTransaction([&] {
        b->XiEleve()->VerifierArticle(ANumeroEleve, false);
        const int64_t p = std::max<uint32_t>(1, b->ParametresGrille()->PlacesParJour());
        const uint32_t derniere = uint32_t(int64_t(b->RequetesPlaces()->PremierePlaceDuJour(ADate)) + p - 1);
        for (uint32_t n : b->XiAbsenceEleve()->AbsencesDEleve(ANumeroEleve))
            EnTransaction([&] {
                if (!b->XiAbsenceEleve()->EstAbsenceOuverte(n)) return;
                // One begun after that day (an exit set back before it) ends with its own first
                // day: closed at the date, it would end before it starts and count nothing.
                const uint32_t debut = b->XiAbsenceEleve()->GetArticle(n, 2)->Contenu().PlaceDebut;
                Fermer(n, debut > derniere ? uint32_t(int64_t(debut) / p * p + p - 1) : derniere);
            });
    });
}

// Deletion ----------------------------------------------------------------------------------------

void TServiceAbsenceEleve::Supprimer(uint32_t N) {
    SupprimerAbsence(N, true);
}

void TServiceAbsenceEleve::SupprimerAbsence(uint32_t N, bool ADeplanifierRepas) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiAbsenceEleve()->VerifierArticle(N, false);
        const std::vector<uint32_t> elements = b->XiElementDossier()->ElementsVersEnregistrement(GE_Absence, N);
        SupprimerParLeurService<IServiceElementDossier>(*this, elements);
        SupprimerSuivisDeLElement(*this, b, GAR_Absence, N);
        if (ADeplanifierRepas) NotifierRepas(N, false);
        SupprimerEvenementsConvocationDeLEnregistrement(*this, b, CVS_Absence, N);
        b->XiAbsenceEleve()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceAbsenceEleve::SupprimerTableau(std::span<const uint32_t> N,
                                                         TypeOptionOperationTableau AOption) {
    return Tableau(
        N, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}
