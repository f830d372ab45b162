#include "services/structure/ServiceGestionRessourcesDeleve.h"

#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServicesCours.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/notes/RequetesDevoir.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/stages/RequetesStage.h"
#include "storage/NotificationChgt.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/pupils/ServiceEleve.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>
#include <cmath>
#include <map>

TLX_CLASS_IMPL(TServiceGestionRessourcesDeleve)

namespace {

constexpr const char16_t* cDatesIncoherentesEnrolement = u"La date d'entrée est supérieure à la date de sortie";
// Dates in order that the year or the pupil's presence leave no day of.
constexpr const char16_t* cDatesHorsAnneeEnrolement = u"Les dates sont hors de l'année scolaire (du %s au %s)";
constexpr const char16_t* cDatesHorsPresenceEnrolement =
    u"L'élève n'est pas présent dans l'établissement à ces dates";
constexpr const char16_t* cPresenceIncoherenteEnrolement = u"Dates de présence dans l'établissement incohérentes";
constexpr const char16_t* cIntervalleVideEnrolement = u"Ajout dans un groupe sur un interval vide";
constexpr const char16_t* cNotesPresentesEnrolement =
    u"Notes non absentes et notées présentes et suppression de notes interdites";
constexpr const char16_t* cEvaluationsPresentesEnrolement =
    u"Évaluations non absentes présentes et suppression d'évaluations interdites";

double JourEnrolement(double ADate) { return std::trunc(ADate); }

TypeRelationRessourceEleve LienEnrolement(TXiRelationRessourceEleve* ALiens, uint32_t ANumero) {
    TypeRelationRessourceEleve l{};
    ALiens->LireArticle(ANumero, l);
    return l;
}

TIntervalDatetimeDynArray UnIntervalleEnrolement(double ADebut, double AFin) {
    return {TypeIntervalDateTime{TDateTime(ADebut), TDateTime(AFin)}};
}

} // namespace

// Frame ----------------------------------------------------------------------------------------

void TServiceGestionRessourcesDeleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* eleves = b->XiEleve();
    TXiClientServeur_* classes = b->XiClasse();
    TXiClientServeur_* parties = b->XiPartieDeClasse();
    TXiClientServeur_* groupes = b->XiGroupe();
    std::vector<TParametreArticle> articles;
    for (const char16_t* o :
         {u"AffecterLEleveALaClasseEntreLesDates", u"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
          u"AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates", u"AffecterLEleveALaClasseSurLeDomaine",
          u"EnleverLEleveDeSesClassesEntreLesDates", u"EnleverLEleveDeSesClassesSurLeDomaine",
          u"AffecterLEleveALaPartieEntreLesDates", u"AffecterLEleveAuxPartiesEntreLesDates",
          u"AffecterLEleveALaPartieSurLeDomaine", u"EnleverLEleveDeLaPartieEntreLesDates",
          u"EnleverLEleveDeLaPartieSurLeDomaine", u"ChangerLEleveDePartieEntreLesDates",
          u"AffecterLEleveAuGroupeEntreLesDates", u"AffecterLEleveAuGroupeSurLeDomaine",
          u"AffecterLEleveAuxGroupesEntreLesDates", u"EnleverLEleveDuGroupeEntreLesDates",
          u"EnleverLEleveDuGroupeSurLeDomaine", u"ChangerLEleveDeGroupeEntreLesDates"})
        articles.push_back({o, u"ANumeroEleve", eleves});
    for (const char16_t* o : {u"AffecterTableauDElevesALaClasseEntreLesDates",
                              u"AffecterTableauDElevesAuGroupeEntreLesDates",
                              u"EnleverTableauDElevesDuGroupeEntreLesDates"})
        articles.push_back({o, u"ATableauEleves.Elements", eleves});
    for (const char16_t* o :
         {u"AffecterLEleveALaClasseEntreLesDates", u"AffecterTableauDElevesALaClasseEntreLesDates",
          u"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
          u"AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates", u"AffecterLEleveALaClasseSurLeDomaine"})
        articles.push_back({o, u"ANumeroClasse", classes});
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>())) ressources = *tables;
    for (const char16_t* o : {u"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
                              u"AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates"})
        for (const char16_t* p : {u"ANumerosRessources.Elements", u"ANumerosRessourcesNonGAEVAConserver.Elements"})
            articles.push_back({o, p, nullptr, false, u"AGenreRessources", ressources});
    for (const char16_t* o : {u"AffecterLEleveALaPartieEntreLesDates", u"AffecterLEleveALaPartieSurLeDomaine",
                              u"EnleverLEleveDeLaPartieEntreLesDates", u"EnleverLEleveDeLaPartieSurLeDomaine"})
        articles.push_back({o, u"ANumeroPartie", parties});
    articles.push_back({u"AffecterLEleveAuxPartiesEntreLesDates", u"AParties.Elements", parties});
    for (const char16_t* o : {u"ViderLaPartieEntreLesDates", u"ViderLaPartieSurLeDomaine"})
        articles.push_back({o, u"ANumeroPartieDeClasse", parties});
    for (const char16_t* o : {u"ViderTableauPartiesEntreLesDates", u"ViderTableauPartiesSurLeDomaine"})
        articles.push_back({o, u"ATableauParties.Elements", parties});
    articles.push_back({u"ChangerLEleveDePartieEntreLesDates", u"ANumeroPartieAvant", parties});
    articles.push_back({u"ChangerLEleveDePartieEntreLesDates", u"ANumeroPartieApres", parties});
    for (const char16_t* o :
         {u"AffecterLEleveAuGroupeEntreLesDates", u"AffecterTableauDElevesAuGroupeEntreLesDates",
          u"AffecterLEleveAuGroupeSurLeDomaine", u"EnleverLEleveDuGroupeEntreLesDates",
          u"EnleverTableauDElevesDuGroupeEntreLesDates", u"EnleverLEleveDuGroupeSurLeDomaine"})
        articles.push_back({o, u"ANumeroGroupe", groupes});
    articles.push_back({u"AffecterLEleveAuxGroupesEntreLesDates", u"AGroupes.Elements", groupes});
    articles.push_back({u"ChangerLEleveDeGroupeEntreLesDates", u"ANumeroGroupeAvant", groupes});
    articles.push_back({u"ChangerLEleveDeGroupeEntreLesDates", u"ANumeroGroupeApres", groupes});
    articles.push_back({u"ModifierLesElevesDuCoursGAEVSurLeDomaine", u"ANumeroCours", b->XiCours()});
    articles.push_back({u"ModifierLesElevesDuCoursGAEVSurLeDomaine", u"AAElevesAEnlever.Elements", eleves});
    articles.push_back({u"ModifierLesElevesDuCoursGAEVSurLeDomaine", u"AElevesAAjouter.Elements", eleves});
    EnregistrerService(IServiceGestionRessourcesDeleve::Declaration(), 10, articles);
    EnregistrerServiceLocal(IServiceIntegriteRessourcesDEleve::IID);
}

TParametresAnnee* TServiceGestionRessourcesDeleve::Annee() const { return Base()->ParametresAnnee(); }
TXiRelationRessourceEleve* TServiceGestionRessourcesDeleve::Liens() const { return Base()->XiRelationRessourceEleve(); }

ComPtr<IServiceRelationRessourceEleveBrv> TServiceGestionRessourcesDeleve::Lignes() const {
    ComPtr<IServiceRelationRessourceEleveBrv> lignes;
    GetServiceRelationRessourceEleveBrv(GetListeProxiesServices(), lignes);
    return lignes;
}

void TServiceGestionRessourcesDeleve::VerifierEleve(uint32_t AEleve) const {
    if (!Base()->XiEleve()->Existe(AEleve)) LeverArticleInexistant(Base()->XiEleve());
}
void TServiceGestionRessourcesDeleve::VerifierClasse(uint32_t AClasse) const {
    if (AClasse != 0 && !Base()->XiClasse()->Existe(AClasse)) LeverArticleInexistant(Base()->XiClasse());
}
void TServiceGestionRessourcesDeleve::VerifierPartie(uint32_t APartie) const {
    if (!Base()->XiPartieDeClasse()->Existe(APartie)) LeverArticleInexistant(Base()->XiPartieDeClasse());
}
void TServiceGestionRessourcesDeleve::VerifierGroupe(uint32_t AGroupe) const {
    if (!Base()->XiGroupe()->Existe(AGroupe)) LeverArticleInexistant(Base()->XiGroupe());
}
bool TServiceGestionRessourcesDeleve::EstPartieGAEV(uint32_t APartie) const {
    return Base()->RequetesEleve()->EstPartieGAEV(APartie);
}

// Dates ----------------------------------------------------------------------------------------

void TServiceGestionRessourcesDeleve::NormaliserDatesPresence(uint32_t AEleve, bool ARetrait, double& ADebut,
                                                              double& AFin) const {
    const double premiere = Annee()->PremiereDate(), derniere = Annee()->DerniereDate();
    ADebut = JourEnrolement(ADebut);
    AFin = JourEnrolement(AFin);
    if (ARetrait) {
        if (ADebut <= premiere) ADebut = 0;
        if (AFin >= derniere) AFin = DateFinOuverte;
    } else {
        const double debutDemande = ADebut, finDemandee = AFin;
        const double entree = Base()->XiEleve()->GetDateEntreeEtablissement(AEleve);
        ADebut = JourEnrolement(std::max({ADebut, entree, premiere}));
        AFin = JourEnrolement(std::min(AFin, derniere));
        TDateTime sortie;
        if (Base()->XiEleve()->EstSorti(AEleve, sortie, TDateTime(AFin)) && double(sortie) < AFin)
            AFin = JourEnrolement(sortie);
        // Dates given in order that leave no day once clamped: the cause is what they lie outside.
        if (ADebut > AFin && debutDemande <= finDemandee) {
            if (finDemandee < JourEnrolement(premiere) || debutDemande > JourEnrolement(derniere))
                throw EErreurDatesIncoherentes(
                    Format(cDatesHorsAnneeEnrolement, DateToStr(TDateTime(premiere)), DateToStr(TDateTime(derniere))));
            throw EErreurDatesIncoherentes(cDatesHorsPresenceEnrolement);
        }
    }
    if (ADebut > AFin) throw EErreurDatesIncoherentes(cDatesIncoherentesEnrolement);
}

void TServiceGestionRessourcesDeleve::ParSemaine(const TypeDomaine& ADomaine,
                                                 const std::function<void(double, double)>& AOperation) {
    const double derniere = Annee()->DerniereDate();
    // Weeks 53 to 55 may come from a client; the year never reaches them.
    for (uint32_t s = 1; s <= 52; ++s) {
        if (!ADomaine.Contient(s)) continue;
        TypeDomaine semaine;
        semaine.AjouterSemaine(s);
        TDateTime d, f;
        Annee()->DatesDuDomaine(semaine, d, f);
        AOperation(double(d), double(f));
        if (JourEnrolement(f) >= derniere) break;
    }
}

// Rows -----------------------------------------------------------------------------------------

void TServiceGestionRessourcesDeleve::ModifierDateDebutRelation(uint32_t ARelation, double ADebut) {
    EnTransaction([&] {
        TypeRelationRessourceEleve l = LienEnrolement(Liens(), ARelation);
        l.DateDebut = TDateTime(ADebut);
        Liens()->ModifierArticle(ARelation, l);
    });
}

