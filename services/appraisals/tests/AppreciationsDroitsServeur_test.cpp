// A teacher logged in with his own login writes the appraisals of the teaching services he
// teaches and his own ready-made texts, through the data server over real loopback
// connections; a colleague's are refused with nothing committed, and an administrative
// connection keeps writing them all.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/results/ResultatsStandards.h"
#include "services/appraisals/ServiceAppreciation.h"
#include "services/appraisals/ServiceAppreciationAnnuelle.h"
#include "services/appraisals/ServiceAppreciationGenerique.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

struct TBaseAppreciationsNotesEssai : TBaseNotesEssai {
    TBaseAppreciationsNotesEssai() {
        TServiceInvocable::Creer<TServiceAppreciation>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAppreciationAnnuelle>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAppreciationGenerique>(Liste.get(), Base());
        TXiFamilleGenerique* t = Base()->XiFamilleGenerique();
        TypeFamilleGenerique f{};
        t->InitialiserArticle(&f);
        f.Libelle = u"Travail";
        f.Ident = t->ProchainIdent();
        Famille = t->CreerArticleSansControle(f);
    }
    uint32_t Famille = 0;
};

using AppreciationsDroitsServeur = essai_services::TServeurBaseEssai<TBaseAppreciationsNotesEssai>;

} // namespace

