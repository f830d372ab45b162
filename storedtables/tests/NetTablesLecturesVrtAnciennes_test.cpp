// The tables of the marks product's older bases read only for later readers of the same file:
// the places that pupils name as their birth places, and the orientation comments that their
// orientation items name.

#include "storedtables/tables/NetTableBrv_Eleve.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "storedtables/tables/NetTableBrv_OrientationEleve.h"
#include "storedtables/tables/NetTableBrv_Sante.h"
#include "storedtables/tests/BasesOrientationEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "data/persistence/DictionnaireConvertisseurs.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

TEST(NetTablesLecturesVrtAnciennes, RecordsHaveTheirExactBytes) {
    TypeNetFonctionVRTAvant12_0_0 fonction{};
    fonction.Ident = 2;
    fonction.Nom = u"CPE";
    fonction.Modifiable = true;
    fonction.GenrePersonnel = TP_Entreprise;
    fonction.GenreFonction = FCT_Autre;
    Octets f;
    f.U32(2);
    ChaineCourte(f, 30, "CPE");
    f.U8(1).U8(2).U8(4);
    EXPECT_EQ(OctetsEnregistrement(fonction).size(), 69u);
    EXPECT_EQ(OctetsEnregistrement(fonction), TBytes(f));

    TypeNetLieuVRTAvant12_0_0 lieu{};
    lieu.Ident = 3;
    lieu.IdentDepartement = 4;
    lieu.IdentPays = 5;
    lieu.Libelle = u"Brest";
    lieu.CodeCommuneInsee = u"29019";
    Octets attendu;
    attendu.U32(3).U32(4).U32(5);
    ChaineCourte(attendu, 30, "Brest");
    ChaineCourte(attendu, 5, "29019");
    const TBytes octets = OctetsEnregistrement(lieu);
    EXPECT_EQ(octets.size(), 86u);
    EXPECT_EQ(octets, TBytes(attendu));

    EXPECT_EQ(OctetsEnregistrement(TypeNetLieuVrtAvantBrivel{3, 4, 5, u"Brest", u"29019"}),
              TBytes(Octets().U32(3).U32(4).U32(5).Chaine("Brest").Chaine("29019")));

    TypeNetCommentaireOrientationVrtAvantBrivel commentaire{};
    commentaire.Ident = 7;
    commentaire.Libelle = u"Bon travail";
    commentaire.IdentEleve = 9;
    Octets c;
    c.U32(7);
    ChaineCourte(c, 255, "Bon travail");
    c.U32(9);
    EXPECT_EQ(OctetsEnregistrement(commentaire).size(), 520u);
    EXPECT_EQ(OctetsEnregistrement(commentaire), TBytes(c));

    EXPECT_EQ(OctetsEnregistrement(TypeNetTexteVrtAvant1200{7, u"Asthme"}),
              TBytes(Octets().U32(7).Chaine("Asthme")));

    TypeNetEtablissementAccueilAvant12_0_0 accueil{};
    accueil.Ident = 4;
    accueil.Code = u"0290001A";
    accueil.Nom = u"Lycee";
    accueil.Departement = u"29";
    accueil.Ville = u"Brest";
    accueil.IdentZone = 6;
    Octets a;
    a.U32(4);
    ChaineCourte(a, 8, "0290001A");
    ChaineCourte(a, 30, "Lycee");
    ChaineCourte(a, 2, "29");
    ChaineCourte(a, 20, "Brest");
    a.U32(6);
    EXPECT_EQ(OctetsEnregistrement(accueil).size(), 136u);
    EXPECT_EQ(OctetsEnregistrement(accueil), TBytes(a));

    TypeNetEtablissementVrtAvantBrivel eleves{};
    eleves.Ident = 5;
    eleves.Code = u"0290002B";
    eleves.Sigle = u"CLG";
    eleves.Nom = u"College";
    eleves.Lieu = u"Quimper";
    Octets e;
    e.U32(5);
    ChaineCourte(e, 8, "0290002B");
    ChaineCourte(e, 6, "CLG");
    ChaineCourte(e, 30, "College");
    ChaineCourte(e, 30, "Quimper");
    EXPECT_EQ(OctetsEnregistrement(eleves).size(), 160u);
    EXPECT_EQ(OctetsEnregistrement(eleves), TBytes(e));
}

TEST(NetTablesLecturesVrtAnciennes, TeacherDetailsHaveTheirExactBytes) {
    TypeNetInfosProfesseurAvant12_0_0 r{};
    r.Ident = 1;
    for (size_t i = 0; i < 17; ++i) r.Login[i] = uint32_t(i + 1), r.LoginENT[i] = uint32_t(i + 100),
                                    r.LoginCAS[i] = uint32_t(i + 200);
    for (size_t i = 0; i < 7; ++i) r.MotDePasseInternet[i] = uint32_t(i + 50);
    r.MasquerMDPInternet = true;
    r.Adresse2 = u"rue";
    r.CodePostal = u"29000";
    r.Ville = u"Brest";
    r.NumeroPays = 4;
    r.NumTelFixe = u"02";
    r.NumTelPort.Indicatif = u"+33";
    r.NumTelPort.Numero = u"06";
    r.SMSAutorise = true;
    r.NUMEN = u"N1";
    r.ParametresInternet = u"p";
    r.EMail0.EMail = u"a@b";
    r.EMail0.ExpediteursAutorises = 0x03;
    r.EMail2.ExpediteursAutorises = 0x10;
    r.ConsultationCDTAutorisee = true;
    r.CodeProfesseur = u"CP";
    r.DateDerniereModificationMotDePasse = 40000;
    r.DateDerniereTentativeAuthentification = 40001;
    r.TentativeConnexionCompteAvecEchec[10] = 0x0102;
    Octets o;
    o.U32(1);
    for (size_t i = 0; i < 17; ++i) o.U32(uint32_t(i + 1));
    for (size_t i = 0; i < 7; ++i) o.U32(uint32_t(i + 50));
    o.U8(1);
    ChaineCourte(o, 32, "");
    ChaineCourte(o, 32, "rue");
    ChaineCourte(o, 32, "");
    ChaineCourte(o, 32, "");
    ChaineCourte(o, 10, "29000");
    ChaineCourte(o, 32, "Brest");
    o.U32(4);
    ChaineCourte(o, 20, "02");
    ChaineCourte(o, 20, "+33");
    ChaineCourte(o, 20, "06");
    o.U8(1);
    ChaineCourte(o, 16, "N1");
    ChaineCourte(o, 255, "p");
    for (size_t i = 0; i < 17; ++i) o.U32(uint32_t(i + 100));
    for (size_t i = 0; i < 17; ++i) o.U32(uint32_t(i + 200));
    ChaineCourte(o, 60, "a@b");
    o.U8(3);
    ChaineCourte(o, 60, "");
    o.U8(0);
    ChaineCourte(o, 60, "");
    o.U8(0x10).U8(1);
    ChaineCourte(o, 30, "CP");
    o.F64(40000).F64(40001);
    for (int i = 0; i < 10; ++i) o.U16(0);
    o.U16(0x0102);
    EXPECT_EQ(OctetsEnregistrement(r).size(), 1736u);
    EXPECT_EQ(OctetsEnregistrement(r), TBytes(o));
}

