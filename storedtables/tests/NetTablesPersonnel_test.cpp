// The stored tables about staff: the staff functions with their predefined rows and the kinds
// of older layouts; staff members and inspectors, their older layouts with the web-space logins
// they are given, and the example staff members of a new base.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_FonctionPersonnel.h"
#include "storedtables/tables/NetTableBrv_Personnel.h"
#include "storedtables/tables/NetTableBrv_PersonnelAnnexes.h"
#include "storedtables/tests/BasesPrevisionnelEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using OCFPe = TypeOrigineCreationFonctionPersonnel;

// A new base holds the five predefined staff functions; a base whose user function is named
// "CPE" gets no second one (that function is registered as it is); a base only looking makes
// none; the functions round-trip through a file.
TEST(NetTablesPersonnel, StaffFunctionsArePredefinedOnceAndRoundTrip) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("fonctions.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiFonctionPersonnel& fonctions = *a.BaseXi->XiFonctionPersonnel();
        EXPECT_EQ(fonctions.NombreArticles(), 5u);
        EXPECT_EQ(fonctions.FonctionsPredefinies().Count(), 5);
        ASSERT_NE(fonctions.NumeroFonctionProfesseur(), 0u);
        const uint32_t cpe = fonctions.FonctionPredefinie(OCFPe::OCFP_CPE);
        ASSERT_NE(cpe, 0u);
        EXPECT_EQ(fonctions.GenreFonction(cpe), FP_VieScolaire);
        // The CPE's function made again by a user, under the same name (the example CPE first
        // left without function).
        TXiPersonnel& personnels = *a.BaseXi->XiPersonnel();
        for (uint32_t numero : personnels) {
            TypePersonnel p = personnels.GetArticleExistant(numero)->Contenu();
            if (p.NumeroFonction != cpe) continue;
            p.NumeroFonction = 0;
            personnels.ModifierArticle(numero, p);
        }
        fonctions.Supprimer(cpe);
        TypeFonctionPersonnel utilisateur{0, OCFPe::OCFP_Utilisateur, u"CPE", FP_Encadrement};
        fonctions.CreerArticle(utilisateur);
        TypeFonctionPersonnel autre{0, OCFPe::OCFP_Utilisateur, u"Intendant", FP_Administratif};
        fonctions.CreerArticle(autre);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiFonctionPersonnel& fonctions = *b.BaseXi->XiFonctionPersonnel();
    EXPECT_EQ(fonctions.NombreArticles(), 6u);
    const uint32_t cpe = fonctions.ChercherParNom(u"CPE");
    ASSERT_NE(cpe, 0u);
    EXPECT_TRUE(fonctions.EstFonctionPredefinie(cpe));
    const TypeFonctionPersonnel lue = fonctions.GetArticleExistant(cpe)->Contenu();
    EXPECT_EQ(lue.OrigineCreation, OCFPe::OCFP_Utilisateur);
    EXPECT_EQ(lue.GenreFonction, FP_Encadrement);
    const uint32_t intendant = fonctions.ChercherParNom(u"Intendant");
    ASSERT_NE(intendant, 0u);
    EXPECT_EQ(fonctions.GenreFonction(intendant), FP_Administratif);
    EXPECT_FALSE(fonctions.EstFonctionPredefinie(intendant));

    fonctions.Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(fonctions.NombreArticles(), 0u);
    EXPECT_EQ(fonctions.NumeroFonctionProfesseur(), 0u);
}

TEST(NetTablesPersonnel, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, nullptr},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetFonctionPersonnelBrvAvant2000::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, nullptr},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetFonctionPersonnelBrvAvant2000::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetFonctionPersonnelBrvAvant2100::ClassInfo},
        {PVQ_TLX, {21, 0, 0, 0}, &TNetFonctionPersonnel::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"FONCTIONPERSONNEL"), k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

Octets FonctionAvant20(uint32_t AIdent, uint8_t AOrigine, std::string_view ANom, uint8_t AGenre) {
    Octets o;
    o.U32(AIdent).U8(AOrigine);
    ChaineCourte(o, 30, ANom);
    o.U8(AGenre);
    return o;
}

