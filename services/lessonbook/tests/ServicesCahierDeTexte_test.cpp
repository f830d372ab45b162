// The lesson-book services in process, over a base of their own: entries per course and domain,
// their copies, merges, detachment and the school year's moves; contents and homework with their
// ranks, documents, copies, placements from a progression and cascading deletions; completions,
// templates and the teacher's own templates.

#include "data/persistence/ResultatBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "server/results/ResultatsStandards.h"
#include "services/lessonbook/ElementCahierDeTexte.h"
#include "services/lessonbook/tests/CahierDeTexteEssai.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "users/AccesBaseUtilisateurs.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class ServicesCahierDeTexte : public ::testing::Test {
protected:
    TBaseCahierDeTexteEssai B;
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceCahierDeTexte> Cahiers = B.Service<IServiceCahierDeTexte>();
    ComPtr<IServiceContenuDeCours> Contenus = B.Service<IServiceContenuDeCours>();
    ComPtr<IServiceTravailAFaire> Travaux = B.Service<IServiceTravailAFaire>();
    ComPtr<IServiceRelationCahierDeTexteElement> Liens = B.Service<IServiceRelationCahierDeTexteElement>();
    ComPtr<IServiceRelationDocumentJointTAF> Documents = B.Service<IServiceRelationDocumentJointTAF>();
    ComPtr<IServiceRelationTravailAFaireEleve> Faits = B.Service<IServiceRelationTravailAFaireEleve>();
    ComPtr<IServiceVisaCahierDeTexte> Visas = B.Service<IServiceVisaCahierDeTexte>();

    uint32_t NouveauCahier(uint32_t ACours, const TypeDomaine& ADomaine) {
        uint32_t n = 0;
        Cahiers->Creer(ACours, ADomaine, n);
        return n;
    }
    uint32_t NouveauContenu(uint32_t ACahier, const String& ATitre, const String& ALibelle = u"texte") {
        uint32_t n = 0;
        Contenus->CreerDeCahierDeTexte(ACahier, 0, ATitre, ALibelle, n);
        return n;
    }
    uint32_t NouveauTravail(uint32_t ACahier, const String& ALibelle, TDateTime ADate = EncodeDate(2025, 11, 20)) {
        uint32_t n = 0;
        Travaux->CreerDeCahierDeTexte(ACahier, G2_AFaire, ALibelle, ADate, n);
        return n;
    }
    uint32_t Joindre(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
        uint32_t n = 0;
        Documents->Creer(ADocument, AGenre, AElement, n);
        return n;
    }
    int32_t OrdreDe(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement) const {
        TXiRelationCahierDeTexteElement* t = b->XiRelationCahierDeTexteElement();
        return t->OrdreDeRelation(t->NumeroDeRelation(ACahier, AGenre, AElement));
    }

    // The refusal's message; empty when the call passed.
    static String Refus(const std::function<void()>& AAppel) {
        try {
            AAppel();
        } catch (Exception& e) {
            return e.Message();
        }
        return String();
    }

    // The connection of a teacher, for the calls made while it lives.
    struct TConnexionProfesseur {
        explicit TConnexionProfesseur(uint32_t AIdent) {
            TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
            Contexte->Definir(1, 1, 1, AutoriseModif, GenreUtilisateurProfesseur, 0, AIdent);
        }
        ~TConnexionProfesseur() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }
        ComPtr<TGestionUtilisateurConnecte> Contexte{new TGestionUtilisateurConnecte(nullptr)};
    };
};

