// What a school's year does to its punishments and sanctions behind the data server, called by
// logged-in clients over real loopback connections: the people who asked for them or supervised
// them leave, the pupils they were given to change, their dates move.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/schoollife/tests/SanctionsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class VieScolaireAuFilDeLAnneeServeur : public essai_services::TServeurBaseEssai<TBaseSanctionsEssai> {
protected:
    // Monday 3 November 2025, after the held clock.
    const double D = double(EncodeDate(2025, 11, 3));
    // What the deletions of people call beside school life, stood in.
    void RemplacerServicesDesSuppressions() {
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        B.Remplacer<IServiceRelationEleveSousItem>();
        B.Remplacer<IServiceRelationEleveCompetence>();
        B.Remplacer<IServiceRelationPersonnelRessource>();
    }
};

// A teacher, a staff member or an inspector who asked for a sanction leaves: his deletion goes
// through (it was refused, the sanction still naming him), the sanction stays with the pupil and
// names nobody.
TEST_F(VieScolaireAuFilDeLAnneeServeur, APersonWhoAskedForASanctionIsDeletedAndTheSanctionStays) {
    TBaseXiBrv* X = B.Base();
    RemplacerServicesDesSuppressions();
    const uint32_t blame = B.NatureSanction(u"Blâme écrit", GS_Blame);
    const uint32_t eleve = B.NouvelEleve(u"Récidive");
    uint32_t prof = 0, personnel = 0, inspecteur = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Dupont", u"Jean", prof);
    B.Service<IServicePersonnel>()->Creer(u"Durand", u"Marie", personnel);
    B.Service<IServiceInspecteurPedagogique>()->Creer(u"Morel", u"Anne", inspecteur);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    struct Cas {
        const char* Libelle;
        TypeGenreIndividu Genre;
        uint32_t Personne;
        TXiClientServeur_* Table;
        std::function<void()> Suppression;
    };
    const Cas cas[] = {
        {"a teacher", tGI_Professeur, prof, X->XiProfesseur(),
         [&] { Distant<IServiceProfesseur>(auteur)->Supprimer(prof); }},
        {"a staff member", tGI_Personnel, personnel, X->XiPersonnel(),
         [&] { Distant<IServicePersonnel>(auteur)->Supprimer(personnel); }},
        {"an inspector", tGI_Inspecteur, inspecteur, X->XiInspecteurPedagogique(),
         [&] { Distant<IServiceInspecteurPedagogique>(auteur)->Supprimer(inspecteur); }},
    };
    double jour = D;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t sanction = B.Sanction(eleve, blame, TDateTime(jour), TDateTime(jour));
        jour += 1;
        B.Service<IServiceSanction>()->ModifierIndividu(sanction, c.Genre, c.Personne);
        EXPECT_EQ(ToUtf8(MessageDuRefus(c.Suppression)), "");
        EXPECT_FALSE(c.Table->Existe(c.Personne));
        ASSERT_TRUE(X->XiSanction()->Existe(sanction));
        const TypeSanction ligne = B.LigneSanction(sanction);
        EXPECT_EQ(ligne.GenreIndividu, tGI_Administratif);
        EXPECT_EQ(ligne.NumeroIndividu, 0u);
        EXPECT_EQ(ligne.NumeroEleve, eleve);
    }
}

