// The stored previous years, subject constraints, availabilities, journeys between sites and
// priorities in room groups: the layouts chosen by product and version, today's bytes, a round
// trip through a real file by ident, the older layout and the kinds that name no table, broken
// sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tests/BasesDisponibilitesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

constexpr const char16_t* cTablesDisponibilitesEssai[] = {u"ANNEEPRECEDENTE", u"TRAJETSITE",
                                                           u"CONTRAINTEMATIERECLASSE",
                                                           u"PRIORITERESSOURCEGROUPEDESALLES", u"DISPONIBILITE"};

template <class T>
T LigneDisponibilites(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

// Weeks 1 to 20 as their 8 stored bytes.
Octets& Semaines1A20(Octets& O) {
    return O.U8(0xFE).U8(0xFF).U8(0x1F).Zeros(5);
}

TEST(NetTablesDisponibilites, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Annee;
        const char* Trajet;
        const char* Contrainte;
        const char* Priorite;
        const char* Disponibilite;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 9, 9}, "-", "TNetTrajetSite", "TNetContrainteMatiereClasseTlxAvant1600",
         "TNetPrioriteRessourceGroupeDeSalles", "TNetDisponibilite"},
        {PVQ_TLX, {16, 0, 0, 0}, "-", "TNetTrajetSite", "TNetContrainteMatiereClasse",
         "TNetPrioriteRessourceGroupeDeSalles", "TNetDisponibilite"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetAnneePrecedente", "TNetTrajetSite", "TNetContrainteMatiereClasse",
         "TNetPrioriteRessourceGroupeDeSalles", "TNetDisponibilite"},
        {PVQ_BRIVEL, {19, 9, 0, 0}, "-", "-", "-", "-", "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetAnneePrecedente", "TNetTrajetSite", "TNetContrainteMatiereClasse",
         "TNetPrioriteRessourceGroupeDeSalles", "TNetDisponibilite"},
        {PVQ_VARENTA, {11, 0, 0, 0}, "-", "-", "-", "-", "-"},
        {PVQ_VARENTA, {19, 0, 0, 0}, "-", "TNetTrajetSite", "-", "-", "-"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetAnneePrecedente", "TNetTrajetSite", "TNetContrainteMatiereClasse",
         "TNetPrioriteRessourceGroupeDeSalles", "TNetDisponibilite"},
        {PVQ_OUTIL, {1, 0, 0, 0}, "-", "TNetTrajetSite", "TNetContrainteMatiereClasse",
         "TNetPrioriteRessourceGroupeDeSalles", "TNetDisponibilite"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        auto classe = [&](const char16_t* ATable) { return ClasseLueEssai(k.Produit, k.Version, ATable); };
        EXPECT_EQ(classe(u"ANNEEPRECEDENTE"), k.Annee);
        EXPECT_EQ(classe(u"TRAJETSITE"), k.Trajet);
        EXPECT_EQ(classe(u"CONTRAINTEMATIERECLASSE"), k.Contrainte);
        EXPECT_EQ(classe(u"PRIORITERESSOURCEGROUPEDESALLES"), k.Priorite);
        EXPECT_EQ(classe(u"DISPONIBILITE"), k.Disponibilite);
    }
}

