// The stored health tables: a round trip through a file by ident, the bytes of the current
// records, the predefined items and symptoms, the layouts older bases choose, the older visits
// that make their act and symptom links, the older labels, and broken records.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "storedtables/tables/NetTableBrv_Sante.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class X>
auto LuSante(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

uint32_t EleveSante(TBaseXiBrvEssai& B, const char16_t* ANom) {
    auto login = [&](TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant l = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, AGenre);
        l.Login.DeChaine(ANom);
        return B.XiAuthentifiant()->CreerArticle(l);
    };
    B.XiRegimeSortie()->TrouverOuCreerRegimeSortieParDefaut(false);
    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = login(GAut_Brivel);
    eleve.NumeroAuthentifiantENT = login(GAut_ENT);
    return B.XiEleve()->CreerArticle(eleve);
}

template <class X, class E>
uint32_t ParOrigineSante(X& ATable, E AOrigine) {
    for (uint32_t numero : ATable)
        if (ATable.GetArticleExistant(numero)->Contenu().OrigineCreation == AOrigine) return numero;
    return 0;
}

} // namespace

TEST(NetTablesSante, HealthRoundTripsThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("sante.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t parti = EleveSante(A, u"PARTI");
    const uint32_t eva = EleveSante(A, u"EVA");
    const uint32_t tom = EleveSante(A, u"TOM");
    A.XiEleve()->Supprimer(parti);
    TypeDossierMedical fiche{0, u"Dr Claes", u"0102030405", true, u"asthme", u"inhalateur"};
    A.XiDossierMedical()->CreerArticle(fiche);
    TypeInfoMedicale info{0, OCIFM_Utilisateur, u"Kiwi", IFM_Allergie, true};
    const uint32_t kiwi = A.XiInfoMedicale()->CreerArticle(info);
    TypeActeMedical acte{0, u"Pansement"};
    A.XiActeMedical()->CreerArticle(acte);
    TypeSymptomeMedical symptome{0, OCSM_Utilisateur, u"Nausée"};
    const uint32_t nausee = A.XiSymptomeMedical()->CreerArticle(symptome);
    TypePassageInfirmerie passage;
    A.XiPassageInfirmerie()->RemplirArticleDefaut(passage);
    passage.NumeroEleve = eva;
    passage.NumeroAccompagnateur = tom;
    passage.HeureDepart = TDateTime(45100.4);
    passage.HeureRetour = TDateTime(45100.45);
    passage.Commentaire = u"chute";
    passage.HorsCours = true;
    passage.TypeIntervention = TII_Prolongee;
    passage.IssueIntervention = III_RetourDomicile;
    passage.Confidentiel = true;
    const uint32_t numeroPassage = A.XiPassageInfirmerie()->CreerArticle(passage);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    const TypePassageInfirmerie lu =
        LuSante(*B.XiPassageInfirmerie(), A.XiPassageInfirmerie()->IdentDeNumero(numeroPassage));
    EXPECT_EQ(lu.NumeroEleve, dansB(A.XiEleve(), B.XiEleve(), eva));
    EXPECT_NE(lu.NumeroEleve, eva);
    EXPECT_EQ(lu.NumeroAccompagnateur, dansB(A.XiEleve(), B.XiEleve(), tom));
    EXPECT_NE(lu.NumeroAccompagnateur, 0u);
    EXPECT_EQ(lu.Commentaire, u"chute");
    EXPECT_EQ(lu.TypeIntervention, TII_Prolongee);
    EXPECT_EQ(lu.IssueIntervention, III_RetourDomicile);
    EXPECT_TRUE(lu.Confidentiel);
    EXPECT_FALSE(lu.PublicationWeb);
    ASSERT_EQ(B.XiDossierMedical()->NombreArticles(), 1u);
    const TypeDossierMedical ficheLue = B.XiDossierMedical()->GetArticleExistant(*B.XiDossierMedical()->begin())->Contenu();
    EXPECT_EQ(ficheLue.NomMedecin, u"Dr Claes");
    EXPECT_EQ(ficheLue.CommentaireParent, u"inhalateur");
    EXPECT_TRUE(ficheLue.HospitatlisationAutorise);
    EXPECT_EQ(LuSante(*B.XiInfoMedicale(), A.XiInfoMedicale()->IdentDeNumero(kiwi)).Libelle, u"Kiwi");
    EXPECT_EQ(LuSante(*B.XiSymptomeMedical(), A.XiSymptomeMedical()->IdentDeNumero(nausee)).Libelle, u"Nausée");
    // The predefined rows come back with their origins and are not made twice.
    EXPECT_EQ(B.XiInfoMedicale()->NombreArticles(), 24u);
    EXPECT_EQ(B.XiSymptomeMedical()->NombreArticles(), 8u);
    EXPECT_EQ(B.XiActeMedical()->NombreArticles(), 1u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The current visit always stores 0 for its act and symptom, whatever it is given to write;
// items store their enumerations as words, symptoms their origin as one byte.
TEST(NetTablesSante, CurrentRecordsHaveTheirExactBytes) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    const uint32_t eleve = EleveSante(*c.BaseXi, u"EVA");
    TypePassageInfirmerie passage{};
    passage.Ident = 4;
    passage.NumeroEleve = eleve;
    passage.HeureDepart = TDateTime(45000.5);
    passage.Commentaire = u"Été";
    passage.TypeIntervention = TII_Breve;
    passage.IssueIntervention = III_RetourClasse;
    passage.PublicationWeb = true;
    TypeNetPassageInfirmerie stocke{};
    stocke.IdentActeMedical = 77;
    stocke.IdentSymptomeMedical = 78;
    ComPtr<IResultat> erreur;
    auto* net = CoucheDe<TNetPassageInfirmerie>(c.Net->GetNetTableParNom(u"PASSAGEINFIRMERIE"));
    ASSERT_NE(net, nullptr);
    net->ArticleVersStocke(passage, stocke, 1, 0, erreur);
    EXPECT_EQ(erreur.get(), nullptr);
    Octets attendu;
    attendu.U32(4).U32(c.BaseXi->XiEleve()->IdentDeNumero(eleve)).F64(45000.5).F64(0).U32(0).Chaine("\xC3\x89t\xC3\xA9");
    attendu.U8(0).U32(0).U32(0).U32(1).U32(2).U8(0).U8(1);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(attendu));

    Octets info;
    info.U32(3).U32(OCIFM_Pre_Allergene_Soja).Chaine("Soja").U32(IFM_Allergie).U8(1);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetInfoMedicale{3, OCIFM_Pre_Allergene_Soja, u"Soja", IFM_Allergie, true}), TBytes(info));
    Octets symptome;
    symptome.U32(2).U8(OCSM_Pre_Fievre).Chaine("Fi\xC3\xA8vre");
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetSymptomeMedical{2, OCSM_Pre_Fievre, u"Fièvre"}), TBytes(symptome));
}