void TServiceGestionRessourcesDeleve::FusionnerRelationsContigues(uint32_t AEleve, TypeGenreRessource AGenre,
                                                                  uint32_t ARessource, double ADebut, double AFin) {
    if (ARessource == 0) return;
    const std::vector<uint32_t> lignes = Liens()->NumerosRelationsEleveRessourceSurPeriode(
        AEleve, AGenre, ARessource, TDateTime(ADebut - 1), TDateTime(AFin >= DateFinOuverte ? AFin : AFin + 1));
    for (size_t i = 1; i < lignes.size(); ++i) {
        const TypeRelationRessourceEleve avant = LienEnrolement(Liens(), lignes[i - 1]);
        const TypeRelationRessourceEleve apres = LienEnrolement(Liens(), lignes[i]);
        if (double(avant.DateFin) + 1 == double(apres.DateDebut)) {
            Lignes()->Detruire(lignes[i - 1]);
            ModifierDateDebutRelation(lignes[i], avant.DateDebut);
        }
    }
}

// Marks ----------------------------------------------------------------------------------------

void TServiceGestionRessourcesDeleve::VerifierEtSupprimerNotes(uint32_t AEleve,
                                                               const std::vector<uint32_t>& ARessources,
                                                               TypeGenreRessource AGenre, double ADebut, double AFin,
                                                               bool AForcer, const std::vector<uint32_t>& AGroupesGardes) {
    if (ARessources.empty() || AFin < ADebut) return;
    TBaseXiBrv* b = Base();
    const double fin = std::min(AFin, double(Annee()->DerniereDate()) + 1);
    std::vector<uint32_t> aSupprimer;
    for (uint32_t n : b->XiNoteDEleve()->NotesDeLEleveEntreLesDates(AEleve, TDateTime(ADebut), TDateTime(fin))) {
        TypeNoteDEleve note{};
        b->XiNoteDEleve()->LireArticle(n, note);
        if (!NoteDansLesRessources(note, ARessources, AGenre)) continue;
        if (!AGroupesGardes.empty() && NoteDansLesRessources(note, AGroupesGardes, Groupe)) continue;
        if (note.Note != NoteAbsent && note.Note != NoteAbsentZero && !AForcer)
            throw EOperationNonApplicable(cNotesPresentesEnrolement);
        aSupprimer.push_back(n);
    }
    const double evaluation = b->RequetesCompetenceEleve()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessources(
        AEleve, ARessources, AGenre, TDateTime(ADebut), TDateTime(fin));
    if (evaluation != 0 && !AForcer) throw EOperationNonApplicable(cEvaluationsPresentesEnrolement);
    // Marks and evaluations are deleted by their own services; a row an earlier deletion took
    // is passed over.
    if (!aSupprimer.empty()) {
        ComPtr<IServiceNoteDEleve> notes = Fournisseur<IServiceNoteDEleve>();
        for (uint32_t n : aSupprimer)
            if (b->XiNoteDEleve()->Existe(n)) notes->Supprimer(n, true);
    }
    const std::vector<uint32_t> resultats =
        b->RequetesCompetenceEleve()
            ->EvaluationsDansLesRessources(AEleve, ARessources, AGenre, TDateTime(ADebut), TDateTime(fin))
            .GetItems();
    if (!resultats.empty()) {
        ComPtr<IServiceRelationEvaluationEleve> evaluations = Fournisseur<IServiceRelationEvaluationEleve>();
        for (uint32_t n : resultats)
            if (b->XiRelationEvaluationEleve()->Existe(n)) evaluations->Supprimer(n);
    }
}

bool TServiceGestionRessourcesDeleve::NoteDansLesRessources(const TypeNoteDEleve& ANote,
                                                            const std::vector<uint32_t>& ARessources,
                                                            TypeGenreRessource AGenre) const {
    TBaseXiBrv* b = Base();
    std::vector<uint32_t> services = b->XiRelationDevoirService()->ServicesDuDevoir(ANote.NumeroDevoir);
    TypeDevoir devoir{};
    if (b->XiDevoir()->TryLireArticle(ANote.NumeroDevoir, devoir)) services.push_back(devoir.NumeroService);
    return std::any_of(services.begin(), services.end(), [&](uint32_t s) {
        TypeService service{};
        if (!b->XiService()->TryLireArticle(s, service)) return false;
        // A class's marks in its groups' services belong to the group operations.
        const uint32_t ressource = AGenre == Classe ? service.NumeroClasse : service.NumeroGroupe;
        return ressource != 0 && std::find(ARessources.begin(), ARessources.end(), ressource) != ARessources.end();
    });
}

double TServiceGestionRessourcesDeleve::DateDerniereNoteReelle(uint32_t AEleve, double ADebut, double AFin,
                                                               const std::function<bool(const TypeNoteDEleve&)>& APrise) {
    TBaseXiBrv* b = Base();
    double derniere = 0;
    for (uint32_t n : b->XiNoteDEleve()->NotesDeLEleveEntreLesDates(AEleve, TDateTime(ADebut), TDateTime(AFin))) {
        TypeNoteDEleve note{};
        TypeDevoir devoir{};
        if (!b->XiNoteDEleve()->TryLireArticle(n, note) || note.Note == NoteAbsent || note.Note == NoteAbsentZero ||
            !APrise(note) || !b->XiDevoir()->TryLireArticle(note.NumeroDevoir, devoir))
            continue;
        derniere = std::max(derniere, double(devoir.DateDevoir));
    }
    return derniere;
}

double TServiceGestionRessourcesDeleve::DateDerniereNote(uint32_t AEleve, double ADebut, double AFin,
                                                         const std::vector<uint32_t>& AExclus) {
    if (AFin < ADebut) return 0;
    TBaseXiBrv* b = Base();
    // The marks in the groups left out of the search do not count.
    const double note =
        AExclus.empty() ? double(b->XiNoteDEleve()->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(
                              AEleve, TDateTime(ADebut), TDateTime(AFin)))
                        : DateDerniereNoteReelle(AEleve, ADebut, AFin, [&](const TypeNoteDEleve& ANote) {
                              return !NoteDansLesRessources(ANote, AExclus, Groupe);
                          });
    const double evaluation =
        b->RequetesCompetenceEleve()->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
            AEleve, AExclus, Groupe, TDateTime(ADebut), TDateTime(AFin));
    return std::max(note, evaluation);
}

double TServiceGestionRessourcesDeleve::DateDerniereNoteDesParties(uint32_t AEleve,
                                                                   const std::vector<uint32_t>& AParties,
                                                                   double ADebut, double AFin) {
    if (AParties.empty()) return 0;
    const TypeEnsembleCardinal groupes =
        Base()->XiRelationGroupeComposante()->NumerosGroupesContenantUnDes(PartieDivision, AParties);
    if (groupes.Count() == 0) return 0;
    const std::vector<uint32_t> g = groupes.GetItems();
    return std::max(double(Base()->RequetesCompetenceEleve()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessources(
                        AEleve, g, Groupe, TDateTime(ADebut), TDateTime(AFin))),
                    DateDerniereNoteReelle(AEleve, ADebut, AFin, [&](const TypeNoteDEleve& ANote) {
                        return NoteDansLesRessources(ANote, g, Groupe);
                    }));
}

// Classes --------------------------------------------------------------------------------------

void TServiceGestionRessourcesDeleve::ReaffecterClasseEntreLesDates(uint32_t AEleve, uint32_t AClasse, double ADebut,
                                                                    double AFin, bool AAccepterPartiel, bool AForcer,
                                                                    const std::vector<uint32_t>& AExclus) {
    ComPtr<IServiceRelationRessourceEleveBrv> lignes = Lignes();
    auto creer = [&](uint32_t AClasseLigne, double D, double F) {
        uint32_t cree = 0;
        lignes->CreerAvecDates(AClasseLigne, Classe, AEleve, TDateTime(D), TDateTime(F), cree);
    };
    double curseur = ADebut;
    bool transferee = false;
    // The classes left keep one row where the part before the move and the part kept up to the
    // last mark come to touch.
    std::vector<uint32_t> quittees;
    // The groups holding the new class keep the pupil: his marks in their services for a class he
    // leaves stay his.
    const std::vector<uint32_t> gardes =
        AClasse != 0 ? Base()->XiRelationGroupeComposante()->NumerosGroupesContenant(Classe, AClasse)
                     : std::vector<uint32_t>{};
    std::vector<uint32_t> exclus = AExclus;
    exclus.insert(exclus.end(), gardes.begin(), gardes.end());
    TypeRelationRessourceEleve derniere{};
    for (uint32_t n : Liens()->NumerosRelationsDeLEleveSurPeriode(AEleve, Classe, TDateTime(ADebut), TDateTime(AFin))) {
        TypeRelationRessourceEleve r = LienEnrolement(Liens(), n);
        const double s = r.DateDebut, e = r.DateFin;
        const uint32_t c = r.NumeroRessource;
        transferee = false;
        if (s > curseur && AClasse != 0) {
            creer(AClasse, curseur, s - 1);
        } else if (s < curseur && c != AClasse) {
            ModifierDateDebutRelation(n, curseur);
            creer(c, s, curseur - 1);
            r.DateDebut = TDateTime(curseur);
        }
        if (c != AClasse) {
            if (std::find(quittees.begin(), quittees.end(), c) == quittees.end()) quittees.push_back(c);
            const double u = std::max(s, curseur), v = std::min(AFin, e);
            const double l = DateDerniereNote(AEleve, u, v, exclus);
            const double t = (l >= u && !AAccepterPartiel) ? u : std::max(u, l + 1);
            VerifierEtSupprimerNotes(AEleve, {c}, Classe, t, v, AForcer, gardes);
            if (t <= v) {
                if (AClasse != 0) {
                    TypeRelationRessourceEleve nouvelle = r;
                    nouvelle.NumeroRessource = AClasse;
                    nouvelle.DateDebut = TDateTime(t);
                    nouvelle.DateFin = TDateTime(v);
                    lignes->Modifier(n, nouvelle);
                    if (t == l + 1 && l >= u) creer(c, u, l);
                } else {
                    lignes->Detruire(n);
                    if (t == l + 1 && l >= u) creer(c, u, l);
                }
                transferee = true;
                derniere = r;
                derniere.DateFin = TDateTime(e);
            }
        }
        curseur = e >= DateFinOuverte ? e : e + 1;
    }
    if (curseur <= AFin && AClasse != 0) creer(AClasse, curseur, AFin);
    else if (transferee && double(derniere.DateFin) > AFin) creer(derniere.NumeroRessource, AFin + 1, derniere.DateFin);
    FusionnerRelationsContigues(AEleve, Classe, AClasse, ADebut, AFin);
    for (uint32_t c : quittees) FusionnerRelationsContigues(AEleve, Classe, c, ADebut, AFin);
}