TEST_F(ServicesCahierDeTexte, OneEntryPerCourseAndDomainWeeksBeyondTheYearIgnored) {
    const uint32_t cours = B.NouveauCours();
    const uint32_t premier = NouveauCahier(cours, B.Semaine(5));
    EXPECT_NE(NouveauCahier(cours, B.Semaine(6)), 0u) << "another domain";
    TypeDomaine avecSemaine53 = B.Semaine(5);
    avecSemaine53.AjouterSemaine(53);
    TypeCahierDeTexte modele{};
    modele.NumeroCours = cours;
    modele.Domaine = avecSemaine53;
    uint32_t n = 0;
    const std::function<void()> doublons[] = {
        [&] { Cahiers->Creer(cours, B.Semaine(5), n); },
        [&] { Cahiers->CreerSurModele(modele, n); },
        [&] { Cahiers->CopierSurCoursEtDomaine(premier, cours, B.Semaine(5), false, false, false, n); },
    };
    for (size_t i = 0; i < std::size(doublons); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>(doublons[i]));
    }
    uint32_t contenu = 0;
    EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>(
        [&] { Cahiers->CreerAvecContenu(cours, B.Semaine(6), 0, u"T", u"L", contenu, n); }));
    EXPECT_EQ(b->XiContenuDeCours()->NombreArticles(), 0u) << "the content's creation rolled back too";
    EXPECT_FALSE(Refus([&] { Cahiers->Creer(0, B.Semaine(7), n); }).empty()) << "course 0";
    EXPECT_EQ(b->XiCahierDeTexte()->NombreArticles(), 2u);
}

// Each genre has its own rank sequence in an entry, from 0.
TEST_F(ServicesCahierDeTexte, ContentsAndHomeworkAreRankedSeparatelyFromZero) {
    const uint32_t cahier = NouveauCahier(B.NouveauCours(), B.Semaine(5));
    const uint32_t c1 = NouveauContenu(cahier, u"un"), t1 = NouveauTravail(cahier, u"w1"),
                   c2 = NouveauContenu(cahier, u"deux"), t2 = NouveauTravail(cahier, u"w2");
    EXPECT_EQ(OrdreDe(cahier, tGECDT_ContenuDeCours, c1), 0);
    EXPECT_EQ(OrdreDe(cahier, tGECDT_ContenuDeCours, c2), 1);
    EXPECT_EQ(OrdreDe(cahier, tGECDT_TravailAFaire, t1), 0);
    EXPECT_EQ(OrdreDe(cahier, tGECDT_TravailAFaire, t2), 1);
    uint32_t n = 0;
    EXPECT_FALSE(Refus([&] { Liens->Creer(cahier, tGECDT_ContenuDeCours, c1, n); }).empty()) << "a second link";
    EXPECT_FALSE(Refus([&] { Liens->Creer(cahier, TypeGenreElementCDT(2), c1, n); }).empty()) << "genre 2";
}