// The symptoms' DATA section of a new base: its name and class, its size, the ident counter and
// the count, then each symptom behind its canary in the order of its origin.
TEST(NetTablesSante, TheSymptomsSectionOfANewBaseHasItsExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("symptomes.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        a.Enregistrer();
    }
    const char* libelles[] = {"Br\xC3\xBBlure",     "Coupure",        "Fi\xC3\xA8vre",     "Foulure",
                              "Maux de t\xC3\xAAte", "Maux de ventre", "Membre cass\xC3\xA9"};
    std::vector<TBytes> articles;
    for (uint8_t i = 1; i <= 7; ++i) {
        Octets o;
        o.U32(i).U8(i).Chaine(libelles[i - 1]);
        articles.push_back(o);
    }
    const TBytes contenu = Section(articles, true, -1, 7);
    Octets attendu;
    attendu.Chaine("DATA").Chaine("SYMPTOMEMEDICAL").Chaine("TNetSymptomeMedical").I32(int32_t(contenu.size()));
    attendu.Bloc(contenu);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"SYMPTOMEMEDICAL"), TBytes(attendu));
}

TEST(NetTablesSante, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, u"DOSSIERMEDICAL", nullptr},
        {PVQ_TLX, {15, 0, 0, 0}, u"INFOMEDICALE", nullptr},
        {PVQ_TLX, {15, 0, 0, 0}, u"ACTEMEDICAL", nullptr},
        {PVQ_TLX, {16, 0, 0, 0}, u"DOSSIERMEDICAL", &TNetDossierMedical::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"INFOMEDICALE", &TNetInfoMedicale::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"ACTEMEDICAL", &TNetActeMedicalBrvAvant20_0_0::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"SYMPTOMEMEDICAL", nullptr},
        {PVQ_TLX, {19, 0, 0, 0}, u"PASSAGEINFIRMERIE", nullptr},
        {PVQ_TLX, {21, 0, 0, 0}, u"PASSAGEINFIRMERIE", &TNetPassageInfirmerieVRTAvant22_0_0::ClassInfo},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"PASSAGEINFIRMERIE", &TNetPassageInfirmerieVRTAvant22_0_0::ClassInfo},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"PASSAGEINFIRMERIE", &TNetPassageInfirmerie::ClassInfo},
        {PVQ_BRIVEL, {20, 0, 0, 0}, u"ACTEMEDICAL", &TNetActeMedical::ClassInfo},
        {PVQ_VARENTA, {9, 0, 0, 0}, u"DOSSIERMEDICAL", nullptr},
        {PVQ_VARENTA, {9, 0, 0, 0}, u"SYMPTOMEMEDICAL", &TNetSymptomeMedicalVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"DOSSIERMEDICAL", &TNetDossierMedicalVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"INFOMEDICALE", &TNetInfoMedicaleVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"PASSAGEINFIRMERIE", &TNetPassageInfirmerieVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"DOSSIERMEDICAL", &TNetDossierMedical::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"PASSAGEINFIRMERIE", &TNetPassageInfirmerieVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"ACTEMEDICAL", &TNetActeMedicalBrvAvant20_0_0::ClassInfo},
        {PVQ_VARENTA, {21, 0, 0, 0}, u"PASSAGEINFIRMERIE", &TNetPassageInfirmerieVRTAvant22_0_0::ClassInfo},
        {PVQ_VARENTA, {21, 0, 0, 0}, u"SYMPTOMEMEDICAL", &TNetSymptomeMedical::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(k.Table);
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Classe);
    }
}

