// The stored pupils, guardians and their lists: layouts chosen by product and version, a round
// trip through a real file by ident, the older layouts with the addresses and logins they kept
// inside, the pupils' history, broken records, and the predefined civilities.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/conversion/ConvertisseursFamille.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "storedtables/tables/NetTableBrv_Eleve.h"
#include "storedtables/tables/NetTableBrv_Famille.h"
#include "storedtables/tables/NetTableBrv_Historique.h"
#include "storedtables/tables/NetTableBrv_RelationsEleves.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "storedtables/tests/BasesElevesEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// One record of a layout as the record serialiser writes it.
template <class T, class X>
T LuEleves(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

const TClassInfo* ClasseNetEleves(TCoupleBrvEssai& C, const char16_t* ANom) {
    TNetXi* net = C.Net->GetNetTableParNom(ANom);
    return net ? net->ClassType() : nullptr;
}

TEST(NetTablesEleves, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Eleve; // nil: not stored (or not read)
        const TClassInfo* EleveGEP;
        const TClassInfo* Historique;
        const TClassInfo* Responsable;
        const TClassInfo* Civilite;
        const TClassInfo* LienParente;
        const TClassInfo* Coordonnees;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 2, 0, 0}, &TNetEleveTlxAvant1600::ClassInfo, &TNetEleveGEPTlxAvant1600::ClassInfo, nullptr,
         &TNetResponsableTlxAvant1600::ClassInfo, &TNetCiviliteTlxAvant1600::ClassInfo,
         &TNetLienParenteBrvAvant2000::ClassInfo, nullptr},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetEleveTlxAvantBrivel::ClassInfo, &TNetEleveGEPTlxAvantBrivel::ClassInfo, nullptr,
         &TNetResponsableTlxAvant2000::ClassInfo, &TNetCivilite::ClassInfo, &TNetLienParenteBrvAvant2000::ClassInfo,
         &TNetCoordonnees::ClassInfo},
        {PVQ_TLX, {13, 0, 0, 0}, &TNetEleveTlxAvant1600::ClassInfo, &TNetEleveGEPTlxAvant1600::ClassInfo, nullptr,
         &TNetResponsableTlxAvant1600::ClassInfo, &TNetCiviliteTlxAvant1600::ClassInfo, nullptr, nullptr},
        {PVQ_VARENTA, {10, 0, 0, 0}, &TNetEleveVRTAvant12_0_0::ClassInfo, nullptr, &TNetHistoriqueVRTAvant12_0_0::ClassInfo, nullptr,
         &TNetCiviliteVRTAvant12_0_0::ClassInfo, &TNetLienParenteBrvAvant2000::ClassInfo, nullptr},
        {PVQ_VARENTA, {11, 5, 0, 0}, &TNetEleveVRTAvant12_0_0::ClassInfo, nullptr, &TNetHistoriqueVRTAvant12_0_0::ClassInfo,
         &TNetResponsableVRTAvant12_0_0::ClassInfo, &TNetCiviliteVRTAvant12_0_0::ClassInfo,
         &TNetLienParenteBrvAvant2000::ClassInfo, nullptr},
        {PVQ_VARENTA, {19, 0, 0, 0}, &TNetEleveVRTAvantBrivel::ClassInfo, nullptr, &TNetHistoriqueVRTAvantBrivel::ClassInfo,
         &TNetResponsableAvant21::ClassInfo, &TNetCivilite::ClassInfo, &TNetLienParenteBrvAvant2000::ClassInfo,
         &TNetCoordonnees::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, &TNetEleve::ClassInfo, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {PVQ_BRIVEL, {20, 3, 0, 0}, &TNetEleveAvant21::ClassInfo, &TNetEleveGEPAvant22::ClassInfo,
         &TNetHistorique::ClassInfo, &TNetResponsableAvant21::ClassInfo, &TNetCivilite::ClassInfo,
         &TNetLienParente::ClassInfo, &TNetCoordonnees::ClassInfo},
        {PVQ_TLX, {21, 0, 0, 0}, &TNetEleveAvant22::ClassInfo, &TNetEleveGEPAvant22::ClassInfo,
         &TNetHistorique::ClassInfo, &TNetResponsableAvant22::ClassInfo, &TNetCivilite::ClassInfo,
         &TNetLienParente::ClassInfo, &TNetCoordonnees::ClassInfo},
        {PVQ_BRIVEL, {22, 0, 1, 0}, &TNetEleve::ClassInfo, &TNetEleveGEP::ClassInfo, &TNetHistorique::ClassInfo,
         &TNetResponsable::ClassInfo, &TNetCivilite::ClassInfo, &TNetLienParente::ClassInfo,
         &TNetCoordonnees::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseNetEleves(c, u"ELEVE"), k.Eleve);
        EXPECT_EQ(ClasseNetEleves(c, u"ELEVEGEP"), k.EleveGEP);
        EXPECT_EQ(ClasseNetEleves(c, u"HISTORIQUE"), k.Historique);
        EXPECT_EQ(ClasseNetEleves(c, u"RESPONSABLE"), k.Responsable);
        EXPECT_EQ(ClasseNetEleves(c, u"CIVILITE"), k.Civilite);
        EXPECT_EQ(ClasseNetEleves(c, u"LIENPARENTE"), k.LienParente);
        EXPECT_EQ(ClasseNetEleves(c, u"COORDONNEES"), k.Coordonnees);
    }
}

// A login and its enciphered values, as the logins table holds it.
TypeAuthentifiant LoginEleves(TXiAuthentifiant& ALogins, uint32_t ANumero) {
    return ALogins.GetArticleExistant(ANumero)->Contenu();
}