// Detached over all its weeks, the entry itself loses its course; over fewer, a new entry without
// course holds copies of its elements (homework with its due date and completions) and visas.
TEST_F(ServicesCahierDeTexte, DetachingWholeOrPartOfAnEntry) {
    const uint32_t cours = B.NouveauCours();
    const uint32_t eleve = B.NouvelEleve(u"Martin"), personnel = B.NouveauPersonnel(u"Durand");
    struct Cas {
        const char* Libelle;
        TypeDomaine Detache;
        bool MemeCahier;
    };
    const Cas cas[] = {{"all its weeks", B.Semaines(3, 6), true}, {"one week", B.Semaine(4), false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t cahier = NouveauCahier(cours, B.Semaines(3, 4));
        const uint32_t contenu = NouveauContenu(cahier, u"Chapitre");
        const uint32_t travail = NouveauTravail(cahier, u"Exercice 1", EncodeDate(2025, 11, 20));
        uint32_t n = 0;
        Faits->Creer(eleve, travail, EncodeDate(2025, 11, 19), n);
        Visas->Creer(cahier, tGI_Personnel, personnel, EncodeDate(2025, 11, 21), n);
        uint32_t resultat = 0;
        Cahiers->DetacherCoursTemporairement(cahier, k.Detache, resultat);
        if (k.MemeCahier) {
            EXPECT_EQ(resultat, cahier);
            EXPECT_EQ(B.Cahier(cahier).NumeroCours, 0u);
            continue;
        }
        ASSERT_NE(resultat, cahier);
        EXPECT_EQ(B.Cahier(cahier).NumeroCours, cours) << "the first entry keeps its course";
        EXPECT_EQ(B.Cahier(cahier).Domaine, B.Semaines(3, 4));
        EXPECT_EQ(B.Cahier(resultat).NumeroCours, 0u);
        EXPECT_EQ(B.Cahier(resultat).Domaine, B.Semaine(4));
        ASSERT_EQ(B.Contenus(resultat).size(), 1u);
        EXPECT_NE(B.Contenus(resultat)[0], contenu);
        ASSERT_EQ(B.Travaux(resultat).size(), 1u);
        const uint32_t copie = B.Travaux(resultat)[0];
        EXPECT_EQ(double(B.Travail(copie).Date), double(EncodeDate(2025, 11, 20)));
        ASSERT_EQ(b->XiRelationTravailAFaireEleve()->ElevesDuTravail(copie).size(), 1u);
        EXPECT_EQ(b->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(resultat).size(), 1u);
        EXPECT_EQ(B.Contenus(cahier), std::vector<uint32_t>{contenu});
    }
}

TEST_F(ServicesCahierDeTexte, MergingCopiesTheSourceAfterTheDestinationAndDeletesIt) {
    const uint32_t cours = B.NouveauCours();
    const uint32_t source = NouveauCahier(cours, B.Semaine(5)), dest = NouveauCahier(cours, B.Semaine(6)),
                   autre = NouveauCahier(cours, B.Semaine(7));
    NouveauContenu(dest, u"à moi");
    NouveauContenu(source, u"à copier");
    Cahiers->ModifierPublication(source, true);
    Cahiers->ModifierCommentairePrive(source, u"source");
    Cahiers->ModifierCommentairePrive(autre, u"le mien");
    Cahiers->Fusionner(source, dest, false, false, false);
    EXPECT_FALSE(B.ExisteCahier(source));
    ASSERT_EQ(B.Contenus(dest).size(), 2u);
    EXPECT_EQ(B.Contenu(B.Contenus(dest)[1]).Titre, u"à copier") << "after its own";
    EXPECT_TRUE(B.Cahier(dest).Publie);
    EXPECT_EQ(B.Cahier(dest).CommentairePrive, u"source") << "it had none";

    Cahiers->Fusionner(dest, autre, false, false, false);
    EXPECT_EQ(B.Cahier(autre).CommentairePrive, u"le mien") << "its own kept";
    EXPECT_FALSE(Refus([&] { Cahiers->Fusionner(autre, autre, false, false, false); }).empty())
        << "an entry merged into itself";
    EXPECT_EQ(B.Contenus(autre).size(), 2u);
}

// A shift of the first Monday keeps an entry on its first shifted week when its course has that
// week, deletes it otherwise, and ignores a missing entry.
TEST_F(ServicesCahierDeTexte, TheFirstMondayShiftKeepsOrDeletesEntries) {
    const uint32_t cours = B.NouveauCours();
    const TypeDomaine annee = B.Semaines(1, 52);
    struct Cas {
        const char* Libelle;
        TypeDomaine Domaine;
        int32_t Decalage;
        bool Garde;
        TypeDomaine Apres;
    };
    const Cas cas[] = {
        {"weeks 3-4, +1", B.Semaines(3, 4), 1, true, B.Semaine(4)},
        {"week 52, +1", B.Semaine(52), 1, false, {}},
        {"week 2, -2", B.Semaine(2), -2, false, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t cahier = NouveauCahier(cours, k.Domaine);
        Cahiers->ModifierDomaineSurModificationPremierLundi(cahier, k.Decalage, annee);
        ASSERT_EQ(B.ExisteCahier(cahier), k.Garde);
        if (k.Garde) {
            EXPECT_EQ(B.Cahier(cahier).Domaine, k.Apres);
        }
    }
    const size_t avant = b->XiCahierDeTexte()->NombreArticles();
    Cahiers->ModifierDomaineSurModificationPremierLundi(999, 1, annee);
    EXPECT_EQ(b->XiCahierDeTexte()->NombreArticles(), avant);
}

TEST_F(ServicesCahierDeTexte, TheLastDateDeletesAndCountsOnlyEntriesOutsideTheYear) {
    const uint32_t cours = B.NouveauCours();
    const uint32_t dehors = NouveauCahier(cours, B.Semaines(41, 44)), limite = NouveauCahier(cours, B.Semaines(40, 41)),
                   parti = NouveauCahier(cours, B.Semaine(45));
    Cahiers->Supprimer(parti, false);
    const uint32_t numeros[] = {dehors, limite, parti};
    ComPtr<IResultat> r =
        Cahiers->VerifierTableauSurModificationDerniereDate(numeros, B.Semaines(1, 40), OOT_ContinuerSiErreurRetourSucces);
    EXPECT_FALSE(B.ExisteCahier(dehors));
    EXPECT_TRUE(B.ExisteCahier(limite));
    ComPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreReussites(), 1);
    EXPECT_EQ(t->NombreErreurs(), 0);
}

// Deleting an entry deletes its elements even when another entry holds them too; that other
// entry goes when it held nothing else.
TEST_F(ServicesCahierDeTexte, AnEntryDeletedTakesItsElementsAndTheEntriesTheyAloneFilled) {
    const uint32_t cours = B.NouveauCours();
    const uint32_t e1 = NouveauCahier(cours, B.Semaine(5)), e2 = NouveauCahier(cours, B.Semaine(6)),
                   e3 = NouveauCahier(cours, B.Semaine(7));
    const uint32_t contenu = NouveauContenu(e1, u"partagé");
    uint32_t n = 0;
    Liens->Creer(e2, tGECDT_ContenuDeCours, contenu, n);
    Liens->Creer(e3, tGECDT_ContenuDeCours, contenu, n);
    NouveauTravail(e3, u"reste");
    Visas->Creer(e1, tGI_Personnel, B.NouveauPersonnel(u"Durand"), EncodeDate(2025, 11, 21), n);
    Cahiers->Supprimer(e1, false);
    EXPECT_FALSE(B.ExisteCahier(e1));
    EXPECT_FALSE(b->XiContenuDeCours()->Existe(contenu));
    EXPECT_FALSE(B.ExisteCahier(e2)) << "held nothing else";
    EXPECT_TRUE(B.ExisteCahier(e3));
    EXPECT_EQ(B.Travaux(e3).size(), 1u);
    EXPECT_EQ(b->XiVisaCahierDeTexte()->NombreArticles(), 0u);
}

TEST_F(ServicesCahierDeTexte, CategoriesPredefinedRefusedAndDeletedOnesLeaveTheirContents) {
    ComPtr<IServiceCategorieCahierDeTexte> categories = B.Service<IServiceCategorieCahierDeTexte>();
    TXiCategorieCahierDeTexte* t = b->XiCategorieCahierDeTexte();
    t->TrouverOuCreerCategoriesPredefinies(false);
    const uint32_t predefinie = t->CategorieDOrigine(OCCCDT_Pre_Cours);
    ASSERT_NE(predefinie, 0u);
    TypeCategorieCahierDeTexte modele{};
    t->LireArticle(predefinie, modele);
    const std::function<void()> refus[] = {
        [&] { categories->Modifier(predefinie, modele); },
        [&] { categories->ModifierLibelle(predefinie, u"Autre"); },
        [&] { categories->Supprimer(predefinie); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>(refus[i]));
    }
    uint32_t categorie = 0, contenu = 0;
    categories->Creer(u"Méthode", categorie);
    Contenus->Creer(categorie, u"T", u"L", contenu);
    categories->Supprimer(categorie);
    EXPECT_FALSE(t->Existe(categorie));
    EXPECT_EQ(B.Contenu(contenu).NumeroCategorie, 0u);
}

// A content's documents: a document shared with another element loses only this link; one held by
// the content alone goes with it, through the documents' service. Copies share the documents.
TEST_F(ServicesCahierDeTexte, ContentDocumentsAreSharedByCopiesAndOnlyTheirLinksGo) {
    const uint32_t cours = B.NouveauCours();
    const uint32_t cahier = NouveauCahier(cours, B.Semaine(5)), autre = NouveauCahier(cours, B.Semaine(6));
    const uint32_t contenu = NouveauContenu(cahier, u"Avec documents");
    NouveauTravail(cahier, u"garde l'entrée");
    const uint32_t d1 = B.NouveauDocument(), d2 = B.NouveauDocument();
    Joindre(d1, tGECDT_ContenuDeCours, contenu);
    Joindre(d2, tGECDT_ContenuDeCours, contenu);
    uint32_t copie = 0;
    Contenus->CopierSurCahierDeTexte(contenu, autre, copie);
    TXiRelationDocumentJointTAF* liens = b->XiRelationDocumentJointTAF();
    EXPECT_EQ(liens->DocumentsDeLElement(copie, tGECDT_ContenuDeCours), (std::vector<uint32_t>{d1, d2}));

    Contenus->Supprimer(copie, true);
    EXPECT_FALSE(b->XiContenuDeCours()->Existe(copie));
    EXPECT_FALSE(B.ExisteCahier(autre)) << "the copy was its only element";
    EXPECT_EQ(liens->DocumentsDeLElement(contenu, tGECDT_ContenuDeCours).size(), 2u);
    EXPECT_EQ(b->XiDocumentJoint()->NombreArticles(), 2u);

    Contenus->Supprimer(contenu, true);
    EXPECT_FALSE(b->XiContenuDeCours()->Existe(contenu));
    EXPECT_EQ(b->XiDocumentJoint()->NombreArticles(), 0u) << "their last holder gone";
    EXPECT_EQ(liens->NombreArticles(), 0u);
}

// Contents and homework made or copied in a folder come last in it through the folder items'
// service, the copies with their text, category and documents (homework undated); deleting an
// element takes its folder links.
TEST_F(ServicesCahierDeTexte, ElementsMadeCopiedAndDeletedInProgressionFolders) {
    TXiRelationDossierProgressionElement* dossiers = b->XiRelationDossierProgressionElement();
    uint32_t premier = 0, autre = 0;
    Contenus->Creer(0, u"Premier", u"", premier);
    Contenus->Creer(0, u"Ailleurs", u"", autre);
    const uint32_t dossier = dossiers->DossierDeRelation(B.DansUnDossier(u"Nombres", tGECDT_ContenuDeCours, premier));
    const uint32_t cible = dossiers->DossierDeRelation(B.DansUnDossier(u"Copies", tGECDT_ContenuDeCours, autre));
    uint32_t contenu = 0, travail = 0;
    Contenus->CreerDeDossierProgression(dossier, u"Fractions", contenu);
    Travaux->CreerDeDossierProgression(dossier, G2_AFaire, u"Exercices", travail);
    EXPECT_EQ(B.Contenu(contenu).Titre, u"Fractions");
    EXPECT_EQ(B.Travail(travail).Titre, u"Exercices");
    const auto rangDans = [&](uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement) {
        for (uint32_t l : dossiers->RelationsDeLElement(AElement, AGenre))
            if (dossiers->DossierDeRelation(l) == ADossier) return dossiers->OrdreDeRelation(l);
        return -1;
    };
    // The folder's first link is written straight, unranked: the new ones follow it.
    EXPECT_EQ(rangDans(dossier, tGECDT_ContenuDeCours, contenu), 1);
    EXPECT_EQ(rangDans(dossier, tGECDT_TravailAFaire, travail), 2);

    uint32_t categorie = 0;
    B.Service<IServiceCategorieCahierDeTexte>()->Creer(u"Révisions du soir", categorie);
    Contenus->ModifierCategorie(contenu, categorie);
    Contenus->ModifierLibelle(contenu, u"Le texte");
    Travaux->ModifierLibelle(travail, u"Page 12");
    Travaux->ModifierDate(travail, EncodeDate(2025, 11, 20));
    const uint32_t document = B.NouveauDocument();
    Joindre(document, tGECDT_ContenuDeCours, contenu);
    Joindre(document, tGECDT_TravailAFaire, travail);
    uint32_t contenuCopie = 0, travailCopie = 0;
    Contenus->CopierSurDossierProgression(contenu, cible, contenuCopie);
    Travaux->CopierSurDossierProgression(travail, cible, travailCopie);
    EXPECT_EQ(B.Contenu(contenuCopie).Titre, u"Fractions");
    EXPECT_EQ(B.Contenu(contenuCopie).Libelle, u"Le texte");
    EXPECT_EQ(B.Contenu(contenuCopie).NumeroCategorie, categorie);
    EXPECT_EQ(B.Travail(travailCopie).Titre, u"Exercices");
    EXPECT_EQ(B.Travail(travailCopie).Libelle, u"Page 12");
    EXPECT_EQ(B.Travail(travailCopie).Date, TDateTime(0));
    EXPECT_EQ(rangDans(cible, tGECDT_ContenuDeCours, contenuCopie), 1);
    EXPECT_EQ(rangDans(cible, tGECDT_TravailAFaire, travailCopie), 2);
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->DocumentsDeLElement(travailCopie, tGECDT_TravailAFaire),
              std::vector<uint32_t>{document});

    Contenus->Supprimer(contenuCopie, false);
    Travaux->Supprimer(travailCopie, false);
    EXPECT_TRUE(dossiers->RelationsDeLElement(contenuCopie, tGECDT_ContenuDeCours).empty());
    EXPECT_TRUE(dossiers->RelationsDeLElement(travailCopie, tGECDT_TravailAFaire).empty());
    EXPECT_EQ(dossiers->RelationsDuDossier(cible).size(), 1u);
    uint32_t n = 0;
    EXPECT_FALSE(Refus([&] { Travaux->CreerDeDossierProgression(0, G2_AFaire, u"X", n); }).empty()) << "no folder";
}

