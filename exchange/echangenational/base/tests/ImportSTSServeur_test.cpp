// The imports of the staff-and-services system's documents into a base behind the data server:
// a new base built, a further establishment, the correspondences, the teachers updated; the
// documents refused before anything changes; every change a commit a logged-in client receives,
// journaled and replayed from the base file, the base verifier finding nothing.

#include "exchange/echangenational/base/tests/ImportSTSEssai.h"
#include "engine/display/WinColon.h"
#include "tables/common/ServicesBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>
#include <ctime>
#include <sys/time.h>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;
using namespace echange_national;
namespace d = documents_sts_essai;

class ImportSTSServeur : public TImportSTSServeurEssai {
protected:
    uint32_t Professeur(const String& ANom, const String& APrenom) {
        return B.Base()->XiProfesseur()->ChercherParNomEtPrenom(ANom, APrenom);
    }
    uint32_t Classe(const String& ANom) { return B.Base()->XiClasse()->ChercherParNom(ANom); }
    bool RapportContient(const String& ALigne) const {
        return std::find(Rapport.begin(), Rapport.end(), ALigne) != Rapport.end();
    }
    // The operations of the base's history, in order.
    std::vector<TypeInfoBaseOperation> Operations() {
        std::vector<TypeInfoBaseOperation> o;
        for (auto p = B.Base()->XiInformationBase()->GetEnumerator(); p.Suivant();) o.push_back(p.Article().Operation);
        return o;
    }
    // A base built from the test school, its report checked elsewhere.
    void Construire() {
        Dialogues.Choix = choix_import_sts::ParDefaut | choix_import_sts::ServicesAvecEnseignants;
        ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_ConstruireBase));
        ASSERT_EQ(Messages(), std::vector<std::string>{});
        Dialogues.Rapport.clear();
    }
    // A second school: its own number, a class 4A, one teacher.
    static d::TEcole SecondeEcole() {
        d::TEcole e;
        e.UAJ = "0750002B";
        e.Nom = "LYCEE";
        e.Complement = "MOLIERE";
        d::TIndividu petit{"2001", "epp", "1", "PETIT", "", "Luc", "1980-01-01", "CERT", "ENS", {}, {}};
        e.Individus = {petit};
        e.Divisions = {{"4A", "30", "10310019110", {{"020700", "CG", "2", false, {{"2001", "2", ""}}}}}};
        return e;
    }
};