// A teacher who summoned a pupil leaves: his deletion goes through (it was refused, the summons
// still naming him), the summons stays with the pupil and names nobody.
TEST_F(VieScolaireAuFilDeLAnneeServeur, ATeacherWhoSummonedAPupilIsDeletedAndTheSummonsStays) {
    TBaseXiBrv* X = B.Base();
    RemplacerServicesDesSuppressions();
    const uint32_t eleve = B.NouvelEleve(u"Convoqué");
    uint32_t prof = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Dupont", u"Jean", prof);
    TypeConvocationVieScolaire c{};
    X->XiConvocationVieScolaire()->RemplirArticleDefaut(c);
    c.NumeroEleve = eleve;
    c.GenreIndividu = tGI_Professeur;
    c.NumeroIndividu = prof;
    c.DTConvocation = TDateTime(D + 17.0 / 24);
    c.Commentaire = u"Devoir non rendu";
    const uint32_t convocation = X->XiConvocationVieScolaire()->CreerArticle(c);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { Distant<IServiceProfesseur>(auteur)->Supprimer(prof); })), "");
    EXPECT_FALSE(X->XiProfesseur()->Existe(prof));
    ASSERT_TRUE(X->XiConvocationVieScolaire()->Existe(convocation));
    TypeConvocationVieScolaire apres{};
    X->XiConvocationVieScolaire()->LireArticle(convocation, apres);
    EXPECT_EQ(apres.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(apres.NumeroIndividu, 0u);
    EXPECT_EQ(apres.NumeroEleve, eleve);
    EXPECT_EQ(ToUtf8(apres.Commentaire), "Devoir non rendu");
    EXPECT_EQ(double(apres.DTConvocation), D + 17.0 / 24);
}

// A detention asked for by a teacher and a staff member together, and supervised by both (its
// postponement too): whichever of them leaves, the other stays named. The deletion cleared both.
TEST_F(VieScolaireAuFilDeLAnneeServeur, APersonLeavingADetentionHeSharedLeavesTheOtherNamed) {
    TBaseXiBrv* X = B.Base();
    RemplacerServicesDesSuppressions();
    const uint32_t eleve = B.NouvelEleve(u"Retenu");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    for (const bool professeurPart : {true, false}) {
        SCOPED_TRACE(professeurPart ? "the teacher leaves" : "the staff member leaves");
        uint32_t prof = 0, personnel = 0;
        B.Service<IServiceProfesseur>()->Creer(professeurPart ? u"N'Diaye" : u"Da Costa", u"Aïssa", prof);
        B.Service<IServicePersonnel>()->Creer(professeurPart ? u"Lefèvre" : u"L'Hôte", u"Hélène", personnel);
        TypePunition p{};
        X->XiPunition()->RemplirArticleDefaut(p);
        p.NumeroEleve = eleve;
        p.NumeroNaturePunition = X->XiNaturePunition()->NatureDOrigine(OCNP_Pre_Retenue);
        p.DureePunition = 120;
        uint32_t punition = 0;
        B.Service<IServicePunition>()->CreerSurModele(p, false, 0, punition);
        B.Service<IServicePunition>()->ModifierDemandeurs(punition, personnel, prof);
        const uint32_t programmation =
            X->XiProgrammationPunition()->ProgrammationsDePunition(punition).front();
        B.Service<IServiceProgrammationPunition>()->ModifierSurveillants(programmation, personnel, prof);
        uint32_t report = 0;
        B.Service<IServiceReportPunition>()->Creer(TDateTime(D + 2), report);
        B.Service<IServiceReportPunition>()->ModifierSurveillants(report, personnel, prof);
        B.Service<IServiceProgrammationPunition>()->ModifierReportPunition(programmation, report);

        const String refus = MessageDuRefus([&] {
            if (professeurPart)
                Distant<IServiceProfesseur>(auteur)->Supprimer(prof);
            else
                Distant<IServicePersonnel>(auteur)->Supprimer(personnel);
        });
        EXPECT_EQ(ToUtf8(refus), "");
        const uint32_t resteProf = professeurPart ? 0 : prof, restePersonnel = professeurPart ? personnel : 0;
        const TypePunition apres = X->XiPunition()->GetArticleExistant(punition)->Contenu();
        EXPECT_EQ(apres.NumeroProfesseurDemandeur, resteProf);
        EXPECT_EQ(apres.NumeroPersonnelDemandeur, restePersonnel);
        const TypeProgrammationPunition s =
            X->XiProgrammationPunition()->GetArticleExistant(programmation)->Contenu();
        EXPECT_EQ(s.NumeroProfesseurSurveillant, resteProf);
        EXPECT_EQ(s.NumeroPersonnelSurveillant, restePersonnel);
        EXPECT_EQ(s.NumeroReportPunition, report);
        const TypeReportPunition r = X->XiReportPunition()->GetArticleExistant(report)->Contenu();
        EXPECT_EQ(r.NumeroProfesseurSurveillant, resteProf);
        EXPECT_EQ(r.NumeroPersonnelSurveillant, restePersonnel);
    }
}

