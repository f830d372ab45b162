// The incident-file and observation services in process: what a file made for a record takes,
// which records leave with a deleted file or object, the places and actors a deletion leaves
// unnamed, the behaviour files of more than a year, publication, one forgotten notebook a day,
// the predefined kinds and objects, and the owners not served yet.

#include "services/schoollife/tests/DossiersObservationsEssai.h"
#include "tables/schoollife/TableBrv_ActeurDossier.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

String MessageDuRefusEssaiDossiers(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

class ServicesDossiersObservations : public ::testing::Test {
protected:
    TBaseDossiersObservationsEssai B;
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceDossier> Dossiers = B.Service<IServiceDossier>();
    ComPtr<IServiceElementDossier> Elements = B.Service<IServiceElementDossier>();
    ComPtr<IServiceObservationProfesseurEleve> Observations = B.Service<IServiceObservationProfesseurEleve>();
};

TEST_F(ServicesDossiersObservations, AFileForAPunishmentTakesItsObjectPupilAndDate) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t bagarre = B.Objet(u"Bagarre", true), autre = B.Objet(u"Autre", false);
    const uint32_t punition = B.Punition(eleve, bagarre, EncodeDate(2025, 10, 6));
    uint32_t dossier = 0;
    Dossiers->CreerPourElementDeGenre(GE_Punition, punition, autre, prof, dossier);
    const TypeDossier d = B.LigneDossier(dossier);
    EXPECT_EQ(d.NumeroObjetDossier, bagarre) << "the punishment's object, not the caller's";
    EXPECT_EQ(d.NumeroEleve, eleve);
    EXPECT_EQ(double(d.DateDossier), double(EncodeDate(2025, 10, 6)));
    EXPECT_EQ(d.GenreCategorieDossier, CD_Comportement);
    EXPECT_EQ(d.NumeroProfesseur, prof);
    EXPECT_TRUE(d.Deploye);
    const std::vector<uint32_t> elements = b->XiElementDossier()->ElementsDeDossier(dossier);
    ASSERT_EQ(elements.size(), 1u);
    const TypeElementDossier e = B.LigneElement(elements.front());
    EXPECT_EQ(e.GenreElement, GE_Punition);
    EXPECT_EQ(e.NumeroElement, punition);
    EXPECT_FALSE(e.PublicationWeb);

    // For a sanction: the caller's object and its category, the sanction's pupil and date.
    TypeObjetDossier sante{};
    b->XiObjetDossier()->RemplirArticleDefaut(sante);
    sante.Libelle = u"Malaise (essai)";
    sante.GenreCategorieDossier = CD_Sante;
    const uint32_t malaise = b->XiObjetDossier()->CreerArticle(sante);
    TypeSanction s{};
    b->XiSanction()->RemplirArticleDefaut(s);
    s.NumeroEleve = eleve;
    s.NumeroObjetDossier = bagarre;
    s.DateDemande = EncodeDate(2025, 10, 8);
    s.Ident = b->XiSanction()->ProchainIdent();
    const uint32_t sanction = b->XiSanction()->CreerArticleSansControle(s);
    uint32_t dossierSanction = 0;
    Dossiers->CreerPourElementDeGenre(GE_Sanction, sanction, malaise, 0, dossierSanction);
    const TypeDossier ds = B.LigneDossier(dossierSanction);
    EXPECT_EQ(ds.NumeroObjetDossier, malaise);
    EXPECT_EQ(ds.GenreCategorieDossier, CD_Sante);
    EXPECT_EQ(ds.NumeroEleve, eleve);
    EXPECT_EQ(double(ds.DateDossier), double(EncodeDate(2025, 10, 8)));

    // The caller's object must exist, the record too, and the genre lie in its range.
    const uint32_t fichiers = b->XiDossier()->NombreArticles(),
                   lignes = b->XiElementDossier()->NombreArticles();
    uint32_t n = 0;
    for (const std::function<void()>& appel : std::vector<std::function<void()>>{
             [&] { Dossiers->CreerPourElementDeGenre(GE_Punition, punition, 999999, prof, n); },
             [&] { Dossiers->CreerPourElementDeGenre(GE_Punition, 999999, bagarre, prof, n); },
             [&] { Dossiers->CreerPourElementDeGenre(GE_Sanction, 0, bagarre, prof, n); },
             [&] {
                 Dossiers->CreerPourElementDeGenre(TypeGenreElementDossier(9), punition, bagarre, prof, n);
             }})
        EXPECT_FALSE(MessageDuRefusEssaiDossiers(appel).empty());
    EXPECT_EQ(b->XiDossier()->NombreArticles(), fichiers);
    EXPECT_EQ(b->XiElementDossier()->NombreArticles(), lignes);
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesDossiersObservations, ADeletedFileTakesThePunishmentsThatExistOnlyForIt) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t exige = B.Objet(u"Bagarre", true), libre = B.Objet(u"Retard répété", false);
    struct Cas {
        const char* Libelle;
        bool ObjetExigeDossier, DansUnAutreDossier, PunitionSupprimee;
    };
    const Cas cas[] = {
        {"alone, its object asks for a file: deleted", true, false, true},
        {"also in another file: kept", true, true, false},
        {"its object asks for no file: kept", false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t objet = c.ObjetExigeDossier ? exige : libre;
        const uint32_t punition = B.Punition(eleve, objet);
        const uint32_t dossier = B.Dossier(eleve, objet);
        const uint32_t element = B.Element(dossier, GE_Punition, punition);
        const uint32_t semaine = 3 + uint32_t(&c - cas); // one absence a case
        const uint32_t absence = B.Absence(eleve, TBaseVieScolaireEssai::Place(semaine, 1, 0),
                                           TBaseVieScolaireEssai::Place(semaine, 1, 1));
        const uint32_t elementAbsence = B.Element(dossier, GE_Absence, absence);
        uint32_t autre = 0, autreElement = 0;
        if (c.DansUnAutreDossier) {
            autre = B.Dossier(eleve, objet);
            autreElement = B.Element(autre, GE_Punition, punition);
        }
        TypeProgrammationPunition sp{};
        b->XiProgrammationPunition()->RemplirArticleDefaut(sp);
        sp.NumeroPunition = punition;
        const uint32_t programmation = b->XiProgrammationPunition()->CreerArticle(sp);
        Dossiers->Supprimer(dossier);
        EXPECT_FALSE(b->XiDossier()->Existe(dossier));
        EXPECT_FALSE(b->XiElementDossier()->Existe(element));
        EXPECT_FALSE(b->XiElementDossier()->Existe(elementAbsence));
        EXPECT_TRUE(b->XiAbsenceEleve()->Existe(absence)) << "an absence only leaves the file";
        EXPECT_EQ(b->XiPunition()->Existe(punition), !c.PunitionSupprimee);
        EXPECT_EQ(b->XiProgrammationPunition()->Existe(programmation), !c.PunitionSupprimee)
            << "its schedule goes through the punishment's own deletion";
        if (c.DansUnAutreDossier) {
            EXPECT_TRUE(b->XiDossier()->Existe(autre));
            EXPECT_TRUE(b->XiElementDossier()->Existe(autreElement));
        }
    }
    EXPECT_FALSE(b->EnTransaction());
}