TIntervalDatetimeDynArray TServiceGestionRessourcesDeleve::AffecterClasseEntreLesDates(
    uint32_t AEleve, uint32_t AClasse, double ADebut, double AFin, bool AAccepterPartiel, bool AGestionDelegue,
    bool AForcer, const std::vector<uint32_t>& AExclus) {
    NormaliserDatesPresence(AEleve, AClasse == 0, ADebut, AFin);
    TRequetesEleve* requetes = Base()->RequetesEleve();
    const uint32_t derniereAvant = requetes->DerniereClasseDeLEleveSurLAnnee(AEleve);
    const std::vector<uint32_t> anciennes = requetes->ClassesDeLEleve(AEleve, TDateTime(ADebut), TDateTime(AFin)).GetItems();
    ReaffecterClasseEntreLesDates(AEleve, AClasse, ADebut, AFin, AAccepterPartiel, AForcer, AExclus);

    TIntervalDatetimeDynArray resultat;
    if (AClasse != 0) {
        resultat = requetes->PeriodesDeLEleveDansLaClasse(AEleve, AClasse, TDateTime(ADebut), TDateTime(AFin), true);
    } else {
        TIntervalDatetimeDynArray restantes;
        for (uint32_t c : requetes->ClassesDeLEleve(AEleve, TDateTime(ADebut), TDateTime(AFin)).GetItems())
            for (const auto& i : requetes->PeriodesDeLEleveDansLaClasse(AEleve, c, TDateTime(ADebut), TDateTime(AFin), true))
                restantes.push_back(i);
        const TIntervalDatetimeDynArray tout = UnIntervalleEnrolement(ADebut, AFin);
        resultat = restantes.empty() ? tout : SoustraireListesIntervalles(tout, FusionnerIntervalles(restantes));
    }
    resultat = FusionnerIntervalles(resultat);
    const double premier = resultat.empty() ? ADebut : double(resultat.front().DateDebut);
    const double dernier = resultat.empty() ? AFin : double(resultat.back().DateFin);
    if (!AAccepterPartiel && (resultat.size() != 1 || double(resultat[0].DateDebut) != ADebut ||
                              double(resultat[0].DateFin) != AFin))
        throw EOperationNonApplicable(AClasse != 0 ? u"Ajout partiel non autorisé" : u"Suppression partiel non autorisé");
    if (AClasse != 0) ReporterSessionsDeStage(AEleve, Classe, AClasse, anciennes, resultat);
    EnleverDesPartiesHorsClasse(AEleve, premier, dernier, AForcer, AExclus);
    MarquerEleveModifie(AEleve, false, premier, dernier);
    const uint32_t derniereApres = requetes->DerniereClasseDeLEleveSurLAnnee(AEleve);
    if (derniereApres != derniereAvant) {
        // The competence links follow the last class; a pupil without any calls nobody.
        const std::vector<uint32_t> competences =
            ReferencantsDeLaPersonne(Base()->XiEleve(), AEleve, Base()->XiRelationElevePilierDeCompetence());
        AppelerSiReferencants<IServiceRelationElevePilierDeCompetence>(*this, competences, [&](auto* s) {
            s->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(AEleve, derniereApres, derniereAvant);
        });
        if (AGestionDelegue) {
            ComPtr<IServiceEleve> eleves;
            GetServiceEleve(GetListeProxiesServices(), eleves);
            eleves->ChangerStatutDelegue(AEleve, false, true, TDateTime(premier));
        }
    }
    SignalerChangement(MEAVA_RESS);
    MettreAJourRelationsGroupes(AEleve, Classe, AClasse);
    return resultat;
}

void TServiceGestionRessourcesDeleve::SignalerChangement(TypeModificationExportAutoVA AGenre) {
    if (ComPtr<INotificationChgt> notification = GetExtensionNotificationChgt())
        notification->SignalerChangement(AGenre);
}

void TServiceGestionRessourcesDeleve::ReporterSessionsDeStage(uint32_t AEleve, TypeGenreRessource AGenre,
                                                              uint32_t ARessource,
                                                              const std::vector<uint32_t>& AAnciennes,
                                                              const TIntervalDatetimeDynArray& AIntervalles) {
    if (AAnciennes.empty() || AIntervalles.empty()) return;
    TBaseXiBrv* b = Base();
    std::vector<uint32_t> sessions;
    for (uint32_t s :
         b->RequetesStage()->SessionsDeStageDeLEleveAvecRessources(AEleve, AGenre, AAnciennes, AIntervalles).GetItems()) {
        const std::vector<uint32_t> ressources = b->XiRelationSessionDeStageRessource()->RessourcesDeLaSession(s, AGenre);
        if (std::find(ressources.begin(), ressources.end(), ARessource) == ressources.end()) sessions.push_back(s);
    }
    AppelerSiReferencants<IServiceRelationSessionDeStageRessource>(*this, sessions, [&](auto* service) {
        for (uint32_t s : sessions) {
            uint32_t cree = 0;
            service->Creer(s, AGenre, ARessource, cree);
        }
    });
}

void TServiceGestionRessourcesDeleve::EnleverDesPartiesHorsClasse(uint32_t AEleve, double ADebut, double AFin,
                                                                  bool AForcer, const std::vector<uint32_t>& AExclus) {
    TRequetesEleve* requetes = Base()->RequetesEleve();
    for (uint32_t p : requetes->PartiesDeClasseDeLEleve(AEleve, 0, TDateTime(ADebut), TDateTime(AFin)).GetItems()) {
        TypePartieDeClasse partie{};
        Base()->XiPartieDeClasse()->LireArticle(p, partie);
        const TIntervalDatetimeDynArray dansPartie =
            requetes->PeriodesDeLEleveDansLaPartie(AEleve, p, TDateTime(ADebut), TDateTime(AFin), true);
        const TIntervalDatetimeDynArray dansClasse =
            requetes->PeriodesDeLEleveDansLaClasse(AEleve, partie.NumeroClasse, TDateTime(ADebut), TDateTime(AFin), true);
        const TIntervalDatetimeDynArray hors =
            dansClasse.empty() ? dansPartie : SoustraireListesIntervalles(dansPartie, dansClasse);
        for (const auto& i : hors) EnleverPartieEntreLesDates(AEleve, p, i.DateDebut, i.DateFin, false, AForcer, AExclus);
    }
}

void TServiceGestionRessourcesDeleve::MarquerEleveModifie(uint32_t AEleve, bool AGAEV, double ADebut, double AFin) {
    const double d = std::max(ADebut, double(Annee()->PremiereDate()));
    const double f = std::min(AFin, double(Annee()->DerniereDate()));
    if (d > f) return;
    const TypeDomaine domaine = Annee()->DomaineDepuisDates(TDateTime(d), TDateTime(f));
    if (domaine.EstVide()) return;
    TypeGenresModificationRessource genres;
    if (!AGAEV) genres.Include(gmrTlx);
    genres.Include(gmrTlxActualise);
    ComPtr<IServiceModificationRessource> marques;
    GetServiceModificationRessource(GetListeProxiesServices(), marques);
    marques->MarquerModifieeALaDateRessourceDuGenre(EleveEx, AEleve, genres, domaine);
}

void TServiceGestionRessourcesDeleve::MettreAJourRelationsGroupes(uint32_t AEleve, TypeGenreRessource AGenre,
                                                                  uint32_t ARessource) {
    if (ARessource == 0) return;
    TXiRelationGroupeComposante* composantes = Base()->XiRelationGroupeComposante();
    const bool conserver = OptionsBrivel().GroupesDEleves.Contains(PRGE_ConserverRelationGroupeEleve);
    for (uint32_t g : composantes->NumerosGroupesContenant(AGenre, ARessource)) {
        for (uint32_t n : Liens()->NumerosRelationsEleveRessourceSurPeriode(AEleve, Groupe, g, TDateTime(0),
                                                                            TDateTime(DateFinOuverte)))
            Lignes()->Detruire(n);
        if (!conserver) continue;
        for (const auto& c : composantes->ComposantesDuGroupe(g))
            for (uint32_t n : Liens()->NumerosRelationsEleveRessourceSurPeriode(AEleve, c.Genre, c.Numero, TDateTime(0),
                                                                                TDateTime(DateFinOuverte))) {
                const TypeRelationRessourceEleve l = LienEnrolement(Liens(), n);
                uint32_t cree = 0;
                Lignes()->CreerAvecDates(g, Groupe, AEleve, l.DateDebut, l.DateFin, cree);
            }
        FusionnerRelationsContigues(AEleve, Groupe, g, 0, DateFinOuverte);
    }
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TDateTime& ADateDebut, const TDateTime& ADateFin, bool AAccepterAjoutPartiel,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, TIntervalDatetimeDynArray& ADatesAjoutees) {
    ADatesAjoutees.clear();
    VerifierEleve(ANumeroEleve);
    VerifierClasse(ANumeroClasse);
    EnTransaction([&] {
        ADatesAjoutees = AffecterClasseEntreLesDates(ANumeroEleve, ANumeroClasse, ADateDebut, ADateFin,
                                                     AAccepterAjoutPartiel, AGestionEleveDelegue,
                                                     AForcerSuppressionNotes, {});
    });
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesALaClasseEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, const TDateTime& ADateDebut, const TDateTime& ADateFin,
    bool AAccepterAjoutPartiel, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiEleve(), false, ATableauEleves, AOption, CT_ToutesExceptions,
                                   [&](uint32_t AEleve) {
                                       TIntervalDatetimeDynArray ajoutees;
                                       AffecterLEleveALaClasseEntreLesDates(AEleve, ANumeroClasse, ADateDebut, ADateFin,
                                                                            AAccepterAjoutPartiel, AGestionEleveDelegue,
                                                                            AForcerSuppressionNotes, ajoutees);
                                   });
    });
    return resultat;
}

void TServiceGestionRessourcesDeleve::AffecterClasseEtRessourcesEntreLesDates(
    uint32_t AEleve, uint32_t AClasse, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources, double ADebut,
    double AFin, bool AAccepterClassePartiel, bool AAutoriserCreationParties, bool AAjoutGroupesPossibles,
    bool AGestionDelegue, bool AForcer, bool ASubstitutsNonBloquants, bool AConserverGAEV,
    std::span<const uint32_t> AAConserver, TIntervalDatetimeDynArray& ADatesAjoutees) {
    ADatesAjoutees.clear();
    VerifierEleve(AEleve);
    VerifierClasse(AClasse);
    if (AGenre != Groupe && AGenre != PartieDivision) LeverModificationImpossible(Base()->XiGroupe());
    for (uint32_t r : ARessources) (AGenre == Groupe) ? VerifierGroupe(r) : VerifierPartie(r);
    const double debutDonne = ADebut, finDonnee = AFin;
    EnTransaction([&] {
        NormaliserDatesPresence(AEleve, false, ADebut, AFin);
        TRequetesEleve* requetes = Base()->RequetesEleve();
        TXiRelationGroupeComposante* composantes = Base()->XiRelationGroupeComposante();
        auto contient = [](std::span<const uint32_t> AListe, uint32_t A) {
            return std::find(AListe.begin(), AListe.end(), A) != AListe.end();
        };
        // The groups the pupil keeps through the resources given or kept.
        const TypeEnsembleCardinal actuels = requetes->GroupesDeLEleve(AEleve, 0, TDateTime(ADebut), TDateTime(AFin));
        std::vector<uint32_t> gardes;
        for (uint32_t g : actuels.GetItems()) {
            bool garde = false;
            if (AGenre == Groupe) {
                garde = contient(ARessources, g) || contient(AAConserver, g);
            } else {
                for (const auto& c : composantes->ComposantesDuGroupe(g))
                    if (c.Genre == PartieDivision && (contient(ARessources, c.Numero) || contient(AAConserver, c.Numero)))
                        garde = true;
            }
            if (garde) gardes.push_back(g);
        }
        const TPeriodesDevoirsARetablir periodes = PeriodesDevoirsDesGroupes(AEleve, gardes, debutDonne, finDonnee);
        // A kept group whose only pupil of the class is this one gets its assignments' periods
        // back once the pupil is in it again.
        auto retablir = [&](uint32_t AGroupe) {
            if (std::find(gardes.begin(), gardes.end(), AGroupe) != gardes.end() && AClasse != 0 &&
                requetes->ElevesDeLaClasseDansLeGroupeSurLAnnee(AClasse, AGroupe).Count() == 1)
                RetablirPeriodesDevoirs(AEleve, periodes, AGroupe);
        };
        ADatesAjoutees = AffecterClasseEntreLesDates(AEleve, AClasse, ADebut, AFin, AAccepterClassePartiel,
                                                     AGestionDelegue, AForcer, gardes);
        for (const auto& i : ADatesAjoutees) {
            const double a = i.DateDebut, b = i.DateFin;
            for (uint32_t p : requetes->PartiesDeClasseDeLEleve(AEleve, AConserverGAEV ? 1 : 0, TDateTime(a), TDateTime(b))
                                  .GetItems()) {
                bool laissee;
                if (AGenre == Groupe) {
                    laissee = true;
                    for (uint32_t g : composantes->NumerosGroupesContenant(PartieDivision, p))
                        if (contient(ARessources, g) || contient(AAConserver, g)) laissee = false;
                } else {
                    laissee = !contient(ARessources, p) && !contient(AAConserver, p);
                }
                if (laissee) EnleverPartieEntreLesDates(AEleve, p, a, b, false, AForcer, gardes);
            }
            for (uint32_t r : ARessources) {
                try {
                    EnTransaction([&] {
                        if (AGenre == Groupe) {
                            AffecterLEleveAuGroupeEntreLesDates(AEleve, r, TDateTime(a), TDateTime(b), true,
                                                                AAutoriserCreationParties, AForcer,
                                                                ASubstitutsNonBloquants);
                            retablir(r);
                        } else {
                            AffecterPartieEntreLesDates(AEleve, r, a, b, true, false, AGestionDelegue, AForcer,
                                                        ASubstitutsNonBloquants, true);
                            for (uint32_t g : composantes->NumerosGroupesContenant(PartieDivision, r)) retablir(g);
                        }
                    });
                } catch (const Exception&) {
                    if (!AAjoutGroupesPossibles) throw;
                    // The resource is given up: the marks of the kept groups it concerned go with it.
                    std::vector<uint32_t> concernes;
                    for (uint32_t g : gardes)
                        if ((AGenre == Groupe && g == r) ||
                            (AGenre == PartieDivision && composantes->ExisteRelation(g, PartieDivision, r)))
                            concernes.push_back(g);
                    VerifierEtSupprimerNotes(AEleve, concernes, Groupe, a, b, AForcer);
                }
            }
        }
    });
}