// A boarder's night marked with one reason, then given the reason of the span next to it (the
// office corrects the reason): clicking that night again with the reason unmarks it, as it unmarks
// any other night; the click did nothing, the span next to it "shortened" to where it already ended.
TEST_F(VieScolaireAuFilDeLAnneeServeur, ANightGivenItsNeighboursReasonIsUnmarkedByAClick) {
    TBaseXiBrv* X = B.Base();
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    const uint32_t eleve = B.NouvelEleve(u"Interne");
    using TNuits = std::vector<std::tuple<double, double, uint32_t>>;
    auto nuits = [&] {
        TNuits r;
        for (uint32_t n : X->XiAbsenceInternat()->AbsencesInternatDEleve(eleve)) {
            TypeAbsenceInternat a{};
            X->XiAbsenceInternat()->LireArticle(n, a);
            r.emplace_back(double(a.DateDebut), double(a.DateFin), a.NumeroMotif);
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceInternat> internat = Distant<IServiceAbsenceInternat>(auteur);
    struct Cas {
        const char* Libelle;
        double DebutVoisine, FinVoisine, Corrigee; // days after Monday
    };
    const Cas cas[] = {{"after the span", 0, 1, 2}, {"before the span", 1, 2, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        for (uint32_t n : X->XiAbsenceInternat()->AbsencesInternatDEleve(eleve))
            B.Service<IServiceAbsenceInternat>()->Supprimer(n);
        // Two nights for a sickness, the night next to them for the family.
        for (double j = c.DebutVoisine; j <= c.FinVoisine; ++j)
            internat->AjouterModifierOuSupprimerPourEleveALaDate(eleve, TDateTime(D + j), malade);
        internat->AjouterModifierOuSupprimerPourEleveALaDate(eleve, TDateTime(D + c.Corrigee), famille);
        ASSERT_EQ(nuits().size(), 2u);
        const uint32_t corrigee =
            X->XiAbsenceInternat()->AbsenceInternatDEleveALaDate(eleve, TDateTime(D + c.Corrigee));
        internat->ModifierMotif(corrigee, malade);

        internat->AjouterModifierOuSupprimerPourEleveALaDate(eleve, TDateTime(D + c.Corrigee), malade);
        EXPECT_EQ(nuits(), (TNuits{{D + c.DebutVoisine, D + c.FinVoisine, malade}}));
        EXPECT_FALSE(X->XiAbsenceInternat()->Existe(corrigee));
    }
}

// An earlier sanction that was never suspended, recorded as a precedent of a later one: when the
// link goes (removed, or the later sanction deleted) it is again not suspended, with its dates; it
// came back partly suspended by no day, or wholly suspended with its dates cleared.
TEST_F(VieScolaireAuFilDeLAnneeServeur, APrecedentNeverSuspendedGetsNoSuspensionBackWhenItsLinkGoes) {
    TBaseXiBrv* X = B.Base();
    const uint32_t avertissement = B.NatureSanction(u"Avertissement écrit", GS_Avertissement);
    const uint32_t exclusion = B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    const uint32_t blame = B.NatureSanction(u"Blâme écrit", GS_Blame);
    const uint32_t eleve = B.NouvelEleve(u"Récidive");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    struct Cas {
        const char* Libelle;
        uint32_t Nature;
        float Jours;
        bool SupprimerLaSuivante; // else the link alone
    };
    const Cas cas[] = {
        {"a warning of no day, its link removed", avertissement, 0, false},
        {"a warning of no day, the later sanction deleted", avertissement, 0, true},
        {"a two-day exclusion, its link removed", exclusion, 2, false},
    };
    double jour = D - 14;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t precedente =
            B.Sanction(eleve, c.Nature, TDateTime(jour), TDateTime(jour + c.Jours - (c.Jours > 0)));
        TypeSanction p = B.LigneSanction(precedente);
        p.NombreDeJours = c.Jours;
        X->XiSanction()->ModifierArticle(precedente, p);
        const uint32_t suivante = B.Sanction(eleve, blame, TDateTime(D), TDateTime(D));
        uint32_t lien = 0;
        B.Service<IServiceRelationSanctionSanctionsPrecedentes>()->Creer(suivante, precedente, lien);
        jour += 3;

        if (c.SupprimerLaSuivante)
            Distant<IServiceSanction>(auteur)->Supprimer(suivante);
        else
            Distant<IServiceRelationSanctionSanctionsPrecedentes>(auteur)->Supprimer(lien);
        EXPECT_FALSE(X->XiRelationSanctionSanctionsPrecedentes()->Existe(lien));
        const TypeSanction apres = B.LigneSanction(precedente);
        EXPECT_EQ(int(apres.Sursis), int(GSU_SansSursis));
        EXPECT_EQ(apres.DureeSursis, 0.0f);
        EXPECT_EQ(apres.NombreDeJours, c.Jours);
        EXPECT_EQ(double(apres.DateDebut), double(p.DateDebut));
        EXPECT_EQ(double(apres.DateFin), double(p.DateFin));
    }
}

// A reprimand that revokes an earlier exclusion's suspension is not lengthened by it (only a
// temporary exclusion is): removing the link leaves its dates as they are; its end went back by
// the suspended days, or was cleared when that fell before its start.
TEST_F(VieScolaireAuFilDeLAnneeServeur, RemovingAPrecedentLeavesTheDatesOfASanctionItDidNotLengthen) {
    TBaseXiBrv* X = B.Base();
    const uint32_t exclusion = B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    const uint32_t blame = B.NatureSanction(u"Blâme écrit", GS_Blame);
    const uint32_t eleve = B.NouvelEleve(u"Récidive");
    const uint32_t precedente = B.Sanction(eleve, exclusion, TDateTime(D - 14), TDateTime(D - 12));
    B.Service<IServiceSanction>()->ModifierDureeSursis(precedente, 2);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    struct Cas {
        const char* Libelle;
        double Debut, Fin; // days after Monday
    };
    const Cas cas[] = {{"a reprimand of one day", 0, 0}, {"a reprimand over a week", 0, 6}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t suivante = B.Sanction(eleve, blame, TDateTime(D + c.Debut), TDateTime(D + c.Fin));
        uint32_t lien = 0;
        Distant<IServiceRelationSanctionSanctionsPrecedentes>(auteur)->Creer(suivante, precedente, lien);
        ASSERT_EQ(double(B.LigneSanction(suivante).DateFin), D + c.Fin) << "a reprimand is not lengthened";
        EXPECT_EQ(int(B.LigneSanction(precedente).Sursis), int(GSU_SursisLeve));

        Distant<IServiceRelationSanctionSanctionsPrecedentes>(auteur)->Supprimer(lien);
        EXPECT_EQ(double(B.LigneSanction(suivante).DateDebut), D + c.Debut);
        EXPECT_EQ(double(B.LigneSanction(suivante).DateFin), D + c.Fin);
        EXPECT_EQ(int(B.LigneSanction(precedente).Sursis), int(GSU_SursisPartiel))
            << "its suspension given back";
        EXPECT_EQ(B.LigneSanction(precedente).DureeSursis, 2.0f);
    }
    EXPECT_FALSE(X->EnTransaction());
}

} // namespace