// A new base holds the 23 items (protected) and the 7 symptoms; a base only looking finds them
// by origin alone, so a row that lost its origin is not found; a user symptom or item of a
// predefined label becomes the predefined row.
TEST(NetTablesSante, ThePredefinedItemsAndSymptomsAreFoundOrMade) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("neuve.tlx"));
    TBaseXiBrvEssai& A = *a.BaseXi;
    EXPECT_EQ(A.XiInfoMedicale()->NombreArticles(), 23u);
    EXPECT_EQ(A.XiSymptomeMedical()->NombreArticles(), 7u);
    const uint32_t halal = ParOrigineSante(*A.XiInfoMedicale(), OCIFM_Pre_Restriction_Halal);
    ASSERT_NE(halal, 0u);
    EXPECT_EQ(A.XiInfoMedicale()->GetArticleExistant(halal)->Contenu().Libelle, u"Halâl");
    EXPECT_FALSE(A.XiInfoMedicale()->EstModifiable(halal));
    EXPECT_TRUE(A.XiInfoMedicale()->GetArticleExistant(ParOrigineSante(*A.XiInfoMedicale(), OCIFM_Pre_Allergene_Lait))
                    ->Contenu()
                    .Alimentaire);
    EXPECT_EQ(A.XiSymptomeMedical()
                  ->GetArticleExistant(ParOrigineSante(*A.XiSymptomeMedical(), OCSM_Pre_MauxDeTete))
                  ->Contenu()
                  .Libelle,
              u"Maux de tête");

    TCoupleBrvEssai c;
    TBaseXiBrvEssai& C = *c.BaseXi;
    TypeSymptomeMedical coupure{0, OCSM_Utilisateur, u"Coupure"};
    const uint32_t numeroCoupure = C.XiSymptomeMedical()->CreerArticle(coupure);
    TypeInfoMedicale bcg{0, OCIFM_Utilisateur, u"BCG", IFM_Vaccination, false};
    const uint32_t numeroBcg = C.XiInfoMedicale()->CreerArticle(bcg);
    TGestionnaireArticlesInitiauxSymptomeMedical symptomes(&C);
    TGestionnaireArticlesInitiauxInfoMedicale infos(&C);
    symptomes.Preparer(true);
    infos.Preparer(true);
    EXPECT_EQ(C.XiSymptomeMedical()->NombreArticles(), 1u);
    EXPECT_EQ(C.XiSymptomeMedical()->GetArticleExistant(numeroCoupure)->Contenu().OrigineCreation, OCSM_Utilisateur);
    EXPECT_EQ(C.XiInfoMedicale()->NombreArticles(), 1u);
    EXPECT_TRUE(C.XiInfoMedicale()->EstModifiable(numeroBcg));
    symptomes.Preparer(false);
    infos.Preparer(false);
    EXPECT_EQ(C.XiSymptomeMedical()->NombreArticles(), 7u);
    EXPECT_EQ(C.XiSymptomeMedical()->GetArticleExistant(numeroCoupure)->Contenu().OrigineCreation, OCSM_Pre_Coupure);
    EXPECT_EQ(C.XiInfoMedicale()->NombreArticles(), 23u);
    EXPECT_EQ(C.XiInfoMedicale()->GetArticleExistant(numeroBcg)->Contenu().OrigineCreation, OCIFM_Pre_Vaccin_BCG);
    EXPECT_FALSE(C.XiInfoMedicale()->EstModifiable(numeroBcg));
    symptomes.Preparer(false);
    infos.Preparer(false);
    EXPECT_EQ(C.XiSymptomeMedical()->NombreArticles(), 7u);
    EXPECT_EQ(C.XiInfoMedicale()->NombreArticles(), 23u);
}

