// The export's exchange tables built from a base made by importing a national document: which
// base articles each kind sends, under which key, and which record each stands for.

#include "exchange/echangenational/ServicesSTS.h"
#include "exchange/echangenational/base/ProfesseurGEP.h"
#include "exchange/echangenational/base/tests/ExportSTSEssai.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <tuple>

namespace {

using namespace echange_national;
namespace d = documents_sts_essai;

class ConstructionSTS : public essai_export_sts::ExportSTS {
public:
    // The export's tables built for the principal establishment; the build's error.
    ComPtr<IErreurStatut> Construction(TImportExport& AControleur,
                                       TypeTraitementGEP ATraitement = TG_ExporterSansAssistant) {
        ComPtr<IErreurStatut> erreur;
        AControleur.SetTraitement(IE_STSWEB, ATraitement);
        AControleur.FNumeroEtablissementBase = B.Principal;
        AControleur.OuvrirLesTables(erreur);
        if (!erreur) AControleur.ConstruireTablesSTSWEB(erreur);
        return erreur;
    }
    void Construire(TImportExport& AControleur) {
        const ComPtr<IErreurStatut> erreur = Construction(AControleur);
        ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    }
    // The export document of the tables the controller builds from the base, without its CRs.
    std::string DocumentExporte(TImportExport& AControleur) {
        Construire(AControleur);
        ComPtr<IErreurStatut> erreur;
        AControleur.EcrireDocumentExport(erreur);
        EXPECT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
        std::string document = AControleur.FXMLDocument;
        std::erase(document, '\r');
        return document;
    }
    // The reader's error on an export document read back, its schema checked; empty when none.
    std::string Relecture(const std::string& ADocument, const char* AFichier) {
        TImportExport relecture(b, &Dialogues);
        relecture.FExporterLTlx = true;
        relecture.SetTraitement(IE_STSWEB, TG_ImporterFichier_STS_Tlx);
        ComPtr<IErreurStatut> erreur;
        relecture.OuvrirLesTables(erreur);
        if (!erreur) relecture.LireDocument(FromUtf8(Dossier.Ecrire(AFichier, ADocument)), erreur);
        return ToUtf8(MessageSTS(erreur.get()));
    }
    void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        const TypeDomaine domaine = b->XiCours()->GetArticleExistant(ACours)->Contenu().DomaineCours;
        Ligne<TypeRelationCoursRessource>(b->XiRelationCoursRessource(), [&](auto& l) {
            l.NumeroCours = ACours;
            l.GenreRessource = AGenre;
            l.NumeroRessource = ARessource;
            l.DomaineRelation = domaine;
        });
    }
    // The key of the record a base article stands for; "-" when it was not sent.
    static std::string Cle(TImportExport& AControleur, TypeArticle AType, uint32_t ANumeroBase) {
        uint32_t numero = 0;
        if (!AControleur.Translater(AType, ANumeroBase, numero)) return "-";
        String cle;
        ComPtr<IErreurStatut> erreur;
        AControleur.GetClePrimaireArticle(numero, AType, cle, erreur);
        return ToUtf8(cle);
    }
    // A group of the base made of the classes named and given to the course.
    uint32_t GroupeDuCours(const String& ANom, uint32_t ACours, std::initializer_list<const char16_t*> AClasses,
                           uint32_t AGroupeGEP = 0) {
        const uint32_t g = Ligne<TypeGroupe>(b->XiGroupe(), [&](TypeGroupe& r) {
            r.NomTlx = r.NomVarenta = ANom;
            r.NumeroGroupeGEP = AGroupeGEP;
        });
        for (const char16_t* classe : AClasses)
            Ligne<TypeRelationGroupeComposante>(b->XiRelationGroupeComposante(), [&](auto& r) {
                r.NumeroGroupe = g;
                r.NumeroComposante = b->XiClasse()->ChercherParNom(classe);
                r.GenreComposante = Classe;
            });
        if (ACours != 0) Lien(ACours, Groupe, g);
        return g;
    }
    // The written document's text from its first line holding AMarque to the line holding AFin.
    static std::string Extrait(const std::string& ADocument, const std::string& AMarque, const std::string& AFin) {
        const size_t debut = ADocument.rfind('\n', ADocument.find(AMarque)) + 1;
        const size_t fin = ADocument.find('\n', ADocument.find(AFin, debut));
        return ADocument.substr(debut, fin - debut + 1);
    }
};