// One row of each table in a new base: each section as it lies in the file.
TEST(NetTablesDisponibilites, TheSectionsHaveTheirExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("octets.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    TypeAnneePrecedente annee{0, u"Été", TDateTime(45000.0), TDateTime(45300.5)};
    A.XiAnneePrecedente()->CreerArticle(annee);
    const uint32_t siteB = disponibilites_essai::SiteEssai(A, u"B");
    TypeTrajetSite trajet{0, A.XiSite()->NumeroSitePrincipal(), siteB, TypeDuree(0.25)};
    A.XiTrajetSite()->CreerArticle(trajet);
    const uint32_t classe = liens_essai::ClasseLiens(A, u"4A");
    const uint32_t matiere1 = liens_essai::MatiereLiens(A, u"MATH");
    const uint32_t matiere2 = liens_essai::MatiereLiens(A, u"PHYS");
    TypeContrainteMatiereClasse contrainte{0, classe, matiere1, matiere2, SuccessionImposee, 2, gsiDemiJournee};
    A.XiContrainteMatiereClasse()->CreerArticle(contrainte);
    const uint32_t groupe = disponibilites_essai::SalleEssai(A, u"Labos");
    TypePrioriteRessourceGroupeDeSalles priorite{0, groupe, classe, Classe, 7};
    A.XiPrioriteRessourceGroupeDeSalles()->CreerArticle(priorite);
    TypeDisponibilite disponibilite{0, GA_Salle, groupe, 10, 15, GD_IndisponibiliteDure, {}};
    disponibilite.DomaineDisponibilite.AjouterIntervalle(1, 20);
    A.XiDisponibilite()->CreerArticle(disponibilite);
    a.Enregistrer();

    auto ident = [](TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->IdentDeNumero(ANumero); };
    Octets semaines;
    Semaines1A20(semaines);
    struct Cas {
        const char* Table;
        const char* Classe;
        TBytes Record;
    };
    const Cas cas[] = {
        {"ANNEEPRECEDENTE", "TNetAnneePrecedente", Octets().U32(1).Chaine("\xC3\x89t\xC3\xA9").F64(45000.0).F64(45300.5)},
        {"TRAJETSITE", "TNetTrajetSite",
         Octets().U32(1).U32(ident(A.XiSite(), A.XiSite()->NumeroSitePrincipal())).U32(ident(A.XiSite(), siteB)).F64(0.25)},
        {"CONTRAINTEMATIERECLASSE", "TNetContrainteMatiereClasse",
         Octets()
             .U32(1)
             .U32(ident(A.XiClasse(), classe))
             .U32(ident(A.XiMatiere(), matiere1))
             .U32(ident(A.XiMatiere(), matiere2))
             .U8(7)
             .U32(2)
             .U8(1)},
        {"PRIORITERESSOURCEGROUPEDESALLES", "TNetPrioriteRessourceGroupeDeSalles",
         Octets().U32(1).U32(ident(A.XiSalle(), groupe)).U32(ident(A.XiClasse(), classe)).U8(2).U32(7)},
        {"DISPONIBILITE", "TNetDisponibilite",
         Octets().U32(1).U8(2).U32(ident(A.XiSalle(), groupe)).U32(10).U32(15).U8(2).Bloc(semaines)},
    };
    const TSqueletteEssai squelette(LireFichierCatalogueEssai(nom));
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Table);
        Octets contenu;
        contenu.U32(1).I32(1).U32(0x69547241).Bloc(k.Record);
        const TBytes attendu = Octets()
                                   .Chaine("DATA")
                                   .Chaine(k.Table)
                                   .Chaine(k.Classe)
                                   .I32(int32_t(contenu.B.size()))
                                   .Bloc(contenu);
        EXPECT_EQ(squelette.Element(FromUtf8(k.Table)), attendu);
    }
}