// The kinds of before 21 (administrative last) brought to today's order; a social worker's
// function is of the kind "other" whatever it stored.
TEST(NetTablesPersonnel, OlderStaffFunctionKindsAreRemapped) {
    struct Cas {
        uint8_t Origine;
        uint8_t GenreStocke;
        TypeGenreFonctionPersonnel Genre;
    };
    const Cas cas[] = {
        {0, 0, FP_Aucune},        {0, 1, FP_Direction}, {0, 2, FP_VieScolaire}, {0, 3, FP_Encadrement},
        {0, 4, FP_Autre},         {0, 5, FP_Administratif}, {2, 5, FP_Autre},   {3, 1, FP_Direction},
    };
    for (const bool avant20 : {true, false}) {
        TCoupleBrvEssai c;
        if (avant20)
            VersionEssai(c, PVQ_TLX, {18, 0, 0, 0});
        else
            VersionEssai(c, PVQ_BRIVEL, {20, 5, 0, 0});
        std::vector<TBytes> articles;
        for (size_t i = 0; i < std::size(cas); ++i) {
            const std::string nom = "F" + std::to_string(i);
            if (avant20) {
                articles.push_back(FonctionAvant20(uint32_t(i + 1), cas[i].Origine, nom, cas[i].GenreStocke));
            } else {
                Octets o;
                o.U32(uint32_t(i + 1)).U8(cas[i].Origine).Chaine(nom).U8(cas[i].GenreStocke);
                articles.push_back(o);
            }
        }
        EXPECT_EQ(Arbre(LireSection(c, u"FONCTIONPERSONNEL", Section(articles, true)).get()), u"nil");
        TXiFonctionPersonnel& fonctions = *c.BaseXi->XiFonctionPersonnel();
        for (size_t i = 0; i < std::size(cas); ++i) {
            const TypeFonctionPersonnel f =
                fonctions.GetArticleExistant(fonctions.NumeroDeIdent(uint32_t(i + 1)))->Contenu();
            EXPECT_EQ(f.Nom, FromUtf8("F" + std::to_string(i))) << avant20;
            EXPECT_EQ(f.GenreFonction, cas[i].Genre) << i << " " << avant20;
        }
    }
}

TEST(NetTablesPersonnel, BrokenStaffFunctionSectionsFailTheRead) {
    const Octets avant20 = FonctionAvant20(1, 0, "Intendant", 1);
    Octets avant21;
    avant21.U32(1).U8(0).I32(0x7FFFFFF0).Texte("Intendant");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"function cut short", PVQ_TLX, {18, 0, 0, 0}, Section({TBytes(avant20.B.begin(), avant20.B.end() - 2)}, true)},
        {"functions counted beyond", PVQ_VARENTA, {15, 0, 0, 0}, Section({avant20}, true, 0x7FFFFFFF)},
        {"name beyond the bytes", PVQ_BRIVEL, {20, 0, 0, 0}, Section({avant21}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"FONCTIONPERSONNEL", k.Contenu), EExceptionNet);
    }
}

// Staff of past years read back by ident; both tables of 22 are not stored before.
TEST(NetTablesPersonnel, PastStaffAndRestrictedTeamsRoundTripFrom22) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("equipes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    previsionnel_essai::RemplirPersonnelHistoriqueEssai(A);
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    ASSERT_EQ(B.XiPersonnelHistorique()->NombreArticles(), 1u);
    const TypePersonnelHistorique lu =
        B.XiPersonnelHistorique()->GetArticleExistant(*B.XiPersonnelHistorique()->begin())->Contenu();
    EXPECT_EQ(lu.Prenom, u"Lise");
    EXPECT_EQ(lu.NumeroFonction, B.XiFonctionPersonnel()->FonctionPredefinie(OCFPe::OCFP_CPE));

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
    EXPECT_EQ(c.Net->GetNetTableParNom(u"PERSONNELHISTORIQUE"), nullptr);
    EXPECT_EQ(c.Net->GetNetTableParNom(u"HORSEQUIPEPEDAGOGIQUERESTREINTE"), nullptr);
}

// Staff members and inspectors -------------------------------------------------------------------