TEST(NetTablesLecturesVrtAnciennes, AgentRecordsHaveTheirExactBytes) {
    TypeNetInfosAgentAvant12_0_0 infos{};
    infos.Ident = 1;
    infos.Adresse4 = u"BP";
    infos.CodePostal = u"75001";
    infos.Ville = u"Paris";
    infos.IdentPays = 2;
    infos.NumTelFixe = u"01";
    infos.NumTelPort.Indicatif = u"+33";
    infos.NumTelPort.Numero = u"06";
    infos.SMSAutorise = true;
    infos.Email = u"a@b";
    infos.EMailAutorise = true;
    infos.ExpediteursAutorises = 0x12;
    for (size_t i = 0; i < 17; ++i) infos.Login[i] = uint32_t(i + 1), infos.LoginCAS[i] = uint32_t(i + 30);
    for (size_t i = 0; i < 7; ++i) infos.MotDePasseInternet[i] = uint32_t(i + 60);
    infos.MasquerMDPInternet = true;
    Octets o;
    o.U32(1);
    for (const char* adresse : {"", "", "", "BP"}) ChaineCourte(o, 32, adresse);
    ChaineCourte(o, 10, "75001");
    ChaineCourte(o, 32, "Paris");
    o.U32(2);
    ChaineCourte(o, 20, "01");
    ChaineCourte(o, 20, "+33");
    ChaineCourte(o, 20, "06");
    o.U8(1);
    ChaineCourte(o, 60, "a@b");
    o.U8(1).U8(0x12);
    for (size_t i = 0; i < 17; ++i) o.U32(uint32_t(i + 1));
    for (size_t i = 0; i < 17; ++i) o.U32(uint32_t(i + 30));
    for (size_t i = 0; i < 7; ++i) o.U32(uint32_t(i + 60));
    o.U8(1);
    EXPECT_EQ(OctetsEnregistrement(infos).size(), 776u);
    EXPECT_EQ(OctetsEnregistrement(infos), TBytes(o));

    TypeNetAgentVRTAvant12_0_0 agent{};
    agent.Ident = 1;
    agent.IdentCivilite = 2;
    agent.Nom = u"Roux";
    agent.Prenoms = u"Luc";
    agent.IdentFonction = 3;
    agent.IdentInfosAgent = 4;
    agent.IdentUtilisateur = 5;
    agent.AutoriseSanction = true;
    agent.IdentAutorisation = 6;
    Octets a;
    a.U32(1).U32(2);
    ChaineCourte(a, 30, "Roux");
    ChaineCourte(a, 16, "Luc");
    a.U32(3).U32(4).U32(5).U8(1).U32(6);
    EXPECT_EQ(OctetsEnregistrement(agent).size(), 121u);
    EXPECT_EQ(OctetsEnregistrement(agent), TBytes(a));
}