TEST_F(ConstructionSTS, SubjectsModalitiesAndAllowanceTypesAreSentUnderTheirNationalCodes) {
    // A subject of the base alone has no national subject, so is not sent.
    const uint32_t seule = Ligne<TypeMatiere>(b->XiMatiere(), [](TypeMatiere& m) { m.Code = m.Libelle = u"ATELIER"; });
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    std::map<std::string, std::string> matieres;
    for (const uint32_t m : base_sts::MatieresNonReservees(b))
        matieres[ToUtf8(b->XiMatiere()->GetArticleExistant(m)->Contenu().Libelle)] = Cle(controleur, AR_MATIERE, m);
    EXPECT_EQ(matieres.at("MATHEMATIQUES"), "020700");
    EXPECT_EQ(matieres.at("FRANCAIS"), "030100");
    EXPECT_EQ(matieres.at("ANGLAIS LV1"), "030201");
    EXPECT_EQ(Cle(controleur, AR_MATIERE, seule), "-");
    EXPECT_EQ(Cle(controleur, AR_MATIERE, b->XiMatiere()->NumeroMatiereVide()), "-");

    // Every modality is sent: one with a national modality under its code, the others under CG's.
    for (auto p = b->XiModalite()->GetEnumerator(); p.Suivant();) {
        const std::string cle = Cle(controleur, AR_MOD_COURS, p.Numero());
        EXPECT_TRUE(cle == "CG" || cle == "CO") << ToUtf8(p.Article().Code) << " " << cle;
        if (p.Article().NumeroModaliteGEP == 0) { EXPECT_EQ(cle, "CG") << ToUtf8(p.Article().Code); }
    }
    // The national allowance type, not one of the base's own.
    for (auto p = b->XiAHE()->GetEnumerator(); p.Suivant();)
        EXPECT_EQ(Cle(controleur, AR_TYPE_AHE, p.Numero()), p.Article().DepuisGEP ? ToUtf8(p.Article().Code) : "-")
            << ToUtf8(p.Article().Code);
}

TEST_F(ConstructionSTS, RoomsTakeFiveCharacterCodesMadeFreeBySuffixes) {
    const struct {
        const char16_t* Nom;
        const char* Code;
    } cas[] = {
        {u"Salle 12", "SALLE"}, {u"Salle 13", "SAL_1"}, {u"Salle 14", "SAL_2"}, {u"Salle 15", "SAL_3"},
        {u"Salle 16", "SAL_4"}, {u"Salle 17", "SAL_5"}, {u"Salle 18", "SAL_6"}, {u"Salle 19", "SAL_7"},
        {u"Salle 20", "SAL_8"}, {u"Salle 21", "SAL_9"}, {u"Salle 22", "SA_10"},
        {u"  lab ", "LAB"},   // trimmed, upper case
        {u"Abcd efg", "ABCD"}, // cut to five, then trimmed
    };
    std::vector<uint32_t> salles;
    for (const auto& c : cas) salles.push_back(Ligne<TypeSalle>(b->XiSalle(), [&](TypeSalle& s) { s.Nom = c.Nom; }));
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(Cle(controleur, AR_SALLECOURS, salles[i]), cas[i].Code);
    EXPECT_EQ(Cle(controleur, AR_SALLECOURS, b->XiSalle()->NumeroSalleVide()), "-");
}

TEST_F(ConstructionSTS, TeachersAndClassesOfTheSentCoursesAreSentUnderTheirNationalKeys) {
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    const auto professeur = [&](const char16_t* ANom, const char16_t* APrenom) {
        return Cle(controleur, AR_INDIVIDU, b->XiProfesseur()->ChercherParNomEtPrenom(ANom, APrenom));
    };
    EXPECT_EQ(professeur(u"DUPONT", u"Jean"), "1001");
    EXPECT_EQ(professeur(u"LEROY", u"Paul"), "1003");
    EXPECT_EQ(professeur(u"BLANC", u"Anne"), "-") << "teaches no course";
    EXPECT_EQ(Cle(controleur, AR_DIVISION, b->XiClasse()->ChercherParNom(u"3A")), "3A");
    EXPECT_EQ(Cle(controleur, AR_DIVISION, b->XiClasse()->ChercherParNom(u"3B")), "3B");
}

TEST_F(ConstructionSTS, ATeacherOrClassWithoutNationalCounterpartStopsTheBuildButInTheWizard) {
    const uint32_t cours = CoursDeClasse(u"3A");
    const uint32_t contraintes =
        b->XiClasse()->GetArticleExistant(b->XiClasse()->ChercherParNom(u"3A"))->Contenu().NumeroContraintes;
    const struct {
        bool Professeur;
        const char* Message;
    } cas[] = {
        {false, "La classe 3C n'a pas de correspondant dans STSWEB"},
        // The class stays: the teachers are built before the classes, so the teacher stops first.
        {true, "Le professeur SEUL Max n'a pas de correspondant dans STSWEB"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Message);
        uint32_t ressource = 0;
        if (c.Professeur) {
            ressource = Ligne<TypeProfesseur>(b->XiProfesseur(), [](TypeProfesseur& p) {
                p.Nom = u"SEUL";
                p.Prenom = u"Max";
            });
            Lien(cours, Professeur, ressource);
        } else {
            ressource = Ligne<TypeClasse>(b->XiClasse(), [&](TypeClasse& k) {
                k.Nom = u"3C";
                k.NumeroEtablissementBase = B.Principal;
                k.NumeroContraintes = contraintes;
            });
            Lien(cours, Classe, ressource);
        }
        {
            TImportExport controleur(b, &Dialogues);
            const ComPtr<IErreurStatut> erreur = Construction(controleur);
            EXPECT_EQ(ToUtf8(MessageSTS(erreur.get())), c.Message);
            EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::ErreurAffichee);
        }
        // The wizard checked the base first and showed it: the entity is simply not sent.
        TImportExport assistant(b, &Dialogues);
        EXPECT_EQ(Construction(assistant, TG_ExporterAvecAssistant), nullptr);
        EXPECT_EQ(Cle(assistant, c.Professeur ? AR_INDIVIDU : AR_DIVISION, ressource), "-");
        EXPECT_EQ(Cle(assistant, AR_INDIVIDU, b->XiProfesseur()->ChercherParNomEtPrenom(u"DUPONT", u"Jean")), "1001");
    }
}