uint32_t LoginEssai(TXiAuthentifiant& ALogins, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                    const String& ATexte) {
    TypeAuthentifiant login = ALogins.InitialiserAuthentifiant(AConnexion, AGenre);
    login.Login.DeChaine(ATexte);
    login.MotDePasse.DeChaine(u"m0tDePasse");
    return ALogins.CreerArticle(login);
}

uint32_t IdentLoginEssai(TXiAuthentifiant& ALogins, TypeGenreAuthentifiant AGenre, const String& ATexte) {
    return ALogins.IdentDeNumero(LoginEssai(ALogins, AGenre, GConnex_PersonnelProfs, ATexte));
}

TEST(NetTablesPersonnel, StaffAndInspectorFactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Personnel; // nil: not stored
        const TClassInfo* Inspecteur;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, nullptr, nullptr},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetPersonnelAvantBrivel::ClassInfo, &TNetInspecteurPedagogiqueAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, nullptr, nullptr},
        {PVQ_VARENTA, {19, 0, 0, 0}, &TNetPersonnelAvantBrivel::ClassInfo,
         &TNetInspecteurPedagogiqueAvantBrivel::ClassInfo},
        {PVQ_BRIVEL, {19, 9, 0, 0}, nullptr, nullptr},
        {PVQ_BRIVEL, {20, 5, 0, 0}, &TNetPersonnelAvant21::ClassInfo, &TNetInspecteurPedagogique::ClassInfo},
        {PVQ_TLX, {21, 0, 0, 0}, &TNetPersonnelAvant22::ClassInfo, &TNetInspecteurPedagogique::ClassInfo},
        {PVQ_BRIVEL, {22, 0, 0, 0}, &TNetPersonnel::ClassInfo, &TNetInspecteurPedagogique::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* personnel = c.Net->GetNetTableParNom(u"PERSONNEL");
        TNetXi* inspecteur = c.Net->GetNetTableParNom(u"INSPECTEURPEDAGOGIQUE");
        EXPECT_EQ(personnel ? personnel->ClassType() : nullptr, k.Personnel);
        EXPECT_EQ(inspecteur ? inspecteur->ClassType() : nullptr, k.Inspecteur);
    }
}