// A file's communication goes with it through the communications' service, unless another file
// still names it.
TEST_F(ServicesDossiersObservations, AFilesOwnCommunicationGoesThroughItsService) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t objet = B.Objet(u"Bagarre", true);
    const uint32_t dossier = B.Dossier(eleve, objet);
    const uint32_t autre = B.Dossier(eleve, objet);
    const uint32_t seule = B.Communication(eleve);
    const uint32_t partagee = B.Communication(eleve);
    B.Element(dossier, GE_Communication, seule);
    B.Element(dossier, GE_Communication, partagee);
    const uint32_t gardee = B.Element(autre, GE_Communication, partagee);

    Dossiers->Supprimer(dossier);
    EXPECT_FALSE(b->XiDossier()->Existe(dossier));
    EXPECT_FALSE(b->XiCommunication()->Existe(seule));
    EXPECT_TRUE(b->XiCommunication()->Existe(partagee)) << "another file still names it";
    EXPECT_TRUE(b->XiElementDossier()->Existe(gardee));
    EXPECT_EQ(b->XiElementDossier()->NombreArticles(), 1u);
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesDossiersObservations, SanctionsSummonsesAndTheirEventsGoThroughTheirServices) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t garde = B.Objet(u"Vol", false);
    enum Par { ParDossier, ParObjet, ParObservation, ParType };
    const std::pair<const char*, Par> cas[] = {
        {"the file that alone holds them", ParDossier},
        {"their object, in no file", ParObjet},
        {"the observation", ParObservation},
        {"the observation's kind", ParType},
    };
    for (const auto& [libelle, par] : cas) {
        SCOPED_TRACE(libelle);
        const String rang = IntToStr(int32_t(par));
        const uint32_t objet = B.Objet(u"Bagarre " + rang, false);
        const uint32_t type = B.TypeObservationLibre(u"Bavardage " + rang);
        const uint32_t sanction = B.Sanction(eleve, objet), partagee = B.Sanction(eleve, garde);
        const uint32_t convocation = B.Convocation(eleve, objet), gardee = B.Convocation(eleve, garde);
        const uint32_t dossier = B.Dossier(eleve, garde), autre = B.Dossier(eleve, garde);
        if (par == ParDossier) {
            B.Element(dossier, GE_Sanction, sanction);
            B.Element(dossier, GE_ConvocationVS, convocation);
            B.Element(dossier, GE_Sanction, partagee);
            B.Element(autre, GE_Sanction, partagee);
        }
        const uint32_t observation = B.ObservationSur(eleve, type);
        const uint32_t evenement = B.EvenementConvocation(gardee, CVS_Observation, observation);
        const uint32_t memeNumero = B.EvenementConvocation(gardee, CVS_Punition, observation);
        const uint32_t duSupprime = B.EvenementConvocation(convocation, CVS_Retard, 0);

        switch (par) {
        case ParDossier:
            Dossiers->Supprimer(dossier);
            break;
        case ParObjet:
            B.Service<IServiceObjetDossier>()->Supprimer(objet);
            break;
        case ParObservation:
            Observations->Supprimer(observation);
            break;
        case ParType:
            B.Service<IServiceObservation>()->Supprimer(type);
            break;
        }
        const bool sienne = par == ParDossier || par == ParObjet;
        EXPECT_NE(b->XiSanction()->Existe(sanction), sienne);
        EXPECT_NE(b->XiConvocationVieScolaire()->Existe(convocation), sienne);
        EXPECT_NE(b->XiConvocationVieScolaireEvenement()->Existe(duSupprime), sienne)
            << "a summons goes with its events";
        EXPECT_TRUE(b->XiSanction()->Existe(partagee)) << "also in another file";
        EXPECT_TRUE(b->XiConvocationVieScolaire()->Existe(gardee));
        EXPECT_EQ(b->XiConvocationVieScolaireEvenement()->Existe(evenement), sienne);
        EXPECT_TRUE(b->XiConvocationVieScolaireEvenement()->Existe(memeNumero)) << "another genre's";
        EXPECT_EQ(b->XiObservationProfesseurEleve()->Existe(observation), sienne);
        EXPECT_FALSE(b->EnTransaction());
    }
}

