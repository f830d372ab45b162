// The teachers' and the establishment's attached documents behind the data server, called by
// logged-in clients over real loopback connections: each modifying call is one commit the other
// client receives and a copy of the base file replays, files lie where the store says, and
// refusals come back decoded with nothing changed in the tables or on disk.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/core/ModeExclusif.h"
#include "server/donnees/IdentificationPersonnes.h"
#include "server/results/ResultatsStandards.h"
#include "platform/tests/PlafondFichiers.h"
#include "services/documents/tests/DocumentsJointsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class DocumentsJointsServeur : public essai_services::TServeurBaseEssai<TBaseDocumentsJointsEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        Documents = Distant<IServiceDocumentJoint>(*Auteur);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    void TearDown() override {
        Documents = nullptr;
        TIdentificationPersonnes::Retirer(*Serveur);
        TServeurBaseEssai::TearDown();
    }
    // The last modifying call was one commit, and it reached the other client.
    void UnCommit(const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(*Autre), Vues + 1) << AQuoi;
        Vues = Notifications(*Autre);
    }
    // After rows written straight to the tables: their commits have arrived.
    void Resynchroniser() {
        essaitcp::Traiter(100);
        Vues = Notifications(*Autre);
    }
    // A lesson-book entry with one homework item, made by the clients.
    void EntreeAvecTravail(uint32_t& ACahier, uint32_t& ATravail) {
        const uint32_t cours = B.NouveauCours();
        Resynchroniser();
        Distant<IServiceCahierDeTexte>(*Auteur)->Creer(cours, B.Semaine(5), ACahier);
        UnCommit("an entry");
        Distant<IServiceTravailAFaire>(*Auteur)->CreerDeCahierDeTexte(ACahier, G2_AFaire, u"Exercices",
                                                                      B.LundiDeLaSemaine(5), ATravail);
        UnCommit("its homework");
    }
    uint32_t PieceJointe(const String& ALibelle, const std::string& AContenu, uint32_t ATravail, uint32_t ACahier,
                         uint32_t AProfesseur = 0) {
        auto flux = FluxDocumentsEssai(AContenu);
        uint32_t d = 0;
        Documents->CreerPieceJointe(AProfesseur ? AProfesseur : B.Professeur, u"", ALibelle, flux.get(), DJ_Fichier,
                                    ATravail, ACahier, d);
        return d;
    }
    std::string Recupere(TClientServeurEssai& AClient, uint32_t ADocument) {
        TFluxSerialisable* lu = nullptr;
        Distant<IServiceDocumentJointServeur>(AClient)->RecupererSurLeClient(ADocument, lu);
        std::unique_ptr<TFluxSerialisable> garde(lu);
        return lu ? ContenuDocumentsEssai(*lu) : std::string("(none)");
    }
    // A teacher "Durand" with the web login jdupont / mdp-jean, and the people's account through
    // which he logs in; returns his number.
    uint32_t ProfesseurAvecLogin() {
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
        const uint32_t compte =
            essai_utilisateurs::AjouterUtilisateur(utilisateurs, u"PERSONNES", u"Personnes", false, u"");
        essai_utilisateurs::Affecter(utilisateurs, compte, GroupeModification, Profil);
        Serveur->NumeroComptePersonnes = compte;
        Identification.DefinirBase(B.Base());
        Identification.Installer(*Serveur);
        ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(*Auteur);
        uint32_t moi = 0;
        profs->Creer(u"Durand", u"Jean", moi);
        profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont"));
        profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
        Resynchroniser();
        return moi;
    }
    TClientServeurEssai& ProfesseurConnecte() {
        TClientServeurEssai& prof = NouveauClient();
        EXPECT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"), AutoriseModif);
        return prof;
    }
    static TypeClasseurEdition CahierExistant(uint32_t ACahier) {
        TypeClasseurEdition c{};
        c.Genre = GCE_CahierDeTexte;
        c.NumeroClasseur = ACahier;
        return c;
    }

    TIdentificationPersonnes Identification;
    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    ComPtr<IServiceDocumentJoint> Documents;
    size_t Vues = 0;
};

} // namespace