TServiceGestionRessourcesDeleve::TPeriodesDevoirsARetablir TServiceGestionRessourcesDeleve::PeriodesDevoirsDesGroupes(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes, double ADebut, double AFin) {
    TBaseXiBrv* b = Base();
    TPeriodesDevoirsARetablir resultat;
    for (uint32_t g : AGroupes)
        for (uint32_t d : b->RequetesDevoir()->DevoirsDuGroupe(g).GetItems()) {
            TypeDevoir devoir{};
            TypeRelationDevoirService lien{};
            if (!b->XiDevoir()->TryLireArticle(d, devoir) || double(devoir.DateDevoir) < ADebut ||
                double(devoir.DateDevoir) > AFin || !b->RequetesServiceNotation()->RelationDevoirDeLEleve(AEleve, d, lien))
                continue;
            resultat[g].push_back({d, lien.NumeroPeriodeNotationPrincipale, lien.NumeroPeriodeNotationSecondaire});
        }
    return resultat;
}

void TServiceGestionRessourcesDeleve::RetablirPeriodesDevoirs(uint32_t AEleve, const TPeriodesDevoirsARetablir& APeriodes,
                                                             uint32_t AGroupe) {
    const auto devoirs = APeriodes.find(AGroupe);
    if (devoirs == APeriodes.end()) return;
    ComPtr<IServiceRelationDevoirService> liens = Fournisseur<IServiceRelationDevoirService>();
    for (const TPeriodesDevoir& p : devoirs->second) {
        const uint32_t lien = Base()->RequetesServiceNotation()->RelationDevoirPourLEleve(AEleve, p.Devoir);
        if (lien == 0) continue;
        liens->ModifierPeriodePrincipale(lien, p.Principale);
        liens->ModifierPeriodeSecondaire(lien, p.Secondaire);
    }
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
    std::span<const uint32_t> ANumerosRessources, const TDateTime& ADateDebut, const TDateTime& ADateFin,
    bool AAccepterAjoutClassePartiel, bool AAutoriserCreationParties, bool AAjoutGroupesPossibles,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
    bool AConserverGroupesGAEVSiPasChangementClasse, std::span<const uint32_t> ANumerosRessourcesNonGAEVAConserver,
    TIntervalDatetimeDynArray& ADatesAjoutees) {
    AffecterClasseEtRessourcesEntreLesDates(ANumeroEleve, ANumeroClasse, AGenreRessources, ANumerosRessources,
                                            ADateDebut, ADateFin, AAccepterAjoutClassePartiel,
                                            AAutoriserCreationParties, AAjoutGroupesPossibles, AGestionEleveDelegue,
                                            AForcerSuppressionNotes, ASubstitutsNonBloquants,
                                            AConserverGroupesGAEVSiPasChangementClasse,
                                            ANumerosRessourcesNonGAEVAConserver, ADatesAjoutees);
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
    std::span<const uint32_t> ANumerosRessources, const TIntervalDatetimeDynArray& ATableauIntervalles,
    bool AAccepterAjoutClassePartiel, bool AAutoriserCreationParties, bool AAjoutGroupesPossibles,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
    bool AConserverGroupesGAEVSiPasChangementClasse, std::span<const uint32_t> ANumerosRessourcesNonGAEVAConserver,
    TIntervalDatetimeDynArray& ADatesAjoutees) {
    ADatesAjoutees.clear();
    EnTransaction([&] {
        for (const auto& i : ATableauIntervalles) {
            try {
                EnTransaction([&] {
                    AffecterClasseEtRessourcesEntreLesDates(
                        ANumeroEleve, ANumeroClasse, AGenreRessources, ANumerosRessources, i.DateDebut, i.DateFin,
                        AAccepterAjoutClassePartiel, AAutoriserCreationParties, AAjoutGroupesPossibles,
                        AGestionEleveDelegue, AForcerSuppressionNotes, ASubstitutsNonBloquants,
                        AConserverGroupesGAEVSiPasChangementClasse, ANumerosRessourcesNonGAEVAConserver,
                        ADatesAjoutees);
                });
            } catch (const Exception&) {
                if (!AAccepterAjoutClassePartiel) throw;
            }
        }
    });
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                                                          const TypeDomaine& ADomaine,
                                                                          bool AAccepterAjoutPartiel,
                                                                          bool AGestionEleveDelegue,
                                                                          bool AForcerSuppressionNotes) {
    VerifierEleve(ANumeroEleve);
    VerifierClasse(ANumeroClasse);
    EnTransaction([&] {
        ParSemaine(ADomaine, [&](double D, double F) {
            try {
                TIntervalDatetimeDynArray ajoutees;
                EnTransaction([&] {
                    ajoutees = AffecterClasseEntreLesDates(ANumeroEleve, ANumeroClasse, D, F, AAccepterAjoutPartiel,
                                                           AGestionEleveDelegue, AForcerSuppressionNotes, {});
                });
            } catch (const Exception&) {
                if (!AAccepterAjoutPartiel) throw;
            }
        });
    });
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesEntreLesDates(uint32_t ANumeroEleve,
                                                                             const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                                                             bool AGestionEleveDelegue,
                                                                             bool AForcerSuppressionNotes) {
    TIntervalDatetimeDynArray enlevees;
    AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, ADateDebut, ADateFin, false, AGestionEleveDelegue,
                                         AForcerSuppressionNotes, enlevees);
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesSurLeDomaine(uint32_t ANumeroEleve,
                                                                            const TypeDomaine& ADomaine,
                                                                            bool AGestionEleveDelegue,
                                                                            bool AForcerSuppressionNotes) {
    VerifierEleve(ANumeroEleve);
    EnTransaction([&] {
        ParSemaine(ADomaine, [&](double D, double F) {
            AffecterClasseEntreLesDates(ANumeroEleve, 0, D, F, false, AGestionEleveDelegue, AForcerSuppressionNotes, {});
        });
    });
}

// Parts ----------------------------------------------------------------------------------------

TServiceGestionRessourcesDeleve::TAnalyseAffectationPartie TServiceGestionRessourcesDeleve::AnalyserAffectationPartie(
    uint32_t AEleve, uint32_t APartie, double ADebut, double AFin, bool AAccepterPartiel) {
    TAnalyseAffectationPartie r;
    const double premiere = Annee()->PremiereDate(), derniere = Annee()->DerniereDate();
    double d = ADebut, f = AFin;
    try {
        NormaliserDatesPresence(AEleve, false, d, f);
    } catch (const EErreurDatesIncoherentes&) {
        r.DatesIncoherentes = true;
        return r;
    }
    const double debut = JourEnrolement(ADebut), fin = JourEnrolement(AFin);
    r.CoupeeParPresence = (debut == 0 && d != premiere) || (debut > premiere && debut < d) ||
                          (AFin >= DateFinOuverte && f != derniere) || (fin <= derniere && f != fin);
    TRequetesEleve* requetes = Base()->RequetesEleve();
    const uint32_t classe = Base()->XiPartieDeClasse()->GetNumeroClasse(APartie);
    const TIntervalDatetimeDynArray periodes =
        requetes->PeriodesDeLEleveDansLaClasse(AEleve, classe, TDateTime(d), TDateTime(f), true);
    const std::vector<uint32_t> classes = requetes->ClassesDeLEleve(AEleve, TDateTime(d), TDateTime(f)).GetItems();
    const bool dansC = std::find(classes.begin(), classes.end(), classe) != classes.end();
    if (classes.empty()) {
        r.SansClasse = true;
    } else if (classes.size() == 1) {
        const bool entiere =
            periodes.size() == 1 && double(periodes[0].DateDebut) == d && double(periodes[0].DateFin) == f;
        if (!dansC) r.MauvaiseClasse = true;
        else if (!entiere) (AAccepterPartiel ? r.PartielDansClasse : r.MauvaiseClasse) = true;
    } else if (!AAccepterPartiel || !dansC) {
        r.MauvaiseClasse = true;
    } else {
        r.PartielDansClasse = true;
    }
    if (r.MauvaiseClasse || r.SansClasse) return r;
    TXiPartieDeClasse* parties = Base()->XiPartieDeClasse();
    std::vector<uint32_t> candidates;
    auto ajouter = [&](uint32_t q) {
        if (q != APartie && std::find(candidates.begin(), candidates.end(), q) == candidates.end()) candidates.push_back(q);
    };
    if (EstPartieGAEV(APartie)) {
        // Inside a GAEV partition a pupil is in one part at a time: the siblings he is in give way.
        for (uint32_t soeur : parties->NumerosPartiesDeLaPartition(parties->GetNumeroPartition(APartie)))
            for (const auto& i : periodes)
                if (soeur != APartie && requetes->EleveDansLaPartie(AEleve, soeur, i.DateDebut, i.DateFin, 0)) {
                    if (std::find(r.PartiesGenantes.begin(), r.PartiesGenantes.end(), soeur) == r.PartiesGenantes.end())
                        r.PartiesGenantes.push_back(soeur);
                }
    } else {
        for (const auto& i : periodes) {
            for (uint32_t q : requetes->PartiesDeClasseDeLEleve(AEleve, 0, i.DateDebut, i.DateFin).GetItems()) ajouter(q);
            for (uint32_t c : requetes->ClassesDeLEleve(AEleve, i.DateDebut, i.DateFin).GetItems())
                for (uint32_t q : parties->NumerosPartiesDeLaClasse(c))
                    if (EstPartieGAEV(q)) ajouter(q);
        }
        ClasserPartiesEnConflit(APartie, candidates, r);
    }
    const double a = periodes.empty() ? d : double(periodes.front().DateDebut);
    const double b = periodes.empty() ? f : double(periodes.back().DateFin);
    r.DerniereNoteGenantes = DateDerniereNoteDesParties(AEleve, r.PartiesGenantes, a, b);
    r.DerniereNoteSubstituts = DateDerniereNoteDesParties(AEleve, r.PartiesSubstituts, a, b);
    return r;
}

void TServiceGestionRessourcesDeleve::ClasserPartiesEnConflit(uint32_t APartie,
                                                              const std::vector<uint32_t>& ACandidates,
                                                              TAnalyseAffectationPartie& AAnalyse) {
    if (ACandidates.empty()) return;
    ComPtr<IServiceIntegriteGestionParties> integrite;
    GetServiceIntegriteGestionParties(GetListeProxiesServices(), integrite);
    constexpr uint16_t cSubstitutsSeulement = 0x40;
    for (uint32_t q : ACandidates) {
        uint16_t code = 0;
        try {
            code = integrite->CodeErreurLienParties(q, APartie);
        } catch (const Exception&) {
            // A pair the check cannot judge is taken as conflicting.
            code = 0xFFFF;
        }
        if (code == 0) continue;
        (code == cSubstitutsSeulement ? AAnalyse.PartiesSubstituts : AAnalyse.PartiesGenantes).push_back(q);
    }
}

void TServiceGestionRessourcesDeleve::AffecterPartieEntreLesDates(uint32_t AEleve, uint32_t APartie, double ADebut,
                                                                  double AFin, bool AAccepterPartiel,
                                                                  bool AAffecterSiSansClasse, bool AGestionDelegue,
                                                                  bool AForcer, bool ASubstitutsNonBloquants,
                                                                  bool AAnalyseComplete) {
    VerifierPartie(APartie);
    VerifierEleve(AEleve);
    const bool gaev = EstPartieGAEV(APartie);
    EnTransaction([&] {
        NormaliserDatesPresence(AEleve, false, ADebut, AFin);
        TRequetesEleve* requetes = Base()->RequetesEleve();
        const uint32_t classe = Base()->XiPartieDeClasse()->GetNumeroClasse(APartie);
        TAnalyseAffectationPartie analyse;
        if (AAnalyseComplete || gaev) {
            analyse = AnalyserAffectationPartie(AEleve, APartie, ADebut, AFin, AAccepterPartiel);
            if (analyse.DatesIncoherentes) throw EErreurDatesIncoherentes(cPresenceIncoherenteEnrolement);
        } else {
            analyse.SansClasse = requetes->ClassesDeLEleve(AEleve, TDateTime(ADebut), TDateTime(AFin)).Count() == 0;
        }
        if (analyse.SansClasse && !AAffecterSiSansClasse)
            throw EErreurSansClasse(u"Ajout élève dans Partie : Pas de classe et on n'autorise pas à affeceter");
        if (analyse.MauvaiseClasse) throw EErreurClasse(u"Ajout élève dans Partie : Elève pas de la bonne classe");
        if (!analyse.PartiesSubstituts.empty() && !ASubstitutsNonBloquants)
            throw EOperationNonApplicable(u"Ajout élève dans Partie : Présence de substituts et substitus bloquants");
        if (!analyse.PartiesGenantes.empty() && !gaev)
            throw EOperationNonApplicable(u"Ajout élève dans Partie : Parties non GAEV génantes");
        if (analyse.DerniereNoteGenantes != 0 && !AForcer)
            throw EOperationNonApplicable(u"Ajout élève dans Partie : Présence de notes et refuis suppression notes");
        if (analyse.DerniereNoteSubstituts != 0 && !AForcer)
            throw EOperationNonApplicable(
                u"Ajout élève dans Partie : Présence de notes pour substituts et refuis suppression notes");
        if (analyse.SansClasse)
            AffecterClasseEntreLesDates(AEleve, classe, ADebut, AFin, AAccepterPartiel, AGestionDelegue, AForcer, {});
        const TIntervalDatetimeDynArray periodes =
            requetes->PeriodesDeLEleveDansLaClasse(AEleve, classe, TDateTime(ADebut), TDateTime(AFin), true);
        if (gaev) {
            // Moving inside a GAEV partition: the parts in the way are left over the same days.
            std::vector<uint32_t> quittees = analyse.PartiesGenantes;
            quittees.insert(quittees.end(), analyse.PartiesSubstituts.begin(), analyse.PartiesSubstituts.end());
            for (uint32_t q : quittees)
                for (const auto& i : periodes)
                    if (requetes->EleveDansLaPartie(AEleve, q, i.DateDebut, i.DateFin, 0))
                        EnleverPartieEntreLesDates(AEleve, q, i.DateDebut, i.DateFin, false, AForcer, {});
        }
        ComPtr<IServiceRelationRessourceEleveBrv> lignes = Lignes();
        for (const auto& i : periodes) {
            const double a = i.DateDebut, b = i.DateFin;
            const std::vector<uint32_t> voisines = Liens()->NumerosRelationsEleveRessourceSurPeriode(
                AEleve, PartieDivision, APartie, TDateTime(a - 1), TDateTime(b >= DateFinOuverte ? b : b + 1));
            double s = a, e = b;
            for (uint32_t n : voisines) {
                const TypeRelationRessourceEleve l = LienEnrolement(Liens(), n);
                s = std::min(s, double(l.DateDebut));
                e = std::max(e, double(l.DateFin));
                lignes->Detruire(n);
            }
            uint32_t cree = 0;
            lignes->CreerAvecDates(APartie, PartieDivision, AEleve, TDateTime(s), TDateTime(e), cree);
        }
        FusionnerRelationsContigues(AEleve, PartieDivision, APartie, ADebut, AFin);
        MarquerEleveModifie(AEleve, gaev, ADebut, AFin);
        if (!gaev) {
            std::vector<uint32_t> autres;
            for (const auto& i : periodes)
                for (uint32_t q : requetes->PartiesDeClasseDeLEleve(AEleve, 1, i.DateDebut, i.DateFin).GetItems())
                    if (q != APartie && std::find(autres.begin(), autres.end(), q) == autres.end()) autres.push_back(q);
            if (!autres.empty()) {
                ComPtr<IServiceGestionParties> gestion;
                GetServiceGestionParties(GetListeProxiesServices(), gestion);
                gestion->LierLaPartieAuxParties(APartie, autres,
                                                Base()->ParametresConfiguration()->Valeurs().GestionParEleves, false,
                                                false, OOT_AnnulerSiErreur);
            }
        }
        SignalerChangement(gaev ? MEAVA_GAEV : MEAVA_RESS);
        MettreAJourRelationsGroupes(AEleve, PartieDivision, APartie);
        // A pupil joining a group whose classes are assessed on the modern-language pillar gets it.
        if (const uint32_t lve = Base()->XiPilierDeCompetence()->PilierLVEA2())
            for (uint32_t g : Base()->XiRelationGroupeComposante()->NumerosGroupesContenant(PartieDivision, APartie))
                if (Base()->RequetesCompetence()->GroupeAvecRelationsClassePilier(g, lve))
                    Fournisseur<IServiceRelationElevePilierDeCompetence>()->AjouterLVE(AEleve);
    });
}

void TServiceGestionRessourcesDeleve::EnleverPartieEntreLesDates(uint32_t AEleve, uint32_t APartie, double ADebut,
                                                                 double AFin, bool ADepuisDerniereNote, bool AForcer,
                                                                 const std::vector<uint32_t>& AGroupesExclus) {
    VerifierPartie(APartie);
    VerifierEleve(AEleve);
    const bool gaev = EstPartieGAEV(APartie);
    EnTransaction([&] {
        if (ADepuisDerniereNote) ADebut = std::max(ADebut, DateDerniereNoteDesParties(AEleve, {APartie}, ADebut, AFin) + 1);
        NormaliserDatesPresence(AEleve, true, ADebut, AFin);
        ComPtr<IServiceRelationRessourceEleveBrv> lignes = Lignes();
        const std::vector<uint32_t> touchees = Liens()->NumerosRelationsEleveRessourceSurPeriode(
            AEleve, PartieDivision, APartie, TDateTime(ADebut), TDateTime(AFin));
        if (!touchees.empty()) {
            double s = DateFinOuverte, e = 0;
            for (uint32_t n : touchees) {
                const TypeRelationRessourceEleve l = LienEnrolement(Liens(), n);
                s = std::min(s, double(l.DateDebut));
                e = std::max(e, double(l.DateFin));
                lignes->Detruire(n);
            }
            uint32_t cree = 0;
            if (ADebut - 1 >= s) lignes->CreerAvecDates(APartie, PartieDivision, AEleve, TDateTime(s), TDateTime(ADebut - 1), cree);
            if (AFin < DateFinOuverte && AFin + 1 <= e)
                lignes->CreerAvecDates(APartie, PartieDivision, AEleve, TDateTime(AFin + 1), TDateTime(e), cree);
        }
        FusionnerRelationsContigues(AEleve, PartieDivision, APartie, ADebut, AFin);
        std::vector<uint32_t> groupes;
        for (uint32_t g : Base()->XiRelationGroupeComposante()->NumerosGroupesContenant(PartieDivision, APartie))
            if (std::find(AGroupesExclus.begin(), AGroupesExclus.end(), g) == AGroupesExclus.end()) groupes.push_back(g);
        VerifierEtSupprimerNotes(AEleve, groupes, Groupe, ADebut, AFin, AForcer);
        MarquerEleveModifie(AEleve, gaev, ADebut, AFin);
        TypePartieDeClasse partie{};
        Base()->XiPartieDeClasse()->LireArticle(APartie, partie);
        const bool generee =
            partie.GenerationAutomatique == GAPVarentaNonGAEV || partie.GenerationAutomatique == GAVarentaGAEV;
        if (generee && Liens()->NumerosRelationsDeLaRessource(APartie, PartieDivision).empty()) {
            ComPtr<IServicePartieDeClasse> parties;
            GetServicePartieDeClasse(GetListeProxiesServices(), parties);
            parties->Supprimer(APartie, true);
            if (!gaev) SignalerChangement(MEAVA_RESS);
            return;
        }
        if (!gaev) NettoyerLiensPartie(APartie);
        SignalerChangement(gaev ? MEAVA_GAEV : MEAVA_RESS);
        MettreAJourRelationsGroupes(AEleve, PartieDivision, APartie);
    });
}

namespace {

bool ElevesEnCommunEnrolement(TXiRelationRessourceEleve* ALiens, uint32_t AP1, uint32_t AP2) {
    const std::vector<uint32_t> lignes2 = ALiens->NumerosRelationsDeLaRessource(AP2, PartieDivision);
    for (uint32_t n1 : ALiens->NumerosRelationsDeLaRessource(AP1, PartieDivision)) {
        const TypeRelationRessourceEleve l1 = LienEnrolement(ALiens, n1);
        for (uint32_t n2 : lignes2) {
            const TypeRelationRessourceEleve l2 = LienEnrolement(ALiens, n2);
            if (l1.NumeroEleve == l2.NumeroEleve && double(l1.DateDebut) <= double(l2.DateFin) &&
                double(l2.DateDebut) <= double(l1.DateFin))
                return true;
        }
    }
    return false;
}

} // namespace

void TServiceGestionRessourcesDeleve::NettoyerLiensPartie(uint32_t APartie) {
    if (EstPartieGAEV(APartie)) return;
    TXiRelationPartiesDeClasse* liens = Base()->XiRelationPartiesDeClasse();
    std::vector<uint32_t> manuelles, automatiques, vues;
    for (uint32_t n : liens->NumerosRelationsDeLaPartie(APartie)) {
        TypeRelationPartiesDeClasse l{};
        liens->LireArticle(n, l);
        const uint32_t autre = l.NumeroPartie1 == APartie ? l.NumeroPartie2 : l.NumeroPartie1;
        if (std::find(vues.begin(), vues.end(), autre) != vues.end()) continue;
        vues.push_back(autre);
        if (EstPartieGAEV(autre) || ElevesEnCommunEnrolement(Liens(), APartie, autre)) continue;
        // A link made by hand stays, only no longer mandatory; one made for shared pupils goes.
        for (uint32_t r : liens->RelationsEntreParties(APartie, autre)) {
            TypeRelationPartiesDeClasse lr{};
            liens->LireArticle(r, lr);
            if (lr.CreationManuelle) {
                if (lr.Obligatoire) manuelles.push_back(r);
            } else {
                automatiques.push_back(r);
            }
        }
    }
    if (manuelles.empty() && automatiques.empty()) return;
    ComPtr<IServiceRelationPartiesDeClasse> service;
    GetServiceRelationPartiesDeClasse(GetListeProxiesServices(), service);
    if (!manuelles.empty()) service->ModifierObligatoireTableau(manuelles, false, OOT_AnnulerSiErreur);
    if (!automatiques.empty()) service->SupprimerTableau(automatiques, OOT_AnnulerSiErreur);
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TDateTime& ADateDebut, const TDateTime& ADateFin,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
    AffecterPartieEntreLesDates(ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin,
                                AAccepterAjoutPartielPourPresenceClasse, AAffecterEleveSiSansClasse,
                                AGestionEleveDelegue, AForcerSuppressionNotes, ASubstitutsNonBloquants, true);
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxPartiesEntreLesDates(
    uint32_t ANumeroEleve, std::span<const uint32_t> AParties, const TDateTime& ADateDebut, const TDateTime& ADateFin,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiPartieDeClasse(), false, AParties, AOption, CT_ToutesExceptions,
                                   [&](uint32_t APartie) {
                                       AffecterPartieEntreLesDates(ANumeroEleve, APartie, ADateDebut, ADateFin,
                                                                   AAccepterAjoutPartielPourPresenceClasse,
                                                                   AAffecterEleveSiSansClasse, AGestionEleveDelegue,
                                                                   AForcerSuppressionNotes, ASubstitutsNonBloquants,
                                                                   true);
                                   });
    });
    return resultat;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
    VerifierEleve(ANumeroEleve);
    VerifierPartie(ANumeroPartie);
    EnTransaction([&] {
        ParSemaine(ADomaine, [&](double D, double F) {
            try {
                EnTransaction([&] {
                    AffecterPartieEntreLesDates(ANumeroEleve, ANumeroPartie, D, F,
                                                AAccepterAjoutPartielPourPresenceClasse, AAffecterEleveSiSansClasse,
                                                AGestionEleveDelegue, AForcerSuppressionNotes, ASubstitutsNonBloquants,
                                                true);
                });
            } catch (const EErreurSansClasse&) {
                if (!AAccepterAjoutPartielPourPresenceClasse) throw;
            } catch (const EErreurClasse&) {
                if (!AAccepterAjoutPartielPourPresenceClasse) throw;
            }
        });
    });
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve,
                                                                           uint32_t ANumeroPartie,
                                                                           const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                                                           bool AEnleverAPartirDerniereNote,
                                                                           bool AForcerSuppressionNotes) {
    EnleverPartieEntreLesDates(ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin, AEnleverAPartirDerniereNote,
                               AForcerSuppressionNotes, {});
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieSurLeDomaine(uint32_t ANumeroEleve,
                                                                          uint32_t ANumeroPartie,
                                                                          const TypeDomaine& ADomaine,
                                                                          bool AEnleverAPartirDerniereNote,
                                                                          bool AForcerSuppressionNotes) {
    VerifierEleve(ANumeroEleve);
    VerifierPartie(ANumeroPartie);
    EnTransaction([&] {
        double depuis = 0;
        if (AEnleverAPartirDerniereNote) {
            TDateTime d, f;
            Annee()->DatesDuDomaine(ADomaine, d, f);
            const double l = DateDerniereNoteDesParties(ANumeroEleve, {ANumeroPartie}, d, f);
            depuis = l == 0 ? 0 : l + 1;
        }
        ParSemaine(ADomaine, [&](double D, double F) {
            // A part made for a group goes with its last pupil: the weeks after leave nothing to do.
            if (F < depuis || !Base()->XiPartieDeClasse()->Existe(ANumeroPartie)) return;
            EnleverPartieEntreLesDates(ANumeroEleve, ANumeroPartie, std::max(D, depuis), F, false,
                                       AForcerSuppressionNotes, {});
        });
    });
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::ViderLaPartieEntreLesDates(uint32_t ANumeroPartieDeClasse,
                                                                              const TDateTime& ADateDebut,
                                                                              const TDateTime& ADateFin,
                                                                              bool AForcerSuppressionNotes,
                                                                              TypeOptionOperationTableau AOption) {
    VerifierPartie(ANumeroPartieDeClasse);
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        const std::vector<uint32_t> eleves =
            Base()->RequetesEleve()->ElevesDeLaPartie(ANumeroPartieDeClasse, 0, ADateDebut, ADateFin).GetItems();
        resultat = ExecuterTableau(Base()->XiEleve(), false, eleves, AOption, CT_ToutesExceptions, [&](uint32_t AEleve) {
            EnleverPartieEntreLesDates(AEleve, ANumeroPartieDeClasse, ADateDebut, ADateFin, false,
                                       AForcerSuppressionNotes, {});
        });
    });
    return resultat;
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesEntreLesDates(
    std::span<const uint32_t> ATableauParties, const TDateTime& ADateDebut, const TDateTime& ADateFin,
    bool AForcerSuppressionNotes, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiPartieDeClasse(), false, ATableauParties, AOption, CT_ToutesExceptions,
                                   [&](uint32_t APartie) {
                                       ComPtr<IResultat> r = ViderLaPartieEntreLesDates(
                                           APartie, ADateDebut, ADateFin, AForcerSuppressionNotes, OOT_AnnulerSiErreur);
                                   });
    });
    return resultat;
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::ViderLaPartieSurLeDomaine(uint32_t ANumeroPartieDeClasse,
                                                                             const TypeDomaine& ADomaine,
                                                                             bool AForcerSuppressionNotes,
                                                                             TypeOptionOperationTableau AOption) {
    VerifierPartie(ANumeroPartieDeClasse);
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        // The domain's runs of consecutive weeks, within the year (weeks past it never read).
        const TIntervalDatetimeDynArray intervalles = Annee()->IntervallesDuDomaine(ADomaine);
        TypeEnsembleCardinal eleves;
        for (const auto& i : intervalles)
            eleves.Add(Base()->RequetesEleve()->ElevesDeLaPartie(ANumeroPartieDeClasse, 0, i.DateDebut, i.DateFin));
        const std::vector<uint32_t> tous = eleves.GetItems();
        resultat = ExecuterTableau(Base()->XiEleve(), false, tous, AOption, CT_ToutesExceptions, [&](uint32_t AEleve) {
            for (const auto& i : intervalles)
                // A part made for a group goes with its last pupil's last day in it.
                if (Base()->XiPartieDeClasse()->Existe(ANumeroPartieDeClasse))
                    EnleverPartieEntreLesDates(AEleve, ANumeroPartieDeClasse, i.DateDebut, i.DateFin, false,
                                               AForcerSuppressionNotes, {});
        });
    });
    return resultat;
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesSurLeDomaine(
    std::span<const uint32_t> ATableauParties, const TypeDomaine& ADomaine, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiPartieDeClasse(), false, ATableauParties, AOption, CT_ToutesExceptions,
                                   [&](uint32_t APartie) {
                                       ComPtr<IResultat> r = ViderLaPartieSurLeDomaine(
                                           APartie, ADomaine, AForcerSuppressionNotes, OOT_AnnulerSiErreur);
                                   });
    });
    return resultat;
}
void TServiceGestionRessourcesDeleve::ChangerLEleveDePartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant, uint32_t ANumeroPartieApres, const TDateTime& ADateDebut,
    const TDateTime& ADateFin, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
    VerifierEleve(ANumeroEleve);
    VerifierPartie(ANumeroPartieAvant);
    if (ANumeroPartieApres != 0) VerifierPartie(ANumeroPartieApres);
    EnTransaction([&] {
        double rd = ADateDebut, rf = ADateFin, dd = ADateDebut, df = ADateFin;
        NormaliserDatesPresence(ANumeroEleve, true, rd, rf);
        NormaliserDatesPresence(ANumeroEleve, ANumeroPartieApres == 0, dd, df);
        // A change to the part he leaves takes him out of nothing: he is only put in it over the
        // dates, his marks in its groups kept.
        if (ANumeroPartieApres == ANumeroPartieAvant) {
            AffecterPartieEntreLesDates(ANumeroEleve, ANumeroPartieApres, dd, df, false, false, false,
                                        AForcerSuppressionNotes, ASubstitutsNonBloquants, true);
            return;
        }
        TXiRelationGroupeComposante* composantes = Base()->XiRelationGroupeComposante();
        // The marks of the groups the pupil leaves with the old part, not found again with the new.
        std::vector<uint32_t> quittes;
        for (uint32_t g : composantes->NumerosGroupesContenant(PartieDivision, ANumeroPartieAvant))
            if (ANumeroPartieApres == 0 || !composantes->ExisteRelation(g, PartieDivision, ANumeroPartieApres))
                quittes.push_back(g);
        VerifierEtSupprimerNotes(ANumeroEleve, quittes, Groupe, dd, df, AForcerSuppressionNotes);
        if (!Base()->RequetesEleve()
                 ->PeriodesDeLEleveDansLaPartie(ANumeroEleve, ANumeroPartieAvant, TDateTime(rd), TDateTime(rf), true)
                 .empty())
            EnleverPartieEntreLesDates(ANumeroEleve, ANumeroPartieAvant, rd, rf, false, AForcerSuppressionNotes, {});
        if (ANumeroPartieApres != 0)
            AffecterPartieEntreLesDates(ANumeroEleve, ANumeroPartieApres, dd, df, false, false, false,
                                        AForcerSuppressionNotes, ASubstitutsNonBloquants, true);
    });
}