// Only the marks product below 20 has these tables: places by the fixed layout below 12 and by
// strings from 12; comments below 20.
TEST(NetTablesLecturesVrtAnciennes, FactoriesPickTheLayoutOfTheBaseRead) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        std::string Classe;
    } cas[] = {
        {PVQ_VARENTA, {8, 0, 0, 0}, u"FONCTION", "-"},
        {PVQ_VARENTA, {9, 0, 0, 0}, u"FONCTION", "TNetFonctionVRTAvant12_0_0"},
        {PVQ_VARENTA, {11, 9, 0, 0}, u"FONCTION", "TNetFonctionVRTAvant12_0_0"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"FONCTION", "-"},
        {PVQ_TLX, {11, 0, 0, 0}, u"FONCTION", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"LIEUVRTAVANTBRIVEL", "TNetLieuVRTAvant12_0_0"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"LIEUVRTAVANTBRIVEL", "TNetLieuVrtAvantBrivel"},
        {PVQ_VARENTA, {19, 9, 0, 0}, u"LIEUVRTAVANTBRIVEL", "TNetLieuVrtAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, u"LIEUVRTAVANTBRIVEL", "-"},
        {PVQ_TLX, {11, 0, 0, 0}, u"LIEUVRTAVANTBRIVEL", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL", "TNetCommentaireOrientationVrtAvantBrivel"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL", "TNetCommentaireOrientationVrtAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL", "-"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL", "-"},
        {PVQ_VARENTA, {11, 9, 0, 0}, u"TEXTE", "TNetTexteVrtAvant1200"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"TEXTE", "-"},
        {PVQ_TLX, {15, 0, 0, 0}, u"TEXTE", "-"},
        {PVQ_BRIVEL, {11, 0, 0, 0}, u"TEXTE", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"ETABLISSEMENTACCUEIL", "TNetEtablissementAccueilAvant12_0_0"},
        {PVQ_TLX, {11, 0, 0, 0}, u"ETABLISSEMENTACCUEIL", "TNetEtablissementAccueilAvant12_0_0"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"ETABLISSEMENTACCUEIL", "-"},
        {PVQ_BRIVEL, {11, 0, 0, 0}, u"ETABLISSEMENTVRTAVANTBRIVEL", "TNetEtablissementVrtAvantBrivel"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"ETABLISSEMENTVRTAVANTBRIVEL", "TNetEtablissementVrtAvantBrivel"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"ETABLISSEMENTVRTAVANTBRIVEL", "-"},
        {PVQ_VARENTA, {11, 9, 0, 0}, u"INFOSPROFESSEUR", "TNetInfosProfesseurVRTAvant12_0_0"},
        {PVQ_VARENTA, {8, 0, 0, 0}, u"INFOSAGENT", "-"},
        {PVQ_VARENTA, {9, 0, 0, 0}, u"INFOSAGENT", "TNetInfosAgentVRTAvant12_0_0"},
        {PVQ_TLX, {11, 0, 0, 0}, u"INFOSAGENT", "TNetInfosAgentVRTAvant12_0_0"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"INFOSAGENT", "-"},
        {PVQ_VARENTA, {8, 0, 0, 0}, u"AGENT", "TNetAgentVRTAvant12_0_0"},
        {PVQ_VARENTA, {11, 9, 0, 0}, u"AGENT", "TNetAgentVRTAvant12_0_0"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"AGENT", "-"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"INFOSPROFESSEUR", "-"},
        {PVQ_TLX, {15, 0, 0, 0}, u"INFOSPROFESSEUR", "TNetInfosProfesseurTLXAvant1600"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe)
            << ToUtf8(k.Table) << " " << ToUtf8(k.Version.EnChaine(u"."));
}

// Each old function becomes a staff function (kind mapped, origin from the exact predefined
// name), a company function or, for inspectors, the marker; the row itself is not kept.
TEST(NetTablesLecturesVrtAnciennes, OldFunctionsAreTranslated) {
    using OCFP = TypeOrigineCreationFonctionPersonnel;
    const struct {
        const char16_t* Nom;
        uint8_t Personnel;
        uint8_t Genre;
        bool Personnels; // a staff function is expected, else a company function or the marker
        TypeGenreFonctionPersonnel GenreAttendu;
        OCFP Origine;
    } cas[] = {
        {u"Proviseur", TP_PersonnelEtablissement, FCT_Direction, true, FP_Direction, OCFP::OCFP_Proviseur},
        {u"proviseur", TP_PersonnelEtablissement, FCT_Direction, true, FP_Direction, OCFP::OCFP_Utilisateur},
        {u"Intendant", TP_PersonnelEtablissement, FCT_Encadrement, true, FP_Encadrement, OCFP::OCFP_Utilisateur},
        {u"CPE", TP_PersonnelEtablissement, FCT_VieScolaire, true, FP_VieScolaire, OCFP::OCFP_CPE},
        {u"Agent", TP_PersonnelEtablissement, FCT_Autre, true, FP_Autre, OCFP::OCFP_Utilisateur},
        {u"Chef", TP_PersonnelEtablissement, 9, true, FP_Aucune, OCFP::OCFP_Utilisateur},
        {u"IPR", TP_IPR, FCT_Aucune, false, FP_Aucune, OCFP::OCFP_Utilisateur},
        {u"Tuteur", TP_Entreprise, FCT_Aucune, false, FP_Aucune, OCFP::OCFP_Utilisateur},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Nom));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.XiFonctionPersonnel()->Vider();
        TypeNetFonctionVRTAvant12_0_0 ancienne{};
        ancienne.Ident = 7;
        ancienne.Nom = k.Nom;
        ancienne.GenrePersonnel = k.Personnel;
        ancienne.GenreFonction = k.Genre;
        EXPECT_EQ(Arbre(LireSection(c, u"FONCTION", Section({OctetsEnregistrement(ancienne)}, true)).get()), u"nil");
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        const uint32_t ident = dictionnaire->Translater(STranslationFonctionVrtAvantBrivel, 7);
        if (k.Personnels) {
            const uint32_t numero = B.XiFonctionPersonnel()->NumeroDeIdent(ident);
            ASSERT_NE(numero, 0u);
            const TypeFonctionPersonnel f = B.XiFonctionPersonnel()->GetArticleExistant(numero)->Contenu();
            EXPECT_EQ(f.Nom, k.Nom);
            EXPECT_EQ(f.GenreFonction, k.GenreAttendu);
            EXPECT_EQ(f.OrigineCreation, k.Origine);
        } else if (k.Personnel == TP_IPR) {
            EXPECT_EQ(ident, cFonctionInspecteurVrtAvantBrivel);
        } else {
            const uint32_t numero = B.XiFonctionEntreprise()->NumeroDeIdent(ident);
            ASSERT_NE(numero, 0u);
            EXPECT_EQ(B.XiFonctionEntreprise()->GetArticleExistant(numero)->Contenu().Nom, k.Nom);
        }
        EXPECT_EQ(c.BaseXi->GetTableDeClasse<TXiFonctionVrtAvant12_0_0>()->NombreArticles(), 0u);
    }

    // A function that cannot be made (its name is taken) is dropped without a word.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TypeFonctionPersonnel existante;
    c.BaseXi->XiFonctionPersonnel()->RemplirArticleDefaut(existante);
    existante.Nom = u"Gestionnaire";
    c.BaseXi->XiFonctionPersonnel()->CreerArticle(existante);
    TypeNetFonctionVRTAvant12_0_0 doublon{};
    doublon.Ident = 8;
    doublon.Nom = u"Gestionnaire";
    EXPECT_EQ(Arbre(LireSection(c, u"FONCTION", Section({OctetsEnregistrement(doublon)}, true)).get()), u"nil");
    EXPECT_EQ(c.Net->DictionnaireConvertisseurs()->Translater(STranslationFonctionVrtAvantBrivel, 8), 0u);
}