// A teacher's file attached to homework: the file in his folder of kind 1, read back by another
// client even while a third holds the exclusive mode, renamed and rewritten in place, replayed by
// a copy of the base file, then deleted with its file; each change one commit.
TEST_F(DocumentsJointsServeur, ATeachersFileAttachedToHomeworkLivesInHisFolderAndIsReplayed) {
    TBaseXiBrv* b = B.Base();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);

    const uint32_t d = PieceJointe(u"Exercices.pdf", "%PDF-1", travail, cahier);
    UnCommit("the document with its file and its homework link");
    const TypeDocumentJoint lu = B.Document(d);
    EXPECT_EQ(lu.NumeroProfesseur, B.Professeur);
    EXPECT_EQ(lu.LienExterne.NatureDocument, DJ_Fichier);
    EXPECT_EQ(lu.LienExterne.AdressePhysique, u"Exercices.pdf") << "the label stands for an empty address";
    EXPECT_EQ(LireFichierDocumentsEssai(B.DossierDe(B.Professeur) / "Exercices.pdf"), "%PDF-1");
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->DocumentsDeLElement(travail, tGECDT_TravailAFaire),
              std::vector<uint32_t>{d});

    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    EXPECT_EQ(Recupere(*Autre, d), "%PDF-1") << "read while another connection holds the base";
    TLibererModeExclusif fin(nullptr, false, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(fin));
    ASSERT_TRUE(fin.Libere);
    Resynchroniser();

    Documents->ModifierLibellePublie(d, u"Corrigé.pdf");
    UnCommit("the label and the file's name together");
    EXPECT_FALSE(std::filesystem::exists(B.DossierDe(B.Professeur) / "Exercices.pdf"));
    EXPECT_EQ(LireFichierDocumentsEssai(B.DossierDe(B.Professeur) / "Corrigé.pdf"), "%PDF-1");
    // The same label again, as a form saved unchanged sends it: the file is already there.
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { Documents->ModifierLibellePublie(d, u"Corrigé.pdf"); })), "");
    Resynchroniser();
    EXPECT_EQ(LireFichierDocumentsEssai(B.DossierDe(B.Professeur) / "Corrigé.pdf"), "%PDF-1");
    auto nouveau = FluxDocumentsEssai("%PDF-2");
    Documents->Modifier(d, u"C:\\poste\\corrige.pdf", nouveau.get());
    UnCommit("the content and the address");
    EXPECT_EQ(Recupere(*Autre, d), "%PDF-2");
    EXPECT_EQ(B.Document(d).LienExterne.AdressePhysique, u"C:\\poste\\corrige.pdf") << "an address is only data";

    const auto relue = Relue("copie.tlx");
    const uint32_t identDocument = b->XiDocumentJoint()->IdentDeNumero(d);
    const uint32_t r = relue->BaseXi->XiDocumentJoint()->NumeroDeIdent(identDocument);
    ASSERT_NE(r, 0u);
    TypeDocumentJoint rd{};
    relue->BaseXi->XiDocumentJoint()->LireArticle(r, rd);
    EXPECT_EQ(rd.LienExterne.LibellePublie, u"Corrigé.pdf");
    EXPECT_TRUE(relue->BaseXi->XiFichierExterne()->Existe(rd.LienExterne.NumeroFichierExterne));
    EXPECT_EQ(relue->BaseXi->XiRelationDocumentJointTAF()->RelationsDuDocument(r).size(), 1u);

    const uint32_t fichier = B.Document(d).LienExterne.NumeroFichierExterne;
    Documents->Supprimer(d, true, false);
    UnCommit("the document, its link and its file");
    EXPECT_FALSE(b->XiDocumentJoint()->Existe(d));
    EXPECT_FALSE(b->XiFichierExterne()->Existe(fichier));
    EXPECT_FALSE(std::filesystem::exists(B.DossierDe(B.Professeur) / "Corrigé.pdf"));
    EXPECT_TRUE(b->XiRelationDocumentJointTAF()->RelationsDuDocument(d).empty());
    EXPECT_TRUE(b->XiTravailAFaire()->Existe(travail)) << "homework with text stays";
}