// Groups ---------------------------------------------------------------------------------------

TIntervalDatetimeDynArray TServiceGestionRessourcesDeleve::AffecterGroupePourClasse(
    uint32_t AEleve, uint32_t AGroupe, uint32_t AClasse, const TIntervalDatetimeDynArray& APeriodes,
    bool AAutoriserCreation, bool ASubstitutsNonBloquants, bool AForcer, bool ASimulation, bool& ACreationNecessaire,
    TypeCausesRefusAjoutEleveGroupe& ACauses) {
    TBaseXiBrv* b = Base();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    const std::vector<uint32_t> parties = composantes->NumerosPartiesDeClasseDuGroupeDansLaClasse(AGroupe, AClasse);
    const bool gaev = b->RequetesEleve()->EstGroupeGAEV(AGroupe);
    if (parties.size() > 1) {
        ACauses.Include(craeg_PasUnicitePartieDeClasse);
        return {};
    }
    uint32_t partie = parties.empty() ? 0 : parties.front();
    if (partie == 0) {
        if (composantes->ExisteRelation(AGroupe, Classe, AClasse)) {
            ACauses.Include(craeg_ClasseEntiereEleveDansGroupe);
            return {};
        }
        ACreationNecessaire = true;
        if (!AAutoriserCreation) {
            ACauses.Include(craeg_CreationPartiePasAutorisee);
            return {};
        }
        TypeGroupe groupe{};
        b->XiGroupe()->LireArticle(AGroupe, groupe);
        ComPtr<IServicePartition> partitions;
        GetServicePartition(GetListeProxiesServices(), partitions);
        ComPtr<IServicePartieDeClasse> servicesParties;
        GetServicePartieDeClasse(GetListeProxiesServices(), servicesParties);
        uint32_t partition = 0;
        const TypeGenreGenerationAutomatiquePartie genre = gaev ? GAVarentaGAEV : GAPVarentaNonGAEV;
        if (gaev) {
            partitions->Creer(groupe.NomVarenta, AClasse, GAVarentaGAEV, true, partition);
        } else {
            // One partition of generated parts per class, made once and reused by later groups.
            for (uint32_t p : b->XiPartition()->NumerosPartitionsDeLaClasse(AClasse)) {
                TypePartition lue{};
                b->XiPartition()->LireArticle(p, lue);
                if (lue.GenerationAutomatique == GAPVarentaNonGAEV) {
                    partition = p;
                    break;
                }
            }
            if (partition == 0) partitions->Creer(u"Varenta", AClasse, GAPVarentaNonGAEV, false, partition);
        }
        servicesParties->CreerParGenerationAuto(groupe.NomVarenta, AClasse, partition, genre, 0, partie);
        ComPtr<IServiceGestionGroupe> gestion;
        GetServiceGestionGroupe(GetListeProxiesServices(), gestion);
        // A part made only for a simulation updates no teaching service.
        gestion->AjouterUneComposanteAuGroupe(AGroupe, partie, PartieDivision, ASubstitutsNonBloquants, !ASimulation);
    }
    TIntervalDatetimeDynArray ajoutees;
    TRequetesEleve* requetes = b->RequetesEleve();
    bool refuse = false;
    for (const auto& i : APeriodes) {
        const double a = JourEnrolement(i.DateDebut), f = JourEnrolement(i.DateFin);
        const TAnalyseAffectationPartie analyse = AnalyserAffectationPartie(AEleve, partie, a, f, gaev);
        if (analyse.DatesIncoherentes) throw EErreurDatesIncoherentes(cPresenceIncoherenteEnrolement);
        if (analyse.MauvaiseClasse || analyse.SansClasse) {
            ACauses.Include(craeg_Autre);
            return {};
        }
        const TIntervalDatetimeDynArray candidates =
            analyse.PartielDansClasse
                ? requetes->PeriodesDeLEleveDansLaClasse(AEleve, AClasse, TDateTime(a), TDateTime(f), true)
                : UnIntervalleEnrolement(a, f);
        if (!analyse.PartiesGenantes.empty()) ACauses.Include(craeg_EleveOccupe);
        if (!analyse.PartiesSubstituts.empty()) ACauses.Include(craeg_CoursSubstituts);
        const double l = std::max(analyse.DerniereNoteGenantes,
                                  ASubstitutsNonBloquants ? 0.0 : analyse.DerniereNoteSubstituts);
        const bool noteDedans = l >= a && l <= f;
        if (noteDedans) ACauses.Include(craeg_PresenceNotes);
        if (gaev) {
            if (noteDedans && !AForcer) {
                // Only the days after the mark could be taken; the call is refused.
                for (const auto& c : IntersecterListesIntervalles(candidates, UnIntervalleEnrolement(l + 1, f)))
                    ajoutees.push_back(c);
                refuse = true;
                break;
            }
        } else if (!analyse.PartiesGenantes.empty() ||
                   (!analyse.PartiesSubstituts.empty() && !ASubstitutsNonBloquants)) {
            refuse = true;
            break;
        }
        ajoutees.insert(ajoutees.end(), candidates.begin(), candidates.end());
    }
    ajoutees = FusionnerIntervalles(ajoutees);
    if (ASimulation) return ajoutees;
    if (refuse) return {};
    for (const auto& i : ajoutees) {
        try {
            AffecterPartieEntreLesDates(AEleve, partie, i.DateDebut, i.DateFin, gaev, false, true, AForcer,
                                        ASubstitutsNonBloquants, false);
        } catch (const Exception&) {
            ACauses.Include(craeg_Exception);
            throw;
        }
    }
    return ajoutees;
}