// A progression's content is placed in one entry per course and week, titled by the option; a
// second placement replaces the first copy. A content outside any folder is refused.
TEST_F(ServicesCahierDeTexte, APlacedProgressionContentReplacesItsEarlierCopies) {
    const uint32_t cours = B.NouveauCours();
    uint32_t contenu = 0;
    Contenus->Creer(0, u"Fractions", u"texte", contenu);
    const uint32_t document = B.NouveauDocument();
    Joindre(document, tGECDT_ContenuDeCours, contenu);
    const uint32_t dossier = B.DansUnDossier(u"Nombres", tGECDT_ContenuDeCours, contenu);
    TypeCoursDomaine placement;
    placement.Cours = {cours};
    placement.Domaines = {B.Semaines(5, 6)};
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        Contenus->AffecterAuCoursEtDomaine(0, contenu, tOTC_SousDossierTitre, placement);
        for (uint32_t semaine : {5u, 6u}) {
            const uint32_t cahier = TElementCahierDeTexte::CahierDuCoursSurDomaine(b, cours, B.Semaine(semaine));
            ASSERT_NE(cahier, 0u);
            ASSERT_EQ(B.Contenus(cahier).size(), 1u);
            const uint32_t copie = B.Contenus(cahier)[0];
            EXPECT_EQ(B.Contenu(copie).Titre, u"Nombres : Fractions");
            EXPECT_EQ(b->XiRelationDocumentJointTAF()->DocumentsDeLElement(copie, tGECDT_ContenuDeCours),
                      std::vector<uint32_t>{document});
            TXiRelationCahierDeTexteElement* l = b->XiRelationCahierDeTexteElement();
            EXPECT_EQ(l->ElementDeProgressionDeRelation(l->NumeroDeRelation(cahier, tGECDT_ContenuDeCours, copie)),
                      dossier);
        }
    }
    EXPECT_EQ(b->XiCahierDeTexte()->NombreArticles(), 2u);
    uint32_t seul = 0;
    Contenus->Creer(0, u"Hors dossier", u"", seul);
    EXPECT_FALSE(Refus([&] { Contenus->AffecterAuCoursEtDomaine(0, seul, tOTC_Titre, placement); }).empty());
    placement.Domaines.clear();
    EXPECT_FALSE(Refus([&] { Contenus->AffecterAuCoursEtDomaine(0, contenu, tOTC_Titre, placement); }).empty())
        << "a course without its domain";
}

