// The imports of the staff-and-services system's documents into a base behind the data server:
// a new base built, a further establishment, the correspondences, the teachers updated; the
// documents refused before anything changes; every change a commit a logged-in client receives,
// journaled and replayed from the base file, the base verifier finding nothing.

#include "exchange/echangenational/base/tests/ImportSTSEssai.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>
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

} // namespace