TIntervalDatetimeDynArray TServiceGestionRessourcesDeleve::AffecterGroupeSurIntervalles(
    uint32_t AGroupe, uint32_t AEleve, const TIntervalDatetimeDynArray& AIntervalles, bool AAutoriserCreation,
    bool ASubstitutsNonBloquants, bool AAccepterPartiel, bool AForcer, TypeCausesRefusAjoutEleveGroupe& ACauses,
    bool ASimulation, bool* ACreationPartieNecessaire) {
    TIntervalDatetimeDynArray demandes;
    for (const auto& i : AIntervalles) {
        double d = i.DateDebut, f = i.DateFin;
        try {
            NormaliserDatesPresence(AEleve, false, d, f);
        } catch (const EErreurDatesIncoherentes&) {
            continue;
        }
        demandes.push_back({TDateTime(d), TDateTime(f)});
    }
    const TIntervalDatetimeDynArray r = FusionnerIntervalles(demandes);
    if (r.empty()) throw EErreurDatesIncoherentes(cIntervalleVideEnrolement);
    TIntervalDatetimeDynArray ajoutees;
    bool creation = false;
    auto parClasses = [&] {
        TRequetesEleve* requetes = Base()->RequetesEleve();
        TIntervalDatetimeDynArray couvertes;
        const double d = r.front().DateDebut, f = r.back().DateFin;
        for (uint32_t c : requetes->ClassesDeLEleve(AEleve, TDateTime(d), TDateTime(f)).GetItems()) {
            const TIntervalDatetimeDynArray dansClasse = IntersecterListesIntervalles(
                requetes->PeriodesDeLEleveDansLaClasse(AEleve, c, TDateTime(0), TDateTime(DateFinOuverte), true), r);
            couvertes.insert(couvertes.end(), dansClasse.begin(), dansClasse.end());
            if (dansClasse.empty()) continue;
            try {
                for (const auto& i : AffecterGroupePourClasse(AEleve, AGroupe, c, dansClasse, AAutoriserCreation,
                                                              ASubstitutsNonBloquants, AForcer, ASimulation, creation,
                                                              ACauses))
                    ajoutees.push_back(i);
            } catch (const Exception&) {
                // The class is given up; the days it left uncovered refuse the call below.
                ACauses.Include(craeg_Exception);
            }
        }
        if (!ListesIntervallesEgales(FusionnerIntervalles(couvertes), r)) ACauses.Include(craeg_EleveSansClasse);
        ajoutees = FusionnerIntervalles(ajoutees);
    };
    if (ASimulation) {
        // Whatever the simulation made (a part, its partition) is undone with it.
        ComPtr<ITransactionBase> transaction;
        Base()->DebuterTransaction(false, transaction);
        try {
            parClasses();
        } catch (...) {
            transaction->Annuler();
            throw;
        }
        transaction->Annuler();
    } else {
        EnTransaction([&] {
            parClasses();
            TypeCausesRefusAjoutEleveGroupe tolerees;
            tolerees.Include(craeg_EleveSansClasse);
            tolerees.Include(craeg_CreationPartiePasAutorisee);
            const bool acceptee = ListesIntervallesEgales(ajoutees, r) ||
                                  (AAccepterPartiel && (ACauses - tolerees).Empty());
            if (!acceptee) {
                ajoutees.clear();
                LeverModificationImpossible(Base()->XiGroupe());
            }
        });
    }
    if (ACreationPartieNecessaire) *ACreationPartieNecessaire = creation;
    return ajoutees;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TDateTime& ADateEntree, const TDateTime& ADateSortie,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants) {
    VerifierEleve(ANumeroEleve);
    VerifierGroupe(ANumeroGroupe);
    TypeCausesRefusAjoutEleveGroupe causes;
    AffecterGroupeSurIntervalles(ANumeroGroupe, ANumeroEleve, {TypeIntervalDateTime{ADateEntree, ADateSortie}},
                                 AAutoriserCreationParties, ASubstitutsNonBloquants,
                                 AAccepterAjoutPartielPourPresenceClasse, AForcerSuppressionNotes, causes);
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesAuGroupeEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, const TDateTime& ADateEntree, const TDateTime& ADateSortie,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, TypeCausesRefusAjoutEleveGroupe& ACausesRefus, TypeOptionOperationTableau AOption) {
    ACausesRefus = {};
    VerifierGroupe(ANumeroGroupe);
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiEleve(), false, ATableauEleves, AOption, CT_ToutesExceptions,
                                   [&](uint32_t AEleve) {
                                       TypeCausesRefusAjoutEleveGroupe causes;
                                       try {
                                           AffecterGroupeSurIntervalles(
                                               ANumeroGroupe, AEleve, {TypeIntervalDateTime{ADateEntree, ADateSortie}},
                                               AAutoriserCreationParties, ASubstitutsNonBloquants,
                                               AAccepterAjoutPartielPourPresenceClasse, AForcerSuppressionNotes, causes);
                                       } catch (...) {
                                           ACausesRefus += causes;
                                           throw;
                                       }
                                       ACausesRefus += causes;
                                   });
    });
    return resultat;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants) {
    VerifierEleve(ANumeroEleve);
    VerifierGroupe(ANumeroGroupe);
    EnTransaction([&] {
        ParSemaine(ADomaine, [&](double D, double F) {
            AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, TDateTime(D), TDateTime(F),
                                                AAccepterAjoutPartielPourPresenceClasse, AAutoriserCreationParties,
                                                AForcerSuppressionNotes, ASubstitutsNonBloquants);
        });
    });
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxGroupesEntreLesDates(
    uint32_t ANumeroEleve, std::span<const uint32_t> AGroupes, const TDateTime& ADateEntree, const TDateTime& ADateSortie,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiGroupe(), false, AGroupes, AOption, CT_ToutesExceptions,
                                   [&](uint32_t AGroupe) {
                                       AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, AGroupe, ADateEntree,
                                                                           ADateSortie,
                                                                           AAccepterAjoutPartielPourPresenceClasse,
                                                                           AAutoriserCreationParties,
                                                                           AForcerSuppressionNotes,
                                                                           ASubstitutsNonBloquants);
                                   });
    });
    return resultat;
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                                         const TDateTime& ADateDebut,
                                                                         const TDateTime& ADateFin,
                                                                         bool AEnleverAPartirDerniereNote,
                                                                         bool AForcerSuppressionNotes) {
    VerifierEleve(ANumeroEleve);
    VerifierGroupe(ANumeroGroupe);
    EnTransaction([&] {
        const double debut = JourEnrolement(ADateDebut), fin = JourEnrolement(ADateFin);
        double depuis = debut;
        if (AEnleverAPartirDerniereNote) {
            const double l = DateDerniereNoteDuGroupe(ANumeroEleve, ANumeroGroupe, debut, fin);
            if (l != 0) depuis = std::max(debut, l + 1);
        }
        TRequetesEleve* requetes = Base()->RequetesEleve();
        TIntervalDatetimeDynArray restees;
        for (const auto& c : Base()->XiRelationGroupeComposante()->ComposantesDuGroupe(ANumeroGroupe)) {
            if (c.Genre == Classe) {
                // A whole class in the group: its days stay.
                for (const auto& i : requetes->PeriodesDeLEleveDansLaClasse(ANumeroEleve, c.Numero, TDateTime(depuis),
                                                                             TDateTime(fin), true))
                    restees.push_back(i);
                continue;
            }
            if (c.Genre != PartieDivision) continue;
            const TIntervalDatetimeDynArray periodes =
                requetes->PeriodesDeLEleveDansLaPartie(ANumeroEleve, c.Numero, TDateTime(depuis), TDateTime(fin), true);
            try {
                for (const auto& i : periodes)
                    EnTransaction([&] {
                        EnleverPartieEntreLesDates(ANumeroEleve, c.Numero, i.DateDebut, i.DateFin, false,
                                                   AForcerSuppressionNotes, {});
                    });
            } catch (const Exception&) {
                restees.insert(restees.end(), periodes.begin(), periodes.end());
            }
        }
        if (!restees.empty()) LeverModificationImpossible(Base()->XiGroupe());
    });
}

ComPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDuGroupeEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, const TDateTime& ADateDebut,
    const TDateTime& ADateFin, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiEleve(), false, ATableauEleves, AOption, CT_ToutesExceptions,
                                   [&](uint32_t AEleve) {
                                       EnleverLEleveDuGroupeEntreLesDates(AEleve, ANumeroGroupe, ADateDebut, ADateFin,
                                                                          AEnleverAPartirDerniereNote,
                                                                          AForcerSuppressionNotes);
                                   });
    });
    return resultat;
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                                        const TypeDomaine& ADomaine,
                                                                        bool AEnleverAPartirDerniereNote,
                                                                        bool AForcerSuppressionNotes) {
    VerifierEleve(ANumeroEleve);
    VerifierGroupe(ANumeroGroupe);
    EnTransaction([&] {
        double depuis = 0;
        if (AEnleverAPartirDerniereNote) {
            TDateTime d, f;
            Annee()->DatesDuDomaine(ADomaine, d, f);
            const double l = DateDerniereNoteDuGroupe(ANumeroEleve, ANumeroGroupe, d, f);
            depuis = std::max(double(d), l == 0 ? 0.0 : l + 1);
        }
        ParSemaine(ADomaine, [&](double D, double F) {
            if (F < depuis) return;
            EnleverLEleveDuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, TDateTime(std::max(D, depuis)),
                                               TDateTime(F), false, AForcerSuppressionNotes);
        });
    });
}