TEST_F(ImportSTSServeur, ANewBaseIsBuiltFromTheDocumentAndItsChangesReachTheClientAndReplay) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const uintmax_t taille = TailleBase();

    Dialogues.Choix = choix_import_sts::ParDefaut | choix_import_sts::ServicesAvecEnseignants;
    ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_ConstruireBase));
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    // The principal establishment takes the document's identity.
    const TypeEtablissement e = Etablissement(B.Principal);
    EXPECT_EQ(e.NumeroRNE, u"0750001A");
    EXPECT_EQ(e.Nom, u"COLLEGE VICTOR HUGO");
    EXPECT_EQ(e.Academie, u"PARIS");
    EXPECT_EQ(e.Statut, SE_Public);
    const TypeEtablissementBase eb = EtablissementBase(B.Principal);
    EXPECT_EQ(eb.NumeroRNESconet, u"0750001A");
    EXPECT_EQ(eb.OrigineConstruction, OC_STSWEB);
    EXPECT_EQ(eb.AnneeScolaireSconet, 2024);

    // Teachers (the director is no teacher), classes with their main teachers, subjects, MEF.
    const uint32_t dupont = Professeur(u"DUPONT", u"Jean"), martin = Professeur(u"MARTIN", u"Sophie");
    ASSERT_NE(dupont, 0u);
    ASSERT_NE(martin, 0u);
    EXPECT_NE(Professeur(u"LEROY", u"Paul"), 0u);
    EXPECT_EQ(Professeur(u"BLANC", u"Anne"), 0u);
    EXPECT_EQ(b->XiProfesseurGEP()->NombreArticles(), 3u);
    const uint32_t a3 = Classe(u"3A"), b3 = Classe(u"3B");
    ASSERT_NE(a3, 0u);
    ASSERT_NE(b3, 0u);
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(a3)->Contenu().NumeroProfPrincipal, dupont);
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(b3)->Contenu().NumeroProfPrincipal, martin);
    EXPECT_NE(b->XiMEF()->NombreArticles(), 0u);
    EXPECT_NE(b->XiMatiere()->ChercherParLibelleEtCode(u"MATHEMATIQUES", u"MATHEM"), 0u);
    // One mirror service per teacher of a service, and the courses made from them.
    EXPECT_EQ(b->XiServiceGEP()->NombreArticles(), 5u);
    uint32_t cours = 0;
    for (auto p = b->XiCours()->GetEnumerator(); p.Suivant();) ++cours;
    EXPECT_GE(cours, 5u);

    EXPECT_EQ(Dialogues.TitreRapport, u"Rapport de construction");
    EXPECT_TRUE(RapportContient(u"A l'issue de la construction à partir de STSWEB, Tlx a récupéré les données suivantes :"));
    EXPECT_TRUE(RapportContient(u"3 professeurs"));
    EXPECT_TRUE(RapportContient(u"2 classes et leurs services"));
    EXPECT_TRUE(RapportContient(u"Les données complémentaires"));
    EXPECT_TRUE(RapportContient(u"  - Taux de pondération"));
    EXPECT_EQ(Dialogues.Sauvegardes, 1);

    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    EXPECT_EQ(x->XiProfesseur()->NombreArticles(), b->XiProfesseur()->NombreArticles());
    EXPECT_EQ(x->XiClasse()->NombreArticles(), b->XiClasse()->NombreArticles());
    EXPECT_EQ(x->XiCours()->NombreArticles(), b->XiCours()->NombreArticles());
    EXPECT_EQ(x->XiServiceGEP()->NombreArticles(), b->XiServiceGEP()->NombreArticles());
    EXPECT_EQ(x->XiClasse()->GetArticleExistant(x->XiClasse()->NumeroDeIdent(b->XiClasse()->IdentDeNumero(a3)))
                  ->Contenu()
                  .NumeroProfPrincipal,
              x->XiProfesseur()->NumeroDeIdent(b->XiProfesseur()->IdentDeNumero(dupont)));
    EXPECT_EQ(Verification(), "");
}

TEST_F(ImportSTSServeur, TheOtherSystemsDocumentBuildsTheBaseWithoutMEF) {
    ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_ConstruireBase, IE_PROECO));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(B.Base()->XiMEF()->NombreArticles(), 0u) << "its import has no MEF choice";
    EXPECT_NE(Classe(u"3A"), 0u);
    EXPECT_TRUE(RapportContient(u"A l'issue de la construction à partir de PROECO, Tlx a récupéré les données suivantes :"));
    EXPECT_TRUE(RapportContient(u"2 classes et leurs services"));
    // The frame's first state leaves the services' teachers out: one mirror service each, no teacher.
    EXPECT_EQ(B.Base()->XiServiceGEP()->NombreArticles(), 5u);
    for (auto p = B.Base()->XiServiceGEP()->GetEnumerator(); p.Suivant();) EXPECT_EQ(p.Article().NumeroProfesseur, 0u);
    EXPECT_EQ(Operations(), std::vector<TypeInfoBaseOperation>{IBO_CreationPROECO});
    EXPECT_EQ(Verification(), "");
}

