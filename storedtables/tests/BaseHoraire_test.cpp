// The reserved and predefined rows of the stored tables of the timetable in a whole base.

#include "data/xi/TransactionBase.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// What the base holds of its reserved rows: the counts of the five tables and the numbers each
// table registered.
struct TypeReservesEssai {
    std::array<uint32_t, 5> Nombres{};
    std::array<uint32_t, 5> Alternances{};
    uint32_t SitePrincipal = 0, SalleVide = 0, MatiereVide = 0, GroupeLV1 = 0;
    bool operator==(const TypeReservesEssai&) const = default;
};

TypeReservesEssai ReservesEssai(TBaseXiBrvEssai& B) {
    TypeReservesEssai r;
    r.Nombres = {uint32_t(B.XiAlternance()->NombreArticles()), uint32_t(B.XiSite()->NombreArticles()),
                 uint32_t(B.XiSalle()->NombreArticles()), uint32_t(B.XiMatiere()->NombreArticles()),
                 uint32_t(B.XiMetaMatiere()->NombreArticles())};
    for (size_t i = 0; i < 5; ++i)
        r.Alternances[i] = B.XiAlternance()->NumeroAlternancePredefinie(TXiAlternance::OriginesInitiales[i]);
    r.SitePrincipal = B.XiSite()->NumeroSitePrincipal();
    r.SalleVide = B.XiSalle()->NumeroSalleVide();
    r.MatiereVide = B.XiMatiere()->NumeroMatiereVide();
    r.GroupeLV1 = B.XiMetaMatiere()->ChercherParOrigine(OCMM_Pre_LV1);
    return r;
}

TEST(BaseHoraire, ANewBaseHoldsTheReservedRowsAndLookingOnlyFindsThem) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("reserves.tlx");
    TypeReservesEssai nouvelle;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        nouvelle = ReservesEssai(*a.BaseXi);
    }
    const TypeReservesEssai attendu{{5, 1, 1, 1, 29}, {1, 2, 3, 4, 5}, 1, 1, 1, 3};
    EXPECT_EQ(nouvelle, attendu);

    // Read back, and looked for again without making anything: the same rows.
    TCoupleBrvEssai b;
    EXPECT_EQ(net_essai::Arbre(b.Lire(nom).get()), u"nil");
    EXPECT_EQ(ReservesEssai(*b.BaseXi), attendu);
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(ReservesEssai(*b.BaseXi), attendu);

    // A base without them, looked for only: nothing is made, nothing registered.
    b.BaseXi->ViderTables();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(ReservesEssai(*b.BaseXi), TypeReservesEssai{});
}

// Rows created, changed and deleted after the last save travel as journalled commands, their
// references as idents, and come back when the file is read.
TEST(BaseHoraire, ChangesAreJournalledAndReplayed) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("journal.tlx");
    uint32_t identSalle = 0, identSite = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& b = *a.BaseXi;
        auto transaction = [&](auto AChangement) {
            ComPtr<ITransactionBase> t;
            b.DebuterTransaction(false, t);
            AChangement();
            t->Valider();
        };
        transaction([&] {
            TypeSite site{0, OCS_Utilisateur, u"Annexe", 0x10};
            const uint32_t annexe = b.XiSite()->Creer(&site);
            identSite = site.Ident;
            TypeSalle salle;
            b.XiSalle()->RemplirArticleDefaut(salle);
            salle.Nom = u"A1";
            salle.NumeroSite = annexe;
            b.XiSalle()->Creer(&salle);
            identSalle = salle.Ident;
        });
        transaction([&] {
            const uint32_t numero = b.XiSalle()->NumeroDeIdent(identSalle);
            TypeSalle salle = b.XiSalle()->GetArticleExistant(numero)->Contenu();
            salle.Capacite = 32;
            salle.EmailResponsable = u"a1@school.nl";
            b.XiSalle()->Modifier(numero, &salle);
            TXiAlternance& alternances = *b.XiAlternance();
            TypeAlternance alternance;
            alternances.RemplirArticleDefaut(alternance);
            alternance.Code = u"X";
            alternances.Creer(&alternance);
            alternances.Supprimer(alternances.NumeroDeIdent(alternance.Ident));
        });
    }
    TCoupleBrvEssai c;
    EXPECT_EQ(net_essai::Arbre(c.Lire(nom).get()), u"nil");
    TXiSalle& salles = *c.BaseXi->XiSalle();
    const uint32_t numero = salles.NumeroDeIdent(identSalle);
    ASSERT_NE(numero, 0u);
    const TypeSalle salle = salles.GetArticleExistant(numero)->Contenu();
    EXPECT_EQ(salle.Nom, u"A1");
    EXPECT_EQ(salle.Capacite, 32u);
    EXPECT_EQ(salle.EmailResponsable, u"a1@school.nl");
    EXPECT_EQ(c.BaseXi->XiSite()->IdentDeNumero(salle.NumeroSite), identSite);
    EXPECT_EQ(c.BaseXi->XiAlternance()->NombreArticles(), 5u);
}