// A document's new content that cannot be written whole (files capped at a size below it, as on
// a full disk): the client is told, nothing is committed, and the file keeps its former content
// with nothing left beside it.
TEST_F(DocumentsJointsServeur, ANewContentThatCannotBeWrittenLeavesTheFormerFileWhole) {
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    const uint32_t d = PieceJointe(u"Exercices.pdf", "%PDF-1", travail, cahier);
    UnCommit("the document");
    const std::set<std::string> avant = B.Fichiers();
    uintmax_t plusGrand = 0;
    for (const std::string& f : avant) plusGrand = std::max(plusGrand, std::filesystem::file_size(f));
    const rlim_t taille = rlim_t(plusGrand + 65536);
    auto nouveau = FluxDocumentsEssai(std::string(size_t(taille) + 65536, 'n'));
    String refus;
    {
        const TPlafondFichiers plafond(taille);
        refus = MessageDuRefus([&] { Documents->Modifier(d, u"", nouveau.get()); });
    }
    EXPECT_FALSE(refus.empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    const std::string reste = LireFichierDocumentsEssai(B.DossierDe(B.Professeur) / "Exercices.pdf");
    EXPECT_TRUE(reste == "%PDF-1") << reste.size() << " bytes";
    EXPECT_EQ(B.Fichiers(), avant);
    EXPECT_EQ(Recupere(*Autre, d), "%PDF-1");
}

// Where a document is filed and what is made for it, one commit each.
TEST_F(DocumentsJointsServeur, DocumentsAreFiledUnderElementsAndTheirContainers) {
    TBaseXiBrv* b = B.Base();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    TXiRelationCahierDeTexteElement* elements = b->XiRelationCahierDeTexteElement();

    // An existing entry is returned by the creation, and the homework made for the document is
    // filed in it.
    uint32_t contenu = 0, nouveauTravail = 0, cahierRendu = 99, dossier = 99, d = 0;
    Documents->CreerAvecElement(B.Professeur, u"https://example.org/a", u"Lien A", nullptr, DJ_URL,
                                tGECDT_TravailAFaire, contenu, nouveauTravail, CahierExistant(cahier), cahierRendu,
                                dossier, d);
    UnCommit("a link with its new homework");
    EXPECT_EQ(cahierRendu, cahier);
    EXPECT_EQ(dossier, 0u);
    ASSERT_NE(nouveauTravail, 0u);
    EXPECT_EQ(B.Travaux(cahier), (std::vector<uint32_t>{travail, nouveauTravail}));
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->DocumentsDeLElement(nouveauTravail, tGECDT_TravailAFaire),
              std::vector<uint32_t>{d});
    EXPECT_EQ(B.Document(d).LienExterne.NumeroFichierExterne, 0u);

    // Filing an existing document the same way returns no entry and leaves the new homework out of
    // the existing entry.
    uint32_t autreTravail = 0;
    Documents->AjouterAElement(d, tGECDT_TravailAFaire, contenu, autreTravail, CahierExistant(cahier), cahierRendu,
                               dossier);
    UnCommit("the document filed under a new homework");
    EXPECT_EQ(cahierRendu, 0u);
    ASSERT_NE(autreTravail, 0u);
    EXPECT_TRUE(elements->RelationsDeLElement(tGECDT_TravailAFaire, autreTravail).empty());
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->RelationsDuDocument(d).size(), 2u);

    // No entry yet: one is made on the course and weeks given, returned, and holds the new content.
    TypeClasseurEdition nouveau{};
    nouveau.Genre = GCE_CahierDeTexte;
    nouveau.CoursCDT = B.NouveauCours(30);
    nouveau.DomaineCDT = B.Semaine(7);
    Resynchroniser();
    uint32_t d2 = 0, sansTravail = 0;
    contenu = 0;
    Documents->CreerAvecElement(B.Professeur, u"", u"Lien B", nullptr, DJ_URL, tGECDT_ContenuDeCours, contenu,
                                sansTravail, nouveau, cahierRendu, dossier, d2);
    UnCommit("a link with a new entry and content");
    ASSERT_TRUE(B.ExisteCahier(cahierRendu));
    EXPECT_EQ(B.Cahier(cahierRendu).NumeroCours, nouveau.CoursCDT);
    EXPECT_EQ(B.Contenus(cahierRendu), std::vector<uint32_t>{contenu});
    EXPECT_EQ(sansTravail, 0u);

    // In a progression: a folder made on the progression given, returned, holding the new content.
    TypeClasseurEdition progression{};
    progression.Genre = GCE_Progression;
    progression.ProgressionDOS = B.Progression;
    uint32_t d3 = 0, contenuDossier = 0;
    Documents->CreerAvecElement(B.Professeur, u"", u"Lien C", nullptr, DJ_URL, tGECDT_ContenuDeCours, contenuDossier,
                                sansTravail, progression, cahierRendu, dossier, d3);
    UnCommit("a link with a new folder and content");
    EXPECT_EQ(cahierRendu, 0u);
    ASSERT_TRUE(b->XiDossierProgression()->Existe(dossier));
    EXPECT_EQ(b->XiDossierProgression()->GetArticleExistant(dossier)->Contenu().NumeroProgression, B.Progression);
    EXPECT_EQ(b->XiRelationDossierProgressionElement()->DossierDeLElement(contenuDossier, tGECDT_ContenuDeCours),
              dossier);

    // The plain creation: a file record with an empty address stores the label as the address;
    // without a file record an empty address stays empty.
    uint32_t fichier = 0;
    {
        ComPtr<IServiceFichierExterne> store;
        GetServiceFichierExterne(B.Liste.get(), store);
        auto flux = FluxDocumentsEssai("texte");
        store->CreerFichier(u"commun.txt", TServiceDocumentJoint::GenreFichierDocument, flux.get(), fichier);
    }
    Resynchroniser();
    uint32_t avecFichier = 0, sansFichier = 0;
    Documents->Creer(B.Professeur, u"", u"Commun", DJ_Fichier, fichier, travail, cahier, avecFichier);
    UnCommit("a document over an existing file");
    Documents->Creer(B.Professeur, u"", u"Adresse vide", DJ_URL, 0, 0, cahier, sansFichier);
    UnCommit("an address left empty");
    EXPECT_EQ(B.Document(avecFichier).LienExterne.AdressePhysique, u"Commun");
    EXPECT_EQ(B.Document(sansFichier).LienExterne.AdressePhysique, u"");
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->DocumentsDeLElement(travail, tGECDT_TravailAFaire),
              std::vector<uint32_t>{avecFichier});

    // A record another document still names stays with it, file and all; the last document's
    // deletion takes the record and, unless asked, keeps the file on disk. An emptied element goes
    // with its last document when asked.
    const std::filesystem::path commun = B.Racine(TServiceDocumentJoint::GenreFichierDocument) / "commun.txt";
    uint32_t partage = 0;
    Documents->Creer(B.Collegue, u"", u"Commun", DJ_Fichier, fichier, 0, cahier, partage);
    UnCommit("a colleague's document over the same file");
    Documents->Supprimer(avecFichier, true, false);
    UnCommit("one of the two documents");
    EXPECT_TRUE(b->XiFichierExterne()->Existe(fichier));
    EXPECT_TRUE(std::filesystem::exists(commun));
    Documents->Supprimer(partage, false, false);
    UnCommit("the last document and its record, the file kept");
    EXPECT_FALSE(b->XiFichierExterne()->Existe(fichier));
    EXPECT_TRUE(std::filesystem::exists(commun));
    // Over an array whose second element designates nothing: the others go, the missing one is
    // listed.
    const uint32_t tableau[] = {d, 0, d2};
    ComPtr<IResultat> r = Documents->SupprimerTableau(tableau, true, true, OOT_ContinuerSiErreur);
    UnCommit("two documents and the elements they leave empty, at once");
    ASSERT_TRUE(r);
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->NombreErreurs(), 1);
    EXPECT_FALSE(b->XiDocumentJoint()->Existe(d));
    EXPECT_FALSE(b->XiDocumentJoint()->Existe(d2));
    EXPECT_FALSE(b->XiTravailAFaire()->Existe(nouveauTravail));
    EXPECT_FALSE(b->XiTravailAFaire()->Existe(autreTravail));
    EXPECT_FALSE(b->XiContenuDeCours()->Existe(contenu));
    EXPECT_TRUE(b->XiTravailAFaire()->Existe(travail));
}