// The teachers' details of marks bases below 12: their two logins (a taken one replaced by "1RAZ"
// and random characters), their address when they have any of it (the town from its label),
// their e-mail senders as information flags; kept for the older teachers' reader.
TEST(NetTablesLecturesVrtAnciennes, TeacherDetailsBecomeLoginsAndAddresses) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    // Older enciphered forms: the same seed gives the same login.
    auto infos = [](uint32_t AIdent, uint32_t AGraine) {
        TypeNetInfosProfesseurAvant12_0_0 r{};
        r.Ident = AIdent;
        for (size_t i = 0; i < 17; ++i)
            r.Login[i] = uint32_t(0x01010101u * (i + AGraine)), r.LoginENT[i] = uint32_t(0x01020304u * (i + AGraine));
        r.DateDerniereModificationMotDePasse = 40000;
        r.MasquerMDPInternet = true;
        r.NUMEN = u"12E";
        r.TentativeConnexionCompteAvecEchec[2] = 7;
        return r;
    };
    TypeNetInfosProfesseurAvant12_0_0 premier = infos(1, 1), meme = infos(2, 1), indicatif = infos(3, 30),
                                      expediteurs = infos(4, 60);
    premier.Ville = u"Brest";
    premier.Adresse1 = u"1 quai";
    premier.EMail0.EMail = u"prof@ecole.fr";
    premier.EMail0.ExpediteursAutorises = 1 << MAIL_FROM_ParentsDEleve;
    premier.NumTelPort.Indicatif = u"  ";
    premier.NumTelPort.Numero = u"0607";
    indicatif.NumTelPort.Indicatif = u"+33";
    expediteurs.EMail0.ExpediteursAutorises = 1 << MAIL_FROM_Etablissement;
    const String rapport = Arbre(LireSection(c, u"INFOSPROFESSEUR",
                                             Section({OctetsEnregistrement(premier), OctetsEnregistrement(meme),
                                                      OctetsEnregistrement(indicatif),
                                                      OctetsEnregistrement(expediteurs)},
                                                     true))
                                     .get());
    EXPECT_EQ(rapport, u"nil");
    auto* table = B.GetTableDeClasse<TXiInfosProfesseurVrtAvantBrivel>();
    auto lu = [&](uint32_t AIdent) {
        const uint32_t numero = table->NumeroDeIdent(AIdent);
        if (numero == 0) throw Exception(u"Ident absent");
        return table->GetArticleExistant(numero)->Contenu();
    };
    auto login = [&](uint32_t ANumero) { return B.XiAuthentifiant()->GetArticleExistant(ANumero)->Contenu(); };
    const TypeInfosProfesseurVrtAvantBrivel a = lu(1), b = lu(2), i = lu(3), e = lu(4);
    const TypeAuthentifiant la = login(a.NumeroAuthentifiant);
    EXPECT_EQ(la.Login.EnChaine(), TypeLoginChiffre(premier.Login).EnChaine());
    EXPECT_EQ(la.GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(la.GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_TRUE(la.MasquerMDP);
    EXPECT_EQ(la.DateModifMDP, 40000);
    EXPECT_EQ(login(a.NumeroAuthentifiantENT).Login.EnChaine(), TypeLoginChiffre(premier.LoginENT).EnChaine());
    EXPECT_EQ(a.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(a.NUMEN, u"12E");
    EXPECT_EQ(a.TentativeConnexionCompteAvecEchec[2], 7u);
    EXPECT_FALSE(a.DestinataireInfosGenerales);
    EXPECT_TRUE(a.DestinataireInfosParents);
    ASSERT_NE(a.NumeroCoordonnees, 0u);
    const TypeCoordonnees ca = B.XiCoordonnees()->GetArticleExistant(a.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(ca.Adresse1, u"1 quai");
    EXPECT_EQ(ca.Email, u"prof@ecole.fr");
    EXPECT_TRUE(ca.EmailAutorise);
    EXPECT_EQ(ca.TelephonePortable.Numero, u"0607");
    ASSERT_NE(ca.NumeroVille, 0u);
    EXPECT_EQ(B.XiVille()->GetArticleExistant(ca.NumeroVille)->Contenu().Libelle, u"Brest");

    // The same login twice: "1RAZ" and one character; the same single sign-on: "1RAZ" and 12.
    const String second = login(b.NumeroAuthentifiant).Login.EnChaine();
    EXPECT_TRUE(second.starts_with(u"1RAZ")) << ToUtf8(second);
    EXPECT_EQ(second.size(), 5u);
    const String secondENT = login(b.NumeroAuthentifiantENT).Login.EnChaine();
    EXPECT_TRUE(secondENT.starts_with(u"1RAZ")) << ToUtf8(secondENT);
    EXPECT_EQ(secondENT.size(), 16u);
    EXPECT_EQ(b.NumeroCoordonnees, 0u);

    EXPECT_EQ(i.NumeroCoordonnees, 0u); // a mobile prefix alone is no address
    ASSERT_NE(e.NumeroCoordonnees, 0u); // e-mail senders alone are
    const TypeCoordonnees ce = B.XiCoordonnees()->GetArticleExistant(e.NumeroCoordonnees)->Contenu();
    EXPECT_TRUE(ce.EmailAutorise);
    EXPECT_EQ(ce.Email, u"");
    EXPECT_TRUE(e.DestinataireInfosGenerales);
}

// Agents: one of an inspectors' function becomes an inspector of the academy connection, any other
// a staff member (origin from the example names, ignoring case; the sanction right from a
// management function); both take their own login and the address of their details. A base of
// version 8 has no functions and no details: its agents get neither.
TEST(NetTablesLecturesVrtAnciennes, AgentsBecomeStaffOrInspectors) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.XiFonctionPersonnel()->Vider();
    TypeNetFonctionVRTAvant12_0_0 ipr{}, direction{};
    ipr.Ident = 1;
    ipr.Nom = u"IPR";
    ipr.GenrePersonnel = TP_IPR;
    direction.Ident = 2;
    direction.Nom = u"Gestion";
    direction.GenreFonction = FCT_Direction;
    LireSection(c, u"FONCTION", Section({OctetsEnregistrement(ipr), OctetsEnregistrement(direction)}, true));
    auto details = [](uint32_t AIdent, uint32_t AGraine, const char16_t* AEmail) {
        TypeNetInfosAgentAvant12_0_0 d{};
        d.Ident = AIdent;
        d.Adresse1 = u"1 rue";
        d.Ville = u"Lyon";
        d.Email = AEmail;
        d.EMailAutorise = true;
        d.ExpediteursAutorises = 1 << MAIL_FROM_ParentsDEleve;
        for (size_t i = 0; i < 17; ++i) d.Login[i] = uint32_t(0x01010101u * (i + AGraine));
        d.MasquerMDPInternet = true;
        return OctetsEnregistrement(d);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"INFOSAGENT", Section({details(10, 1, u"  "), details(11, 2, u"")}, true)).get()),
              u"nil");
    auto agent = [](uint32_t AIdent, const char16_t* ANom, uint32_t AFonction, uint32_t AInfos) {
        TypeNetAgentVRTAvant12_0_0 a{};
        a.Ident = AIdent;
        a.Nom = ANom;
        a.Prenoms = u"Jo";
        a.IdentFonction = AFonction;
        a.IdentInfosAgent = AInfos;
        return OctetsEnregistrement(a);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"AGENT", Section({agent(20, u"cpe", 2, 10), agent(21, u"Durand", 1, 11)}, true))
                        .get()),
              u"nil");
    TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
    const uint32_t staff = B.XiPersonnel()->NumeroDeIdent(dictionnaire->Translater(u"AgentVrtEnPersonnel", 20));
    ASSERT_NE(staff, 0u);
    const TypePersonnel p = B.XiPersonnel()->GetArticleExistant(staff)->Contenu();
    EXPECT_EQ(p.OrigineCreation, OCPe_Expl_CPE);
    EXPECT_TRUE(p.AutoriseSanction);
    EXPECT_TRUE(p.DestinataireInfosGenerales);
    EXPECT_TRUE(p.DestinataireInfosParent);
    EXPECT_TRUE(p.EstExtrait);
    EXPECT_NE(p.NumeroFonction, 0u);
    ASSERT_NE(p.NumeroCoordonnees, 0u);
    const TypeCoordonnees adresse = B.XiCoordonnees()->GetArticleExistant(p.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(adresse.Adresse1, u"1 rue");
    EXPECT_TRUE(adresse.EmailAutorise); // an e-mail of blanks is not empty
    EXPECT_EQ(B.XiVille()->GetArticleExistant(adresse.NumeroVille)->Contenu().Libelle, u"Lyon");
    const TypeAuthentifiant login = B.XiAuthentifiant()->GetArticleExistant(p.NumeroAuthentifiant)->Contenu();
    EXPECT_EQ(login.GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_TRUE(login.MasquerMDP);

    EXPECT_EQ(dictionnaire->Translater(u"AgentVrtEnPersonnel", 21), 0u);
    const uint32_t numeroInspecteur =
        B.XiInspecteurPedagogique()->NumeroDeIdent(dictionnaire->Translater(u"AgentVrtEnInspecteurPedagogique", 21));
    ASSERT_NE(numeroInspecteur, 0u);
    const TypeInspecteurPedagogique i = B.XiInspecteurPedagogique()->GetArticleExistant(numeroInspecteur)->Contenu();
    EXPECT_EQ(i.Nom, u"Durand");
    EXPECT_EQ(B.XiAuthentifiant()->GetArticleExistant(i.NumeroAuthentifiant)->Contenu().GenreConnexion, GConnex_Academie);
    EXPECT_NE(i.NumeroCoordonnees, 0u);

    TCoupleBrvEssai v8;
    VersionEssai(v8, PVQ_VARENTA, {8, 0, 0, 0});
    LireSection(v8, u"AGENT", Section({agent(30, u"Martin", 2, 10)}, TNetXiCommunProduits::AvecCanaris(PVQ_VARENTA, {8})));
    const uint32_t ancien =
        v8.BaseXi->XiPersonnel()->NumeroDeIdent(v8.Net->DictionnaireConvertisseurs()->Translater(u"AgentVrtEnPersonnel", 30));
    ASSERT_NE(ancien, 0u);
    const TypePersonnel m = v8.BaseXi->XiPersonnel()->GetArticleExistant(ancien)->Contenu();
    EXPECT_EQ(m.NumeroFonction, 0u);
    EXPECT_EQ(m.NumeroCoordonnees, 0u);
}

// Pupils name their birth place: they get its country and a town of its label and department,
// found when the base has it, else made once for every place of that label and department.
TEST(NetTablesLecturesVrtAnciennes, BirthPlacesGiveTheirCountryAndTown) {
    for (const TypeVersion& version : {TypeVersion{11, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        const bool avant12 = version < TypeVersion{12};
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        TypeDepartement finistere;
        B.XiDepartement()->RemplirArticleDefaut(finistere);
        finistere.Code = u"029";
        finistere.Libelle = u"Finistère";
        const uint32_t dep = B.XiDepartement()->CreerArticle(finistere);
        TypePays pays;
        B.XiPays()->RemplirArticleDefaut(pays);
        pays.Nom = u"Bretagne";
        const uint32_t bretagne = B.XiPays()->CreerArticle(pays);
        TypeVille quimper;
        B.XiVille()->RemplirArticleDefaut(quimper);
        quimper.Libelle = u"Quimper";
        quimper.NumeroDepartement = dep;
        const uint32_t villeQuimper = B.XiVille()->CreerArticle(quimper);
        const uint32_t villes = B.XiVille()->NombreArticles();

        auto lieu = [&](uint32_t AIdent, const char16_t* ALibelle, uint32_t ADep, uint32_t APays) {
            if (avant12) {
                TypeNetLieuVRTAvant12_0_0 l{};
                l.Ident = AIdent;
                l.IdentDepartement = ADep;
                l.IdentPays = APays;
                l.Libelle = ALibelle;
                return OctetsEnregistrement(l);
            }
            return OctetsEnregistrement(TypeNetLieuVrtAvantBrivel{AIdent, ADep, APays, ALibelle, u""});
        };
        const uint32_t iDep = B.XiDepartement()->IdentDeNumero(dep);
        const uint32_t iPays = B.XiPays()->IdentDeNumero(bretagne);
        EXPECT_EQ(Arbre(LireSection(c, u"LIEUVRTAVANTBRIVEL",
                                    Section({lieu(1, u"Quimper", iDep, iPays), lieu(2, u"Brest", iDep, 0),
                                             lieu(3, u"Brest", iDep, iPays)},
                                            true))
                            .get()),
                  u"nil");

        std::vector<TBytes> eleves;
        const uint32_t lieux[] = {1, 2, 3, 0, 44};
        const char16_t* prenoms[] = {u"Anna", u"Bert", u"Cees", u"Dirk", u"Eva"};
        for (uint32_t i = 0; i < 5; ++i) {
            auto remplir = [&](auto& S) {
                S.Ident = 60 + i;
                S.Nom = u"Le Bihan";
                S.Prenom = prenoms[i];
                S.InfoNaissance.IdentLieu = lieux[i];
            };
            if (avant12) {
                TypeNetEleveVRTAvant12_0_0 s{};
                remplir(s);
                eleves.push_back(OctetsEnregistrement(s));
            } else {
                TypeNetEleveVRTAvantBrivel s{};
                remplir(s);
                eleves.push_back(OctetsEnregistrement(s));
            }
        }
        LireSection(c, u"ELEVE", Section(eleves, true));
        auto naissance = [&](uint32_t AIdent) {
            const uint32_t numero = B.XiEleve()->NumeroDeIdent(AIdent);
            if (numero == 0) throw Exception(u"Ident absent");
            return B.XiEleve()->GetArticleExistant(numero)->Contenu().InfoNaissance;
        };
        EXPECT_EQ(naissance(60).NumeroVilleNaissance, villeQuimper); // found
        EXPECT_EQ(naissance(60).NumeroPaysNaissance, bretagne);
        const uint32_t brest = naissance(61).NumeroVilleNaissance;
        ASSERT_NE(brest, 0u);
        EXPECT_EQ(naissance(61).NumeroPaysNaissance, 0u);
        EXPECT_EQ(naissance(62).NumeroVilleNaissance, brest); // made once
        EXPECT_EQ(naissance(62).NumeroPaysNaissance, bretagne);
        EXPECT_EQ(B.XiVille()->NombreArticles(), villes + 1);
        const TypeVille v = B.XiVille()->GetArticleExistant(brest)->Contenu();
        EXPECT_EQ(v.Libelle, u"Brest");
        EXPECT_EQ(v.NumeroDepartement, dep);
        for (uint32_t sansLieu : {63u, 64u}) { // no place, an unknown place
            EXPECT_EQ(naissance(sansLieu).NumeroVilleNaissance, 0u);
            EXPECT_EQ(naissance(sansLieu).NumeroPaysNaissance, 0u);
        }
    }
}

// Orientation items name their comment: its label becomes theirs; a comment of an unknown pupil
// and an item naming an unknown comment are reported.
TEST(NetTablesLecturesVrtAnciennes, OrientationItemsTakeTheirCommentsLabel) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("commentaires.tlx"));
    TBaseXiBrvEssai& C = *c.BaseXi;
    const orientation_essai::TLignesOrientationEssai L = orientation_essai::RemplirOrientationEssai(C);
    C.XiOrientationEleve()->Vider();
    const uint32_t eleve = C.XiEleve()->IdentDeNumero(L.Eleve);
    c.Net->SetJournalActif(false);
    c.Net->SetCommandesActives(false);
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});

    TypeNetCommentaireOrientationVrtAvantBrivel bon{}, orphelin{};
    bon.Ident = 5;
    bon.Libelle = u"Bon travail";
    bon.IdentEleve = eleve;
    orphelin.Ident = 6;
    orphelin.Libelle = u"Sans élève";
    orphelin.IdentEleve = eleve + 500;
    const String erreurs = Arbre(LireSection(c, u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL",
                                             Section({OctetsEnregistrement(bon), OctetsEnregistrement(orphelin)}, true))
                                     .get());
    EXPECT_NE(erreurs, u"nil"); // the unknown pupil

    auto item = [&](uint32_t AIdent, uint32_t ACommentaire) {
        return OctetsEnregistrement(TypeNetOrientationEleveVrtAvantBrivel{
            AIdent, eleve, CO_DemandeFamilleT2, AIdent, 0, 0, 0, 0, ACommentaire, 0, AVO_Aucun, OSO_Varenta});
    };
    const String rapport =
        Arbre(LireSection(c, u"ORIENTATIONELEVE", Section({item(1, 5), item(2, 0), item(3, 77)}, true)).get());
    EXPECT_NE(rapport.find(u"77"), String::npos) << ToUtf8(rapport);
    auto commentaire = [&](uint32_t AIdent) {
        const uint32_t numero = C.XiOrientationEleve()->NumeroDeIdent(AIdent);
        if (numero == 0) throw Exception(u"Ident absent");
        return C.XiOrientationEleve()->GetArticleExistant(numero)->Contenu().Commentaire;
    };
    EXPECT_EQ(commentaire(1), u"Bon travail");
    EXPECT_EQ(commentaire(2), u"");
    EXPECT_EQ(commentaire(3), u"");
}