TEST_F(AppreciationsDroitsServeur, ATeachersConnectionWritesOnlyTheAppraisalsOfItsServicesAndItsOwnTexts) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    IdentifierLesPersonnes();
    const uint32_t eleve = B.Eleves[0], t1 = B.Trimestre(0);

    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(admin);
    uint32_t moi = 0;
    profs->Creer(u"Dupont", u"Jean", moi);
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
    // His own service, and one his colleague (the fixture's teacher of maths) teaches with him.
    uint32_t monService = 0, coEnseigne = 0;
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"SVT", B.Groupe), B.Classe, 0, moi);
    Distant<IServiceService>(admin)->Creer(modele, {}, monService);
    modele = B.Modele(B.MatiereDuGroupe(u"LATIN", B.Groupe), B.Classe, 0, B.Professeur, true);
    const std::vector<uint32_t> coEnseignants{moi};
    Distant<IServiceService>(admin)->Creer(modele, coEnseignants, coEnseigne);
    // The colleague's appraisals of maths, and his own ready-made text.
    ComPtr<IServiceAppreciation> parAdmin = Distant<IServiceAppreciation>(admin);
    uint32_t sienne = 0, sonAnnuelle = 0, sonTexte = 0, partage = 0;
    parAdmin->Creer(eleve, B.Classe, B.Maths, 1, t1, u"Bon trimestre", sienne);
    Distant<IServiceAppreciationAnnuelle>(admin)->Creer(eleve, 0, B.Niveau, B.Maths, u"Bonne année", sonAnnuelle);
    ComPtr<IServiceAppreciationGenerique> textesAdmin = Distant<IServiceAppreciationGenerique>(admin);
    textesAdmin->Creer(B.Famille, u"Peut mieux faire", B.Professeur, sonTexte);
    textesAdmin->Creer(B.Famille, u"Ensemble satisfaisant", 0, partage);
    essaitcp::Traiter(50);
    ASSERT_NE(monService, 0u);
    ASSERT_NE(coEnseigne, 0u);
    ASSERT_NE(sienne, 0u);
    ASSERT_NE(sonAnnuelle, 0u);
    ASSERT_NE(sonTexte, 0u);

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"), AutoriseModif);
    ComPtr<IServiceAppreciation> appreciations = Distant<IServiceAppreciation>(prof);
    ComPtr<IServiceAppreciationAnnuelle> annuelles = Distant<IServiceAppreciationAnnuelle>(prof);
    ComPtr<IServiceAppreciationGenerique> textes = Distant<IServiceAppreciationGenerique>(prof);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);

    // His own and the co-taught service's appraisals, his own text and a shared one: one commit each.
    uint32_t mienne = 0, coAppreciation = 0, monAnnuelle = 0, monTexte = 0;
    const std::function<void()> acceptes[] = {
        [&] { appreciations->Creer(eleve, B.Classe, monService, 1, t1, u"Sérieux", mienne); },
        [&] { appreciations->Creer(eleve, B.Classe, coEnseigne, 1, t1, u"Assidu", coAppreciation); },
        [&] { appreciations->ModifierIntitule(coAppreciation, u"Très assidu"); },
        [&] { annuelles->Creer(eleve, 0, B.Niveau, monService, u"Progrès", monAnnuelle); },
        [&] { textes->Creer(B.Famille, u"Travail régulier", moi, monTexte); },
        [&] { textes->ModifierLibelle(partage, u"Ensemble très satisfaisant"); },
    };
    for (size_t i = 0; i < std::size(acceptes); ++i) {
        SCOPED_TRACE(i);
        acceptes[i]();
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
        vues = Notifications(autre);
    }
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(coAppreciation)->Contenu().Intitule, u"Très assidu");
    ASSERT_NE(mienne, 0u);

    const uintmax_t taille = TailleBase();
    TypeAppreciation donnee = b->XiAppreciation()->GetArticleExistant(mienne)->Contenu();
    donnee.NumeroService = B.Maths;
    TypeAppreciationAnnuelle donneeAnnuelle = b->XiAppreciationAnnuelle()->GetArticleExistant(monAnnuelle)->Contenu();
    donneeAnnuelle.NumeroService = B.Maths;
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"an appraisal of his service", [&] { uint32_t n; appreciations->Creer(eleve, B.Classe, B.Maths, 2, t1, u"x", n); }},
        {"one made on a model of his service",
         [&] {
             TypeAppreciation a = b->XiAppreciation()->GetArticleExistant(sienne)->Contenu();
             a.Rang = 3;
             uint32_t n;
             appreciations->CreerSurModele(a, n);
         }},
        {"his appraisal replaced",
         [&] {
             TypeAppreciation a = b->XiAppreciation()->GetArticleExistant(sienne)->Contenu();
             a.Intitule = u"x";
             appreciations->Modifier(sienne, a);
         }},
        {"mine handed to his service", [&] { appreciations->Modifier(mienne, donnee); }},
        {"his text changed", [&] { appreciations->ModifierIntitule(sienne, u"Insuffisant"); }},
        {"his trend changed", [&] { appreciations->ModifierEvolution(sienne, Type_Evolution::Baisse); }},
        {"his appraisal deleted", [&] { appreciations->Supprimer(sienne); }},
        {"a yearly appraisal of his service",
         [&] { uint32_t n; annuelles->Creer(B.Eleves[1], 0, B.Niveau, B.Maths, u"x", n); }},
        {"his yearly appraisal changed", [&] { annuelles->ModifierLibelle(sonAnnuelle, u"x"); }},
        {"my yearly appraisal handed to his service", [&] { annuelles->Modifier(monAnnuelle, donneeAnnuelle); }},
        {"his yearly appraisal deleted", [&] { annuelles->Supprimer(sonAnnuelle); }},
        {"a text for him", [&] { uint32_t n; textes->Creer(B.Famille, u"x", B.Professeur, n); }},
        {"his text renamed", [&] { textes->ModifierLibelle(sonTexte, u"x"); }},
        {"his text deleted", [&] { textes->Supprimer(sonTexte, false); }},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(c.Appel));
    }
    // The array form, cancelled on the refused element, deletes nothing, not even his own.
    const std::vector<uint32_t> lesDeux{mienne, sienne};
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { appreciations->SupprimerTableau(lesDeux, OOT_AnnulerSiErreur); })),
              "Erreur(s) lors de la suppression d'un tableau d'articles");
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(sienne)->Contenu().Intitule, u"Bon trimestre");
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(mienne)->Contenu().NumeroService, monService);
    EXPECT_EQ(b->XiAppreciationAnnuelle()->GetArticleExistant(sonAnnuelle)->Contenu().Libelle, u"Bonne année");
    EXPECT_EQ(b->XiAppreciationAnnuelle()->GetArticleExistant(monAnnuelle)->Contenu().NumeroService, monService);
    EXPECT_EQ(b->XiAppreciationGenerique()->GetArticleExistant(sonTexte)->Contenu().Libelle, u"Peut mieux faire");
    EXPECT_EQ(b->XiAppreciation()->NombreArticles(), 3u);

    // The administration writes them all.
    parAdmin->ModifierIntitule(sienne, u"Très bon trimestre");
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    vues = Notifications(autre);
    textesAdmin->Supprimer(sonTexte, false);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(sienne)->Contenu().Intitule, u"Très bon trimestre");
    EXPECT_FALSE(b->XiAppreciationGenerique()->Existe(sonTexte));
}