// Refusals come back decoded, with nothing committed, journaled or written on disk: no file ever
// lands outside the kind's root.
TEST_F(DocumentsJointsServeur, RefusalsChangeNothingAndNoFileLeavesItsRoot) {
    TBaseXiBrv* b = B.Base();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    const uint32_t d = PieceJointe(u"Cours.pdf", "cours", 0, cahier);
    UnCommit("a document");
    const uint32_t adresse = B.NouveauDocument(B.Professeur);
    Resynchroniser();
    // A pupil's photo's record, which no document may take over.
    TypeFichierExterne photoEleve{};
    b->XiFichierExterne()->RemplirArticleDefaut(photoEleve);
    photoEleve.Genre = 10;
    photoEleve.CheminRelatif = u"Eleves/1.jpg";
    photoEleve.Ident = b->XiFichierExterne()->ProchainIdent();
    const uint32_t photo = b->XiFichierExterne()->CreerArticleSansControle(photoEleve);
    Resynchroniser();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceDocumentJoint> brut = Distant<IServiceDocumentJoint>(*Auteur, true);
    const uint32_t autreTable = uint32_t(b->XiProfesseur()->NombreArticles());
    ASSERT_TRUE(b->XiProfesseur()->Existe(autreTable));
    ASSERT_FALSE(b->XiDocumentJoint()->Existe(autreTable)) << "a number of another table only";

    const String droits = u"droits suffisants", contexte = u"Contexte d'appel incorrect",
                 inexistant = u"Article inexistant";
    uint32_t n = 0, m = 0, o = 0;
    TypeClasseurEdition classeur = CahierExistant(cahier);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Message;
    };
    auto jointe = [&](const String& ALibelle) { return [&, ALibelle] { PieceJointe(ALibelle, "x", 0, cahier); }; };
    const Cas cas[] = {
        {"a consulting user", [&] { Distant<IServiceDocumentJoint>(lecteur)->Supprimer(d, true, false); }, droits},
        {"a label climbing out", jointe(u"..\\..\\evasion.txt"), contexte},
        {"a label with a slash", jointe(u"sous/evasion.txt"), contexte},
        {"an absolute label", jointe(u"/tmp/evasion.txt"), contexte},
        {"a drive", jointe(u"c:evasion.txt"), contexte},
        {"a UNC name", jointe(u"\\\\serveur\\partage\\evasion.txt"), contexte},
        {"a dot-dot label", jointe(u".."), contexte},
        {"an empty label", jointe(u""), contexte},
        {"a label with a NUL", jointe(String(u"a\0b", 3)), contexte},
        {"a rename climbing out", [&] { Documents->ModifierLibellePublie(d, u"..\\evasion.txt"); }, contexte},
        {"a rename to another document's label",
         [&] { Documents->ModifierLibellePublie(d, B.Document(adresse).LienExterne.LibellePublie); },
         u"Modification impossible"},
        {"a second document of the label", jointe(u"Cours.pdf"), u"création de l'article impossible"},
        // Refused by the label's key, which ignores case, and not only after the file is written.
        {"a file of an address's label in capitals",
         jointe(u"LIEN" + B.Document(adresse).LienExterne.LibellePublie.substr(4)),
         u"création de l'article impossible"},
        {"a file without content",
         [&] { Documents->CreerPieceJointe(B.Professeur, u"", u"Vide.pdf", nullptr, DJ_Fichier, 0, cahier, n); },
         contexte},
        {"another kind's file record",
         [&] { Documents->Creer(B.Professeur, u"", u"Photo", DJ_Fichier, photo, 0, cahier, n); }, contexte},
        {"an unknown ident", [&] { brut->Supprimer(999999, true, false); }, inexistant},
        {"a lesson book that is not one", [&] { Documents->Creer(B.Professeur, u"", u"X", DJ_URL, 0, 0, 0, n); },
         inexistant},
        {"another table's number for a document", [&] { Documents->ModifierLibellePublie(autreTable, u"X"); },
         inexistant},
        {"a nature beyond its range",
         [&] { brut->Creer(b->XiProfesseur()->IdentDeNumero(B.Professeur), u"", u"X", TypeNatureLienExterne(2), 0,
                           0, b->XiCahierDeTexte()->IdentDeNumero(cahier), n); },
         u"Valeur hors limites : 2"},
        {"an element kind beyond its range",
         [&] { Documents->AjouterAElement(d, TypeGenreElementCDT(5), n, m, classeur, o, o); },
         u"Valeur hors limites : 5"},
        {"a new entry for a course's week that has one (a colleague's, just made)", [&] {
             TypeClasseurEdition nouvelle{};
             nouvelle.Genre = GCE_CahierDeTexte;
             nouvelle.CoursCDT = B.Cahier(cahier).NumeroCours;
             nouvelle.DomaineCDT = B.Semaine(5);
             auto flux = FluxDocumentsEssai("z");
             Documents->CreerAvecElement(B.Professeur, u"", u"Nouveau.pdf", flux.get(), DJ_Fichier,
                                         tGECDT_TravailAFaire, n, m, nouvelle, o, o, n);
         }, u"existe déjà"},
        {"an address's content changed", [&] {
             auto flux = FluxDocumentsEssai("y");
             Documents->Modifier(adresse, u"", flux.get());
         }, u"Article Inexistant"},  // the store's own refusal of record 0
    };
    const auto fichiers = B.Fichiers();
    const uintmax_t taille = TailleBase();
    const size_t nombre = b->XiDocumentJoint()->NombreArticles(), nombreFichiers = b->XiFichierExterne()->NombreArticles();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_NE(message.find(c.Message), String::npos) << ToUtf8(message);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiDocumentJoint()->NombreArticles(), nombre);
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), nombreFichiers);
    EXPECT_EQ(B.Fichiers(), fichiers) << "no file written anywhere";
    EXPECT_EQ(B.Document(d).LienExterne.LibellePublie, u"Cours.pdf");

    // A stored record whose name leaves the root: read and rename refused by the store, nothing
    // reached outside it, the label kept with the record's name.
    EcrireFichierDocumentsEssai(std::filesystem::path(B.Dossier.Chemin) / "evasion.txt", "dehors");
    TypeFichierExterne f{};
    b->XiFichierExterne()->RemplirArticleDefaut(f);
    f.Genre = TServiceDocumentJoint::GenreFichierDocument;
    f.CheminRelatif = u"../../evasion.txt";
    f.Ident = b->XiFichierExterne()->ProchainIdent();
    TypeDocumentJoint evade = B.Document(d);
    evade.LienExterne.LibellePublie = u"Evasion";
    evade.LienExterne.NumeroFichierExterne = b->XiFichierExterne()->CreerArticleSansControle(f);
    evade.Ident = b->XiDocumentJoint()->ProchainIdent();
    const uint32_t e = b->XiDocumentJoint()->CreerArticleSansControle(evade);
    Resynchroniser();
    const auto avant = B.Fichiers();
    EXPECT_NE(MessageDuRefus([&] { Recupere(*Autre, e); }).find(u"Le fichier externe n'existe pas"), String::npos);
    EXPECT_FALSE(MessageDuRefus([&] { Documents->ModifierLibellePublie(e, u"Ailleurs"); }).empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(B.Document(e).LienExterne.LibellePublie, u"Evasion");
    EXPECT_EQ(B.NomStocke(evade.LienExterne.NumeroFichierExterne), u"../../evasion.txt");
    EXPECT_EQ(B.Fichiers(), avant);
    EXPECT_EQ(LireFichierDocumentsEssai(std::filesystem::path(B.Dossier.Chemin) / "evasion.txt"), "dehors");
}