// Pupils, guardians, addresses, the lists a pupil names, the link to his guardian and history
// rows, some rows deleted first so that numbers change on reading: the references follow the
// idents, and a second save writes the same bytes.
TEST(NetTablesEleves, PupilsAndGuardiansRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("familles.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const eleves_essai::TypeElevesEssai e = eleves_essai::RemplirElevesEssai(A);
    ASSERT_NE(A.XiCivilite()->ChercherParNom(u"Mme"), 0u);
    const auto [paysBas, coordonnees, mariee, agricultrice, anna, pieter, lotte, mere, statut, provenance, sortie,
                assureur, mutuelle, raison, lien] = e;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return ANumero == 0 ? 0u : ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    const TypeEleve lu = LuEleves<TypeEleve>(*B.XiEleve(), A.XiEleve()->IdentDeNumero(pieter));
    EXPECT_EQ(lu.Prenom, u"Pieter");
    EXPECT_EQ(lu.InfoNaissance.NumeroPaysNat, dansB(A.XiPays(), B.XiPays(), paysBas));
    EXPECT_NE(lu.InfoNaissance.NumeroPaysNat, paysBas);
    EXPECT_EQ(lu.NumeroCoordonnees, dansB(A.XiCoordonnees(), B.XiCoordonnees(), coordonnees));
    EXPECT_EQ(lu.ScolariteActive.NumeroRegimeSortie, B.XiRegimeSortie()->NumeroRegimeSortieParDefaut());
    EXPECT_EQ(lu.ScolaritePrecedente.NomClasse, u"3e B");
    EXPECT_EQ(lu.RegimeHebdomadaire[2], TypeRepasEleve{RepasMidi});
    EXPECT_TRUE(LoginEleves(*B.XiAuthentifiant(), lu.NumeroAuthentifiant).Login.MemeValeurQue(u"JANSP"));
    EXPECT_EQ(lu.ASSR2, TE_Oui);
    EXPECT_EQ(lu.CotisationMutuelle, TE_Non);
    EXPECT_EQ(lu.NumeroSecuriteSociale.Cle, u"42");
    EXPECT_EQ(lu.Dortoir, u"Nord");
    EXPECT_FALSE(lu.EstExtrait);
    EXPECT_EQ(lu.ScolariteActive.NumeroStatutEleve, dansB(A.XiStatutEleve(), B.XiStatutEleve(), statut));
    EXPECT_EQ(lu.NumeroProvenance, dansB(A.XiProvenance(), B.XiProvenance(), provenance));
    EXPECT_EQ(lu.NumeroMotifDeSortie, dansB(A.XiMotifDeSortie(), B.XiMotifDeSortie(), sortie));
    EXPECT_EQ(lu.NumeroCompagnieAssurance, dansB(A.XiCompagnieAssurance(), B.XiCompagnieAssurance(), assureur));
    EXPECT_EQ(lu.PoliceAssurance, u"PA-77");
    EXPECT_EQ(lu.NumeroMutuelle, dansB(A.XiMutuelle(), B.XiMutuelle(), mutuelle));
    EXPECT_EQ(lu.NumeroRaisonNonCotisationMutuelle,
              dansB(A.XiRaisonNonCotisationMutuelle(), B.XiRaisonNonCotisationMutuelle(), raison));
    EXPECT_NE(lu.NumeroRaisonNonCotisationMutuelle, 0u);
    const TypeRelationEleveResponsable legal =
        LuEleves<TypeRelationEleveResponsable>(*B.XiRelationEleveResponsable(), A.XiRelationEleveResponsable()->IdentDeNumero(lien));
    EXPECT_EQ(legal.NumeroEleve, dansB(A.XiEleve(), B.XiEleve(), pieter));
    EXPECT_EQ(legal.NumeroResponsable, dansB(A.XiResponsable(), B.XiResponsable(), anna));
    EXPECT_EQ(legal.NumeroLienParente, dansB(A.XiLienParente(), B.XiLienParente(), mere));
    EXPECT_EQ(legal.ResponsableLegal, 1u);
    EXPECT_TRUE(legal.AccesEspaceParents);
    const TypeResponsable r = LuEleves<TypeResponsable>(*B.XiResponsable(), A.XiResponsable()->IdentDeNumero(anna));
    EXPECT_EQ(r.NumeroCivilite, B.XiCivilite()->ChercherParNom(u"Mme"));
    EXPECT_EQ(r.NumeroSituation, dansB(A.XiSituation(), B.XiSituation(), mariee));
    EXPECT_EQ(r.NumeroProfession, dansB(A.XiProfession(), B.XiProfession(), agricultrice));
    EXPECT_EQ(r.NumeroCoordonnees, lu.NumeroCoordonnees);
    EXPECT_EQ(r.NbEnfantsACharge, 3u);
    EXPECT_EQ(r.IdentSconet, 4411u);
    EXPECT_TRUE(r.EstExtrait); // every guardian read is extracted
    const TypeCoordonnees c = B.XiCoordonnees()->GetArticleExistant(r.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(c.TelephonePortable.Indicatif, u"+31");
    EXPECT_EQ(c.NumeroPays, lu.InfoNaissance.NumeroPaysNat);
    std::vector<std::pair<TypeGenreEleveHistorique, uint32_t>> eleves;
    for (uint32_t n : *B.XiHistorique()) {
        const TypeHistorique e = B.XiHistorique()->GetArticleExistant(n)->Contenu();
        eleves.emplace_back(e.GenreEleveHistorique, e.NumeroEleve);
    }
    const std::vector<std::pair<TypeGenreEleveHistorique, uint32_t>> attendus{
        {EH_EleveHistorique, dansB(A.XiEleveHistorique(), B.XiEleveHistorique(), lotte)},
        {EH_Eleve, dansB(A.XiEleve(), B.XiEleve(), pieter)}};
    EXPECT_EQ(eleves, attendus);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The pupils of this product before 20: the texts of their short strings, the current and the
// previous year, the meals of the regime for every day, the logins they never had (none
// clear-text, each password drawn at random), and before 16 the address they kept inside.
TEST(NetTablesEleves, OlderPupilsOfThisProductGetTheirLoginsAndAddresses) {
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        bool AvecAdresse;    // before 16: some address field filled
        bool AvecCoordonnees; // a row of the addresses expected
    };
    const Cas cas[] = {
        {"16.0.0.0", {16, 0, 0, 0}, false, false},
        {"15.x with an address", {15, 3, 0, 0}, true, true},
        {"15.x without any contact", {15, 3, 0, 0}, false, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        const uint32_t interne = B.XiRegimeEleve()->ChercherParLibelleLong(u"INTERNE");
        ASSERT_NE(interne, 0u);
        const uint32_t sortie = B.XiRegimeSortie()->NumeroRegimeSortieParDefaut();
        TypeDivisionGEP division;
        B.XiDivisionGEP()->RemplirArticleDefaut(division);
        division.Nom = u"2NDE3";
        B.XiDivisionGEP()->CreerArticle(division);
        // Two pupils: a division the base knows, one it does not.
        std::vector<TBytes> articles;
        for (const char* divisionStockee : {"2NDE3", "2NDE9"}) {
            auto remplir = [&](auto& S) {
                S.Ident = uint32_t(40 + articles.size());
                S.Nom = u"Le Goff-Martin";
                S.Prenom = articles.empty() ? u"Hélène" : u"Yann";
                S.NumeroNational = articles.empty() ? u"070000000AA" : u"070000000AB";
                S.InfoNaissance.Date = TDateTime(39000 + double(articles.size()));
                S.InfosAnnees[0].IdentRegimeEleve = B.XiRegimeEleve()->IdentDeNumero(interne);
                S.InfosAnnees[0].IdentRegimeSortie = B.XiRegimeSortie()->IdentDeNumero(sortie);
                S.InfosAnnees[0].Redoublant = true;
                S.InfosAnnees[1].NomClasse = u"3E2";
                S.NomDivisionGEP = FromUtf8(divisionStockee);
                S.NumeroDansEtablissement = u"N123";
                S.EstDelegue = true;
            };
            if (k.Version < TypeVersion{16}) {
                TypeNetEleveTlxAvant1600 s{};
                remplir(s);
                if (k.AvecAdresse) {
                    s.Adresse1 = u"12 quai Nord";
                    s.EMail = u"  ";
                    s.AvecSMS = true;
                    s.Telephone = u"0600000000";
                }
                articles.push_back(stockes_essai::OctetsEnregistrement(s));
            } else {
                TypeNetEleveTlxAvantBrivel s{};
                remplir(s);
                articles.push_back(stockes_essai::OctetsEnregistrement(s));
            }
        }
        const bool canaris = TNetXiCommunProduits::AvecCanaris(PVQ_TLX, k.Version);
        const uint32_t loginsAvant = B.XiAuthentifiant()->NombreArticles();
        EXPECT_EQ(Arbre(LireSection(c, u"ELEVE", Section(articles, canaris)).get()), u"nil");
        const TypeEleve premier = LuEleves<TypeEleve>(*B.XiEleve(), 40);
        const TypeEleve second = LuEleves<TypeEleve>(*B.XiEleve(), 41);
        EXPECT_EQ(premier.Nom, u"Le Goff-Martin");
        EXPECT_EQ(premier.NumeroDansEtablissement, u"N123");
        EXPECT_TRUE(premier.ScolariteActive.Redoublant);
        EXPECT_EQ(premier.ScolariteActive.NumeroRegimeSortie, sortie);
        EXPECT_EQ(premier.ScolaritePrecedente.NomClasse, u"3E2");
        EXPECT_EQ(premier.ScolaritePrecedente.NumeroEtablissement, 0u);
        EXPECT_EQ(premier.NomDivisionGEP, u"2NDE3");
        EXPECT_EQ(second.NomDivisionGEP, u"");
        for (const TypeRepasEleve& jour : premier.RegimeHebdomadaire)
            EXPECT_EQ(jour, (TypeRepasEleve{RepasMidi, RepasSoir}));
        EXPECT_EQ(premier.NumeroCoordonnees != 0, k.AvecCoordonnees);
        if (k.AvecCoordonnees) {
            const TypeCoordonnees a = B.XiCoordonnees()->GetArticleExistant(premier.NumeroCoordonnees)->Contenu();
            EXPECT_EQ(a.Adresse1, u"12 quai Nord");
            EXPECT_EQ(a.TelephonePortable.Numero, u"0600000000");
            EXPECT_TRUE(a.SMSAutorise);
            EXPECT_FALSE(a.EmailAutorise); // a blank e-mail
        }
        // Two logins per pupil: the own one from the name, unique; the ENT one at random.
        EXPECT_EQ(B.XiAuthentifiant()->NombreArticles(), loginsAvant + 4);
        const TypeAuthentifiant propre = LoginEleves(*B.XiAuthentifiant(), premier.NumeroAuthentifiant);
        const TypeAuthentifiant autre = LoginEleves(*B.XiAuthentifiant(), second.NumeroAuthentifiant);
        EXPECT_EQ(propre.GenreAuthentifiant, GAut_Brivel);
        EXPECT_EQ(propre.GenreConnexion, GConnex_Eleves);
        EXPECT_EQ(propre.Login.EnChaine(), u"LE GOFFMARTIN");
        EXPECT_EQ(autre.Login.EnChaine(), u"LE GOFFMARTIN1");
        EXPECT_FALSE(propre.MasquerMDP);
        const String motDePasse = propre.MotDePasse.EnChaine();
        EXPECT_EQ(motDePasse.size(), size_t(cLongueurMotDePasseLoginLu));
        EXPECT_NE(motDePasse, autre.MotDePasse.EnChaine());
        const TypeAuthentifiant ent = LoginEleves(*B.XiAuthentifiant(), premier.NumeroAuthentifiantENT);
        EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
        EXPECT_EQ(ent.Login.EnChaine().size(), 16u);
        EXPECT_TRUE(ent.MotDePasse.EnChaine().empty()); // an ENT login is not checked here
        EXPECT_EQ(premier.NumeroAuthentifiantCAS, 0u);
    }
}

// The pupils of the administration's files of this product before 20: the exit regime is the
// default one, the establishment that of the division, and before 16 the regime without long
// label stands for none.
TEST(NetTablesEleves, OlderAdministrationPupilsTakeTheirDivisionsEstablishment) {
    for (const TypeVersion& version : {TypeVersion{15, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        TypeRegimeEleve sansLibelle;
        B.XiRegimeEleve()->RemplirArticleDefaut(sansLibelle);
        sansLibelle.LibelleCourt = u"?";
        const uint32_t vide = B.XiRegimeEleve()->CreerArticle(sansLibelle);
        TypeEtablissementBase etablissement =
            B.XiEtablissementBase()->GetArticleExistant(B.XiEtablissementBase()->NumeroEtablissementPrincipal())->Contenu();
        TypeEtablissement fiche;
        B.XiEtablissement()->RemplirArticleDefaut(fiche);
        fiche.Nom = u"Annexe";
        etablissement.Rang = Et_Secondaire;
        etablissement.NumeroEtablissement = B.XiEtablissement()->CreerArticle(fiche);
        const uint32_t annexe = B.XiEtablissementBase()->CreerArticle(etablissement);
        TypeDivisionGEP division;
        B.XiDivisionGEP()->RemplirArticleDefaut(division);
        division.Nom = u"1S2";
        division.NumeroEtablissementBase = annexe;
        const uint32_t uneDivision = B.XiDivisionGEP()->CreerArticle(division);
        std::vector<TBytes> articles;
        for (uint32_t i = 0; i < 2; ++i) {
            TypeNetEleveGEPTlxAvant1600 s{};
            s.Ident = 7 + i;
            s.Nom = u"Smit";
            s.Prenom = i == 0 ? u"Ada" : u"Bo";
            s.IdentDivision = i == 0 ? B.XiDivisionGEP()->IdentDeNumero(uneDivision) : 0;
            s.InfosAnnees[0].IdentRegimeEleve = B.XiRegimeEleve()->IdentDeNumero(vide);
            s.Adresse1 = u"dropped";
            if (version < TypeVersion{16}) {
                articles.push_back(stockes_essai::OctetsEnregistrement(s));
            } else {
                TypeNetEleveGEPTlxAvantBrivel t{};
                t.Ident = s.Ident;
                t.Nom = s.Nom;
                t.Prenom = s.Prenom;
                t.IdentDivision = s.IdentDivision;
                t.InfosAnnees[0].IdentRegimeEleve = s.InfosAnnees[0].IdentRegimeEleve;
                articles.push_back(stockes_essai::OctetsEnregistrement(t));
            }
        }
        EXPECT_EQ(Arbre(LireSection(c, u"ELEVEGEP", Section(articles, version >= TypeVersion{16})).get()), u"nil");
        const TypeEleveGEP ada = LuEleves<TypeEleveGEP>(*B.XiEleveGEP(), 7);
        const TypeEleveGEP bo = LuEleves<TypeEleveGEP>(*B.XiEleveGEP(), 8);
        EXPECT_EQ(ada.NumeroEtablissementBase, annexe);
        EXPECT_EQ(bo.NumeroEtablissementBase, B.XiEtablissementBase()->NumeroEtablissementPrincipal());
        EXPECT_EQ(ada.InfoAnneeEnCours.NumeroRegimeSortie, B.XiRegimeSortie()->NumeroRegimeSortieParDefaut());
        EXPECT_EQ(ada.InfoAnneeEnCours.NumeroRegimeEleve, version < TypeVersion{16} ? 0u : vide);
        EXPECT_EQ(ada.NumeroCoordonneesMemoire, 0u);
    }
}

// The history of the marks product's older bases names its pupils through the pupils'
// separator: a pupil moved to the past pupils is read against them.
TEST(NetTablesEleves, OlderHistoryFindsItsPupilsThroughTheSeparator) {
    for (const TypeVersion& version : {TypeVersion{11, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        TypeEleveHistorique ancien{0, u"Peeters", u"Lotte", TDateTime(38000), u""};
        const uint32_t lotte = B.XiEleveHistorique()->CreerArticle(ancien);
        auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
            c.Net->DictionnaireConvertisseurs()->Get(convertisseurs_historique::SSeparationEleve));
        ASSERT_NE(separateur, nullptr);
        separateur->AjouterTranslationAvecIndicateur(500, B.XiEleveHistorique()->IdentDeNumero(lotte), true);
        std::vector<TBytes> articles;
        if (version < TypeVersion{12}) {
            TypeNetHistoriqueVRTAvant12_0_0 s{};
            s.Ident = 3;
            s.Annee = 2004;
            s.IdentEleve = 500;
            s.MoyenneEleve = 1200;
            articles.push_back(stockes_essai::OctetsEnregistrement(s));
            s.Ident = 4;
            s.IdentEleve = 501; // no translation: a pupil required and missing
            articles.push_back(stockes_essai::OctetsEnregistrement(s));
        } else {
            TypeNetHistoriqueVRTAvantBrivel s{};
            s.Ident = 3;
            s.Annee = 2004;
            s.IdentEleve = 500;
            s.MoyenneEleve = 1200;
            articles.push_back(stockes_essai::OctetsEnregistrement(s));
        }
        const String erreurs = Arbre(LireSection(c, u"HISTORIQUE", Section(articles, true)).get());
        const TypeHistorique h = LuEleves<TypeHistorique>(*B.XiHistorique(), 3);
        EXPECT_EQ(h.GenreEleveHistorique, EH_EleveHistorique);
        EXPECT_EQ(h.NumeroEleve, lotte);
        EXPECT_EQ(h.MoyenneEleve, 1200);
        EXPECT_EQ(h.GenreProfesseurHistorique, PH_Professeur);
        if (version < TypeVersion{12}) {
            EXPECT_NE(erreurs, u"nil"); // the untranslated pupil is reported
            EXPECT_EQ(LuEleves<TypeHistorique>(*B.XiHistorique(), 4).NumeroEleve, 0u);
        } else {
            EXPECT_EQ(erreurs, u"nil");
        }
    }
}

// The guardians of this product before 16 and of the marks product before 12: their logins made
// (a random password of 12 characters for the own one, none for the ENT one), an address only
// where a contact field is filled; a stored login another guardian holds is not computed again:
// that guardian is left without it, and told.
TEST(NetTablesEleves, OlderGuardiansGetTheirLoginsAndAddresses) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {15, 1, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        TypeNetResponsableTlxAvant1600 avec{};
        avec.Ident = 5;
        avec.Nom = u"Martin";
        avec.Prenoms = u"Paul";
        avec.AutreTelephone = u"0102030405";
        avec.NbEnfantsACharge = 2;
        avec.NbEnfantsACharge2ndDeg = 1;
        avec.IdPrv = 77;
        TypeNetResponsableTlxAvant1600 privee{};
        privee.Ident = 6;
        privee.Nom = u"Martin";
        privee.Prenoms = u"Julie";
        privee.AdressePrivee = true; // no contact data: no address
        EXPECT_EQ(Arbre(LireSection(c, u"RESPONSABLE", Section({stockes_essai::OctetsEnregistrement(avec), stockes_essai::OctetsEnregistrement(privee)}, false)).get()),
                  u"nil");
        const TypeResponsable paul = LuEleves<TypeResponsable>(*B.XiResponsable(), 5);
        const TypeResponsable julie = LuEleves<TypeResponsable>(*B.XiResponsable(), 6);
        EXPECT_EQ(paul.NbEnfantsACharge, 2u);
        EXPECT_EQ(paul.NbEnfantsSecondDegre, 1u);
        EXPECT_EQ(paul.IdPrv, 77u);
        EXPECT_TRUE(paul.EstExtrait);
        ASSERT_NE(paul.NumeroCoordonnees, 0u);
        EXPECT_EQ(B.XiCoordonnees()->GetArticleExistant(paul.NumeroCoordonnees)->Contenu().AutreTelephone,
                  u"0102030405");
        EXPECT_EQ(julie.NumeroCoordonnees, 0u);
        const TypeAuthentifiant login = LoginEleves(*B.XiAuthentifiant(), paul.NumeroAuthentifiant);
        EXPECT_EQ(login.GenreConnexion, GConnex_Resp);
        EXPECT_EQ(login.Login.EnChaine(), u"MARTIN");
        EXPECT_TRUE(login.MasquerMDP);
        EXPECT_EQ(login.MotDePasse.EnChaine().size(), size_t(cLongueurMotDePasseLoginLu));
        EXPECT_EQ(LoginEleves(*B.XiAuthentifiant(), julie.NumeroAuthentifiant).Login.EnChaine(), u"MARTIN1");
        const TypeAuthentifiant ent = LoginEleves(*B.XiAuthentifiant(), paul.NumeroAuthentifiantENT);
        EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
        EXPECT_TRUE(ent.MotDePasse.EnChaine().empty());
        EXPECT_FALSE(ent.MasquerMDP);
    }
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        TypeCivilite blanche{0, OCC_Utilisateur, u"  "};
        const uint32_t civiliteBlanche = B.XiCivilite()->CreerArticle(blanche);
        TypeLoginChiffreV1 ancienLogin;
        TypeMotDePasseChiffreV1 ancienMotDePasse;
        for (size_t i = 0; i < 17; ++i) ancienLogin[i] = uint32_t(0x01010101u * (i + 1));
        for (size_t i = 0; i < 7; ++i) ancienMotDePasse[i] = uint32_t(0x02020202u * (i + 3));
        TypeNetResponsableVrtAvant12 s{};
        s.Ident = 9;
        s.Nom = u"Dupont";
        s.Prenoms = u"Marc";
        s.IdentSconet = 321;
        s.IdentCivilite = B.XiCivilite()->IdentDeNumero(civiliteBlanche);
        s.EmailProfAutorise = true;
        s.MasquerMDP = true;
        std::copy(std::begin(ancienLogin), std::end(ancienLogin), std::begin(s.Login));
        std::copy(std::begin(ancienMotDePasse), std::end(ancienMotDePasse), std::begin(s.MotDePasse));
        TypeNetResponsableVrtAvant12 avecVille = s;
        avecVille.Ident = 10;
        avecVille.Prenoms = u"Léa";
        avecVille.IdentSconet = 322;
        avecVille.Ville = u"Gand"; // and Marc's login, with an ENT login of her own
        for (size_t i = 0; i < 17; ++i) avecVille.LoginENT[i] = uint32_t(0x03030303u * (i + 1));
        const String erreurs = Arbre(LireSection(c, u"RESPONSABLE", Section({stockes_essai::OctetsEnregistrement(s), stockes_essai::OctetsEnregistrement(avecVille)}, true)).get());
        EXPECT_NE(erreurs.find(u"Pb conversion base"), String::npos) << ToUtf8(erreurs);
        EXPECT_NE(erreurs.find(u"NumeroAuthentifiant pas cree"), String::npos);
        EXPECT_EQ(erreurs.find(u"NumeroAuthentifiantENT pas cree"), String::npos);
        const TypeResponsable marc = LuEleves<TypeResponsable>(*B.XiResponsable(), 9);
        EXPECT_EQ(marc.IdPrv, 321u);
        EXPECT_EQ(marc.NumeroCivilite, 0u); // a blank civility is not taken
        EXPECT_EQ(marc.NumeroCoordonnees, 0u); // only the teachers' e-mail flag
        const TypeAuthentifiant login = LoginEleves(*B.XiAuthentifiant(), marc.NumeroAuthentifiant);
        EXPECT_EQ(login.Login.EnChaine(), TypeLoginChiffre(ancienLogin).EnChaine());
        EXPECT_EQ(login.Login.FModeComparaison, 3u);
        EXPECT_EQ(login.MotDePasse.EnChaine(), TypeMotDePasseChiffre(ancienMotDePasse).EnChaine());
        EXPECT_TRUE(login.MasquerMDP);
        const TypeAuthentifiant ent = LoginEleves(*B.XiAuthentifiant(), marc.NumeroAuthentifiantENT);
        EXPECT_TRUE(ent.MotDePasse.EnChaine().empty());
        EXPECT_EQ(ent.MotDePasse.FModeComparaison, 3u);
        const TypeResponsable lea = LuEleves<TypeResponsable>(*B.XiResponsable(), 10);
        EXPECT_EQ(lea.NumeroAuthentifiant, 0u);
        EXPECT_NE(lea.NumeroAuthentifiantENT, 0u);
        ASSERT_NE(lea.NumeroCoordonnees, 0u);
        const TypeCoordonnees a = B.XiCoordonnees()->GetArticleExistant(lea.NumeroCoordonnees)->Contenu();
        EXPECT_TRUE(a.EmailAutorise);
        ASSERT_NE(a.NumeroVille, 0u);
        EXPECT_EQ(B.XiVille()->GetArticleExistant(a.NumeroVille)->Contenu().Libelle, u"Gand");
    }
}

// The civilities of older layouts: their origin from the label, per product.
TEST(NetTablesEleves, OlderCivilitiesTakeTheirOriginFromTheLabel) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Libelle;
        TypeOrigineCreationCivilite Origine;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "mme", OCC_Pre_Madame},
        {PVQ_TLX, {15, 0, 0, 0}, "M,Mme", OCC_Pre_MonsieurMadame},
        {PVQ_TLX, {15, 0, 0, 0}, "Dr", OCC_Utilisateur},
        {PVQ_VARENTA, {11, 0, 0, 0}, "M. et Mme", OCC_Pre_MonsieurMadame},
        {PVQ_VARENTA, {11, 0, 0, 0}, "M,Mme", OCC_Utilisateur},
        {PVQ_VARENTA, {11, 0, 0, 0}, "mlle", OCC_Pre_Mademoiselle},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TBytes article;
        if (k.Produit == PVQ_TLX) {
            TypeNetCiviliteTlxAvant1600 s{31, {}};
            s.Libelle = FromUtf8(k.Libelle);
            article = stockes_essai::OctetsEnregistrement(s);
        } else {
            TypeNetCiviliteVRTAvant12_0_0 s{31, {}};
            s.Nom = FromUtf8(k.Libelle);
            article = stockes_essai::OctetsEnregistrement(s);
        }
        EXPECT_EQ(Arbre(LireSection(c, u"CIVILITE", Section({article}, k.Produit != PVQ_TLX)).get()), u"nil");
        const TypeCivilite lue = LuEleves<TypeCivilite>(*c.BaseXi->XiCivilite(), 31);
        EXPECT_EQ(lue.Nom, FromUtf8(k.Libelle));
        EXPECT_EQ(lue.OrigineCreation, k.Origine);
    }
}

// A new base holds the four predefined civilities; read again they are found, and a base
// only looking makes none.
TEST(NetTablesEleves, ANewBaseHoldsThePredefinedCivilitiesAndALookingBaseMakesNone) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("civilites.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        a.Enregistrer();
        EXPECT_EQ(a.BaseXi->XiCivilite()->NombreArticles(), 4u);
        EXPECT_EQ(a.BaseXi->XiCivilite()->NumerosPredefinis().Count(), 4u);
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    EXPECT_EQ(b.BaseXi->XiCivilite()->NombreArticles(), 4u);
    EXPECT_NE(b.BaseXi->XiCivilite()->ChercherParNom(u"M. et Mme"), 0u);
    b.BaseXi->XiCivilite()->Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(b.BaseXi->XiCivilite()->NombreArticles(), 0u);
}

// Records cut short, short strings whose length word passes their capacity, and negative or
// oversized counts: the read fails or reports, without reading or allocating past the section.
TEST(NetTablesEleves, BrokenOlderRecordsFailTheRead) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    TypeNetEleveTlxAvantBrivel eleve{};
    eleve.Ident = 4;
    eleve.Nom = u"Smit";
    const TBytes eleveEntier = stockes_essai::OctetsEnregistrement(eleve);
    TBytes eleveCoupe(eleveEntier.begin(), eleveEntier.end() - 6);
    TBytes eleveLongueur = eleveEntier;
    eleveLongueur[4] = 26; // the surname's length word above its 25 characters
    TypeNetResponsableTlxAvant1600 responsable{};
    const TBytes responsableEntier = stockes_essai::OctetsEnregistrement(responsable);
    TBytes responsableCoupe(responsableEntier.begin(), responsableEntier.begin() + 40);
    Octets chaineGeante;
    chaineGeante.U32(9).I32(0x7FFFFFF0).Texte("Jansen");
    const Cas cas[] = {
        {"pupil cut short", PVQ_TLX, {16, 5, 0, 0}, u"ELEVE", Section({eleveCoupe}, true)},
        {"pupil with a long surname", PVQ_TLX, {16, 5, 0, 0}, u"ELEVE", Section({eleveLongueur}, true)},
        {"pupils counted negative", PVQ_TLX, {16, 5, 0, 0}, u"ELEVE", Section({eleveEntier}, true, -3)},
        {"pupils counted past the section", PVQ_TLX, {16, 5, 0, 0}, u"ELEVE", Section({eleveEntier}, true, 5000000)},
        {"guardian cut short", PVQ_TLX, {15, 0, 0, 0}, u"RESPONSABLE", Section({responsableCoupe}, false)},
        {"guardian named by a huge string", PVQ_BRIVEL, {22, 0, 0, 0}, u"RESPONSABLE", Section({chaineGeante}, true)},
        {"history cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"HISTORIQUE", Section({TBytes(20, 0)}, true)},
        {"civility with a long label", PVQ_TLX, {15, 0, 0, 0}, u"CIVILITE",
         Section({Octets().U32(1).U16(9).Zeros(10)}, false)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        String erreurs;
        try {
            erreurs = Arbre(LireSection(c, k.Table, k.Contenu).get());
        } catch (const Exception&) {
            erreurs = u"exception";
        }
        EXPECT_NE(erreurs, u"nil");
    }
}

// A pupil of the memberships' tests: entered and left on those days (0: never left).
uint32_t EleveDesLiens(TBaseXiBrvEssai& B, const char16_t* APrenom, double AEntree, double ASortie) {
    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"Bos";
    eleve.Prenom = APrenom;
    eleve.DateEntreeEtablissement = TDateTime(AEntree);
    eleve.DateSortieEtablissement = TDateTime(ASortie);
    TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_Brivel);
    login.Login.DeChaine(String(u"BOS") + APrenom);
    eleve.NumeroAuthentifiant = B.XiAuthentifiant()->CreerArticle(login);
    login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_ENT);
    login.Login.DeChaine(String(u"ENT") + APrenom);
    eleve.NumeroAuthentifiantENT = B.XiAuthentifiant()->CreerArticle(login);
    return B.XiEleve()->CreerArticle(eleve);
}