TEST_F(ConstructionSTS, GroupsGoUnderTheirDocumentNamesWithTheDivisionsTheyTakePupilsFrom) {
    const uint32_t cours = CoursDeClasse(u"3A");
    GroupeDuCours(u"Anglais groupe 1", cours, {u"3A", u"3B"},
                  b->XiGroupeGEP()->ChercherParEtablissementEtNom(B.Principal, u"ANG1"));
    GroupeDuCours(u"Français l'1ère", cours, {u"3A"});
    GroupeDuCours(u"SEUL", 0, {u"3A"}); // no course: not sent
    TImportExport controleur(b, &Dialogues);
    const std::string document = DocumentExporte(controleur);
    // The national group under its name, the other under a made one with its own as long label
    // (apostrophe and accents dropped); each with the divisions its classes stand for.
    EXPECT_EQ(Extrait(document, "<GROUPES>", "</GROUPES>"), R"(      <GROUPES>
        <GROUPE CODE="ANG1">
          <LIBELLE_LONG>Anglais groupe 1</LIBELLE_LONG>
          <EFFECTIF_PREVU>0</EFFECTIF_PREVU>
          <EFFECTIF_MAX_TLX>0</EFFECTIF_MAX_TLX>
          <DIVISIONS_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3A">
              <EFFECTIF_PREVU>26</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3B">
              <EFFECTIF_PREVU>24</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
          </DIVISIONS_APPARTENANCE>
          <SERVICES/>
        </GROUPE>
        <GROUPE CODE="FRANCAIS">
          <LIBELLE_LONG>Francais l1ere</LIBELLE_LONG>
          <EFFECTIF_PREVU>0</EFFECTIF_PREVU>
          <EFFECTIF_MAX_TLX>0</EFFECTIF_MAX_TLX>
          <DIVISIONS_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3A">
              <EFFECTIF_PREVU>26</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
          </DIVISIONS_APPARTENANCE>
          <SERVICES/>
        </GROUPE>
      </GROUPES>
)");
}

} // namespace

namespace echange_national {
// What a failed comparison of services shows.
std::ostream& operator<<(std::ostream& AFlux, const TServiceTables& AService) {
    AFlux << ToUtf8(AService.Structure) << (AService.EstGroupe ? " (groupe) " : " ") << ToUtf8(AService.Matiere) << " "
          << ToUtf8(AService.Modalite) << " " << AService.Heures << (AService.CoEnseignement ? " co" : "");
    for (const auto& [id, heures] : AService.Enseignants) AFlux << " " << ToUtf8(id) << ":" << heures;
    return AFlux;
}
} // namespace echange_national