// A teacher logged in as himself writes his own documents; another teacher's are refused, and so
// is acting in another teacher's name.
TEST_F(DocumentsJointsServeur, ATeachersConnectionActsOnlyForItself) {
    TBaseXiBrv* b = B.Base();
    const uint32_t moi = ProfesseurAvecLogin();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    const uint32_t sien = PieceJointe(u"Sien.pdf", "sien", 0, cahier, B.Collegue);
    UnCommit("a colleague's document");

    TClientServeurEssai& prof = ProfesseurConnecte();
    ComPtr<IServiceDocumentJoint> documents = Distant<IServiceDocumentJoint>(prof);
    auto flux = FluxDocumentsEssai("mien");
    uint32_t mien = 0;
    documents->CreerPieceJointe(moi, u"", u"Mien.pdf", flux.get(), DJ_Fichier, travail, cahier, mien);
    UnCommit("his own document");
    EXPECT_EQ(B.Document(mien).NumeroProfesseur, moi);

    const uintmax_t taille = TailleBase();
    const auto fichiers = B.Fichiers();
    uint32_t n = 0, m = 0, o = 0;
    const std::function<void()> refus[] = {
        [&] { documents->CreerPieceJointe(B.Collegue, u"", u"X.pdf", flux.get(), DJ_Fichier, 0, cahier, n); },
        [&] { documents->Creer(B.Collegue, u"https://x", u"X", DJ_URL, 0, 0, cahier, n); },
        [&] { documents->CreerAvecElement(B.Collegue, u"", u"X", nullptr, DJ_URL, tGECDT_TravailAFaire, n, m,
                                          CahierExistant(cahier), o, o, n); },
        [&] { documents->ModifierLibellePublie(sien, u"Volé.pdf"); },
        [&] { documents->Modifier(sien, u"", flux.get()); },
        [&] { documents->Supprimer(sien, true, true); },
        [&] { documents->AjouterAElement(sien, tGECDT_TravailAFaire, n, m, CahierExistant(cahier), o, o); },
        // A document of his own over the colleague's file, which it would rewrite and move.
        [&] { documents->Creer(moi, u"", u"Copie.pdf", DJ_Fichier, B.Document(sien).LienExterne.NumeroFichierExterne,
                               0, cahier, n); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(refus[i]));
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Fichiers(), fichiers);
    EXPECT_EQ(B.Document(sien).LienExterne.LibellePublie, u"Sien.pdf");
    EXPECT_EQ(b->XiDocumentJoint()->NombreArticles(), 2u);
}

