#include "merge/OptionsFusion.h"

#include "data/persistence/ListeNetBases.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Format.h"
#include "data/valuetypes/OutilDuree.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/ParametreTlxFusion.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>

namespace {

bool Dans(TDateTime ADate, TDateTime APremiere, TDateTime ADerniere) {
    return double(ADate) >= double(APremiere) && double(ADate) <= double(ADerniere);
}

TypeEnsembleCardinal Numeros(const std::vector<TSessionProposeeFusion>& ASessions) {
    TypeEnsembleCardinal e;
    for (const TSessionProposeeFusion& s : ASessions) e.Add(s.Numero);
    return e;
}

int32_t Moins(uint32_t ANombre, uint32_t AMoins) { return ANombre > AMoins ? int32_t(ANombre - AMoins) : 0; }

uint32_t NombreDe(TXiClientServeur_* ATable) { return ATable ? TXi::NombreArticles(ATable) : 0; }

} // namespace

TOptionsFusionProposees ProposerOptionsFusion(TBaseXiBrv* ASource, TBaseXiBrv* ADestination,
                                              const TypeParametreTlxFusion& ARecord, const String& ANomSource,
                                              const String& ANomDestination) {
    TOptionsFusionProposees o;
    const TypeContextesFusion c = ARecord.ContextesFusion;
    o.Contextes = {c.Contains(cfAvecDatesIncompatibles), c.Contains(cfDansPeriode), c.Contains(cfChoixEtablissement),
                   c.Contains(cfAmenagements)};
    o.FichierSource = ANomSource;
    o.NomDestination = ANomDestination;
    const TParametresAnnee& annee = *ADestination->ParametresAnnee();
    o.PremiereDate = annee.PremiereDate();
    o.DerniereDate = annee.DerniereDate();
    // A session is offered only when it lies wholly within the destination's year.
    for (uint32_t n : *ASource->XiSessionConseil()) {
        TypeSessionConseil s{};
        if (!ASource->XiSessionConseil()->TryLireArticle(n, s)) continue;
        if (double(s.DateDebut) >= double(o.PremiereDate) && double(s.DateFin) <= double(o.DerniereDate))
            o.Conseils.push_back({n, s.Libelle, s.DateDebut, s.DateFin});
    }
    for (uint32_t n : *ASource->XiSessionRencontre()) {
        TypeSessionRencontre s{};
        if (!ASource->XiSessionRencontre()->TryLireArticle(n, s)) continue;
        if (Dans(s.Jour, o.PremiereDate, o.DerniereDate)) o.Rencontres.push_back({n, s.Libelle, s.Jour, s.Jour});
    }
    if (o.Contextes.DansPeriode || o.Contextes.DatesIncompatibles) {
        for (uint32_t cal : *ADestination->XiCalendrier()) {
            if (o.Calendriers.size() == 2) break;
            TypeCalendrier calendrier{};
            ADestination->XiCalendrier()->TryLireArticle(cal, calendrier);
            const TypeEnsembleCardinal periodes =
                ADestination->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDuCalendrier(
                    cal, mpcSansAnneeComplete);
            if (periodes.Count() == 0) continue;
            o.Calendriers.push_back(cal);
            o.NomsCalendriers.push_back(calendrier.Libelle);
            for (uint32_t p : periodes) {
                TypePeriodeCalendrier periode{};
                if (!ADestination->XiPeriodeCalendrier()->TryLireArticle(p, periode)) continue;
                const TypeDomaine d = periode.DomainePeriode;
                o.Periodes.push_back({cal, periode.Libelle, d, annee.DateDeSemaine(int32_t(d.PremiereSemaine())),
                                      annee.DateDeSemaine(int32_t(d.DerniereSemaine())) + 6});
            }
        }
    }
    TRequetesEtablissementBase* requetes = ADestination->RequetesEtablissementBase();
    if (o.Contextes.ChoixEtablissement && requetes) {
        for (uint32_t n : *ADestination->XiEtablissement()) {
            TypeEtablissement e{};
            if (ADestination->XiEtablissement()->TryLireArticle(n, e))
                o.Etablissements.push_back({e.NumeroRNE, e.Nom + u" " + e.Abreviation});
        }
        TypeEtablissement e{};
        if (requetes->LireEtablissement(ADestination->XiEtablissementBase()->NumeroEtablissementPrincipal(), e)) {
            o.NumeroRNE = e.NumeroRNE;
            o.NomEtablissement = e.Nom + u" " + e.Abreviation;
        }
    }
    return o;
}