TEST_F(ImportSTSServeur, FurtherEstablishmentsAreAddedOnceEachAndTheFormGivesTheNumberADocumentLacks) {
    Construire();
    TBaseXiBrv* b = B.Base();
    // A document without number while the base has one establishment: the entry form asks for
    // it; cancelled, nothing changes.
    d::TEcole sansNumero = SecondeEcole();
    sansNumero.UAJ = "";
    sansNumero.Nom = "ECOLE";
    sansNumero.Divisions[0].Code = "5A";
    EXPECT_TRUE(Importer(d::Document(sansNumero), TG_ImporterBaseGEPSupplementaire));
    EXPECT_EQ(Dialogues.Saisies, 1);
    EXPECT_EQ(b->XiEtablissementBase()->NombreArticles(), 1u);
    EXPECT_EQ(Classe(u"5A"), 0u);
    Dialogues.NumeroEtablissement = u"0750003C";
    ASSERT_TRUE(Importer(d::Document(sansNumero), TG_ImporterBaseGEPSupplementaire));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    const uint32_t formulaire = b->RequetesEtablissementBase()->EtablissementBaseDeRNE(u"0750003C");
    ASSERT_NE(formulaire, 0u);
    EXPECT_EQ(Etablissement(formulaire).Nom, u"ECOLE MOLIERE") << "the document's name";
    const uint32_t a5 = Classe(u"5A");
    ASSERT_NE(a5, 0u);
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(a5)->Contenu().NumeroEtablissementBase, formulaire);

    // A document with its own number: a third establishment.
    ASSERT_TRUE(Importer(d::Document(SecondeEcole()), TG_ImporterBaseGEPSupplementaire));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Dialogues.Saisies, 2);
    ASSERT_EQ(b->XiEtablissementBase()->NombreArticles(), 3u);
    const uint32_t seconde = b->RequetesEtablissementBase()->EtablissementBaseDeRNE(u"0750002B");
    ASSERT_NE(seconde, 0u);
    EXPECT_EQ(Etablissement(seconde).Nom, u"LYCEE MOLIERE");
    EXPECT_EQ(Etablissement(B.Principal).NumeroRNE, u"0750001A") << "the first establishment stays as it was";
    const uint32_t a4 = Classe(u"4A");
    ASSERT_NE(a4, 0u);
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(a4)->Contenu().NumeroEtablissementBase, seconde);
    EXPECT_NE(Professeur(u"PETIT", u"Luc"), 0u);
    EXPECT_NE(Classe(u"3A"), 0u);

    // The same establishment again is refused before anything changes.
    essaitcp::Traiter(20);
    const uintmax_t taille = TailleBase();
    EXPECT_FALSE(Importer(d::Document(SecondeEcole()), TG_ImporterBaseGEPSupplementaire));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Traitement impossible !: L'établissement avec le numéro UAI (RNE) "
                                                   "0750002B est déjà présent dans la base TLX."});
    EXPECT_EQ(b->XiEtablissementBase()->NombreArticles(), 3u);
    essaitcp::Traiter(20);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(Operations(), (std::vector<TypeInfoBaseOperation>{IBO_CreationSTS, IBO_CreationSTS2emeEtablissement,
                                                                 IBO_CreationSTS2emeEtablissement}));
    EXPECT_EQ(Verification(), "");
}

TEST_F(ImportSTSServeur, CorrespondencesEstablishedTwiceGiveTheSameLinks) {
    Construire();
    TBaseXiBrv* b = B.Base();
    // Each class's division name, each teacher's individual (on his link and on himself), each
    // subject's national code.
    const auto liens = [b] {
        std::vector<std::string> l;
        for (auto p = b->XiProfesseur()->GetEnumerator(); p.Suivant();)
            if (!p.Article().NumeroIndividu.empty())
                l.push_back("individu " + ToUtf8(p.Article().Nom) + " " + ToUtf8(p.Article().NumeroIndividu));
        for (auto p = b->XiClasse()->GetEnumerator(); p.Suivant();)
            if (const uint32_t d = p.Article().NumeroDivisionGEP)
                l.push_back("classe " + ToUtf8(p.Article().Nom) + " " +
                            ToUtf8(b->XiDivisionGEP()->GetArticleExistant(d)->Contenu().Nom));
        for (auto p = b->XiRelationProfesseurProfesseurGEP()->GetEnumerator(); p.Suivant();)
            if (b->XiProfesseurGEP()->Existe(p.Article().NumeroProfesseurGEP))
                l.push_back("professeur " + ToUtf8(b->XiProfesseur()->GetArticleExistant(p.Article().NumeroProfesseur)->Contenu().Nom) +
                            " " + ToUtf8(b->XiProfesseurGEP()->GetArticleExistant(p.Article().NumeroProfesseurGEP)->Contenu().NumeroIndividu));
        for (auto p = b->XiRelationMatiereMatiereGEP()->GetEnumerator(); p.Suivant();)
            if (b->XiMatiereGEP()->Existe(p.Article().NumeroMatiereGEP))
                l.push_back("matiere " + ToUtf8(b->XiMatiere()->GetArticleExistant(p.Article().NumeroMatiere)->Contenu().Libelle) +
                            " " + ToUtf8(b->XiMatiereGEP()->GetArticleExistant(p.Article().NumeroMatiereGEP)->Contenu().Matricule));
        std::sort(l.begin(), l.end());
        return l;
    };
    const std::vector<std::string> construits = liens();
    ASSERT_EQ(construits.size(), 2u + 3u + 3u + 3u);
    for (int passe = 1; passe <= 2; ++passe) {
        ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_EtablirCorrespondances)) << passe;
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << passe;
        EXPECT_EQ(liens(), construits) << passe;
    }
    EXPECT_EQ(b->XiProfesseurGEP()->NombreArticles(), 3u) << "the mirror emptied before each";
    EXPECT_EQ(Operations(), (std::vector<TypeInfoBaseOperation>{IBO_CreationSTS, IBO_ImportSTSCorrespondance,
                                                                 IBO_ImportSTSCorrespondance}));
    EXPECT_EQ(Verification(), "");
}

