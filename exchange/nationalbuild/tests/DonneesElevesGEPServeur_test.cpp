// The pupil run on a base in service, its mirror filled by importing the national exports: an
// update that swaps a pupil's legal guardians and puts the pupils into the base's group of the
// national group; its changes a logged-in client receives, a copy of the base file replays them,
// and the base verifier finds nothing.

#include "data/verification/OptionsVerification.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "exchange/nationalbase/tests/ImportSconetEssai.h"
#include "queries/eleves/RequetesEleve.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "users/tests/BaseUtilisateursEssai.h"
#include "verification/VerificateurBaseBrv.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class DonneesElevesGEPServeur : public essai_services::TServeurBaseEssai<TBaseImportSconetEssai> {
protected:
    std::string Verification() {
        auto verificateur =
            TVerificateurBase::Creer<TVerificateurBaseBrv>(B.Base(), false, TypeOptionsVerification{OV_AvecMessage});
        ComPtr<IErreur> resultat;
        verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
        return ToUtf8(TexteResultats(resultat.get(), true, u"\n"));
    }
    // A group of the base over a part of each class, under the national group's name.
    uint32_t Groupe(const char16_t* ANom, std::initializer_list<uint32_t> AClasses) {
        uint32_t groupe = 0;
        B.Service<IServiceGroupe>()->Creer(ANom, true, false, groupe);
        for (const uint32_t classe : AClasses) {
            uint32_t partition = 0, partie = 0;
            B.Service<IServicePartition>()->Creer(String(ANom) + u"-P", classe, GAPAucun, false, partition);
            B.Service<IServicePartieDeClasse>()->Creer(ANom, classe, partition, true, partie);
            B.Service<IServiceGestionGroupe>()->AjouterUneComposanteAuGroupe(groupe, partie, PartieDivision, false,
                                                                            true);
        }
        // Its contract, that of its classes' divisions, as the verifier wants it.
        B.Service<IServiceGroupe>()->ModifierContrat(groupe, B.Base()->XiContrat()->ChercherParCode(u"10"));
        return groupe;
    }
    uint32_t EleveNomme(const String& ANom) const {
        for (TParcoursIndex<TypeEleve> p = B.Base()->XiEleve()->GetEnumerator(); p.Suivant();)
            if (p.Article().Nom == ANom) return p.Numero();
        return 0;
    }
    uint32_t Legal(uint32_t AEleve, uint32_t ARang) const {
        TXiRelationEleveResponsable* r = B.Base()->XiRelationEleveResponsable();
        const uint32_t lien = r->ChercherRelationDeRangLegal(AEleve, ARang);
        return lien == 0 ? 0 : r->GetArticleExistant(lien)->Contenu().NumeroResponsable;
    }
};

} // namespace

TEST_F(DonneesElevesGEPServeur, TheRunsChangesReachTheClientReplayAndPassTheVerifier) {
    TBaseXiBrv* b = B.Base();
    ASSERT_TRUE(B.Importer().Reussi);
    const uint32_t lea = EleveNomme(u"DUPONT"), tom = EleveNomme(u"MARTIN");
    ASSERT_NE(lea, 0u);
    ASSERT_NE(tom, 0u);
    EXPECT_EQ(b->XiResponsable()->GetArticleExistant(Legal(lea, 1))->Contenu().Prenoms, u"Paul");
    const uint32_t classe3B = b->XiClasse()->ChercherParNom(u"3B");
    const uint32_t groupe = Groupe(u"3AGL1", {B.Classe3A, classe3B});

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const uintmax_t taille = TailleBase();

    // New files swap Léa's legal guardians; the pupils are updated with their groups.
    B.Exports.Responsables[0].Eleves = "1001:2";
    B.Exports.Responsables[1].Eleves = "1001:1";
    TOptionsImportSconet options;
    options.ImporterEleves = false;
    options.AvecGroupes = true;
    const TRapportImportSconet r = B.Importer(options);
    ASSERT_TRUE(r.Reussi);
    EXPECT_FALSE(b->EnTransaction());
    // Their own fields did not change: only the update line, at nought.
    EXPECT_EQ(r.RapportEleves, u"Aucun élève n'a été mis à jour.");
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 3u) << "nothing made twice";
    const uint32_t mere = Legal(lea, 1), pere = Legal(lea, 2);
    ASSERT_NE(mere, 0u);
    ASSERT_NE(pere, 0u);
    EXPECT_EQ(b->XiResponsable()->GetArticleExistant(mere)->Contenu().Prenoms, u"Anne");
    const TDateTime debut = b->ParametresAnnee()->PremiereDate(), fin = b->ParametresAnnee()->DerniereDate();
    EXPECT_EQ(b->XiGroupe()->GetArticleExistant(groupe)->Contenu().NumeroGroupeGEP,
              b->XiGroupeGEP()->ChercherParEtablissementEtNom(B.Principal, u"3AGL1"));
    EXPECT_EQ(b->RequetesEleve()->ElevesDuGroupe(groupe, 0, debut, fin).GetItems(),
              (std::vector<uint32_t>{std::min(lea, tom), std::max(lea, tom)}));

    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_EQ(Verification(), "");

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    const auto meme = [](auto* ACopie, auto* AOrigine, uint32_t ANumero) {
        return ACopie->NumeroDeIdent(AOrigine->IdentDeNumero(ANumero));
    };
    const uint32_t leaRelue = meme(x->XiEleve(), b->XiEleve(), lea);
    ASSERT_NE(leaRelue, 0u);
    EXPECT_EQ(x->XiEleve()->NombreArticles(), 3u);
    EXPECT_EQ(x->XiResponsable()->NombreArticles(), b->XiResponsable()->NombreArticles());
    EXPECT_EQ(x->XiRelationEleveResponsable()->NombreArticles(), b->XiRelationEleveResponsable()->NombreArticles());
    const uint32_t r1 = x->XiRelationEleveResponsable()->ChercherRelationDeRangLegal(leaRelue, 1);
    ASSERT_NE(r1, 0u);
    EXPECT_EQ(x->XiRelationEleveResponsable()->GetArticleExistant(r1)->Contenu().NumeroResponsable,
              meme(x->XiResponsable(), b->XiResponsable(), mere));
    EXPECT_EQ(x->XiRelationMatiereEleve()->NumerosMatieresDeLEleve(leaRelue, IA_EnCours, 0).size(),
              b->XiRelationMatiereEleve()->NumerosMatieresDeLEleve(lea, IA_EnCours, 0).size());
    EXPECT_EQ(x->RequetesEleve()->ElevesDuGroupe(meme(x->XiGroupe(), b->XiGroupe(), groupe), 0, debut, fin).Count(), 2);
}