// A record cut short, a count beyond the section or negative and a short string's length beyond
// its capacity: the read fails or reports, nothing read past the section.
TEST(NetTablesLecturesVrtAnciennes, BrokenRecordsFailTheRead) {
    TypeNetLieuVRTAvant12_0_0 fixe{};
    fixe.Ident = 1;
    fixe.Libelle = u"Brest";
    TypeNetCommentaireOrientationVrtAvantBrivel commentaire{};
    commentaire.Ident = 1;
    commentaire.Libelle = u"Bien";
    const stockes_essai::TypeLecteurAncienEssai lecteurs[] = {
        {"places before 12", u"LIEUVRTAVANTBRIVEL", {11, 0, 0, 0}, OctetsEnregistrement(fixe), 12},
        {"places before 20", u"LIEUVRTAVANTBRIVEL", {19, 0, 0, 0},
         OctetsEnregistrement(TypeNetLieuVrtAvantBrivel{1, 0, 0, u"Brest", u"29019"}), 12},
        {"comments", u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL", {19, 0, 0, 0}, OctetsEnregistrement(commentaire), 4},
        {"functions", u"FONCTION", {11, 0, 0, 0}, OctetsEnregistrement(TypeNetFonctionVRTAvant12_0_0{}), 4},
        {"texts", u"TEXTE", {11, 0, 0, 0}, OctetsEnregistrement(TypeNetTexteVrtAvant1200{1, u"Asthme"}), 4},
        {"host establishments", u"ETABLISSEMENTACCUEIL", {11, 0, 0, 0},
         OctetsEnregistrement(TypeNetEtablissementAccueilAvant12_0_0{}), 4},
        {"pupils' establishments", u"ETABLISSEMENTVRTAVANTBRIVEL", {11, 0, 0, 0},
         OctetsEnregistrement(TypeNetEtablissementVrtAvantBrivel{}), 4},
        {"teacher details", u"INFOSPROFESSEUR", {11, 0, 0, 0}, OctetsEnregistrement(TypeNetInfosProfesseurAvant12_0_0{}),
         101},
        {"agent details", u"INFOSAGENT", {11, 0, 0, 0}, OctetsEnregistrement(TypeNetInfosAgentAvant12_0_0{}), 4},
        {"agents", u"AGENT", {11, 0, 0, 0}, OctetsEnregistrement(TypeNetAgentVRTAvant12_0_0{}), 8},
    };
    stockes_essai::VerifierLecteursAnciensCassesEssai(PVQ_VARENTA, lecteurs);
}

// The texts are read before the tables that name them: a medical file takes its comments; an
// ident without text is reported and reads empty, 0 is no text.
TEST(NetTablesLecturesVrtAnciennes, TextsReachTheTablesNamingThem) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    EXPECT_EQ(Arbre(LireSection(c, u"TEXTE",
                                Section({OctetsEnregistrement(TypeNetTexteVrtAvant1200{5, u"Asthme sévère"}),
                                         OctetsEnregistrement(TypeNetTexteVrtAvant1200{6, u"Appeler la mère"})},
                                        true))
                        .get()),
              u"nil");
    auto dossier = [](uint32_t AIdent, uint32_t ACommentaire, uint32_t AParent) {
        TypeNetDossierMedicalVRTAvant12_0_0 d{};
        d.Ident = AIdent;
        d.NomMedecin = u"Dr Le Gall";
        d.IdentCommentaire = ACommentaire;
        d.IdentCommentaireParent = AParent;
        return OctetsEnregistrement(d);
    };
    const String rapport =
        Arbre(LireSection(c, u"DOSSIERMEDICAL", Section({dossier(1, 5, 6), dossier(2, 0, 99)}, true)).get());
    EXPECT_NE(rapport.find(u"99"), String::npos) << ToUtf8(rapport);
    TXiDossierMedical& dossiers = *c.BaseXi->XiDossierMedical();
    auto lu = [&](uint32_t AIdent) {
        const uint32_t numero = dossiers.NumeroDeIdent(AIdent);
        if (numero == 0) throw Exception(u"Ident absent");
        return dossiers.GetArticleExistant(numero)->Contenu();
    };
    EXPECT_EQ(lu(1).Commentaire, u"Asthme sévère");
    EXPECT_EQ(lu(1).CommentaireParent, u"Appeler la mère");
    EXPECT_EQ(lu(2).Commentaire, u"");
    EXPECT_EQ(lu(2).CommentaireParent, u"");
    EXPECT_EQ(c.BaseXi->GetTableDeClasse<TXiTexteVrtAvant1200>()->NombreArticles(), 2u);
}