// Every field read back by ident, the numbers of the rows named no longer those of the first
// base; written again, the sections keep their bytes.
TEST(NetTablesDisponibilites, RowsRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("disponibilites.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const disponibilites_essai::TypeDisponibilitesEssai r = disponibilites_essai::RemplirDisponibilitesEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        return ANumero ? ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero)) : 0;
    };
    // Rows made after deleted ones: their idents are not their numbers.
    EXPECT_NE(A.XiClasse()->IdentDeNumero(r.Classe), r.Classe);
    EXPECT_NE(A.XiSite()->IdentDeNumero(r.SiteA), r.SiteA);
    EXPECT_NE(A.XiSalle()->IdentDeNumero(r.Groupe), r.Groupe);

    ASSERT_EQ(B.XiAnneePrecedente()->NombreArticles(), 2u);
    for (uint32_t n : *A.XiAnneePrecedente()) {
        const TypeAnneePrecedente avant = A.XiAnneePrecedente()->GetArticleExistant(n)->Contenu();
        const TypeAnneePrecedente apres = LigneDisponibilites(*B.XiAnneePrecedente(), avant.Ident);
        EXPECT_EQ(apres.Libelle, avant.Libelle);
        EXPECT_EQ(double(apres.PremiereDate), double(avant.PremiereDate));
        EXPECT_EQ(double(apres.DerniereDate), double(avant.DerniereDate));
    }
    ASSERT_EQ(B.XiContrainteMatiereClasse()->NombreArticles(), 2u);
    for (uint32_t n : *A.XiContrainteMatiereClasse()) {
        const TypeContrainteMatiereClasse avant = A.XiContrainteMatiereClasse()->GetArticleExistant(n)->Contenu();
        const TypeContrainteMatiereClasse apres = LigneDisponibilites(*B.XiContrainteMatiereClasse(), avant.Ident);
        EXPECT_EQ(apres.NumeroClasse, dansB(A.XiClasse(), B.XiClasse(), avant.NumeroClasse));
        EXPECT_EQ(apres.NumeroMatiere1, dansB(A.XiMatiere(), B.XiMatiere(), avant.NumeroMatiere1));
        EXPECT_EQ(apres.NumeroMatiere2, dansB(A.XiMatiere(), B.XiMatiere(), avant.NumeroMatiere2));
        EXPECT_NE(apres.NumeroMatiere1, 0u);
        EXPECT_EQ(apres.Incompatibilite, avant.Incompatibilite);
        EXPECT_EQ(apres.MaxHeures, avant.MaxHeures);
        EXPECT_EQ(apres.GenreSuccessionImposee, avant.GenreSuccessionImposee);
    }
    ASSERT_EQ(B.XiDisponibilite()->NombreArticles(), 4u);
    for (uint32_t n : *A.XiDisponibilite()) {
        const TypeDisponibilite avant = A.XiDisponibilite()->GetArticleExistant(n)->Contenu();
        const TypeDisponibilite apres = LigneDisponibilites(*B.XiDisponibilite(), avant.Ident);
        SCOPED_TRACE(int(avant.GenreArticle));
        EXPECT_EQ(apres.GenreArticle, avant.GenreArticle);
        EXPECT_EQ(apres.NumeroArticle, dansB(A.GetTableArticleDispo(avant.GenreArticle),
                                             B.GetTableArticleDispo(avant.GenreArticle), avant.NumeroArticle));
        EXPECT_NE(apres.NumeroArticle, 0u);
        EXPECT_EQ(apres.PlaceDebut, 10u);
        EXPECT_EQ(apres.PlaceFin, 15u);
        EXPECT_EQ(apres.GenreDisponibilite, avant.GenreDisponibilite);
        EXPECT_EQ(apres.DomaineDisponibilite.Bits(), avant.DomaineDisponibilite.Bits());
    }
    ASSERT_EQ(B.XiTrajetSite()->NombreArticles(), 2u);
    for (uint32_t n : *A.XiTrajetSite()) {
        const TypeTrajetSite avant = A.XiTrajetSite()->GetArticleExistant(n)->Contenu();
        const TypeTrajetSite apres = LigneDisponibilites(*B.XiTrajetSite(), avant.Ident);
        EXPECT_EQ(apres.NumeroSiteA, dansB(A.XiSite(), B.XiSite(), avant.NumeroSiteA));
        EXPECT_EQ(apres.NumeroSiteB, dansB(A.XiSite(), B.XiSite(), avant.NumeroSiteB));
        EXPECT_NE(apres.NumeroSiteA, 0u);
        EXPECT_EQ(double(apres.DureeTrajet), double(avant.DureeTrajet));
    }
    ASSERT_EQ(B.XiPrioriteRessourceGroupeDeSalles()->NombreArticles(), 2u);
    for (uint32_t n : *A.XiPrioriteRessourceGroupeDeSalles()) {
        const TypePrioriteRessourceGroupeDeSalles avant =
            A.XiPrioriteRessourceGroupeDeSalles()->GetArticleExistant(n)->Contenu();
        const TypePrioriteRessourceGroupeDeSalles apres =
            LigneDisponibilites(*B.XiPrioriteRessourceGroupeDeSalles(), avant.Ident);
        EXPECT_EQ(apres.NumeroGroupeDeSalles, dansB(A.XiSalle(), B.XiSalle(), avant.NumeroGroupeDeSalles));
        EXPECT_EQ(apres.GenreRessource, avant.GenreRessource);
        EXPECT_EQ(apres.NumeroRessource, dansB(A.GetTableRessource(avant.GenreRessource),
                                               B.GetTableRessource(avant.GenreRessource), avant.NumeroRessource));
        EXPECT_NE(apres.NumeroRessource, 0u);
        EXPECT_EQ(apres.PrioriteRessource, avant.PrioriteRessource);
    }

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : cTablesDisponibilitesEssai) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(s1.Element(table).empty());
        EXPECT_EQ(s2.Element(table), s1.Element(table));
    }
}

// A base read as one of that product and version would be, with the predefined rows of a new
// base (the principal site, the empty room, class and subject).
struct TBaseDisponibilitesAncienne {
    TCoupleBrvEssai C;
    TBaseDisponibilitesAncienne(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
        C.Net->InitialiserBaseVide({}, false);
        VersionEssai(C, AProduit, AVersion);
    }
    TBaseXiBrvEssai& B() { return *C.BaseXi; }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->IdentDeNumero(ANumero); }
};