TEST_F(ImportSTSServeur, ABaseFromTheOlderFilesNamesTheNationalSystemOnceItsEstablishmentIsImported) {
    Construire();
    TypeEtablissementBase principal = EtablissementBase(B.Principal);
    principal.OrigineConstruction = OC_GEP;
    B.Base()->XiEtablissementBase()->ModifierArticle(B.Principal, principal);
    {
        TBaseEnServiceEssai enService(B.Base(), 7);
        RafraichirNomsLogicielsAdministratifs();
        ASSERT_EQ(NomLogicielAdministratif(0), u"GEP");
    }
    ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_EtablirCorrespondances));
    EXPECT_EQ(EtablissementBase(B.Principal).OrigineConstruction, OC_STSWEB);
    EXPECT_EQ(NomLogicielAdministratif(0), u"STSWEB");
    EXPECT_EQ(NomLogicielAdministratif(1), u"SIECLE");
}

TEST_F(ImportSTSServeur, APrivateSchoolsBaseShowsTheGroupsContractColumn) {
    const auto visible = [](TypeEnumereListe AListe) {
        return ChercherColonne(OngletCourant, AListe, u"ColGroupeContrat") &&
               InfosColonnes()->Contenu.Attributs.Contains(ColVisible);
    };
    for (const char* statut : {"public", "prive"}) {
        ModifierAttributColonneDansListes({ListeAffichageClasse, ListeAffichageGroupe}, u"ColGroupeContrat", false,
                                          {ColVisible});
        d::TEcole ecole = d::EcoleEssai();
        ecole.Statut = statut;
        Dialogues.Choix = choix_import_sts::ParDefaut | choix_import_sts::ServicesAvecEnseignants;
        ASSERT_TRUE(Importer(d::Document(ecole), TG_ConstruireBase)) << statut;
        EXPECT_EQ(visible(ListeAffichageGroupe), std::string(statut) == "prive") << statut;
    }
    LibererInfosColonnes();
}