bool ChoisirOptionsFusion(TBaseXiBrv* ASource, TBaseXiBrv* ADestination, TypeParametreTlxFusion& ARecord,
                          const String& ANomSource, const String& ANomDestination, IDialoguesFusion* ADialogues) {
    const TOptionsFusionProposees o = ProposerOptionsFusion(ASource, ADestination, ARecord, ANomSource, ANomDestination);
    ARecord.NumeroCalendrierFusion = 0;
    ARecord.DomaineFusion = CDomainePlein;
    ARecord.AvecAbsences = true;
    ARecord.TableauSessionsConseils = Numeros(o.Conseils);
    ARecord.TableauSessionsRencontres = Numeros(o.Rencontres);
    const bool periodes = o.Contextes.DansPeriode || o.Contextes.DatesIncompatibles;
    if (!periodes && !o.Contextes.ChoixEtablissement && !o.Contextes.Amenagements) return true;
    if (!ADialogues) return true;

    // The form starts with nothing ticked: absences off, no session, no period.
    TChoixOptionsFusion choix;
    choix.AvecAbsences = false;
    choix.NumeroRNE = o.NumeroRNE;
    choix.DomaineFusion = o.Contextes.DansPeriode ? TypeDomaine{} : CDomainePlein;
    if (!ADialogues->ChoisirOptions(o, choix)) return false;
    if (o.Contextes.Amenagements) ARecord.AvecAbsences = choix.AvecAbsences;
    if (periodes) {
        ARecord.NumeroCalendrierFusion = choix.NumeroCalendrierFusion;
        ARecord.DomaineFusion = choix.DomaineFusion;
        ARecord.TableauSessionsConseils = choix.Conseils;
        ARecord.TableauSessionsRencontres = choix.Rencontres;
    }
    if (o.Contextes.ChoixEtablissement) ARecord.NumeroRNE = choix.NumeroRNE;
    return true;
}

int32_t CompterRubriqueFusion(TBaseXiBrv* B, TypeRubriqueFusion ARubrique) {
    switch (ARubrique) {
    case rfMatiere: return Moins(NombreDe(B->XiMatiere()), 1);
    case rfProfesseur: return Moins(NombreDe(B->XiProfesseur()), 2);
    case rfClasse: return Moins(NombreDe(B->XiClasse()), 1);
    case rfPartie: return Moins(NombreDe(B->XiPartieDeClasse()), 1);
    case rfGroupe: return Moins(NombreDe(B->XiGroupe()), 1);
    case rfEleve: return int32_t(NombreDe(B->XiEleve()));
    case rfSalle: return Moins(NombreDe(B->XiSalle()), 1);
    case rfSite: return int32_t(NombreDe(B->XiSite()));
    case rfMEF: return int32_t(NombreDe(B->XiMEF()));
    case rfService: return int32_t(NombreDe(B->XiServicePrevisionnel()));
    case rfAbsence: return int32_t(NombreDe(B->XiAbsenceRessource()));
    case rfCours:
    case rfCoursEchec:
    case rfConseil:
    case rfConseilEchec: {
        // Courses as the statistics count them: fathers and courses of their own, not children.
        const bool conseil = ARubrique == rfConseil || ARubrique == rfConseilEchec;
        const bool echec = ARubrique == rfCoursEchec || ARubrique == rfConseilEchec;
        int32_t n = 0;
        for (uint32_t numero : *B->XiCours()) {
            TypeCours c{};
            if (!B->XiCours()->TryLireArticle(numero, c) || c.Parente == CoursFils) continue;
            if (conseil ? c.StatutCours != ConseilDeClasse : c.StatutCours != EnseignementNormal) continue;
            if (!echec || c.Etat == EnEchec) ++n;
        }
        return n;
    }
    case rfRencontre:
    case rfRencontreEchec: {
        const auto voulu = [](TypeVoeuRencontre V) { return V == Souhaite || V == Indispensable; };
        int32_t n = 0;
        for (uint32_t numero : *B->XiRencontre()) {
            TypeRencontre r{};
            if (!B->XiRencontre()->TryLireArticle(numero, r)) continue;
            if (ARubrique == rfRencontre ? r.EstIndispensable
                                         : r.Etat == EnEchec && voulu(r.VoeuEleve) && voulu(r.VoeuProfesseur))
                ++n;
        }
        return n;
    }
    }
    return 0;
}