// Memberships of older bases of this product brought into the school year: from the pupil's
// entry, to his leaving; one that ends before it begins is dropped; before 22 only classes and
// class parts are kept. The marks product's group memberships wait for a converter that is
// not there: they are left out.
TEST(NetTablesEleves, OlderMembershipsAreBroughtIntoTheSchoolYear) {
    struct Lien {
        uint32_t Ident;
        TypeGenreRessource Genre;
        const char16_t* Eleve;
        double Debut, Fin; // stored (not in the layout before 20)
        bool Lu;
        double DebutLu, FinLu;
    };
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        std::vector<Lien> Liens;
        const char* Erreurs; // a part of the report, "" for none
    };
    const Cas cas[] = {
        {"this product, 21",
         PVQ_TLX,
         {21, 0, 0, 0},
         {{1, Classe, u"Ans", 44990, 45200, true, 45010, 45200},
          {2, Classe, u"Bram", 45020, 45400, true, 45020, 45100},
          {3, Classe, u"Cas", 44990, 45400, false, 0, 0},
          {4, Groupe, u"Ans", 45020, 45030, true, 45020, 45030}},
         "Ressource inexistante"},
        {"this product, 16", PVQ_TLX, {16, 5, 0, 0},
         {{1, Classe, u"Ans", 0, 0, true, 45010, 45300}, {2, Classe, u"Bram", 0, 0, true, 45000, 45100},
          {3, Classe, u"Cas", 0, 0, false, 0, 0}},
         ""},
        {"marks product, 21", PVQ_VARENTA, {21, 0, 0, 0},
         {{1, Classe, u"Ans", 45010.75, 45200.5, true, 45010, 45200},
          {4, Groupe, u"Ans", 45020, 45030, false, 0, 0}},
         ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        B.Annee->SetPremiereEtDerniereDate(true, TDateTime(45300), TDateTime(45000));
        std::map<String, uint32_t> eleves{{u"Ans", EleveDesLiens(B, u"Ans", 45010, 0)},
                                          {u"Bram", EleveDesLiens(B, u"Bram", 44000, 45100)},
                                          {u"Cas", EleveDesLiens(B, u"Cas", 44000, 44995)}};
        TypeContraintesClasse contraintes;
        B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
        TypeClasse classe;
        B.XiClasse()->RemplirArticleDefaut(classe);
        classe.Nom = u"4A";
        classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
        const uint32_t quatrieme = B.XiClasse()->CreerArticle(classe);
        std::vector<TBytes> articles;
        for (const Lien& l : k.Liens) {
            const uint32_t eleve = eleves.at(l.Eleve);
            const uint32_t ressource = l.Genre == Classe ? B.XiClasse()->IdentDeNumero(quatrieme) : 77;
            if (k.Version < TypeVersion{20})
                articles.push_back(stockes_essai::OctetsEnregistrement(TypeNetRelationRessourceEleveTlxAvantBrivel{
                    l.Ident, l.Genre, ressource, B.XiEleve()->IdentDeNumero(eleve)}));
            else
                articles.push_back(stockes_essai::OctetsEnregistrement(TypeNetRelationRessourceEleve{
                    l.Ident, l.Genre, ressource, B.XiEleve()->IdentDeNumero(eleve), l.Debut, l.Fin}));
        }
        const bool canaris = TNetXiCommunProduits::AvecCanaris(k.Produit, k.Version);
        const String erreurs = Arbre(LireSection(c, u"RELATIONRESSOURCEELEVE", Section(articles, canaris)).get());
        if (*k.Erreurs)
            EXPECT_NE(ToUtf8(erreurs).find(k.Erreurs), std::string::npos) << ToUtf8(erreurs);
        else
            EXPECT_EQ(erreurs, u"nil");
        TXiRelationRessourceEleve& liens = *B.XiRelationRessourceEleve();
        for (const Lien& l : k.Liens) {
            SCOPED_TRACE(l.Ident);
            const uint32_t numero = liens.NumeroDeIdent(l.Ident);
            ASSERT_EQ(numero != 0, l.Lu);
            if (!l.Lu) continue;
            const TypeRelationRessourceEleve lu = liens.GetArticleExistant(numero)->Contenu();
            EXPECT_EQ(double(lu.DateDebut), l.DebutLu);
            EXPECT_EQ(double(lu.DateFin), l.FinLu);
            EXPECT_EQ(lu.NumeroRessource, l.Genre == Classe ? quatrieme : 0u);
        }
    }
}