// A teacher's selection of documents holding a colleague's, deleted "all or nothing": refused
// whole, and his own documents keep their files (the rollback brings back rows, not files).
TEST_F(DocumentsJointsServeur, ASelectionRefusedWholeKeepsTheFilesOfTheOthers) {
    const uint32_t moi = ProfesseurAvecLogin();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    const uint32_t sien = PieceJointe(u"Sien.pdf", "sien", 0, cahier, B.Collegue);
    UnCommit("a colleague's document");
    TClientServeurEssai& prof = ProfesseurConnecte();
    ComPtr<IServiceDocumentJoint> documents = Distant<IServiceDocumentJoint>(prof);
    auto flux = FluxDocumentsEssai("mien");
    uint32_t mien = 0;
    documents->CreerPieceJointe(moi, u"", u"Fiche d'exercices n°1.pdf", flux.get(), DJ_Fichier, travail, cahier,
                                mien);
    UnCommit("his own document");

    const auto fichiers = B.Fichiers();
    for (const TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
        SCOPED_TRACE(int(option));
        const uint32_t tableau[] = {mien, sien};
        if (option == OOT_AnnulerSiErreur) {
            EXPECT_NE(MessageDuRefus([&] { documents->SupprimerTableau(tableau, true, false, option); }), u"");
            essaitcp::Traiter(50);
            EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
            EXPECT_EQ(B.Fichiers(), fichiers) << "no file removed";
            EXPECT_EQ(Recupere(*Autre, mien), "mien");
        } else {
            EXPECT_NE(documents->SupprimerTableau(tableau, true, false, option), nullptr);
            UnCommit("his document alone");
            EXPECT_FALSE(B.Base()->XiDocumentJoint()->Existe(mien));
            EXPECT_FALSE(std::filesystem::exists(B.DossierDe(moi) / "Fiche d'exercices n°1.pdf"));
        }
        EXPECT_EQ(Recupere(*Autre, sien), "sien");
    }
}

// A teacher's file attached to new homework in an existing folder of a colleague's progression:
// refused for the folder, with no file left in his own folder.
TEST_F(DocumentsJointsServeur, AFileRefusedForItsContainerIsNotLeftOnDisk) {
    TBaseXiBrv* b = B.Base();
    const uint32_t moi = ProfesseurAvecLogin();
    TypeRelationProgressionProfesseur l{};
    b->XiRelationProgressionProfesseur()->RemplirArticleDefaut(l);
    l.Ident = b->XiRelationProgressionProfesseur()->ProchainIdent();
    l.NumeroProgression = B.Progression;
    l.NumeroProfesseur = B.Collegue;
    b->XiRelationProgressionProfesseur()->CreerArticleSansControle(l);
    Resynchroniser();
    uint32_t dossier = 0;
    Distant<IServiceDossierProgression>(*Auteur)->Creer(B.Progression, u"Chapitre 1", 0, dossier);
    UnCommit("the colleague's folder");

    TClientServeurEssai& prof = ProfesseurConnecte();
    TypeClasseurEdition classeur{};
    classeur.Genre = GCE_Progression;
    classeur.NumeroClasseur = dossier;
    uint32_t contenu = 0, travail = 0, cahier = 0, dossierCree = 0, d = 0;
    const auto fichiers = B.Fichiers();
    auto flux = FluxDocumentsEssai("fiche");
    EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] {
        Distant<IServiceDocumentJoint>(prof)->CreerAvecElement(moi, u"", u"Fiche élève.pdf", flux.get(), DJ_Fichier,
                                                               tGECDT_TravailAFaire, contenu, travail, classeur,
                                                               cahier, dossierCree, d);
    }));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(B.Fichiers(), fichiers) << "no file written";
    EXPECT_EQ(b->XiDocumentJoint()->NombreArticles(), 0u);
}