// A staff member and an inspector with every field set come back by ident, their logins still
// enciphered; a second save writes both sections byte for byte again.
TEST(NetTablesPersonnel, StaffAndInspectorsRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("personnel.tlx");
    TypePersonnel ecrit;
    TypeInspecteurPedagogique inspecteurEcrit;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& A = *a.BaseXi;
        TXiAuthentifiant& logins = *A.XiAuthentifiant();
        TypePersonnel p;
        A.XiPersonnel()->RemplirArticleDefaut(p);
        p.Nom = u"Morel";
        p.Prenom = u"Lise";
        p.NumeroFonction = A.XiFonctionPersonnel()->ChercherParNom(u"CPE");
        p.NumeroAuthentifiant = LoginEssai(logins, GAut_Brivel, GConnex_PersonnelProfs, u"MOREL");
        p.NumeroAuthentifiantENT = LoginEssai(logins, GAut_ENT, GConnex_PersonnelProfs, u"ABCDEFHJKMNPQRST");
        p.NumeroAuthentifiantCAS = LoginEssai(logins, GAut_CAS, GConnex_PersonnelProfs, u"lmorel");
        p.AutoriseSanction = true;
        p.DestinataireInfosParent = true;
        p.EtatLienUtilisateur = ELU_Desynchronise;
        ecrit = A.XiPersonnel()->GetArticleExistant(A.XiPersonnel()->CreerArticle(p))->Contenu();
        TypeInspecteurPedagogique i;
        A.XiInspecteurPedagogique()->RemplirArticleDefaut(i);
        i.Nom = u"Durand";
        i.Prenom = u"Paul";
        i.NumeroAuthentifiant = LoginEssai(logins, GAut_Brivel, GConnex_Academie, u"DURAND");
        i.NumeroAuthentifiantENT = LoginEssai(logins, GAut_ENT, GConnex_Academie, u"ZYXWVUTSRQPNMKJH");
        inspecteurEcrit = A.XiInspecteurPedagogique()->GetArticleExistant(
                              A.XiInspecteurPedagogique()->CreerArticle(i))->Contenu();
        a.Enregistrer();
    }
    const TSqueletteEssai premier(LireFichierCatalogueEssai(nom));
    {
        TCoupleBrvEssai b;
        EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
        TBaseXiBrvEssai& B = *b.BaseXi;
        EXPECT_EQ(B.XiPersonnel()->NombreArticles(), 6u); // the examples and ours, none made again
        const uint32_t numero = B.XiPersonnel()->NumeroDeIdent(ecrit.Ident);
        ASSERT_NE(numero, 0u);
        const TypePersonnel lu = B.XiPersonnel()->GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(lu.Nom, u"Morel");
        EXPECT_EQ(lu.Prenom, u"Lise");
        EXPECT_EQ(lu.NumeroFonction, B.XiFonctionPersonnel()->ChercherParNom(u"CPE"));
        EXPECT_TRUE(lu.AutoriseSanction);
        EXPECT_FALSE(lu.PresidentConseil);
        EXPECT_TRUE(lu.DestinataireInfosParent);
        EXPECT_EQ(lu.EtatLienUtilisateur, ELU_Desynchronise);
        EXPECT_EQ(lu.NumeroAutorisation != 0, ecrit.NumeroAutorisation != 0);
        const TypeAuthentifiant cas = B.XiAuthentifiant()->GetArticleExistant(lu.NumeroAuthentifiantCAS)->Contenu();
        EXPECT_EQ(cas.GenreAuthentifiant, GAut_CAS);
        EXPECT_EQ(cas.Login.EnChaine(), u"lmorel");
        const uint32_t inspecteur = B.XiInspecteurPedagogique()->NumeroDeIdent(inspecteurEcrit.Ident);
        ASSERT_NE(inspecteur, 0u);
        const TypeInspecteurPedagogique i = B.XiInspecteurPedagogique()->GetArticleExistant(inspecteur)->Contenu();
        EXPECT_EQ(i.Nom, u"Durand");
        const TypeAuthentifiant ent = B.XiAuthentifiant()->GetArticleExistant(i.NumeroAuthentifiantENT)->Contenu();
        EXPECT_EQ(ent.GenreConnexion, GConnex_Academie);
        EXPECT_EQ(ent.Login.EnChaine(), u"ZYXWVUTSRQPNMKJH");
        b.Enregistrer();
    }
    const TSqueletteEssai second(LireFichierCatalogueEssai(nom));
    for (const char16_t* section : {u"PERSONNEL", u"INSPECTEURPEDAGOGIQUE", u"AUTHENTIFIANT"}) {
        EXPECT_FALSE(premier.Element(section).empty()) << ToUtf8(section);
        EXPECT_EQ(premier.Element(section), second.Element(section)) << ToUtf8(section);
    }
}

// A staff record of a layout before 22, the fields up to the web-space login; the layouts of
// 20 and 21 add it, 21 the user link.
Octets PersonnelAncien(uint32_t AIdent, uint32_t AOrigine, std::string_view ANom, std::string_view APrenom,
                       uint32_t ALogin, int32_t AAvant, uint32_t ALoginENT = 0) {
    Octets o;
    o.U32(AIdent).U32(AOrigine).U32(0).Chaine(ANom).Chaine(APrenom).U32(0).U32(ALogin);
    if (AAvant >= 21) o.U32(ALoginENT);
    o.U32(0).U32(0).U32(0).U8(1).U8(0).U8(1).U8(0);
    if (AAvant >= 22) o.U32(0).U32(0).U32(0x103);
    return o;
}