// This product before 16 stored no imposed succession: the constraint takes the new row's.
TEST(NetTablesDisponibilites, OlderSubjectConstraintsTakeTheNewRowsSuccession) {
    TBaseDisponibilitesAncienne base(PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& B = base.B();
    const uint32_t classe = base.Ident(B.XiClasse(), liens_essai::ClasseLiens(B, u"3B"));
    const uint32_t m1 = base.Ident(B.XiMatiere(), liens_essai::MatiereLiens(B, u"FRA"));
    const uint32_t m2 = base.Ident(B.XiMatiere(), liens_essai::MatiereLiens(B, u"HIST"));
    const TBytes section = Section({Octets().U32(5).U32(classe).U32(m1).U32(m2).U8(SuccessionImposee).U32(0),
                                    Octets().U32(6).U32(0).U32(m2).U32(m1).U8(MaxHDemiJournee).U32(2)},
                                   false);
    EXPECT_EQ(Arbre(LireSection(base.C, u"CONTRAINTEMATIERECLASSE", section).get()), u"nil");
    TypeContrainteMatiereClasse defaut;
    B.XiContrainteMatiereClasse()->RemplirArticleDefaut(defaut);
    const TypeContrainteMatiereClasse c5 = LigneDisponibilites(*B.XiContrainteMatiereClasse(), 5);
    EXPECT_EQ(c5.NumeroClasse, B.XiClasse()->NumeroDeIdent(classe));
    EXPECT_EQ(c5.NumeroMatiere2, B.XiMatiere()->NumeroDeIdent(m2));
    EXPECT_EQ(c5.Incompatibilite, SuccessionImposee);
    EXPECT_EQ(c5.GenreSuccessionImposee, defaut.GenreSuccessionImposee);
    const TypeContrainteMatiereClasse c6 = LigneDisponibilites(*B.XiContrainteMatiereClasse(), 6);
    EXPECT_EQ(c6.NumeroClasse, 0u); // no class: no error
    EXPECT_EQ(c6.MaxHeures, 2u);
}

// What a record names that is not there: the reference is left 0 with its error, and the row is
// kept. A kind beyond the enumeration names no table at all: one error, nothing looked up.
TEST(NetTablesDisponibilites, ReferencesAndKindsThatNameNothingAreReported) {
    TBaseDisponibilitesAncienne base(PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = base.B();
    const uint32_t salle = base.Ident(B.XiSalle(), disponibilites_essai::SalleEssai(B, u"A1"));
    const uint32_t matiere = base.Ident(B.XiMatiere(), liens_essai::MatiereLiens(B, u"SVT"));
    Octets semaines;
    Semaines1A20(semaines);
    struct Cas {
        const char* Nom;
        const char16_t* Table;
        TBytes Record;
        const char16_t* Erreur;
        std::function<uint32_t()> Reference; // the field left 0
    };
    const Cas cas[] = {
        {"availability of kind 4", u"DISPONIBILITE",
         Octets().U32(7).U8(4).U32(salle).U32(1).U32(2).U8(GD_Voeu).Bloc(semaines),
         u"ArticleDispo référencé inexistant",
         [&] { return LigneDisponibilites(*B.XiDisponibilite(), 7).NumeroArticle; }},
        {"availability of kind 255", u"DISPONIBILITE",
         Octets().U32(8).U8(255).U32(salle).U32(1).U32(2).U8(GD_Voeu).Bloc(semaines),
         u"ArticleDispo référencé inexistant",
         [&] { return LigneDisponibilites(*B.XiDisponibilite(), 8).NumeroArticle; }},
        {"availability of a room not there", u"DISPONIBILITE",
         Octets().U32(9).U8(GA_Salle).U32(999).U32(1).U32(2).U8(GD_Voeu).Bloc(semaines), u"IDENT = 999",
         [&] { return LigneDisponibilites(*B.XiDisponibilite(), 9).NumeroArticle; }},
        {"priority of kind 5", u"PRIORITERESSOURCEGROUPEDESALLES", Octets().U32(3).U32(salle).U32(salle).U8(5).U32(1),
         u"Ressource inexistante",
         [&] { return LigneDisponibilites(*B.XiPrioriteRessourceGroupeDeSalles(), 3).NumeroRessource; }},
        {"priority in no room group", u"PRIORITERESSOURCEGROUPEDESALLES",
         Octets().U32(4).U32(0).U32(salle).U8(Salle).U32(1), u"",
         [&] { return LigneDisponibilites(*B.XiPrioriteRessourceGroupeDeSalles(), 4).NumeroGroupeDeSalles; }},
        {"journey from a site not there", u"TRAJETSITE",
         Octets().U32(2).U32(999).U32(base.Ident(B.XiSite(), B.XiSite()->NumeroSitePrincipal())).F64(0.5),
         u"IDENT = 999", [&] { return LigneDisponibilites(*B.XiTrajetSite(), 2).NumeroSiteA; }},
        {"constraint of a class not there", u"CONTRAINTEMATIERECLASSE",
         Octets().U32(3).U32(999).U32(matiere).U32(matiere).U8(Rien).U32(0).U8(0), u"IDENT = 999",
         [&] { return LigneDisponibilites(*B.XiContrainteMatiereClasse(), 3).NumeroClasse; }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const String arbre = Arbre(LireSection(base.C, k.Table, Section({k.Record}, true)).get());
        EXPECT_NE(arbre, u"nil");
        EXPECT_NE(arbre.find(k.Erreur), String::npos) << ToUtf8(arbre);
        EXPECT_EQ(k.Reference(), 0u);
    }

    // Written, a kind beyond the enumeration is an error of the table, and no ident.
    auto& net = CoucheDe<TNetDisponibilite>(*base.C.Net->GetNetTableParNom(u"DISPONIBILITE"));
    TypeDisponibilite ligne{7, TypeGenreArticleDispo(4), 1, 1, 2, GD_Voeu, {}};
    TypeNetDisponibilite stocke;
    ComPtr<IResultat> erreur;
    net.ArticleVersStocke(ligne, stocke, 1, 1, erreur);
    EXPECT_EQ(stocke.IdentArticle, 0u);
    EXPECT_EQ(stocke.GenreArticle, 4);
    EXPECT_EQ(Arbre(erreur.get()),
              u"Erreur conversion sérialisation DISPONIBILITE{ArticleDispo référencé inexistant}");
}

// Records cut short, counts beyond the articles or negative, a label's length beyond the bytes:
// the read fails or reports, without reading or allocating past the section.
TEST(NetTablesDisponibilites, BrokenSectionsFailTheRead) {
    Octets semaines;
    Semaines1A20(semaines);
    struct Cas {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Record;
        size_t PlaceLongueur;
        bool Canaris = true;
    };
    const Cas cas[] = {
        {u"ANNEEPRECEDENTE", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).Chaine("2024").F64(1.0).F64(2.0), 4},
        {u"TRAJETSITE", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).U32(1).U32(1).F64(0.5), 0},
        {u"CONTRAINTEMATIERECLASSE", PVQ_BRIVEL, {22, 0, 0, 0},
         Octets().U32(1).U32(0).U32(1).U32(1).U8(0).U32(0).U8(0), 0},
        {u"CONTRAINTEMATIERECLASSE", PVQ_TLX, {15, 0, 0, 0}, Octets().U32(1).U32(0).U32(1).U32(1).U8(0).U32(0), 0,
         false},
        {u"PRIORITERESSOURCEGROUPEDESALLES", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).U32(1).U32(1).U8(4).U32(1),
         0},
        {u"DISPONIBILITE", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).U8(2).U32(1).U32(1).U32(2).U8(0).Bloc(semaines),
         0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + std::to_string(k.Produit));
        if (k.Canaris) {
            stockes_essai::VerifierSectionsCasseesEssai(k.Record, 1, k.PlaceLongueur, [&](const TBytes& AContenu) {
                TCoupleBrvEssai c;
                VersionEssai(c, k.Produit, k.Version);
                return Arbre(LireSection(c, k.Table, AContenu).get());
            });
        } else {
            const TBytes coupe(k.Record.begin(), k.Record.end() - 1);
            for (const TBytes& contenu : {Section({coupe}, false), Section({k.Record}, false, 0x7FFFFFFF)}) {
                TCoupleBrvEssai c;
                VersionEssai(c, k.Produit, k.Version);
                EXPECT_THROW(LireSection(c, k.Table, contenu), EExceptionNet);
            }
        }
    }
}

// The older base of the seeds: each section read by the layout its product and version choose.
TEST(NetTablesDisponibilites, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesDisponibilitesAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            const String nom = FromUtf8(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(nom);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            LireSection(c, nom, s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), 1u);
        }
    }
}

} // namespace