TEST_F(ServicesCahierDeTexte, HomeworkIsDueOnWholeDaysAndCopiesKeepOrRecomputeTheirDate) {
    const uint32_t seul = B.NouveauCours(0), seulAussi = B.NouveauCours(0), avecProf = B.NouveauCours(0), suivant = B.NouveauCours(30);
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    B.Lier(avecProf, prof, Professeur, B.Semaines(1, 52));
    B.Lier(suivant, prof, Professeur, B.Semaines(1, 52));
    const uint32_t source = NouveauCahier(seul, B.Semaine(3));
    const uint32_t travail = NouveauTravail(source, u"Exercice", EncodeDateTime(2026, 3, 12, 14, 0, 0, 0));
    EXPECT_EQ(double(B.Travail(travail).Date), double(EncodeDate(2026, 3, 12)));
    Travaux->ModifierDate(travail, EncodeDateTime(2026, 3, 13, 9, 30, 0, 0));
    EXPECT_EQ(double(B.Travail(travail).Date), double(EncodeDate(2026, 3, 13)));
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    uint32_t n = 0;
    Faits->Creer(eleve, travail, EncodeDate(2026, 3, 11), n);

    struct Cas {
        const char* Libelle;
        uint32_t Cours;
        bool Actualiser;
        TDateTime Attendue;
    };
    const Cas cas[] = {
        {"kept", seul, false, EncodeDate(2026, 3, 13)},
        {"the course's lesson in week 10", seulAussi, true, B.LundiDeLaSemaine(10)},
        {"its teacher's next lesson", avecProf, true, TDateTime(double(B.LundiDeLaSemaine(10)) + 3)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t cahier = NouveauCahier(k.Cours, B.Semaines(10, 11));
        uint32_t copie = 0;
        Travaux->CopierSurCahierDeTexte(travail, cahier, k.Actualiser, true, copie);
        EXPECT_EQ(double(B.Travail(copie).Date), double(k.Attendue));
        const std::vector<uint32_t> faits = b->XiRelationTravailAFaireEleve()->ElevesDuTravail(copie);
        ASSERT_EQ(faits.size(), 1u);
        TypeRelationTravailAFaireEleve f{};
        b->XiRelationTravailAFaireEleve()->LireArticle(faits[0], f);
        EXPECT_EQ(f.NumeroEleve, eleve);
        EXPECT_EQ(double(f.DateRealisation), double(EncodeDate(2026, 3, 11)));
    }
}

// The last document of an element goes with the element only when asked and the element is empty.
TEST_F(ServicesCahierDeTexte, ALastDocumentLinkTakesAnEmptyElementOnlyWhenAsked) {
    const uint32_t cahier = NouveauCahier(B.NouveauCours(), B.Semaine(5));
    NouveauContenu(cahier, u"garde l'entrée");
    struct Cas {
        const char* Libelle;
        const char16_t* Titre;
        bool Demande, Supprime;
    };
    const Cas cas[] = {
        {"empty, asked", u"", true, true},
        {"with a title, asked", u"Titre", true, false},
        {"empty, not asked", u"", false, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        uint32_t travail = 0;
        Travaux->CreerDeCahierDeTexte(cahier, G2_AFaire, u"", EncodeDate(2025, 11, 20), travail);
        Travaux->ModifierTitre(travail, k.Titre);
        const uint32_t lien = Joindre(B.NouveauDocument(), tGECDT_TravailAFaire, travail);
        Documents->Supprimer(lien, k.Demande);
        EXPECT_FALSE(b->XiRelationDocumentJointTAF()->Existe(lien));
        EXPECT_EQ(b->XiTravailAFaire()->Existe(travail), !k.Supprime);
    }
    const size_t avant = b->XiRelationDocumentJointTAF()->NombreArticles();
    Documents->Supprimer(0, true);
    EXPECT_EQ(b->XiRelationDocumentJointTAF()->NombreArticles(), avant);
}

TEST_F(ServicesCahierDeTexte, HomeworkDeletedWithItsCompletionsAndTheEntryItAloneFilled) {
    const uint32_t cahier = NouveauCahier(B.NouveauCours(), B.Semaine(5));
    const uint32_t travail = NouveauTravail(cahier, u"seul");
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    uint32_t n = 0;
    Faits->Creer(eleve, travail, EncodeDate(2025, 11, 19), n);
    EXPECT_FALSE(Refus([&] { Faits->Creer(eleve, travail, 0, n); }).empty())
        << "a second completion of the same pupil";
    Travaux->Supprimer(travail, false);
    EXPECT_FALSE(b->XiTravailAFaire()->Existe(travail));
    EXPECT_FALSE(B.ExisteCahier(cahier));
    EXPECT_EQ(b->XiRelationTravailAFaireEleve()->NombreArticles(), 0u);
}

// Templates of nobody in particular, predefined ones protected, and a teacher's connection kept
// to its own templates and those of nobody.
TEST_F(ServicesCahierDeTexte, TemplatesAndTheTeachersOwnTemplates) {
    ComPtr<IServiceModeleTravailAFaire> modeles = B.Service<IServiceModeleTravailAFaire>();
    TXiModeleTravailAFaire* t = b->XiModeleTravailAFaire();
    uint32_t commun = 0;
    modeles->Creer(0, u"Relire la leçon", G1_AApprendre, commun);
    EXPECT_EQ(t->ModeleDe(0, u"Relire la leçon"), commun);
    const uint32_t predefini = t->TrouverOuCreerModelesPredefinis(false)[0];
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { modeles->ModifierLibelle(predefini, u"X"); }));
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { modeles->Supprimer(predefini); }));
    uint32_t n = 0;
    EXPECT_FALSE(Refus([&] { modeles->Creer(0, u"Relire la leçon", G1_AApprendre, n); }).empty()) << "same label";
    EXPECT_FALSE(Refus([&] { modeles->Creer(0, u"Genre", TypeGenreTravailAFaire(3), n); }).empty()) << "genre 3";

    const uint32_t moi = B.NouveauProfesseur(u"Dupont"), collegue = B.NouveauProfesseur(u"Martin");
    uint32_t sien = 0;
    modeles->Creer(collegue, u"Son modèle", G2_AFaire, sien);
    TConnexionProfesseur connexion(b->XiProfesseur()->IdentDeNumero(moi));
    const std::function<void()> refus[] = {
        [&] { modeles->Creer(collegue, u"Pour lui", G2_AFaire, n); },
        [&] { modeles->ModifierLibelle(sien, u"Pris"); },
        [&] { modeles->Supprimer(sien); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(refus[i]));
    }
    uint32_t mien = 0;
    modeles->Creer(moi, u"Le mien", G2_AFaire, mien);
    modeles->ModifierLibelle(commun, u"Relire");
    modeles->Supprimer(mien);
    EXPECT_EQ(t->ModeleDe(collegue, u"Son modèle"), sien);
    EXPECT_FALSE(t->Existe(mien));
}

} // namespace