// Older staff: the origin and the user link from their low byte; below 20 each member gets a
// web-space login of its own (random, unique, no password, of the staff's connection), an
// inspector one of the inspectors' connection; a member without its own login is reported.
TEST(NetTablesPersonnel, OlderStaffAndInspectorsAreRead) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        int32_t Avant;
    };
    const Cas cas[] = {
        {"this product, 16", PVQ_TLX, {16, 0, 0, 0}, 20},
        {"marks, 19", PVQ_VARENTA, {19, 0, 0, 0}, 20},
        {"family, 20", PVQ_BRIVEL, {20, 0, 0, 0}, 21},
        {"family, 21", PVQ_BRIVEL, {21, 0, 0, 0}, 22},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TBaseXiBrvEssai& C = *c.BaseXi;
        TXiAuthentifiant& logins = *C.XiAuthentifiant();
        std::vector<TBytes> articles;
        std::vector<uint32_t> ent;
        const char* noms[] = {"Martin", "Li", "Bernard", "Sans"};
        for (uint32_t i = 0; i < 4; ++i) {
            ent.push_back(IdentLoginEssai(logins, GAut_ENT, u"ABCDEFHJKMNPQRS" + IntToStr(int32_t(i))));
            // The last one has no login of its own.
            const uint32_t login = i < 3 ? IdentLoginEssai(logins, GAut_Brivel, FromUtf8(noms[i])) : 0;
            articles.push_back(PersonnelAncien(10 + i, i == 0 ? 0x102 : 0, noms[i], "Jo", login, k.Avant, ent[i]));
        }
        const uint32_t loginsAvant = logins.NombreArticles();
        const bool canaris = TNetXiCommunProduits::AvecCanaris(k.Produit, k.Version);
        EXPECT_NE(Arbre(LireSection(c, u"PERSONNEL", Section(articles, canaris)).get()), u"nil");
        TXiPersonnel& personnels = *C.XiPersonnel();
        ASSERT_EQ(personnels.NombreArticles(), 4u);
        const TypePersonnel premier = personnels.GetArticleExistant(personnels.NumeroDeIdent(10))->Contenu();
        EXPECT_EQ(premier.OrigineCreation, OCPe_Expl_CPE);
        EXPECT_TRUE(premier.AutoriseSanction);
        EXPECT_TRUE(premier.DestinataireInfosGenerales);
        EXPECT_EQ(premier.EtatLienUtilisateur, k.Avant == 22 ? ELU_Desynchronise : ELU_NonDetermine);
        if (k.Avant > 20) {
            EXPECT_EQ(logins.NombreArticles(), loginsAvant);
            EXPECT_EQ(premier.NumeroAuthentifiantENT, logins.NumeroDeIdent(ent[0]));
            continue;
        }
        // One new web-space login per member, each its own.
        EXPECT_EQ(logins.NombreArticles(), loginsAvant + 4);
        std::set<String> textes;
        for (uint32_t numero : personnels) {
            const TypePersonnel p = personnels.GetArticleExistant(numero)->Contenu();
            ASSERT_NE(p.NumeroAuthentifiantENT, 0u);
            const TypeAuthentifiant l = logins.GetArticleExistant(p.NumeroAuthentifiantENT)->Contenu();
            EXPECT_EQ(l.GenreAuthentifiant, GAut_ENT);
            EXPECT_EQ(l.GenreConnexion, GConnex_PersonnelProfs);
            EXPECT_EQ(l.Login.EnChaine().size(), 16u);
            EXPECT_EQ(l.MotDePasse.EnChaine(), u"");
            EXPECT_EQ(l.MD5MotDePasse, TypeEmpreinteMD5{});
            textes.insert(l.Login.EnChaine());
        }
        EXPECT_EQ(textes.size(), 4u);

        Octets inspecteur;
        inspecteur.U32(7).U32(0).Chaine("Durand").Chaine("Paul").U32(IdentLoginEssai(logins, GAut_Brivel, u"DURAND"));
        inspecteur.U32(0).U32(0);
        EXPECT_EQ(Arbre(LireSection(c, u"INSPECTEURPEDAGOGIQUE", Section({inspecteur}, canaris)).get()), u"nil");
        const TypeInspecteurPedagogique i =
            C.XiInspecteurPedagogique()->GetArticleExistant(C.XiInspecteurPedagogique()->NumeroDeIdent(7))->Contenu();
        const TypeAuthentifiant l = logins.GetArticleExistant(i.NumeroAuthentifiantENT)->Contenu();
        EXPECT_EQ(l.GenreAuthentifiant, GAut_ENT);
        EXPECT_EQ(l.GenreConnexion, GConnex_Academie);
    }
}