TEST_F(ImportSTSServeur, TeachersAreUpdatedFromTheirDocument) {
    Construire();
    TBaseXiBrv* b = B.Base();
    const uint32_t dupont = Professeur(u"DUPONT", u"Jean");
    const TypeProfesseur dupontAvant = b->XiProfesseur()->GetArticleExistant(dupont)->Contenu();
    // The construction gave MARTIN the recruitment discipline its structure file named.
    const TypeProfesseur martinAvant =
        b->XiProfesseur()->GetArticleExistant(Professeur(u"MARTIN", u"Sophie"))->Contenu();
    ASSERT_NE(martinAvant.NumeroDisciplineRecrut, 0u);
    EXPECT_EQ(martinAvant.NumeroDiscipline, martinAvant.NumeroDisciplineRecrut);
    EXPECT_EQ(b->XiDiscipline()->GetArticleExistant(martinAvant.NumeroDiscipline)->Contenu().Nom, u"L0202");
    // The teachers' document: DUPONT gone, MARTIN renamed, a namesake of LEROY, a new teacher,
    // MARTIN's disciplines changed.
    d::TEcole ecole = d::EcoleEssai();
    d::TIndividu& martin = ecole.Individus[1];
    martin.Prenom = "Sophie-Anne";
    martin.Disciplines = {{"L0202", "6", "LETTRES MODERNES"}, {"L0201", "12", "LETTRES CLASSIQUES"}};
    d::TIndividu homonyme{"2002", "epp", "1", "LEROY", "", "Paul", "1990-05-05", "CERT", "ENS", {}, {}};
    d::TIndividu nouveau{"2003", "epp", "2", "NOUVEAU", "", "Lea", "1992-02-02", "AGR", "ENS", {}, {}};
    ecole.Individus = {martin, ecole.Individus[2], homonyme, nouveau};
    ASSERT_TRUE(Importer(d::Document(ecole), TG_ImporterVSEnseignants));
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    struct TCas {
        const char16_t* Nom;
        const char16_t* Prenom;
        const char* Attendu;
    };
    const TCas cas[] = {{u"DUPONT", u"Jean", "kept as it was"},
                        {u"MARTIN", u"Sophie-Anne", "renamed"},
                        {u"LEROY", u"Paul", "kept"},
                        {u"LEROY1", u"Paul", "the namesake of another individual"},
                        {u"NOUVEAU", u"Lea", "new"}};
    for (const TCas& c : cas) EXPECT_NE(Professeur(c.Nom, c.Prenom), 0u) << ToUtf8(c.Nom) << ": " << c.Attendu;
    EXPECT_EQ(Professeur(u"MARTIN", u"Sophie"), 0u);
    const TypeProfesseur dupontApres = b->XiProfesseur()->GetArticleExistant(dupont)->Contenu();
    EXPECT_EQ(dupontApres.Prenom, dupontAvant.Prenom);
    EXPECT_EQ(dupontApres.NumeroDiscipline, dupontAvant.NumeroDiscipline);
    const TypeProfesseur m = b->XiProfesseur()->GetArticleExistant(Professeur(u"MARTIN", u"Sophie-Anne"))->Contenu();
    EXPECT_EQ(m.NumeroDiscipline, martinAvant.NumeroDiscipline) << "a teacher with a discipline keeps it";
    EXPECT_EQ(m.NumeroDisciplineRecrut, m.NumeroDiscipline);
    const TypeProfesseur n = b->XiProfesseur()->GetArticleExistant(Professeur(u"NOUVEAU", u"Lea"))->Contenu();
    EXPECT_EQ(n.NumeroIndividu, u"2003");
    EXPECT_TRUE(n.EstExtrait);
    EXPECT_EQ(Dialogues.TitreRapport, u"Récupération des données des professeurs");
    EXPECT_EQ(Dialogues.Rapport, (std::vector<String>{u"3 professeurs extraits.", u"2 professeurs ont été importés.",
                                                      u"1 professeur a été mis à jour."}));
    EXPECT_EQ(Operations(), (std::vector<TypeInfoBaseOperation>{IBO_CreationSTS, IBO_ImportSTSMajEtNouveaux}));
    EXPECT_EQ(Verification(), "");
}