TEST_F(ServicesDossiersObservations, ADeletedObjectTakesItsFilesAndPunishmentsAPredefinedOneNothing) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t objet = B.Objet(u"Bagarre", false), garde = B.Objet(u"Vol", true);
    const uint32_t predefini = B.ObjetPredefini();
    ASSERT_NE(predefini, 0u);
    const uint32_t dossier = B.Dossier(eleve, objet), punition = B.Punition(eleve, objet);
    const uint32_t element = B.Element(dossier, GE_Punition, punition);
    const uint32_t autreDossier = B.Dossier(eleve, garde), autrePunition = B.Punition(eleve, garde);
    const uint32_t dossierPredefini = B.Dossier(eleve, predefini);
    ComPtr<IServiceObjetDossier> objets = B.Service<IServiceObjetDossier>();

    objets->Supprimer(objet);
    EXPECT_FALSE(b->XiObjetDossier()->Existe(objet));
    EXPECT_FALSE(b->XiDossier()->Existe(dossier));
    EXPECT_FALSE(b->XiElementDossier()->Existe(element));
    EXPECT_FALSE(b->XiPunition()->Existe(punition)) << "though its object asks for no file";
    EXPECT_TRUE(b->XiDossier()->Existe(autreDossier));
    EXPECT_TRUE(b->XiPunition()->Existe(autrePunition));

    // The table refuses its predefined rows: no change, no error.
    TypeObjetDossier o{};
    b->XiObjetDossier()->LireArticle(predefini, o);
    TypeObjetDossier change = o;
    change.Libelle = u"Autre chose";
    EXPECT_TRUE(MessageDuRefusEssaiDossiers([&] {
                    objets->Supprimer(predefini);
                    objets->Modifier(predefini, change);
                    objets->ModifierCouleur(predefini, TColor(0x00FF00));
                }).empty());
    EXPECT_TRUE(b->XiDossier()->Existe(dossierPredefini));
    TypeObjetDossier apres{};
    b->XiObjetDossier()->LireArticle(predefini, apres);
    EXPECT_EQ(apres.Libelle, o.Libelle);
    EXPECT_EQ(apres.Couleur, o.Couleur);
    objets->ModifierCouleur(garde, TColor(0x00FF00));
    b->XiObjetDossier()->LireArticle(garde, apres);
    EXPECT_EQ(apres.Couleur, TColor(0x00FF00));
}