TEST(NetTablesPersonnel, BrokenStaffAndInspectorSectionsFailTheRead) {
    const Octets avant20 = PersonnelAncien(1, 0, "Morel", "Lise", 0, 20);
    Octets nomGeant;
    nomGeant.U32(1).U32(0).U32(0).I32(0x7FFFFFF0).Texte("Morel");
    Octets inspecteur;
    inspecteur.U32(7).U32(0).Chaine("Durand").Chaine("Paul").U32(0).U32(0).U32(0).U32(0);
    struct Cas {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"staff cut short", u"PERSONNEL", PVQ_TLX, {18, 0, 0, 0},
         Section({TBytes(avant20.B.begin(), avant20.B.end() - 3)}, true)},
        {"staff beyond the articles", u"PERSONNEL", PVQ_VARENTA, {15, 0, 0, 0}, Section({avant20}, true, 0x7FFFFFFF)},
        {"name beyond the bytes", u"PERSONNEL", PVQ_BRIVEL, {22, 0, 0, 0}, Section({nomGeant}, true)},
        {"inspector cut short", u"INSPECTEURPEDAGOGIQUE", PVQ_BRIVEL, {22, 0, 0, 0},
         Section({TBytes(inspecteur.B.begin(), inspecteur.B.end() - 1)}, true)},
        {"inspectors beyond the articles", u"INSPECTEURPEDAGOGIQUE", PVQ_TLX, {17, 0, 0, 0},
         Section({}, true, 999999)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// A new base holds the five examples with their functions and logins; a base whose staff table
// holds one member gets none of them, even without a head of establishment; a base only looked
// at makes none.
TEST(NetTablesPersonnel, ExampleStaffOnlyInAnEmptyTable) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("exemples.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& A = *a.BaseXi;
        TXiPersonnel& personnels = *A.XiPersonnel();
        EXPECT_EQ(personnels.NombreArticles(), 5u);
        const struct {
            TypeOrigineCreationPersonnel Origine;
            const char16_t* Nom;
            const char16_t* Fonction;
        } attendus[] = {{OCPe_Expl_ChefDEtab, u"Chef d'établissement", u"Proviseur"},
                        {OCPe_Expl_CPE, u"CPE", u"CPE"},
                        {OCPe_Expl_AssSociale, u"Ass. sociale", u"Assistante sociale"},
                        {OCPe_Expl_Surveillant, u"Surveillant", u"Surveillant"},
                        {OCPe_Expl_ConseilDiscipline, u"Conseil de discipline", nullptr}};
        for (const auto& e : attendus) {
            const uint32_t numero = personnels.ChercherPersonnelPredefini(e.Origine);
            ASSERT_NE(numero, 0u) << ToUtf8(e.Nom);
            const TypePersonnel p = personnels.GetArticleExistant(numero)->Contenu();
            EXPECT_EQ(p.Nom, e.Nom);
            EXPECT_EQ(p.NumeroFonction, e.Fonction ? A.XiFonctionPersonnel()->ChercherParNom(e.Fonction) : 0u);
            ASSERT_NE(p.NumeroAuthentifiant, 0u);
            ASSERT_NE(p.NumeroAuthentifiantENT, 0u);
            const TypeAuthentifiant l = A.XiAuthentifiant()->GetArticleExistant(p.NumeroAuthentifiant)->Contenu();
            EXPECT_EQ(l.GenreAuthentifiant, GAut_Brivel);
            EXPECT_FALSE(l.Login.EnChaine().empty());
        }
        std::vector<uint32_t> exemples;
        for (uint32_t numero : personnels) exemples.push_back(numero);
        for (uint32_t numero : exemples) personnels.Supprimer(numero);
        TypePersonnel p;
        personnels.RemplirArticleDefaut(p);
        p.Nom = u"Morel";
        p.NumeroAuthentifiant = LoginEssai(*A.XiAuthentifiant(), GAut_Brivel, GConnex_PersonnelProfs, u"MOREL");
        p.NumeroAuthentifiantENT = LoginEssai(*A.XiAuthentifiant(), GAut_ENT, GConnex_PersonnelProfs, u"ABCDEFHJKMNPQRST");
        personnels.CreerArticle(p);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiPersonnel& personnels = *b.BaseXi->XiPersonnel();
    EXPECT_EQ(personnels.NombreArticles(), 1u);
    EXPECT_EQ(personnels.ChercherPersonnelPredefini(OCPe_Expl_ChefDEtab), 0u);
    personnels.Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(personnels.NombreArticles(), 0u);
}

} // namespace