TEST_F(ImportSTSServeur, ATeacherCreatedFromTheDocumentTeachesTheSubjectsOfHisNationalServices) {
    Construire();
    TBaseXiBrv* b = B.Base();
    // The national data already know individual 2003, with a mathematics service.
    {
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeProfesseurGEP miroir{};
        b->XiProfesseurGEP()->RemplirArticleDefaut(miroir);
        miroir.Ident = b->XiProfesseurGEP()->ProchainIdent();
        miroir.NumeroIndividu = u"2003";
        miroir.Nom = u"NOUVEAU";
        miroir.Prenom = u"Lea";
        miroir.NumeroEtablissementBase = B.Principal;
        const uint32_t professeurGEP = b->XiProfesseurGEP()->CreerArticleSansControle(miroir);
        // A copy of a mathematics service of the document, given to him.
        const uint32_t maths = b->XiMatiereGEP()->ChercherParEtablissementEtMatricule(B.Principal, u"020700");
        std::vector<uint32_t> services;
        b->XiServiceGEP()->NumerosParMatiere(maths, services);
        ASSERT_FALSE(services.empty());
        TypeServiceGEP service = b->XiServiceGEP()->GetArticleExistant(services.front())->Contenu();
        service.Ident = b->XiServiceGEP()->ProchainIdent();
        service.Matricule = u"99999";
        service.NumeroProfesseur = professeurGEP;
        b->XiServiceGEP()->CreerArticleSansControle(service);
        t->Valider();
    }
    d::TEcole ecole = d::EcoleEssai();
    ecole.Individus = {{"2003", "epp", "2", "NOUVEAU", "", "Lea", "1992-02-02", "AGR", "ENS", {}, {}}};
    ASSERT_TRUE(Importer(d::Document(ecole), TG_ImporterVSEnseignants));
    const uint32_t nouveau = Professeur(u"NOUVEAU", u"Lea");
    ASSERT_NE(nouveau, 0u);
    std::vector<String> matieres;
    for (const uint32_t r : b->XiRelationProfMatiere()->NumerosMatieresDeProfesseur(nouveau))
        matieres.push_back(b->XiMatiere()
                               ->GetArticleExistant(b->XiRelationProfMatiere()->GetArticleExistant(r)->Contenu().NumeroMatiere)
                               ->Contenu()
                               .Libelle);
    EXPECT_EQ(matieres, std::vector<String>{u"MATHEMATIQUES"});
    EXPECT_EQ(Verification(), "");
}