TEST_F(ServicesDossiersObservations, DeletedPlacesAndActorsLeaveTheirFilesWithNone) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t objet = B.Objet(u"Bagarre", false);
    uint32_t cour = 0, preau = 0, victime = 0, temoin = 0;
    B.Service<IServiceLieuDossier>()->Creer(LD_VieScolaire, u"Cour", cour);
    B.Service<IServiceLieuDossier>()->Creer(LD_VieScolaire, u"Préau", preau);
    TypeActeurDossier a{};
    b->XiActeurDossier()->RemplirArticleDefaut(a);
    a.Nom = u"Un camarade";
    B.Service<IServiceActeurDossier>()->Creer(a, victime);
    a.Nom = u"Un surveillant";
    B.Service<IServiceActeurDossier>()->Creer(a, temoin);
    const uint32_t d1 = B.Dossier(eleve, objet), d2 = B.Dossier(eleve, objet);
    Dossiers->ModifierLieu(d1, cour);
    Dossiers->ModifierLieu(d2, preau);
    Dossiers->ModifierVictime(d1, victime);
    Dossiers->ModifierTemoin(d1, temoin);
    Dossiers->ModifierVictime(d2, temoin);

    // A schedule and a postponement naming the place are cleared through their services.
    TXiProgrammationPunition* programmations = b->XiProgrammationPunition();
    TypeProgrammationPunition sp{};
    programmations->RemplirArticleDefaut(sp);
    sp.NumeroPunition = B.Punition(eleve, objet);
    sp.NumeroLieuDossier = cour;
    const uint32_t programmation = programmations->CreerArticle(sp);
    sp.NumeroLieuDossier = preau;
    const uint32_t ailleurs = programmations->CreerArticle(sp);
    TXiReportPunition* reports = b->XiReportPunition();
    TypeReportPunition rp{};
    reports->RemplirArticleDefaut(rp);
    rp.NumeroLieuDossier = cour;
    const uint32_t report = reports->CreerArticle(rp);
    B.Service<IServiceLieuDossier>()->Supprimer(cour);
    TypeProgrammationPunition spApres{};
    programmations->LireArticle(programmation, spApres);
    EXPECT_EQ(spApres.NumeroLieuDossier, 0u);
    programmations->LireArticle(ailleurs, spApres);
    EXPECT_EQ(spApres.NumeroLieuDossier, preau);
    TypeReportPunition rpApres{};
    reports->LireArticle(report, rpApres);
    EXPECT_EQ(rpApres.NumeroLieuDossier, 0u);
    B.Service<IServiceActeurDossier>()->Supprimer(temoin);
    EXPECT_FALSE(b->XiLieuDossier()->Existe(cour));
    EXPECT_FALSE(b->XiActeurDossier()->Existe(temoin));
    EXPECT_EQ(B.LigneDossier(d1).NumeroLieuDossier, 0u);
    EXPECT_EQ(B.LigneDossier(d2).NumeroLieuDossier, preau);
    EXPECT_EQ(B.LigneDossier(d1).NumeroVictime, victime);
    EXPECT_EQ(B.LigneDossier(d1).NumeroTemoin, 0u);
    EXPECT_EQ(B.LigneDossier(d2).NumeroVictime, 0u) << "named as the other file's victim";
}