// Old host and pupils' establishments become establishments of the directory: found by code
// only when they have one, else by name and town; a found one gains the use, a new one is made
// with the code, the name, the zone and the town; the translator gives its ident.
TEST(NetTablesLecturesVrtAnciennes, OldEstablishmentsJoinTheDirectory) {
    using U = TypeUtilisationsEtablissement;
    const struct {
        const char* Nom;
        bool Accueil;           // host establishment, else pupils'
        const char16_t* Code;   // of the old row
        const char16_t* NomLu;  // of the old row
        int Trouve;             // the existing establishment found (0: "Ouest", 1: "Nord"), -1 for a new one
        U Utilisation;          // of the establishment the translation names
    } cas[] = {
        {"code of a pupils' one gains host", true, u"0290001A", u"Autre nom", 0, U{UE_Eleve, UE_Accueil}},
        {"code of a host one is unchanged", true, u"0290002B", u"Autre nom", 1, U{UE_Accueil}},
        {"unknown code is made despite name and town", true, u"0290009Z", u"Lycée Nord", -1, U{UE_Accueil}},
        {"name and town of a host one gains pupils'", false, u"", u"lycée nord", 1, U{UE_Accueil, UE_Eleve}},
        {"name in another town is made", false, u"", u"Collège Ouest", -1, U{UE_Eleve}},
        {"code of a pupils' row finds without name", false, u"0290002B", u"", 1, U{UE_Accueil, UE_Eleve}},
    };
    // A base of the first product before 9 reads neither guardians nor agents' or teachers'
    // details: the establishment tables bring the town converter themselves.
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
    } bases[] = {{PVQ_VARENTA, {11, 0, 0, 0}}, {PVQ_BRIVEL, {8, 0, 0, 0}}};
    for (const auto& b : bases)
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        SCOPED_TRACE(ToUtf8(b.Version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, b.Produit, b.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        TypeDepartement finistere;
        B.XiDepartement()->RemplirArticleDefaut(finistere);
        finistere.Code = u"029";
        const uint32_t dep = B.XiDepartement()->CreerArticle(finistere);
        // Towns without department: the town converter finds them from a label alone and gives
        // them the department of a code.
        auto ville = [&](const char16_t* ALibelle) {
            TypeVille v;
            B.XiVille()->RemplirArticleDefaut(v);
            v.Libelle = ALibelle;
            return B.XiVille()->CreerArticle(v);
        };
        const uint32_t brest = ville(u"Brest"), quimper = ville(u"Quimper");
        TypeZone zone;
        B.XiZone()->RemplirArticleDefaut(zone);
        zone.Libelle = u"Zone B";
        const uint32_t numeroZone = B.XiZone()->CreerArticle(zone);
        auto etablissement = [&](const char16_t* ANom, const char16_t* ARNE, U AUtilisation, uint32_t AVille) {
            TypeCoordonnees adresse;
            B.XiCoordonnees()->RemplirArticleDefaut(adresse);
            adresse.NumeroVille = AVille;
            TypeEtablissement e;
            B.XiEtablissement()->RemplirArticleDefaut(e);
            e.Nom = ANom;
            e.NumeroRNE = ARNE;
            e.Utilisation = AUtilisation;
            e.NumeroCoordonnees = B.XiCoordonnees()->CreerArticle(adresse);
            return B.XiEtablissement()->CreerArticle(e);
        };
        const uint32_t existants[] = {etablissement(u"Collège Ouest", u"0290001A", U{UE_Eleve}, quimper),
                                      etablissement(u"Lycée Nord", u"0290002B", U{UE_Accueil}, brest)};
        const uint32_t avant = B.XiEtablissement()->NombreArticles();
        ASSERT_TRUE(c.Net->DictionnaireConvertisseurs()->ContainsKey(convertisseurs_ville::SVilleDepartementAvantBrivel));

        const char16_t* translateur;
        String rapport;
        if (k.Accueil) {
            TypeNetEtablissementAccueilAvant12_0_0 s{};
            s.Ident = 40;
            s.Code = k.Code;
            s.Nom = k.NomLu;
            s.Departement = u"29";
            s.Ville = u"Brest";
            s.IdentZone = B.XiZone()->IdentDeNumero(numeroZone);
            rapport = Arbre(LireSection(c, u"ETABLISSEMENTACCUEIL", Section({OctetsEnregistrement(s)}, true)).get());
            translateur = STranslationEtablissementAccueilAvantBrivel;
        } else {
            TypeNetEtablissementVrtAvantBrivel s{};
            s.Ident = 40;
            s.Code = k.Code;
            s.Sigle = u"LN";
            s.Nom = k.NomLu;
            s.Lieu = u"Brest";
            rapport =
                Arbre(LireSection(c, u"ETABLISSEMENTVRTAVANTBRIVEL", Section({OctetsEnregistrement(s)}, true)).get());
            translateur = STranslationEtablissementEleveAvantBrivel;
        }
        EXPECT_EQ(rapport, u"nil");
        const uint32_t ident = c.Net->DictionnaireConvertisseurs()->Translater(translateur, 40);
        const uint32_t numero = B.XiEtablissement()->NumeroDeIdent(ident);
        ASSERT_NE(numero, 0u);
        const TypeEtablissement lu = B.XiEtablissement()->GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(lu.Utilisation, k.Utilisation);
        if (k.Trouve >= 0) {
            EXPECT_EQ(numero, existants[k.Trouve]);
            EXPECT_EQ(B.XiEtablissement()->NombreArticles(), avant);
            continue;
        }
        EXPECT_EQ(B.XiEtablissement()->NombreArticles(), avant + 1);
        EXPECT_EQ(lu.Nom, k.NomLu);
        EXPECT_EQ(lu.NumeroRNE, k.Code);
        EXPECT_EQ(lu.Statut, SE_Public);
        EXPECT_EQ(lu.NumeroZone, k.Accueil ? numeroZone : 0u);
        EXPECT_EQ(lu.Sigle, k.Accueil ? u"" : u"LN");
        TypeCoordonnees adresse{};
        ASSERT_TRUE(B.XiCoordonnees()->TryLireArticle(lu.NumeroCoordonnees, adresse));
        EXPECT_EQ(adresse.NumeroVille, brest);
        EXPECT_EQ(adresse.NumeroDepartement, k.Accueil ? dep : 0u);
        EXPECT_EQ(B.GetTableDeClasse<TXiEtablissementAccueilAvant12_0_0>()->NombreArticles(), 0u);
    }
}

} // namespace