// Documents refused by the reading change nothing: no commit, the reason shown.
TEST_F(ImportSTSServeur, RefusedDocumentsChangeNothingAndSayWhy) {
    Construire();
    TBaseXiBrv* b = B.Base();
    const std::string valide = d::Document(d::EcoleEssai());
    d::TEcole exportee = d::EcoleEssai();
    exportee.Racine = "TLX_STS";
    std::string profond = "<?xml version=\"1.0\"?><STS_TLX>";
    for (int i = 0; i < 10000; ++i) profond += "<PARAMETRES>";
    // Ten levels of entities, each ten references to the one before.
    std::string rires = "<!DOCTYPE STS_TLX [<!ENTITY a \"hahahahahahahahahahaha\">";
    for (char c = 'b'; c <= 'k'; ++c) {
        std::string valeur;
        for (int i = 0; i < 10; ++i) valeur += std::string("&") + char(c - 1) + ";";
        rires += std::string("<!ENTITY ") + c + " \"" + valeur + "\">";
    }
    rires += "]><STS_TLX>";
    struct TCas {
        const char* Nom;
        std::string Document;
        TypeTraitementGEP Traitement;
        std::string Message;       // its beginning
        uint64_t TailleMaximale = 0; // the file cap for this case; 0: the setting's default
    };
    const TCas cas[] = {
        {"missing mandatory element", d::Variante(valide, "<PRENOM>Jean</PRENOM>", ""), TG_EtablirCorrespondances,
         "Traitement impossible !: Le fichier sts_emp.xml n'est pas conforme au schéma sts_tlx.xsd"},
        {"wrong root", d::Document(exportee), TG_EtablirCorrespondances,
         "Traitement impossible !: Le fichier XML choisi est un fichier généré par Tlx à destination de STSWEB."},
        {"wrong year", d::Variante(valide, "<DATE_DEBUT>2024-09-02</DATE_DEBUT>", "<DATE_DEBUT>02/09/2024</DATE_DEBUT>"),
         TG_EtablirCorrespondances, "Traitement impossible !: Le fichier sts_emp.xml n'est pas conforme au schéma"},
        {"other establishment", valide, TG_ImporterBaseGEPSupplementaire,
         "Traitement impossible !: L'établissement avec le numéro UAI (RNE) 0750001A est déjà présent dans la base TLX."},
        // A neighbouring school's document chosen by mistake brings none of its teachers here.
        {"another school's teachers", d::Document(SecondeEcole()), TG_ImporterVSEnseignants,
         "Traitement impossible !: Le numéro UAI (RNE) des données à importer ne correspond à aucun établissement de "
         "la base."},
        {"another school's correspondences", d::Document(SecondeEcole()), TG_EtablirCorrespondances,
         "Traitement impossible !: Le numéro UAI (RNE) des données à importer ne correspond à aucun établissement de "
         "la base."},
        {"external entity",
         d::Variante(valide, "<STS_TLX>", "<!DOCTYPE STS_TLX [<!ENTITY s SYSTEM \"file:///etc/hostname\">]><STS_TLX>"),
         TG_EtablirCorrespondances, "Traitement impossible !: Le fichier sts_emp.xml n'est pas un document XML valide"},
        {"10,000 nested levels", profond, TG_EtablirCorrespondances,
         "Traitement impossible !: Le fichier sts_emp.xml n'est pas un document XML valide"},
        {"entity amplification",
         d::Variante(d::Variante(valide, "<STS_TLX>", rires), "<NOM_USAGE>DUPONT</NOM_USAGE>", "<NOM_USAGE>&k;</NOM_USAGE>"),
         TG_EtablirCorrespondances, "Traitement impossible !: Le fichier sts_emp.xml n'est pas un document XML valide"},
        {"a file over the cap", valide, TG_EtablirCorrespondances,
         "Traitement impossible !: Le fichier sts_emp.xml est trop volumineux", valide.size() - 1},
    };
    essaitcp::Traiter(50);
    const uintmax_t taille = TailleBase();
    const uint32_t miroirs = b->XiProfesseurGEP()->NombreArticles();
    const TLimitesDocumentSTS limites = TReglagesLectureSTS::Limites;
    for (const TCas& c : cas) {
        Dialogues.Messages.clear();
        if (c.TailleMaximale) TReglagesLectureSTS::Limites.TailleMaximaleFichier = c.TailleMaximale;
        EXPECT_FALSE(Importer(c.Document, c.Traitement)) << c.Nom;
        TReglagesLectureSTS::Limites = limites;
        ASSERT_EQ(Messages().size(), 1u) << c.Nom;
        EXPECT_EQ(Messages()[0].substr(0, c.Message.size()), c.Message) << c.Nom;
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(TailleBase(), taille) << "nothing transferred";
    EXPECT_EQ(b->XiProfesseurGEP()->NombreArticles(), miroirs);
    EXPECT_EQ(Professeur(u"PETIT", u"Luc"), 0u);
    EXPECT_EQ(EtablissementBase(B.Principal).NumeroRNESconet, u"0750001A");
    EXPECT_EQ(Operations(), std::vector<TypeInfoBaseOperation>{IBO_CreationSTS});
}

TEST_F(ImportSTSServeur, AFileOfAnotherDayIsReadOnlyWhenConfirmed) {
    Construire();
    const std::string chemin = Dossier.Ecrire("hier.xml", d::Document(d::EcoleEssai()));
    const std::time_t hier = std::time(nullptr) - 86400;
    const timeval temps[2] = {{hier, 0}, {hier, 0}};
    ASSERT_EQ(::utimes(chemin.c_str(), temps), 0);
    Dialogues.Fichier = FromUtf8(chemin);
    Dialogues.Reponse = false;
    essaitcp::Traiter(20);
    const uintmax_t taille = TailleBase();
    {
        TBaseEnServiceEssai enService(B.Base(), 7);
        TImportExport controleur(B.Base(), &Dialogues);
        EXPECT_TRUE(controleur.Importer(IE_STSWEB, TG_EtablirCorrespondances));
    }
    ASSERT_EQ(Dialogues.Questions.size(), 1u);
    EXPECT_TRUE(Dialogues.Questions[0].starts_with(u"Le fichier hier.xml date du "));
    EXPECT_TRUE(Dialogues.Questions[0].ends_with(u"Confirmez-vous l'import des données qu'il contient ?"));
    essaitcp::Traiter(20);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(Operations(), std::vector<TypeInfoBaseOperation>{IBO_CreationSTS});
}

// A construction asks every question and reads its file before the new base is made: a question
// declined or a file refused leaves the open base as it was, and the new base is asked for last.
TEST_F(ImportSTSServeur, ABuildAsksEverythingAndReadsItsFileBeforeTheNewBaseIsMade) {
    struct TDialoguesConstruction : TDialoguesSTSSansFenetre {
        bool ChoisirDonneesAImporter(bool AModeProEco, uint8_t& AChoix) override {
            Etapes.push_back("choix");
            AChoix = Choix;
            if (AModeProEco) AChoix &= uint8_t(~choix_import_sts::MEF);
            return ChoixAccepte;
        }
        bool ChoisirFichier(const String& ATitre, const String& AInitial, String& AChemin) override {
            Etapes.push_back("fichier");
            Titre = ATitre;
            return TDialoguesSTSSansFenetre::ChoisirFichier(ATitre, AInitial, AChemin);
        }
        bool Confirmer(const String& AMessage) override {
            Etapes.push_back("question");
            return TDialoguesSTSSansFenetre::Confirmer(AMessage);
        }
        bool FermerBaseOuverte() override {
            Etapes.push_back("fermer");
            return true;
        }
        bool CreerNouvelleBase(TBaseXiBrv*& ABase) override {
            Etapes.push_back("nouvelle base");
            ABase = Nouvelle;
            return true;
        }
        std::vector<std::string> Etapes;
        bool ChoixAccepte = true;
        String Titre;
        TBaseXiBrv* Nouvelle = nullptr;
    };
    d::TEcole exportee = d::EcoleEssai();
    exportee.Racine = "TLX_STS";
    const std::string hier = Dossier.Ecrire("hier.xml", d::Document(d::EcoleEssai()));
    const std::time_t avant = std::time(nullptr) - 86400;
    const timeval temps[2] = {{avant, 0}, {avant, 0}};
    ASSERT_EQ(::utimes(hier.c_str(), temps), 0);
    struct TCas {
        const char* Nom;
        bool ChoixAccepte;
        std::string Fichier; // empty: no file chosen
        std::vector<std::string> Etapes;
        std::string Message; // its beginning
    };
    const TCas cas[] = {
        {"the data choice declined", false, "", {"choix"}, ""},
        {"no file chosen", true, "", {"choix", "fermer", "fichier"}, ""},
        {"a file of another day not confirmed", true, hier, {"choix", "fermer", "fichier", "question"}, ""},
        {"the product's own export file", true, Dossier.Ecrire("export.xml", d::Document(exportee)),
         {"choix", "fermer", "fichier"},
         "Traitement impossible !: Le fichier XML choisi est un fichier généré par Tlx à destination de STSWEB."},
    };
    essaitcp::Traiter(20);
    const uintmax_t taille = TailleBase();
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDialoguesConstruction dialogues;
        dialogues.ChoixAccepte = c.ChoixAccepte;
        dialogues.Reponse = false; // the date's question
        dialogues.Fichier = FromUtf8(c.Fichier);
        {
            TBaseEnServiceEssai enService(B.Base(), 7);
            TImportExport controleur(B.Base(), &dialogues);
            const bool resultat = controleur.Importer(IE_STSWEB, TG_ConstruireBase);
            EXPECT_EQ(resultat, c.Message.empty());
        }
        EXPECT_EQ(dialogues.Etapes, c.Etapes);
        std::vector<std::string> messages;
        for (const auto& [message, titre] : dialogues.Messages) messages.push_back(ToUtf8(titre + u": " + message));
        if (c.Message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].substr(0, c.Message.size()), c.Message);
        }
        essaitcp::Traiter(20);
        EXPECT_EQ(TailleBase(), taille) << "the open base is as it was";
    }

    // Everything answered: the new base is asked for last, and the build goes into it, the
    // exchange having begun with no base open.
    TDialoguesConstruction dialogues;
    dialogues.Fichier = FromUtf8(Dossier.Ecrire("sts_emp.xml", d::Document(d::EcoleEssai())));
    dialogues.Nouvelle = B.Base();
    {
        TBaseEnServiceEssai enService(B.Base(), 7);
        TImportExport controleur(nullptr, &dialogues);
        EXPECT_TRUE(controleur.Importer(IE_STSWEB, TG_ConstruireBase));
    }
    EXPECT_EQ(dialogues.Etapes, (std::vector<std::string>{"choix", "fermer", "fichier", "nouvelle base"}));
    EXPECT_EQ(dialogues.Titre, u"Choisir un fichier de données STSWEB à importer :");
    EXPECT_EQ(Etablissement(B.Principal).NumeroRNE, u"0750001A");
    EXPECT_EQ(Operations(), std::vector<TypeInfoBaseOperation>{IBO_CreationSTS});
}

} // namespace