// A base with teachers, weightings, courses, their labels and cancellations and services, rows
// deleted before others so that the numbers change: written, read back with its references
// following the idents, and written again byte for byte.
TEST(BaseHoraire, AFilledBaseIsWrittenAgainByteForByte) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("horaire.tlx");
    uint32_t identCours = 0, identPonderation = 0, identProfesseur = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& b = *a.BaseXi;
        TXiProfesseur& profs = *b.XiProfesseur();
        // A teacher names its constraint set and its three logins.
        auto professeur = [&](const String& ANom) {
            TypeProfesseur p;
            profs.RemplirArticleDefaut(p);
            p.Nom = ANom;
            TypeContraintesProfesseur contrainte;
            b.XiContraintesProfesseur()->InitialiserArticle(&contrainte);
            p.NumeroContraintes = b.XiContraintesProfesseur()->CreerArticle(contrainte);
            for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                        std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                        std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
                TypeAuthentifiant login = b.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
                login.Login.DeChaine(ANom);
                p.*champ = b.XiAuthentifiant()->CreerArticle(login);
            }
            return profs.CreerArticle(p);
        };
        const uint32_t parti = professeur(u"Parti");
        const uint32_t dupont = professeur(u"Dupont");
        identProfesseur = profs.IdentDeNumero(dupont);
        profs.Supprimer(parti);

        TXiPonderation& ponderations = *b.XiPonderation();
        const uint32_t jetable = ponderations.TrouverOuCreerPonderation({7, 3}, false);
        const uint32_t ponderation = ponderations.TrouverOuCreerPonderation({5, 6}, false);
        identPonderation = ponderations.IdentDeNumero(ponderation);
        ponderations.Supprimer(jetable);

        TXiCours& cours = *b.XiCours();
        TypeCours c;
        cours.RemplirArticleDefaut(c);
        const uint32_t premier = cours.CreerArticle(c);
        c.Ident = 0;
        c.NumeroCoursPere = 0;
        c.Place = 12;
        c.Duree = 2;
        c.DomaineCours.AjouterIntervalle(1, 30);
        c.NumeroPonderation = ponderation;
        c.IdentifiantCours = 9;
        const uint32_t second = cours.CreerArticle(c);
        identCours = cours.IdentDeNumero(second);
        cours.Supprimer(premier);
        TypeAnnulationCours annulation{0, second, cacManuelle, 0, {}};
        annulation.DomaineAnnulation.AjouterIntervalle(4, 5);
        b.XiAnnulationCours()->CreerArticle(annulation);
        TypeEtiquetteCours etiquette{};
        etiquette.Raison = u"Sortie";
        etiquette.Code = u"SO";
        b.XiEtiquetteCours()->CreerArticle(etiquette);

        TypeMatiere matiere;
        b.XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Code = u"HG";
        matiere.Libelle = u"Histoire";
        const uint32_t histoire = b.XiMatiere()->CreerArticle(matiere);
        TypeService service;
        b.XiService()->RemplirArticleDefaut(service);
        service.NumeroMatiere = histoire;
        service.NumeroProfesseur = dupont;
        service.NumeroClasse = b.XiClasse()->NumeroClasseVide();
        service.EstEnCoEnseignement = true;
        const uint32_t pere = b.XiService()->CreerArticle(service);
        service.Ident = 0;
        service.GenreService = GS_SousMatiere;
        TypeSousMatiere sousMatiere{0, histoire, u"Histoire"};
        service.NumeroMatiere = b.XiSousMatiere()->CreerArticle(sousMatiere);
        service.IdentServicePere = b.XiService()->IdentDeNumero(pere);
        service.EstEnCoEnseignement = false;
        service.EstIssuDeCoEnseignement = true;
        b.XiService()->CreerArticle(service);
        a.Enregistrer();
    }
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(net_essai::Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& x = *b.BaseXi;
    const TypeCours lu = x.XiCours()->GetArticleExistant(x.XiCours()->NumeroDeIdent(identCours))->Contenu();
    EXPECT_EQ(x.XiPonderation()->IdentDeNumero(lu.NumeroPonderation), identPonderation);
    EXPECT_NE(lu.NumeroPonderation, x.XiPonderation()->NumeroPonderationStandard());
    uint32_t services = 0;
    for (uint32_t n : *x.XiService()) {
        ++services;
        EXPECT_EQ(x.XiProfesseur()->IdentDeNumero(x.XiService()->NumeroProfesseurDuService(n)), identProfesseur);
    }
    EXPECT_EQ(services, 2u);
    b.Enregistrer();

    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

} // namespace