// Two links of one pupil with the same legal rank in an older base: the first keeps it.
// The marks product before 12 takes the teachers' e-mail flag from the guardian read before,
// and drops the links of pupils moved to the past pupils.
TEST(NetTablesEleves, OlderGuardianLinksKeepOneLegalGuardianPerRank) {
    for (const TypeVersion& version : {TypeVersion{11, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        const uint32_t eleve = EleveDesLiens(B, u"Ans", 45010, 0);
        std::vector<uint32_t> responsables;
        for (const char16_t* prenom : {u"Eva", u"Tom"}) {
            TypeResponsable r;
            B.XiResponsable()->RemplirArticleDefaut(r);
            r.Nom = u"Bos";
            r.Prenoms = prenom;
            TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Resp, GAut_Brivel);
            login.Login.DeChaine(String(u"R") + prenom);
            r.NumeroAuthentifiant = B.XiAuthentifiant()->CreerArticle(login);
            login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Resp, GAut_ENT);
            login.Login.DeChaine(String(u"E") + prenom);
            r.NumeroAuthentifiantENT = B.XiAuthentifiant()->CreerArticle(login);
            responsables.push_back(B.XiResponsable()->CreerArticle(r));
        }
        const uint32_t identEleve = B.XiEleve()->IdentDeNumero(eleve);
        const uint32_t eva = B.XiResponsable()->IdentDeNumero(responsables[0]);
        const uint32_t tom = B.XiResponsable()->IdentDeNumero(responsables[1]);
        std::vector<TBytes> articles;
        if (version < TypeVersion{12}) {
            auto* dictionnaire = c.Net->DictionnaireConvertisseurs();
            auto* accepte = dynamic_cast<TConvertisseurRespAccepteEMailProf*>(
                dictionnaire->Get(convertisseurs_famille::SResponsableAccepteEMailProf));
            ASSERT_NE(accepte, nullptr);
            accepte->AjouterTranslation(tom, true);
            auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
                dictionnaire->Get(convertisseurs_historique::SSeparationEleve));
            ASSERT_NE(separateur, nullptr);
            separateur->AjouterTranslationAvecIndicateur(900, 1, true);
            articles.push_back(stockes_essai::OctetsEnregistrement(TypeNetRelationEleveResponsableVrtAvant1200{1, identEleve, eva, 0, true, true, 0, 1, false}));
            articles.push_back(stockes_essai::OctetsEnregistrement(TypeNetRelationEleveResponsableVrtAvant1200{2, identEleve, tom, 0, false, false, 0, 1, true}));
            articles.push_back(stockes_essai::OctetsEnregistrement(TypeNetRelationEleveResponsableVrtAvant1200{3, 900, tom, 0, false, false, 0, 2, true}));
        } else {
            articles.push_back(stockes_essai::OctetsEnregistrement(TypeNetRelationEleveResponsableAvantBrivel{1, identEleve, eva, 0, true, true, false, 0, 1, false}));
            articles.push_back(stockes_essai::OctetsEnregistrement(TypeNetRelationEleveResponsableAvantBrivel{2, identEleve, tom, 0, false, false, true, 0, 1, true}));
        }
        EXPECT_EQ(Arbre(LireSection(c, u"RELATIONELEVERESPONSABLE", Section(articles, true)).get()), u"nil");
        TXiRelationEleveResponsable& liens = *B.XiRelationEleveResponsable();
        const TypeRelationEleveResponsable premier = liens.GetArticleExistant(liens.NumeroDeIdent(1))->Contenu();
        const TypeRelationEleveResponsable second = liens.GetArticleExistant(liens.NumeroDeIdent(2))->Contenu();
        EXPECT_EQ(premier.ResponsableLegal, 1u);
        EXPECT_EQ(second.ResponsableLegal, 0u);
        EXPECT_TRUE(second.AccesEspaceParents);
        EXPECT_FALSE(premier.DestinataireInfosProfesseur);
        EXPECT_TRUE(second.DestinataireInfosProfesseur);
        EXPECT_EQ(liens.ResponsableLegal1(eleve), responsables[0]);
        if (version < TypeVersion{12}) {
            EXPECT_EQ(liens.NumeroDeIdent(3), 0u); // a past pupil's link
            EXPECT_TRUE(B.XiResponsable()->GetArticleExistant(responsables[0])->Contenu().DestinataireInfosGenerales);
            EXPECT_FALSE(B.XiResponsable()->GetArticleExistant(responsables[1])->Contenu().DestinataireInfosGenerales);
        }
    }
}