// The pupil's latest evaluation or real mark in the group between the dates; 0 for none.
double TServiceGestionRessourcesDeleve::DateDerniereNoteDuGroupe(uint32_t AEleve, uint32_t AGroupe, double ADebut,
                                                                 double AFin) {
    if (AFin < ADebut) return 0;
    const std::vector<uint32_t> groupe = {AGroupe};
    return std::max(double(Base()->RequetesCompetenceEleve()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessources(
                        AEleve, groupe, Groupe, TDateTime(ADebut), TDateTime(AFin))),
                    DateDerniereNoteReelle(AEleve, ADebut, AFin, [&](const TypeNoteDEleve& ANote) {
                        return NoteDansLesRessources(ANote, groupe, Groupe);
                    }));
}

void TServiceGestionRessourcesDeleve::ChangerLEleveDeGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant, uint32_t ANumeroGroupeApres, const TDateTime& ADateDebut,
    const TDateTime& ADateFin, bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties,
    bool AChangerAPartirDerniereNote, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
    VerifierEleve(ANumeroEleve);
    VerifierGroupe(ANumeroGroupeAvant);
    if (ANumeroGroupeApres != 0) VerifierGroupe(ANumeroGroupeApres);
    EnTransaction([&] {
        double rd = ADateDebut, rf = ADateFin;
        NormaliserDatesPresence(ANumeroEleve, true, rd, rf);
        double ed = ADateDebut, ef = ADateFin;
        if (ANumeroGroupeApres != 0) NormaliserDatesPresence(ANumeroEleve, false, ed, ef);
        TXiRelationGroupeComposante* composantes = Base()->XiRelationGroupeComposante();
        for (uint32_t c : Base()->RequetesEleve()->ClassesDeLEleve(ANumeroEleve, TDateTime(rd), TDateTime(rf)).GetItems())
            if (composantes->ExisteRelation(ANumeroGroupeAvant, Classe, c)) LeverModificationImpossible(Base()->XiGroupe());
        // Changing from the last mark keeps the pupil in the old group up to its latest mark or
        // evaluation and puts him in the new one from the next day; the first attempt is never
        // made, so nothing has to survive its undoing.
        if (AChangerAPartirDerniereNote) {
            const double l = DateDerniereNoteDuGroupe(ANumeroEleve, ANumeroGroupeAvant, JourEnrolement(ADateDebut),
                                                      JourEnrolement(ADateFin));
            if (l != 0) {
                rd = std::max(rd, l + 1);
                ed = std::max(ed, l + 1);
            }
        }
        const std::vector<uint32_t> avant = {ANumeroGroupeAvant};
        // A change to the group he leaves takes him out of nothing: his parts and his marks in
        // the group stay, and he is only put in it over the dates.
        if (ANumeroGroupeApres == ANumeroGroupeAvant) rd = rf + 1;
        if (rd <= rf)
            for (const auto& c : composantes->ComposantesDuGroupe(ANumeroGroupeAvant))
                if (c.Genre == PartieDivision)
                    EnleverPartieEntreLesDates(ANumeroEleve, c.Numero, rd, rf, false, AForcerSuppressionNotes, avant);
        if (ANumeroGroupeApres != 0 && ed <= ef)
            AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupeApres, TDateTime(ed), TDateTime(ef),
                                                AAccepterAjoutPartielPourPresenceClasse, AAutoriserCreationParties,
                                                AForcerSuppressionNotes, ASubstitutsNonBloquants);
        if (rd <= rf) VerifierEtSupprimerNotes(ANumeroEleve, avant, Groupe, rd, rf, AForcerSuppressionNotes);
        if (ANumeroGroupeApres != 0 && ed <= ef)
            ReporterSessionsDeStage(ANumeroEleve, Groupe, ANumeroGroupeApres, avant,
                                    Base()->RequetesEleve()->PeriodesDeLEleveDansLeGroupe(
                                        ANumeroEleve, ANumeroGroupeApres, TDateTime(ed), TDateTime(ef), true));
    });
}

void TServiceGestionRessourcesDeleve::ModifierLesElevesDuCoursGAEVSurLeDomaine(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineRessource, const TypeDomaine& ADomaineModification,
    std::span<const uint32_t> AAElevesAEnlever, std::span<const uint32_t> AElevesAAjouter,
    bool AForcerSuppressionNotes) {
    if (!Base()->XiCours()->Existe(ANumeroCours)) LeverArticleInexistant(Base()->XiCours());
    for (uint32_t e : AAElevesAEnlever) VerifierEleve(e);
    for (uint32_t e : AElevesAAjouter) VerifierEleve(e);
    TRequetesCoursDEleve* cours = Base()->RequetesCoursDEleve();
    // The part through which the pupil follows the course (0: as he is; 2: the GAEV part he may join).
    auto partieGAEV = [&](uint32_t AEleve, uint8_t AGenreAppartenance, uint32_t& APartie) {
        TypeGenreRessourceEtNumero r;
        r.Init(Classe, 0);
        if (!cours->RessourceUniqueDeLEleveDansCours(ANumeroCours, AEleve, ADomaineRessource, AGenreAppartenance, r))
            return false;
        if (r.Genre != PartieDivision || !EstPartieGAEV(r.Numero)) LeverModificationImpossible(Base()->XiCours());
        APartie = r.Numero;
        return true;
    };
    auto ajoute = [&](uint32_t AEleve) {
        return std::find(AElevesAAjouter.begin(), AElevesAAjouter.end(), AEleve) != AElevesAAjouter.end();
    };
    auto enlever = [&](bool AAussiAjoutes) {
        for (uint32_t e : AAElevesAEnlever) {
            if (ajoute(e) != AAussiAjoutes) continue;
            uint32_t partie = 0;
            if (partieGAEV(e, 0, partie))
                EnleverLEleveDeLaPartieSurLeDomaine(e, partie, ADomaineModification, false, AForcerSuppressionNotes);
        }
    };
    EnTransaction([&] {
        // A part made for a group goes with its last pupil: the pupils who only leave go once the
        // others have joined, so that a pupil taking the place of the last one still finds it.
        enlever(true);
        for (uint32_t e : AElevesAAjouter) {
            uint32_t partie = 0;
            if (partieGAEV(e, 2, partie))
                AffecterLEleveALaPartieSurLeDomaine(e, partie, ADomaineModification, true, false, false,
                                                    AForcerSuppressionNotes, false);
        }
        enlever(false);
        SignalerChangement(MEAVA_GAEV);
    });
}

void TServiceGestionRessourcesDeleve::TraiterLesRessourcesDesElevesPourFabricationBaseExempleVA(
    const TDateTime& ADecalage, const TDateTime& AAncienneDerniereDate, const TDateTime& ADerniereDate) {
    ComPtr<IServiceRelationRessourceEleveBrv> lignes = Lignes();
    std::vector<uint32_t> numeros;
    for (uint32_t n : *Liens()) numeros.push_back(n);
    for (uint32_t n : numeros) {
        TypeRelationRessourceEleve l = LienEnrolement(Liens(), n);
        l.DateDebut = TDateTime(double(l.DateDebut) + double(ADecalage));
        l.DateFin = double(l.DateFin) == double(AAncienneDerniereDate)
                        ? ADerniereDate
                        : TDateTime(std::min(double(l.DateFin) + double(ADecalage), double(ADerniereDate)));
        if (double(l.DateFin) >= double(l.DateDebut)) lignes->Modifier(n, l);
        else lignes->Detruire(n);
    }
    TXiPartieDeClasse* parties = Base()->XiPartieDeClasse();
    std::vector<uint32_t> toutes = parties->TousLesNumeros();
    for (uint32_t p : toutes) {
        if (!parties->Existe(p)) continue;
        TypePartieDeClasse partie{};
        parties->LireArticle(p, partie);
        const bool generee =
            partie.GenerationAutomatique == GAPVarentaNonGAEV || partie.GenerationAutomatique == GAVarentaGAEV;
        if (generee && Liens()->NumerosRelationsDeLaRessource(p, PartieDivision).empty()) {
            ComPtr<IServicePartieDeClasse> service;
            GetServicePartieDeClasse(GetListeProxiesServices(), service);
            service->Supprimer(p, true);
        } else {
            NettoyerLiensPartie(p);
        }
    }
}

// Checks without effect -------------------------------------------------------------------------

void TServiceGestionRessourcesDeleve::TesterAffectationDeLEleveAuGroupe(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TIntervalDatetimeDynArray& AIntervalles,
    bool AAutoriserCreationParties, bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes,
    bool& ACreationPartieNecessaire, TypeCausesRefusAjoutEleveGroupe& ACausesRefus,
    TIntervalDatetimeDynArray& ADatesAjoutables) {
    ACreationPartieNecessaire = false;
    ACausesRefus = {};
    ADatesAjoutables.clear();
    VerifierEleve(ANumeroEleve);
    VerifierGroupe(ANumeroGroupe);
    ADatesAjoutables = AffecterGroupeSurIntervalles(ANumeroGroupe, ANumeroEleve, AIntervalles,
                                                    AAutoriserCreationParties, ASubstitutsNonBloquants, true,
                                                    AForcerSuppressionNotes, ACausesRefus, true,
                                                    &ACreationPartieNecessaire);
}

void TServiceGestionRessourcesDeleve::AnalyserAffectationDeLEleveALaPartie(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TDateTime& ADateDebut, const TDateTime& ADateFin,
    bool AAccepterPresencePartielle, bool& ADatesIncoherentes, bool& ACoupeeParPresence, bool& APartielDansClasse,
    bool& AMauvaiseClasse, bool& ASansClasse, TCardinalDynArray& APartiesGenantes,
    TCardinalDynArray& APartiesSubstituts, TDateTime& ADerniereNoteGenantes, TDateTime& ADerniereNoteSubstituts) {
    VerifierEleve(ANumeroEleve);
    VerifierPartie(ANumeroPartie);
    TAnalyseAffectationPartie a;
    ComPtr<ITransactionBase> transaction;
    Base()->DebuterTransaction(false, transaction);
    try {
        a = AnalyserAffectationPartie(ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin, AAccepterPresencePartielle);
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Annuler();
    ADatesIncoherentes = a.DatesIncoherentes;
    ACoupeeParPresence = a.CoupeeParPresence;
    APartielDansClasse = a.PartielDansClasse;
    AMauvaiseClasse = a.MauvaiseClasse;
    ASansClasse = a.SansClasse;
    APartiesGenantes = a.PartiesGenantes;
    APartiesSubstituts = a.PartiesSubstituts;
    ADerniereNoteGenantes = TDateTime(a.DerniereNoteGenantes);
    ADerniereNoteSubstituts = TDateTime(a.DerniereNoteSubstituts);
}

// Nothing of a group needs redoing for its pupils' rows.
void TServiceGestionRessourcesDeleve::TraiterGroupe(uint32_t) {}