TEST_F(ServicesDossiersObservations, BehaviourFilesGoOneYearAfterTheirDate) {
    // The clock stands on 15 October 2025.
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t objet = B.Objet(u"Bagarre", false);
    struct Cas {
        const char* Libelle;
        TDateTime Date;
        TypeGenreCategorieDossier Categorie;
        bool Garde;
    };
    const Cas cas[] = {
        {"exactly twelve months ago today", EncodeDate(2024, 10, 15) + EncodeTime(23, 0, 0, 0),
         CD_Comportement, true},
        {"a day earlier", EncodeDate(2024, 10, 14), CD_Comportement, false},
        {"older, of another category", EncodeDate(2023, 1, 1), CD_Sante, true},
        {"recent", EncodeDate(2025, 10, 1), CD_Comportement, true},
    };
    std::vector<uint32_t> dossiers;
    for (const Cas& c : cas) dossiers.push_back(B.Dossier(eleve, objet, c.Date, c.Categorie));
    Dossiers->SupprimerDossiersComportementDePlusDUnAn();
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(b->XiDossier()->Existe(dossiers[i]), cas[i].Garde) << cas[i].Libelle;
}

TEST_F(ServicesDossiersObservations, PublishingAnElementPublishesItsFileAlone) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t objet = B.Objet(u"Bagarre", false);
    const uint32_t dossier = B.Dossier(eleve, objet);
    const uint32_t e1 = B.Element(dossier, GE_Punition, B.Punition(eleve, objet));
    const uint32_t e2 = B.Element(dossier, GE_Punition, B.Punition(eleve, objet));
    Elements->ModifierPublicationWeb(e1, true);
    EXPECT_TRUE(B.LigneElement(e1).PublicationWeb);
    EXPECT_TRUE(B.LigneDossier(dossier).PublicationWeb);
    EXPECT_FALSE(B.LigneElement(e2).PublicationWeb) << "not the file's other elements";
    Dossiers->ModifierPublicationWeb(dossier, false, true);
    EXPECT_FALSE(B.LigneDossier(dossier).PublicationWeb);
    EXPECT_FALSE(B.LigneElement(e1).PublicationWeb);
    Dossiers->ModifierPublicationWeb(dossier, true, true);
    EXPECT_TRUE(B.LigneElement(e1).PublicationWeb);
    EXPECT_TRUE(B.LigneElement(e2).PublicationWeb);
}

TEST_F(ServicesDossiersObservations, OneForgottenNotebookAPupilAndADay) {
    const uint32_t eleve = B.NouvelEleve(u"A"), autre = B.NouvelEleve(u"B");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t carnet = B.TypeDefautDeCarnet();
    const TDateTime jour = EncodeDate(2025, 10, 14);
    struct Cas {
        const char* Libelle;
        uint32_t Eleve;
        TDateTime Quand;
        bool Cree;
    };
    const Cas cas[] = {
        {"the first of the day", eleve, jour + EncodeTime(8, 5, 0, 0), true},
        {"later the same day", eleve, jour + EncodeTime(16, 40, 0, 0), false},
        {"the next day", eleve, jour + 1 + EncodeTime(8, 0, 0, 0), true},
        {"another pupil the same day", autre, jour + EncodeTime(9, 0, 0, 0), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        uint32_t n = 12345;
        Observations->CreerDefautDeCarnetEleveALaDateTime(c.Eleve, prof, tGI_Professeur, c.Quand, n);
        EXPECT_EQ(n != 0, c.Cree);
        if (n == 0) continue;
        TypeObservationProfesseurEleve o{};
        b->XiObservationProfesseurEleve()->LireArticle(n, o);
        EXPECT_EQ(o.NumeroObservation, carnet);
        EXPECT_EQ(o.NumeroIndividu, prof);
        EXPECT_EQ(o.GenreIndividu, tGI_Professeur);
        EXPECT_EQ(double(o.DTObservation), double(c.Quand));
    }
    EXPECT_EQ(b->XiObservationProfesseurEleve()->NombreArticles(), 3u);
}

TEST_F(ServicesDossiersObservations, AnObservationIsCreatedWithoutItsPunishmentAndLinkedAfter) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t punition = B.Punition(eleve, 0);
    TypeObservationProfesseurEleve o{};
    b->XiObservationProfesseurEleve()->RemplirArticleDefaut(o);
    o.NumeroObservation = B.TypeObservationLibre(u"Bavardage");
    o.NumeroEleve = eleve;
    o.NumeroPunition = punition;
    uint32_t n = 0;
    Observations->CreerSurModele(o, n);
    TypeObservationProfesseurEleve lue{};
    b->XiObservationProfesseurEleve()->LireArticle(n, lue);
    EXPECT_EQ(lue.NumeroPunition, 0u);
    Observations->ModifierPunition(n, punition);
    b->XiObservationProfesseurEleve()->LireArticle(n, lue);
    EXPECT_EQ(lue.NumeroPunition, punition);
}