// Visits of bases before 22 make a relation row for their act and their symptom once created;
// an act that designates no row is reported and makes none. The privacy flags take the default
// row's values. Before 12 the comment comes from the old text table, read before them.
TEST(NetTablesSante, OlderVisitsMakeTheirActAndSymptomLinks) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
    };
    for (const Cas& k : {Cas{PVQ_BRIVEL, {21, 0, 0, 0}}, Cas{PVQ_TLX, {20, 0, 0, 0}}, Cas{PVQ_VARENTA, {21, 0, 0, 0}},
                         Cas{PVQ_VARENTA, {19, 0, 0, 0}}, Cas{PVQ_VARENTA, {11, 0, 0, 0}}}) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " product " + std::to_string(int(k.Produit)));
        const bool avant12 = k.Version < TypeVersion{12};
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        const uint32_t eleve = B.XiEleve()->IdentDeNumero(EleveSante(B, u"EVA"));
        TypeActeMedical acte{0, u"Pansement"};
        const uint32_t identActe = B.XiActeMedical()->IdentDeNumero(B.XiActeMedical()->CreerArticle(acte));
        TypeSymptomeMedical symptome{0, OCSM_Utilisateur, u"Nausée"};
        const uint32_t identSymptome =
            B.XiSymptomeMedical()->IdentDeNumero(B.XiSymptomeMedical()->CreerArticle(symptome));
        TypePassageInfirmerie defaut;
        B.XiPassageInfirmerie()->RemplirArticleDefaut(defaut);

        auto visite = [&](uint32_t AIdent, double ADepart, uint32_t AActe, uint32_t ASymptome) {
            Octets o;
            o.U32(AIdent).U32(eleve).F64(ADepart).F64(ADepart + 0.01).U32(0);
            if (avant12)
                o.U32(12);
            else
                o.Chaine("chute");
            o.U8(1).U32(ASymptome).U32(AActe);
            if (avant12)
                o.U8(TII_Breve).U8(III_RetourClasse);
            else
                o.U32(0x0101).U32(III_RetourClasse);
            return TBytes(o);
        };
        if (avant12)
            LireSection(c, u"TEXTE",
                        Section({stockes_essai::OctetsEnregistrement(TypeNetTexteVrtAvant1200{12, u"chute"})}, true));
        const String erreurs = Arbre(LireSection(c, u"PASSAGEINFIRMERIE",
                                                 Section({visite(5, 45000.4, identActe, identSymptome),
                                                          visite(6, 45001.4, 0, identSymptome),
                                                          visite(7, 45002.4, 9999, 0)},
                                                         true))
                                         .get());
        EXPECT_NE(erreurs.find(u"IDENT = 9999"), String::npos) << ToUtf8(erreurs);
        const TypePassageInfirmerie lu = LuSante(*B.XiPassageInfirmerie(), 5);
        EXPECT_EQ(lu.NumeroEleve, B.XiEleve()->NumeroDeIdent(eleve));
        EXPECT_EQ(lu.Commentaire, u"chute");
        EXPECT_TRUE(lu.HorsCours);
        EXPECT_EQ(lu.TypeIntervention, TII_Breve);
        EXPECT_EQ(lu.IssueIntervention, III_RetourClasse);
        EXPECT_EQ(lu.Confidentiel, defaut.Confidentiel);
        EXPECT_EQ(lu.PublicationWeb, defaut.PublicationWeb);
        TXiRelationActeMedicalPassageInfirmerie& actes = *B.XiRelationActeMedicalPassageInfirmerie();
        TXiRelationSymptomeMedicalPassageInfirmerie& symptomes = *B.XiRelationSymptomeMedicalPassageInfirmerie();
        const uint32_t p5 = B.XiPassageInfirmerie()->NumeroDeIdent(5);
        const uint32_t p6 = B.XiPassageInfirmerie()->NumeroDeIdent(6);
        const uint32_t p7 = B.XiPassageInfirmerie()->NumeroDeIdent(7);
        ASSERT_NE(p7, 0u);
        EXPECT_EQ(actes.ActesDuPassage(p5), (std::vector<uint32_t>{B.XiActeMedical()->NumeroDeIdent(identActe)}));
        EXPECT_EQ(symptomes.SymptomesDuPassage(p5),
                  (std::vector<uint32_t>{B.XiSymptomeMedical()->NumeroDeIdent(identSymptome)}));
        EXPECT_TRUE(actes.ActesDuPassage(p6).empty());
        EXPECT_EQ(symptomes.SymptomesDuPassage(p6).size(), 1u);
        EXPECT_TRUE(actes.ActesDuPassage(p7).empty());
        EXPECT_TRUE(symptomes.SymptomesDuPassage(p7).empty());
        EXPECT_EQ(actes.NombreArticles(), 1u);
        EXPECT_EQ(symptomes.NombreArticles(), 2u);
    }

    // Today's visit ignores whatever its act and symptom fields hold.
    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& D = *d.BaseXi;
    const uint32_t eleve = D.XiEleve()->IdentDeNumero(EleveSante(D, u"EVA"));
    TypeActeMedical acte{0, u"Pansement"};
    const uint32_t identActe = D.XiActeMedical()->IdentDeNumero(D.XiActeMedical()->CreerArticle(acte));
    TypeNetPassageInfirmerie courant{};
    courant.Ident = 3;
    courant.IdentEleve = eleve;
    courant.IdentActeMedical = identActe;
    courant.IdentSymptomeMedical = 9999;
    EXPECT_EQ(Arbre(LireSection(d, u"PASSAGEINFIRMERIE", Section({stockes_essai::OctetsEnregistrement(courant)}, true)).get()), u"nil");
    EXPECT_EQ(D.XiRelationActeMedicalPassageInfirmerie()->NombreArticles(), 0u);
    EXPECT_EQ(D.XiPassageInfirmerie()->NombreArticles(), 1u);
}