namespace {

// By structure and subject.
std::vector<TServiceTables> Tries(std::vector<TServiceTables> AServices) {
    std::sort(AServices.begin(), AServices.end(), [](const TServiceTables& A, const TServiceTables& B) {
        return std::tie(A.Structure, A.Matiere) < std::tie(B.Structure, B.Matiere);
    });
    return AServices;
}

TEST_F(ConstructionSTS, EachCourseGivesItsStructuresServiceWithItsTeachersHoursAndTheDocumentValidates) {
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    ComPtr<IErreurStatut> erreur;
    controleur.EcrireDocumentExport(erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    const std::vector<TServiceTables> services = Tries(controleur.ServicesDesTables());
    // Each class's services of the document the base was built from, hours and teachers kept.
    const auto service = [](const char16_t* AStructure, const char16_t* AMatiere, double AHeures, const char16_t* AId) {
        return TServiceTables{AStructure, false, AMatiere, u"CG", AHeures, false, {{AId, AHeures}}};
    };
    EXPECT_EQ(services, (std::vector<TServiceTables>{
                            service(u"3A", u"020700", 2.5, u"1001"), service(u"3A", u"030100", 2, u"1002"),
                            service(u"3A", u"030201", 1.5, u"1003"), service(u"3B", u"020700", 2.5, u"1001"),
                            service(u"3B", u"030100", 2, u"1002")}))
        << controleur.FXMLDocument;

    // The document passes the reader, its validation against the export schema included.
    EXPECT_EQ(Relecture(controleur.FXMLDocument, "tlx.xml"), "");
}

TEST_F(ConstructionSTS, ReadingTheExportBackKeepsEveryServiceOfEachStructure) {
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    ComPtr<IErreurStatut> erreur;
    controleur.EcrireDocumentExport(erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    const std::vector<TServiceTables> exportes = Tries(controleur.ServicesDesTables());
    // Several services per class: keyed on their structure alone they would collide.
    ASSERT_EQ(exportes.size(), 5U);

    TImportExport relecture(b, &Dialogues);
    relecture.SetTraitement(IE_STSWEB, TG_ImporterFichier_STS_Tlx);
    relecture.OuvrirLesTables(erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    relecture.LireDocument(FromUtf8(Dossier.Ecrire("relu.xml", controleur.FXMLDocument)), erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    EXPECT_EQ(Tries(relecture.ServicesDesTables()), exportes) << controleur.FXMLDocument;
}

TEST_F(ConstructionSTS, TheHeadlessExportWritesTheFileTheReaderAcceptsAndSaysWhere) {
    // The document the tables give, to compare with the file.
    TImportExport tables(b, &Dialogues);
    Construire(tables);
    ComPtr<IErreurStatut> erreur;
    tables.EcrireDocumentExport(erreur);
    ASSERT_EQ(erreur, nullptr);

    // The base's school year is the one the national data were imported for.
    {
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeEtablissementBase eb = EtablissementBase(B.Principal);
        eb.AnneeScolaireSconet = base_sts::AnneeDebutScolaire(b);
        b->XiEtablissementBase()->ModifierArticleSansControle(B.Principal, eb);
        t->Valider();
    }
    const std::string chemin = Dossier.Ecrire("export.xml", "");
    Dialogues.Fichier = FromUtf8(chemin);
    Dialogues.Messages.clear();
    TImportExport controleur(b, &Dialogues);
    controleur.Exporter(IE_STSWEB, TG_ExporterSansAssistant, B.Principal);
    EXPECT_EQ(controleur.FXMLDocument, tables.FXMLDocument);
    EXPECT_EQ(Dialogues.EcranPatience()->Titre, u"Préparation des données");
    EXPECT_FALSE(Dialogues.EcranPatience()->Visible) << "hidden once the document is written";
    std::ifstream fichier(chemin, std::ios::binary);
    const std::string ecrit((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ecrit, tables.FXMLDocument);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), ": Les services des enseignants et leurs emplois du temps ont été exportés vers STSWEB.\r\n\r\n"
                                 "Le fichier XML se trouve dans le répertoire : \r\n" +
                                     std::filesystem::path(chemin).parent_path().string());

    TImportExport relecture(b, &Dialogues);
    relecture.SetTraitement(IE_STSWEB, TG_ImporterFichier_STS_Tlx);
    relecture.OuvrirLesTables(erreur);
    ASSERT_EQ(erreur, nullptr);
    relecture.LireDocument(FromUtf8(chemin), erreur);
    EXPECT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
}

TEST_F(ConstructionSTS, EachClassMainTeacherSentHasTheAllowanceOfItsDivisionsMEF) {
    TImportExport controleur(b, &Dialogues);
    const std::string document = DocumentExporte(controleur);
    // Only the individuals with an allowance are written.
    EXPECT_EQ(Extrait(document, "<INDIVIDUS", "</INDIVIDUS>"), R"(    <INDIVIDUS>
      <INDIVIDU ID="1001">
        <INDEMNITES>
          <INDEMNITE>
            <CODE_STRUCTURE>3A</CODE_STRUCTURE>
            <MEFSTAT4>1031</MEFSTAT4>
          </INDEMNITE>
        </INDEMNITES>
        <ARES/>
      </INDIVIDU>
      <INDIVIDU ID="1002">
        <INDEMNITES>
          <INDEMNITE>
            <CODE_STRUCTURE>3B</CODE_STRUCTURE>
            <MEFSTAT4>1031</MEFSTAT4>
          </INDEMNITE>
        </INDEMNITES>
        <ARES/>
      </INDIVIDU>
    </INDIVIDUS>
)");
}

TEST_F(ConstructionSTS, ATeachersHoursOfNationalAllowanceTypesAreSentAsAREsTheOthersWarned) {
    const auto type = [&](const char16_t* ACode, bool ADepuisGEP, TypeGenreAHE AGenre = TypeGenreAHE::Etablissement) {
        return Ligne<TypeAHE>(b->XiAHE(), [&](TypeAHE& r) {
            r.Code = r.Libelle = r.LibelleLong = ACode;
            r.Genre = AGenre;
            r.DepuisGEP = ADepuisGEP;
        });
    };
    const auto heures = [&](uint32_t AAHE, double AHeures) {
        Ligne<TypeRelationProfAHE>(b->XiRelationProfAHE(), [&](TypeRelationProfAHE& r) {
            r.NumeroAHE = AAHE;
            r.NumeroProfesseur = Dupont();
            r.DureeAHE = TypeDuree(AHeures / 24);
        });
    };
    heures(type(u"COORD", true), 1.5);
    heures(type(u"ACAD", true, TypeGenreAHE::Academie), 2); // the academy's: not the establishment's to send
    TImportExport controleur(b, &Dialogues);
    const std::string document = DocumentExporte(controleur);
    EXPECT_EQ(Extrait(document, "<INDIVIDU ID=\"1001\"", "</INDIVIDU>"), R"(      <INDIVIDU ID="1001">
        <INDEMNITES>
          <INDEMNITE>
            <CODE_STRUCTURE>3A</CODE_STRUCTURE>
            <MEFSTAT4>1031</MEFSTAT4>
          </INDEMNITE>
        </INDEMNITES>
        <ARES>
          <ARE>
            <CODE_ARE>COORD</CODE_ARE>
            <HEURES>1.5</HEURES>
          </ARE>
        </ARES>
      </INDIVIDU>
)");
    EXPECT_FALSE(controleur.FWarningsDonneesInvalideSTSWEB.Contains(WDIS_ARENonConformes));
    EXPECT_FALSE(controleur.FWarningsDonneesInvalideSTSWEB.Contains(WDIS_ARENegatif));

    // A type of the base's own, and hours that are not positive, are not sent but warned of.
    const struct {
        const char* Cas;
        bool DepuisGEP;
        double Heures;
        TypeWarningDonneesInvalideSTSWEB Avertissement;
    } cas[] = {{"not national", false, 1, WDIS_ARENonConformes}, {"no hours", true, 0, WDIS_ARENegatif},
               {"negative", true, -1, WDIS_ARENegatif}};
    const uint32_t lien = Ligne<TypeRelationProfAHE>(b->XiRelationProfAHE(), [&](TypeRelationProfAHE& r) {
        r.NumeroAHE = type(u"AUTRE", true);
        r.NumeroProfesseur = Dupont();
        r.DureeAHE = TypeDuree(1.0 / 24);
    });
    for (const auto& c : cas) {
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeRelationProfAHE r = b->XiRelationProfAHE()->GetArticleExistant(lien)->Contenu();
        TypeAHE a = b->XiAHE()->GetArticleExistant(r.NumeroAHE)->Contenu();
        a.DepuisGEP = c.DepuisGEP;
        b->XiAHE()->ModifierArticle(r.NumeroAHE, a);
        r.DureeAHE = TypeDuree(c.Heures / 24);
        b->XiRelationProfAHE()->ModifierArticle(lien, r);
        t->Valider();
        TImportExport autre(b, &Dialogues);
        const std::string document = DocumentExporte(autre);
        EXPECT_TRUE(autre.FWarningsDonneesInvalideSTSWEB.Contains(c.Avertissement)) << c.Cas;
        EXPECT_EQ(autre.FWarningsDonneesInvalideSTSWEB.Contains(WDIS_ARENegatif) +
                      autre.FWarningsDonneesInvalideSTSWEB.Contains(WDIS_ARENonConformes),
                  1)
            << c.Cas;
        size_t ares = 0;
        for (size_t p = document.find("<CODE_ARE>"); p != std::string::npos; p = document.find("<CODE_ARE>", p + 1))
            ++ares;
        EXPECT_EQ(ares, 1u) << c.Cas << ": COORD's alone";
    }
}

TEST_F(ConstructionSTS, TheGridsDaysAndTheAlternationsWeeksAreSent) {
    {
        // Friday's morning is not worked either.
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        b->ParametresGrille()->SetJoursLibres(Matin, 4, true);
        t->Valider();
    }
    // An alternation of the first ten weeks, whose code holds a quote.
    Ligne<TypeAlternance>(b->XiAlternance(), [](TypeAlternance& a) {
        a.Code = u"S'1";
        a.DomaineAlternance.Vider();
        a.DomaineAlternance.AjouterIntervalle(1, 10);
    });
    TImportExport controleur(b, &Dialogues);
    const std::string document = DocumentExporte(controleur);
    // Monday to Saturday from the grid's hour labels; Wednesday and Saturday afternoons are free.
    EXPECT_EQ(Extrait(document, "<HORAIRE JOUR=\"1\"", "</HORAIRE>"), R"(      <HORAIRE JOUR="1">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1800</FIN_COURS>
      </HORAIRE>
)");
    EXPECT_EQ(Extrait(document, "<HORAIRE JOUR=\"3\"", "</HORAIRE>"), R"(      <HORAIRE JOUR="3">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1300</FIN_COURS>
      </HORAIRE>
)");
    EXPECT_EQ(Extrait(document, "<HORAIRE JOUR=\"5\"", "</HORAIRE>"), R"(      <HORAIRE JOUR="5">
        <DEBUT_COURS>1300</DEBUT_COURS>
        <FIN_COURS>1800</FIN_COURS>
      </HORAIRE>
)");
    EXPECT_EQ(document.find("<HORAIRE JOUR=\"7\""), std::string::npos) << "Sunday is not worked";

    // The alternations of one frequency, each with the Monday of each of its weeks of the year.
    std::map<std::string, std::vector<std::string>> semaines;
    std::string code;
    for (size_t p = document.find("<ALTERNANCE "); p < document.find("</ALTERNANCES>");) {
        const size_t balise = document.find_first_of("<", p + 1);
        if (document.compare(p, 18, "<ALTERNANCE CODE=\"") == 0)
            code = document.substr(p + 18, document.find('"', p + 18) - p - 18);
        else if (document.compare(p, 20, "<DATE_DEBUT_SEMAINE>") == 0)
            semaines[code].push_back(document.substr(p + 20, 10));
        p = balise;
    }
    ASSERT_EQ(semaines.size(), 4u) << "H, Q1, Q2 and S1; not Q, of both fortnights";
    EXPECT_EQ(semaines["S1"].size(), 10u) << "the file export's code without its quote";
    EXPECT_NE(document.find("<ALTERNANCE CODE=\"S1\">\n        <LIBELLE_COURT>S1</LIBELLE_COURT>"), std::string::npos);
    EXPECT_EQ(semaines["H"].size(), 52u);
    EXPECT_EQ(semaines["Q1"].size() + semaines["Q2"].size(), 52u);
    EXPECT_EQ(semaines["H"].front(), semaines["Q1"].front()) << "the first week is a week A";
    for (const auto& [c, dates] : semaines)
        for (const std::string& date : dates) {
            const TDateTime jour = EncodeDate(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                              std::stoi(date.substr(8, 2)));
            EXPECT_EQ(DayOfWeek(jour), 2) << c << " " << date << " is a Monday";
        }
}

TEST_F(ConstructionSTS, APlacedCourseIsSentUnderItsTeacherOnceForItsDayAndHour) {
    ASSERT_EQ(b->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, 1), u"08h30");
    const uint32_t places = b->ParametresGrille()->PlacesParJour();
    const uint32_t cours = CoursDeClasse(u"3A");
    const uint32_t h = b->XiAlternance()->ChercherAlternanceParCode(u"H");
    // Tuesday's second place.
    Modifier(b->XiCours(), cours, [&](TypeCours& c) {
        c.Etat = Pose;
        c.Place = places + 1;
        c.NumeroAlternance = h;
        if (c.DomaineCours.EstVide()) c.DomaineCours = c.DomainePotentiel; // placed on its weeks
    });
    const uint32_t duree = b->XiCours()->GetArticleExistant(cours)->Contenu().Duree;
    // A second session of the same teacher, class and subject at the same day and hour.
    const TypeCours modele = b->XiCours()->GetArticleExistant(cours)->Contenu();
    const uint32_t copie = Ligne<TypeCours>(b->XiCours(), [&](TypeCours& c) { c = modele; });
    for (const TypeGenreRessource genre : {Professeur, Classe})
        for (const uint32_t l : b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(cours, genre))
            Lien(copie, genre, b->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu().NumeroRessource);
    TImportExport controleur(b, &Dialogues);
    controleur.FExporterLTlx = true; // as every export sets it
    const std::string document = DocumentExporte(controleur);
    const int32_t minutes = int32_t(duree) * b->ParametresGrille()->DureePlaceEnMinutes();
    EXPECT_EQ(Extrait(document, "<COURS_RATTACHES>", "</COURS_RATTACHES>"),
              "                  <COURS_RATTACHES>\n"
              "                    <COURS>\n"
              "                      <CODE_ALTERNANCE>H</CODE_ALTERNANCE>\n"
              "                      <JOUR>2</JOUR>\n"
              "                      <HEURE_DEBUT>0830</HEURE_DEBUT>\n"
              "                      <DUREE>" +
                  ToUtf8(Format(u"%.2d%.2d", minutes / 60, minutes % 60)) +
                  "</DUREE>\n"
                  "                    </COURS>\n"
                  "                  </COURS_RATTACHES>\n")
        << document;
    EXPECT_EQ(document.find("<COURS_RATTACHES>"), document.rfind("<COURS_RATTACHES>")) << "the others are not placed";
    EXPECT_EQ(document.find("<COURS>"), document.rfind("<COURS>")) << "one course for the day and hour";
    EXPECT_EQ(Relecture(controleur.FXMLDocument, "cours.xml"), "") << "the export schema takes it";
}

TEST_F(ConstructionSTS, TowardsTheOtherSystemRoomsCarryTheirGroupAndPlacedCoursesTheirRoom) {
    const uint32_t labo = Ligne<TypeSalle>(b->XiSalle(), [](TypeSalle& r) { r.Nom = u"Lab 1"; });
    const uint32_t labos = Ligne<TypeSalle>(b->XiSalle(), [](TypeSalle& r) {
        r.Nom = u"Labos";
        r.NombreDOccurences = 2;
    });
    Ligne<TypeRelationSalles>(b->XiRelationSalles(), [&](TypeRelationSalles& r) {
        r.NumeroGroupe = labos;
        r.NumeroSalle = labo;
    });
    const uint32_t cours = CoursDeClasse(u"3A");
    Modifier(b->XiCours(), cours, [&](TypeCours& c) {
        c.Etat = Impose;
        c.Place = 0;
        c.NumeroAlternance = b->XiAlternance()->ChercherAlternanceParCode(u"H");
        if (c.DomaineCours.EstVide()) c.DomaineCours = c.DomainePotentiel;
    });
    Lien(cours, Salle, labo);
    TImportExport controleur(b, &Dialogues);
    controleur.FExporterLTlx = true;
    controleur.FExporterLesSalles = true;
    const std::string document = DocumentExporte(controleur);
    EXPECT_EQ(Extrait(document, "<SALLE_COURS CODE=\"LAB 1\"", "</SALLE_COURS>"), R"(      <SALLE_COURS CODE="LAB 1">
        <GROUPE_SALLE>LABOS</GROUPE_SALLE>
        <LOCALISATION/>
      </SALLE_COURS>
)");
    EXPECT_NE(Extrait(document, "<COURS>", "</COURS>").find("<CODE_SALLE>LAB 1</CODE_SALLE>"), std::string::npos)
        << document;
}

TEST_F(ConstructionSTS, MainTeacherAllowancesAreLimitedPerClassAndPerTeacherUnlessSensitive) {
    // Martin becomes 3A's second main teacher as well as 3B's first.
    const uint32_t classe3A = b->XiClasse()->ChercherParNom(u"3A");
    {
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeClasse k = b->XiClasse()->GetArticleExistant(classe3A)->Contenu();
        k.NumeroProfPrincipal2 = b->XiProfesseur()->ChercherParNomEtPrenom(u"MARTIN", u"Sophie");
        b->XiClasse()->ModifierArticleSansControle(classe3A, k);
        t->Valider();
    }
    const struct {
        bool Sensible;
        const char* Indemnites;
        bool Avertissements;
    } cas[] = {
        // A removed record still counts: Martin's 3A allowance takes his one, so his 3B one goes too.
        {false, "1001:3A", true},
        {true, "1001:3A 1002:3A 1002:3B", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Sensible);
        {
            ComPtr<ITransactionBase> t;
            b->DebuterTransaction(false, t);
            TypeEtablissementBase eb = EtablissementBase(B.Principal);
            eb.Sensible = c.Sensible;
            b->XiEtablissementBase()->ModifierArticleSansControle(B.Principal, eb);
            t->Valider();
        }
        TImportExport controleur(b, &Dialogues);
        Construire(controleur);
        ComPtr<IErreurStatut> erreur;
        controleur.EcrireDocumentExport(erreur);
        ASSERT_EQ(erreur, nullptr);
        // "id:division" of each allowance written.
        std::string indemnites;
        const std::string& d = controleur.FXMLDocument;
        std::string id;
        for (size_t p = 0; (p = d.find('<', p)) != std::string::npos; ++p) {
            if (d.compare(p, 13, "<INDIVIDU ID=") == 0) id = d.substr(p + 14, d.find('"', p + 14) - p - 14);
            if (d.compare(p, 16, "<CODE_STRUCTURE>") == 0)
                indemnites += (indemnites.empty() ? "" : " ") + id + ":" + d.substr(p + 16, d.find('<', p + 16) - p - 16);
        }
        EXPECT_EQ(indemnites, c.Indemnites);
        EXPECT_EQ(controleur.FWarningsDonneesInvalideSTSWEB.Contains(WDIS_ExcesProfPrincParClasse), c.Avertissements);
        EXPECT_EQ(controleur.FWarningsDonneesInvalideSTSWEB.Contains(WDIS_ExcesIndemniteProfPPParProf), c.Avertissements);
    }
}


// The services list: one row per teacher of each service of the exchange tables, each the
// teacher, the structure, the subject and the hours the tables hold.
TEST_F(ConstructionSTS, TheServicesListHoldsARowPerTeacherOfEachServiceOfTheExchangeTables) {
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    TAffTlxServicesSTS table;
    table.SetImportExport(&controleur);
    table.Remplir();
    std::vector<std::string> lignes, attendues;
    for (const TypeArticleServiceSTS& l : table.Lignes())
        lignes.push_back(ToUtf8(l.NomExporteGEP + u"|" + (l.EstGroupe ? u"G|" : u"D|") + u"|" + IntToStr(l.NoProfGEP) +
                                u"|" + FloatToStr(double(l.Duree) * 24)));
    for (const TServiceTables& s : controleur.ServicesDesTables())
        for (const auto& [id, heures] : s.Enseignants)
            attendues.push_back(ToUtf8(s.Structure + u"|" + (s.EstGroupe ? u"G|" : u"D|") + u"|" +
                                       IntToStr(TProfesseurGEP::DeNumeroEtEtablissement(b, id, B.Principal)) + u"|" +
                                       FloatToStr(heures)));
    EXPECT_EQ(lignes, attendues);
    ASSERT_EQ(table.NombreLignesVisibles(), 5);
    for (const TypeArticleServiceSTS& l : table.Lignes()) {
        EXPECT_NE(l.NoProfGEP, 0u);
        EXPECT_NE(l.NoMatiereGEP, 0u) << ToUtf8(l.NomExporteGEP);
        EXPECT_NE(l.NoStructureGEP, 0u) << ToUtf8(l.NomExporteGEP);
        EXPECT_FALSE(l.NomMatiere.empty());
    }
}

// Rows made from services given: the hours no teacher covers, the filters, the sort and the items.
TEST_F(ConstructionSTS, TheServicesListGivesTheUncoveredHoursARowAndFiltersByClassAndTeacher) {
    const auto h = [](double AHeures) { return TypeDuree(AHeures / 24); };
    const std::vector<TServiceDetailleSTS> services = {
        {false, u"3A", {}, u"020700", u"CG", h(3), false, {{u"1001", h(1), 1.0, 1}, {u"1002", h(1), 1.25, 2}}},
        {false, u"3B", {}, u"030100", u"CG", h(2), false, {{u"1002", h(2), 1.5, 3}}},
        {true, u"ANG1", {u"3A", u"3B"}, u"030201", u"CG", h(1), false, {}},
    };
    TAffTlxServicesSTS table;
    table.RemplirDepuis(b, B.Principal, services);
    const auto vues = [&] {
        std::vector<std::string> v;
        for (int32_t i = 0; i < table.NombreLignesVisibles(); ++i) {
            const TypeArticleServiceSTS& l = *table.LigneDeRang(i);
            v.push_back(ToUtf8(l.NomProf + u"|" + l.NomStructure + u"|" + FloatToStr(double(l.Duree) * 24) + u"|" +
                               TAffTlxServicesSTS::CellulePonderation(l)));
            std::replace(v.back().begin(), v.back().end(), ',', '.'); // the locale's decimal separator
        }
        return v;
    };
    // Names compare as the locale sorts them: the punctuation is not weighed.
    EXPECT_EQ(vues(), (std::vector<std::string>{"<Aucun>|[ANG1]|1|-  ", "<Aucun>|3A|1|-  ", "DUPONT J.|3A|1|1.00",
                                                "MARTIN S.|3A|1|* 1.25", "MARTIN S.|3B|2|* 1.50"}))
        << "3 hours, two teachers of 1 hour: a row without teacher of 1 hour";
    table.SetColonneTri(3);
    EXPECT_EQ(vues().back(), "MARTIN S.|3B|2|* 1.50") << "by duration, then by teacher, structure and subject";
    EXPECT_EQ(vues().front(), "<Aucun>|[ANG1]|1|-  ");

    const auto classes = table.RemplirClasses();
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(ToUtf8(classes[0].first), "<Toutes>");
    EXPECT_EQ(ToUtf8(classes[1].first), "3A");
    table.SetFiltreClasse(classes[2].second); // 3B: its own service and the group's
    EXPECT_EQ(vues(), (std::vector<std::string>{"<Aucun>|[ANG1]|1|-  ", "MARTIN S.|3B|2|* 1.50"}));
    table.SetFiltreClasse(TAffTlxServicesSTS::cTous);

    std::vector<std::string> profs;
    for (const auto& [nom, numero] : table.RemplirProfesseurs()) profs.push_back(ToUtf8(nom));
    EXPECT_EQ(profs, (std::vector<std::string>{"<Tous>", "<Aucun>", "DUPONT J.", "MARTIN S."}));
    table.SetFiltreProfesseur(0);
    EXPECT_EQ(vues(), (std::vector<std::string>{"<Aucun>|[ANG1]|1|-  ", "<Aucun>|3A|1|-  "}));
    const TypeArticleServiceSTS& groupe = *table.LigneDeRang(0);
    EXPECT_EQ(ToUtf8(table.HintProfesseur(groupe)), "Aucun enseignant n'est rattaché à ce service");
    EXPECT_EQ(ToUtf8(table.HintStructure(groupe)).rfind("Elèves issus de 3A, 3B", 0), 0u) << ToUtf8(table.HintStructure(groupe));
}

} // namespace