TEST_F(ServicesDossiersObservations, ADeletedKindTakesItsObservationsAndLinksAPredefinedOneIsRefused) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    ComPtr<IServiceObservation> types = B.Service<IServiceObservation>();
    ComPtr<IServiceRelationObservationProfesseur> liens = B.Service<IServiceRelationObservationProfesseur>();
    uint32_t bavardage = 0, garde = 0;
    types->Creer(u"Bavardage", bavardage);
    types->Creer(u"Oubli de matériel", garde);
    const uint32_t o1 = B.ObservationSur(eleve, bavardage), o2 = B.ObservationSur(eleve, bavardage);
    const uint32_t gardee = B.ObservationSur(eleve, garde);
    const uint32_t deux[] = {bavardage, garde};
    EXPECT_FALSE(liens->CreerTableau(prof, deux, OOT_AnnulerSiErreur));
    uint32_t administratif = 0;
    liens->Creer(0, bavardage, administratif);
    TypeRelationObservationProfesseur r{};
    b->XiRelationObservationProfesseur()->LireArticle(administratif, r);
    EXPECT_EQ(r.GenreIndividu, tGI_Administratif) << "no teacher";
    const std::vector<uint32_t> duProf =
        b->XiRelationObservationProfesseur()->NumerosObservationsDeProfesseur(prof);
    ASSERT_EQ(duProf.size(), 2u);
    b->XiRelationObservationProfesseur()->LireArticle(duProf.front(), r);
    EXPECT_EQ(r.GenreIndividu, tGI_Professeur);

    types->Supprimer(bavardage);
    EXPECT_FALSE(b->XiObservation()->Existe(bavardage));
    EXPECT_FALSE(b->XiObservationProfesseurEleve()->Existe(o1));
    EXPECT_FALSE(b->XiObservationProfesseurEleve()->Existe(o2));
    EXPECT_TRUE(b->XiObservationProfesseurEleve()->Existe(gardee));
    EXPECT_TRUE(b->XiRelationObservationProfesseur()->NumerosRelationsDObservation(bavardage).empty());
    EXPECT_EQ(b->XiRelationObservationProfesseur()->NumerosRelationsDObservation(garde).size(), 1u);

    const uint32_t carnet = B.TypeDefautDeCarnet();
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { types->Modifier(carnet, u"Carnet"); }));
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { types->Supprimer(carnet); }));
    EXPECT_TRUE(b->XiObservation()->Existe(carnet));
}

TEST_F(ServicesDossiersObservations, ADeletedPupilTakesTheObservationsOnHim) {
    const uint32_t eleve = B.NouvelEleve(u"Parti"), reste = B.NouvelEleve(u"Reste");
    const uint32_t type = B.TypeObservationLibre(u"Bavardage");
    const uint32_t sur = B.ObservationSur(eleve, type), surLAutre = B.ObservationSur(reste, type);
    B.Service<IServiceEleve>()->Supprimer(eleve, false);
    EXPECT_FALSE(b->XiEleve()->Existe(eleve));
    EXPECT_FALSE(b->XiObservationProfesseurEleve()->Existe(sur));
    EXPECT_TRUE(b->XiObservationProfesseurEleve()->Existe(surLAutre));
}

} // namespace