// A course two teachers share: an entry whose homework and content hold a colleague's documents
// alone is deleted by the other teacher's connection. The colleague's documents, which that
// connection may not delete, stay in his documents with their file; only their links go.
TEST_F(DocumentsJointsServeur, ATeacherDeletesAnEntryHoldingAColleaguesDocumentsWhichStayHis) {
    TBaseXiBrv* b = B.Base();
    ProfesseurAvecLogin();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    uint32_t contenu = 0;
    Distant<IServiceContenuDeCours>(*Auteur)->CreerDeCahierDeTexte(cahier, 0, u"Titre", u"Cours", contenu);
    UnCommit("a content");
    const uint32_t exercices = PieceJointe(u"Exercices.pdf", "exercices", travail, cahier, B.Collegue);
    UnCommit("a colleague's document on the homework");
    uint32_t cours = 0, lien = 0;
    Documents->Creer(B.Collegue, u"https://example.org/cours", u"Cours en ligne", DJ_URL, 0, 0, cahier, cours);
    UnCommit("a colleague's address");
    Distant<IServiceRelationDocumentJointTAF>(*Auteur)->Creer(cours, tGECDT_ContenuDeCours, contenu, lien);
    UnCommit("the address on the content");

    TClientServeurEssai& prof = ProfesseurConnecte();
    Distant<IServiceCahierDeTexte>(prof)->Supprimer(cahier, true);
    UnCommit("the entry with its homework and content");
    EXPECT_FALSE(B.ExisteCahier(cahier));
    EXPECT_FALSE(b->XiTravailAFaire()->Existe(travail));
    EXPECT_FALSE(b->XiContenuDeCours()->Existe(contenu));
    for (const uint32_t d : {exercices, cours}) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(b->XiDocumentJoint()->Existe(d)) << "the colleague's document is his";
        EXPECT_TRUE(b->XiRelationDocumentJointTAF()->RelationsDuDocument(d).empty());
    }
    EXPECT_TRUE(b->XiFichierExterne()->Existe(B.Document(exercices).LienExterne.NumeroFichierExterne));
    EXPECT_EQ(LireFichierDocumentsEssai(B.DossierDe(B.Collegue) / "Exercices.pdf"), "exercices");
}

// The establishment's documents: a file of kind 7 named by its label, attached to a news item,
// renamed, rewritten and deleted with its links and its file; an address touches no file.
TEST_F(DocumentsJointsServeur, TheEstablishmentsDocumentsAndTheirLinks) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceDocJointEtablissement> etablissement = Distant<IServiceDocJointEtablissement>(*Auteur);
    const std::filesystem::path racine = B.Racine(TServiceDocJointEtablissement::GenreFichierDocument);
    auto flux = FluxDocumentsEssai("menu");
    uint32_t d = 0;
    etablissement->CreerPieceJointe(u"", u"Menu.pdf", flux.get(), d);
    UnCommit("a document with its file");
    EXPECT_EQ(B.DocumentEtablissement(d).LienExterne.AdressePhysique, u"Menu.pdf");
    EXPECT_EQ(LireFichierDocumentsEssai(racine / "Menu.pdf"), "menu");
    TFluxSerialisable* lu = nullptr;
    Distant<IServiceDocJointEtablissementServeur>(*Autre)->RecupererSurLeClient(d, lu);
    std::unique_ptr<TFluxSerialisable> garde(lu);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(ContenuDocumentsEssai(*lu), "menu");

    const uint32_t info = B.NouvelleActualite();
    Resynchroniser();
    uint32_t lien = 0;
    Distant<IServiceInternetRelationActualiteDocJointEtablissement>(*Auteur)->Creer(d, info, lien);
    UnCommit("the document on a news item");

    etablissement->ModifierLibellePublie(d, u"Menus.pdf");
    UnCommit("renamed with its file");
    EXPECT_TRUE(std::filesystem::exists(racine / "Menus.pdf"));
    EXPECT_FALSE(std::filesystem::exists(racine / "Menu.pdf"));
    auto nouveau = FluxDocumentsEssai("menu 2");
    etablissement->Modifier(d, u"", nouveau.get());
    UnCommit("rewritten");
    EXPECT_EQ(B.DocumentEtablissement(d).LienExterne.AdressePhysique, u"Menus.pdf") << "the file's own name";
    EXPECT_EQ(LireFichierDocumentsEssai(racine / "Menus.pdf"), "menu 2");

    TypeLienExterne adresse;
    adresse.NatureDocument = DJ_URL;
    adresse.LibellePublie = u"Site";
    adresse.AdressePhysique = u"https://ecole.example";
    uint32_t a = 0;
    etablissement->Creer(adresse, a);
    UnCommit("an address");
    const size_t fichiers = b->XiFichierExterne()->NombreArticles();
    etablissement->ModifierLibellePublie(a, u"Le site");
    UnCommit("an address renamed");
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), fichiers) << "the store untouched";

    EXPECT_TRUE(MessageDuRefus([&] { etablissement->CreerPieceJointe(u"", u"../Menu.pdf", flux.get(), a); })
                    .find(u"Contexte d'appel incorrect") != String::npos);
    const uint32_t tableau[] = {d, a};
    EXPECT_EQ(etablissement->SupprimerTableau(tableau, OOT_AnnulerSiErreur), nullptr);
    UnCommit("both documents, the link and the file at once");
    EXPECT_FALSE(b->XiInternetRelationActualiteDocJointEtablissement()->Existe(lien));
    EXPECT_FALSE(std::filesystem::exists(racine / "Menus.pdf"));
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), fichiers - 1);
    EXPECT_TRUE(b->XiInternetInfosDiverses()->Existe(info));
}