// The pupils of the marks product before 20: the current year first or second, the levels of
// road safety, the meals moved to the grid's week, the logins kept in their older form, and a
// past pupil moved to the past pupils' list, the separator told.
TEST(NetTablesEleves, OlderPupilsOfTheMarksProductAndThePastPupils) {
    // The stored day i goes to the memory day (i - f + 9) mod 7.
    EXPECT_EQ(TNetEleveVRTAvant12_0_0::JourRegime(0, 2), 0u);
    EXPECT_EQ(TNetEleveVRTAvant12_0_0::JourRegime(6, 2), 6u);
    EXPECT_EQ(TNetEleveVRTAvant12_0_0::JourRegime(0, 0), 2u);
    EXPECT_EQ(TNetEleveVRTAvant12_0_0::JourRegime(5, 0), 0u);
    for (const TypeVersion& version : {TypeVersion{11, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        const bool avant12 = version < TypeVersion{12};
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        B.Grille->SetPremierJourSemaine(0);
        TypeLoginChiffreV1 ancienLogin;
        TypeMotDePasseChiffreV1 ancienMotDePasse;
        for (size_t i = 0; i < 17; ++i) ancienLogin[i] = uint32_t(0x03030303u * (i + 1));
        for (size_t i = 0; i < 7; ++i) ancienMotDePasse[i] = uint32_t(0x05050505u * (i + 2));
        std::vector<TBytes> articles;
        for (uint32_t i = 0; i < 2; ++i) {
            auto remplir = [&](auto& S) {
                S.Ident = 60 + i;
                S.Nom = u"Claes";
                S.Prenom = i == 0 ? u"Wout" : u"Fien";
                S.InfoNaissance.Date = TDateTime(38000 + i);
                S.Historique = i == 1;
                S.InfoAnnees[avant12 ? 1 : 0].Redoublant = true;
                S.InfoAnnees[avant12 ? 1 : 0].DateDebutScolarite = TDateTime(45000);
                S.InfoAnnees[avant12 ? 0 : 1].DateDebutScolarite = TDateTime(44600);
                S.RegimeHebdomadaire[5] = TypeRepasEleve{RepasMidi};
                S.MasquerMDP = true;
                std::copy(std::begin(ancienLogin), std::end(ancienLogin), std::begin(S.Login));
                std::copy(std::begin(ancienMotDePasse), std::end(ancienMotDePasse), std::begin(S.MotDePasse));
                S.Adresse1 = u"Kerkstraat 1";
                S.Ville = u"Brugge";
            };
            if (avant12) {
                TypeNetEleveVRTAvant12_0_0 s{};
                remplir(s);
                s.NiveauASSR = ASSR_Niveau2;
                s.TitulaireAFPS = true;
                articles.push_back(stockes_essai::OctetsEnregistrement(s));
            } else {
                TypeNetEleveVRTAvantBrivel s{};
                remplir(s);
                s.ASSR1 = 0x0101; // the low byte
                s.PSC1 = 0x0107;  // no three-state answer
                articles.push_back(stockes_essai::OctetsEnregistrement(s));
            }
        }
        EXPECT_EQ(Arbre(LireSection(c, u"ELEVE", Section(articles, true)).get()), u"nil");
        const TypeEleve wout = LuEleves<TypeEleve>(*B.XiEleve(), 60);
        EXPECT_EQ(B.XiEleve()->NumeroDeIdent(61), 0u); // a past pupil
        EXPECT_TRUE(wout.ScolariteActive.Redoublant);
        EXPECT_EQ(double(wout.ScolariteActive.DateDebutScolarite), 45000.0);
        EXPECT_EQ(double(wout.ScolaritePrecedente.DateDebutScolarite), 44600.0);
        EXPECT_EQ(wout.ScolariteActive.NumeroRegimeSortie, B.XiRegimeSortie()->NumeroRegimeSortieParDefaut());
        EXPECT_EQ(wout.NumeroDefautEtablissementBase, B.XiEtablissementBase()->NumeroEtablissementPrincipal());
        EXPECT_TRUE(wout.EstExtrait);
        if (avant12) {
            EXPECT_EQ(wout.ASSR1, TE_Inconnu);
            EXPECT_EQ(wout.ASSR2, TE_Oui);
            EXPECT_EQ(wout.PSC1, TE_Oui);
            EXPECT_EQ(wout.RegimeHebdomadaire[0], TypeRepasEleve{RepasMidi}); // (5 - 0 + 9) mod 7
            EXPECT_EQ(wout.RegimeHebdomadaire[5], TypeRepasEleve{});
        } else {
            EXPECT_EQ(wout.ASSR1, TE_Oui);
            EXPECT_EQ(wout.PSC1, TE_Inconnu);
            EXPECT_EQ(wout.RegimeHebdomadaire[5], TypeRepasEleve{RepasMidi});
        }
        const TypeAuthentifiant login = LoginEleves(*B.XiAuthentifiant(), wout.NumeroAuthentifiant);
        EXPECT_EQ(login.Login.EnChaine(), TypeLoginChiffre(ancienLogin).EnChaine());
        EXPECT_EQ(login.MotDePasse.EnChaine(), TypeMotDePasseChiffre(ancienMotDePasse).EnChaine());
        EXPECT_EQ(login.Login.FModeComparaison, 3u);
        EXPECT_TRUE(login.MasquerMDP);
        ASSERT_NE(wout.NumeroCoordonnees, 0u);
        const TypeCoordonnees adresse = B.XiCoordonnees()->GetArticleExistant(wout.NumeroCoordonnees)->Contenu();
        EXPECT_EQ(B.XiVille()->GetArticleExistant(adresse.NumeroVille)->Contenu().Libelle, u"Brugge");

        // The past pupil, and what the separator says of both.
        const uint32_t fien = B.XiEleveHistorique()->ChercherParIdentite(u"Claes", u"Fien", TDateTime(38001));
        ASSERT_NE(fien, 0u);
        auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
            c.Net->DictionnaireConvertisseurs()->Get(convertisseurs_historique::SSeparationEleve));
        ASSERT_NE(separateur, nullptr);
        EXPECT_EQ(separateur->TranslaterAvecIndicateur(61).Nouveau, B.XiEleveHistorique()->IdentDeNumero(fien));
        EXPECT_TRUE(separateur->TranslaterAvecIndicateur(61).Indicateur);
        EXPECT_EQ(separateur->TranslaterAvecIndicateur(60).Nouveau, 60u);
        EXPECT_FALSE(separateur->TranslaterAvecIndicateur(60).Indicateur);
        TypeInfosEleveHistorique infos;
        EXPECT_TRUE(separateur->Infos(61, infos));
    }
}

// One base reading the pupils' sections at two older layouts in turn (a file, then the
// layouts of another version): each read uses its own layout.
TEST(NetTablesEleves, TwoOlderLayoutsOfOneTableReadInOneBase) {
    TCoupleBrvEssai c;
    TypeNetEleveTlxAvant1600 ancien{};
    ancien.Ident = 1;
    ancien.Nom = u"Visser";
    ancien.Prenom = u"Ilse";
    ancien.Adresse1 = u"Dijk 2";
    TypeNetEleveTlxAvantBrivel recent{};
    recent.Ident = 2;
    recent.Nom = u"Visser";
    recent.Prenom = u"Joost";
    const TypeVersion versions[] = {{15, 0, 0, 0}, {16, 0, 0, 0}};
    const TBytes sections[] = {Section({stockes_essai::OctetsEnregistrement(ancien)}, false), Section({stockes_essai::OctetsEnregistrement(recent)}, true)};
    for (size_t i = 0; i < 2; ++i) {
        VersionEssai(c, PVQ_TLX, versions[i]);
        const String erreurs = Arbre(LireSection(c, u"ELEVE", sections[i]).get());
        EXPECT_EQ(erreurs.find(u"lecture"), String::npos) << ToUtf8(erreurs);
    }
    EXPECT_NE(c.BaseXi->XiEleve()->NumeroDeIdent(2), 0u);
}

} // namespace