// The marks product before 20: a visit of a pupil gone to the past pupils is dropped without a
// word (and makes no link); one of a pupil missing is kept without pupil and without error.
TEST(NetTablesSante, OlderVisitsOfPastPupilsAreDropped) {
    for (const TypeVersion& version : {TypeVersion{11, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        const bool avant12 = version < TypeVersion{12};
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        TypeActeMedical acte{0, u"Pansement"};
        const uint32_t identActe = B.XiActeMedical()->IdentDeNumero(B.XiActeMedical()->CreerArticle(acte));
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
            dictionnaire->Get(convertisseurs_historique::SSeparationEleve));
        ASSERT_NE(separateur, nullptr);
        separateur->AjouterTranslationAvecIndicateur(800, 1, true);
        auto visite = [&](uint32_t AIdent, uint32_t AEleve) {
            Octets o;
            o.U32(AIdent).U32(AEleve).F64(45000 + AIdent).F64(0).U32(0);
            if (avant12)
                o.U32(0);
            else
                o.Chaine("");
            o.U8(0).U32(0).U32(identActe);
            if (avant12)
                o.U8(0).U8(0);
            else
                o.U32(0).U32(0);
            return TBytes(o);
        };
        const String erreurs =
            Arbre(LireSection(c, u"PASSAGEINFIRMERIE", Section({visite(1, 800), visite(2, 999)}, true)).get());
        EXPECT_EQ(erreurs, u"nil");
        EXPECT_EQ(B.XiPassageInfirmerie()->NumeroDeIdent(1), 0u);
        EXPECT_EQ(LuSante(*B.XiPassageInfirmerie(), 2).NumeroEleve, 0u);
        EXPECT_EQ(B.XiRelationActeMedicalPassageInfirmerie()->NombreArticles(), 1u);
    }
}

// The older items, symptoms, acts and medical files of the marks product: texts from their
// short strings, origins from their labels (items trimmed and of their own type only, symptoms
// untrimmed), comments from the old text table.
TEST(NetTablesSante, OlderLabelsGiveTheirOrigins) {
    struct CasInfo {
        const char* Libelle;
        TypeGenreInfoMedicale Type;
        TypeOrigineCreationInfoMedicale Origine;
    };
    const CasInfo infos[] = {
        {"hépatite b ", IFM_Vaccination, OCIFM_Pre_Vaccin_HepatiteB},
        {"hépatite b ", IFM_Allergie, OCIFM_Utilisateur},
        {" VÉGÉTARIEN", IFM_Restriction, OCIFM_Pre_Restriction_Vegetarien},
        {"Kiwi", IFM_Allergie, OCIFM_Utilisateur},
        {"Lait", TypeGenreInfoMedicale(5), OCIFM_Utilisateur},
    };
    for (const CasInfo& k : infos) {
        SCOPED_TRACE(k.Libelle);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        TypeNetInfoMedicaleVRTAvant12_0_0 s{3, FromUtf8(k.Libelle), k.Type, true};
        EXPECT_EQ(Arbre(LireSection(c, u"INFOMEDICALE", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        const TypeInfoMedicale lu = LuSante(*c.BaseXi->XiInfoMedicale(), 3);
        EXPECT_EQ(lu.OrigineCreation, k.Origine);
        EXPECT_EQ(lu.Libelle, FromUtf8(k.Libelle));
        EXPECT_TRUE(lu.Alimentaire);
    }
    struct CasSymptome {
        const char* Libelle;
        TypeOrigineCreationSymptomeMedical Origine;
    };
    for (const CasSymptome& k : {CasSymptome{"fièvre", OCSM_Pre_Fievre}, CasSymptome{"fièvre ", OCSM_Utilisateur},
                                 CasSymptome{"MEMBRE CASSÉ", OCSM_Pre_MembreCasse}}) {
        SCOPED_TRACE(k.Libelle);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        TypeNetSymptomeMedicalVRTAvantBrivel s{4, FromUtf8(k.Libelle)};
        EXPECT_EQ(Arbre(LireSection(c, u"SYMPTOMEMEDICAL", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        EXPECT_EQ(LuSante(*c.BaseXi->XiSymptomeMedical(), 4).OrigineCreation, k.Origine);
    }

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TypeNetDossierMedicalVRTAvant12_0_0 fiche{5, u"Dr Maes", u"0607080910", true, 14, 0};
    TypeNetActeMedicalBrvAvant20_0_0 acte{6, u"Compresse"};
    LireSection(c, u"TEXTE", Section({stockes_essai::OctetsEnregistrement(TypeNetTexteVrtAvant1200{14, u"Asthme"})}, true));
    EXPECT_EQ(Arbre(LireSection(c, u"DOSSIERMEDICAL", Section({stockes_essai::OctetsEnregistrement(fiche)}, true)).get()), u"nil");
    EXPECT_EQ(Arbre(LireSection(c, u"ACTEMEDICAL", Section({stockes_essai::OctetsEnregistrement(acte)}, true)).get()), u"nil");
    const TypeDossierMedical ficheLue = LuSante(*c.BaseXi->XiDossierMedical(), 5);
    EXPECT_EQ(ficheLue.NomMedecin, u"Dr Maes");
    EXPECT_EQ(ficheLue.TelephoneMedecin, u"0607080910");
    EXPECT_TRUE(ficheLue.HospitatlisationAutorise);
    EXPECT_EQ(ficheLue.Commentaire, u"Asthme");
    EXPECT_EQ(LuSante(*c.BaseXi->XiActeMedical(), 6).Libelle, u"Compresse");
}

// Each older reader with a record cut short, a count beyond the section and a length word
// beyond its capacity or the bytes: the read fails or reports, nothing past the section.
TEST(NetTablesSante, BrokenOlderRecordsFailTheRead) {
    struct Lecteur {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // a length word to damage, 0 for none
    };
    TypeNetPassageInfirmerieVRTAvant22_0_0 visite{};
    visite.Commentaire = u"x";
    const Lecteur lecteurs[] = {
        {"medical files 11", u"DOSSIERMEDICAL", PVQ_VARENTA, {11, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetDossierMedicalVRTAvant12_0_0{}), 4},
        {"items 11", u"INFOMEDICALE", PVQ_VARENTA, {11, 0, 0, 0}, stockes_essai::OctetsEnregistrement(TypeNetInfoMedicaleVRTAvant12_0_0{}), 4},
        {"acts 19", u"ACTEMEDICAL", PVQ_TLX, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(TypeNetActeMedicalBrvAvant20_0_0{}), 4},
        {"symptoms 19", u"SYMPTOMEMEDICAL", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetSymptomeMedicalVRTAvantBrivel{}), 4},
        // The comment's count after the pupils and the two times.
        {"visits 21", u"PASSAGEINFIRMERIE", PVQ_BRIVEL, {21, 0, 0, 0}, stockes_essai::OctetsEnregistrement(visite), 28},
        {"visits 19", u"PASSAGEINFIRMERIE", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(visite), 28},
        {"visits 11", u"PASSAGEINFIRMERIE", PVQ_VARENTA, {11, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetPassageInfirmerieVRTAvant12_0_0{}), 0},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierLecteurCasseEssai(l.Produit, l.Version, l.Table, l.Article, l.PlaceLongueur);
    }
}