// An establishment's document given the record of another kind's file (a teacher's document, a
// pupil's photo) is refused with nothing written: it would then serve, rewrite, rename and, on its
// deletion, remove that file from the disk.
TEST_F(DocumentsJointsServeur, AnEstablishmentsDocumentTakesOnlyARecordOfItsOwnKind) {
    TBaseXiBrv* b = B.Base();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    const uint32_t sien = PieceJointe(u"Contrôle d'été.pdf", "sujet", travail, cahier);
    UnCommit("a teacher's document");
    TypeFichierExterne photoEleve{};
    b->XiFichierExterne()->RemplirArticleDefaut(photoEleve);
    photoEleve.Genre = 10;
    photoEleve.CheminRelatif = u"Eleves/1.jpg";
    photoEleve.Ident = b->XiFichierExterne()->ProchainIdent();
    const uint32_t photo = b->XiFichierExterne()->CreerArticleSansControle(photoEleve);
    Resynchroniser();
    ComPtr<IServiceDocJointEtablissement> etablissement = Distant<IServiceDocJointEtablissement>(*Auteur);
    const auto fichiers = B.Fichiers();
    const size_t nombre = b->XiDocJointEtablissement()->NombreArticles();
    for (const uint32_t fichier : {B.Document(sien).LienExterne.NumeroFichierExterne, photo}) {
        SCOPED_TRACE(ToUtf8(B.NomStocke(fichier)));
        TypeLienExterne lien;
        lien.Initialiser();
        lien.LibellePublie = u"Emprunt";
        lien.NumeroFichierExterne = fichier;
        uint32_t d = 0;
        EXPECT_NE(MessageDuRefus([&] { etablissement->Creer(lien, d); }).find(u"Contexte d'appel incorrect"),
                  String::npos);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(b->XiDocJointEtablissement()->NombreArticles(), nombre);
    EXPECT_EQ(B.Fichiers(), fichiers);
    EXPECT_EQ(Recupere(*Autre, sien), "sujet");
}

// A teacher's deletion takes his documents with their files and the homework they alone held, in
// the deletion's one commit; his colleague's document stays.
TEST_F(DocumentsJointsServeur, ATeachersDeletionTakesHisDocumentsAndTheirFiles) {
    // The deletion's steps that reach the competence results, which this fixture does not serve.
    B.Remplacer<IServiceRelationEleveCompetence>();
    B.Remplacer<IServiceRelationEleveSousItem>();
    TBaseXiBrv* b = B.Base();
    uint32_t cahier = 0, travail = 0;
    EntreeAvecTravail(cahier, travail);
    const uint32_t sien = PieceJointe(u"Sien.pdf", "sien", 0, cahier, B.Collegue);
    UnCommit("a colleague's document");
    uint32_t contenu = 0, vide = 0, rendu = 0, dossier = 0, d = 0;
    auto flux = FluxDocumentsEssai("a lui");
    Documents->CreerAvecElement(B.Professeur, u"", u"A lui.pdf", flux.get(), DJ_Fichier, tGECDT_TravailAFaire,
                                contenu, vide, CahierExistant(cahier), rendu, dossier, d);
    UnCommit("his document on new homework");
    const std::filesystem::path fichier = B.DossierDe(B.Professeur) / "A lui.pdf";
    ASSERT_TRUE(std::filesystem::exists(fichier));

    Distant<IServiceProfesseur>(*Auteur)->Supprimer(B.Professeur);
    UnCommit("the teacher with his documents");
    EXPECT_FALSE(b->XiProfesseur()->Existe(B.Professeur));
    EXPECT_FALSE(b->XiDocumentJoint()->Existe(d));
    EXPECT_FALSE(std::filesystem::exists(fichier));
    EXPECT_FALSE(b->XiTravailAFaire()->Existe(vide)) << "the homework made for it held nothing else";
    EXPECT_TRUE(b->XiTravailAFaire()->Existe(travail));
    EXPECT_TRUE(b->XiDocumentJoint()->Existe(sien));
}