TRapportFusion CreerRapportFusion(TBaseXiBrv* ASource, TBaseXiBrv* ADestination, const TypeParametreTlxFusion& ARecord,
                                  bool AConversion, const String& ANomSource, const String& ANomDestination) {
    TRapportFusion r;
    r.Conversion = AConversion;
    r.NomSource = ANomSource;
    r.NomDestination = ANomDestination;
    if (!AConversion && !(ARecord.DomaineFusion == CDomainePlein) && ARecord.NumeroCalendrierFusion != 0) {
        const uint32_t semaine = ARecord.DomaineFusion.PremiereSemaine();
        for (uint32_t p : ADestination->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDuCalendrier(
                 ARecord.NumeroCalendrierFusion, mpcSansAnneeComplete)) {
            TypePeriodeCalendrier periode{};
            if (ADestination->XiPeriodeCalendrier()->TryLireArticle(p, periode) &&
                periode.DomainePeriode.Contient(semaine)) {
                r.NomPeriode = periode.Libelle;
                break;
            }
        }
    }
    const bool parEleves = ADestination->ParametresConfiguration() &&
                           ADestination->ParametresConfiguration()->Valeurs().GestionParEleves;
    for (int i = 0; i < cNombreRubriquesFusion; ++i) {
        const auto rubrique = TypeRubriqueFusion(i);
        r.Donnees[i].Libelle = rapport_fusion::LibelleRubrique(rubrique);
        r.Affichees[i] = (!AConversion || rubrique >= rfCours) && (rubrique != rfEleve || parEleves);
        r.Donnees[i].NbDestAvant = CompterRubriqueFusion(ADestination, rubrique);
        r.Donnees[i].NbSource = CompterRubriqueFusion(ASource, rubrique);
    }
    return r;
}

namespace {
String Signe(int32_t A) {
    if (A == 0) return u"0";
    return Format(A > 0 ? u"+ %d" : u"- %d", {A > 0 ? A : -A});
}
// Weekdays from 1, Sunday first, as the grid numbers them.
String NomJour(uint32_t AJourSemaine) {
    static const char16_t* const jours[7] = {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi",
                                             u"samedi"};
    return jours[(AJourSemaine + 6) % 7];
}
String JoursOuvres(const TParametresGrille& AGrille) {
    String texte;
    for (uint32_t j = 0; j < 7; ++j) {
        if (!AGrille.JoursOuvres()[j]) continue;
        if (!texte.empty()) texte += u", ";
        texte += NomJour(AGrille.JourGrilleEnJourSemaine(j));
    }
    return texte;
}
} // namespace

void CompleterRapportFusion(TRapportFusion& ARapport, TBaseXiBrv* ASource, TBaseXiBrv* ADestination,
                            const TypeParametreTlxFusion& ARecord) {
    for (int i = 0; i < cNombreRubriquesFusion; ++i)
        ARapport.Donnees[i].NbDestApres = CompterRubriqueFusion(ADestination, TypeRubriqueFusion(i));
    ARapport.NbCoursCalendrierIncompatible = ARecord.ResultatsFusion.NbCoursCalendrierIncompatible;
    ARapport.FusionRelationSallesEnErreur = ARecord.ResultatsFusion.FusionRelationSallesEnErreur;
    if (!ARapport.Conversion) return;
    const TParametresGrille& g = *ADestination->ParametresGrille();
    const TParametresGrille& s = *ASource->ParametresGrille();
    const TParametresAnnee& a = *ADestination->ParametresAnnee();
    const TParametresAnnee& as = *ASource->ParametresAnnee();
    // Durations as the administration shows them everywhere else.
    IOutilDuree& outil = fusion_tlx::OutilDuree();
    const int32_t ajoutees = int32_t(g.SequencesParJour()) - ARecord.NbSequencesDebut - int32_t(s.SequencesParJour());
    ARapport.Modifications = {
        {u"Pas horaire :", outil.DureeEnChaine(g.DureePlace()), g.PlacesParSequence() != s.PlacesParSequence()},
        {u"Durée séquence :", outil.DureeEnChaine(g.DureeSequence()),
         g.DureeSequenceEnMinutes() != s.DureeSequenceEnMinutes()},
        {u"Nombre de séquences :",
         Format(u"%d (%s avant, %s après)", {int32_t(g.SequencesParJour()), Signe(ARecord.NbSequencesDebut), Signe(ajoutees)}),
         g.SequencesParJour() != s.SequencesParJour()},
        {u"Date de début :", DateToStr(a.PremiereDate()), a.DateDebutPremiereSemaine() != as.DateDebutPremiereSemaine()},
        {u"Date de fin :", DateToStr(a.DerniereDate()), false},
        {u"Premier jour :", NomJour(g.PremierJourSemaine()), g.PremierJourSemaine() != s.PremierJourSemaine()},
        {u"Jours ouvrés :", JoursOuvres(g), JoursOuvres(g) != JoursOuvres(s)},
    };
}
